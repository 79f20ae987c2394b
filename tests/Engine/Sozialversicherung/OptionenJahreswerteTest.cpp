#include "Engine/Sozialversicherung/Beitragsbemessungsgrenzen.h"
#include "Engine/Sozialversicherung/Beitragssatz.h"
#include "Engine/Sozialversicherung/Kindergeld.h"

#include "Jahreswerte/Jahreswerte.h"
#include "Support/OptionenUmgebung.h"

#include <gtest/gtest.h>

namespace {

// The tables of the options' years and later read the options at every call.
class OptionenJahreswerteTest : public testing::Test {
protected:
    OptionenJahreswerteTest() : m_optionen(TOptionenUmgebung::Starten()) {}
    ~OptionenJahreswerteTest() override { m_optionen.Reset(); }

    void Setze(TDaten& daten, const char* name, const char* text)
    {
        daten.FindValue(name)->SetAsString(text);
    }

    TOptionenVtrl& m_optionen;
};

TEST_F(OptionenJahreswerteTest, TablesFollowTheOptions)
{
    constexpr int erstes = kErstesOptionenJahr;
    constexpr int letztes = kLetztesOptionenJahr;
    Setze(m_optionen.BBGDaten(erstes), "BBG_KV", "6.000,00");
    Setze(m_optionen.BBGDaten(letztes), "BBG_RVKn_O", "11.111");
    EXPECT_DOUBLE_EQ(Beitragsbemessungsgrenzen().BBGKV(erstes, 1, true), 6000);
    EXPECT_DOUBLE_EQ(Beitragsbemessungsgrenzen().BBGRV(letztes + 4, 1, true, true), 11111);
    EXPECT_DOUBLE_EQ(Beitragsbemessungsgrenzen().BBGKV(2025, 1, true), 5512.5);

    TOptionenBeitragssaetzeDaten& saetze = m_optionen.BeitragssaetzeDaten(erstes);
    Setze(saetze, "KVSatzZBAb", "3,10");
    Setze(saetze, "AbDatum", "1.7.");
    const double zusatz = WertImMonat(kKVSatzZB, erstes, 6) / 100.0;
    EXPECT_DOUBLE_EQ(Beitragssaetze().KVSatzZB(erstes, 6), zusatz);
    EXPECT_DOUBLE_EQ(Beitragssaetze().KVSatzZB(erstes, 7), 3.1);
    EXPECT_DOUBLE_EQ(Beitragssaetze().KVSatzZB(letztes, 7),
                     WertImMonat(kKVSatzZB, letztes, 7) / 100.0);

    Setze(m_optionen.GleitzoneDaten(letztes), "GesamtSVSatz", "40,00");
    EXPECT_DOUBLE_EQ(Beitragssaetze().Gleitzonenfaktor(letztes + 3, 1, true), 0.7);

    TOptionenKindergeldDaten& kindergeld = m_optionen.KindergeldDaten(letztes);
    Setze(kindergeld, "2_KiAb", "264,60");
    Setze(kindergeld, "AbDatum", "1.4.");
    const int erstesKind = WertImMonat(kKindergeld1, letztes, 3);
    EXPECT_EQ(KindergeldTabelle().Kindergeld(2, letztes, 3),
              erstesKind + WertImMonat(kKindergeld2, letztes, 3));
    // Each child's amount is rounded to whole euro; the option holds no decimals.
    EXPECT_EQ(KindergeldTabelle().Kindergeld(2, letztes, 4), erstesKind + 264);
    EXPECT_EQ(KindergeldTabelle().Kindergeld(2, letztes + 8, 4), erstesKind + 264);
}

} // namespace
