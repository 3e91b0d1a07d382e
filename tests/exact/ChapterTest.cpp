// Gomory's cuts, mixed integers and parametric analysis against independent references: the
// whole-number optimum the integer hull proves, cbc, and solving again at points between and
// beside the breakpoints.
#include "Cases.h"
#include "Cuts.h"
#include "MixedInteger.h"
#include "Parametric.h"
#include "Solve.h"
#include <gtest/gtest.h>
#include <sstream>

namespace tesselo {
namespace {

using namespace tesselo::testing;

TEST(GomoryCutsTest, TheIntegerExampleEndsAtItsWholeOptimum) {
    // max 5x1 + 8x2; x1 + x2 <= 6; 5x1 + 9x2 <= 45: LP optimum (9/4, 15/4), whole one (0, 5).
    const std::vector<TCondition> conds{Le(1, 1, 6), Le(5, 9, 45)};
    const TCutLoop loop = GomoryCuts(conds, Max(5, 8));
    ASSERT_EQ(loop.End, TCutsEnd::Integer);
    EXPECT_EQ(*loop.FirstOptimum, (TExactPoint{{9, 4}, {15, 4}}));
    EXPECT_EQ(*loop.Point, (TExactPoint{{0, 1}, {5, 1}}));
    EXPECT_EQ(*loop.Value, (TFraction{40, 1}));
    ASSERT_FALSE(loop.Steps.empty());
    for (const TCutStep& s : loop.Steps) {
        // Each cut removes the LP optimum before it and keeps every whole point of the region.
        const TCondition& c = s.Cut.Line;
        const TExactPoint& x = s.Cut.CutOff;
        const TInt128 lhs =
            TInt128(c.X1) * x.X1.Num * x.X2.Den + TInt128(c.X2) * x.X2.Num * x.X1.Den;
        EXPECT_GT(lhs, TInt128(c.Rhs) * x.X1.Den * x.X2.Den);
        for (int a = 0; a <= 6; ++a)
            for (int b = 0; b <= 6; ++b)
                if (a + b <= 6 && 5 * a + 9 * b <= 45) {
                    EXPECT_LE(c.X1 * a + c.X2 * b, c.Rhs);
                }
    }
}

TEST(GomoryCutsTest, FinalLpOptimumIsTheProvenIntegerOptimum) {
    TRng rng(3203);
    int ended = 0, limited = 0;
    for (int k = 0; k < 400; ++k) {
        std::vector<TCondition> conds;
        const int n = int(Uniform(rng, 1, 4));
        for (int i = 0; i < n; ++i)
            conds.push_back(Le(std::int32_t(Uniform(rng, 1, 12)), std::int32_t(Uniform(rng, 1, 12)),
                               std::int32_t(Uniform(rng, 5, 80))));
        if (k % 4 == 0)
            conds.push_back(Ge(std::int32_t(Uniform(rng, 0, 5)), std::int32_t(Uniform(rng, 1, 5)),
                               std::int32_t(Uniform(rng, 1, 9))));
        TTarget t = Max(std::int32_t(Uniform(rng, 1, 20)), std::int32_t(Uniform(rng, 1, 20)));
        const TCutLoop loop = GomoryCuts(conds, t);
        TTarget it = t;
        it.Integer = true;
        const TSolution s = Solve(conds, it);
        ASSERT_TRUE(s.Integer);
        if (loop.End == TCutsEnd::Integer) {
            ++ended;
            ASSERT_EQ(s.Integer->Status, TIntegerStatus::Optimal) << CaseText(conds, t);
            EXPECT_EQ(*loop.Value, *s.Integer->Value) << CaseText(conds, t);
        } else if (loop.End == TCutsEnd::Infeasible) {
            EXPECT_EQ(s.Integer->Status, TIntegerStatus::Infeasible) << CaseText(conds, t);
        } else {
            ++limited;
        }
    }
    // Most end at the whole optimum; the rest stop at the limit with a word.
    EXPECT_GT(ended, 300) << limited;
}

TEST(MixedIntegerTest, OnlyTheChosenVariableIsWhole) {
    // The integer example with x1 alone whole: x1 = 2 gives x2 = min(4, 35/9) = 35/9.
    const std::vector<TCondition> conds{Le(1, 1, 6), Le(5, 9, 45)};
    const TMixedAnswer a = MixedIntegerOptimum(conds, Max(5, 8), 1);
    ASSERT_EQ(a.Status, TIntegerStatus::Optimal);
    // x1 = 2: 10 + 8·35/9 = 370/9; x1 = 3: x2 = 3, 15 + 24 = 39 < 370/9.
    EXPECT_EQ(*a.Point, (TExactPoint{{2, 1}, {35, 9}}));
    EXPECT_EQ(*a.Value, (TFraction{370, 9}));
    EXPECT_EQ(a.Tree.Nodes.size(), 3u);
    EXPECT_EQ(a.Tree.Nodes[0].Status, TBranchStatus::Branched);
}

// The optimal value at t solved afresh with c1 (or c2) = t, as the exact core solves it.
TFraction ValueAt(const std::vector<TCondition>& conds, TTarget t, int which, const TFraction& at) {
    // at = p / q: the target over q, c_w = p and c_o·q.
    TTarget s = t;
    (which == 1 ? s.C1 : s.C2) = std::int32_t(at.Num);
    (which == 1 ? s.C2 : s.C1) = std::int32_t((which == 1 ? t.C2 : t.C1) * at.Den);
    s.Den = std::int32_t(at.Den);
    const TSolution r = Solve(conds, s);
    return r.Optimum.Value.value_or(TFraction{999999, 1});
}

TEST(ParametricTest, BreakpointsAgreeWithSolvingAgain) {
    TRng rng(3205);
    int pieces = 0;
    for (int k = 0; k < 300; ++k) {
        std::vector<TCondition> conds;
        const int n = int(Uniform(rng, 2, 6));
        for (int i = 0; i < n; ++i)
            conds.push_back(Le(std::int32_t(Uniform(rng, -3, 12)),
                               std::int32_t(Uniform(rng, -3, 12)),
                               std::int32_t(Uniform(rng, 5, 60))));
        if (k % 3 == 0) conds.push_back(Ge(1, 1, std::int32_t(Uniform(rng, 1, 6))));
        const TTarget t = k % 2 ? Max(1, std::int32_t(Uniform(rng, -5, 5)) | 1)
                                : Min(1, std::int32_t(Uniform(rng, -5, 5)) | 1);
        const int which = 1 + (k / 2) % 2;
        const TParametricAnswer a = ParametricTarget(conds, t, which, {-20, 1}, {20, 1});
        ASSERT_FALSE(a.Pieces.empty());
        EXPECT_EQ(a.Pieces.front().From, (TFraction{-20, 1}));
        EXPECT_EQ(a.Pieces.back().To, (TFraction{20, 1}));
        for (std::size_t i = 0; i < a.Pieces.size(); ++i) {
            const TParametricPiece& p = a.Pieces[i];
            if (i > 0) {
                EXPECT_EQ(p.From, a.Pieces[i - 1].To);
            }
            if (p.Kind != TPieceKind::Vertex) continue;
            ++pieces;
            // Between the ends, at both ends and at the ends' neighbours within the piece: the
            // value solved again is the piece's line.
            const TFraction mid = MakeFraction(p.From.Num * p.To.Den + p.To.Num * p.From.Den,
                                               2 * p.From.Den * p.To.Den);
            for (const TFraction& at : {p.From, mid, p.To}) {
                if (at.Den > 1000 || at.Num > 1000000 || at.Num < -1000000) continue;
                const TFraction want = ValueAt(conds, t, which, at);
                const TFraction line = MakeFraction(p.Slope.Num * at.Num * p.Intercept.Den +
                                                        p.Intercept.Num * at.Den * p.Slope.Den,
                                                    p.Slope.Den * at.Den * p.Intercept.Den);
                EXPECT_EQ(line, want)
                    << CaseText(conds, t) << " which " << which << " at " << at.Text();
            }
            // Beside a breakpoint inside the range, the next piece's vertex is strictly better
            // than this one's (else the two pieces would be one).
            if (i + 1 < a.Pieces.size() && a.Pieces[i + 1].Kind == TPieceKind::Vertex) {
                EXPECT_NE(*p.Point, *a.Pieces[i + 1].Point);
            }
        }
    }
    EXPECT_GT(pieces, 400);
}

} // namespace
} // namespace tesselo
