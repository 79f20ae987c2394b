// The underlined letters as a user meets them: in every window (each page of the main window with
// its menu bar, the tables, every dialog) and in every menu, each Alt letter leads to one control
// or item only; two that share a letter leave the key to chance.
#include "DialogTestSupport.h"
#include "Forms/Tabellen/LStTabelle.h"
#include "Gui/Tabelle.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTabBar>

#include <map>
#include <set>
#include <string>

namespace {

// The letter of a caption ("&Datei" gives "D"), empty without one.
std::string Buchstabe(const QString& text)
{
    return QKeySequence::mnemonic(text).toString(QKeySequence::PortableText).toStdString();
}

// Each shown caption of the window with its letter, as "letter: caption, caption".
std::map<std::string, std::vector<std::string>> FensterBuchstaben(QWidget& fenster)
{
    std::map<std::string, std::vector<std::string>> buchstaben;
    const auto merken = [&buchstaben](const QString& text) {
        if (const std::string b = Buchstabe(text); !b.empty())
            buchstaben[b].push_back(text.toStdString());
    };
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&fenster) || w->window() != &fenster)
            continue;
        if (auto* knopf = qobject_cast<QAbstractButton*>(w))
            merken(knopf->text());
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            merken(label->text());
        else if (auto* gruppe = qobject_cast<QGroupBox*>(w))
            merken(gruppe->title());
        else if (auto* reiter = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < reiter->count(); ++i)
                merken(reiter->tabText(i));
        else if (auto* leiste = qobject_cast<QMenuBar*>(w))
            for (QAction* a : leiste->actions())
                if (a->isVisible())
                    merken(a->text());
    }
    // A key of its own that leads into a field without a caption.
    for (QShortcut* s : fenster.findChildren<QShortcut*>()) {
        auto* bereich = qobject_cast<QWidget*>(s->parent());
        if (s->isEnabled() && bereich && bereich->isVisibleTo(&fenster) &&
            s->key()[0].keyboardModifiers() == Qt::AltModifier)
            buchstaben[s->key().toString(QKeySequence::PortableText).toStdString()].push_back(
                "shortcut");
    }
    return buchstaben;
}

void EinmalImFenster(QWidget& fenster, const std::string& name)
{
    for (const auto& [b, texte] : FensterBuchstaben(fenster)) {
        std::string liste;
        for (const std::string& t : texte)
            liste += " [" + t + "]";
        EXPECT_EQ(texte.size(), 1u) << name << ": Alt+" << b << liste;
    }
}

// Every menu under `menu`, its items' letters each once.
void EinmalImMenue(const QMenu& menu, const std::string& name, std::set<const QMenu*>& gesehen)
{
    if (!gesehen.insert(&menu).second)
        return;
    // A popup sets which of its items show as it opens.
    emit const_cast<QMenu&>(menu).aboutToShow();
    std::map<std::string, std::string> buchstaben;
    for (QAction* a : menu.actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        if (const std::string b = Buchstabe(a->text()); !b.empty()) {
            const auto [platz, neu] = buchstaben.emplace(b, a->text().toStdString());
            EXPECT_TRUE(neu) << name << " > " << menu.title().toStdString() << ": Alt+" << b << " ["
                             << platz->second << "] [" << a->text().toStdString() << "]";
        }
        if (a->menu())
            EinmalImMenue(*a->menu(), name, gesehen);
    }
}

void MenuesPruefen(QWidget& fenster, const std::string& name)
{
    std::set<const QMenu*> gesehen;
    for (QMenu* menu : fenster.findChildren<QMenu*>())
        EinmalImMenue(*menu, name, gesehen);
}

class AltBuchstabenTest : public TabellenDialogTest {};

} // namespace

TEST_F(AltBuchstabenTest, EachLetterLeadsToOneControlInEveryWindowAndMenu)
{
    for (int seite = 1; seite <= 7; ++seite) {
        if (!m_fenster->SeitenAktion(seite))
            continue;
        m_fenster->SetActivePage(seite);
        EinmalImFenster(*m_fenster, "Seite " + std::to_string(seite));
        MenuesPruefen(*m_fenster, "Seite " + std::to_string(seite));
    }
    m_fenster->SetActivePage(1);

    int dialoge = 0;
    m_modalAntwort = [&dialoge](QWidget& w) {
        w.show();
        ++dialoge;
        EinmalImFenster(w, w.windowTitle().toStdString());
        MenuesPruefen(w, w.windowTitle().toStdString());
        return 0;
    };
    for (const char* item : {"miLStTabelleOeffnen", "miSVTabelleOeffnen", "miESt2026"}) {
        std::set<QWidget*> vorher;
        for (QWidget* w : QApplication::topLevelWidgets())
            vorher.insert(w);
        m_fenster->Item(item)->trigger();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TTabelle*>(w) && !vorher.count(w)) {
                EinmalImFenster(*w, item);
                MenuesPruefen(*w, item);
            }
        }
    }
    for (const char* item :
         {"miInfo", "miOptionen", "miKrankenkassen", "miWaehrungen", "miRechner"})
        if (QAction* a = m_fenster->Item(item))
            a->trigger();
    for (const char* knopf : {"bnBGS", "bnDetailEntgelt"})
        QTest::mouseClick(m_fenster->findChild<QPushButton*>(knopf), Qt::LeftButton);
    EXPECT_GE(dialoge, 6);
}
