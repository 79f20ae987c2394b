#include "Forms/Seiten/CustomVergleich.h"
#include "Forms/Seiten/EStVergleich.h"
#include "Forms/Seiten/FoStKlVergleich.h"
#include "Forms/Seiten/LohnVergleich.h"

#include "Engine/Abrechnung/LohnBerechnung.h"
#include "Engine/Abrechnung/LohnDaten.h"
#include "Engine/Einkommensteuer/EStBerechnung.h"
#include "Engine/Einkommensteuer/EStDaten.h"
#include "Engine/Vergleich/StKlVergleich.h"
#include "Forms/Dialoge/AbrgDruck.h"
#include "Forms/Dialoge/BeitrGrSchl.h"
#include "Forms/HauptfensterTestSupport.h"
#include "Forms/MainForm.h"
#include "Forms/Seiten/Einkommensteuer.h"
#include "Forms/Seiten/Entgeltabrechnung.h"
#include "Gui/AnzeigeOptionen.h"
#include "Gui/BergForm.h"
#include "Gui/GuiTestSupport.h"
#include "Gui/MVCButton.h"
#include "Gui/MVCEdit.h"
#include "Gui/MVCListe.h"
#include "Lib/Betrag.h"
#include "MVCFrame/DoubleValue.h"
#include "MVCFrame/StringValue.h"
#include "Print/StKlVergleichDruck.h"
#include "Print/VtPrevw.h"
#include "Support/OptionenUmgebung.h"
#include "Support/Warten.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <iostream>
#include <memory>
#include <set>

namespace {

// ---- the row functions ----

struct BetragFall {
    const char* name;
    double betrag;
    const char* text;
};
const BetragFall kBetragFaelle[] = {
    {"below_half_a_cent", 0.004, ""},
    {"half_a_cent", 0.005, "0,01 Euro"},
    {"negative", -1.5, "-1,50 Euro"},
    {"thousands", 12345.678, "12.345,68 Euro"},
};
class BetragZeileTest : public testing::TestWithParam<BetragFall> {};
TEST_P(BetragZeileTest, AmountWithSignAndCurrencyOrNothing)
{
    const BetragFall& f = GetParam();
    EXPECT_EQ(BetragZeilenText(f.betrag, "Euro").toStdString(), f.text) << f.betrag;
}
INSTANTIATE_TEST_SUITE_P(Vergleich, BetragZeileTest, testing::ValuesIn(kBetragFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

struct DifferenzFall {
    const char* name;
    double differenz;
    TSinn sinn;
    const char* betrag;
    const char* urteil;
    QColor farbe;
};
const DifferenzFall kDifferenzFaelle[] = {
    {"equal", 0.0, TSinn::Belastung, "", "", QColor()},
    {"below_a_cent", -0.004, TSinn::Entlastung, "", "", QColor()},
    {"more_wage_tax", 12.5, TSinn::Belastung, "12,50 Euro", "Mehrbelastung", QColor(255, 0, 0)},
    {"less_wage_tax", -12.5, TSinn::Belastung, "12,50 Euro", "Entlastung", QColor(0, 128, 0)},
    {"less_net_pay", -3.0, TSinn::Entlastung, "3,00 Euro", "Mehrbelastung", QColor(255, 0, 0)},
    {"more_net_pay", 1234.5, TSinn::Entlastung, "1.234,50 Euro", "Entlastung", QColor(0, 128, 0)},
};
class DifferenzZeileTest : public testing::TestWithParam<DifferenzFall> {};
TEST_P(DifferenzZeileTest, SizeAndJudgementBySense)
{
    const DifferenzFall& f = GetParam();
    const TDifferenzText t = DifferenzZeilenText(f.differenz, f.sinn, "Euro");
    EXPECT_EQ(t.betrag.toStdString(), f.betrag) << f.differenz;
    EXPECT_EQ(t.urteil.toStdString(), f.urteil) << f.differenz;
    if (f.farbe.isValid()) {
        EXPECT_EQ(t.farbe, f.farbe) << f.differenz;
    }
}
INSTANTIATE_TEST_SUITE_P(Vergleich, DifferenzZeileTest, testing::ValuesIn(kDifferenzFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- the pages in the main window ----

class VergleichTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        FensterOeffnen(1);
    }
    template <class T> T* C(const char* name) const
    {
        T* control = m_fenster->ActivePageForm()->Panel()->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString Text(const char* label) const { return C<QLabel>(label)->text(); }
    // Focus, select all, type, Tab: as a user fills a field.
    void Tippen(const char* feld, const QString& text)
    {
        if (QLineEdit* edit = HauptfensterTest::Tippen(feld, text))
            QTest::keyClick(edit, Qt::Key_Tab);
    }
    // Picks the first entry starting with `text` with the arrow keys, then Tab.
    void Waehlen(const char* combo, const QString& text)
    {
        auto* box = C<QComboBox>(combo);
        ASSERT_NE(box, nullptr) << combo;
        const int ziel = box->findText(text, Qt::MatchStartsWith);
        ASSERT_GE(ziel, 0) << combo << " has no " << text.toStdString();
        box->setFocus();
        for (int schritte = 0; box->currentIndex() != ziel && schritte < 100; ++schritte)
            QTest::keyClick(box, box->currentIndex() < ziel ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_TRUE(box->currentText().startsWith(text)) << combo;
    }
    // A click and the queued notices it sends.
    void Druecken(const char* knopf)
    {
        auto* button = C<QPushButton>(knopf);
        ASSERT_NE(button, nullptr) << knopf;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int Seite() const { return m_fenster->PageIndex(); }
    // The window at its page's full size, judged against a 1366 x 768 screen with room for a
    // title bar (the test screen may be smaller and would only cap it), then grabbed.
    void PasstAufDenBildschirm(const char* name)
    {
        const int breite = m_fenster->DefaultWidth();
        const int hoehe = m_fenster->DefaultHeight();
        EXPECT_LE(breite, 1366) << name;
        EXPECT_LE(hoehe, 768 - 32) << name;
        m_fenster->resize(breite, hoehe);
        EXPECT_FALSE(SaveScreenshot(*m_fenster, name).isEmpty());
        // Run on a real display with VT_LOOK=<name>, the window stays a while for a screenshot.
        if (qEnvironmentVariable("VT_LOOK") == name) {
            m_fenster->FitToPage();
            QTest::qWait(6000);
        }
    }
    // Two payroll years through the payroll page's button: 2025 with 3000, 2026 with `brutto2`.
    void ZweiLohnJahre(const QString& brutto2 = "3000,00")
    {
        Waehlen("cbJahr", "2025");
        Tippen("ebEntgelt", "3000,00");
        Druecken("bnVergleich");
        ASSERT_EQ(Seite(), 1);
        EXPECT_EQ(C<QPushButton>("bnVergleich")->text(), "2. Jahr");
        Waehlen("cbJahr", "2026");
        Tippen("ebEntgelt", brutto2);
        Druecken("bnVergleich");
    }
};

TEST_F(VergleichTest, WageComparisonRoundTripThroughThePayrollPage)
{
    auto* lohn = dynamic_cast<TFoEntgeltabrechnung*>(m_fenster->ActivePageForm());
    ASSERT_NE(lohn, nullptr);
    lohn->LohnDaten()->Steuerklasse->SetValue(1);
    ZweiLohnJahre();
    ASSERT_EQ(Seite(), 3);
    EXPECT_EQ(m_fenster->windowTitle(), "Vantrel 2026 - [Jahresvergleich - Lohn]");
    EXPECT_EQ(QApplication::focusWidget(), C<QWidget>("bnNeu"));
    EXPECT_TRUE(Text("stJahr1").startsWith("2025")) << Text("stJahr1").toStdString();
    EXPECT_TRUE(Text("stJahr2").startsWith("2026")) << Text("stJahr2").toStdString();
    EXPECT_EQ(Text("stStSVTage1"), "30 / 30");
    EXPECT_EQ(Text("stStSVTage2"), "30 / 30");
    EXPECT_EQ(Text("stEntgelt1"), "3.000,00 Euro");
    EXPECT_EQ(Text("stEntgelt3"), ""); // the same pay in both years
    // The 2026 tariff taxes the same pay less; the contributions grow with the 2026 rates.
    EXPECT_FALSE(Text("stLSt3").isEmpty());
    EXPECT_FALSE(Text("stLSt4").isEmpty());
    EXPECT_FALSE(Text("stNetto3").isEmpty());
    EXPECT_TRUE(Text("stNetto4") == "Entlastung" || Text("stNetto4") == "Mehrbelastung");
    const auto& vergleich = m_fenster->LohnVergleich();
    const double lst =
        dynamic_cast<const TDouble&>(*vergleich.DatenDiff().Daten().FindValue("Lohnsteuer"))
            .GetValue();
    EXPECT_EQ(Text("stLSt3").toStdString(), FloatToBetragStr(2, std::abs(lst)) + " Euro");
    EXPECT_EQ(Text("stLSt4"), lst > 0 ? "Mehrbelastung" : "Entlastung");

    // "Neu" (focused on arrival, pressed with the space bar) starts again on the payroll page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Seite(), 1);
    EXPECT_EQ(C<QPushButton>("bnVergleich")->text(), "Jahresvergleich");

    // "Ändern" returns at "2. Jahr": the next press replaces case 2 only.
    ZweiLohnJahre("3100,00");
    ASSERT_EQ(Seite(), 3);
    EXPECT_EQ(Text("stEntgelt3"), "100,00 Euro");
    Druecken("bnAendern");
    ASSERT_EQ(Seite(), 1);
    EXPECT_EQ(C<QPushButton>("bnVergleich")->text(), "2. Jahr");
    Tippen("ebEntgelt", "3500,00");
    Druecken("bnVergleich");
    ASSERT_EQ(Seite(), 3);
    EXPECT_EQ(Text("stEntgelt1"), "3.000,00 Euro");
    EXPECT_EQ(Text("stEntgelt2"), "3.500,00 Euro");
    EXPECT_EQ(Text("stEntgelt3"), "500,00 Euro");
}

TEST_F(VergleichTest, ComparisonKeepsItsFirstCaseHoweverThePageIsShownAgain)
{
    // Back on the payroll page by its speed button, its menu item or "Ändern": the button offers
    // the second year, and its press replaces that case only.
    const struct {
        const char* name;
        std::function<void()> zurueck;
    } faelle[] = {
        {"speed_button",
         [this] { QTest::mouseClick(m_fenster->Button("bnAbrechnung"), Qt::LeftButton); }},
        {"menu_item", [this] { m_fenster->Item("miAbrechnung")->trigger(); }},
        {"change", [this] { Druecken("bnAendern"); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ZweiLohnJahre();
        ASSERT_EQ(Seite(), 3);
        fall.zurueck();
        QCoreApplication::processEvents();
        ASSERT_EQ(Seite(), 1);
        EXPECT_EQ(C<QPushButton>("bnVergleich")->text(), "2. Jahr");
        Tippen("ebEntgelt", "3700,00");
        Druecken("bnVergleich");
        ASSERT_EQ(Seite(), 3);
        EXPECT_EQ(Text("stEntgelt1"), "3.000,00 Euro");
        EXPECT_EQ(Text("stEntgelt2"), "3.700,00 Euro");
        // "Neu" starts the next way back afresh.
        Druecken("bnNeu");
        ASSERT_EQ(Seite(), 1);
        EXPECT_EQ(C<QPushButton>("bnVergleich")->text(), "Jahresvergleich");
    }
}

TEST_F(VergleichTest, WageComparisonAsksForTheNameWithoutThePeriod)
{
    ZweiLohnJahre("3250,00");
    ASSERT_EQ(Seite(), 3);
    int dialoge = 0;
    m_modalAntwort = [&dialoge](QWidget& w) {
        auto* dialog = dynamic_cast<TFoAbrgDruck*>(&w);
        EXPECT_NE(dialog, nullptr) << w.objectName().toStdString();
        if (dialog) {
            ++dialoge;
            EXPECT_FALSE(dialog->cbArbeitnehmer()->isHidden());
            EXPECT_TRUE(dialog->gbZeitraum()->isHidden());
        }
        return 0;
    };
    QTest::mouseClick(m_fenster->Button("bnDrucken"), Qt::LeftButton);
    EXPECT_EQ(dialoge, 1);
}

TEST_F(VergleichTest, DetailsComeAndGoAndThePageFitsTheScreen)
{
    ZweiLohnJahre("3250,00");
    ASSERT_EQ(Seite(), 3);
    auto* seite = dynamic_cast<TFoLohnVergleich*>(m_fenster->ActivePageForm());
    ASSERT_NE(seite, nullptr);
    auto* detail = C<QPushButton>("bnDetail");
    EXPECT_EQ(detail->text(), "Deta&ils ein");
    EXPECT_TRUE(C<QWidget>("paDetail")->isHidden());
    const int ohne = seite->Panel()->FitHeight();
    PasstAufDenBildschirm("lohnvergleich");
    // Keyboard: the button takes the focus by Tab and is pressed with the space bar.
    detail->setFocus();
    QTest::keyClick(detail, Qt::Key_Space);
    EXPECT_TRUE(seite->Details());
    EXPECT_FALSE(C<QWidget>("paDetail")->isHidden());
    EXPECT_EQ(detail->text(), "Deta&ils aus");
    EXPECT_GT(seite->Panel()->FitHeight(), ohne);
    EXPECT_EQ(Text("stKasse1"), Text("stKasse2"));
    EXPECT_FALSE(Text("stStKl_KiFB1").isEmpty());
    PasstAufDenBildschirm("lohnvergleich-details");
    QTest::keyClick(detail, Qt::Key_Space);
    EXPECT_FALSE(seite->Details());
    EXPECT_TRUE(C<QWidget>("paDetail")->isHidden());
    EXPECT_EQ(seite->Panel()->FitHeight(), ohne);
    // Alt with the caption's letter presses it too.
    QTest::keyClick(m_fenster.get(), Qt::Key_I, Qt::AltModifier);
    // A mnemonic presses the button as if clicked, after a short delay.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seite->Details(); }, kGeduldMs));
    // Printed, not previewed; the text lists the calculation inputs while the details show.
    EXPECT_FALSE(m_fenster->Button("bnPreview")->isEnabled());
    EXPECT_TRUE(m_fenster->Button("bnDrucken")->isEnabled());
    EXPECT_TRUE(seite->DruckText().contains("BERECHNUNGSDATEN"));
    QTest::keyClick(detail, Qt::Key_Space);
    EXPECT_FALSE(seite->DruckText().contains("BERECHNUNGSDATEN"));
    EXPECT_TRUE(seite->DruckText().first().startsWith("Jahresvergleich - Lohn"));
}

// The program's display options (bold print) for the life of the object.
struct TProgrammSchrift {
    TProgrammSchrift() { InstallOptionenAnzeige(); }
    ~TProgrammSchrift() { SetAnzeigeOptionen(nullptr); }
    TProgrammSchrift(const TProgrammSchrift&) = delete;
    TProgrammSchrift& operator=(const TProgrammSchrift&) = delete;
};

TEST_F(VergleichTest, DefaultWindowFitsSmallScreensAndShowsTheComparisonResultsWhole)
{
    const TProgrammSchrift schrift;
    m_fenster.reset();
    FensterOeffnen(1);
    // A fresh start sizes the window to the payroll page: it fits 1366 x 768 and 1280 x 720 with
    // room for a frame and a title bar; the window keeps that size on the other pages.
    const QSize standard(m_fenster->DefaultWidth(), m_fenster->DefaultHeight());
    EXPECT_LE(standard.width(), 1280 - 8);
    EXPECT_LE(standard.height(), 720 - 32);
    m_fenster->resize(standard);
    const auto ganzSichtbar = [this](const char* seite, std::initializer_list<const char*> namen) {
        QCoreApplication::processEvents();
        const TPageContainer& bereich = *m_fenster->PageContainer();
        EXPECT_FALSE(bereich.horizontalScrollBar()->isVisible()) << seite;
        EXPECT_FALSE(bereich.verticalScrollBar()->isVisible()) << seite;
        for (const char* name : namen) {
            QWidget* w = C<QWidget>(name);
            const QRect r(w->mapTo(bereich.viewport(), QPoint()), w->size());
            EXPECT_TRUE(w->isVisible() && bereich.viewport()->rect().contains(r))
                << seite << " " << name;
        }
        for (const QLabel* label : m_fenster->ActivePageForm()->Panel()->findChildren<QLabel*>())
            if (label->isVisible() && !label->wordWrap()) {
                EXPECT_GE(label->width(), label->sizeHint().width())
                    << seite << " " << label->text().toStdString();
            }
    };

    Waehlen("cbJahr", "2025 ab");
    Tippen("ebEntgelt", "3000,00");
    Druecken("bnVergleich");
    Waehlen("cbJahr", "2026");
    Druecken("bnVergleich");
    ASSERT_EQ(Seite(), 3);
    Druecken("bnDetail");
    EXPECT_TRUE(Text("stJahr1").startsWith("2025 ab")) << Text("stJahr1").toStdString();
    ganzSichtbar("wage comparison",
                 {"stJahr1", "stNetto3", "stNetto4", "bnDetail", "bnNeu", "bnAendern"});

    m_fenster->SetActivePage(7);
    ganzSichtbar("tax-class comparison",
                 {"ebBruttoA", "ebLStA3B5", "ebLStA4B4", "ebLStA5B3", "stErgebnis"});
}

TEST_F(VergleichTest, CombinedLabelsOfDisabledValuesAreEmpty)
{
    // Year 2026 without an east ceiling: both parts are disabled and read as a blank.
    ZweiLohnJahre();
    ASSERT_EQ(Seite(), 3);
    const TDaten& fall1 = m_fenster->LohnVergleich().Daten1().Daten();
    const bool beideLeer =
        QString::fromStdString(fall1.FindValue("OstBBGKV")->GetAsString()).trimmed().isEmpty() &&
        QString::fromStdString(fall1.FindValue("OstBBGRV")->GetAsString()).trimmed().isEmpty();
    EXPECT_EQ(Text("stOstBBG1").isEmpty(), beideLeer) << Text("stOstBBG1").toStdString();
    EXPECT_NE(Text("stOstBBG1"), " / ");
}

TEST_F(VergleichTest, ChildBenefitNotPaidWithTheNetPayStandsInParentheses)
{
    if (KiGImmerImNetto())
        GTEST_SKIP() << "the option pays child benefit with the net pay";
    auto* lohn = dynamic_cast<TFoEntgeltabrechnung*>(m_fenster->ActivePageForm());
    ASSERT_NE(lohn, nullptr);
    lohn->LohnDaten()->Kinder->SetValue(1);
    // Since 1999 the family office pays it: it is shown, but not part of the net pay.
    ZweiLohnJahre();
    ASSERT_EQ(Seite(), 3);
    for (const char* label : {"stKindergeld1", "stKindergeld2"}) {
        const QString text = Text(label);
        EXPECT_TRUE(text.startsWith("(") && text.endsWith(" Euro)")) << text.toStdString();
    }
    EXPECT_EQ(Text("stKindergeld3").startsWith("("), false);
}

TEST_F(VergleichTest, UndeterminedResultsShowAsThePayrollShowsThem)
{
    // In 2026 no pay has this wage tax: the statement shows "???" where it found nothing, and
    // the comparison must not show the numbers the values still hold.
    auto* lohn = dynamic_cast<TFoEntgeltabrechnung*>(m_fenster->ActivePageForm());
    ASSERT_NE(lohn, nullptr);
    Waehlen("cbJahr", "2025");
    Tippen("ebEntgelt", "3000,00");
    Druecken("bnVergleich");
    Waehlen("cbJahr", "2026");
    lohn->LohnDaten()->Steuerklasse->SetValue(6);
    lohn->LohnDaten()->Hinzurechnungsbetrag->SetValue(600);
    lohn->LohnDaten()->Lohnsteuer->SetValue(10);
    ASSERT_EQ(lohn->LohnDaten()->Nettoentgelt->GetAsString(), "???");
    Druecken("bnVergleich");
    ASSERT_EQ(Seite(), 3);
    const struct {
        const char* label;
        const char* text;
    } zeilen[] = {
        {"stEntgelt1", "3.000,00 Euro"}, {"stEntgelt2", "???"}, {"stEntgelt3", "???"},
        {"stKVBeitrag2", "???"},         {"stKVBeitrag3", "???"}, {"stKVBeitrag4", ""},
        {"stNetto2", "???"},             {"stNetto3", "???"},     {"stNetto4", ""},
        {"stLSt2", "10,00 Euro"},        {"stLSt4", "Entlastung"},
    };
    for (const auto& z : zeilen)
        EXPECT_EQ(Text(z.label).toStdString(), z.text) << z.label;
}

TEST_F(VergleichTest, IncomeTaxComparisonShowsEachCaseInItsCurrency)
{
    m_fenster->SetActivePage(2);
    Waehlen("cbVZ", "2001");
    auto* est = dynamic_cast<TFoEinkommensteuer*>(m_fenster->ActivePageForm());
    ASSERT_NE(est, nullptr);
    Waehlen("cbWaehrungName", "DM");
    QTest::mouseClick(C<QRadioButton>("rbGrundTab"), Qt::LeftButton);
    Tippen("ebZVE", "60000,00");
    Druecken("bnVergleich");
    ASSERT_EQ(Seite(), 2);
    EXPECT_EQ(QApplication::focusWidget(), C<QWidget>("cbVZ"));
    Waehlen("cbVZ", "2026");
    Waehlen("cbWaehrungName", "Euro");
    QTest::mouseClick(C<QRadioButton>("rbSplittingTab"), Qt::LeftButton);
    Tippen("ebZVE", "60000,00");
    Druecken("bnVergleich");
    ASSERT_EQ(Seite(), 4);
    EXPECT_EQ(m_fenster->windowTitle(), "Vantrel 2026 - [Jahresvergleich - ESt]");
    EXPECT_EQ(Text("stJahr1"), "2001");
    EXPECT_EQ(Text("stJahr2"), "2026");
    EXPECT_EQ(Text("stTab1"), "Grundtabelle");
    EXPECT_EQ(Text("stTab2"), "Splittingtabelle");
    const QString waehrung1 = QString::fromStdString(
        m_fenster->EStVergleich().Daten1().Daten().FindValue("WaehrungStr")->GetAsString());
    const QString waehrung2 = QString::fromStdString(
        m_fenster->EStVergleich().Daten2().Daten().FindValue("WaehrungStr")->GetAsString());
    EXPECT_EQ(waehrung1, "DM");
    EXPECT_EQ(waehrung2, "Euro");
    EXPECT_EQ(Text("stZVE1"), "60.000,00 DM");
    EXPECT_TRUE(Text("stZVE2").endsWith(" Euro")) << Text("stZVE2").toStdString();
    EXPECT_TRUE(Text("stESt3").endsWith(" Euro")) << Text("stESt3").toStdString();
    EXPECT_FALSE(Text("stBeEntlastESt").isEmpty());
    PasstAufDenBildschirm("estvergleich");
    // Printed and copied as the comparison, its amounts in case 2's currency.
    EXPECT_TRUE(m_fenster->Button("bnDrucken")->isEnabled());
    const QStringList text = m_fenster->ActivePageForm()->DruckText();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.first().startsWith("Jahresvergleich - ESt"));
    EXPECT_TRUE(text.contains("Alle Beträge in Euro"));

    Druecken("bnAendern");
    ASSERT_EQ(Seite(), 2);
    EXPECT_EQ(C<QPushButton>("bnVergleich")->text(), "2. Jahr");
    m_fenster->SetActivePage(4);
    Druecken("bnNeu");
    ASSERT_EQ(Seite(), 2);
    EXPECT_EQ(C<QPushButton>("bnVergleich")->text(), "Jahresvergleich");
}

// ---- the tax-class comparison page ----

class StKlVergleichTest : public VergleichTest {
protected:
    void SetUp() override
    {
        VergleichTest::SetUp();
        QTest::mouseClick(m_fenster->Button("bnStKlVgl"), Qt::LeftButton);
        m_seite = dynamic_cast<TFoStKlVergleich*>(m_fenster->ActivePageForm());
        ASSERT_NE(m_seite, nullptr);
        a = m_seite->Ehegatte(0);
        b = m_seite->Ehegatte(1);
        ASSERT_TRUE(a && b);
        a->Jahr->SetValue(2026);
    }
    TLohnsteuerDaten& LSt(int kombination) const
    {
        const auto& d = m_fenster->StKlVergleich().StKlVergleichDaten();
        return kombination == 35 ? d.LSt35() : kombination == 44 ? d.LSt44() : d.LSt53();
    }
    static QString Zahl(double wert) { return QString::fromStdString(FloatToBetragStr(2, wert)); }

    TFoStKlVergleich* m_seite = nullptr;
    TLohnDaten* a = nullptr;
    TLohnDaten* b = nullptr;
};

TEST_F(StKlVergleichTest, EveryControlOfTheTableIsBoundToItsValue)
{
    EXPECT_EQ(m_fenster->windowTitle(), "Vantrel 2026 - [Steuerklassen-Vergleich]");
    EXPECT_TRUE(m_fenster->SeitenAktion(7)->isChecked());
    std::set<std::string> gebunden;
    for (const TBindung& bindung : TFoStKlVergleich::Bindungen()) {
        EXPECT_TRUE(gebunden.insert(bindung.control).second) << bindung.control;
        auto* control = dynamic_cast<TMVCControl*>(C<QWidget>(bindung.control));
        ASSERT_NE(control, nullptr) << bindung.control;
        EXPECT_NE(control->Value(), nullptr) << bindung.control;
    }
    for (QWidget* w : m_seite->Panel()->findChildren<QWidget*>()) {
        if (dynamic_cast<TMVCControl*>(w)) {
            EXPECT_EQ(gebunden.count(w->objectName().toStdString()), 1u)
                << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(dynamic_cast<TMVCControl*>(C<QWidget>("ebBruttoB"))->Value(), b->Entgelt);
    EXPECT_EQ(dynamic_cast<TMVCControl*>(C<QWidget>("cbJahr"))->Value(), a->Jahrliste);
    // No page file: the page's file commands are off; printing and its preview are on.
    for (const char* item : {"miSeiteSpeichern", "miSeiteLesen"})
        EXPECT_FALSE(m_fenster->Item(item)->isEnabled()) << item;
    for (const char* button : {"bnPreview", "bnDrucken"})
        EXPECT_TRUE(m_fenster->Button(button)->isEnabled()) << button;
}

TEST_F(StKlVergleichTest, PreviewShowsTheComparisonAndTheTextCopiesIt)
{
    Tippen("ebBruttoA", "4000,00");
    Tippen("ebBruttoB", "2000,00");
    const QStringList text = m_seite->DruckText();
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.first().startsWith("Steuerklassenvergleich 2026"));
    EXPECT_TRUE(text.join('|').contains("Steuerklasse 4/4:"));
    QTest::mouseClick(m_fenster->Button("bnPreview"), Qt::LeftButton);
    EXPECT_EQ(Seite(), 6);
    EXPECT_NE(dynamic_cast<TVtDruckStKlVergleich*>(m_fenster->PreviewBerechnung().Druck()),
              nullptr);
    // The preview holds the printout over the page's data, drawn with its currency of now.
    auto* druck = dynamic_cast<TVtDruckStKlVergleich*>(m_fenster->PreviewBerechnung().Druck());
    EXPECT_EQ(druck->Betragseinheit, "  Euro");
}

TEST_F(StKlVergleichTest, TypedPayShowsEachCombinationAndTheResult)
{
    Tippen("ebBruttoB", "2000,00");
    // One keystroke: both spouses in all three classes, then the whole page refreshed.
    auto* brutto = C<QLineEdit>("ebBruttoA");
    brutto->setFocus();
    brutto->selectAll();
    QTest::keyClicks(brutto, "50000"); // typed as cents: the last key makes 5.000,00
    QElapsedTimer uhr;
    uhr.start();
    QTest::keyClick(brutto, Qt::Key_0);
    const qint64 us = uhr.nsecsElapsed() / 1000;
    std::cout << "[ timing ] one keystroke in ebBruttoA to the refreshed page: " << us << " us\n";
    RecordProperty("keystroke_to_refresh_us", static_cast<int>(us));
    QTest::keyClick(brutto, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(a->Entgelt->GetValue(), 5000.0);
    EXPECT_DOUBLE_EQ(b->Entgelt->GetValue(), 2000.0);

    // Each result field shows its own value; B's classes are crosswise.
    const struct {
        const char* feld;
        TDouble& wert;
    } ergebnisse[] = {
        {"ebLStA3", LSt(35).A()},        {"ebLStA4", LSt(44).A()},
        {"ebLStA5", LSt(53).A()},        {"ebLStB3", LSt(53).B()},
        {"ebLStB4", LSt(44).B()},        {"ebLStB5", LSt(35).B()},
        {"ebLStA3B5", LSt(35).Gesamt()}, {"ebLStA4B4", LSt(44).Gesamt()},
        {"ebLStA5B3", LSt(53).Gesamt()},
    };
    for (const auto& e : ergebnisse) {
        auto* edit = C<QLineEdit>(e.feld);
        EXPECT_EQ(edit->text(), Zahl(e.wert.GetValue())) << e.feld;
        EXPECT_TRUE(edit->isReadOnly()) << e.feld;
        // Greyed when the calculation rules the combination out, with its amount all the same.
        EXPECT_EQ(edit->isEnabled(), e.wert.IsEnabled()) << e.feld;
    }
    EXPECT_GT(LSt(35).A().GetValue(), 0);
    EXPECT_LT(LSt(35).A().GetValue(), LSt(53).A().GetValue());
    EXPECT_FALSE(Text("stErgebnis").isEmpty());
    EXPECT_EQ(Text("stErgebnis").toStdString(),
              m_fenster->StKlVergleich().StKlVergleichDaten().Ergebnis().GetAsString());

    // Typing into a result changes nothing.
    const double vorher = LSt(44).Gesamt().GetValue();
    auto* gesamt = C<QLineEdit>("ebLStA4B4");
    gesamt->setFocus();
    QTest::keyClicks(gesamt, "99");
    QTest::keyClick(gesamt, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(LSt(44).Gesamt().GetValue(), vorher);
    EXPECT_EQ(gesamt->text(), Zahl(vorher));
    PasstAufDenBildschirm("stklvergleich");
}

TEST_F(StKlVergleichTest, ChildAllowanceCombosWriteOnlyWhenChosen)
{
    auto* kiFBB = C<QComboBox>("cbKiFBB");
    ASSERT_GE(kiFBB->findText("1,5"), 0);
    const int anzahl = kiFBB->count();
    kiFBB->setFocus();
    QTest::keyClicks(kiFBB, "1,5");
    EXPECT_EQ(kiFBB->currentText(), "1,5");
    EXPECT_EQ(b->Kinderfreibetraege->GetAsString(), "1,5");
    EXPECT_EQ(kiFBB->count(), anzahl); // a refresh selects, it never refills

    // A change on A's side selects in A's box and writes nothing back to B.
    a->Kinderfreibetraege->SetAsString("2,0");
    EXPECT_EQ(C<QComboBox>("cbKiFBA")->currentText(), "2,0");
    EXPECT_EQ(b->Kinderfreibetraege->GetAsString(), "1,5");
    EXPECT_EQ(kiFBB->currentText(), "1,5");
}

TEST_F(StKlVergleichTest, EmployerSubsidyFieldsAndHintsFollowTheYear)
{
    const struct {
        const char* jahr;
        bool zuschuss;
        const char* hinweisAnfang;
    } faelle[] = {{"2025", false, "Dem AG mitgeteilte"}, {"2026", true, "Festgestellte"}};
    for (const auto& f : faelle) {
        Waehlen("cbJahr", f.jahr);
        ASSERT_EQ(a->Jahr->GetValue(), QString(f.jahr).toInt()) << f.jahr;
        for (const char* feld :
             {"ebPrivatKPVAGZuschussA", "ebPrivatKPVAGZuschussB", "stPrivatKPVAGZuschuss"})
            EXPECT_EQ(!C<QWidget>(feld)->isHidden(), f.zuschuss) << feld << " " << f.jahr;
        for (const char* feld : {"ebPrivatKPVBeitragA", "ebPrivatKPVBeitragB"})
            EXPECT_TRUE(C<QWidget>(feld)->toolTip().startsWith(f.hinweisAnfang))
                << feld << " " << f.jahr;
    }
}

TEST_F(StKlVergleichTest, TypedInputsOfEveryKindReachTheSpouse)
{
    QTest::keyClick(m_fenster.get(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), C<QWidget>("ebBruttoA"));
    QTest::keyClicks(QApplication::focusWidget(), "123456");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(a->Entgelt->GetValue(), 1234.56);
    Tippen("edGeburtsdatumB", "01.02.1960");
    EXPECT_EQ(b->Geburtsdatum->GetAsString(), "19600201");
    EXPECT_EQ(C<QLineEdit>("edGeburtsdatumB")->text(), "01.02.1960");
    Tippen("ebVersBezA", "800,00");
    EXPECT_DOUBLE_EQ(a->Versorgungsbezuege->GetValue(), 800.0);
    ASSERT_TRUE(C<QWidget>("edVersorgungsbeginnA")->isEnabled());
    Tippen("edVersorgungsbeginnA", "2024");
    EXPECT_EQ(a->Versorgungsbeginn->GetValue(), 2024);
    auto* ost = C<QCheckBox>("chOstBBGRVB");
    if (ost->isEnabled()) {
        ost->setFocus();
        QTest::keyClick(ost, Qt::Key_Space);
        EXPECT_TRUE(b->OstBBGRV->GetValue());
    }
    Waehlen("cbLZZ", "Jahr");
    EXPECT_EQ(a->Zeitraum->GetValue(), TLohnDaten::kJahr);
    EXPECT_EQ(b->Zeitraum->GetValue(), TLohnDaten::kJahr); // B takes A's period when calculated
}

TEST_F(StKlVergleichTest, KeyDialogSetsTheSpousesContributionGroup)
{
    m_modalAntwort = [](QWidget& w) {
        auto& dialog = dynamic_cast<TFoBeitrGrSchl&>(w);
        dialog.Knopf(1, 5)->click();
        dialog.SetModalResult(mrOk);
        return dialog.ModalResult();
    };
    const std::string alt = a->BGS->GetValue();
    QTest::mouseClick(C<QPushButton>("bnBGSB"), Qt::LeftButton);
    ASSERT_GE(b->BGS->GetValue().size(), 2u);
    EXPECT_EQ(b->BGS->GetValue()[1], '5');
    EXPECT_EQ(a->BGS->GetValue(), alt);
    EXPECT_EQ(C<QLineEdit>("edBGSB")->text().toStdString(), b->BGS->GetAsString());
}

} // namespace
