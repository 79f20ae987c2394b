// Statements at the boundaries of the contribution law: the care surcharge of the childless by
// month of age, the pension part of the provision allowance, contributions the employer alone
// pays, and pensions that bear health and care contributions only.
#include "LohnFall.h"

#include <gtest/gtest.h>

#include <span>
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

// Employer's half for an employee free of the branch (an old-age pensioner, pension digit 3;
// past the regular pension age, unemployment digit 2, suspended 2017 to 2021); the employee
// pays nothing of it.
const Fall kNurArbeitgeber[] = {
    {"rv3_2009", 2009, 6, "BGS=1311 Entgelt=4000,00", "AG_RV", "398,00"},
    {"rv3_2020", 2020, 6, "BGS=1311 Entgelt=4000,00", "AG_RV", "372,00"},
    {"rv3_2026", 2026, 6, "BGS=1311 Entgelt=4000,00", "AG_RV", "372,00"},
    {"rv3_2026_employee", 2026, 6, "BGS=1311 Entgelt=4000,00", "RVBeitrag", "0,00"},
    {"rv4_2003", 2003, 6, "BGS=1411 Entgelt=4000,00", "AG_RV", "390,00"},
    {"rv3_2026_zone", 2026, 6, "BGS=1311 Gleitzone=1 Entgelt=1000,00", "AG_RV", "93,00"},
    {"rv3_2026_ceiling", 2026, 6, "BGS=1311 Entgelt=10000,00", "AG_RV", "785,85"},
    {"rv0_2026", 2026, 6, "BGS=1011 Entgelt=4000,00", "AG_RV", "0,00"},
    {"rv5_2026", 2026, 6, "BGS=1511 Entgelt=4000,00", "AG_RV", "0,00"},
    {"av2_2009", 2009, 6, "BGS=1121 Entgelt=4000,00", "AG_AV", "56,00"},
    {"av2_2016", 2016, 12, "BGS=1121 Entgelt=4000,00", "AG_AV", "60,00"},
    {"av2_2020", 2020, 6, "BGS=1121 Entgelt=4000,00", "AG_AV", "0,00"},
    {"av2_2021", 2021, 12, "BGS=1121 Entgelt=4000,00", "AG_AV", "0,00"},
    {"av2_2022", 2022, 1, "BGS=1121 Entgelt=4000,00", "AG_AV", "48,00"},
    {"av2_2026", 2026, 6, "BGS=1121 Entgelt=4000,00", "AG_AV", "52,00"},
    {"av2_2026_employee", 2026, 6, "BGS=1121 Entgelt=4000,00", "AVBeitrag", "0,00"},
    {"av1_2026", 2026, 6, "BGS=1111 Entgelt=4000,00", "AG_AV", "52,00"},
    {"av0_2026", 2026, 6, "BGS=1101 Entgelt=4000,00", "AG_AV", "0,00"},
};
INSTANTIATE_TEST_SUITE_P(NurArbeitgeber, LohnBeitragsrechtTest, testing::ValuesIn(kNurArbeitgeber),
                         [](const auto& i) { return std::string(i.param.name); });

// The pension part of the provision allowance: insured (digit 1) yes; free (0), a pensioner
// with the employer's half only (3) or a marginal job's flat contribution (5) no; an exempted
// member of a professional scheme (0) yes when the switch says so.
const Fall kRentenanteil[] = {
    {"rv0_2009", 2009, 6, "BGS=1011 Entgelt=4000,00", "Lohnsteuer", "931,33"},
    {"rv1_2009", 2009, 6, "BGS=1111 Entgelt=4000,00", "Lohnsteuer", "876,25"},
    {"rv3_2009", 2009, 6, "BGS=1311 Entgelt=4000,00", "Lohnsteuer", "931,33"},
    {"rv5_2009", 2009, 6, "BGS=1511 Entgelt=4000,00", "Lohnsteuer", "931,33"},
    {"rv0_professional_2009", 2009, 6, "BGS=1011 MerkerVSP=ungekürzt Entgelt=4000,00", "Lohnsteuer",
     "876,25"},
    {"rv0_2020", 2020, 6, "BGS=1011 Entgelt=4000,00", "Lohnsteuer", "777,50"},
    {"rv1_2020", 2020, 6, "BGS=1111 Entgelt=4000,00", "Lohnsteuer", "673,16"},
    {"rv3_2020", 2020, 6, "BGS=1311 Entgelt=4000,00", "Lohnsteuer", "777,50"},
    {"rv5_2020", 2020, 6, "BGS=1511 Entgelt=4000,00", "Lohnsteuer", "777,50"},
    {"rv0_professional_2020", 2020, 6, "BGS=1011 MerkerVSP=ungekürzt Entgelt=4000,00", "Lohnsteuer",
     "673,16"},
    {"rv0_2026", 2026, 6, "BGS=1011 Entgelt=4000,00", "Lohnsteuer", "641,33"},
    {"rv1_2026", 2026, 6, "BGS=1111 Entgelt=4000,00", "Lohnsteuer", "524,50"},
    {"rv3_2026", 2026, 6, "BGS=1311 Entgelt=4000,00", "Lohnsteuer", "641,33"},
    {"rv5_2026", 2026, 6, "BGS=1511 Entgelt=4000,00", "Lohnsteuer", "641,33"},
    {"rv0_professional_2026", 2026, 6, "BGS=1011 MerkerVSP=ungekürzt Entgelt=4000,00", "Lohnsteuer",
     "524,50"},
    {"rv1_reduced_2026_uninsured", 2026, 6, "BGS=1111 MerkerVSP=gekürzt Entgelt=4000,00",
     "RVBeitrag", "0,00"},
    {"rv0_other_digit_keeps_choice", 2026, 6,
     "BGS=1011 MerkerVSP=ungekürzt BGS=1001 Entgelt=4000,00", "Lohnsteuer", "524,50"},
    {"rv3_2026_net", 2026, 6, "BGS=1311 Entgelt=4000,00", "Nettoentgelt", "2.802,96"},
};
INSTANTIATE_TEST_SUITE_P(Rentenanteil, LohnBeitragsrechtTest, testing::ValuesIn(kRentenanteil),
                         [](const auto& i) { return std::string(i.param.name); });

// A pension bears health and care contributions only, the member's alone: up to the ceiling the
// pay leaves, none up to a twentieth of the monthly reference value, and from 2020 that amount
// off in health insurance.
const Fall kVersorgung[] = {
    {"pension_rv_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "RVBeitrag", "279,00"},
    {"pension_av_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "AVBeitrag", "39,00"},
    {"pension_ag_rv_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "AG_RV", "279,00"},
    {"pension_kv_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "KVBeitrag", "336,13"},
    {"pension_ag_kv_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "AG_KV", "219,00"},
    {"pension_kvzb_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "KVZBBeitrag", "66,77"},
    {"pension_pv_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "PVBeitrag", "90,00"},
    {"pension_pvkl_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "PVKLBeitrag", "24,00"},
    {"at_limit_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=197,75 DetailEntgelt=1",
     "PVBeitrag", "54,00"},
    {"above_limit_pv_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=197,76 DetailEntgelt=1",
     "PVBeitrag", "61,12"},
    {"above_limit_kv_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=197,76 DetailEntgelt=1",
     "KVBeitrag", "219,00"},
    {"rest_ceiling_kv_2026", 2026, 6,
     "Bezug1.Betrag=5500,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "KVBeitrag", "447,13"},
    {"rest_ceiling_pv_2026", 2026, 6,
     "Bezug1.Betrag=5500,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "PVBeitrag", "110,25"},
    {"salary_above_ceiling_2026", 2026, 6,
     "Bezug1.Betrag=9000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "KVBeitrag", "424,31"},
    {"salary_above_ceiling_pv_2026", 2026, 6,
     "Bezug1.Betrag=9000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "PVBeitrag", "104,63"},
    {"switch_off_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.SozVersPflicht=0 "
     "Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "KVBeitrag", "219,00"},
    {"switch_off_tax_2026", 2026, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.SozVersPflicht=0 "
     "Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "Entgelt", "4.000,00"},
    {"pension_kv_2020", 2020, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "KVBeitrag", "341,75"},
    {"pension_pv_2020", 2020, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "PVBeitrag", "76,25"},
    {"at_limit_2020", 2020, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=159,25 DetailEntgelt=1",
     "PVBeitrag", "45,75"},
    {"pension_rv_2020", 2020, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "RVBeitrag", "279,00"},
    {"pension_kv_2009", 2009, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "KVBeitrag", "317,55"},
    {"pension_pv_2009", 2009, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "PVBeitrag", "42,41"},
    {"at_limit_2009", 2009, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=126,00 DetailEntgelt=1",
     "PVBeitrag", "29,25"},
    {"pension_av_2009", 2009, 6,
     "Bezug1.Betrag=3000,00 Bezug2.Versorgungsbezug=1 Bezug2.Betrag=1000,00 DetailEntgelt=1",
     "AVBeitrag", "42,00"},
    {"plain_rv_2026", 2026, 6, "Entgelt=4000,00 Versorgungsbezuege=1000,00", "RVBeitrag", "279,00"},
    {"plain_kv_2026", 2026, 6, "Entgelt=4000,00 Versorgungsbezuege=1000,00", "KVBeitrag", "336,13"},
    {"plain_net_2026", 2026, 6, "Entgelt=4000,00 Versorgungsbezuege=1000,00", "Nettoentgelt",
     "2.596,22"},
};
INSTANTIATE_TEST_SUITE_P(Versorgungsbezug, LohnBeitragsrechtTest, testing::ValuesIn(kVersorgung),
                         [](const auto& i) { return std::string(i.param.name); });

// Every statement above adds up: the gross less every deduction shown is the net shown.
TEST(LohnBeitragsrecht, StatementsAddUp)
{
    const auto cent = [](const std::string& text) {
        std::string ziffern;
        for (const char c : text)
            if (c != '.' && c != ',')
                ziffern += c;
        return std::stoll(ziffern);
    };
    const char* const abzuege[] = {"Lohnsteuer",  "Kirchensteuer", "Solidaritaetszuschlag",
                                   "KVBeitrag",   "KVZBBeitrag",   "PVBeitrag",
                                   "PVKLBeitrag", "RVBeitrag",     "AVBeitrag"};
    for (const std::span<const Fall> tabelle :
         {std::span<const Fall>(kKinderlos), std::span<const Fall>(kNurArbeitgeber),
          std::span<const Fall>(kRentenanteil), std::span<const Fall>(kVersorgung)}) {
        for (const Fall& f : tabelle) {
            const TLohnFallAntwort a = BerechneLohnFall(f.jahr, f.monat, f.eingabe);
            ASSERT_TRUE(a.ok) << a.zeile;
            long long netto = cent(Wert(a.zeile, "Entgelt"));
            for (const char* abzug : abzuege)
                netto -= cent(Wert(a.zeile, abzug));
            EXPECT_EQ(netto, cent(Wert(a.zeile, "Nettoentgelt"))) << f.name << "\n" << a.zeile;
        }
    }
}

} // namespace
