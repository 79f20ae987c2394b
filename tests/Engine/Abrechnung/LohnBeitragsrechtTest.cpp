// Statements at the boundaries of the contribution law: the care surcharge of the childless by
// month of age, the pension part of the provision allowance, contributions the employer alone
// pays, and pensions that bear health and care contributions only.
#include "LohnFall.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The value of one result of a driver line ("PVKLBeitrag=18,00" gives "18,00").
std::string Wert(const std::string& zeile, const std::string& name)
{
    const std::string text = " " + zeile + " ";
    const std::string muster = " " + name + "=";
    const std::size_t pos = text.find(muster);
    if (pos == std::string::npos)
        return "(fehlt)";
    const std::size_t von = pos + muster.size();
    return text.substr(von, text.find(' ', von) - von);
}

struct Fall {
    const char* name;
    int jahr;
    int monat;
    const char* eingabe;
    const char* wert;
    const char* erwartet;
};

class LohnBeitragsrechtTest : public testing::TestWithParam<Fall> {};

TEST_P(LohnBeitragsrechtTest, ResultOfTheStatement)
{
    const Fall& f = GetParam();
    const TLohnFallAntwort a = BerechneLohnFall(f.jahr, f.monat, f.eingabe);
    ASSERT_TRUE(a.ok) << a.zeile;
    EXPECT_EQ(Wert(a.zeile, f.wert), f.erwartet) << f.eingabe << "\n" << a.zeile;
}

// Care surcharge of the childless: due from the month after the 23rd year is completed.
const Fall kKinderlos[] = {
    {"born_1_dec_nov", 2024, 11, "Geburtsdatum=20011201 Entgelt=3000,00", "PVKLBeitrag", "0,00"},
    {"born_1_dec_dec", 2024, 12, "Geburtsdatum=20011201 Entgelt=3000,00", "PVKLBeitrag", "18,00"},
    {"born_1_dec_jan", 2024, 1, "Geburtsdatum=20011201 Entgelt=3000,00", "PVKLBeitrag", "0,00"},
    {"born_2_dec_dec", 2024, 12, "Geburtsdatum=20011202 Entgelt=3000,00", "PVKLBeitrag", "0,00"},
    {"born_2_dec_jan", 2025, 1, "Geburtsdatum=20011202 Entgelt=3000,00", "PVKLBeitrag", "18,00"},
    {"born_31_jan_jan", 2025, 1, "Geburtsdatum=20020131 Entgelt=3000,00", "PVKLBeitrag", "0,00"},
    {"born_31_jan_feb", 2025, 2, "Geburtsdatum=20020131 Entgelt=3000,00", "PVKLBeitrag", "18,00"},
    {"born_1_jan_jan", 2025, 1, "Geburtsdatum=20020101 Entgelt=3000,00", "PVKLBeitrag", "18,00"},
    // The provision allowance counts the surcharge only where it is due.
    {"tax_born_1_feb_feb", 2025, 2, "Geburtsdatum=20020201 Entgelt=3000,00", "Lohnsteuer",
     "310,00"},
    {"tax_born_2_feb_feb", 2025, 2, "Geburtsdatum=20020202 Entgelt=3000,00", "Lohnsteuer",
     "315,00"},
    // A year's statement bears it for the months after: born 2 January 2002, February to
    // December 2025, eleven twelfths of the year's surcharge (0.6 percent of 36,000.00).
    {"year_born_2_jan", 2025, 1, "Geburtsdatum=20020102 Zeitraum=Jahr Entgelt=36000,00",
     "PVKLBeitrag", "198,00"},
    {"year_born_1_jan", 2025, 1, "Geburtsdatum=20020101 Zeitraum=Jahr Entgelt=36000,00",
     "PVKLBeitrag", "216,00"},
};
INSTANTIATE_TEST_SUITE_P(Kinderlos, LohnBeitragsrechtTest, testing::ValuesIn(kKinderlos),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
