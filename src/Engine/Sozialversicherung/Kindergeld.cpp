#include "Engine/Sozialversicherung/Kindergeld.h"

#include "Engine/Sozialversicherung/AktuelleJahreswerte.h"
#include "Jahreswerte/Jahreswerte.h"
#include "Lib/Betrag.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace {

// Child benefit appears on the statement from 1996.
constexpr int kErstesJahr = 1996;
// The built-in tables hold up to the options' years, which the options hold.
constexpr int kLetztesEingebautesJahr = kErstesOptionenJahr - 1;

// The amount of child `kind` (1 to 4; 4 for each further child) in `jahr` and `monat`.
std::int64_t Tabellenbetrag(int kind, int jahr, int monat)
{
    static constexpr std::span<const TJahresWert> kSpalten[] = {kKindergeld1, kKindergeld2,
                                                                kKindergeld3, kKindergeld4};
    return WertImMonat(kSpalten[std::min(kind, 4) - 1], jahr, monat);
}

} // namespace

int TKindergeld::Kindergeld(int kinder, int jahr, int monat) const
{
    if (jahr < kErstesJahr || kinder <= 0)
        return 0;
    // Children from the fifth on all get the amount of the last column; multiplying instead of
    // looping keeps an absurd count from running long or overflowing.
    std::array<std::int64_t, 5> betraege{};
    if (jahr <= kLetztesEingebautesJahr) {
        for (int kind = 1; kind <= 5; ++kind)
            betraege[kind - 1] = Tabellenbetrag(kind, jahr, monat);
    } else {
        const int optionsJahr = AktuellesJahr(jahr);
        const TAktuelleJahreswerte& werte = AktuelleJahreswerte();
        for (int kind = 1; kind <= 5; ++kind)
            betraege[kind - 1] = RundenInt(werte.Kindergeld(optionsJahr, monat, kind));
    }
    std::int64_t summe = 0;
    for (int kind = 1; kind <= kinder && kind <= 4; ++kind)
        summe += betraege[kind - 1];
    if (kinder > 4)
        summe += static_cast<std::int64_t>(kinder - 4) * betraege[4];
    return static_cast<int>(std::clamp<std::int64_t>(summe, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

double TKindergeld::KindergeldJahr(int jahr, int monat, int kinder, double kurs) const
{
    return Dreisatz(true, 2, 12.0 * Kindergeld(kinder, jahr, monat), EuroFaktor(jahr), kurs);
}

double TKindergeld::KindergeldMonat(int jahr, int monat, int kinder, double kurs) const
{
    return Dreisatz(true, 2, Kindergeld(kinder, jahr, monat), EuroFaktor(jahr), kurs);
}

TKindergeld& KindergeldTabelle()
{
    static TKindergeld tabelle;
    return tabelle;
}

bool KindergeldAufAbrechnung(int jahr)
{
    return jahr >= 1996;
}

bool KindergeldMitLohnAusgezahlt(int jahr)
{
    return jahr <= 1998;
}
