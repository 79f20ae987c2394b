#pragma once
// The contribution ceilings per month, 1990 to the last year (the annual social-insurance values
// ordinances). The east's of 1990 hold from the currency union in July: 2,700 marks for both
// pension insurances, none before; in the first half of 1991 the east had one ceiling of 3,000
// marks for both; 2012's miners' ceilings are 6,900 and 5,900 euro as the ordinance of that year
// sets them. Marks up to 2001, euro from 2002.
#include "Jahreswerte/JahresTabelle.h"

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
static_assert(Lueckenlos(kBBGRVWest));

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
static_assert(Lueckenlos(kBBGRVOst));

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
static_assert(Lueckenlos(kBBGKnWest));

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
static_assert(Lueckenlos(kBBGKnOst));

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
static_assert(Lueckenlos(kBBGKVCent));
