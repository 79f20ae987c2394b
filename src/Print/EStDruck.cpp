#include "Print/EStDruck.h"

#include "Engine/Einkommensteuer/EStDaten.h"
#include "Lib/Exception.h"
#include "MVCFrame/BooleanValue.h"
#include "MVCFrame/DoubleValue.h"
#include "MVCFrame/IntegerLookup.h"
#include "MVCFrame/StringValue.h"
#include "Print/DruckAusgabe.h"
#include "Print/DruckWerte.h"

#include <vector>

namespace {

bool NichtNull(const TValue& wert)
{
    const auto* zahl = dynamic_cast<const TDouble*>(&wert);
    if (!zahl)
        throw Exception("Druck: \"" + wert.Name() + "\" ist kein Betrag.");
    return zahl->GetValue() != 0;
}

// A value of the income-tax data set through its member, whatever the member's type.
using TFeld = const TValue& (*)(const TEStDaten&);
template <auto feld> const TValue& Feld(const TEStDaten& d)
{
    return (d.*feld)();
}

// When a line of the calculation is printed.
enum class TBedingung {
    Immer,
    NichtNull,
    Aktiv,
    // The relief for commercial income: under §35 while the trade-tax base is asked for, under
    // §32c before.
    Erm35,
    Entl32c,
    // A label only: whether the additional table applies; on paper only with commercial income.
    ZTab,
    // A label only: the rate of the progression proviso.
    ProgressSatz,
    Leer,
};

// One line of the calculation: its label on paper and in the text form, its value, its condition.
struct TEStZeile {
    const char* papier;
    const char* text;
    TFeld wert;
    TBedingung bedingung;
};

const TEStZeile kZeilen[] = {
    {"Gewerbesteuer-Messbetrag (§35):  ", nullptr, &Feld<&TEStDaten::GewStMessbetrag>,
     TBedingung::NichtNull},
    {"Gewerbesteuer (§35):  ", nullptr, &Feld<&TEStDaten::Gewerbesteuer>, TBedingung::NichtNull},
    {"Gewerbliche Einkünfte", nullptr, &Feld<&TEStDaten::GewerblEink>, TBedingung::NichtNull},
    {"Gewinneinkünfte (§32c):  ", nullptr, &Feld<&TEStDaten::GewinnEink>, TBedingung::NichtNull},
    {"Summe der Einkünfte:  ", nullptr, &Feld<&TEStDaten::SummeEink>, TBedingung::Aktiv},
    {"Sonstige Steuerermäßigungen (§35):  ", nullptr, &Feld<&TEStDaten::SonstStErm35>,
     TBedingung::NichtNull},
    {"Zu versteuerndes Einkommen:  ", nullptr, &Feld<&TEStDaten::ZVE>, TBedingung::Immer},
    {"Progressionseinkünfte:  ", nullptr, &Feld<&TEStDaten::ProgressEink>, TBedingung::NichtNull},
    {"Zusatztabelle anwenden:  ", nullptr, &Feld<&TEStDaten::KeineZTab>, TBedingung::ZTab},
    {"Steuerfreie Erwerbsbezüge:  ", nullptr, &Feld<&TEStDaten::Erwerbsbezuege>,
     TBedingung::NichtNull},
    {"Sonstige Steuern / Ermäßigungen:  ", nullptr, &Feld<&TEStDaten::SonstStErm>,
     TBedingung::NichtNull},
    {"", nullptr, nullptr, TBedingung::Leer},
    {"Einkommensteuer lt. Tabelle:  ", nullptr, &Feld<&TEStDaten::Einkommensteuer>,
     TBedingung::Aktiv},
    {"Progressions-Steuersatz:  ", "Progressionssteuersatz:  ", &Feld<&TEStDaten::ProgressSatz>,
     TBedingung::ProgressSatz},
    {"Einkommensteuer (§32b EStG):  ", nullptr, &Feld<&TEStDaten::ProgressSteuer>,
     TBedingung::Aktiv},
    {"Ermäßigung bei Einkünften aus Gewerbebetrieb (§35):  ",
     "Ermäßigung b.Eink.a.Gewerbebetrieb (§35):  ", &Feld<&TEStDaten::EB32c>, TBedingung::Erm35},
    {"Entlastungsbetrag für gewerbliche Einkünfte (§32c):  ",
     "Entlastungsbetrag f.gewerbl.Eink. (§32c):  ", &Feld<&TEStDaten::EB32c>, TBedingung::Entl32c},
    {"Entlastungsbetrag für Gewinneinkünfte (§32c):  ",
     "Entlastungsbetr.f.Gewinneinkünfte (§32c):  ", &Feld<&TEStDaten::ErmBGewinnEink>,
     TBedingung::NichtNull},
    {"Milderung durch Zusatztabelle:  ", nullptr, &Feld<&TEStDaten::MilderungZTab>,
     TBedingung::Aktiv},
    {"", nullptr, nullptr, TBedingung::Leer},
    {"Festzusetzende Einkommensteuer:   ", nullptr, &Feld<&TEStDaten::FestzusetzendeESt>,
     TBedingung::Immer},
    {"Solidaritätszuschlag:  ", nullptr, &Feld<&TEStDaten::SolZ>, TBedingung::Aktiv},
};

// A line as both forms write it: a label, and a value (none for a label-only or blank line).
struct TAusgabeZeile {
    QString label;
    QString wert;
};

// The calculation's lines in order; `papier` chooses the printed labels and conditions.
std::vector<TAusgabeZeile> Zeilen(const TEStDaten& d, bool papier)
{
    std::vector<TAusgabeZeile> zeilen;
    const bool gewerblich = NichtNull(d.GewerblEink());
    const bool messbetrag = d.GewStMessbetrag().IsEnabled();
    for (const TEStZeile& z : kZeilen) {
        const QString label = QString::fromUtf8(!papier && z.text ? z.text : z.papier);
        switch (z.bedingung) {
        case TBedingung::Immer:
            zeilen.push_back({label, Anzeige(z.wert(d))});
            break;
        case TBedingung::NichtNull:
            if (NichtNull(z.wert(d))) {
                // Commercial income is taxed under §35 where the trade-tax base exists.
                const QString zusatz = z.wert == &Feld<&TEStDaten::GewerblEink>
                                           ? (messbetrag ? " (§35):  " : " (§32c):  ")
                                           : "";
                zeilen.push_back({label + zusatz, Anzeige(z.wert(d))});
            }
            break;
        case TBedingung::Aktiv:
            if (z.wert(d).IsEnabled())
                zeilen.push_back({label, Anzeige(z.wert(d))});
            break;
        case TBedingung::Erm35:
        case TBedingung::Entl32c:
            if (z.wert(d).IsEnabled() && gewerblich &&
                messbetrag == (z.bedingung == TBedingung::Erm35))
                zeilen.push_back({label, Anzeige(z.wert(d))});
            break;
        case TBedingung::ZTab:
            if (z.wert(d).IsEnabled() && (gewerblich || !papier))
                zeilen.push_back({label + (z.wert(d).GetAsBoolean() ? "Nein" : "Ja"), QString()});
            break;
        case TBedingung::ProgressSatz:
            if (d.ProgressSteuer().IsEnabled())
                zeilen.push_back({label + Anzeige(z.wert(d)) + " v.H.", QString()});
            break;
        case TBedingung::Leer:
            zeilen.push_back({QString(), QString()});
            break;
        }
    }
    return zeilen;
}

QString Einheit(const TEStDaten& d)
{
    return "  " + Anzeige(*d.WaehrungStr());
}

} // namespace

TVtDruckEinkommensteuer::TVtDruckEinkommensteuer(const TEStDaten& daten) : m_daten(daten)
{
    Schema = TDruckSchema::Prozedur();
}

void TVtDruckEinkommensteuer::Zeile(const QString& label, const QString& wert)
{
    // Every value printed is an amount, so the base's right column gives it its unit.
    TVtDruck::Zeile(label, QString(), wert);
}

void TVtDruckEinkommensteuer::DruckeSeite()
{
    Einheit = ::Einheit(m_daten);
    Kopfzeile("Einkommensteuerberechnung " + Anzeige(m_daten.Jahr()));
    Zeile(m_daten.Grundtabelle().GetAsBoolean() ? "Grundtabelle" : "Splittingtabelle", QString());
    if (m_daten.WJAbweichend().GetAsBoolean())
        Zeile("Abweichendes Wirtschaftsjahr:  Ja", QString());
    Zeile(QString(), QString());
    for (const TAusgabeZeile& z : Zeilen(m_daten, true))
        Zeile(z.label, z.wert);
}

void DruckeEinkommensteuer(const TEStDaten& daten, int kopien, const QString& titel)
{
    TVtDruckEinkommensteuer druck(daten);
    AufDruckerDrucken(druck, kopien, titel);
}

QStringList EinkommensteuerAlsText(const TEStDaten& d)
{
    // Every line but the empty ones indented by 8 blanks; values with their unit end at column 63.
    const QString einzug(8, ' ');
    const QString einheit = Einheit(d);
    QStringList zeilen;
    const QString datum = HeuteAlsText();
    zeilen << einzug + "Einkommensteuerberechnung " +
                  Leerzeichen(46 - static_cast<int>(datum.size())) + datum;
    zeilen << einzug + "Jahr:     " + Anzeige(d.Jahr());
    if (d.WJAbweichend().IsEnabled())
        zeilen << einzug + "Abweichendes Wirtschaftsjahr:  " + Anzeige(d.WJAbweichend());
    zeilen << einzug + "Tabelle:  " +
                  (d.Grundtabelle().GetAsBoolean() ? "Grundtabelle" : "Splittingtabelle");
    zeilen << QString();
    for (const TAusgabeZeile& z : Zeilen(d, false)) {
        if (z.label.isEmpty() && z.wert.isEmpty())
            zeilen << QString();
        else if (z.wert.isEmpty())
            zeilen << einzug + z.label;
        else
            zeilen << einzug + BisSpalte(z.label, z.wert, 55) + einheit;
    }
    return zeilen;
}
