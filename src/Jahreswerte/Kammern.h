#pragma once
// The employee chambers' contributions of Bremen and the Saarland, 1990 to the last year.
#include "Jahreswerte/JahresTabelle.h"

inline constexpr const char* kQuelleKammerBr =
    "Beitragsordnung der Arbeitnehmerkammer Bremen (Arbeitnehmerkammergesetz § 20)";
inline constexpr const char* kQuelleKammerSL = "Beitragsordnung der Arbeitskammer des Saarlandes";

// Bremen's rate in hundredths of a percent: 0.15 until 2022, 0.14 from 2023, 0.12 from 2025.
inline constexpr TJahresWert kKammerSatzBr[] = {
    Jahre(1990, 2022, 15, kQuelleKammerBr),
    Jahre(2023, 2024, 14, kQuelleKammerBr),
    Jahre(2025, 2025, 12, kQuelleKammerBr),
    Jahre(2026, 2026, 12, kQuelleKammerBr),
    Jahre(2027, kJahreswerteBis, 12, kQuelleKammerBr),
};
static_assert(Lueckenlos(kKammerSatzBr));

// Bremen exempts a month's pay up to its limit, held as the first cent assessed: 500 marks, 250
// euro from 2002, and from 2020 the month's limit of marginal employment (450 euro, 520 from
// October 2022, 538 in 2024, 556 in 2025, 603 in 2026, 633 in 2027).
inline constexpr TJahresWert kKammerFreigrenzeBrCent[] = {
    Jahre(1990, 2001, 50000, kQuelleKammerBr),
    Jahre(2002, 2019, 25000, kQuelleKammerBr),
    Jahre(2020, 2021, 45001, kQuelleKammerBr),
    Wechsel(2022, 10, 45001, 52001, kQuelleKammerBr),
    Jahre(2023, 2023, 52001, kQuelleKammerBr),
    Jahre(2024, 2024, 53801, kQuelleKammerBr),
    Jahre(2025, 2025, 55601, kQuelleKammerBr),
    Jahre(2026, 2026, 60301, kQuelleKammerBr),
    Jahre(2027, kJahreswerteBis, 63301, kQuelleKammerBr),
};
static_assert(Lueckenlos(kKammerFreigrenzeBrCent));

// The Saarland's rate in hundredths of a percent, 0.15 throughout.
inline constexpr TJahresWert kKammerSatzSL[] = {
    Jahre(1990, 2025, 15, kQuelleKammerSL),
    Jahre(2026, 2026, 15, kQuelleKammerSL),
    Jahre(2027, kJahreswerteBis, 15, kQuelleKammerSL),
};
static_assert(Lueckenlos(kKammerSatzSL));
