#include "Engine/Sozialversicherung/Beitragsbemessungsgrenzen.h"

#include "Engine/Sozialversicherung/AktuelleJahreswerte.h"
#include "Jahreswerte/Jahreswerte.h"

#include <span>

namespace {

constexpr int kErstesJahr = kJahreswerteVon;
// The built-in tables hold up to the options' years, which the options hold.
constexpr int kLetztesEingebautesJahr = kErstesOptionenJahr - 1;
constexpr int kErstesKVJahr = 2003;

} // namespace

double TBeitragsbemessungsgrenzen::BBGRV(int jahr, int monat, bool ost, bool knappschaft) const
{
    if (jahr < kErstesJahr)
        return 0.0;
    if (jahr <= kLetztesEingebautesJahr) {
        using TTabelle = std::span<const TJahresWert>;
        const TTabelle tabelle = knappschaft ? (ost ? TTabelle(kBBGKnOst) : TTabelle(kBBGKnWest))
                                             : (ost ? TTabelle(kBBGRVOst) : TTabelle(kBBGRVWest));
        return WertImMonat(tabelle, jahr, monat);
    }
    return AktuelleJahreswerte().BBGRV(AktuellesJahr(jahr), ost, knappschaft);
}

double TBeitragsbemessungsgrenzen::BBGRVJahr(int jahr, int monat, bool ost, bool knappschaft) const
{
    return 12.0 * BBGRV(jahr, monat, ost, knappschaft);
}

double TBeitragsbemessungsgrenzen::BBGKV(int jahr, int monat, bool ost) const
{
    if (jahr < kErstesKVJahr)
        return 0.75 * BBGRV(jahr, monat, ost && jahr < 2001, false);
    if (jahr <= kLetztesEingebautesJahr)
        return Hundertstel(WertImMonat(kBBGKVCent, jahr, monat));
    return AktuelleJahreswerte().BBGKV(AktuellesJahr(jahr));
}

double TBeitragsbemessungsgrenzen::BBGKVJahr(int jahr, int monat, bool ost) const
{
    return 12.0 * BBGKV(jahr, monat, ost);
}

bool TBeitragsbemessungsgrenzen::OstGrenzen(int jahr, int monat)
{
    return (jahr > 1990 || (jahr == 1990 && monat >= 7)) && jahr < 2025;
}

bool TBeitragsbemessungsgrenzen::OstGrenzeKV(int jahr, int monat)
{
    return OstGrenzen(jahr, monat) && jahr < 2001;
}

TBeitragsbemessungsgrenzen& Beitragsbemessungsgrenzen()
{
    static TBeitragsbemessungsgrenzen grenzen;
    return grenzen;
}
