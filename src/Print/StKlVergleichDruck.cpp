#include "Print/StKlVergleichDruck.h"

#include "Engine/Abrechnung/LohnDaten.h"
#include "Engine/Vergleich/StKlVergleich.h"
#include "Lib/Exception.h"
#include "MVCFrame/IntegerLookup.h"
#include "MVCFrame/IntegerValue.h"
#include "MVCFrame/JahrListe.h"
#include "MVCFrame/StringValue.h"
#include "Print/DruckAusgabe.h"
#include "Print/DruckWerte.h"

#include <algorithm>

namespace {

// A spouse's payroll statement; a calculation of another kind cannot be printed here.
const TLohnDaten& Lohndaten(const TBerechnung& ehegatte)
{
    const auto* daten = dynamic_cast<const TLohnDaten*>(&ehegatte.Daten());
    if (!daten)
        throw Exception("Druck: \"" + ehegatte.Daten().Name() + "\" ist keine Entgeltabrechnung.");
    return *daten;
}

const TLohnDaten& EhegatteA(const TStKlVergleichDaten& d)
{
    return Lohndaten(d.EhegatteA());
}

const TLohnDaten& EhegatteB(const TStKlVergleichDaten& d)
{
    return Lohndaten(d.EhegatteB());
}

// A value of a spouse's statement through its member, whatever the member's type.
using TFeld = const TValue& (*)(const TLohnDaten&);
template <auto feld> const TValue& Feld(const TLohnDaten& d)
{
    return *(d.*feld);
}

// The unit after a value of the pay data.
enum class TEinheit { Keine, Jahreswaehrung, Betrag, Prozent };

struct TAbZeile {
    const char* label;
    TFeld wert;
    TEinheit einheit;
};

const TAbZeile kEntgeltdaten[] = {
    {"Kinderfreibeträge:", &Feld<&TLohnDaten::Kinderfreibetraege>, TEinheit::Keine},
    {"Freibetrag:", &Feld<&TLohnDaten::Freibetrag>, TEinheit::Jahreswaehrung},
    {"Hinzurechnungsbetrag:", &Feld<&TLohnDaten::Hinzurechnungsbetrag>, TEinheit::Jahreswaehrung},
    {"Versorgungsbezüge:", &Feld<&TLohnDaten::Versorgungsbezuege>, TEinheit::Betrag},
    {"Versorgungsbeginn:", &Feld<&TLohnDaten::Versorgungsbeginn>, TEinheit::Keine},
    {"Monate:", &Feld<&TLohnDaten::MonateVersBez>, TEinheit::Keine},
    {"Bezug im 1. vollen Monat:", &Feld<&TLohnDaten::VersBezBemGrdlMonat>, TEinheit::Betrag},
    {"Sonderzahlungen:", &Feld<&TLohnDaten::Sonderzahlungen>, TEinheit::Betrag},
    {"Geburtsdatum:", &Feld<&TLohnDaten::Geburtsdatum>, TEinheit::Keine},
    {"Beitragsgruppenschlüssel:", &Feld<&TLohnDaten::BGS>, TEinheit::Keine},
    {"Ost BBG RV:", &Feld<&TLohnDaten::OstBBGRV>, TEinheit::Keine},
    {"KV-Zusatzbeitragsatz:", &Feld<&TLohnDaten::KVZBSatz>, TEinheit::Prozent},
    {"Privat-KV+PV Beitrag:", &Feld<&TLohnDaten::PrivatKPVBeitrag>, TEinheit::Betrag},
    // The employer's subsidy twice under one label: its amount, then whether it is paid.
    {"AG-Zuschuss:", &Feld<&TLohnDaten::PrivatKPVAGZuschuss>, TEinheit::Betrag},
    {"AG-Zuschuss:", &Feld<&TLohnDaten::AGZuschussPrivatKV>, TEinheit::Keine},
};

struct TSummenZeile {
    const char* label;
    TLohnsteuerDaten& (TStKlVergleichDaten::*lohnsteuer)() const;
};

const TSummenZeile kLohnsteuer[] = {
    {"Steuerklasse 3/5:", &TStKlVergleichDaten::LSt35},
    {"Steuerklasse 4/4:", &TStKlVergleichDaten::LSt44},
    {"Steuerklasse 5/3:", &TStKlVergleichDaten::LSt53},
};

// The two units the comparison writes, from spouse A's currency and year.
struct TEinheiten {
    QString betrag;
    QString jahr;

    explicit TEinheiten(const TStKlVergleichDaten& d)
        : betrag("  " + Anzeige(*EhegatteA(d).WaehrungStr())),
          jahr(WaehrungVonJahr(EhegatteA(d).Jahr->GetValue()))
    {
    }
    QString Von(TEinheit einheit) const
    {
        switch (einheit) {
        case TEinheit::Jahreswaehrung:
            return jahr;
        case TEinheit::Betrag:
            return betrag;
        case TEinheit::Prozent:
            return "  %";
        case TEinheit::Keine:
            break;
        }
        return QString();
    }
};

bool Leer(const QString& text)
{
    return text == " ";
}

} // namespace

void TVtDruckStKlVergleich::ZeileAB(const QString& label, const QString& a, const QString& b,
                                    const QString& einheit)
{
    TextAus(XLinks(), label);
    if (!Leer(a) && !(a + einheit).isEmpty()) {
        const int x =
            std::max(XLinks() + Canvas().TextBreite(label), m_xSpalteA - Canvas().TextBreite(a));
        TextAus(x, a + einheit);
    }
    if (!Leer(b) && !(b + einheit).isEmpty())
        TextAus(m_xSpalteB - Canvas().TextBreite(b), b + einheit);
    Zeilenvorschub(1.5);
}

void TVtDruckStKlVergleich::WertZeileAB(const QString& label, const TValue& a, const TValue& b,
                                        const QString& einheit)
{
    if (HatWert(a) || HatWert(b))
        ZeileAB(label, Anzeige(a), Anzeige(b), einheit);
}

void TVtDruckStKlVergleich::SummenZeile(const QString& label, const TValue& a, const TValue& b,
                                        const TValue& gesamt)
{
    TextAus(XLinks(), label);
    const QString textA = Anzeige(a);
    TextAus(std::max(XLinks() + Canvas().TextBreite(label) + 2 * Zeichenbreite(),
                     m_xSpalteA - Canvas().TextBreite(textA)),
            textA + Betragseinheit);
    const QString textB = Anzeige(b);
    const QString spalteB = textB + Betragseinheit + "    =";
    const int xB = m_xSpalteB - Canvas().TextBreite(textB);
    TextAus(xB, spalteB);
    const QString summe = Anzeige(gesamt);
    TextAus(std::max(xB + Canvas().TextBreite(spalteB), XRechts() - Canvas().TextBreite(summe)),
            summe + Betragseinheit);
    Zeilenvorschub(1.5);
}

void TVtDruckStKlVergleich::DruckeSeite()
{
    const TEinheiten einheiten(m_druckDaten);
    Betragseinheit = einheiten.betrag;
    Jahreswaehrung = einheiten.jahr;
    m_xSpalteA = (XRechts() - XLinks()) / 2 + XLinks() - 2 * Zeichenbreite();
    m_xSpalteB = static_cast<int>((XRechts() - XLinks()) * 0.75) + XLinks();

    const TLohnDaten& a = EhegatteA(m_druckDaten);
    const TLohnDaten& b = EhegatteB(m_druckDaten);
    Kopfzeile("Steuerklassenvergleich " + Anzeige(*a.Jahrliste));
    ZeileAB("Zeitraum:", Anzeige(*a.Zeitraum), QString(), QString());
    Zeilenvorschub(2);
    Zwischentitel("Entgeltdaten");
    Zeilenvorschub(1);
    ZeileAB(QString(), "Ehegatte -A-", "Ehegatte -B-", QString());
    Zeilenvorschub(1);
    ZeileAB("Bruttoentgelt:", Anzeige(*a.Entgelt), Anzeige(*b.Entgelt), Betragseinheit);
    for (const TAbZeile& z : kEntgeltdaten)
        WertZeileAB(z.label, z.wert(a), z.wert(b), einheiten.Von(z.einheit));
    Zeilenvorschub(2);
    Zwischentitel("Lohnsteuer");
    Zeilenvorschub(1);
    for (const TSummenZeile& z : kLohnsteuer) {
        const TLohnsteuerDaten& lst = (m_druckDaten.*z.lohnsteuer)();
        SummenZeile(z.label, lst.A(), lst.B(), lst.Gesamt());
    }
    Zeilenvorschub(2);
    Zwischentitel(Anzeige(m_druckDaten.Ergebnis()));
}

void DruckeStKlVergleich(const TStKlVergleichDaten& daten, int kopien, const QString& titel)
{
    TVtDruckStKlVergleich druck(daten);
    AufDruckerDrucken(druck, kopien, titel);
}

namespace {

// A text line of the comparison: columns A and B and the totals end at fixed columns.
class TAbText {
public:
    static constexpr int kSpalteA = 31;
    static constexpr int kSpalteB = 49;
    static constexpr int kSpalteGesamt = 66;

    explicit TAbText(const QString& label) : m_zeile(label) {}

    // The text ending at `spalte`, then its unit; a text of exactly one blank is left out. At
    // least one blank before it unless `getrennt` is off.
    TAbText& Spalte(const QString& text, const QString& einheit, int spalte, bool getrennt = true)
    {
        if (Leer(text))
            return *this;
        const int blanks = spalte - static_cast<int>(m_zeile.size() + text.size());
        m_zeile += Leerzeichen(getrennt ? std::max(1, blanks) : blanks) + text + einheit;
        return *this;
    }
    QString Zeile() const { return m_zeile; }

private:
    QString m_zeile;
};

} // namespace

QStringList StKlVergleichAlsText(const TStKlVergleichDaten& d)
{
    const TEinheiten einheiten(d);
    const TLohnDaten& a = EhegatteA(d);
    const TLohnDaten& b = EhegatteB(d);
    QStringList zeilen;
    zeilen << BisSpalte("Steuerklassenvergleich " + Anzeige(*a.Jahrliste), HeuteAlsText(), 66);
    zeilen << QString();
    zeilen << TAbText("Zeitraum:")
                  .Spalte(Anzeige(*a.Zeitraum), QString(), TAbText::kSpalteA)
                  .Spalte(QString(), QString(), TAbText::kSpalteB)
                  .Zeile();
    zeilen << QString() << QString() << "Entgeltdaten" << QString();
    zeilen << TAbText(QString())
                  .Spalte("Ehegatte -A-", QString(), TAbText::kSpalteA)
                  .Spalte("Ehegatte -B-", QString(), TAbText::kSpalteB)
                  .Zeile();
    zeilen << QString();
    zeilen << TAbText("Bruttoentgelt:")
                  .Spalte(Anzeige(*a.Entgelt), einheiten.betrag, TAbText::kSpalteA)
                  .Spalte(Anzeige(*b.Entgelt), einheiten.betrag, TAbText::kSpalteB)
                  .Zeile();
    for (const TAbZeile& z : kEntgeltdaten) {
        const TValue& wa = z.wert(a);
        const TValue& wb = z.wert(b);
        if (!HatWert(wa) && !HatWert(wb))
            continue;
        const QString einheit = einheiten.Von(z.einheit);
        zeilen << TAbText(z.label)
                      .Spalte(Anzeige(wa), einheit, TAbText::kSpalteA)
                      .Spalte(Anzeige(wb), einheit, TAbText::kSpalteB)
                      .Zeile();
    }
    zeilen << QString() << "Lohnsteuer" << QString();
    for (const TSummenZeile& z : kLohnsteuer) {
        const TLohnsteuerDaten& lst = (d.*z.lohnsteuer)();
        zeilen << TAbText(z.label)
                      .Spalte(Anzeige(lst.A()), einheiten.betrag, TAbText::kSpalteA)
                      .Spalte(Anzeige(lst.B()), einheiten.betrag + "  =", TAbText::kSpalteB, false)
                      .Spalte(Anzeige(lst.Gesamt()), einheiten.betrag, TAbText::kSpalteGesamt)
                      .Zeile();
    }
    zeilen << QString() << Anzeige(d.Ergebnis());
    return zeilen;
}
