#pragma once
// The statutory values (no Qt): each a dated table from 1990 to kJahreswerteBis, each row with
// its start and its source. The engine reads them up to the year before the options' years; the
// options take the built-in values of their two years from them, and what the user stores there
// wins for those years. In this header: the contribution rates and the transition zone's total
// rate, the contribution ceilings, child benefit, the chambers of Bremen and the Saarland, and
// the monthly reference value.
// The other header of this folder names no class of its own:
//
//   JahresTabelle.h  TJahresWert, a row, and WertImMonat, the value of a month
//
// A new year: kJahreswerteBis one on (the options' two years move with it), and for each value
// that changes a row of the new year after its table's last row, which then ends the year
// before. A table's last row runs to kJahreswerteBis, so that a value that stays needs nothing.
#include "Jahreswerte/JahresTabelle.h"

#include <span>

// The last year of every table. The last two years are the options' years: the user may
// override their values in the options, and every later year takes those of the last.
inline constexpr int kJahreswerteBis = 2027;
inline constexpr int kLetztesOptionenJahr = kJahreswerteBis;
inline constexpr int kErstesOptionenJahr = kLetztesOptionenJahr - 1;

// The contribution rates of social insurance, 1990 to the last year: each rate in its own unit
// (tenths or hundredths of a percent, as the published figure has places), and the published
// average total rate of the transition zone.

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
static_assert(Lueckenlos(kAVSatz, kJahreswerteBis));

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
static_assert(Lueckenlos(kKVSatzF, kJahreswerteBis));

inline constexpr TJahresWert kKVSatzG[] = {
    Jahre(1990, 2008, 0, kQuelleKVAllgemein),
    Wechsel(2009, 7, 146, 140, kQuelleKVAllgemein),
    Jahre(2010, 2010, 140, kQuelleKVAllgemein),
    Jahre(2011, 2025, 146, kQuelleKVAllgemein),
    Jahre(2026, 2026, 146, kQuelleKVAllgemein),
    Jahre(2027, kJahreswerteBis, 146, kQuelleKVAllgemein),
};
static_assert(Lueckenlos(kKVSatzG, kJahreswerteBis));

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
static_assert(Lueckenlos(kKVSatzPau, kJahreswerteBis));

inline constexpr TJahresWert kKVSatzPauPri[] = {
    Jahre(1990, 2002, 0, kQuelleKVPauschalHaushalt),
    Wechsel(2003, 4, 0, 50, kQuelleKVPauschalHaushalt),
    Jahre(2004, 2025, 50, kQuelleKVPauschalHaushalt),
    Jahre(2026, 2026, 50, kQuelleKVPauschalHaushalt),
    Jahre(2027, kJahreswerteBis, 50, kQuelleKVPauschalHaushalt),
};
static_assert(Lueckenlos(kKVSatzPauPri, kJahreswerteBis));

inline constexpr TJahresWert kRVSatzPau[] = {
    Jahre(1990, 1998, 0, kQuelleRVPauschal),
    Wechsel(1999, 4, 0, 120, kQuelleRVPauschal),
    Jahre(2000, 2005, 120, kQuelleRVPauschal),
    Wechsel(2006, 7, 120, 150, kQuelleRVPauschal),
    Jahre(2007, 2025, 150, kQuelleRVPauschal),
    Jahre(2026, 2026, 150, kQuelleRVPauschal),
    Jahre(2027, kJahreswerteBis, 150, kQuelleRVPauschal),
};
static_assert(Lueckenlos(kRVSatzPau, kJahreswerteBis));

inline constexpr TJahresWert kRVSatzPauPri[] = {
    Jahre(1990, 2002, 0, kQuelleRVPauschalHaushalt),
    Wechsel(2003, 4, 0, 50, kQuelleRVPauschalHaushalt),
    Jahre(2004, 2025, 50, kQuelleRVPauschalHaushalt),
    Jahre(2026, 2026, 50, kQuelleRVPauschalHaushalt),
    Jahre(2027, kJahreswerteBis, 50, kQuelleRVPauschalHaushalt),
};
static_assert(Lueckenlos(kRVSatzPauPri, kJahreswerteBis));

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
static_assert(Lueckenlos(kKVSatzZB, kJahreswerteBis));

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
static_assert(Lueckenlos(kPVSatz, kJahreswerteBis));

inline constexpr TJahresWert kPVSatzKinderlos[] = {
    Jahre(1990, 2004, 0, kQuellePVKinderlos),
    Jahre(2005, 2021, 25, kQuellePVKinderlos),
    Jahre(2022, 2022, 35, kQuellePVKinderlos),
    Wechsel(2023, 7, 35, 60, kQuellePVKinderlos),
    Jahre(2024, 2025, 60, kQuellePVKinderlos),
    Jahre(2026, 2026, 60, kQuellePVKinderlos),
    Jahre(2027, kJahreswerteBis, 60, kQuellePVKinderlos),
};
static_assert(Lueckenlos(kPVSatzKinderlos, kJahreswerteBis));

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
static_assert(Lueckenlos(kRVSatz, kJahreswerteBis));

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
static_assert(Lueckenlos(kGesamtSVSatz, kJahreswerteBis));

// The contribution ceilings per month, 1990 to the last year (the annual social-insurance values
// ordinances). The east's of 1990 hold from the currency union in July: 2,700 marks for both
// pension insurances, none before; in the first half of 1991 the east had one ceiling of 3,000
// marks for both; 2012's miners' ceilings are 6,900 and 5,900 euro as the ordinance of that year
// sets them. Marks up to 2001, euro from 2002.

inline constexpr const char* kQuelleBBGRV =
    "§ 159 SGB VI, Sozialversicherungs-Rechengrößenverordnung des Jahres; bis 1991 § 1385 RVO";
inline constexpr const char* kQuelleBBGKn =
    "§ 159 SGB VI, Sozialversicherungs-Rechengrößenverordnung des Jahres";
inline constexpr const char* kQuelleBBGKV =
    "§ 6 Abs. 7, § 223 Abs. 3 SGB V, Sozialversicherungs-Rechengrößenverordnung des Jahres";

// General pension insurance, west, whole units a month.
inline constexpr TJahresWert kBBGRVWest[] = {
    Jahre(1990, 1990, 6300, kQuelleBBGRV), Jahre(1991, 1991, 6500, kQuelleBBGRV),
    Jahre(1992, 1992, 6800, kQuelleBBGRV), Jahre(1993, 1993, 7200, kQuelleBBGRV),
    Jahre(1994, 1994, 7600, kQuelleBBGRV), Jahre(1995, 1995, 7800, kQuelleBBGRV),
    Jahre(1996, 1996, 8000, kQuelleBBGRV), Jahre(1997, 1997, 8200, kQuelleBBGRV),
    Jahre(1998, 1998, 8400, kQuelleBBGRV), Jahre(1999, 1999, 8500, kQuelleBBGRV),
    Jahre(2000, 2000, 8600, kQuelleBBGRV), Jahre(2001, 2001, 8700, kQuelleBBGRV),
    Jahre(2002, 2002, 4500, kQuelleBBGRV), Jahre(2003, 2003, 5100, kQuelleBBGRV),
    Jahre(2004, 2004, 5150, kQuelleBBGRV), Jahre(2005, 2005, 5200, kQuelleBBGRV),
    Jahre(2006, 2007, 5250, kQuelleBBGRV), Jahre(2008, 2008, 5300, kQuelleBBGRV),
    Jahre(2009, 2009, 5400, kQuelleBBGRV), Jahre(2010, 2011, 5500, kQuelleBBGRV),
    Jahre(2012, 2012, 5600, kQuelleBBGRV), Jahre(2013, 2013, 5800, kQuelleBBGRV),
    Jahre(2014, 2014, 5950, kQuelleBBGRV), Jahre(2015, 2015, 6050, kQuelleBBGRV),
    Jahre(2016, 2016, 6200, kQuelleBBGRV), Jahre(2017, 2017, 6350, kQuelleBBGRV),
    Jahre(2018, 2018, 6500, kQuelleBBGRV), Jahre(2019, 2019, 6700, kQuelleBBGRV),
    Jahre(2020, 2020, 6900, kQuelleBBGRV), Jahre(2021, 2021, 7100, kQuelleBBGRV),
    Jahre(2022, 2022, 7050, kQuelleBBGRV), Jahre(2023, 2023, 7300, kQuelleBBGRV),
    Jahre(2024, 2024, 7550, kQuelleBBGRV), Jahre(2025, 2025, 8050, kQuelleBBGRV),
    Jahre(2026, 2026, 8450, kQuelleBBGRV), Jahre(2027, kJahreswerteBis, 8850, kQuelleBBGRV),
};
static_assert(Lueckenlos(kBBGRVWest, kJahreswerteBis));

// General pension insurance, east (one ceiling with the west from 2025).
inline constexpr TJahresWert kBBGRVOst[] = {
    Wechsel(1990, 7, 0, 2700, kQuelleBBGRV), Wechsel(1991, 7, 3000, 3400, kQuelleBBGRV),
    Jahre(1992, 1992, 4800, kQuelleBBGRV),   Jahre(1993, 1993, 5300, kQuelleBBGRV),
    Jahre(1994, 1994, 5900, kQuelleBBGRV),   Jahre(1995, 1995, 6400, kQuelleBBGRV),
    Jahre(1996, 1996, 6800, kQuelleBBGRV),   Jahre(1997, 1997, 7100, kQuelleBBGRV),
    Jahre(1998, 1998, 7000, kQuelleBBGRV),   Jahre(1999, 1999, 7200, kQuelleBBGRV),
    Jahre(2000, 2000, 7100, kQuelleBBGRV),   Jahre(2001, 2001, 7300, kQuelleBBGRV),
    Jahre(2002, 2002, 3750, kQuelleBBGRV),   Jahre(2003, 2003, 4250, kQuelleBBGRV),
    Jahre(2004, 2004, 4350, kQuelleBBGRV),   Jahre(2005, 2006, 4400, kQuelleBBGRV),
    Jahre(2007, 2007, 4550, kQuelleBBGRV),   Jahre(2008, 2008, 4500, kQuelleBBGRV),
    Jahre(2009, 2009, 4550, kQuelleBBGRV),   Jahre(2010, 2010, 4650, kQuelleBBGRV),
    Jahre(2011, 2012, 4800, kQuelleBBGRV),   Jahre(2013, 2013, 4900, kQuelleBBGRV),
    Jahre(2014, 2014, 5000, kQuelleBBGRV),   Jahre(2015, 2015, 5200, kQuelleBBGRV),
    Jahre(2016, 2016, 5400, kQuelleBBGRV),   Jahre(2017, 2017, 5700, kQuelleBBGRV),
    Jahre(2018, 2018, 5800, kQuelleBBGRV),   Jahre(2019, 2019, 6150, kQuelleBBGRV),
    Jahre(2020, 2020, 6450, kQuelleBBGRV),   Jahre(2021, 2021, 6700, kQuelleBBGRV),
    Jahre(2022, 2022, 6750, kQuelleBBGRV),   Jahre(2023, 2023, 7100, kQuelleBBGRV),
    Jahre(2024, 2024, 7450, kQuelleBBGRV),   Jahre(2025, 2025, 8050, kQuelleBBGRV),
    Jahre(2026, 2026, 8450, kQuelleBBGRV),   Jahre(2027, kJahreswerteBis, 8850, kQuelleBBGRV),
};
static_assert(Lueckenlos(kBBGRVOst, kJahreswerteBis));

// Miners' pension insurance, west.
inline constexpr TJahresWert kBBGKnWest[] = {
    Jahre(1990, 1990, 7800, kQuelleBBGKn),
    Jahre(1991, 1991, 8000, kQuelleBBGKn),
    Jahre(1992, 1992, 8400, kQuelleBBGKn),
    Jahre(1993, 1993, 8900, kQuelleBBGKn),
    Jahre(1994, 1994, 9400, kQuelleBBGKn),
    Jahre(1995, 1995, 9600, kQuelleBBGKn),
    Jahre(1996, 1996, 9800, kQuelleBBGKn),
    Jahre(1997, 1997, 10100, kQuelleBBGKn),
    Jahre(1998, 1998, 10300, kQuelleBBGKn),
    Jahre(1999, 1999, 10400, kQuelleBBGKn),
    Jahre(2000, 2000, 10600, kQuelleBBGKn),
    Jahre(2001, 2001, 10700, kQuelleBBGKn),
    Jahre(2002, 2002, 5550, kQuelleBBGKn),
    Jahre(2003, 2003, 6250, kQuelleBBGKn),
    Jahre(2004, 2004, 6350, kQuelleBBGKn),
    Jahre(2005, 2005, 6400, kQuelleBBGKn),
    Jahre(2006, 2007, 6450, kQuelleBBGKn),
    Jahre(2008, 2008, 6550, kQuelleBBGKn),
    Jahre(2009, 2009, 6650, kQuelleBBGKn),
    Jahre(2010, 2010, 6800, kQuelleBBGKn),
    Jahre(2011, 2011, 6750, kQuelleBBGKn),
    Jahre(2012, 2012, 6900, kQuelleBBGKn),
    Jahre(2013, 2013, 7100, kQuelleBBGKn),
    Jahre(2014, 2014, 7300, kQuelleBBGKn),
    Jahre(2015, 2015, 7450, kQuelleBBGKn),
    Jahre(2016, 2016, 7650, kQuelleBBGKn),
    Jahre(2017, 2017, 7850, kQuelleBBGKn),
    Jahre(2018, 2018, 8000, kQuelleBBGKn),
    Jahre(2019, 2019, 8200, kQuelleBBGKn),
    Jahre(2020, 2020, 8450, kQuelleBBGKn),
    Jahre(2021, 2021, 8700, kQuelleBBGKn),
    Jahre(2022, 2022, 8650, kQuelleBBGKn),
    Jahre(2023, 2023, 8950, kQuelleBBGKn),
    Jahre(2024, 2024, 9300, kQuelleBBGKn),
    Jahre(2025, 2025, 9900, kQuelleBBGKn),
    Jahre(2026, 2026, 10400, kQuelleBBGKn),
    Jahre(2027, kJahreswerteBis, 10900, kQuelleBBGKn),
};
static_assert(Lueckenlos(kBBGKnWest, kJahreswerteBis));

// Miners' pension insurance, east.
inline constexpr TJahresWert kBBGKnOst[] = {
    Wechsel(1990, 7, 0, 2700, kQuelleBBGKn),
    Wechsel(1991, 7, 3000, 3400, kQuelleBBGKn),
    Jahre(1992, 1992, 5900, kQuelleBBGKn),
    Jahre(1993, 1993, 6500, kQuelleBBGKn),
    Jahre(1994, 1994, 7300, kQuelleBBGKn),
    Jahre(1995, 1995, 7800, kQuelleBBGKn),
    Jahre(1996, 1996, 8400, kQuelleBBGKn),
    Jahre(1997, 1997, 8700, kQuelleBBGKn),
    Jahre(1998, 1998, 8600, kQuelleBBGKn),
    Jahre(1999, 1999, 8800, kQuelleBBGKn),
    Jahre(2000, 2000, 8700, kQuelleBBGKn),
    Jahre(2001, 2001, 9000, kQuelleBBGKn),
    Jahre(2002, 2002, 4650, kQuelleBBGKn),
    Jahre(2003, 2003, 5250, kQuelleBBGKn),
    Jahre(2004, 2004, 5350, kQuelleBBGKn),
    Jahre(2005, 2006, 5400, kQuelleBBGKn),
    Jahre(2007, 2008, 5550, kQuelleBBGKn),
    Jahre(2009, 2009, 5600, kQuelleBBGKn),
    Jahre(2010, 2010, 5700, kQuelleBBGKn),
    Jahre(2011, 2012, 5900, kQuelleBBGKn),
    Jahre(2013, 2013, 6050, kQuelleBBGKn),
    Jahre(2014, 2014, 6150, kQuelleBBGKn),
    Jahre(2015, 2015, 6350, kQuelleBBGKn),
    Jahre(2016, 2016, 6650, kQuelleBBGKn),
    Jahre(2017, 2017, 7000, kQuelleBBGKn),
    Jahre(2018, 2018, 7150, kQuelleBBGKn),
    Jahre(2019, 2019, 7600, kQuelleBBGKn),
    Jahre(2020, 2020, 7900, kQuelleBBGKn),
    Jahre(2021, 2021, 8250, kQuelleBBGKn),
    Jahre(2022, 2022, 8350, kQuelleBBGKn),
    Jahre(2023, 2023, 8700, kQuelleBBGKn),
    Jahre(2024, 2024, 9200, kQuelleBBGKn),
    Jahre(2025, 2025, 9900, kQuelleBBGKn),
    Jahre(2026, 2026, 10400, kQuelleBBGKn),
    Jahre(2027, kJahreswerteBis, 10900, kQuelleBBGKn),
};
static_assert(Lueckenlos(kBBGKnOst, kJahreswerteBis));

// Health and care insurance in cents a month, built in from 2003; before, three quarters of
// the pension ceiling.
inline constexpr TJahresWert kBBGKVCent[] = {
    Jahre(1990, 2002, 0, kQuelleBBGKV),      Jahre(2003, 2003, 345000, kQuelleBBGKV),
    Jahre(2004, 2004, 348750, kQuelleBBGKV), Jahre(2005, 2005, 352500, kQuelleBBGKV),
    Jahre(2006, 2007, 356250, kQuelleBBGKV), Jahre(2008, 2008, 360000, kQuelleBBGKV),
    Jahre(2009, 2009, 367500, kQuelleBBGKV), Jahre(2010, 2010, 375000, kQuelleBBGKV),
    Jahre(2011, 2011, 371250, kQuelleBBGKV), Jahre(2012, 2012, 382500, kQuelleBBGKV),
    Jahre(2013, 2013, 393750, kQuelleBBGKV), Jahre(2014, 2014, 405000, kQuelleBBGKV),
    Jahre(2015, 2015, 412500, kQuelleBBGKV), Jahre(2016, 2016, 423750, kQuelleBBGKV),
    Jahre(2017, 2017, 435000, kQuelleBBGKV), Jahre(2018, 2018, 442500, kQuelleBBGKV),
    Jahre(2019, 2019, 453750, kQuelleBBGKV), Jahre(2020, 2020, 468750, kQuelleBBGKV),
    Jahre(2021, 2022, 483750, kQuelleBBGKV), Jahre(2023, 2023, 498750, kQuelleBBGKV),
    Jahre(2024, 2024, 517500, kQuelleBBGKV), Jahre(2025, 2025, 551250, kQuelleBBGKV),
    Jahre(2026, 2026, 581250, kQuelleBBGKV), Jahre(2027, kJahreswerteBis, 611250, kQuelleBBGKV),
};
static_assert(Lueckenlos(kBBGKVCent, kJahreswerteBis));

// Child benefit per child and month, 1990 to the last year: marks up to 2001, euro from 2002;
// the fourth child's amount holds for each further child. Before 1996 child benefit was paid by
// the family benefits office and does not appear on a payroll statement.

inline constexpr const char* kQuelleKindergeld = "§ 66 Abs. 1 EStG";
inline constexpr const char* kQuelleKindergeldVor1996 = "§ 10 BKGG a. F.: nicht über den Lohn";

// The first child; ten euro more per child from July 2019, one amount for every child from 2023.
inline constexpr TJahresWert kKindergeld1[] = {
    Jahre(1990, 1995, 0, kQuelleKindergeldVor1996),
    Jahre(1996, 1996, 200, kQuelleKindergeld),
    Jahre(1997, 1998, 220, kQuelleKindergeld),
    Jahre(1999, 1999, 250, kQuelleKindergeld),
    Jahre(2000, 2001, 270, kQuelleKindergeld),
    Jahre(2002, 2008, 154, kQuelleKindergeld),
    Jahre(2009, 2009, 164, kQuelleKindergeld),
    Jahre(2010, 2014, 184, kQuelleKindergeld),
    Jahre(2015, 2015, 188, kQuelleKindergeld),
    Jahre(2016, 2016, 190, kQuelleKindergeld),
    Jahre(2017, 2017, 192, kQuelleKindergeld),
    Jahre(2018, 2018, 194, kQuelleKindergeld),
    Wechsel(2019, 7, 194, 204, kQuelleKindergeld),
    Jahre(2020, 2020, 204, kQuelleKindergeld),
    Jahre(2021, 2022, 219, kQuelleKindergeld),
    Jahre(2023, 2024, 250, kQuelleKindergeld),
    Jahre(2025, 2025, 255, kQuelleKindergeld),
    Jahre(2026, 2026, 259, kQuelleKindergeld),
    Jahre(2027, kJahreswerteBis, 259, kQuelleKindergeld),
};
static_assert(Lueckenlos(kKindergeld1, kJahreswerteBis));

// The second child.
inline constexpr TJahresWert kKindergeld2[] = {
    Jahre(1990, 1995, 0, kQuelleKindergeldVor1996),
    Jahre(1996, 1996, 200, kQuelleKindergeld),
    Jahre(1997, 1998, 220, kQuelleKindergeld),
    Jahre(1999, 1999, 250, kQuelleKindergeld),
    Jahre(2000, 2001, 270, kQuelleKindergeld),
    Jahre(2002, 2008, 154, kQuelleKindergeld),
    Jahre(2009, 2009, 164, kQuelleKindergeld),
    Jahre(2010, 2014, 184, kQuelleKindergeld),
    Jahre(2015, 2015, 188, kQuelleKindergeld),
    Jahre(2016, 2016, 190, kQuelleKindergeld),
    Jahre(2017, 2017, 192, kQuelleKindergeld),
    Jahre(2018, 2018, 194, kQuelleKindergeld),
    Wechsel(2019, 7, 194, 204, kQuelleKindergeld),
    Jahre(2020, 2020, 204, kQuelleKindergeld),
    Jahre(2021, 2022, 219, kQuelleKindergeld),
    Jahre(2023, 2024, 250, kQuelleKindergeld),
    Jahre(2025, 2025, 255, kQuelleKindergeld),
    Jahre(2026, 2026, 259, kQuelleKindergeld),
    Jahre(2027, kJahreswerteBis, 259, kQuelleKindergeld),
};
static_assert(Lueckenlos(kKindergeld2, kJahreswerteBis));

// The third child.
inline constexpr TJahresWert kKindergeld3[] = {
    Jahre(1990, 1995, 0, kQuelleKindergeldVor1996),
    Jahre(1996, 2001, 300, kQuelleKindergeld),
    Jahre(2002, 2008, 154, kQuelleKindergeld),
    Jahre(2009, 2009, 170, kQuelleKindergeld),
    Jahre(2010, 2014, 190, kQuelleKindergeld),
    Jahre(2015, 2015, 194, kQuelleKindergeld),
    Jahre(2016, 2016, 196, kQuelleKindergeld),
    Jahre(2017, 2017, 198, kQuelleKindergeld),
    Jahre(2018, 2018, 200, kQuelleKindergeld),
    Wechsel(2019, 7, 200, 210, kQuelleKindergeld),
    Jahre(2020, 2020, 210, kQuelleKindergeld),
    Jahre(2021, 2022, 225, kQuelleKindergeld),
    Jahre(2023, 2024, 250, kQuelleKindergeld),
    Jahre(2025, 2025, 255, kQuelleKindergeld),
    Jahre(2026, 2026, 259, kQuelleKindergeld),
    Jahre(2027, kJahreswerteBis, 259, kQuelleKindergeld),
};
static_assert(Lueckenlos(kKindergeld3, kJahreswerteBis));

// The fourth and each further child.
inline constexpr TJahresWert kKindergeld4[] = {
    Jahre(1990, 1995, 0, kQuelleKindergeldVor1996),
    Jahre(1996, 2001, 350, kQuelleKindergeld),
    Jahre(2002, 2008, 179, kQuelleKindergeld),
    Jahre(2009, 2009, 195, kQuelleKindergeld),
    Jahre(2010, 2014, 215, kQuelleKindergeld),
    Jahre(2015, 2015, 219, kQuelleKindergeld),
    Jahre(2016, 2016, 221, kQuelleKindergeld),
    Jahre(2017, 2017, 223, kQuelleKindergeld),
    Jahre(2018, 2018, 225, kQuelleKindergeld),
    Wechsel(2019, 7, 225, 235, kQuelleKindergeld),
    Jahre(2020, 2020, 235, kQuelleKindergeld),
    Jahre(2021, 2024, 250, kQuelleKindergeld),
    Jahre(2025, 2025, 255, kQuelleKindergeld),
    Jahre(2026, 2026, 259, kQuelleKindergeld),
    Jahre(2027, kJahreswerteBis, 259, kQuelleKindergeld),
};
static_assert(Lueckenlos(kKindergeld4, kJahreswerteBis));

// The employee chambers' contributions of Bremen and the Saarland, 1990 to the last year.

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
static_assert(Lueckenlos(kKammerSatzBr, kJahreswerteBis));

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
static_assert(Lueckenlos(kKammerFreigrenzeBrCent, kJahreswerteBis));

// The Saarland's rate in hundredths of a percent, 0.15 throughout.
inline constexpr TJahresWert kKammerSatzSL[] = {
    Jahre(1990, 2025, 15, kQuelleKammerSL),
    Jahre(2026, 2026, 15, kQuelleKammerSL),
    Jahre(2027, kJahreswerteBis, 15, kQuelleKammerSL),
};
static_assert(Lueckenlos(kKammerSatzSL, kJahreswerteBis));

// The monthly reference value of social insurance (Bezugsgröße), whole units of the year's
// currency; the annual value is a multiple of 840 marks or 420 euro. The east's is held from 2002
// to 2024 (0: not held); from 2025 both are one.
inline constexpr const char* kQuelleBezugsgroesse =
    "§ 18 SGB IV, Sozialversicherungs-Rechengrößenverordnung des Jahres";

// The west, and everywhere where no value of the east is held.
inline constexpr TJahresWert kBezugsgroesseWest[] = {
    Jahre(1990, 1990, 3290, kQuelleBezugsgroesse),
    Jahre(1991, 1991, 3360, kQuelleBezugsgroesse),
    Jahre(1992, 1992, 3500, kQuelleBezugsgroesse),
    Jahre(1993, 1993, 3710, kQuelleBezugsgroesse),
    Jahre(1994, 1994, 3920, kQuelleBezugsgroesse),
    Jahre(1995, 1995, 4060, kQuelleBezugsgroesse),
    Jahre(1996, 1996, 4130, kQuelleBezugsgroesse),
    Jahre(1997, 1997, 4270, kQuelleBezugsgroesse),
    Jahre(1998, 1998, 4340, kQuelleBezugsgroesse),
    Jahre(1999, 1999, 4410, kQuelleBezugsgroesse),
    Jahre(2000, 2001, 4480, kQuelleBezugsgroesse),
    Jahre(2002, 2002, 2345, kQuelleBezugsgroesse),
    Jahre(2003, 2003, 2380, kQuelleBezugsgroesse),
    Jahre(2004, 2005, 2415, kQuelleBezugsgroesse),
    Jahre(2006, 2007, 2450, kQuelleBezugsgroesse),
    Jahre(2008, 2008, 2485, kQuelleBezugsgroesse),
    Jahre(2009, 2009, 2520, kQuelleBezugsgroesse),
    Jahre(2010, 2011, 2555, kQuelleBezugsgroesse),
    Jahre(2012, 2012, 2625, kQuelleBezugsgroesse),
    Jahre(2013, 2013, 2695, kQuelleBezugsgroesse),
    Jahre(2014, 2014, 2765, kQuelleBezugsgroesse),
    Jahre(2015, 2015, 2835, kQuelleBezugsgroesse),
    Jahre(2016, 2016, 2905, kQuelleBezugsgroesse),
    Jahre(2017, 2017, 2975, kQuelleBezugsgroesse),
    Jahre(2018, 2018, 3045, kQuelleBezugsgroesse),
    Jahre(2019, 2019, 3115, kQuelleBezugsgroesse),
    Jahre(2020, 2020, 3185, kQuelleBezugsgroesse),
    Jahre(2021, 2022, 3290, kQuelleBezugsgroesse),
    Jahre(2023, 2023, 3395, kQuelleBezugsgroesse),
    Jahre(2024, 2024, 3535, kQuelleBezugsgroesse),
    Jahre(2025, 2025, 3745, kQuelleBezugsgroesse),
    Jahre(2026, kJahreswerteBis, 3955, kQuelleBezugsgroesse),
};
static_assert(Lueckenlos(kBezugsgroesseWest, kJahreswerteBis));

// The east.
inline constexpr TJahresWert kBezugsgroesseOst[] = {
    Jahre(1990, 2001, 0, kQuelleBezugsgroesse),
    Jahre(2002, 2002, 1960, kQuelleBezugsgroesse),
    Jahre(2003, 2003, 1995, kQuelleBezugsgroesse),
    Jahre(2004, 2005, 2030, kQuelleBezugsgroesse),
    Jahre(2006, 2006, 2065, kQuelleBezugsgroesse),
    Jahre(2007, 2008, 2100, kQuelleBezugsgroesse),
    Jahre(2009, 2009, 2205, kQuelleBezugsgroesse),
    Jahre(2010, 2012, 2240, kQuelleBezugsgroesse),
    Jahre(2013, 2013, 2275, kQuelleBezugsgroesse),
    Jahre(2014, 2014, 2345, kQuelleBezugsgroesse),
    Jahre(2015, 2015, 2415, kQuelleBezugsgroesse),
    Jahre(2016, 2016, 2520, kQuelleBezugsgroesse),
    Jahre(2017, 2017, 2660, kQuelleBezugsgroesse),
    Jahre(2018, 2018, 2695, kQuelleBezugsgroesse),
    Jahre(2019, 2019, 2870, kQuelleBezugsgroesse),
    Jahre(2020, 2020, 3010, kQuelleBezugsgroesse),
    Jahre(2021, 2021, 3115, kQuelleBezugsgroesse),
    Jahre(2022, 2022, 3150, kQuelleBezugsgroesse),
    Jahre(2023, 2023, 3290, kQuelleBezugsgroesse),
    Jahre(2024, 2024, 3465, kQuelleBezugsgroesse),
    Jahre(2025, 2025, 3745, kQuelleBezugsgroesse),
    Jahre(2026, kJahreswerteBis, 3955, kQuelleBezugsgroesse),
};
static_assert(Lueckenlos(kBezugsgroesseOst, kJahreswerteBis));

struct TJahreswertTabelle {
    const char* name;
    std::span<const TJahresWert> zeilen;
};

// Every table, for the checks that walk them all.
std::span<const TJahreswertTabelle> AlleJahreswerte();
