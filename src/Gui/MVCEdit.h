#pragma once
// Value-bound label and edit fields (see MVCControl.h).
#include "Gui/BetragEdit.h"
#include "Gui/MVCControl.h"

#include <QLabel>
#include <QLineEdit>

#include <limits>
#include <optional>
#include <string_view>

// Shows the value's text. Unbound with a buddy, it follows the enabled state of the buddy's value.
class TMVCLabel : public QLabel, public TMVCControl {
    Q_OBJECT
public:
    explicit TMVCLabel(TBerechnungForm* owner, QWidget* parent = nullptr);
    void SetHideDisabled(bool hide);
    void Refresh() override;

private:
    bool m_hideDisabled = false;
};

class TMVCEdit : public QLineEdit, public TMVCControl {
    Q_OBJECT
public:
    explicit TMVCEdit(TBerechnungForm* owner, QWidget* parent = nullptr);
    void Refresh() override;
};

// An amount field bound to a TDouble with the same number of decimal places.
class TMVCBetrag : public TBetrag, public TMVCControl {
    Q_OBJECT
public:
    explicit TMVCBetrag(TBerechnungForm* owner, QWidget* parent = nullptr);
    // Throws "Unterschiedliche Dezimalstellen (<name>)" for a TDouble with other places; the
    // old value stays bound.
    void SetValue(TValue* value) override;
    void Refresh() override;
};

// A field with an input mask (the contribution-group key takes four digits). What the mask takes
// whole is written at once; an incomplete text changes nothing. Leaving the field or Enter shows
// the value in force, and says why when the text was incomplete or refused (a refused text is
// told once), so that a field never shows anything but what counts.
class TMVCMaskEdit : public QLineEdit, public TMVCControl {
    Q_OBJECT
public:
    explicit TMVCMaskEdit(TBerechnungForm* owner, QWidget* parent = nullptr);
    // A contribution-group key gets its four-digit mask.
    void SetValue(TValue* value) override;
    void Refresh() override;

protected:
    // The text the value in force stands for in this field.
    virtual QString Wertetext() const;
    // Writes the text into the value.
    virtual void Schreibe(TValue& value, const QString& text);
    // No place of the mask is filled: a field that can be cleared writes its empty value.
    virtual bool Leerbar() const { return false; }
    // Why the text is not taken, when the value gives no reason of its own.
    virtual QString Unvollstaendig() const;
    virtual QString Ungueltig() const;
    // The text with the mask's unfilled places as the field shows them.
    QString Anzeige() const;

    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // `verlassen`: the field is left (or Enter), so it shows the value in force afterwards.
    void Uebernehmen(bool verlassen);
    bool Leer() const;
    // The text was not changed since the field last showed its value.
    bool Unveraendert() const { return text() == Wertetext() || text() == m_gezeigt; }
    void WertZeigen();

    QString m_bezeichnung;              // how a message names the field's value
    QString m_gezeigt;                  // the text the field last showed as the value in force
    std::optional<QString> m_abgelehnt; // the text last refused: told once
    bool m_uebernimmt = false;
};

// A date field with the input mask of the short date format. The date is written when all its
// digits are typed, and when the field is left or Enter is pressed; the empty mask clears the
// date (day, month and year 0).
class TMVCDateEdit : public TMVCMaskEdit {
    Q_OBJECT
public:
    explicit TMVCDateEdit(TBerechnungForm* owner, QWidget* parent = nullptr);

protected:
    QString Wertetext() const override;
    void Schreibe(TValue& value, const QString& text) override;
    bool Leerbar() const override { return true; }
    QString Unvollstaendig() const override;
    QString Ungueltig() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A separator typed after the first digit of the day or month: "1." becomes "01." and the
    // caret goes on to the next part. False where the caret stands elsewhere.
    bool TeilAuffuellen();
};

// A field of a whole number (days, months, a year): no decimals, only digits can be typed. A
// complete number is written at once; leaving the field or Enter shows the number in force, so
// that a text the value refused or left incomplete never stays.
class TMVCZahlEdit : public QLineEdit, public TMVCControl {
    Q_OBJECT
public:
    explicit TMVCZahlEdit(TBerechnungForm* owner, QWidget* parent = nullptr);
    // The range of a TCustomIntegerMinMax limits what can be typed.
    void SetValue(TValue* value) override;
    void Refresh() override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Verlassen();
    // A number the value may take: below a range's minimum ("2" on the way to "2010") it is
    // still being typed, and nothing is written.
    bool Vollstaendig() const;

    std::optional<QString> m_abgelehnt; // the typed text the value last refused
    int m_minimum = std::numeric_limits<int>::min();
};

// The input mask for a short date format: day, month and year fields in the format's order (a
// year always gets four places), the fields it lacks appended as day, month, year. Unfilled
// places show "_" ("0" would be a digit the user cannot tell from a typed one).
// "dd.MM.yyyy" gives "99.99.9999;_".
QString DatumsMaske(std::string_view kurzesDatumsFormat);

// Text, enabled and read-only state and colours of an edit field from its value; the text is
// replaced only when it differs (and `mitText`), keeping the caret's distance from the end.
void EditFeldAuffrischen(QLineEdit& edit, const TValue& value, bool mitText = true);
