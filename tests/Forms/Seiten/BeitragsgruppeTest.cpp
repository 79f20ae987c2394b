// The contribution-group key field as a user types into it, on the payroll page and on the
// tax-class comparison page: a key counts only when it is complete and valid, and the field
// always ends showing the key that is computed.
#include "Engine/Abrechnung/LohnDaten.h"
#include "Forms/HauptfensterTestSupport.h"
#include "Forms/MainForm.h"
#include "Forms/Seiten/Entgeltabrechnung.h"
#include "Forms/Seiten/FoStKlVergleich.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

#include <string>
#include <string_view>

namespace {

struct TSeite {
    const char* name;
    int seite;
    const char* feld;
};

struct TEingabe {
    const char* name;
    // Keys: digits; ^ select all, < Home, > Right, $ End, B Backspace, D Delete, V paste.
    const char* tasten;
    bool verlassen; // Tab at the end
    const char* wert;
    const char* feld;
    const char* status;
};

const TSeite kSeiten[] = {{"payroll", 1, "edBGS"}, {"tax_class_comparison", 7, "edBGSA"}};

const TEingabe kEingaben[] = {
    {"typed", "^1101", true, "1101", "1101", ""},
    {"pasted", "^V", true, "1101", "1101", ""},
    {"one_digit_overwritten", "<>>0", true, "1101", "1101", ""},
    {"incomplete_changes_nothing_while_typed", "^11", false, "1111", "11", ""},
    {"backspace_leaves_it_incomplete", "$B", true, "1111", "1111",
     "Beitragsgruppe 111_ ist unvollständig."},
    {"delete_leaves_it_incomplete", "<D", true, "1111", "1111",
     "Beitragsgruppe _111 ist unvollständig."},
    {"refused_digit", "^5101", true, "1111", "1111",
     "Beitragsgruppe 5101: Die Ziffer 5 der Krankenversicherung ist nicht erlaubt (0 bis 4)."},
    {"refused_care_digit", "^1113", true, "1111", "1111",
     "Beitragsgruppe 1113: Die Ziffer 3 der Pflegeversicherung ist nicht erlaubt (0 bis 2)."},
};

void Tasten(QLineEdit& feld, std::string_view tasten)
{
    for (const char c : tasten) {
        switch (c) {
        case '^':
            QTest::keyClick(&feld, Qt::Key_A, Qt::ControlModifier);
            break;
        case 'V':
            QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
            break;
        case '<':
            QTest::keyClick(&feld, Qt::Key_Home);
            break;
        case '>':
            QTest::keyClick(&feld, Qt::Key_Right);
            break;
        case '$':
            QTest::keyClick(&feld, Qt::Key_End);
            break;
        case 'B':
            QTest::keyClick(&feld, Qt::Key_Backspace);
            break;
        case 'D':
            QTest::keyClick(&feld, Qt::Key_Delete);
            break;
        default:
            QTest::keyClick(&feld, c);
        }
    }
}

class BeitragsgruppeTest : public HauptfensterTest,
                           public testing::WithParamInterface<std::tuple<TSeite, TEingabe>> {
protected:
    TLohnDaten* Daten() const
    {
        if (auto* lohn = dynamic_cast<TFoEntgeltabrechnung*>(m_fenster->ActivePageForm()))
            return lohn->LohnDaten();
        auto* vergleich = dynamic_cast<TFoStKlVergleich*>(m_fenster->ActivePageForm());
        return vergleich ? vergleich->Ehegatte(0) : nullptr;
    }
};

TEST_P(BeitragsgruppeTest, FieldShowsTheKeyThatIsComputed)
{
    const auto& [s, e] = GetParam();
    FensterOeffnen(s.seite);
    TLohnDaten* d = Daten();
    ASSERT_NE(d, nullptr);
    d->Jahr->SetValue(2026);
    d->BGS->SetValue("1111");
    auto* feld = m_fenster->ActivePageForm()->Panel()->findChild<QLineEdit*>(s.feld);
    ASSERT_NE(feld, nullptr);
    QApplication::clipboard()->setText("1101");
    m_fenster->StatusBar()->clear();

    feld->setFocus();
    Tasten(*feld, e.tasten);
    if (e.verlassen)
        QTest::keyClick(feld, Qt::Key_Tab);

    EXPECT_EQ(d->BGS->GetValue(), e.wert);
    EXPECT_EQ(feld->text().toStdString(), e.feld);
    EXPECT_EQ(m_fenster->StatusBar()->text().toStdString(), e.status);
    EXPECT_TRUE(m_fehler.isEmpty()) << m_fehler.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seiten, BeitragsgruppeTest,
                         testing::Combine(testing::ValuesIn(kSeiten), testing::ValuesIn(kEingaben)),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).name) + "_" +
                                    std::get<1>(i.param).name;
                         });

// The payroll statement of 4.000,00 with the key 1101 typed: pension and care contributions, no
// unemployment contribution, the net of that key.
TEST_F(EntgeltabrechnungFixture, TypedKeyComputesItsContributions)
{
    Tippen("ebEntgelt", "4000,00");
    auto* feld = m_seite->Control<QLineEdit>("edBGS");
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    Tasten(*feld, "^1101");
    QTest::keyClick(feld, Qt::Key_Tab);
    EXPECT_EQ(d->BGS->GetValue(), "1101");
    EXPECT_GT(d->RVBeitrag->GetValue(), 0);
    EXPECT_GT(d->PVBeitrag->GetValue(), 0);
    EXPECT_FALSE(d->AVBeitrag->IsEnabled());
    EXPECT_EQ(d->Nettoentgelt->GetAsString(), "2.610,30");
}

} // namespace
