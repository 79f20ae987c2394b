#include "Engine/Sozialversicherung/Beitragssatz.h"

#include "Engine/Sozialversicherung/AktuelleJahreswerte.h"
#include "Engine/Sozialversicherung/Beitrag.h"
#include "Engine/Sozialversicherung/Gleitzone.h"
#include "Jahreswerte/Jahreswerte.h"
#include "Lib/Datum.h"

#include <algorithm>
#include <span>

namespace {

// The built-in tables hold up to the options' years, which the options hold.
constexpr int kLetztesEingebautesJahr = kErstesOptionenJahr - 1;

struct TSatzTabelle {
    std::span<const TJahresWert> werte;
    bool hundertstel; // else tenths
};

TSatzTabelle TabelleFuer(TBeitragssatz::Index index)
{
    switch (index) {
    case TBeitragssatz::kAVSatz:
        return {kAVSatz, false};
    case TBeitragssatz::kKVSatzF:
        return {kKVSatzF, false};
    case TBeitragssatz::kKVSatzG:
        return {kKVSatzG, false};
    case TBeitragssatz::kKVSatzPau:
        return {kKVSatzPau, false};
    case TBeitragssatz::kKVSatzPauPri:
        return {kKVSatzPauPri, false};
    case TBeitragssatz::kKVSatzZB:
        return {kKVSatzZB, true};
    case TBeitragssatz::kPVSatz:
        return {kPVSatz, true};
    case TBeitragssatz::kPVSatzKinderlos:
        return {kPVSatzKinderlos, true};
    case TBeitragssatz::kRVSatz:
        return {kRVSatz, false};
    case TBeitragssatz::kRVSatzPau:
        return {kRVSatzPau, false};
    case TBeitragssatz::kRVSatzPauPri:
        return {kRVSatzPauPri, false};
    }
    return {{}, false};
}

} // namespace

double TBeitragssatz::Satz(Index index, int jahr, int monat) const
{
    if (jahr <= kLetztesEingebautesJahr) {
        const TSatzTabelle tabelle = TabelleFuer(index);
        const std::int32_t wert = WertImMonat(tabelle.werte, jahr, monat);
        return tabelle.hundertstel ? Hundertstel(wert) : Zehntel(wert);
    }
    return AktuelleJahreswerte().Beitragssatz(AktuellesJahr(jahr), monat, index);
}

double TBeitragssatz::GesamtSVSatz(int jahr) const
{
    if (jahr <= kLetztesEingebautesJahr)
        return Hundertstel(WertImMonat(kGesamtSVSatz, jahr, 1));
    return AktuelleJahreswerte().GesamtSVSatz(AktuellesJahr(jahr));
}

double TBeitragssatz::Gleitzonenfaktor(int jahr, int monat, bool neueFormel) const
{
    const double gesamt = GesamtSVSatz(jahr);
    if (gesamt == 0.0)
        return 0.0;
    double pauschal = RVSatzPau(jahr, monat) + KVSatzPau(jahr, monat);
    // The flat-rate tax of 2 percent belonged to the formula until the transition zone was
    // reshaped in October 2022; callers may keep the old formula until the end of 2023.
    const bool mitSteuer = GleitzonenStand(jahr, monat) != TGleitzonenStand::kUebergang2022 ||
                           (AlteGleitzonenregelWaehlbar(jahr, monat) && !neueFormel);
    if (mitSteuer)
        pauschal += 2.0;
    return TBeitrag::GleitzonenfaktorRunden(pauschal, gesamt);
}

bool TBeitragssatz::PVKinderabschlag(int jahr, int monat)
{
    return jahr > 2023 || (jahr == 2023 && monat >= 7);
}

bool TBeitragssatz::ZusatzbeitragParitaetisch(int jahr)
{
    return jahr >= 2019;
}

bool TBeitragssatz::AVArbeitgeberanteilImRentenalter(int jahr)
{
    return jahr >= 1998 && (jahr < 2017 || jahr > 2021);
}

bool TBeitragssatz::PVZuschlagKinderlose(int jahr)
{
    return jahr >= 2005;
}

int TBeitragssatz::PVZuschlagKinderloseMonate(const TDatum& geburt, int jahr, int monat,
                                              bool ganzesJahr)
{
    if (!PVZuschlagKinderlose(jahr) || (geburt.Jahr != 0 && geburt.Jahr < 1940))
        return 0;
    // Months counted from year 0: the statement's first and last month.
    const int erster = jahr * 12 + (ganzesJahr ? 0 : monat - 1);
    const int letzter = jahr * 12 + (ganzesJahr ? 11 : monat - 1);
    if (geburt.Jahr == 0)
        return letzter - erster + 1;
    // Born on the 1st, the 23rd year ends on the last day of the month before the birthday's.
    const int vollendet = (geburt.Jahr + 23) * 12 + geburt.Monat - 1 - (geburt.Tag == 1 ? 1 : 0);
    return std::max(0, letzter - std::max(erster, vollendet + 1) + 1);
}

TBeitragssatz& Beitragssaetze()
{
    static TBeitragssatz saetze;
    return saetze;
}
