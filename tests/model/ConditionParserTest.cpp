#include "ConditionParser.h"
#include "ExactDecimal.h"
#include "Fakes.h"
#include <gtest/gtest.h>
#include <optional>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

constexpr int Ge = RelGreaterEqual, Le = RelLessEqual, Eq = RelEqual;

TEST(ConditionParserTest, ReadsConditionsAsPeopleWriteThem) {
    struct Case {
        const char* text;
        TCondition expected;
        char separator = '.';
    } cases[] = {
        {"3x1 + 2x2 <= 18", Cond(3, 2, Le, 18)},
        {"x1 <= 4", Cond(1, 0, Le, 4)},
        {"-x1 + x2 >= -2", Cond(-1, 1, Ge, -2)},
        {"x1 - x2 = 0", Cond(1, -1, Eq, 0)},
        {"2 x1 + 3.5 x2 <= 7", Cond(4, 7, Le, 14)},
        {"2x1+4x2<=8", Cond(2, 4, Le, 8)}, // whole numbers are kept as typed
        {"  2X2 +3x1\t\u2265 6 ", Cond(3, 2, Ge, 6)},
        {"x1 \u2264 4", Cond(1, 0, Le, 4)},
        {"x1 =< 4", Cond(1, 0, Le, 4)},
        {"x1 => 4", Cond(1, 0, Ge, 4)},
        {"x1 == 4", Cond(1, 0, Eq, 4)},
        {"\u2212x1 \u2265 \u22123", Cond(-1, 0, Ge, -3)},
        {"3*x1 - 0.5 * x2 >= 1.25", Cond(12, -2, Ge, 5)},
        {"1e3x1 + x2 <= 2.5E-1", Cond(4000, 4, Le, 1)},
        {"0.1x1 + 0.2x2 <= 0.3", Cond(1, 2, Le, 3)},
        {".5x1 + 5.x2 <= 1", Cond(1, 10, Le, 2)},
        {"1e-30x1 <= 3e-30", Cond(1, 0, Le, 3)},
        {"0x1 + x2 <= -0", Cond(0, 1, Le, 0)},
        {"4 >= x1", Cond(1, 0, Le, 4)},
        {"18 = 3x1 + 2x2", Cond(3, 2, Eq, 18)},
        {"x1 <= x2", Cond(1, -1, Le, 0)},
        {"x1 + 3 <= 2x1 + 5", Cond(-1, 0, Le, 2)},
        {"x1 + x2 <= 2147483647", Cond(1, 1, Le, 2147483647)},
        {"x1 >= -2147483648", Cond(1, 0, Ge, -2147483647 - 1)},
        {"0.5x1 <= 1073741823.5", Cond(1, 0, Le, 2147483647)},
        {"1,5x1 <= 3", Cond(1, 0, Le, 2), ','},
        {"1.5x1 + 3x2 <= 4.5", Cond(1, 2, Le, 3), ','},
        // both coefficients 0 where that never holds: a condition that leaves no feasible point
        {"0x1 + 0x2 >= 5", Cond(0, 0, Ge, 5)},
        {"0x1 + 0x2 >= 0.5", Cond(0, 0, Ge, 1)},
        {"x1 = x1 + 1", Cond(0, 0, Eq, 1)},
        // fractions, as the target's fields take them: scaled to whole numbers
        {"3/2 x1 + x2 <= 4", Cond(3, 2, Le, 8)},
        {"x1 + 1/3x2 >= 2/3", Cond(3, 1, Ge, 2)},
        {"-1/2 x1 <= 7 / 4", Cond(-2, 0, Le, 7)},
        {"2/4 x1 + 1/2 x2 = 1", Cond(1, 1, Eq, 2)},
        {"0.5/2 x1 <= 1", Cond(1, 0, Le, 4)},
        {"3/2x1 <= 1.5", Cond(1, 0, Le, 1)},
    };
    for (const auto& k : cases) {
        const TConditionParse r = ParseCondition(k.text, k.separator);
        ASSERT_TRUE(r.Ok) << k.text << ": " << r.Position << " " << r.Message;
        EXPECT_EQ(r.Condition, k.expected) << k.text << " gives " << ConditionLine(r.Condition);
    }
}

// With the variables' names a problem file gave, conditions read as the file writes them;
// x1 and x2 still read, a name reads only whole and as written.
TEST(ConditionParserTest, ReadsTheVariablesNames) {
    const TVariableNames furniture{"chairs", "tables"}, prefix{"ab", "a"},
        german{"gr\u00f6\u00dfe", "gewicht"};
    struct Case {
        const TVariableNames& names;
        const char* text;
        std::optional<TCondition> expected; // none: refused where the name begins
    } cases[] = {
        {furniture, "3 chairs + 2 tables <= 18", Cond(3, 2, Le, 18)},
        {furniture, "3chairs+2tables<=18", Cond(3, 2, Le, 18)},
        {furniture, "tables >= chairs", Cond(-1, 1, Ge, 0)},
        {furniture, "x1 + tables <= 5", Cond(1, 1, Le, 5)},
        {furniture, "chairs\u22644", Cond(1, 0, Le, 4)},
        {prefix, "a + 2ab <= 3", Cond(2, 1, Le, 3)},
        {german, "gr\u00f6\u00dfe + 2 gewicht <= 9", Cond(1, 2, Le, 9)},
        {furniture, "Chairs <= 4", std::nullopt},
        {furniture, "chairsx <= 4", std::nullopt},
        {furniture, "chairs.1 <= 4", std::nullopt},
        {german, "gr\u00f6\u00dfer <= 4", std::nullopt},
    };
    for (const auto& k : cases) {
        const TConditionParse r = ParseCondition(k.text, '.', k.names);
        ASSERT_EQ(r.Ok, k.expected.has_value()) << k.text << ": " << r.Message;
        if (k.expected)
            EXPECT_EQ(r.Condition, *k.expected) << k.text;
        else
            EXPECT_EQ(r.Position, 0u) << k.text;
    }
}

TEST(ConditionParserTest, PointsAtWhatItCannotRead) {
    struct Case {
        const char* text;
        std::size_t position;
        const char* message;
    } cases[] = {
        {"", 0, "expected a condition such as 3x1 + 2x2 <= 18"},
        {"   ", 3, "expected a condition such as 3x1 + 2x2 <= 18"},
        {"3x1 + 2x2 18", 10, "expected a relation <=, >= or ="},
        {"3x1 + 2x2", 9, "expected a relation <=, >= or ="},
        {"3y <= 4", 1, "expected x1 or x2"},
        {"x3 <= 4", 0, "expected x1 or x2"},
        {"x12 <= 4", 0, "expected x1 or x2"},
        {"2x1 + 3* <= 1", 9, "expected x1 or x2"},
        {"x1 + + x2 <= 3", 5, "expected a number, x1 or x2"},
        {"\u2264 4", 0, "expected a number, x1 or x2"},
        {"x1 <= ", 6, "expected a number, x1 or x2"},
        {"x1 + x1 <= 4", 5, "x1 appears twice on this side"},
        {"x1 <= x2 - 2x2", 12, "x2 appears twice on this side"},
        {"4 + 5 >= x1", 4, "only one number without x1 or x2 on each side"},
        {"x1 < 4", 3, "strict < and > are not conditions; use <= or >="},
        {"x1 > 4", 3, "strict < and > are not conditions; use <= or >="},
        {"x1 <= 4 <= 5", 8, "only one relation in a condition"},
        {"x1 <= 4 5", 8, "unexpected text after the condition"},
        {"x1 \u2264 4 ;", 7, "unexpected text after the condition"}, // counted in characters
        {"1,5x1 <= 3", 1, "use a point as the decimal separator"},
        {"0x1 + 0x2 <= 5", 0, "both coefficients are 0"},
        {"x1 <= x1 + 5", 0, "both coefficients are 0"},
        {"3 <= 4", 0, "a condition needs x1 or x2"},
        {"x1 <= 2147483648", 6, "value does not fit in 32 bits"},
        {"x1 >= -2147483649", 7, "value does not fit in 32 bits"},
        {"0.3x1 + 715827883x2 <= 1", 8, "value does not fit in 32 bits"},
        {"x1 - 4294967296x2 >= 1", 5, "value does not fit in 32 bits"},
        {"1e-40x1 <= 1", 0, "number out of range"},
        {"x1 <= 1e38", 6, "number out of range"},
        {"x1 <= 1e2000000000", 6, "exponent out of range"},
        {"1/0 x1 <= 1", 2, "a denominator of 0"},
        {"1/ x1 <= 1", 3, "expected a whole denominator"},
        {"1/2000000 x1 <= 1", 2, "denominator out of range (at most 1000000)"},
        {"12345678901234567891x1 <= 1", 0,
         "too many digits (at most 19 between the first and last that is not 0)"},
    };
    for (const auto& k : cases) {
        const TConditionParse r = ParseCondition(k.text);
        EXPECT_FALSE(r.Ok) << k.text;
        EXPECT_EQ(r.Position, k.position) << k.text;
        EXPECT_EQ(r.Message, k.message) << k.text;
    }
}

TEST(ExactDecimalTest, DoublesReadAsTheirShortestDecimal) {
    struct Case {
        double value;
        TDecimal expected;
    } cases[] = {
        {0.1, {false, 1, -1}},
        {-2.5e-5, {true, 25, -6}},
        {1e300, {false, 1, 300}},
        {9007199254740993.0, {false, 9007199254740992, 0}}, // 2^53 + 1 is no double
        {123456789012.0, {false, 123456789012, 0}},
        {1200.0, {false, 12, 2}},
        {-0.0, {false, 0, 0}},
        // written out in full, the shortest text would have 20 digits: more than a decimal holds
        {-43568983879050330112.0, {true, 4356898387905033, 4}},
        {1.7976931348623157e308, {false, 17976931348623157, 292}},
    };
    for (const auto& k : cases)
        EXPECT_EQ(DecimalOf(k.value), k.expected) << k.value;
}

TEST(ExactDecimalTest, ScalingReportsItsFactor) {
    struct Case {
        std::vector<double> values;
        std::vector<std::int32_t> expected;
        std::uint64_t up, down;
    } cases[] = {
        {{2, 3.5, 7}, {4, 7, 14}, 2, 1},
        {{1.5, 3}, {1, 2}, 2, 3},
        {{-6, 9}, {-6, 9}, 1, 1},       // whole: kept
        {{1e-30, 2e-30}, {1, 2}, 0, 0}, // the factor 10^30 exceeds 64 bits
    };
    for (const auto& k : cases) {
        std::vector<TAddend> addends;
        for (const double v : k.values)
            addends.push_back({addends.size(), DecimalOf(v)});
        const TWhole w = ScaleToWhole(addends, addends.size());
        EXPECT_EQ(w.Values, k.expected) << k.values[0];
        EXPECT_EQ(w.FactorUp, k.up) << k.values[0];
        EXPECT_EQ(w.FactorDown, k.down) << k.values[0];
    }
}

} // namespace
