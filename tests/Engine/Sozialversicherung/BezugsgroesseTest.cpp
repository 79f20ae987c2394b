#include "Engine/Sozialversicherung/Bezugsgroesse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The pensions' limit at the changes of currency, region and law.
struct Grenze {
    const char* name;
    int jahr;
    double cent; // in cents of the year's currency
};
const Grenze kGrenzen[] = {
    {"marks_1990", 1990, 16450},    {"marks_2001", 2001, 22400}, {"euro_2002", 2002, 11725},
    {"year_2009", 2009, 12600},     {"year_2019", 2019, 15575},  {"year_2020", 2020, 15925},
    {"year_2024", 2024, 17675},     {"year_2025", 2025, 18725},  {"year_2026", 2026, 19775},
    {"later_as_last", 2027, 19775},
};
class VersorgungsbezugGrenzeTest : public testing::TestWithParam<Grenze> {};
TEST_P(VersorgungsbezugGrenzeTest, ATwentiethOfTheMonthlyValue)
{
    EXPECT_DOUBLE_EQ(VersorgungsbezugGrenzeCent(GetParam().jahr), GetParam().cent);
}
INSTANTIATE_TEST_SUITE_P(Bezugsgroesse, VersorgungsbezugGrenzeTest, testing::ValuesIn(kGrenzen),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Bezugsgroesse, EastWhereHeldElseWest)
{
    EXPECT_DOUBLE_EQ(BezugsgroesseMonat(2019, true), 2870);
    EXPECT_DOUBLE_EQ(BezugsgroesseMonat(2019, false), 3115);
    EXPECT_DOUBLE_EQ(BezugsgroesseMonat(2025, true), 3745);
    EXPECT_DOUBLE_EQ(BezugsgroesseMonat(1995, true), 4060);
}

TEST(Bezugsgroesse, AllowanceInHealthInsuranceFrom2020)
{
    EXPECT_FALSE(VersorgungsbezugFreibetragKV(2019));
    EXPECT_TRUE(VersorgungsbezugFreibetragKV(2020));
}

} // namespace
