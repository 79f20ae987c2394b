#include "Platform/DDESchnittstelle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

std::string Lesen(const std::string& pfad)
{
    std::ifstream datei(pfad);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

std::set<std::string> Methoden()
{
    std::set<std::string> namen;
    for (const TDDEMethodenEintrag& eintrag : kDDEMethoden)
        namen.insert(eintrag.name);
    return namen;
}

// The names in backquotes of the README's sentence on the interface, up to its signal.
std::set<std::string> ReadmeMethoden(const std::string& text)
{
    const std::string anfang = "`de.Tovar.Vantrl32.Topic` (";
    const auto von = text.find(anfang);
    if (von == std::string::npos)
        return {};
    const auto bis = text.find("signal", von);
    const std::string liste = text.substr(von + anfang.size(), bis - von - anfang.size());
    std::set<std::string> namen;
    const std::regex name("`(\\w+)`");
    for (std::sregex_iterator it(liste.begin(), liste.end(), name), ende; it != ende; ++it)
        namen.insert((*it)[1]);
    return namen;
}

// The methods the manual calls: in gdbus lines (".Topic.Poke") and in its Python client
// (aufruf("Poke", ...)).
std::set<std::string> AnleitungMethoden(const std::string& text)
{
    std::set<std::string> namen;
    const std::regex aufruf(R"x(Vantrl32\.Topic\.(\w+)|aufruf\("(\w+)")x");
        for (std::sregex_iterator it(text.begin(), text.end(), aufruf), ende; it != ende; ++it)
            namen.insert((*it)[1].matched ? (*it)[1] : (*it)[2]);
    return namen;
}

TEST(DDESchnittstelle, ReadmeNamesEveryMethodOfTheList)
{
    const std::string readme = Lesen(VT_QUELLEN_DIR "/README.md");
    ASSERT_FALSE(readme.empty());
    EXPECT_EQ(ReadmeMethoden(readme), Methoden());
}

TEST(DDESchnittstelle, ManualCallsOnlyMethodsOfTheList)
{
    const std::string anleitung = Lesen(VT_QUELLEN_DIR "/docs/Anleitung.md");
    const std::set<std::string> genannt = AnleitungMethoden(anleitung);
    ASSERT_FALSE(genannt.empty());
    for (const std::string& name : genannt)
        EXPECT_TRUE(Methoden().contains(name)) << name;
}

struct TSignaturFall {
    const char* name;
    TDDEMethode methode;
    const char* signatur;
    bool passt;
};

const TSignaturFall kSignaturen[] = {
    {"connect_none", TDDEMethode::Connect, "", true},
    {"connect_one", TDDEMethode::Connect, "s", false},
    {"request_one", TDDEMethode::Request, "s", true},
    {"request_none", TDDEMethode::Request, "", false},
    {"poke_two", TDDEMethode::Poke, "ss", true},
    {"poke_three", TDDEMethode::Poke, "sss", false},
    {"poke_int", TDDEMethode::Poke, "si", false},
};

class DDESignaturTest : public testing::TestWithParam<TSignaturFall> {};

TEST_P(DDESignaturTest, OneStringPerArgument)
{
    const TSignaturFall& f = GetParam();
    for (const TDDEMethodenEintrag& eintrag : kDDEMethoden) {
        if (eintrag.methode == f.methode) {
            EXPECT_EQ(DDESignaturPasst(eintrag, f.signatur), f.passt) << f.signatur;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Platform, DDESignaturTest, testing::ValuesIn(kSignaturen),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
