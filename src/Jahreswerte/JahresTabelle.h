#pragma once
// A statutory value as a dated table, from 1990 to the last year the program knows.
//
// A row holds from `vonJahr` to `bisJahr`. When `aenderungsMonat` is not 0 the value changes
// within that one year: `vorher` holds in the months before it and `ab` from that month on;
// otherwise `vorher` holds all year. Each row names the law or ordinance that sets it. The
// figures are whole numbers in the table's own unit (tenths of a percent, cents ...), so that the
// source shows the published figure exactly.
#include <cstdint>
#include <span>
#include <string_view>

// The first year every table covers; the last is kJahreswerteBis (Jahreswerte.h).
inline constexpr int kJahreswerteVon = 1990;

struct TJahresWert {
    int vonJahr;
    int bisJahr;
    int aenderungsMonat; // 0: no change within the year
    std::int32_t vorher;
    std::int32_t ab;
    const char* quelle;
};

// One value for the years von to bis.
constexpr TJahresWert Jahre(int von, int bis, std::int32_t wert, const char* quelle)
{
    return TJahresWert{von, bis, 0, wert, wert, quelle};
}

// A change within `jahr`: `vorher` up to the month before `monat`, `ab` from `monat` on.
constexpr TJahresWert Wechsel(int jahr, int monat, std::int32_t vorher, std::int32_t ab,
                              const char* quelle)
{
    return TJahresWert{jahr, jahr, monat, vorher, ab, quelle};
}

// The rows run from 1990 to `bis` in order, without gaps or overlaps, a change month lies within
// its one year, and every row names its source.
constexpr bool Lueckenlos(std::span<const TJahresWert> tabelle, int bis)
{
    int naechstesJahr = kJahreswerteVon;
    for (const TJahresWert& zeile : tabelle) {
        if (zeile.vonJahr != naechstesJahr || zeile.bisJahr < zeile.vonJahr)
            return false;
        if (zeile.aenderungsMonat != 0 && (zeile.vonJahr != zeile.bisJahr ||
                                           zeile.aenderungsMonat < 2 || zeile.aenderungsMonat > 12))
            return false;
        if (zeile.quelle == nullptr || std::string_view(zeile.quelle).empty())
            return false;
        naechstesJahr = zeile.bisJahr + 1;
    }
    return naechstesJahr == bis + 1;
}

// True when the month takes the value from a change month on.
constexpr bool AbAenderung(int aenderungsMonat, int monat)
{
    return aenderungsMonat != 0 && aenderungsMonat <= monat;
}

// The value of `jahr` and `monat`; 0 for a year that no row covers.
std::int32_t WertImMonat(std::span<const TJahresWert> tabelle, int jahr, int monat);

// Hundredths or tenths as a number: the division gives the double nearest to the published
// figure, the same number that typing it into an option gives.
constexpr double Zehntel(std::int32_t wert)
{
    return static_cast<double>(wert) / 10.0;
}
constexpr double Hundertstel(std::int32_t wert)
{
    return static_cast<double>(wert) / 100.0;
}
