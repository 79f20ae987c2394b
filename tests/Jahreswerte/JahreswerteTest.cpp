#include "Jahreswerte/Jahreswerte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The rows that hold in `jahr`.
int Zeilen(const TJahreswertTabelle& tabelle, int jahr)
{
    int zeilen = 0;
    for (const TJahresWert& zeile : tabelle.zeilen) {
        if (zeile.vonJahr <= jahr && jahr <= zeile.bisJahr)
            ++zeilen;
    }
    return zeilen;
}

class JahreswerteTest : public testing::TestWithParam<TJahreswertTabelle> {};

// Each value has exactly one row for every year from 1990 to the last, and a source.
TEST_P(JahreswerteTest, OneRowForEveryYearWithItsSource)
{
    const TJahreswertTabelle& tabelle = GetParam();
    for (int jahr = kJahreswerteVon; jahr <= kJahreswerteBis; ++jahr)
        EXPECT_EQ(Zeilen(tabelle, jahr), 1) << tabelle.name << " " << jahr;
    for (const TJahresWert& zeile : tabelle.zeilen) {
        EXPECT_NE(zeile.quelle, nullptr) << tabelle.name << " " << zeile.vonJahr;
        if (zeile.aenderungsMonat != 0) {
            EXPECT_EQ(zeile.vonJahr, zeile.bisJahr) << tabelle.name << " " << zeile.vonJahr;
        }
    }
    EXPECT_TRUE(Lueckenlos(tabelle.zeilen, kJahreswerteBis)) << tabelle.name;
}

INSTANTIATE_TEST_SUITE_P(Jahreswerte, JahreswerteTest, testing::ValuesIn(AlleJahreswerte()),
                         [](const auto& i) { return std::string(i.param.name); });

// A change within a year takes effect in its month; a year no row covers has none.
TEST(WertImMonat, ChangesInItsMonth)
{
    const TJahresWert tabelle[] = {Jahre(1990, 1990, 1, "a"), Wechsel(1991, 4, 1, 2, "b"),
                                   Jahre(1992, 2027, 3, "c")};
    EXPECT_EQ(WertImMonat(tabelle, 1991, 3), 1);
    EXPECT_EQ(WertImMonat(tabelle, 1991, 4), 2);
    EXPECT_EQ(WertImMonat(tabelle, 2027, 12), 3);
    EXPECT_EQ(WertImMonat(tabelle, 1989, 12), 0);
    EXPECT_EQ(WertImMonat(tabelle, 2028, 1), 0);
}

} // namespace
