#include "Engine/Sozialversicherung/Bezugsgroesse.h"

#include <cstdint>

namespace {

struct TBezugsgroesseZeile {
    int jahr;
    std::int32_t west; // whole units per month
    std::int32_t ost;  // 0: not held
};

// The published monthly values (the annual social-insurance values ordinances, which set the
// annual value as a multiple of 840 marks or 420 euro).
constexpr TBezugsgroesseZeile kBezugsgroesse[] = {
    {1990, 3290, 0},    // Sozialversicherungs-Rechengrößenverordnung 1990
    {1991, 3360, 0},    // Sozialversicherungs-Rechengrößenverordnung 1991
    {1992, 3500, 0},    // Sozialversicherungs-Rechengrößenverordnung 1992
    {1993, 3710, 0},    // Sozialversicherungs-Rechengrößenverordnung 1993
    {1994, 3920, 0},    // Sozialversicherungs-Rechengrößenverordnung 1994
    {1995, 4060, 0},    // Sozialversicherungs-Rechengrößenverordnung 1995
    {1996, 4130, 0},    // Sozialversicherungs-Rechengrößenverordnung 1996
    {1997, 4270, 0},    // Sozialversicherungs-Rechengrößenverordnung 1997
    {1998, 4340, 0},    // Sozialversicherungs-Rechengrößenverordnung 1998
    {1999, 4410, 0},    // Sozialversicherungs-Rechengrößenverordnung 1999
    {2000, 4480, 0},    // Sozialversicherungs-Rechengrößenverordnung 2000
    {2001, 4480, 0},    // Sozialversicherungs-Rechengrößenverordnung 2001
    {2002, 2345, 1960}, // Sozialversicherungs-Rechengrößenverordnung 2002, in euro
    {2003, 2380, 1995}, // Sozialversicherungs-Rechengrößenverordnung 2003
    {2004, 2415, 2030}, // Sozialversicherungs-Rechengrößenverordnung 2004
    {2005, 2415, 2030}, // Sozialversicherungs-Rechengrößenverordnung 2005
    {2006, 2450, 2065}, // Sozialversicherungs-Rechengrößenverordnung 2006
    {2007, 2450, 2100}, // Sozialversicherungs-Rechengrößenverordnung 2007
    {2008, 2485, 2100}, // Sozialversicherungs-Rechengrößenverordnung 2008
    {2009, 2520, 2205}, // Sozialversicherungs-Rechengrößenverordnung 2009
    {2010, 2555, 2240}, // Sozialversicherungs-Rechengrößenverordnung 2010
    {2011, 2555, 2240}, // Sozialversicherungs-Rechengrößenverordnung 2011
    {2012, 2625, 2240}, // Sozialversicherungs-Rechengrößenverordnung 2012
    {2013, 2695, 2275}, // Sozialversicherungs-Rechengrößenverordnung 2013
    {2014, 2765, 2345}, // Sozialversicherungs-Rechengrößenverordnung 2014
    {2015, 2835, 2415}, // Sozialversicherungs-Rechengrößenverordnung 2015
    {2016, 2905, 2520}, // Sozialversicherungs-Rechengrößenverordnung 2016
    {2017, 2975, 2660}, // Sozialversicherungs-Rechengrößenverordnung 2017
    {2018, 3045, 2695}, // Sozialversicherungs-Rechengrößenverordnung 2018
    {2019, 3115, 2870}, // Sozialversicherungs-Rechengrößenverordnung 2019
    {2020, 3185, 3010}, // Sozialversicherungs-Rechengrößenverordnung 2020
    {2021, 3290, 3115}, // Sozialversicherungs-Rechengrößenverordnung 2021
    {2022, 3290, 3150}, // Sozialversicherungs-Rechengrößenverordnung 2022
    {2023, 3395, 3290}, // Sozialversicherungs-Rechengrößenverordnung 2023
    {2024, 3535, 3465}, // Sozialversicherungs-Rechengrößenverordnung 2024
    {2025, 3745, 3745}, // Sozialversicherungs-Rechengrößenverordnung 2025, one value since
    {2026, 3955, 3955}, // Sozialversicherungs-Rechengrößenverordnung 2026
};

constexpr int kErstesJahr = 1990;
constexpr int kLetztesJahr = 2026;

// A row per year, without gaps: the table is indexed by the year.
constexpr bool Lueckenlos()
{
    int jahr = kErstesJahr;
    for (const TBezugsgroesseZeile& zeile : kBezugsgroesse) {
        if (zeile.jahr != jahr++)
            return false;
    }
    return jahr == kLetztesJahr + 1;
}
static_assert(Lueckenlos(), "one row per year from 1990 to 2026");

const TBezugsgroesseZeile& ZeileFuer(int jahr)
{
    const int j = jahr < kErstesJahr ? kErstesJahr : (jahr > kLetztesJahr ? kLetztesJahr : jahr);
    return kBezugsgroesse[j - kErstesJahr];
}

} // namespace

double BezugsgroesseMonat(int jahr, bool ost)
{
    const TBezugsgroesseZeile& zeile = ZeileFuer(jahr);
    return ost && zeile.ost != 0 ? zeile.ost : zeile.west;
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
