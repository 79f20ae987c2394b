#pragma once
// The monthly reference value of social insurance (Bezugsgröße, SGB IV section 18) by year, and
// the limit it sets for pensions in health and care insurance.
//
// The values are the statutory tables' (Jahreswerte.h), whole units of the year's currency
// (marks up to 2001, euro after); every later year takes the last. The east's value is held from
// 2002 to 2024; from 2025 both are one.

// The monthly reference value of the west or the east; the west's where no value of the east is
// held.
double BezugsgroesseMonat(int jahr, bool ost);

// One twentieth of the monthly reference value in cents of the year's currency (SGB V section
// 226 (2)): pensions of a month up to it bear no health or care contributions, and from 2020 a
// company pension is relieved of it in health insurance. Health insurance takes the west's value
// everywhere from 2001 (SGB V section 309); for the east of the years before, the west's is taken
// too, as its own is not held.
double VersorgungsbezugGrenzeCent(int jahr);

// From 2020 a company pension is relieved of the limit in health insurance (not in care), by the
// Act on the allowance for company pensions in health insurance.
bool VersorgungsbezugFreibetragKV(int jahr);
