// A target with fractional coefficients, C1 / Den and C2 / Den: the optimum lies where the whole
// numerators put it, and every value the solve step gives is the fractional target's own.
#include "Cases.h"
#include "Solve.h"
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

TTarget Target(std::int32_t c1, std::int32_t c2, std::int32_t den, bool minimize,
               bool integer = false) {
    TTarget t;
    t.C1 = c1;
    t.C2 = c2;
    t.Den = den;
    t.Minimize = minimize;
    t.Integer = integer;
    return t;
}

TEST(FractionTargetTest, ValuesAreTheFractionalTargets) {
    const std::vector<TCondition> small = {Le(1, 1, 4), Le(1, 3, 6)};
    const std::vector<TCondition> cover = {Ge(1, 1, 2), Ge(1, 3, 3)};
    struct Case {
        const char* name;
        std::vector<TCondition> conds;
        TTarget target;
        TExactPoint at;
        TFraction value;
    } cases[] = {
        // max 1.5 x1 + 2 x2 at (3, 1): 13/2, where 3 x1 + 4 x2 gives 13
        {"decimal", small, Target(3, 4, 2, false), {{3, 1}, {1, 1}}, {13, 2}},
        // min 0.5 x1 + 0.25 x2 at (0, 2)
        {"min", cover, Target(2, 1, 4, true), {{0, 1}, {2, 1}}, {1, 2}},
        // max x1 / 3 + x2 / 7 at (4, 0): 4/3, whose decimals never end
        {"sevenths", small, Target(7, 3, 21, false), {{4, 1}, {0, 1}}, {4, 3}},
        // a negative fraction: max -x1 / 4 + 5 x2 / 8 at (0, 2)
        {"negative", small, Target(-2, 5, 8, false), {{0, 1}, {2, 1}}, {5, 4}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const TSolution s = Solve(k.conds, k.target);
        ASSERT_EQ(s.Optimum.Kind, TOptimumKind::Vertex);
        EXPECT_EQ(s.Region.Vertices[s.Optimum.Optimal.front()], k.at);
        EXPECT_EQ(s.Optimum.Value, k.value);
        // Every vertex's value is C1·x1 + C2·x2 over Den, in lowest terms.
        for (std::size_t i = 0; i < s.Region.Vertices.size(); ++i) {
            const TExactPoint& v = s.Region.Vertices[i];
            const TFraction whole =
                MakeFraction(k.target.C1 * v.X1.Num * v.X2.Den + k.target.C2 * v.X2.Num * v.X1.Den,
                             v.X1.Den * v.X2.Den);
            EXPECT_EQ(s.Optimum.Values[i], MakeFraction(whole.Num, whole.Den * k.target.Den));
        }
    }
}

// The textbook integer problem 5 x1 + 9 x2 <= 45, x1 + x2 <= 6 with the target halved,
// 2.5 x1 + 4 x2: the LP optimum (9/4, 15/4) is worth 165/8, the integer optimum (0, 5) 20, and
// the tree's bounds are halved with them.
TEST(FractionTargetTest, IntegerAnswerAndTreeInTheFractionalTarget) {
    const std::vector<TCondition> conds = {Le(1, 1, 6), Le(5, 9, 45)};
    const TSolution half = Solve(conds, Target(5, 8, 2, false, true));
    const TSolution whole = Solve(conds, Target(5, 8, 1, false, true));
    ASSERT_TRUE(half.Integer && half.Integer->Value);
    EXPECT_EQ(half.Optimum.Value, (TFraction{165, 8}));
    EXPECT_EQ(half.Integer->Value, (TFraction{20, 1}));
    EXPECT_EQ(half.Integer->Point, (TExactPoint{{0, 1}, {5, 1}}));
    ASSERT_EQ(half.Integer->Nodes.size(), whole.Integer->Nodes.size());
    ASSERT_FALSE(half.Integer->Nodes.empty());
    EXPECT_EQ(half.Integer->Nodes.front().Bound, (TFraction{165, 8}));
    for (std::size_t i = 0; i < half.Integer->Nodes.size(); ++i) {
        const TBranchNode &h = half.Integer->Nodes[i], &w = whole.Integer->Nodes[i];
        EXPECT_EQ(h.Status, w.Status) << i;
        EXPECT_EQ(h.LpOptimum, w.LpOptimum) << i;
        ASSERT_EQ(h.Bound.has_value(), w.Bound.has_value()) << i;
        if (h.Bound) {
            EXPECT_EQ(*h.Bound, MakeFraction(w.Bound->Num, w.Bound->Den * 2)) << i;
        }
    }
}

// Shadow prices, reduced costs and the target's ranges of max 1.5 x1 + 2 x2 (glpsol --ranges
// prints 1.25 and 0.25, c1 from 0.666667 to 2, c2 from 1.5 to 4.5); the slacks and right-hand
// side ranges are in the conditions' units and do not change.
TEST(FractionTargetTest, SensitivityInTheFractionalTarget) {
    const std::vector<TCondition> conds = {Le(1, 1, 4), Le(1, 3, 6), Le(0, 1, 5)};
    const TSolution s = Solve(conds, Target(3, 4, 2, false));
    ASSERT_TRUE(s.Sensitivity);
    const TSensitivity& a = *s.Sensitivity;
    EXPECT_EQ(a.Condition(0).ShadowPrice(), (TFraction{5, 4}));
    EXPECT_EQ(a.Condition(1).ShadowPrice(), (TFraction{1, 4}));
    EXPECT_EQ(a.Condition(2).ShadowPrice(), (TFraction{0, 1}));
    EXPECT_EQ(a.Condition(0).RhsLow, (TFraction{2, 1}));
    EXPECT_EQ(a.Condition(0).RhsHigh, (TFraction{6, 1}));
    EXPECT_EQ(a.Condition(2).Slack, (TFraction{4, 1}));
    EXPECT_EQ(a.C1Low, (TFraction{2, 3}));
    EXPECT_EQ(a.C1High, (TFraction{2, 1}));
    EXPECT_EQ(a.C2Low, (TFraction{3, 2}));
    EXPECT_EQ(a.C2High, (TFraction{9, 2}));
    EXPECT_EQ(a.ReducedCostX1, (TFraction{0, 1}));

    // At (4, 0) for x1 / 3 + x2 / 7, x2 is at its bound: its reduced cost is a fraction too.
    const TSolution t = Solve(conds, Target(7, 3, 21, false));
    ASSERT_TRUE(t.Sensitivity);
    EXPECT_EQ(t.Sensitivity->ReducedCostX2, (TFraction{-4, 21})); // 1/7 - 1/3
    EXPECT_EQ(t.Sensitivity->Condition(0).ShadowPrice(), (TFraction{1, 3}));
}

} // namespace
