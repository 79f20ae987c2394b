// The automation server on a bus daemon of the test's own, which the test kills or stops: a lost
// bus ends the conversations and is told, a bus that does not read holds up neither the server's
// end nor the name (closing the connection gives it back). Each test starts its daemon at the
// same address in the process's temporary folder, so that the process's one session-bus address
// stays true from test to test.
#include "Platform/DDEServer.h"

#include "Lib/MVCApp.h"
#include "MVCFrame/DDEMngr.h"
#include "MVCFrame/StringValue.h"
#include "Support/TempXdg.h"
#include "Support/Warten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

class TTextDaten : public TDaten {
public:
    using TDaten::TDaten;
    TString* text = nullptr;

protected:
    void CreateValues() override { text = new TString(this, "Text"); }
};

// Runs the event loop until the condition holds; false at the deadline.
bool Bis(const std::function<bool()>& bedingung)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > kGeduldMs)
            return false;
        QEventLoop schleife;
        QTimer::singleShot(10, &schleife, &QEventLoop::quit);
        schleife.exec();
    }
    return true;
}

// The bus's answer whether the service's name has an owner: "(true,)" or "(false,)".
QString NameHatBesitzer()
{
    QProcess gdbus;
    gdbus.start("gdbus", {"call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                          "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.NameHasOwner",
                          kDDEService});
    gdbus.waitForFinished(kGeduldMs);
    return QString::fromUtf8(gdbus.readAllStandardOutput()).trimmed();
}

// A session bus daemon listening on a socket in `ordner`.
class TPrivaterBus {
public:
    explicit TPrivaterBus(const std::filesystem::path& ordner = Ordner())
    {
        const std::string adresse = "unix:path=" + (ordner / "bus").string();
        std::filesystem::remove(ordner / "bus");
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address",
                                       QString::fromStdString("--address=" + adresse)});
        m_bereit = m_daemon.waitForReadyRead(kGeduldMs);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", adresse.c_str(), 1);
    }
    ~TPrivaterBus()
    {
        Signal(SIGCONT);
        m_daemon.kill();
        m_daemon.waitForFinished(kGeduldMs);
    }
    bool Bereit() const { return m_bereit; }
    // The folder of the bus's socket, for the life of the process.
    static const std::filesystem::path& Ordner()
    {
        static const TTempXdg ordner;
        return ordner.Wurzel();
    }
    void Signal(int nummer) const
    {
        if (m_daemon.processId() > 0)
            ::kill(static_cast<pid_t>(m_daemon.processId()), nummer);
    }
    void Toeten()
    {
        m_daemon.kill();
        m_daemon.waitForFinished(kGeduldMs);
    }

private:
    QProcess m_daemon;
    bool m_bereit = false;
};

// A client that advises the text and stays on the bus.
class TBerater {
public:
    TBerater()
    {
        m_prozess.start(VT_DDECLIENT, {"advise:TEXT/Text", "hold"});
        m_haelt = Bis([this] {
            m_aus += QString::fromUtf8(m_prozess.readAllStandardOutput());
            return m_aus.contains("holding");
        });
    }
    ~TBerater()
    {
        m_prozess.kill();
        m_prozess.waitForFinished(kGeduldMs);
    }
    bool Haelt() const { return m_haelt; }

private:
    QProcess m_prozess;
    QString m_aus;
    bool m_haelt = false;
};

class DDEBusStoerungTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.Bereit()) << "dbus-daemon did not start";
        MVCDDEManagerSingleton().Reset();
        daten = MakeComponent<TTextDaten>(nullptr, "TEXT");
        MVCDDEManager().RegisterTopic(*daten);
        hinweis = MVCDDEManager().OnHinweis.Connect(
            [this](const std::string& text) { hinweise.push_back(text); });
        server = std::make_unique<TDDEServer>(MVCDDEManager());
        ASSERT_TRUE(server->Aktiv());
    }
    void TearDown() override
    {
        server.reset();
        hinweis.Disconnect();
        daten.reset();
        MVCDDEManagerSingleton().Reset();
    }

    TPrivaterBus bus;
    std::unique_ptr<TTextDaten> daten;
    std::unique_ptr<TDDEServer> server;
    TEventConnection hinweis;
    std::vector<std::string> hinweise;
};

TEST_F(DDEBusStoerungTest, ALostBusEndsTheConversationsAndIsToldOnce)
{
    TBerater berater;
    ASSERT_TRUE(berater.Haelt());
    ASSERT_TRUE(MVCDDEManager().HasConnections());
    bus.Toeten();
    EXPECT_TRUE(Bis([this] { return server->GespraechCount() == 0; }));
    EXPECT_FALSE(MVCDDEManager().HasConnections());
    EXPECT_EQ(hinweise, std::vector<std::string>{kBusVerloren});
    // The model goes on working; only the bus is gone.
    EXPECT_TRUE(server->Poke("intern", "TEXT", "Text", "weiter").ok);
    EXPECT_EQ(daten->text->GetAsString(), "weiter");
}

// With the daemon stopped and the connection's queue full of change signals, the server ends and
// the name is free once the daemon runs again. A hang is ended by the watch, as a failure.
TEST_F(DDEBusStoerungTest, AStoppedBusHoldsUpNeitherTheEndNorTheName)
{
    TBerater berater;
    ASSERT_TRUE(berater.Haelt());
    bus.Signal(SIGSTOP);
    // More than the socket takes: the rest waits in the connection's queue. The caller is no
    // bus name: the server does not ask the bus after it.
    for (int i = 0; i < 64; ++i)
        ASSERT_TRUE(server->Poke("intern", "TEXT", "Text", QString(60000, QChar('a' + i % 26))).ok);
    std::mutex m;
    std::condition_variable cv;
    bool beendet = false;
    std::thread waechter([&] {
        std::unique_lock lock(m);
        if (!cv.wait_for(lock, std::chrono::milliseconds(kGeduldMs), [&] { return beendet; })) {
            std::fprintf(stderr, "the server's end waits for the stopped bus\n");
            std::_Exit(1);
        }
    });
    server.reset();
    {
        const std::lock_guard lock(m);
        beendet = true;
    }
    cv.notify_one();
    waechter.join();
    bus.Signal(SIGCONT);
    EXPECT_TRUE(Bis([] { return NameHatBesitzer() == "(false,)"; }));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
