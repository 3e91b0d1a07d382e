#include "SensitivityReport.h"
#include "Cases.h"
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

std::vector<std::string> Lines(const std::vector<TCondition>& conds, TTarget target,
                               char separator = '.') {
    const TExactRegion region = ExactRegion(conds);
    const TExactOptimum optimum = ExactOptimum(region, target);
    const auto s = Sensitivity(conds, region, optimum, target);
    return SensitivityLines(SensitivityTable(conds, region, optimum, s, target, separator));
}

} // namespace

TEST(SensitivityReportTest, TextbookProblemWholeSection) {
    const std::vector<TCondition> conds = {
        Make(1, 0, RelLessEqual, 4), Make(0, 2, RelLessEqual, 12), Make(3, 2, RelLessEqual, 18)};
    const std::vector<std::string> expected = {
        "Sensitivity:",
        " at the vertex (2, 6)",
        "     condition        slack  binding  shadow price  rhs range",
        " (1) x1 <= 4          2      no       0             [2, ∞)",
        " (2) 2x2 <= 12        0      yes      3/2 (1.50)    [6, 18]",
        " (3) 3x1 + 2x2 <= 18  0      yes      1             [12, 24]",
        " c1 range (c2 fixed): [0, 15/2 (7.50)]",
        " c2 range (c1 fixed): [2, ∞)",
        " c1 : c2 keeping the vertex optimal: from 3 : 2 to 0 : 1",
        " reduced cost of x1: 0; of x2: 0",
    };
    EXPECT_EQ(Lines(conds, {3, 5, false}), expected);
}

TEST(SensitivityReportTest, DegenerateRatesAndMissingAnalysis) {
    // Three lines through (0, 2), the axis x1 = 0 among them: no single price for x1 + 2x2 <= 4.
    const std::vector<TCondition> degenerate = {Make(1, 4, RelLessEqual, 8),
                                                Make(1, 2, RelLessEqual, 4)};
    const auto d = Lines(degenerate, {3, 9, false});
    ASSERT_GE(d.size(), 2u);
    EXPECT_NE(d[1].find("degenerate"), std::string::npos) << d[1];
    bool twoRates = false;
    for (const std::string& line : d)
        twoRates = twoRates || line.find("up ") != std::string::npos;
    EXPECT_TRUE(twoRates);

    struct Case {
        std::vector<TCondition> conds;
        TTarget target;
    } none[] = {
        {{Make(1, 1, RelLessEqual, 2), Make(1, 1, RelGreaterEqual, 5)}, {1, 1, false}},
        {{Make(1, -1, RelLessEqual, 2)}, {1, 1, false}},
    };
    for (const Case& k : none) {
        const auto lines = Lines(k.conds, k.target);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].rfind(" no sensitivity: ", 0), 0u) << lines[1];
    }
}

TEST(SensitivityReportTest, CellsUseTheSeparatorAndShowBothEnds) {
    EXPECT_EQ(FractionCell(MakeFraction(3, 2), ','), "3/2 (1,50)");
    EXPECT_EQ(FractionCell(MakeFraction(-4, 1), ','), "-4");
    EXPECT_EQ(RangeCell(std::nullopt, MakeFraction(0, 1), '.'), "(-∞, 0]");
    EXPECT_EQ(RangeCell(MakeFraction(2, 1), std::nullopt, '.'), "[2, ∞)");
}
