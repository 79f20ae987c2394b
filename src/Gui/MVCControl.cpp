#include "Gui/MVCControl.h"

#include "Gui/BergForm.h"
#include "Gui/GuiHooks.h"
#include "Gui/Hinweise.h"
#include "MVCFrame/Value.h"

#include <exception>

TMVCControl::TMVCControl(TBerechnungForm* owner) : m_owner(owner)
{
    if (m_owner)
        m_owner->AddControl(*this);
}

TMVCControl::~TMVCControl()
{
    if (m_owner)
        m_owner->RemoveControl(*this);
}

void TMVCControl::SetValue(TValue* value)
{
    m_value = value;
    Refresh();
}

bool TMVCControl::DarfSchreiben() const
{
    return m_value && m_refreshing == 0 && !(m_owner && m_owner->Updating());
}

void TMVCControl::Schreiben(const std::function<void(TValue&)>& schreiben)
{
    if (!DarfSchreiben())
        return;
    std::string grund;
    ++m_schreibt;
    try {
        TValue& value = *m_value;
        const TValue::TSetStand vorher = value.SetStand();
        m_schreibStand = vorher;
        schreiben(value);
        --m_schreibt;
        if (value.Abgelehnt(vorher))
            grund = value.Ablehnungsgrund();
    } catch (const std::exception& e) {
        --m_schreibt;
        ShowFehler(QString::fromStdString(e.what()));
    }
    // A refusal that has words for the user says them; the others show the content in force.
    if (!grund.empty())
        EingabeAbgelehnt(QString::fromStdString(grund));
}

bool TMVCControl::SchreibenAbgelehnt(const std::function<void(TValue&)>& schreiben)
{
    bool abgelehnt = false;
    Schreiben([&schreiben, &abgelehnt](TValue& value) {
        const TValue::TSetStand vorher = value.SetStand();
        schreiben(value);
        abgelehnt = value.Abgelehnt(vorher);
    });
    return abgelehnt;
}

void TMVCControl::NichtAngenommen(const std::string& text, const TValue& value)
{
    const std::string gilt = value.GetDisplayText();
    EingabeAbgelehnt(QString::fromStdString(
        (text.empty() ? std::string("Ein leeres Feld") : "'" + text + "'") +
        " wird nicht angenommen, es gilt " + (gilt == " " ? std::string("nichts") : gilt) + "."));
}
