// Every editable field of every page and dialog, tried by typing as a user does: select all and
// retype what it shows, type a wrong text, empty it, paste a text, each time leaving with Tab.
// After leaving, the field shows the value that counts, in its display form: a refused or
// incomplete entry never stays in a field while another value computes.
#include "DialogTestSupport.h"
#include "Gui/MVCControl.h"
#include "MVCFrame/DateValue.h"
#include "MVCFrame/Value.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct TSchritt {
    const char* name;
    // Before the keys: select all; then this text typed, or pasted when `einfuegen`.
    const char* text;
    bool einfuegen;
};

const TSchritt kSchritte[] = {
    {"retyped", nullptr, false}, // the field's own text typed again
    {"wrong", "x9!", false},
    {"emptied", "", false},
    {"pasted", "12,50", true},
};

// The text the field must show for the value in force.
QString Erwartet(const QLineEdit& feld, const TValue& wert)
{
    if (const auto* datum = dynamic_cast<const TDateValue*>(&wert);
        datum && datum->IsReadable() && !datum->IsUndetermined() &&
        DatumGleich(datum->GetValue(), TDatum{}) && !feld.inputMask().isEmpty())
        return QStringLiteral("..");
    return QString::fromStdString(wert.GetDisplayText());
}

struct TRundgang {
    std::vector<std::string> versucht;
    std::vector<std::string> fehler;
    QLabel* status = nullptr;

    void Feld(QWidget& fenster, const std::string& ort, QLineEdit& feld, TMVCControl& control)
    {
        auto* feldWidget = dynamic_cast<QWidget*>(&control);
        if (!control.Value() || !feldWidget->isEnabled() || !feldWidget->isVisibleTo(&fenster) ||
            feld.isReadOnly())
            return;
        const std::string name = ort + "/" + feldWidget->objectName().toStdString();
        versucht.push_back(name);
        for (const TSchritt& s : kSchritte) {
            TValue* wert = control.Value();
            auto* widget = dynamic_cast<QWidget*>(&control);
            if (!wert || !widget->isEnabled() || !widget->isVisibleTo(&fenster) ||
                feld.isReadOnly())
                return;
            const QString eigenerText = feld.text();
            const std::string vorher = wert->GetStoredString();
            const TValue::TSetStand stand = wert->SetStand();
            status->clear();
            feld.setFocus();
            QTest::keyClick(&feld, Qt::Key_A, Qt::ControlModifier);
            if (s.einfuegen) {
                QApplication::clipboard()->setText(s.text);
                QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
            } else if (s.text && *s.text == '\0') {
                QTest::keyClick(&feld, Qt::Key_Delete);
            } else {
                QTest::keyClicks(&feld, s.text ? QString(s.text) : eigenerText);
            }
            const QString getippt = feld.text();
            QTest::keyClick(&feld, Qt::Key_Tab);
            if (!control.Value() || !widget->isEnabled())
                continue;
            const QString erwartet = Erwartet(feld, *control.Value());
            if (feld.text() != erwartet)
                fehler.push_back(name + " " + s.name + ": field '" + feld.text().toStdString() +
                                 "', value '" + erwartet.toStdString() + "'");
            // A text the value refused, or that a mask left incomplete, is said.
            const bool abgelehnt = control.Value()->Abgelehnt(stand) ||
                                   (!feld.inputMask().isEmpty() && getippt != feld.text() &&
                                    control.Value()->GetStoredString() == vorher);
            if (abgelehnt && status->text().isEmpty())
                fehler.push_back(name + " " + s.name + ": '" + getippt.toStdString() +
                                 "' refused without a word");
        }
    }

    // Every value-bound field of `fenster` that takes text.
    void Fenster(QWidget& fenster, const std::string& ort)
    {
        std::vector<QWidget*> felder;
        for (QWidget* w : fenster.findChildren<QWidget*>())
            if (dynamic_cast<TMVCControl*>(w) && w->window() == &fenster)
                felder.push_back(w);
        for (QWidget* w : felder) {
            auto* control = dynamic_cast<TMVCControl*>(w);
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                Feld(fenster, ort, *edit, *control);
            else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
                Feld(fenster, ort, *combo->lineEdit(), *control);
        }
    }
};

class FelderRundgangTest : public DialogTest {};

} // namespace

TEST_F(FelderRundgangTest, EveryFieldShowsTheValueThatCountsAfterLeaving)
{
    TRundgang rundgang;
    rundgang.status = m_fenster->StatusBar();
    for (int seite = 1; seite <= 7; ++seite) {
        if (!m_fenster->SeitenAktion(seite))
            continue;
        m_fenster->SetActivePage(seite);
        rundgang.Fenster(*m_fenster, "Seite" + std::to_string(seite));
    }
    m_fenster->SetActivePage(1);

    std::set<std::string> dialoge;
    m_modalAntwort = [&](QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        const std::string titel = w.windowTitle().toStdString();
        if (dialoge.insert(titel).second)
            rundgang.Fenster(w, titel);
        // The options dialog shows one page at a time, chosen in its tree.
        if (auto* baum = w.findChild<QTreeWidget*>()) {
            for (QTreeWidgetItemIterator it(baum); *it; ++it) {
                baum->setCurrentItem(*it);
                rundgang.Fenster(w, titel + "/" + (*it)->text(0).toStdString());
            }
        }
        // The list dialogs open their entry dialogs.
        if (auto* neu = w.findChild<QPushButton*>("bnNeu"); neu && neu->isEnabled())
            neu->click();
        return 0;
    };
    for (const char* item : {"miOptionen", "miKrankenkassen", "miWaehrungen"})
        m_fenster->Item(item)->trigger();
    QTest::mouseClick(m_fenster->findChild<QPushButton*>("bnDetailEntgelt"), Qt::LeftButton);

    std::string liste;
    for (const std::string& f : rundgang.versucht)
        liste += " " + f;
    std::cout << rundgang.versucht.size() << " fields tried:" << liste << "\n";
    EXPECT_GE(rundgang.versucht.size(), 50u);
    std::string fehler;
    for (const std::string& f : rundgang.fehler)
        fehler += "\n  " + f;
    EXPECT_TRUE(rundgang.fehler.empty()) << rundgang.fehler.size() << " failing:" << fehler;
}
