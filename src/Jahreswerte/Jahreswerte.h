#pragma once
// The statutory values (no Qt), each a dated table from 1990 to the last year the program knows,
// each row with its start and its source. The engine reads them up to the year before the
// options' years; the options take their built-in values of their two years from them, and what
// the user stores there wins for those years. Headers that name no class of their own:
//
//   JahresTabelle.h             TJahresWert, a row; the years covered and the options' years
//   Beitragssaetze.h            the contribution rates and the transition zone's total rate
//   Beitragsbemessungsgrenzen.h the contribution ceilings
//   Kindergeld.h                child benefit by child
//   Kammern.h                   the chambers of Bremen and the Saarland
//
// A new year: one row in each table of these headers, and kJahreswerteBis one on.
#include "Jahreswerte/JahresTabelle.h"

#include <span>

struct TJahreswertTabelle {
    const char* name;
    std::span<const TJahresWert> zeilen;
};

// Every table, for the checks that walk them all.
std::span<const TJahreswertTabelle> AlleJahreswerte();
