#pragma once
// The calculations (no Qt), one folder a domain. Most headers are named after the class they
// hold; these name none of theirs:
//
//   Abrechnung/BruttoSuche.h           TBruttoFund, TNetto: the gross pay searched for a net pay
//   Abrechnung/LohnSVTabelle.h         SVTabellenVorgabenAus: a contribution table's settings
//                                      taken from a payroll statement
//   Einkommensteuer/EStLib.h           reliefs, trade-tax credit, additional table and surcharge
//                                      of the income tax (free routines)
//   Einkommensteuer/EStTab.h           the tariff periods TEStTab88 to TEStTab26
//   Geringfuegig/Geringf.h             TGeringfuegigDaten and TGeringfuegigBerechnung
//   Lohnsteuer/LStLib.h                CreateLStTab, the wage-tax tariff of a year and month, and
//                                      the map of the tariff classes
//   Lohnsteuer/LStTab11bis15.h         the tariff classes of 2011 to 2015
//   Lohnsteuer/LStTab16bis21.h         the tariff classes of 2016 to 2021
//   Lohnsteuer/LStTab22bis23.h         the tariff classes of 2022 and 2023 with their amendments
//   Lohnsteuer/LStTab24bis25.h         the tariff classes of 2024 and 2025 with their amendments
//   Lohnsteuer/LStTabDezember.h        TLStTab15Dez, TLStTab24Dez: the December recomputations
//   Lohnsteuer/LStRegeln.h             the wage-tax rules the windows show by year
//   Lohnsteuer/SolZSatz.h              the solidarity surcharge's rate by year
//   Lohnsteuer/TabConst.h              NeinJa, the truth texts of printouts
//   Sozialversicherung/Bezugsgroesse.h the monthly reference value and the pensions' limit
//   Sozialversicherung/Gleitzone.h     the transition zone's rules month by month
//   Sozialversicherung/SVLib.h         first amount and step of the contribution tables
//   Sozialversicherung/SVTabelle.h     the rows of a contribution table (TSVTabellen...)
//   Stammdaten/StammDaten.h            TStammEintrag, TStammListeDaten: the master-data lists'
//                                      common calculation side
//   Vergleich/VerglBrg.h               TVergleichDaten, TVergleichBerechnung: two cases compared
