// The target's coefficients typed or given as text, over their common denominator, and written
// back as a person reads them.
#include "Target.h"
#include <gtest/gtest.h>

using namespace tesselo;

namespace {

using S = TCoefficientStatus;

// Limits are pinned from both sides. The size is judged on the value, not the numerator:
// "-2000000/2" is -1000000 and passes, "2000001/2" is 1000000.5 and does not. A denominator of
// 1000000000 still passes, 1000000001 is TooFine. A lone sign, a lone point or an open "3/" counts
// as Unfinished, so half-typed input is told apart from wrong input.
TEST(TargetTest, ReadsWholeNumbersDecimalsAndFractions) {
    struct Case {
        const char* text;
        char separator;
        S status;
        TRational value; // when a number
    } cases[] = {
        {"3", '.', S::Number, {3, 1}},
        {"-3/2", '.', S::Number, {-3, 2}},
        {"6/4", '.', S::Number, {3, 2}},
        {"1.5", '.', S::Number, {3, 2}},
        {"-0.25", '.', S::Number, {-1, 4}},
        {".5", '.', S::Number, {1, 2}},
        {"5.", '.', S::Number, {5, 1}},
        {"1,5", ',', S::Number, {3, 2}},
        {"1.5", ',', S::Number, {3, 2}}, // the point is always understood
        {"-0", '.', S::Number, {0, 1}},
        {"1000000", '.', S::Number, {1000000, 1}},
        {"-2000000/2", '.', S::Number, {-1000000, 1}},
        {"0.000000001", '.', S::Number, {1, 1000000000}},
        {"", '.', S::Unfinished, {}},
        {"-", '.', S::Unfinished, {}},
        {"3/", '.', S::Unfinished, {}},
        {".", '.', S::Unfinished, {}},
        {"-,", ',', S::Unfinished, {}},
        {"3/0", '.', S::NotANumber, {}},
        {"/3", '.', S::NotANumber, {}},
        {"1.5/2", '.', S::NotANumber, {}},
        {"3/-2", '.', S::NotANumber, {}},
        {"1,5", '.', S::NotANumber, {}},
        {"1.2.3", '.', S::NotANumber, {}},
        {"1e5", '.', S::NotANumber, {}},
        {"+5", '.', S::NotANumber, {}},
        {" 5", '.', S::NotANumber, {}},
        {"abc", '.', S::NotANumber, {}},
        {"1000001", '.', S::OutOfRange, {}},
        {"2000001/2", '.', S::OutOfRange, {}},
        {"-1000000.5", '.', S::OutOfRange, {}},
        {"99999999999999999999999", '.', S::OutOfRange, {}},
        {"0.0000000001", '.', S::TooFine, {}},
        {"1/1000000001", '.', S::TooFine, {}},
        {"0.12345678901234567890123", '.', S::TooFine, {}},
    };
    for (const auto& k : cases) {
        const TCoefficientRead read = ReadCoefficient(k.text, k.separator);
        EXPECT_EQ(read.Status, k.status) << k.text;
        // The rows with another status carry an empty value as filler, so what the read leaves in
        // Value on a failure is not pinned here.
        if (k.status == S::Number) {
            EXPECT_EQ(read.Value, k.value) << k.text;
        }
    }
}

// The denominator is the least common multiple of the two: -1/4 and 5/6 meet at 12, giving -3 and
// 10. The pair 1/999983 and 1/999979 shares no factor, so its denominator would be near 10^12,
// more than the 32-bit Den holds.
TEST(TargetTest, CommonDenominatorInLowestTerms) {
    // The 2 in this text belongs to the row 1/2 and 999999: over 2 the second numerator is
    // 1999998, past the limit.
    const std::string numerators = "Over their common denominator 2 the target's coefficients "
                                   "need numerators between -1000000 and 1000000.";
    struct Case {
        TRational c1, c2;
        std::int32_t C1, C2, Den; // when usable
        std::string wrong;
    } cases[] = {
        {{2, 1}, {4, 1}, 2, 4, 1, ""}, // whole targets stay as they are
        {{3, 2}, {2, 1}, 3, 4, 2, ""},
        {{1, 3}, {1, 7}, 7, 3, 21, ""},
        {{1, 2}, {1, 2}, 1, 1, 2, ""},
        {{-1, 4}, {5, 6}, -3, 10, 12, ""},
        {{0, 1}, {1, 3}, 0, 1, 3, ""},
        {{1, 2}, {999999, 1}, 0, 0, 0, numerators},
        {{1, 999983}, {1, 999979}, 0, 0, 0, TargetDenText},
        {{0, 1}, {0, 1}, 0, 0, 0, "The target needs a coefficient other than 0."},
    };
    for (const auto& k : cases) {
        TTarget t;
        t.Minimize = true; // left as it was
        // An empty result means t was filled in; otherwise it is the reason for the refusal.
        const std::string wrong = CommonTarget(k.c1, k.c2, t);
        EXPECT_EQ(wrong, k.wrong) << RationalText(k.c1) << " " << RationalText(k.c2);
        if (!wrong.empty()) {
            // A refused pair must leave the coefficients and the denominator at their defaults, so
            // no half-written target gets out.
            EXPECT_EQ(t, TTarget{.Minimize = true});
            continue;
        }
        EXPECT_EQ(t.C1, k.C1);
        EXPECT_EQ(t.C2, k.C2);
        EXPECT_EQ(t.Den, k.Den);
        EXPECT_TRUE(t.Minimize);
        // Dividing back gives the coefficient that went in: -3 over 12 is -1/4 again.
        EXPECT_EQ(Coefficient(t, 1), k.c1);
        EXPECT_EQ(Coefficient(t, 2), k.c2);
    }
}

TEST(TargetTest, TextsOfCoefficientsAndTargets) {
    // This local type hides the function Coefficient used in the test above for the rest of this
    // body.
    struct Coefficient {
        TRational r;
        const char* text; // CoefficientText with ','
    } coefficients[] = {
        {{3, 1}, "3"},
        {{-3, 2}, "-1,5"},
        {{-1, 40}, "-0,025"},
        {{1, 3}, "1/3"},
        {{-22, 7}, "-22/7"},
        {{1, 1024}, "0,0009765625"},
        {{1, 1 << 30}, "1/1073741824"}, // 30 digits: more than a field shows
    };
    for (const auto& k : coefficients)
        EXPECT_EQ(CoefficientText(k.r, ','), k.text) << RationalText(k.r);

    auto target = [](std::int32_t c1, std::int32_t c2, std::int32_t den) {
        TTarget t;
        t.C1 = c1;
        t.C2 = c2;
        t.Den = den;
        return t;
    };
    // Each term is reduced on its own, so 4 over 2 reads 2x2 and 7 over 21 reads (1/3)x1. A
    // coefficient of 1 or -1 shows only its sign, a zero term is left out, and fractions stay
    // fractions here where CoefficientText would write 1,5.
    struct Linear {
        TTarget t;
        const char* text;
    } targets[] = {
        {target(2, 3, 1), "2x1 + 3x2"},           {target(3, 4, 2), "(3/2)x1 + 2x2"},
        {target(7, -3, 21), "(1/3)x1 - (1/7)x2"}, {target(-2, 2, 2), "-x1 + x2"},
        {target(0, -1, 4), "-(1/4)x2"},           {target(3, 0, 2), "(3/2)x1"},
    };
    for (const auto& k : targets)
        EXPECT_EQ(TargetText(k.t), k.text);
}

} // namespace
