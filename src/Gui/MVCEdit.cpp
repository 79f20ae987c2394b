#include "Gui/MVCEdit.h"

#include "Gui/FrmLib.h"
#include "Gui/GuiHooks.h"
#include "Gui/Hinweise.h"
#include "Lib/Datum.h"
#include "Lib/Exception.h"
#include "MVCFrame/DateValue.h"
#include "MVCFrame/DoubleValue.h"
#include "MVCFrame/IntegerValue.h"
#include "MVCFrame/StringValue.h"
#include "MVCFrame/Value.h"

#include <QIntValidator>
#include <QKeyEvent>

#include <algorithm>
#include <limits>

namespace {

QString TextVon(const TValue& value)
{
    return QString::fromStdString(value.GetDisplayText());
}

} // namespace

void EditFeldAuffrischen(QLineEdit& edit, const TValue& value, bool mitText)
{
    const QString text = TextVon(value);
    if (mitText && edit.text() != text) {
        const int abstand = static_cast<int>(edit.text().size()) - edit.cursorPosition();
        edit.setText(text);
        edit.setCursorPosition(std::max(0, static_cast<int>(text.size()) - abstand));
    }
    const bool enabled = value.IsEnabled();
    const bool readOnly = value.IsReadOnly();
    if (edit.isEnabled() != enabled)
        edit.setEnabled(enabled);
    if (edit.isReadOnly() != readOnly)
        edit.setReadOnly(readOnly);
    SetEditColours(edit, enabled, readOnly);
}

TMVCLabel::TMVCLabel(TBerechnungForm* owner, QWidget* parent) : QLabel(parent), TMVCControl(owner)
{
}

void TMVCLabel::SetHideDisabled(bool hide)
{
    m_hideDisabled = hide;
    Refresh();
}

void TMVCLabel::Refresh()
{
    TRefreshGuard guard(*this);
    const TValue* value = m_value;
    if (value) {
        const QString text = dynamic_cast<const TDateValue*>(value)
                                 ? QString::fromStdString(value->GetDisplayText())
                                 : QString::fromStdString(value->GetAsString());
        if (this->text() != text)
            setText(text);
    } else if (const auto* buddy = dynamic_cast<const TMVCControl*>(this->buddy())) {
        value = buddy->Value();
    }
    if (!value)
        return;
    SetControlEnabled(*this, value->IsEnabled());
    if (m_hideDisabled)
        setVisible(isEnabled());
}

TMVCEdit::TMVCEdit(TBerechnungForm* owner, QWidget* parent) : QLineEdit(parent), TMVCControl(owner)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        Schreiben([&text](TValue& value) { value.SetDisplayText(text.toStdString()); });
    });
}

void TMVCEdit::Refresh()
{
    TRefreshGuard guard(*this);
    if (m_value)
        EditFeldAuffrischen(*this, *m_value);
}

TMVCBetrag::TMVCBetrag(TBerechnungForm* owner, QWidget* parent)
    : TBetrag(parent), TMVCControl(owner)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        Schreiben([&text](TValue& value) { value.SetDisplayText(text.toStdString()); });
    });
}

void TMVCBetrag::SetValue(TValue* value)
{
    if (const auto* zahl = dynamic_cast<const TDouble*>(value);
        zahl && zahl->Decimals() != Dezimalstellen()) {
        throw Exception("Unterschiedliche Dezimalstellen (" + objectName().toStdString() + ")");
    }
    TMVCControl::SetValue(value);
}

void TMVCBetrag::Refresh()
{
    TRefreshGuard guard(*this);
    if (m_value)
        EditFeldAuffrischen(*this, *m_value);
}

TMVCMaskEdit::TMVCMaskEdit(TBerechnungForm* owner, QWidget* parent)
    : QLineEdit(parent), TMVCControl(owner)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (DarfSchreiben() && (hasAcceptableInput() || (Leerbar() && Leer())))
            Uebernehmen(false);
    });
}

void TMVCMaskEdit::SetValue(TValue* value)
{
    if (dynamic_cast<const TStringBGS*>(value)) {
        TRefreshGuard guard(*this);
        setInputMask(QStringLiteral("9999;_"));
        m_bezeichnung = QStringLiteral("Beitragsgruppe");
    }
    TMVCControl::SetValue(value);
}

QString TMVCMaskEdit::Wertetext() const
{
    return m_value ? TextVon(*m_value) : QString();
}

void TMVCMaskEdit::Schreibe(TValue& value, const QString& text)
{
    value.SetDisplayText(text.toStdString());
}

QString TMVCMaskEdit::Anzeige() const
{
    return displayText();
}

QString TMVCMaskEdit::Unvollstaendig() const
{
    return (m_bezeichnung.isEmpty() ? QStringLiteral("Die Eingabe") : m_bezeichnung) + " " +
           Anzeige() + " ist unvollständig.";
}

QString TMVCMaskEdit::Ungueltig() const
{
    return (m_bezeichnung.isEmpty() ? QStringLiteral("Die Eingabe") : m_bezeichnung) + " " +
           Anzeige() + " wird nicht angenommen.";
}

bool TMVCMaskEdit::Leer() const
{
    const QString eingabe = text();
    return std::none_of(eingabe.begin(), eingabe.end(),
                        [](QChar c) { return c.isLetterOrNumber(); });
}

void TMVCMaskEdit::WertZeigen()
{
    TRefreshGuard guard(*this);
    const QString wert = Wertetext();
    if (text() != wert) {
        const int stelle = cursorPosition();
        setText(wert);
        setCursorPosition(std::min(stelle, static_cast<int>(text().size())));
    }
    m_gezeigt = text();
    m_abgelehnt.reset();
}

void TMVCMaskEdit::Refresh()
{
    TRefreshGuard guard(*this);
    if (!m_value)
        return;
    // The refresh that the field's own write causes keeps what the user typed.
    EditFeldAuffrischen(*this, *m_value, false);
    if (!Schreibt())
        WertZeigen();
}

void TMVCMaskEdit::Uebernehmen(bool verlassen)
{
    // A message box that tells a refusal takes the focus: that is no second leaving.
    if (m_uebernimmt || !DarfSchreiben())
        return;
    m_uebernimmt = true;
    const QString eingabe = text();
    bool abgelehnt = false;
    if (Unveraendert() || eingabe == m_abgelehnt) {
        abgelehnt = m_abgelehnt && eingabe == *m_abgelehnt;
    } else if (!hasAcceptableInput() && !(Leerbar() && Leer())) {
        // An incomplete text changes nothing while it is typed.
        if (verlassen)
            EingabeAbgelehnt(Unvollstaendig());
        abgelehnt = true;
    } else {
        abgelehnt =
            SchreibenAbgelehnt([this, &eingabe](TValue& value) { Schreibe(value, eingabe); });
        if (abgelehnt) {
            m_abgelehnt = eingabe;
            // A value that says why has said it already.
            if (m_value && m_value->Ablehnungsgrund().empty())
                EingabeAbgelehnt(Ungueltig());
        }
    }
    // Taken, the field shows the value's own form of it (the empty date as the empty mask).
    if (!abgelehnt || verlassen)
        WertZeigen();
    m_uebernimmt = false;
}

void TMVCMaskEdit::focusOutEvent(QFocusEvent* event)
{
    // A popup (the edit menu) comes back to the field with the text as it was.
    if (event->reason() != Qt::PopupFocusReason)
        Uebernehmen(true);
    QLineEdit::focusOutEvent(event);
}

void TMVCMaskEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Uebernehmen(true);
}

TMVCDateEdit::TMVCDateEdit(TBerechnungForm* owner, QWidget* parent) : TMVCMaskEdit(owner, parent)
{
    // German dates whatever the host: the mask is built once from the fixed short format.
    TRefreshGuard guard(*this);
    setInputMask(DatumsMaske(kKurzesDatumsFormat));
}

QString TMVCDateEdit::Wertetext() const
{
    if (!m_value)
        return {};
    const TDateValue* datum = dynamic_cast<const TDateValue*>(m_value);
    // The cleared date is the empty mask, so that typing starts on blank places.
    if (datum && datum->IsReadable() && !datum->IsUndetermined() &&
        DatumGleich(datum->GetValue(), TDatum{}))
        return QString(kDatumsTrenner) + kDatumsTrenner;
    return TextVon(*m_value);
}

void TMVCDateEdit::Schreibe(TValue& value, const QString& text)
{
    // The empty mask is the empty date (day, month and year 0).
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        value.SetAsString(std::string());
    else
        value.SetDisplayText(text.toStdString());
}

QString TMVCDateEdit::Unvollstaendig() const
{
    return Ungueltig();
}

QString TMVCDateEdit::Ungueltig() const
{
    return "'" + Anzeige() + "' ist kein gültiges Datum.";
}

void TMVCDateEdit::keyPressEvent(QKeyEvent* event)
{
    // "1.1.1990" as a date is written by hand; the comma of the number pad serves as well.
    const QString zeichen = event->text();
    if ((zeichen == QStringLiteral(".") || zeichen == QStringLiteral(",")) && !hasSelectedText() &&
        TeilAuffuellen())
        return;
    TMVCMaskEdit::keyPressEvent(event);
}

bool TMVCDateEdit::TeilAuffuellen()
{
    const QString anzeige = displayText();
    const int stelle = cursorPosition();
    const int anfang = stelle > 0 ? anzeige.lastIndexOf(kDatumsTrenner, stelle - 1) + 1 : 0;
    const int ende = anzeige.indexOf(kDatumsTrenner, stelle);
    if (ende < 0 || ende - anfang != 2 || stelle != anfang + 1 || !anzeige[anfang].isDigit() ||
        anzeige[anfang + 1].isDigit())
        return false;
    const QString teil = QStringLiteral("0") + anzeige[anfang];
    setCursorPosition(anfang);
    insert(teil);
    setCursorPosition(ende + 1);
    return true;
}

TMVCZahlEdit::TMVCZahlEdit(TBerechnungForm* owner, QWidget* parent)
    : QLineEdit(parent), TMVCControl(owner)
{
    setAlignment(Qt::AlignRight);
    setValidator(new QIntValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!Vollstaendig() || !DarfSchreiben())
            return;
        if (SchreibenAbgelehnt(
                [&text](TValue& value) { value.SetDisplayText(text.toStdString()); }))
            m_abgelehnt = text;
        else
            m_abgelehnt.reset();
    });
}

void TMVCZahlEdit::Verlassen()
{
    // A number left incomplete or refused gives way to the number in force, and the user is told.
    const QString getippt = text();
    const bool abgelehnt = !Vollstaendig() || (m_abgelehnt && *m_abgelehnt == getippt);
    m_abgelehnt.reset();
    Refresh();
    if (abgelehnt && m_value && text() != getippt)
        NichtAngenommen(getippt.toStdString(), *m_value);
}

bool TMVCZahlEdit::Vollstaendig() const
{
    return hasAcceptableInput() && text().toInt() >= m_minimum;
}

void TMVCZahlEdit::SetValue(TValue* value)
{
    auto* zahlen = static_cast<QIntValidator*>(const_cast<QValidator*>(validator()));
    m_minimum = std::numeric_limits<int>::min();
    if (const auto* bereich = dynamic_cast<const TCustomIntegerMinMax*>(value)) {
        zahlen->setRange(std::min(bereich->Minimum(), 0), bereich->Maximum());
        m_minimum = bereich->Minimum();
    } else {
        zahlen->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    TMVCControl::SetValue(value);
}

void TMVCZahlEdit::Refresh()
{
    TRefreshGuard guard(*this);
    if (m_value)
        EditFeldAuffrischen(*this, *m_value, !Schreibt());
}

void TMVCZahlEdit::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::PopupFocusReason)
        Refresh();
    else
        Verlassen();
    QLineEdit::focusOutEvent(event);
}

void TMVCZahlEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Verlassen();
}

QString DatumsMaske(std::string_view format)
{
    QString maske;
    bool tag = false, monat = false, jahr = false;
    const auto feld = [&maske](char c) {
        maske += c == 'y' ? QStringLiteral("9999") : QStringLiteral("99");
        maske += '.';
    };
    for (std::size_t i = 0; i < format.size() && !(tag && monat && jahr);) {
        const char c = format[i];
        bool* gesehen = c == 'd' ? &tag : c == 'M' ? &monat : c == 'y' ? &jahr : nullptr;
        if (gesehen && !*gesehen) {
            *gesehen = true;
            feld(c);
        }
        // The rest of a run of the same letter belongs to this field.
        while (i < format.size() && format[i] == c)
            ++i;
    }
    if (!tag)
        feld('d');
    if (!monat)
        feld('M');
    if (!jahr)
        feld('y');
    maske.chop(1);
    return maske + QStringLiteral(";_");
}
