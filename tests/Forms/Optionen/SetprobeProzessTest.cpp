// The real Setprobe, run offscreen under a temporary home, as an installer would run it: what it
// leaves in the options file and the exit code the installer reads.
#include "Jahreswerte/Jahreswerte.h"
#include "Lib/IniFile.h"
#include "Support/DateiBestand.h"
#include "Support/TempXdg.h"
#include "Support/Warten.h"
#include "Support/XServer.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

const QString kProgramm = QStringLiteral(VT_SETPROBE_PROGRAMM);
const char* const kGemeinsam = "home/.local/share/Tovar/XoLStTab/OPTIONEN.INI";

enum class Stoerung {
    Keine,
    // No file may grow beyond 0 bytes: every write fails as on a full disk (also for root).
    SpeichernScheitert,
    // The options file is a directory: it cannot be read.
    Unlesbar,
    // The options file has no write bit (an administrator froze it); its folder may be written.
    Schreibgeschuetzt,
};

struct Fall {
    const char* name;
    bool ohneDisplay; // no window system at all, rather than offscreen
    const char* gespeichert; // the shared OPTIONEN.INI; nullptr: none (a fresh install)
    Stoerung stoerung;
    int exitCode;
    const char* fehler;              // a text on stderr, or nullptr
    bool unveraendert;               // every file stays as it was
    std::vector<std::string> danach; // the keys of the rates section afterwards
    // With ohneDisplay: a DISPLAY that cannot be opened ("@" stands for the test's own X
    // server), a WAYLAND_DISPLAY without a compositor.
    const char* display = nullptr;
    const char* wayland = nullptr;
};

void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

// The options' first year, as the groups' names carry it.
const std::string kErstes = std::to_string(kErstesOptionenJahr);

const std::string kNurAbWert =
    "[BBG" + kErstes + "]\nBBG_KV=6000\n[Beitragssaetze" + kErstes + "]\nAVSatzAb=3,0\n";

// Valid-from values changed and stored with their date: the user would be asked.
const std::string kFrage = "[BBG" + kErstes + "]\nBBG_KV=6000\n[Beitragssaetze" + kErstes +
                           "]\nAbDatum=1.7.\nRVSatzAb=19,0\n";
const char* const kOhneBildschirm = "Ohne Bildschirm kann nicht gefragt werden";

const Fall kFaelle[] = {
    {"fresh_install", false, nullptr, Stoerung::Keine, 0, nullptr, true, {}},
    {"silent_reset", false, kNurAbWert.c_str(), Stoerung::Keine, 0, nullptr, false, {}},
    {"silent_reset_without_display", true, kNurAbWert.c_str(), Stoerung::Keine, 0, nullptr, false,
     {}},
    {"question_offscreen", false, kFrage.c_str(), Stoerung::Keine, 2, kOhneBildschirm, true,
     {"AbDatum", "RVSatzAb"}},
    {"question_without_display", true, kFrage.c_str(), Stoerung::Keine, 2, kOhneBildschirm, true,
     {"AbDatum", "RVSatzAb"}},
    {"nothing_due_unreachable_display", true, nullptr, Stoerung::Keine, 0, nullptr, true, {},
     ":999"},
    {"question_unreachable_display", true, kFrage.c_str(), Stoerung::Keine, 2, kOhneBildschirm,
     true, {"AbDatum", "RVSatzAb"}, ":999"},
    {"nothing_due_x_server_without_the_screen_named", true, nullptr, Stoerung::Keine, 0, nullptr,
     true, {}, "@.5"},
    {"question_x_server_without_the_screen_named", true, kFrage.c_str(), Stoerung::Keine, 2,
     kOhneBildschirm, true, {"AbDatum", "RVSatzAb"}, "@.5"},
    {"question_wayland_name_without_socket", true, kFrage.c_str(), Stoerung::Keine, 2,
     kOhneBildschirm, true, {"AbDatum", "RVSatzAb"}, nullptr, "wayland-9"},
    {"save_fails",
     false,
     kNurAbWert.c_str(),
     Stoerung::SpeichernScheitert,
     1,
     "kann nicht geschrieben werden",
     true,
     {"AVSatzAb"}},
    {"read_only_options",
     false,
     kNurAbWert.c_str(),
     Stoerung::Schreibgeschuetzt,
     1,
     "ist schreibgeschützt",
     true,
     {"AVSatzAb"}},
    {"unreadable_options",
     false,
     nullptr,
     Stoerung::Unlesbar,
     1,
     "Die Optionen können nicht gelesen werden",
     true,
     {}},
};

class SetprobeProzess : public testing::TestWithParam<Fall> {
protected:
    TTempXdg m_xdg;
};

} // namespace

TEST_P(SetprobeProzess, ExitCodeTellsTheInstallerWhetherTheCheckWasMade)
{
    const Fall& fall = GetParam();
    if (fall.gespeichert)
        m_xdg.Schreibe(kGemeinsam, fall.gespeichert);
    if (fall.stoerung == Stoerung::Unlesbar)
        m_xdg.Ordner(kGemeinsam);
    if (fall.stoerung == Stoerung::Schreibgeschuetzt)
        std::filesystem::permissions(m_xdg.Wurzel() / kGemeinsam, std::filesystem::perms(0444));
    const auto vorher = DateiBestand(m_xdg.Wurzel());

    QProcess setprobe;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("QT_QPA_PLATFORM", "offscreen");
    if (fall.ohneDisplay)
        OhneBildschirm(umgebung);
    std::optional<TXServer> xServer;
    ASSERT_TRUE(BildschirmEinstellen(umgebung, fall.display, fall.wayland, xServer))
        << "Xvfb did not start";
    setprobe.setProcessEnvironment(umgebung);
    if (fall.stoerung == Stoerung::SpeichernScheitert) {
        setprobe.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{0, 0};
            setrlimit(RLIMIT_FSIZE, &grenze);
        });
    }
    setprobe.start(kProgramm, {});
    ASSERT_TRUE(setprobe.waitForFinished(kGeduldMs)) << "no question may wait here";
    const std::string fehler = setprobe.readAllStandardError().toStdString();

    EXPECT_EQ(setprobe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(setprobe.exitCode(), fall.exitCode) << fehler;
    if (fall.fehler) {
        EXPECT_NE(fehler.find(fall.fehler), std::string::npos) << fehler;
    }
    if (fall.unveraendert) {
        EXPECT_EQ(DateiBestand(m_xdg.Wurzel()), vorher) << "no file created or changed";
    }
    if (fall.gespeichert) {
        const std::string datei = m_xdg.Wurzel().string() + "/" + kGemeinsam;
        EXPECT_EQ(TIniFile(datei).ReadSection("Beitragssaetze" + kErstes), fall.danach);
        EXPECT_EQ(TIniFile(datei).ReadString("BBG" + kErstes, "BBG_KV", ""), "6000");
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, SetprobeProzess, testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen goes away while Setprobe asks: its own exit code 3 and a line, the values as stored.
TEST(SetprobeBildschirm, ScreenLostWhileAskingEndsWithThree)
{
    TTempXdg xdg;
    xdg.Schreibe(kGemeinsam, kFrage);
    const auto vorher = DateiBestand(xdg.Wurzel());
    TXServer xServer;
    ASSERT_FALSE(xServer.Display().isEmpty()) << "Xvfb did not start";
    QProcess setprobe;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"})
        umgebung.remove(name);
    umgebung.insert("DISPLAY", xServer.Display());
    setprobe.setProcessEnvironment(umgebung);
    setprobe.start(kProgramm, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return xServer.FensterSichtbar(); }, kGeduldMs))
        << setprobe.readAllStandardError().toStdString();
    xServer.Beenden();
    ASSERT_TRUE(setprobe.waitForFinished(kGeduldMs));
    const std::string fehler = setprobe.readAllStandardError().toStdString();
    EXPECT_EQ(setprobe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(setprobe.exitCode(), 3) << fehler;
    EXPECT_NE(fehler.find("Setprobe: Der Bildschirm ist während der Frage verloren gegangen."),
              std::string::npos)
        << fehler;
    EXPECT_EQ(DateiBestand(xdg.Wurzel()), vorher) << "no file created or changed";
}
