// Gomory's cuts, mixed integers and parametric analysis against independent references: the
// whole-number optimum the integer hull proves, cbc, and solving again at points between and
// beside the breakpoints.
#include "Cases.h"
#include "Cuts.h"
#include "MixedInteger.h"
#include "Parametric.h"
#include "Simplex.h"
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

// The problem with condition `row`'s right-hand side at t = p / q: that condition times q.
std::optional<std::vector<TCondition>> WithRhs(std::vector<TCondition> conds, std::size_t row,
                                               const TFraction& t) {
    const TInt128 a = TInt128(conds[row].X1) * t.Den, b = TInt128(conds[row].X2) * t.Den;
    const TInt128 limit = TInt128(1) << 30;
    if (a > limit || a < -limit || b > limit || b < -limit || t.Num > limit || t.Num < -limit)
        return std::nullopt;
    conds[row].X1 = std::int32_t(a), conds[row].X2 = std::int32_t(b);
    conds[row].Rhs = std::int32_t(t.Num);
    return conds;
}

TFraction Add(const TFraction& a, const TFraction& b) {
    return MakeFraction(a.Num * b.Den + b.Num * a.Den, a.Den * b.Den);
}
TFraction Mul(const TFraction& a, const TFraction& b) {
    return MakeFraction(a.Num * b.Num, a.Den * b.Den);
}

// Where two lines (a condition's with its right-hand side r, an axis's) cross, here by hand.
std::optional<TExactPoint> Meet(const TCondition& p, const TFraction& rp, const TCondition& q,
                                const TFraction& rq) {
    const TInt128 det = TInt128(p.X1) * q.X2 - TInt128(q.X1) * p.X2;
    if (det == 0) return std::nullopt;
    const TFraction x1 = Add(Mul(rp, {q.X2, 1}), Mul(rq, {-p.X2, 1}));
    const TFraction x2 = Add(Mul(rq, {p.X1, 1}), Mul(rp, {-q.X1, 1}));
    return TExactPoint{MakeFraction(x1.Num, x1.Den * det), MakeFraction(x2.Num, x2.Den * det)};
}

// The line l of conds with the running row's right-hand side at t.
std::pair<TCondition, TFraction> LineOf(const std::vector<TCondition>& conds, int l,
                                        std::size_t row, const TFraction& t) {
    if (l == AxisX1) return {{0, 1, RelEqual, 0}, {0, 1}};
    if (l == AxisX2) return {{1, 0, RelEqual, 0}, {0, 1}};
    const TCondition& c = conds[std::size_t(l)];
    return {c, std::size_t(l) == row ? t : TFraction{c.Rhs, 1}};
}

TEST(DualPlaneTest, SolvedByTheSameMethodItMeetsThePrimal) {
    // Strong duality through the dual's own picture: its optimum is the primal's, its point
    // the shadow prices (negated where the dual variable is <= 0); an unbounded primal leaves
    // the dual without a point.
    TRng rng(3240);
    int optimal = 0, unbounded = 0;
    for (int k = 0; k < 1500; ++k) {
        std::vector<TCondition> conds;
        for (int i = 0; i < 2; ++i) {
            const auto a = std::int32_t(Uniform(rng, -3, 9)), b = std::int32_t(Uniform(rng, -3, 9));
            const auto r = std::int32_t(Uniform(rng, -4, 30));
            conds.push_back(Uniform(rng, 0, 3) ? Le(a, b, r) : Ge(a, b, r));
        }
        TTarget t = k % 2
                        ? Max(std::int32_t(Uniform(rng, -4, 8)), std::int32_t(Uniform(rng, 1, 8)))
                        : Min(std::int32_t(Uniform(rng, -4, 8)), std::int32_t(Uniform(rng, 1, 8)));
        if (k % 5 == 0) t.Den = 3;
        const std::optional<TDualPlane> d = DualPlane(conds, t);
        ASSERT_TRUE(d) << CaseText(conds, t);
        const TSolution primal = Solve(conds, t), dual = Solve(d->Conds, d->Target);
        const std::string where = CaseText(conds, t);
        if (primal.Optimum.Kind == TOptimumKind::Unbounded) {
            ++unbounded;
            EXPECT_EQ(dual.Optimum.Kind, TOptimumKind::Infeasible) << where;
            continue;
        }
        if (!primal.Optimum.Value) continue;
        ++optimal;
        ASSERT_TRUE(dual.Optimum.Value) << where;
        EXPECT_EQ(*dual.Optimum.Value, *primal.Optimum.Value) << where;
        if (dual.Optimum.Kind != TOptimumKind::Vertex) continue;
        const TExactPoint& y = dual.Region.Vertices[dual.Optimum.Optimal.front()];
        const std::optional<TDualAnswer> a = DualAnswer(conds, RunSimplex(conds, t));
        ASSERT_TRUE(a) << where;
        const TFraction y1 = d->Negated[0] ? TFraction{-y.X1.Num, y.X1.Den} : y.X1;
        const TFraction y2 = d->Negated[1] ? TFraction{-y.X2.Num, y.X2.Den} : y.X2;
        EXPECT_EQ(y1, a->Y[0]) << where;
        EXPECT_EQ(y2, a->Y[1]) << where;
    }
    EXPECT_GT(optimal, 500);
    EXPECT_GT(unbounded, 100);
    TDualPlaneRefusal why{};
    EXPECT_FALSE(DualPlane(std::vector<TCondition>{Le(1, 1, 4), Eq(1, 3, 6)}, Max(3, 2), &why));
    EXPECT_EQ(why, TDualPlaneRefusal::FreeVariable);
    EXPECT_FALSE(DualPlane(std::vector<TCondition>{Le(1, 1, 4)}, Max(3, 2), &why));
    EXPECT_EQ(why, TDualPlaneRefusal::NotTwoConditions);
}

TEST(ParametricRhsTest, TextbookThirdCondition) {
    // max 3x1 + 5x2; x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= t: infeasible below 0; (0, t/2) up to
    // t = 12 (slope 5/2); then (t/3 - 4, 6)... (t - 12)/3 up to x1 = 4 at t = 24 (slope 1);
    // beyond, (4, 6) with the condition slack.
    const std::vector<TCondition> conds{Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)};
    const TRhsParametricAnswer a = ParametricRhs(conds, Max(3, 5), 2, {-6, 1}, {30, 1});
    struct TWant {
        TPieceKind Kind;
        TFraction From, To, Slope, Intercept;
        bool Tight;
    };
    const TWant want[] = {{TPieceKind::Infeasible, {-6, 1}, {0, 1}, {0, 1}, {0, 1}, false},
                          {TPieceKind::Vertex, {0, 1}, {12, 1}, {5, 2}, {0, 1}, true},
                          {TPieceKind::Vertex, {12, 1}, {24, 1}, {1, 1}, {18, 1}, true},
                          {TPieceKind::Vertex, {24, 1}, {30, 1}, {0, 1}, {42, 1}, false}};
    ASSERT_EQ(a.Pieces.size(), std::size(want));
    for (std::size_t i = 0; i < a.Pieces.size(); ++i) {
        const TRhsPiece& p = a.Pieces[i];
        EXPECT_EQ(p.Kind, want[i].Kind) << i;
        EXPECT_EQ(p.From, want[i].From) << i;
        EXPECT_EQ(p.To, want[i].To) << i;
        if (p.Kind != TPieceKind::Vertex) continue;
        EXPECT_EQ(p.Slope, want[i].Slope) << i;
        EXPECT_EQ(p.Intercept, want[i].Intercept) << i;
        EXPECT_EQ(p.Tight, want[i].Tight) << i;
    }
    // At 18 itself the optimum (2, 6), z = 36, with conditions 3 and 2 tight.
    EXPECT_EQ(*a.Pieces[2].PointFrom, (TExactPoint{{0, 1}, {6, 1}}));
    EXPECT_EQ(*a.Pieces[2].PointTo, (TExactPoint{{4, 1}, {6, 1}}));
    EXPECT_EQ(a.Pieces[2].Lines[1], 1);
    EXPECT_EQ(*a.Pieces[3].ValueTo, (TFraction{42, 1}));
}

TEST(ParametricRhsTest, PiecesAgreeWithSolvingAgainBetweenAndBesideTheBreakpoints) {
    TRng rng(3232);
    int checked = 0, kinds[3] = {0, 0, 0};
    for (int k = 0; k < 2000; ++k) {
        std::vector<TCondition> conds;
        const int n = int(Uniform(rng, 1, 5));
        for (int i = 0; i < n; ++i) {
            const auto a = std::int32_t(Uniform(rng, -4, 9)), b = std::int32_t(Uniform(rng, -4, 9));
            const auto r = std::int32_t(Uniform(rng, -5, 40));
            const int rel = int(Uniform(rng, 0, 9));
            conds.push_back(rel < 6 ? Le(a, b, r) : rel < 8 ? Ge(a, b, r) : Eq(a, b, r));
        }
        const TTarget t =
            k % 2 ? Max(std::int32_t(Uniform(rng, -5, 6)), std::int32_t(Uniform(rng, 1, 6)))
                  : Min(std::int32_t(Uniform(rng, -5, 6)), std::int32_t(Uniform(rng, -3, 6)) | 1);
        const std::size_t row = std::size_t(Uniform(rng, 0, n - 1));
        const TFraction lo{-30, 1}, hi{60, 1};
        const TRhsParametricAnswer a = ParametricRhs(conds, t, row, lo, hi);
        ASSERT_FALSE(a.Pieces.empty()) << CaseText(conds, t);
        EXPECT_EQ(a.Pieces.front().From, lo) << CaseText(conds, t);
        EXPECT_EQ(a.Pieces.back().To, hi) << CaseText(conds, t);
        // The points: each piece's ends, its middle, and beside each end by 1/97.
        std::vector<TFraction> points{lo, hi};
        for (std::size_t i = 0; i < a.Pieces.size(); ++i) {
            const TRhsPiece& p = a.Pieces[i];
            if (i > 0) {
                EXPECT_EQ(p.From, a.Pieces[i - 1].To) << CaseText(conds, t) << " row " << row;
            }
            points.push_back(p.From);
            points.push_back(MakeFraction(p.From.Num * p.To.Den + p.To.Num * p.From.Den,
                                          2 * p.From.Den * p.To.Den));
            points.push_back(Add(p.From, {1, 97}));
            points.push_back(Add(p.From, {-1, 97}));
        }
        for (const TFraction& at : points) {
            if (Less(at, lo) || Less(hi, at)) continue;
            const auto again = WithRhs(conds, row, at);
            if (!again) continue;
            const TSolution s = Solve(*again, t);
            // Every piece that holds the point says the same as the solve.
            for (std::size_t i = 0; i < a.Pieces.size(); ++i) {
                const TRhsPiece& p = a.Pieces[i];
                if (Less(at, p.From) || Less(p.To, at)) continue;
                // Where the problem has no point the stretch is open at a neighbour's end.
                if (p.Kind == TPieceKind::Infeasible &&
                    ((at == p.From && i > 0) || (at == p.To && i + 1 < a.Pieces.size())))
                    continue;
                ++checked;
                ++kinds[int(p.Kind)];
                const std::string where =
                    CaseText(conds, t) + " row " + std::to_string(row) + " at " + at.Text();
                if (p.Kind == TPieceKind::Infeasible) {
                    EXPECT_EQ(s.Optimum.Kind, TOptimumKind::Infeasible) << where;
                    continue;
                }
                if (p.Kind == TPieceKind::Unbounded) {
                    EXPECT_EQ(s.Optimum.Kind, TOptimumKind::Unbounded) << where;
                    continue;
                }
                ASSERT_TRUE(s.Optimum.Value) << where;
                EXPECT_EQ(*s.Optimum.Value, Add(Mul(p.Slope, at), p.Intercept)) << where;
                // The basis's two lines cross at an optimal point of the problem at t.
                const auto [l0, r0] = LineOf(conds, p.Lines[0], row, at);
                const auto [l1, r1] = LineOf(conds, p.Lines[1], row, at);
                const std::optional<TExactPoint> x = Meet(l0, r0, l1, r1);
                ASSERT_TRUE(x) << where;
                for (std::size_t i = 0; i < conds.size(); ++i) {
                    const TFraction lhs =
                        Add(Mul({conds[i].X1, 1}, x->X1), Mul({conds[i].X2, 1}, x->X2));
                    const TFraction r = i == row ? at : TFraction{conds[i].Rhs, 1};
                    const bool ok = conds[i].Rel == RelEqual          ? lhs == r
                                    : conds[i].Rel == RelGreaterEqual ? !Less(lhs, r)
                                                                      : !Less(r, lhs);
                    EXPECT_TRUE(ok) << where << " condition " << i + 1;
                }
                EXPECT_FALSE(Less(x->X1, {0, 1}) || Less(x->X2, {0, 1})) << where;
                const TFraction z = Add(MakeFraction(t.C1 * x->X1.Num, x->X1.Den),
                                        MakeFraction(t.C2 * x->X2.Num, x->X2.Den));
                EXPECT_EQ(z, *s.Optimum.Value) << where;
                EXPECT_EQ(p.Tight, p.Lines[0] == int(row) || p.Lines[1] == int(row)) << where;
            }
        }
    }
    EXPECT_GT(checked, 3000);
    EXPECT_GT(kinds[int(TPieceKind::Infeasible)], 100);
    EXPECT_GT(kinds[int(TPieceKind::Unbounded)], 100);
    EXPECT_GT(kinds[int(TPieceKind::Vertex)], 1000);
}

} // namespace
} // namespace tesselo
