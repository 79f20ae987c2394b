#include "Engine/Abrechnung/LohnErgebnisse.h"

#include "Engine/Abrechnung/DetailEntgelte.h"
#include "Engine/Abrechnung/LohnDaten.h"
#include "Engine/Abrechnung/LohnEingaben.h"

namespace {

void Schreiben(const TCentBetrag& betrag, TDouble& wert)
{
    if (betrag.Gesetzt())
        wert.SetValue(betrag.Wert());
}

void Ungueltig(TValue& wert)
{
    wert.ChangeFlag(TValue::vfUndetermined, true);
}

// Each amount of a run and the statement's value it goes to: a new result is one row here. A
// failed calculation leaves the taxes and contributions of the period undetermined; the amounts
// searched and computed from (gross, net, wage tax) are marked by the kind of the failure below.
enum class TNachFehler { kBleibt, kUnbestimmt };
template <auto feld> TDouble& Wert(TLohnDaten& d)
{
    return *(d.*feld);
}
struct TErgebnisWert {
    TCentBetrag TLohnErgebnisse::*betrag;
    TDouble& (*wert)(TLohnDaten&);
    TNachFehler nachFehler;
};
using enum TNachFehler;
const TErgebnisWert kErgebnisWerte[] = {
    {&TLohnErgebnisse::lohnsteuer, &Wert<&TLohnDaten::Lohnsteuer>, kBleibt},
    {&TLohnErgebnisse::pauschLStAN, &Wert<&TLohnDaten::PauschLStAN>, kBleibt},
    {&TLohnErgebnisse::kirchensteuer, &Wert<&TLohnDaten::Kirchensteuer>, kUnbestimmt},
    {&TLohnErgebnisse::pauschKiStAN, &Wert<&TLohnDaten::PauschKiStAN>, kBleibt},
    {&TLohnErgebnisse::solidaritaetszuschlag, &Wert<&TLohnDaten::Solidaritaetszuschlag>,
     kUnbestimmt},
    {&TLohnErgebnisse::pauschSolZAN, &Wert<&TLohnDaten::PauschSolZAN>, kBleibt},
    {&TLohnErgebnisse::sbLSt, &Wert<&TLohnDaten::SB_LSt>, kBleibt},
    {&TLohnErgebnisse::sbBK, &Wert<&TLohnDaten::SB_BK>, kBleibt},
    {&TLohnErgebnisse::sbSolZ, &Wert<&TLohnDaten::SB_SolZ>, kBleibt},
    {&TLohnErgebnisse::kvBeitrag, &Wert<&TLohnDaten::KVBeitrag>, kUnbestimmt},
    {&TLohnErgebnisse::pvBeitrag, &Wert<&TLohnDaten::PVBeitrag>, kUnbestimmt},
    {&TLohnErgebnisse::kvzbBeitrag, &Wert<&TLohnDaten::KVZBBeitrag>, kUnbestimmt},
    {&TLohnErgebnisse::pvklBeitrag, &Wert<&TLohnDaten::PVKLBeitrag>, kUnbestimmt},
    {&TLohnErgebnisse::rvBeitrag, &Wert<&TLohnDaten::RVBeitrag>, kUnbestimmt},
    {&TLohnErgebnisse::avBeitrag, &Wert<&TLohnDaten::AVBeitrag>, kUnbestimmt},
    {&TLohnErgebnisse::kammerbeitrag, &Wert<&TLohnDaten::Kammerbeitrag>, kBleibt},
    {&TLohnErgebnisse::entgelt, &Wert<&TLohnDaten::Entgelt>, kBleibt},
    {&TLohnErgebnisse::nettoentgelt, &Wert<&TLohnDaten::Nettoentgelt>, kBleibt},
    {&TLohnErgebnisse::versorgungsbezuege, &Wert<&TLohnDaten::Versorgungsbezuege>, kBleibt},
};

} // namespace

void LohnErgebnisseSchreiben(const TLohnEingaben& e, const TLohnErgebnisse& r, TLohnDaten& d)
{
    for (const TErgebnisWert& w : kErgebnisWerte)
        Schreiben(r.*w.betrag, w.wert(d));
    if (r.zusatztabelleGesetzt)
        d.Zusatztabelle_angewendet->SetValue(r.zusatztabelle);
    // The gross found for a component goes back to it, also the last one tried when the run
    // failed: the list shows it.
    if (!r.posten.empty()) {
        TDetailEntgelte& liste = d.DetailEntgelte();
        for (std::size_t i = 0; i < r.posten.size(); ++i)
            if (r.posten[i].brutto.Gesetzt())
                liste.DetailEntgeltDaten(static_cast<int>(i))
                    .Brutto()
                    .SetValue(r.posten[i].brutto.Wert());
    }

    using F = TLohnErgebnisse::TFehler;
    if (r.fehler != F::kKeiner) {
        Ungueltig(e.ausgangswert == TLohnDaten::kAusEntgelt ? *d.Nettoentgelt : *d.Entgelt);
        if (r.fehler == F::kBerechnung) {
            Ungueltig(e.ausgangswert == TLohnDaten::kAusLohnsteuer ? *d.Nettoentgelt
                                                                   : *d.Lohnsteuer);
            for (const TErgebnisWert& w : kErgebnisWerte)
                if (w.nachFehler == kUnbestimmt)
                    Ungueltig(w.wert(d));
        }
    }
}
