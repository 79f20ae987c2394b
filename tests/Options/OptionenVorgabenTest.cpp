#include "Options/OptionenVorgaben.h"

#include "Lib/Exception.h"

#include <gtest/gtest.h>

#include <span>

namespace {

TEST(OptionenVorgaben, DefaultsAsPublished)
{
    // Each option reads its table in its unit: cents, whole euro or hundredths of a percent.
    struct Fall {
        std::span<const TOptionenVorgabe> liste;
        const char* name;
        std::span<const TJahresWert> tabelle;
        double teiler;
    };
    const Fall faelle[] = {
        {BBGVorgaben(), "BBG_KV", kBBGKVCent, 100},
        {BBGVorgaben(), "BBG_RVKn_O", kBBGKnOst, 1},
        {BeitragssatzVorgaben(), "KVSatzZB", kKVSatzZB, 100},
        {KammernVorgaben(), "FreigrenzeBr", kKammerFreigrenzeBrCent, 100},
        {KammernVorgaben(), "BeitragssatzSL", kKammerSatzSL, 100},
    };
    for (const Fall& f : faelle)
        for (const int jahr : {kErstesOptionenJahr, kLetztesOptionenJahr})
            EXPECT_DOUBLE_EQ(VorgabeWert(FindeVorgabe(f.liste, f.name), jahr),
                             WertImMonat(f.tabelle, jahr, 1) / f.teiler)
                << f.name << " " << jahr;
    EXPECT_THROW(VorgabeWert(FindeVorgabe(BBGVorgaben(), "BBG_KV"), kErstesOptionenJahr - 1),
                 Exception);
    EXPECT_THROW(FindeVorgabe(BBGVorgaben(), "BBG_XX"), Exception);
}

TEST(OptionenVorgaben, RateNumbersAndTheirNames)
{
    EXPECT_STREQ(BeitragssatzName(1, "x"), "AVSatz");
    EXPECT_STREQ(BeitragssatzName(6, "x"), "KVSatzZB");
    EXPECT_STREQ(BeitragssatzName(11, "x"), "RVSatzPauPri");
    try {
        BeitragssatzName(12, "TOptionenBeitragssaetzeDaten.GetSatz");
        FAIL() << "index 12 accepted";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(),
                     "Unbekannter Eigenschaftsindex (TOptionenBeitragssaetzeDaten.GetSatz, 12)");
    }
    EXPECT_THROW(BeitragssatzName(0, "x"), Exception);
    // Every rate named by a number has a default.
    for (int index = 1; index <= 11; ++index)
        EXPECT_NO_THROW(FindeVorgabe(BeitragssatzVorgaben(), BeitragssatzName(index, "x")));
}

} // namespace
