// An automation client's round trip against the running main program, measured from outside:
// Poke "Entgelt" (a different gross pay each time) and Request "Nettoentgelt" on "/LOHN", beside
// a ping of the bus daemon (org.freedesktop.DBus.Peer.Ping) in the same loop, so that the ratio
// of the two says how many bus hops one trip is worth on this machine at this moment.
//
// Trips and pings go through libdbus on the calling thread, as a plain client does: each call is
// one send and one blocking read, with no thread of the client's own in between, so that trip
// and ping cross the same path. A second line gives the same through Qt's D-Bus module, which
// hands every call to a connection thread of its own and back.
//
// The program's CPU time per trip comes from /proc/PID/stat (user + system, all its threads) and
// stands beside the CPU time of one payroll statement, computed here in the same round from the
// same gross pays, so that the ratio says how many statements a trip costs the program.
//
//   dde_rundreise PID [TRIPS [ROUNDS]]      (defaults 3000 and 3)
//
// Run by bench/dde-rundreise, which starts the program on a private session bus. Two lines per
// round, then the medians over the rounds.
#include "Engine/Abrechnung/LohnBerechnung.h"
#include "Engine/Abrechnung/LohnDaten.h"

#include "Support/OptionenUmgebung.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include <dbus/dbus.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kService = "de.Tovar.Vantrl32";
constexpr const char* kInterface = "de.Tovar.Vantrl32.Topic";
constexpr int kAufwaermen = 300;
constexpr int kRufMs = 60000;

// User and system time of the whole process, in seconds.
struct TCpu {
    double user = 0;
    double system = 0;
};

TCpu ProzessCpu(long pid)
{
    std::ifstream datei("/proc/" + std::to_string(pid) + "/stat");
    std::string zeile;
    std::getline(datei, zeile);
    // The command name may hold blanks: the fields are counted after its closing parenthesis.
    std::istringstream felder(zeile.substr(zeile.rfind(')') + 2));
    std::string feld;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int i = 3; i <= 15 && felder >> feld; ++i) {
        if (i == 14)
            utime = std::stoull(feld);
        if (i == 15)
            stime = std::stoull(feld);
    }
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    return {static_cast<double>(utime) / tick, static_cast<double>(stime) / tick};
}

double ThreadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double Median(std::vector<double> werte)
{
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}

// A gross pay that differs from the one before, in the program's German format.
std::string Entgelt(int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d,%02d", 2000 + i % 3000, i % 100);
    return text;
}

double EntgeltBetrag(int i)
{
    return 2000 + i % 3000 + (i % 100) / 100.0;
}

// Microseconds that `arbeit` took, and whether it went well.
template <class F> bool Gemessen(F&& arbeit, std::vector<double>& zeiten)
{
    const auto anfang = std::chrono::steady_clock::now();
    const bool ok = arbeit();
    zeiten.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - anfang)
            .count());
    return ok;
}

// A client on libdbus, blocking in the calling thread.
class TDirekt {
public:
    TDirekt()
    {
        DBusError fehler;
        dbus_error_init(&fehler);
        m_bus = dbus_bus_get_private(DBUS_BUS_SESSION, &fehler);
        dbus_error_free(&fehler);
        if (m_bus)
            dbus_connection_set_exit_on_disconnect(m_bus, FALSE);
    }
    ~TDirekt()
    {
        if (!m_bus)
            return;
        dbus_connection_close(m_bus);
        dbus_connection_unref(m_bus);
    }
    TDirekt(const TDirekt&) = delete;
    TDirekt& operator=(const TDirekt&) = delete;

    bool Verbunden() const { return m_bus != nullptr; }

    bool ProgrammDa()
    {
        DBusError fehler;
        dbus_error_init(&fehler);
        const bool da = dbus_bus_name_has_owner(m_bus, kService, &fehler);
        dbus_error_free(&fehler);
        return da;
    }

    bool Ping()
    {
        return Rufen(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                  DBUS_INTERFACE_PEER, "Ping"));
    }

    bool Reise(int i)
    {
        const std::string entgelt = Entgelt(i);
        const char* item = "Entgelt";
        const char* text = entgelt.c_str();
        DBusMessage* poke = dbus_message_new_method_call(kService, "/LOHN", kInterface, "Poke");
        if (poke)
            dbus_message_append_args(poke, DBUS_TYPE_STRING, &item, DBUS_TYPE_STRING, &text,
                                     DBUS_TYPE_INVALID);
        const char* netto = "Nettoentgelt";
        DBusMessage* request =
            dbus_message_new_method_call(kService, "/LOHN", kInterface, "Request");
        if (request)
            dbus_message_append_args(request, DBUS_TYPE_STRING, &netto, DBUS_TYPE_INVALID);
        const bool poked = Rufen(poke);
        return Rufen(request) && poked;
    }

private:
    // Sends the call, waits for its reply and frees both; an error reply is told.
    bool Rufen(DBusMessage* ruf)
    {
        if (!ruf)
            return false;
        DBusError fehler;
        dbus_error_init(&fehler);
        DBusMessage* antwort =
            dbus_connection_send_with_reply_and_block(m_bus, ruf, kRufMs, &fehler);
        dbus_message_unref(ruf);
        const bool ok = antwort != nullptr;
        if (!ok)
            std::fprintf(stderr, "dde_rundreise: %s\n", fehler.message ? fehler.message : "?");
        dbus_error_free(&fehler);
        if (antwort)
            dbus_message_unref(antwort);
        return ok;
    }

    DBusConnection* m_bus = nullptr;
};

// The same client on Qt's D-Bus module.
class TQt {
public:
    TQt() : m_bus(QDBusConnection::sessionBus()) {}

    bool Ping()
    {
        const QDBusMessage ping = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
        return Gut(m_bus.call(ping, QDBus::Block, kRufMs));
    }

    bool Reise(int i)
    {
        const bool poked = Gut(Rufen(QStringLiteral("Poke"), {QStringLiteral("Entgelt"),
                                                              QString::fromStdString(Entgelt(i))}));
        return Gut(Rufen(QStringLiteral("Request"), {QStringLiteral("Nettoentgelt")})) && poked;
    }

private:
    QDBusMessage Rufen(const QString& methode, const QVariantList& args)
    {
        QDBusMessage ruf =
            QDBusMessage::createMethodCall(kService, QStringLiteral("/LOHN"), kInterface, methode);
        ruf.setArguments(args);
        return m_bus.call(ruf, QDBus::Block, kRufMs);
    }

    static bool Gut(const QDBusMessage& antwort)
    {
        if (antwort.type() == QDBusMessage::ReplyMessage)
            return true;
        std::fprintf(stderr, "dde_rundreise: %s\n", antwort.errorMessage().toUtf8().constData());
        return false;
    }

    QDBusConnection m_bus;
};

struct TRunde {
    double pingUs = 0;
    double reiseUs = 0;
    double cpuUsJeReise = 0;
    double userUsJeReise = 0; // of it in the program itself, the rest in the kernel
};

// Pings and trips in turn; `zaehler` numbers the trips over all rounds, so that every poke
// changes the gross.
template <class K> bool Runde(K& client, long pid, int reisen, int& zaehler, TRunde& runde)
{
    std::vector<double> pings;
    std::vector<double> trips;
    pings.reserve(static_cast<std::size_t>(reisen));
    trips.reserve(static_cast<std::size_t>(reisen));
    const TCpu vorher = ProzessCpu(pid);
    for (int i = 0; i < reisen; ++i) {
        if (!Gemessen([&] { return client.Ping(); }, pings) ||
            !Gemessen([&] { return client.Reise(++zaehler); }, trips))
            return false;
    }
    const TCpu nachher = ProzessCpu(pid);
    const double user = nachher.user - vorher.user;
    const double cpu = user + nachher.system - vorher.system;
    runde = {Median(pings), Median(trips), cpu * 1e6 / reisen, user * 1e6 / reisen};
    return true;
}

// Read by no one: keeps the statements' results from being optimised away.
volatile double gNetto = 0;

// The CPU time of one statement in microseconds: the same gross pays computed here, from the
// change of the gross to the net.
double Abrechnung(TLohnDaten& daten, int anzahl, int& zaehler)
{
    const double vorher = ThreadCpu();
    for (int i = 0; i < anzahl; ++i) {
        daten.Entgelt->SetValue(EntgeltBetrag(++zaehler));
        gNetto = daten.Nettoentgelt->GetValue();
    }
    return (ThreadCpu() - vorher) * 1e6 / anzahl;
}

bool Warten(TDirekt& client)
{
    for (int i = 0; i < 600; ++i) {
        if (client.ProgrammDa())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: dde_rundreise PID [TRIPS [ROUNDS]]\n");
        return 2;
    }
    const long pid = std::stol(argv[1]);
    const int reisen = argc > 2 ? std::stoi(argv[2]) : 3000;
    const int runden = argc > 3 ? std::stoi(argv[3]) : 3;
    TDirekt direkt;
    if (!direkt.Verbunden() || !Warten(direkt)) {
        std::fprintf(stderr, "dde_rundreise: the program does not answer on the session bus\n");
        return 1;
    }
    TQt qt;
    int zaehler = 0;
    for (int i = 0; i < kAufwaermen; ++i)
        if (!direkt.Reise(++zaehler) || !qt.Reise(++zaehler))
            return 1;
    const TOptionenUmgebung heim;
    auto lohn = MakeComponent<TLohnBerechnung>(nullptr, "LOHN");
    TLohnDaten& daten = lohn->LohnDatenOf();
    int abrechnungen = 0;
    Abrechnung(daten, kAufwaermen, abrechnungen);

    std::vector<double> verhaeltnisse;
    std::vector<double> reiseUs;
    std::vector<double> cpus;
    std::vector<double> users;
    std::vector<double> inAbrechnungen;
    std::vector<double> qtVerhaeltnisse;
    for (int r = 0; r < runden; ++r) {
        TRunde runde;
        TRunde qtRunde;
        if (!Runde(direkt, pid, reisen, zaehler, runde) ||
            !Runde(qt, pid, reisen, zaehler, qtRunde))
            return 1;
        const double abrechnung = Abrechnung(daten, reisen, abrechnungen);
        const double verhaeltnis = runde.reiseUs / runde.pingUs;
        const double inAbrechnung = runde.cpuUsJeReise / abrechnung;
        std::printf("round %d: trips=%d libdbus ping=%.1f us trip=%.1f us trip/ping=%.2f "
                    "cpu/trip=%.1f us (user %.1f) statement=%.2f us cpu/trip in statements=%.0f\n",
                    r + 1, reisen, runde.pingUs, runde.reiseUs, verhaeltnis, runde.cpuUsJeReise,
                    runde.userUsJeReise, abrechnung, inAbrechnung);
        std::printf("         QtDBus  ping=%.1f us trip=%.1f us trip/ping=%.2f cpu/trip=%.1f us\n",
                    qtRunde.pingUs, qtRunde.reiseUs, qtRunde.reiseUs / qtRunde.pingUs,
                    qtRunde.cpuUsJeReise);
        verhaeltnisse.push_back(verhaeltnis);
        reiseUs.push_back(runde.reiseUs);
        cpus.push_back(runde.cpuUsJeReise);
        users.push_back(runde.userUsJeReise);
        inAbrechnungen.push_back(inAbrechnung);
        qtVerhaeltnisse.push_back(qtRunde.reiseUs / qtRunde.pingUs);
    }
    std::printf("median of %d x %d: trip=%.1f us trip/ping=%.2f cpu/trip=%.1f us (user %.1f) "
                "in statements=%.0f (QtDBus trip/ping=%.2f)\n",
                runden, reisen, Median(reiseUs), Median(verhaeltnisse), Median(cpus), Median(users),
                Median(inAbrechnungen), Median(qtVerhaeltnisse));
    return 0;
}
