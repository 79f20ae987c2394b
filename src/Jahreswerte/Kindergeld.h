#pragma once
// Child benefit per child and month, 1990 to the last year: marks up to 2001, euro from 2002;
// the fourth child's amount holds for each further child. Before 1996 child benefit was paid by
// the family benefits office and does not appear on a payroll statement.
#include "Jahreswerte/JahresTabelle.h"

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
static_assert(Lueckenlos(kKindergeld1));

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
static_assert(Lueckenlos(kKindergeld2));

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
static_assert(Lueckenlos(kKindergeld3));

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
static_assert(Lueckenlos(kKindergeld4));
