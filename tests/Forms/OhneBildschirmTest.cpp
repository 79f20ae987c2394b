// The real main program on displays that cannot be opened: exit code 1 and one German line on
// stderr, not the platform's abort.
#include "Forms/ProgrammStart.h"
#include "Support/TempXdg.h"
#include "Support/Warten.h"
#include "Support/XServer.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Fall {
    const char* name;
    const char* display; // DISPLAY; nullptr: none; "@" stands for the test's own X server
    const char* wayland; // WAYLAND_DISPLAY; nullptr: none
};

const Fall kFaelle[] = {
    {"no_display_at_all", nullptr, nullptr},
    {"x_server_without_the_screen_named", "@.5", nullptr},
    {"wayland_name_without_socket", nullptr, "wayland-9"},
};

class Vantrl32OhneBildschirm : public testing::TestWithParam<Fall> {
protected:
    TTempXdg m_xdg;
};

TEST_P(Vantrl32OhneBildschirm, EndsWithOneAndAGermanLineOnStderr)
{
    const Fall& f = GetParam();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    OhneBildschirm(umgebung);
    std::optional<TXServer> xServer;
    ASSERT_TRUE(BildschirmEinstellen(umgebung, f.display, f.wayland, xServer))
        << "Xvfb did not start";
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.start(VT_VANTRL32_PROGRAMM, {});
    ASSERT_TRUE(programm.waitForFinished(kGeduldMs));
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.exitCode(), 1);
    EXPECT_EQ(programm.readAllStandardError().toStdString(), kKeinBildschirmText);
}
INSTANTIATE_TEST_SUITE_P(Forms, Vantrl32OhneBildschirm, testing::ValuesIn(kFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
