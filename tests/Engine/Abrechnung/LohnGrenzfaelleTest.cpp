// Payroll statements at the edges: the gross for a net where the net does not simply rise with
// the gross, a wage tax given that no gross has, church tax shown in another currency than the
// tariff's, and the solidarity surcharge of 1991/92.
#include "Engine/Abrechnung/LohnTestSupport.h"
#include "Lib/IniFile.h"

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

namespace {

std::string Cent(double cent)
{
    return FloatToBetragStr(2, cent * 0.01);
}

// Every amount the statement shows, in cents, and the gross less every deduction shown.
struct TAbrechnungCent {
    double entgelt = 0;
    double lohnsteuer = 0;
    double kirchensteuer = 0;
    double solz = 0;
    double netto = 0;
    double rest = 0;

    explicit TAbrechnungCent(const TLohnDaten& d)
        : entgelt(d.Entgelt->GetCents()), lohnsteuer(d.Lohnsteuer->GetCents()),
          kirchensteuer(d.Kirchensteuer->GetCents()), solz(d.Solidaritaetszuschlag->GetCents()),
          netto(d.Nettoentgelt->GetCents())
    {
        rest = entgelt - lohnsteuer - kirchensteuer - solz;
        for (const TDouble* beitrag : {d.KVBeitrag, d.KVZBBeitrag, d.PVBeitrag, d.PVKLBeitrag,
                                       d.RVBeitrag, d.AVBeitrag, d.Kammerbeitrag})
            rest -= beitrag->GetCents();
    }
};

// The gross of a given net is the smallest in cents that gives it, also where the wage tax dips
// for a few cents of gross or rises at a table step.
struct NettoFall {
    const char* name;
    int jahr;
    int monat;
    int klasse;
    int kirchensteuer;
    double netto;
    double brutto;
    int tage = 0;     // taxed by days: the days of the period, else 0
    int zeitraum = 0; // the pay period ("Zeitraum"), else the month
    double hinzu = 0; // an amount added to the wage for the tax, taxed also without pay
};
const NettoFall kNettoFaelle[] = {
    {"taxDipJumpedOver2011", 2011, 3, 5, 9, 880.31, 1545.45},
    {"smallerGrossBelowADip2014", 2014, 11, 2, 0, 1457.36, 2098.47},
    {"tableStepOfTheDays1994", 1994, 1, 6, 9, 1333.47, 3445.67, 18},
    // Three contributions rounding up at the same cent of a day's pay.
    {"contributionsRoundedUpAtOnceOnADay2006", 2006, 11, 3, 9, 54.68, 73.99, 0, 4},
    {"contributionsRoundedUpAtOnceOnADay2010", 2010, 2, 1, 9, 46.85, 71.20, 0, 4},
    // The tax on the added amount is the statement's, so the pay must bring it as well.
    {"amountAddedToTheWage2026", 2026, 6, 1, 9, 2000.00, 7941.86, 0, 0, 5000},
    {"amountAddedToTheWage2020", 2020, 3, 1, 8, 1800.00, 5168.89, 0, 0, 2500},
    {"amountAddedToTheWage2012", 2012, 1, 6, 0, 950.00, 2058.72, 0, 0, 400},
};

class NettoZuBruttoTest : public LohnTest, public testing::WithParamInterface<NettoFall> {};
TEST_P(NettoZuBruttoTest, SmallestGross)
{
    const NettoFall& f = GetParam();
    d.Jahr->SetValue(f.jahr);
    d.Monat->SetValue(f.monat);
    d.Steuerklasse->SetValue(f.klasse);
    d.Kirchensteuersatz->SetValue(f.kirchensteuer);
    if (f.zeitraum != 0)
        d.Zeitraum->SetValue(f.zeitraum);
    if (f.tage != 0) {
        d.Steuertage->SetValue(f.tage);
        d.SVTage->SetValue(f.tage);
    }
    d.Hinzurechnungsbetrag->SetValue(f.hinzu);
    d.Nettoentgelt->SetValue(f.netto);
    EXPECT_EQ(lohn->Fehlermeldung(), "");
    EXPECT_EQ(d.Entgelt->GetAsString(), FloatToBetragStr(2, f.brutto));
    EXPECT_EQ(d.Nettoentgelt->GetAsString(), FloatToBetragStr(2, f.netto));
}
INSTANTIATE_TEST_SUITE_P(Lohn, NettoZuBruttoTest, testing::ValuesIn(kNettoFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// Random statements of every year and class: the net of a gross, searched back, gives a gross
// with that net, and no gross of the cents below it does.
TEST_F(LohnTest, NetToGrossFindsTheSmallestGrossInEveryYearAndClass)
{
    std::mt19937 zufall(51);
    std::uniform_int_distribution<int> entgelt(30000, 900000);
    std::uniform_int_distribution<int> monat(1, 12);
    for (int jahr = 1990; jahr <= 2026; ++jahr) {
        for (int klasse = 1; klasse <= 6; ++klasse) {
            d.Jahr->SetValue(jahr);
            d.Monat->SetValue(monat(zufall));
            d.Steuerklasse->SetValue(klasse);
            d.Kinderfreibetraege->SetValue(klasse == 2 ? "1,0" : "0,0");
            const double vorgabe = entgelt(zufall);
            d.Entgelt->SetValue(vorgabe * 0.01);
            const double netto = d.Nettoentgelt->GetCents();
            const std::string fall = std::to_string(jahr) + "/" +
                                     std::to_string(d.Monat->GetValue()) + " class " +
                                     std::to_string(klasse) + " net " + Cent(netto);
            // The net as it stands is no change: another one first, so that it is searched.
            d.Nettoentgelt->SetValue(0);
            d.Nettoentgelt->SetValue(netto * 0.01);
            ASSERT_EQ(lohn->Fehlermeldung(), "") << fall;
            const double brutto = d.Entgelt->GetCents();
            EXPECT_LE(brutto, vorgabe) << fall;
            d.Entgelt->SetValue(brutto * 0.01);
            EXPECT_EQ(d.Nettoentgelt->GetCents(), netto) << fall << " gross " << Cent(brutto);
            for (double kleiner = brutto - 400; kleiner < brutto; ++kleiner) {
                d.Entgelt->SetValue(kleiner * 0.01);
                ASSERT_NE(d.Nettoentgelt->GetCents(), netto)
                    << fall << ": " << Cent(kleiner) << " gives it before " << Cent(brutto);
            }
        }
    }
}

// Random nets of every year, class and pay period, from grosses up to six figures a year: the
// gross found is not above the gross the net came from, and a cent less gives another net. In
// the table years the tax stays the same over a step of the pay and rises at its end, in class
// III over a step twice as wide (the splitting table halves the income before stepping it).
struct TZeitraumFall {
    const char* name;
    int zeitraum;
    double tage; // of the period, as the tariff counts them
};
const TZeitraumFall kZeitraeume[] = {
    {"year", TLohnDaten::kJahr, 360},
    {"month", TLohnDaten::kMonat, 30},
    {"week", TLohnDaten::kWoche, 7},
    {"day", TLohnDaten::kTag, 1},
};
class NettoZuBruttoZeitraumTest : public LohnTest,
                                  public testing::WithParamInterface<TZeitraumFall> {};
TEST_P(NettoZuBruttoZeitraumTest, SmallestGrossOfEveryYearAndClass)
{
    const TZeitraumFall& z = GetParam();
    std::mt19937 zufall(62 + z.zeitraum);
    // Annual grosses from 6,000 to 600,000, spread evenly over the orders of magnitude.
    std::uniform_real_distribution<double> groesse(std::log(600000.0), std::log(60000000.0));
    std::uniform_int_distribution<int> monat(1, 12);
    d.Zeitraum->SetValue(z.zeitraum);
    for (int jahr = 1990; jahr <= 2026; ++jahr) {
        for (int klasse = 1; klasse <= 6; ++klasse) {
            for (int i = 0; i < 16; ++i) {
                d.Jahr->SetValue(jahr);
                d.Monat->SetValue(monat(zufall));
                d.Steuerklasse->SetValue(klasse);
                d.Kinderfreibetraege->SetValue(klasse == 2 ? "1,0" : "0,0");
                const double vorgabe = std::round(std::exp(groesse(zufall)) * z.tage / 360);
                d.Entgelt->SetValue(vorgabe * 0.01);
                const double netto = d.Nettoentgelt->GetCents();
                const std::string fall =
                    std::to_string(jahr) + "/" + std::to_string(d.Monat->GetValue()) + " class " +
                    std::to_string(klasse) + " gross " + Cent(vorgabe) + " net " + Cent(netto);
                d.Nettoentgelt->SetValue(0);
                d.Nettoentgelt->SetValue(netto * 0.01);
                ASSERT_EQ(lohn->Fehlermeldung(), "") << fall;
                const double brutto = d.Entgelt->GetCents();
                EXPECT_LE(brutto, vorgabe) << fall;
                d.Entgelt->SetValue((brutto - 1) * 0.01);
                EXPECT_NE(d.Nettoentgelt->GetCents(), netto) << fall << " found " << Cent(brutto);
            }
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Lohn, NettoZuBruttoZeitraumTest, testing::ValuesIn(kZeitraeume),
                         [](const auto& i) { return std::string(i.param.name); });

// Wage tax given: the statement shows the tax of the gross found, with its church tax and
// surcharge, and adds up to the cent; where that tax misses the amount given, the notice names
// both. The tariff's tax moves in steps and may fall by one as the gross rises, so most amounts
// given are not the tax of any gross.
TEST_F(LohnTest, TaxGivenShowsTheTaxOfTheGrossFoundAndAddsUp)
{
    std::mt19937 zufall(58);
    std::uniform_int_distribution<int> steuer(1, 400000);
    std::uniform_int_distribution<int> monat(1, 12);
    int verfehlt = 0;
    for (const int jahr : {1991, 1998, 2003, 2009, 2015, 2024, 2026}) {
        for (int klasse = 1; klasse <= 6; ++klasse) {
            for (int i = 0; i < 6; ++i) {
                d.Jahr->SetValue(jahr);
                d.Monat->SetValue(i == 0 ? 12 : monat(zufall));
                d.Steuerklasse->SetValue(klasse);
                d.Kinderfreibetraege->SetValue(klasse == 2 ? "1,0" : "0,0");
                d.Kammer->SetValue(i % 2 == 1);
                const double vorgabe = steuer(zufall);
                d.Lohnsteuer->SetValue(vorgabe * 0.01);
                const std::string fall = std::to_string(jahr) + "/" +
                                         std::to_string(d.Monat->GetValue()) + " class " +
                                         std::to_string(klasse) + " tax " + Cent(vorgabe);
                ASSERT_EQ(lohn->Fehlermeldung(), "") << fall;
                const TAbrechnungCent gesucht(d);
                EXPECT_EQ(gesucht.rest, gesucht.netto) << fall;
                EXPECT_LE(gesucht.lohnsteuer, vorgabe) << fall;
                if (gesucht.lohnsteuer == vorgabe) {
                    EXPECT_EQ(lohn->Hinweis(), "") << fall;
                } else {
                    ++verfehlt;
                    EXPECT_EQ(lohn->Hinweis(),
                              "Zu " + Cent(vorgabe) + " Euro Lohnsteuer gibt es kein Entgelt; " +
                                  Cent(gesucht.entgelt) + " Euro Entgelt ergeben " +
                                  Cent(gesucht.lohnsteuer) + " Euro Lohnsteuer.")
                        << fall;
                }
                // The same gross given: the same statement.
                d.Ausgangswert->SetValue(TLohnDaten::kAusEntgelt);
                const TAbrechnungCent gegeben(d);
                EXPECT_EQ(gegeben.lohnsteuer, gesucht.lohnsteuer) << fall;
                EXPECT_EQ(gegeben.kirchensteuer, gesucht.kirchensteuer) << fall;
                EXPECT_EQ(gegeben.solz, gesucht.solz) << fall;
                EXPECT_EQ(gegeben.netto, gesucht.netto) << fall;
                EXPECT_EQ(lohn->Hinweis(), "") << fall;
            }
        }
    }
    EXPECT_GT(verfehlt, 100);
}

// The amount given stays what is searched for while other inputs change, and the settings keep
// it; another amount in the field is given anew.
TEST_F(LohnTest, TheTaxGivenStaysTheTarget)
{
    d.Monat->SetValue(3);
    d.Lohnsteuer->SetAsString("499,95");
    EXPECT_EQ(d.Entgelt->GetAsString(), "3.899,24");
    EXPECT_EQ(d.Lohnsteuer->GetAsString(), "499,91");
    const std::string hinweis = lohn->Hinweis();
    EXPECT_EQ(hinweis, "Zu 499,95 Euro Lohnsteuer gibt es kein Entgelt; 3.899,24 Euro Entgelt "
                       "ergeben 499,91 Euro Lohnsteuer.");

    auto vergleich = MakeComponent<TLohnBerechnung>(nullptr, "Vergleich");
    TLohnDaten& v = vergleich->LohnDatenOf();
    v.Monat->SetValue(3);
    v.Steuerklasse->SetValue(3);
    v.Lohnsteuer->SetAsString("499,95");
    d.Steuerklasse->SetValue(3);
    EXPECT_EQ(d.Entgelt->GetAsString(), v.Entgelt->GetAsString());
    EXPECT_EQ(d.Lohnsteuer->GetAsString(), v.Lohnsteuer->GetAsString());
    d.Steuerklasse->SetValue(1);
    EXPECT_EQ(d.Entgelt->GetAsString(), "3.899,24");
    EXPECT_EQ(lohn->Hinweis(), hinweis);

    const std::string datei = (std::filesystem::temp_directory_path() / "lohnsteuer.ini").string();
    {
        TXIniFile ini(datei);
        lohn->SaveToIni(ini, "LOHN");
        ini.UpdateFile();
    }
    auto geladen = MakeComponent<TLohnBerechnung>(nullptr, "Geladen");
    geladen->LoadFromIni(TXIniFile(datei), "LOHN");
    geladen->LohnDatenOf().SetModified(true);
    geladen->Recalculate();
    std::filesystem::remove(datei);
    EXPECT_EQ(geladen->LohnDatenOf().Entgelt->GetAsString(), "3.899,24");
    EXPECT_EQ(geladen->Hinweis(), hinweis);

    d.Lohnsteuer->SetAsString("499,90");
    EXPECT_EQ(d.Lohnsteuer->GetAsString(), "499,83");
    EXPECT_NE(lohn->Hinweis().find("Zu 499,90 Euro"), std::string::npos) << lohn->Hinweis();
}

// Church tax is computed in the tariff's currency and only then converted: 9 % of the DM wage
// tax 2.202,00 is 198,18 DM, that is 101,33 euros, not 9 % of the converted 1.125,86; 9 % of
// the euro tax 586,41 is 52,77 euros, 103,21 DM, not 9 % of the converted 1.146,92.
struct WaehrungsFall {
    const char* name;
    int jahr;
    const char* waehrung;
    double entgelt;
    double lohnsteuer;
    double kirchensteuer;
};
const WaehrungsFall kWaehrungsFaelle[] = {
    {"dmYearShownInEuro", 2001, "Euro", 4250.00, 1125.86, 101.33},
    {"euroYearShownInDM", 2026, "DM", 8312.26, 1146.92, 103.21},
};

class KirchensteuerWaehrungTest : public LohnTest,
                                  public testing::WithParamInterface<WaehrungsFall> {};
TEST_P(KirchensteuerWaehrungTest, ConvertedAfterTheRate)
{
    const WaehrungsFall& f = GetParam();
    d.Jahr->SetValue(f.jahr);
    d.Steuerklasse->SetValue(1);
    d.Kirchensteuersatz->SetValue(9);
    d.WaehrungName->SetValue(f.waehrung);
    d.Entgelt->SetValue(f.entgelt);
    EXPECT_DOUBLE_EQ(d.Lohnsteuer->GetValue(), f.lohnsteuer);
    EXPECT_DOUBLE_EQ(d.Kirchensteuer->GetValue(), f.kirchensteuer);
}
INSTANTIATE_TEST_SUITE_P(Lohn, KirchensteuerWaehrungTest, testing::ValuesIn(kWaehrungsFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// The surcharge of 1991/92: 7.5 % of the wage tax for pay periods ending after 30 June 1991 and
// before 1 July 1992, pfennig fractions dropped, none in the months around.
struct SolZFall {
    int jahr;
    int monat;
    double solz;
    double netto;
};
const SolZFall kSolZFaelle[] = {
    {1991, 6, 0.00, 1702.36},
    {1991, 7, 51.48, 1650.88},
    {1992, 6, 51.48, 1649.99},
    {1992, 7, 0.00, 1701.47},
};

class SolZ1991Test : public LohnTest, public testing::WithParamInterface<SolZFall> {};
TEST_P(SolZ1991Test, SevenAndAHalfPercentFromJuly1991ToJune1992)
{
    const SolZFall& f = GetParam();
    d.Jahr->SetValue(f.jahr);
    d.Monat->SetValue(f.monat);
    d.Steuerklasse->SetValue(1);
    d.Entgelt->SetValue(3000);
    EXPECT_DOUBLE_EQ(d.Lohnsteuer->GetValue(), 686.41);
    EXPECT_EQ(d.Solidaritaetszuschlag->GetAsString(), FloatToBetragStr(2, f.solz));
    EXPECT_DOUBLE_EQ(d.Nettoentgelt->GetValue(), f.netto);
}
INSTANTIATE_TEST_SUITE_P(Lohn, SolZ1991Test, testing::ValuesIn(kSolZFaelle), [](const auto& i) {
    return "m" + std::to_string(i.param.monat) + "y" + std::to_string(i.param.jahr);
});

} // namespace
