#include "Engine/Sozialversicherung/Bezugsgroesse.h"

#include "Jahreswerte/Jahreswerte.h"

#include <algorithm>
#include <cstdint>

double BezugsgroesseMonat(int jahr, bool ost)
{
    // Every later year takes the last year's value, an earlier one the first's.
    const int j = std::clamp(jahr, kJahreswerteVon, kJahreswerteBis);
    const std::int32_t ostWert = WertImMonat(kBezugsgroesseOst, j, 1);
    return ost && ostWert != 0 ? ostWert : WertImMonat(kBezugsgroesseWest, j, 1);
}

double VersorgungsbezugGrenzeCent(int jahr)
{
    // A twentieth of whole units is a whole number of cents: 3,955 euro give 197.75.
    return BezugsgroesseMonat(jahr, false) * 100 / 20;
}

bool VersorgungsbezugFreibetragKV(int jahr)
{
    return jahr >= 2020;
}
