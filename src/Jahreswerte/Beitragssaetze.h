#pragma once
// The contribution rates of social insurance, 1990 to the last year: each rate in its own unit
// (tenths or hundredths of a percent, as the published figure has places), and the published
// average total rate of the transition zone.
#include "Jahreswerte/JahresTabelle.h"

inline constexpr const char* kQuelleAV = "§ 341 Abs. 2 SGB III; bis 1997 § 174 AFG";
inline constexpr const char* kQuelleKVErmaessigt =
    "§ 243 SGB V; 2009 und 2010 GKV-Beitragssatzverordnung";
inline constexpr const char* kQuelleKVAllgemein =
    "§ 241 SGB V; 2009 und 2010 GKV-Beitragssatzverordnung";
inline constexpr const char* kQuelleKVPauschal = "§ 249b Satz 1 SGB V";
inline constexpr const char* kQuelleKVPauschalHaushalt = "§ 249b Satz 2 SGB V";
inline constexpr const char* kQuelleRVPauschal = "§ 172 Abs. 3 SGB VI";
inline constexpr const char* kQuelleRVPauschalHaushalt = "§ 172 Abs. 3a SGB VI";
inline constexpr const char* kQuelleKVZusatz =
    "§ 241a SGB V a. F. (2005-2014); § 242a SGB V, Bekanntmachung des durchschnittlichen "
    "Zusatzbeitragssatzes";
inline constexpr const char* kQuellePV = "§ 55 Abs. 1 SGB XI";
inline constexpr const char* kQuellePVKinderlos = "§ 55 Abs. 3 SGB XI";
inline constexpr const char* kQuelleRV =
    "§ 158 SGB VI, Beitragssatzverordnung des Jahres; bis 1991 § 1385 RVO";
inline constexpr const char* kQuelleGesamtSV =
    "§ 20 Abs. 2a SGB IV (bis 2019 § 163 Abs. 10 SGB VI), bekanntgemachter "
    "Gesamtsozialversicherungsbeitragssatz";

// Unemployment insurance, total, in tenths of a percent; raised to 6.8 in April 1991.
inline constexpr TJahresWert kAVSatz[] = {
    Jahre(1990, 1990, 43, kQuelleAV),
    Wechsel(1991, 4, 43, 68, kQuelleAV),
    Jahre(1992, 1992, 63, kQuelleAV),
    Jahre(1993, 2006, 65, kQuelleAV),
    Jahre(2007, 2007, 42, kQuelleAV),
    Jahre(2008, 2008, 33, kQuelleAV),
    Jahre(2009, 2010, 28, kQuelleAV),
    Jahre(2011, 2018, 30, kQuelleAV),
    Jahre(2019, 2019, 25, kQuelleAV),
    Jahre(2020, 2022, 24, kQuelleAV),
    Jahre(2023, 2025, 26, kQuelleAV),
    Jahre(2026, 2026, 26, kQuelleAV),
    Jahre(2027, kJahreswerteBis, 26, kQuelleAV),
};
static_assert(Lueckenlos(kAVSatz));

// Health insurance in tenths of a percent, without the members' special 0.9 that applied from
// July 2005 to 2014 (that is the additional rate below). The uniform general rate started in
// 2009 and was lowered for the second half of that year.
inline constexpr TJahresWert kKVSatzF[] = {
    Jahre(1990, 2008, 0, kQuelleKVErmaessigt),
    Wechsel(2009, 7, 140, 134, kQuelleKVErmaessigt),
    Jahre(2010, 2010, 134, kQuelleKVErmaessigt),
    Jahre(2011, 2025, 140, kQuelleKVErmaessigt),
    Jahre(2026, 2026, 140, kQuelleKVErmaessigt),
    Jahre(2027, kJahreswerteBis, 140, kQuelleKVErmaessigt),
};
static_assert(Lueckenlos(kKVSatzF));

inline constexpr TJahresWert kKVSatzG[] = {
    Jahre(1990, 2008, 0, kQuelleKVAllgemein),
    Wechsel(2009, 7, 146, 140, kQuelleKVAllgemein),
    Jahre(2010, 2010, 140, kQuelleKVAllgemein),
    Jahre(2011, 2025, 146, kQuelleKVAllgemein),
    Jahre(2026, 2026, 146, kQuelleKVAllgemein),
    Jahre(2027, kJahreswerteBis, 146, kQuelleKVAllgemein),
};
static_assert(Lueckenlos(kKVSatzG));

// Employer's flat contributions for marginal employment, tenths of a percent: introduced in
// April 1999, raised in April 2003 and July 2006; private households from April 2003.
inline constexpr TJahresWert kKVSatzPau[] = {
    Jahre(1990, 1998, 0, kQuelleKVPauschal),
    Wechsel(1999, 4, 0, 100, kQuelleKVPauschal),
    Jahre(2000, 2002, 100, kQuelleKVPauschal),
    Wechsel(2003, 4, 100, 110, kQuelleKVPauschal),
    Jahre(2004, 2005, 110, kQuelleKVPauschal),
    Wechsel(2006, 7, 110, 130, kQuelleKVPauschal),
    Jahre(2007, 2025, 130, kQuelleKVPauschal),
    Jahre(2026, 2026, 130, kQuelleKVPauschal),
    Jahre(2027, kJahreswerteBis, 130, kQuelleKVPauschal),
};
static_assert(Lueckenlos(kKVSatzPau));

inline constexpr TJahresWert kKVSatzPauPri[] = {
    Jahre(1990, 2002, 0, kQuelleKVPauschalHaushalt),
    Wechsel(2003, 4, 0, 50, kQuelleKVPauschalHaushalt),
    Jahre(2004, 2025, 50, kQuelleKVPauschalHaushalt),
    Jahre(2026, 2026, 50, kQuelleKVPauschalHaushalt),
    Jahre(2027, kJahreswerteBis, 50, kQuelleKVPauschalHaushalt),
};
static_assert(Lueckenlos(kKVSatzPauPri));

inline constexpr TJahresWert kRVSatzPau[] = {
    Jahre(1990, 1998, 0, kQuelleRVPauschal),
    Wechsel(1999, 4, 0, 120, kQuelleRVPauschal),
    Jahre(2000, 2005, 120, kQuelleRVPauschal),
    Wechsel(2006, 7, 120, 150, kQuelleRVPauschal),
    Jahre(2007, 2025, 150, kQuelleRVPauschal),
    Jahre(2026, 2026, 150, kQuelleRVPauschal),
    Jahre(2027, kJahreswerteBis, 150, kQuelleRVPauschal),
};
static_assert(Lueckenlos(kRVSatzPau));

inline constexpr TJahresWert kRVSatzPauPri[] = {
    Jahre(1990, 2002, 0, kQuelleRVPauschalHaushalt),
    Wechsel(2003, 4, 0, 50, kQuelleRVPauschalHaushalt),
    Jahre(2004, 2025, 50, kQuelleRVPauschalHaushalt),
    Jahre(2026, 2026, 50, kQuelleRVPauschalHaushalt),
    Jahre(2027, kJahreswerteBis, 50, kQuelleRVPauschalHaushalt),
};
static_assert(Lueckenlos(kRVSatzPauPri));

// Health insurance, additional rate in hundredths of a percent: the members' 0.9 from July 2005
// to 2014, then the published average additional rate (2018: 1.0).
inline constexpr TJahresWert kKVSatzZB[] = {
    Jahre(1990, 2004, 0, kQuelleKVZusatz),
    Wechsel(2005, 7, 0, 90, kQuelleKVZusatz),
    Jahre(2006, 2015, 90, kQuelleKVZusatz),
    Jahre(2016, 2017, 110, kQuelleKVZusatz),
    Jahre(2018, 2018, 100, kQuelleKVZusatz),
    Jahre(2019, 2019, 90, kQuelleKVZusatz),
    Jahre(2020, 2020, 110, kQuelleKVZusatz),
    Jahre(2021, 2022, 130, kQuelleKVZusatz),
    Jahre(2023, 2023, 160, kQuelleKVZusatz),
    Jahre(2024, 2024, 170, kQuelleKVZusatz),
    Jahre(2025, 2025, 250, kQuelleKVZusatz),
    Jahre(2026, 2026, 290, kQuelleKVZusatz),
    Jahre(2027, kJahreswerteBis, 290, kQuelleKVZusatz),
};
static_assert(Lueckenlos(kKVSatzZB));

// Care insurance, hundredths of a percent: started in 1995, second stage July 1996.
inline constexpr TJahresWert kPVSatz[] = {
    Jahre(1990, 1994, 0, kQuellePV),
    Jahre(1995, 1995, 100, kQuellePV),
    Wechsel(1996, 7, 100, 170, kQuellePV),
    Jahre(1997, 2007, 170, kQuellePV),
    Wechsel(2008, 7, 170, 195, kQuellePV),
    Jahre(2009, 2012, 195, kQuellePV),
    Jahre(2013, 2014, 205, kQuellePV),
    Jahre(2015, 2016, 235, kQuellePV),
    Jahre(2017, 2018, 255, kQuellePV),
    Jahre(2019, 2022, 305, kQuellePV),
    Wechsel(2023, 7, 305, 340, kQuellePV),
    Jahre(2024, 2024, 340, kQuellePV),
    Jahre(2025, 2025, 360, kQuellePV),
    Jahre(2026, 2026, 360, kQuellePV),
    Jahre(2027, kJahreswerteBis, 360, kQuellePV),
};
static_assert(Lueckenlos(kPVSatz));

inline constexpr TJahresWert kPVSatzKinderlos[] = {
    Jahre(1990, 2004, 0, kQuellePVKinderlos),
    Jahre(2005, 2021, 25, kQuellePVKinderlos),
    Jahre(2022, 2022, 35, kQuellePVKinderlos),
    Wechsel(2023, 7, 35, 60, kQuellePVKinderlos),
    Jahre(2024, 2025, 60, kQuellePVKinderlos),
    Jahre(2026, 2026, 60, kQuellePVKinderlos),
    Jahre(2027, kJahreswerteBis, 60, kQuellePVKinderlos),
};
static_assert(Lueckenlos(kPVSatzKinderlos));

// Pension insurance, total, in tenths of a percent.
inline constexpr TJahresWert kRVSatz[] = {
    Jahre(1990, 1990, 187, kQuelleRV),
    Wechsel(1991, 4, 187, 177, kQuelleRV),
    Jahre(1992, 1992, 177, kQuelleRV),
    Jahre(1993, 1993, 175, kQuelleRV),
    Jahre(1994, 1994, 192, kQuelleRV),
    Jahre(1995, 1995, 186, kQuelleRV),
    Jahre(1996, 1996, 192, kQuelleRV),
    Jahre(1997, 1998, 203, kQuelleRV),
    Wechsel(1999, 4, 203, 195, kQuelleRV),
    Jahre(2000, 2000, 193, kQuelleRV),
    Jahre(2001, 2002, 191, kQuelleRV),
    Jahre(2003, 2006, 195, kQuelleRV),
    Jahre(2007, 2011, 199, kQuelleRV),
    Jahre(2012, 2012, 196, kQuelleRV),
    Jahre(2013, 2014, 189, kQuelleRV),
    Jahre(2015, 2017, 187, kQuelleRV),
    Jahre(2018, 2025, 186, kQuelleRV),
    Jahre(2026, 2026, 186, kQuelleRV),
    Jahre(2027, kJahreswerteBis, 186, kQuelleRV),
};
static_assert(Lueckenlos(kRVSatz));

// The published average total social-insurance rate of the transition zone (from April 2003),
// hundredths of a percent.
inline constexpr TJahresWert kGesamtSVSatz[] = {
    Jahre(1990, 2002, 0, kQuelleGesamtSV),
    Jahre(2003, 2003, 4170, kQuelleGesamtSV),
    Jahre(2004, 2005, 4200, kQuelleGesamtSV),
    Jahre(2006, 2006, 4190, kQuelleGesamtSV),
    Jahre(2007, 2007, 3910, kQuelleGesamtSV),
    Jahre(2008, 2008, 3880, kQuelleGesamtSV),
    Jahre(2009, 2009, 4015, kQuelleGesamtSV),
    Jahre(2010, 2010, 3955, kQuelleGesamtSV),
    Jahre(2011, 2011, 4035, kQuelleGesamtSV),
    Jahre(2012, 2012, 4005, kQuelleGesamtSV),
    Jahre(2013, 2014, 3945, kQuelleGesamtSV),
    Jahre(2015, 2015, 3955, kQuelleGesamtSV),
    Jahre(2016, 2016, 3975, kQuelleGesamtSV),
    Jahre(2017, 2017, 3995, kQuelleGesamtSV),
    Jahre(2018, 2018, 3975, kQuelleGesamtSV),
    Jahre(2019, 2019, 3965, kQuelleGesamtSV),
    Jahre(2020, 2020, 3975, kQuelleGesamtSV),
    Jahre(2021, 2022, 3995, kQuelleGesamtSV),
    Jahre(2023, 2023, 4045, kQuelleGesamtSV),
    Jahre(2024, 2024, 4090, kQuelleGesamtSV),
    Jahre(2025, 2025, 4190, kQuelleGesamtSV),
    Jahre(2026, 2026, 4230, kQuelleGesamtSV),
    Jahre(2027, kJahreswerteBis, 4230, kQuelleGesamtSV),
};
static_assert(Lueckenlos(kGesamtSVSatz));
