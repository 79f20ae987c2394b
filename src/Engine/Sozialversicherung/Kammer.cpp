#include "Engine/Sozialversicherung/Kammer.h"

#include "Engine/Sozialversicherung/Beitragsbemessungsgrenzen.h"
#include "Engine/Sozialversicherung/Gleitzone.h"
#include "Jahreswerte/Jahreswerte.h"
#include "Lib/Betrag.h"
#include "Options/OptionenJahr.h"
#include "Options/OptionenVorgaben.h"
#include "Options/OptionenVtrl.h"

#include <algorithm>

namespace {

const TOptionenKammernDaten& KammernOptionen(int jahr)
{
    return OptionenVtrl().KammernDaten(std::min(jahr, kLetztesOptionenJahr));
}

} // namespace

double KammerBeitragssatzBr(int jahr)
{
    if (jahr >= kErstesOptionenJahr)
        return KammernOptionen(jahr).BeitragssatzBr();
    return Hundertstel(WertImMonat(kKammerSatzBr, jahr, 1));
}

double KammerFreigrenzeBr(int jahr, int monat)
{
    if (jahr >= kErstesOptionenJahr)
        return KammernOptionen(jahr).FreigrenzeBr();
    return Hundertstel(WertImMonat(kKammerFreigrenzeBrCent, jahr, monat));
}

bool KammerAbfindungBr(int jahr)
{
    // Severance pay on leaving is free of the contribution since 2022 (the chamber's contribution
    // order, section 3 (1)).
    return jahr < 2022;
}

double KammerBeitragssatzSL(int jahr)
{
    if (jahr >= kErstesOptionenJahr)
        return KammernOptionen(jahr).BeitragssatzSL();
    return Hundertstel(WertImMonat(kKammerSatzSL, jahr, 1));
}

double KammerGrenzeSL(int jahr, int monat)
{
    const double bbg = Beitragsbemessungsgrenzen().BBGRV(jahr, monat, false, false);
    return jahr <= 2015 ? Runden(bbg * 75.0) * 0.01 : bbg;
}

void TKammer::SetTage(int tage)
{
    m_tage = std::max(tage, 1);
}

double TKammer::Bemessungsgrundlage() const
{
    return Dreisatz(true, 2, m_betrag, m_kurs, m_faktor);
}

double TKammer::BeitragVon(double grundlage) const
{
    const double beitrag = Abschneiden(grundlage * m_satz) * 0.01;
    return Dreisatz(true, 2, beitrag, m_faktor, m_kurs);
}

void TKammerBremen::SetJahr(int jahr, int monat)
{
    SetSatz(KammerBeitragssatzBr(jahr));
    SetFreigrenze(KammerFreigrenzeBr(jahr, monat));
    SetFaktor(EuroFaktor(jahr));
}

double TKammerBremen::Bemessungsgrundlage() const
{
    const double basis = TKammer::Bemessungsgrundlage();
    // A month's worth of pay exactly at the limit is assessed.
    if (basis * 30.0 / Tage() < m_freigrenze)
        return 0.0;
    return basis;
}

void TKammerSaarland::SetJahr(int jahr, int monat)
{
    SetSatz(KammerBeitragssatzSL(jahr));
    SetGrenze(KammerGrenzeSL(jahr, monat));
    SetGeringfuegigkeitsgrenze(GeringfuegigkeitsgrenzeMonat(jahr, monat));
    SetFaktor(EuroFaktor(jahr));
}

double TKammerSaarland::Bemessungsgrundlage() const
{
    const double entgelt = TKammer::Bemessungsgrundlage();
    if (entgelt * 30.0 / Tage() <= m_geringfuegig)
        return 0.0;
    const double basis =
        m_gleitzonenbasis ? Dreisatz(true, 2, *m_gleitzonenbasis, Kurs(), Faktor()) : entgelt;
    return std::min(basis, m_grenze / 30.0 * Tage());
}
