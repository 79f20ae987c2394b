// The payroll page while automation clients drive it over the session bus (the test runs under
// dbus-run-session): each call is calculated and answered at once, the page follows within a
// frame with the settled values, and an advising client hears each settled change once.
#include "Forms/HauptfensterTestSupport.h"

#include "Lib/IniFile.h"
#include "MVCFrame/DDEMngr.h"
#include "Platform/DDEServer.h"
#include "Support/Warten.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <ostream>

namespace {

// A client name of its own: the server's calls from the test open its conversation.
const QString kCaller = QStringLiteral(":seite");

class DDESeiteTest : public EntgeltabrechnungFixture {
protected:
    void SetUp() override
    {
        MVCDDEManagerSingleton().Reset();
        EntgeltabrechnungFixture::SetUp();
        server = std::make_unique<TDDEServer>(MVCDDEManager());
        ASSERT_TRUE(server->Aktiv()) << "no session bus: run under dbus-run-session";
        // What opening the window left in the queue is done before the counting starts.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        server.reset();
        EntgeltabrechnungFixture::TearDown();
        MVCDDEManagerSingleton().Reset();
    }
    QString Feld(const char* name) const
    {
        const auto* feld = m_seite->Panel()->findChild<QLineEdit*>(name);
        return feld ? feld->text() : QStringLiteral("(none)");
    }
    static QString Text(const TValue& value)
    {
        return QString::fromStdString(value.GetDisplayText());
    }
    // Waits until the page has refreshed after `vorher` refreshes; false at the deadline.
    bool Aufgefrischt(int vorher) const
    {
        return QTest::qWaitFor([&] { return m_seite->Aktualisierungen() > vorher; }, kGeduldMs);
    }

    std::unique_ptr<TDDEServer> server;
};

TEST_F(DDESeiteTest, PokesServedTogetherRefreshThePageOnceWithTheLastValues)
{
    const int vorher = m_seite->Aktualisierungen();
    for (int euro = 3000; euro <= 3200; euro += 10)
        ASSERT_TRUE(server->Poke(kCaller, "LOHN", "Entgelt", QString("%1,00").arg(euro)).ok);
    // The calculation ran inside each call: a request right after reads the last result.
    const TDDEAntwort netto = server->Request(kCaller, "LOHN", "Nettoentgelt");
    EXPECT_EQ(netto.text, Text(*d->Nettoentgelt));
    ASSERT_TRUE(Aufgefrischt(vorher));
    EXPECT_EQ(m_seite->Aktualisierungen(), vorher + 1);
    EXPECT_EQ(Feld("ebEntgelt"), "3.200,00");
    EXPECT_EQ(Feld("ebNetto"), netto.text);
}

TEST_F(DDESeiteTest, AnExecuteOfSeveralLinesRefreshesThePageOnce)
{
    const int vorher = m_seite->Aktualisierungen();
    const TDDEAntwort antwort = server->Execute(
        kCaller, "LOHN", "SET Steuerklasse=3\r\nSET Entgelt=4100,00\r\nSET Kirchensteuersatz=8");
    ASSERT_TRUE(antwort.ok) << antwort.text.toStdString();
    ASSERT_TRUE(Aufgefrischt(vorher));
    EXPECT_EQ(m_seite->Aktualisierungen(), vorher + 1);
    EXPECT_EQ(Feld("ebEntgelt"), "4.100,00");
    EXPECT_EQ(Feld("ebNetto"), Text(*d->Nettoentgelt));
}

// Two clients advise while a third floods the page with pokes: the page ends on the last values
// and each advising client hears the last value once.
TEST_F(DDESeiteTest, APokeFloodEndsWithTheLastValuesOnThePageAndAtEachAdvisingClient)
{
    QProcess berater[2];
    QString aus[2];
    for (int i = 0; i < 2; ++i) {
        berater[i].start(VT_DDECLIENT, {"advise:LOHN/Entgelt", "advise:LOHN/Nettoentgelt", "hold"});
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                aus[i] += QString::fromUtf8(berater[i].readAllStandardOutput());
                return aus[i].contains("holding");
            },
            kGeduldMs));
    }
    // Rising by 50 euros, so that neither the gross nor the net pay comes twice.
    QStringList pokes;
    for (int euro = 3050; euro <= 13000; euro += 50)
        pokes << QString("poke:LOHN/Entgelt=%1,00").arg(euro);
    QProcess flut;
    flut.start(VT_DDECLIENT, pokes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return flut.state() == QProcess::NotRunning; }, kGeduldMs));
    EXPECT_FALSE(QString::fromUtf8(flut.readAllStandardOutput()).contains("error"));

    const QString entgelt = "signal LOHN/Entgelt=" + Text(*d->Entgelt);
    const QString netto = "signal LOHN/Nettoentgelt=" + Text(*d->Nettoentgelt);
    EXPECT_EQ(Text(*d->Entgelt), "13.000,00");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                aus[i] += QString::fromUtf8(berater[i].readAllStandardOutput());
                return aus[i].contains(entgelt) && aus[i].contains(netto);
            },
            kGeduldMs))
            << aus[i].toStdString();
        EXPECT_EQ(aus[i].count(entgelt + '\n'), 1) << aus[i].toStdString();
        EXPECT_EQ(aus[i].count(netto + '\n'), 1) << aus[i].toStdString();
        berater[i].kill();
        berater[i].waitForFinished(kGeduldMs);
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return Feld("ebEntgelt") == "13.000,00" && Feld("ebNetto") == Text(*d->Nettoentgelt);
        },
        kGeduldMs))
        << Feld("ebEntgelt").toStdString() << " " << Feld("ebNetto").toStdString();
}

// A client pokes rising amounts while the user closes the window: every poke answered as taken
// is in the value the close saved, whether the save succeeds or fails (the box that says so
// keeps the event loop turning, and the client goes on poking meanwhile).
struct SchliessenFall {
    const char* name;
    bool speichernScheitert;
};
void PrintTo(const SchliessenFall& f, std::ostream* os)
{
    *os << f.name;
}
const SchliessenFall kSchliessen[] = {{"save_succeeds", false}, {"save_fails", true}};

class DDESchliessenTest : public DDESeiteTest, public testing::WithParamInterface<SchliessenFall> {
protected:
    static qint64 Cent(QString text) { return text.remove('.').remove(',').toLongLong(); }
    // Runs the event loop, which serves each call as it comes, until the client has ended.
    static bool Beendet(QProcess& client)
    {
        QEventLoop schleife;
        QObject::connect(&client, &QProcess::finished, &schleife, &QEventLoop::quit);
        QTimer::singleShot(kGeduldMs, &schleife, &QEventLoop::quit);
        if (client.state() != QProcess::NotRunning)
            schleife.exec();
        return client.state() == QProcess::NotRunning;
    }
};

TEST_P(DDESchliessenTest, EveryPokeAnsweredAsTakenIsTheValueTheCloseSaves)
{
    const std::string datei = m_fenster->EinstellungsDatei();
    // A folder where the file goes: the save fails.
    if (GetParam().speichernScheitert)
        std::filesystem::create_directories(datei);
    constexpr qint64 kErster = 100000;
    constexpr int kAnzahl = 1000;
    QStringList pokes;
    for (qint64 cent = kErster; cent < kErster + kAnzahl; ++cent)
        pokes << QString("poke:LOHN/Entgelt=%1,%2")
                     .arg(cent / 100)
                     .arg(cent % 100, 2, 10, QChar('0'));
    QProcess client;
    client.start(VT_DDECLIENT, pokes);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Cent(Text(*d->Entgelt)) >= kErster + 20; }, kGeduldMs));
    QStringList kaesten;
    GuiHooks().fehler = [&](const QString& text) {
        kaesten << text;
        EXPECT_TRUE(Beendet(client));
    };
    const qint64 beimSchliessen = Cent(Text(*d->Entgelt));
    m_fenster->close();
    ASSERT_TRUE(Beendet(client));
    const QString aus = QString::fromUtf8(client.readAllStandardOutput());
    // Pokes come one after the other: the refused ones are the last.
    const int abgelehnt = static_cast<int>(aus.count("error "));
    EXPECT_EQ(aus.count("Vantrel 2026 wird beendet; der Wert wurde nicht übernommen."), abgelehnt)
        << aus.toStdString();
    ASSERT_GT(abgelehnt, 0) << "the client ended before the close";
    EXPECT_EQ(kErster + kAnzahl - abgelehnt - 1, beimSchliessen);
    EXPECT_EQ(Cent(Text(*d->Entgelt)), beimSchliessen);
    // A failed save says in a sentence that the settings were not saved, and why.
    for (const QString& kasten : kaesten)
        EXPECT_TRUE(
            kasten.startsWith("Die Einstellungen konnten nicht gespeichert werden, denn ") &&
            kasten.contains("VANTRL32.INI") && kasten.endsWith('.'))
            << kasten.toStdString();
    EXPECT_EQ(kaesten.size(), GetParam().speichernScheitert ? 1 : 0)
        << kaesten.join('\n').toStdString();
    if (!GetParam().speichernScheitert) {
        const std::string gespeichert =
            TIniFile(datei).ReadString("Entgeltabrechnung", "Entgelt", "");
        EXPECT_EQ(Cent(QString::fromStdString(gespeichert)), beimSchliessen) << gespeichert;
    }
    // Requests are still answered.
    EXPECT_TRUE(server->Request(kCaller, "LOHN", "Entgelt").ok);
}
INSTANTIATE_TEST_SUITE_P(Forms, DDESchliessenTest, testing::ValuesIn(kSchliessen),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
