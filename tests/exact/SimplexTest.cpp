#include "Simplex.h"
#include "Cases.h"
#include "Solve.h"
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace tesselo {
namespace {

using namespace tesselo::testing;

const std::vector<TCondition> Textbook = {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)};

TExactPoint P(TInt128 a, TInt128 b, TInt128 ad = 1, TInt128 bd = 1) {
    return {MakeFraction(a, ad), MakeFraction(b, bd)};
}

std::string Name(const TSimplexRun& run, std::optional<int> v) {
    return v ? run.Form.Variables[std::size_t(*v)].Name : "-";
}

TEST(SimplexTextbookTest, DantzigGoesThroughThreeVertices) {
    const TSimplexRun run = RunSimplex(Textbook, Max(3, 5));
    ASSERT_EQ(run.Status, TSimplexStatus::Optimal);
    ASSERT_EQ(run.Stops.size(), 3u);
    EXPECT_EQ(run.Stops[0].Point, P(0, 0));
    EXPECT_EQ(run.Stops[1].Point, P(0, 6));
    EXPECT_EQ(run.Stops[2].Point, P(2, 6));
    EXPECT_EQ(Name(run, run.Stops[0].Entering), "x2");
    EXPECT_EQ(Name(run, run.Stops[0].Leaving), "s2");
    EXPECT_EQ(Name(run, run.Stops[1].Entering), "x1");
    EXPECT_EQ(Name(run, run.Stops[1].Leaving), "s3");
    EXPECT_EQ(run.Stops[2].Value, (TFraction{36, 1}));
    EXPECT_EQ(run.PhaseOneStops, 0u);

    // The first tableau: the ratio test of x2's column is 12/2 = 6 and 18/2 = 9.
    const TTableau t0 = TableauAt(Textbook, run, 0);
    EXPECT_EQ(t0.Ratios[0], std::nullopt);
    EXPECT_EQ(t0.Ratios[1], (TFraction{6, 1}));
    EXPECT_EQ(t0.Ratios[2], (TFraction{9, 1}));
    // The last one: x2 in row 2, x1 in row 3; c_j - z_j of s2, s3 are -3/2 and -1.
    const TTableau t2 = TableauAt(Textbook, run, 2);
    const std::vector<int> basic{2, 1, 0}; // s1, x2, x1
    EXPECT_EQ(t2.Basic, basic);
    EXPECT_EQ(t2.Rhs[0], (TFraction{2, 1}));
    EXPECT_EQ(t2.Rhs[1], (TFraction{6, 1}));
    EXPECT_EQ(t2.Rhs[2], (TFraction{2, 1}));
    EXPECT_EQ(t2.ReducedCosts[3], (TFraction{-3, 2})); // s2
    EXPECT_EQ(t2.ReducedCosts[4], (TFraction{-1, 1})); // s3
    EXPECT_EQ(t2.Entries[0][3], (TFraction{1, 3}));    // s1 row, s2 column
    EXPECT_EQ(t2.Value, (TFraction{36, 1}));
    const std::vector<std::string> dict = DictionaryLines(run, t2);
    EXPECT_EQ(dict.back(), "z = 36 - 3/2 s2 - s3");
    EXPECT_EQ(dict[2], "x1 = 2 + 1/3 s2 - 1/3 s3");
}

TEST(SimplexTextbookTest, BlandTakesTheLowerVariableFirst) {
    // Bland's rule lets x1 in first: (0, 0) -> (4, 0) -> (4, 3) -> (2, 6).
    const TSimplexRun run =
        RunSimplex(Textbook, Max(3, 5), TSimplexMethod::Primal, TPivotRule::Bland);
    ASSERT_EQ(run.Status, TSimplexStatus::Optimal);
    std::vector<TExactPoint> path;
    for (const TSimplexStop& s : run.Stops)
        path.push_back(s.Point);
    const std::vector<TExactPoint> want{P(0, 0), P(4, 0), P(4, 3), P(2, 6)};
    EXPECT_EQ(path, want);
}

TEST(SimplexTextbookTest, DualIsWrittenOutAndSolved) {
    const TSimplexRun run = RunSimplex(Textbook, Max(3, 5));
    const std::optional<TDualAnswer> d = DualAnswer(Textbook, run);
    ASSERT_TRUE(d);
    const std::vector<TFraction> y{{0, 1}, {3, 2}, {1, 1}};
    EXPECT_EQ(d->Y, y);
    EXPECT_EQ(d->Value, (TFraction{36, 1}));
    const std::vector<std::string> lines = DualProblemLines(Textbook, Max(3, 5));
    const std::vector<std::string> want{"Min 4 y1 + 12 y2 + 18 y3", "y1 + 3 y3 >= 3   (x1)",
                                        "2 y2 + 2 y3 >= 5   (x2)", "y1, y2, y3 >= 0"};
    EXPECT_EQ(lines, want);
    // The cone: (3, 5) = 3/2·(0, 2) + 1·(3, 2).
    ASSERT_EQ(d->Cone.size(), 2u);
    TInt128 s1 = 0, s2 = 0;
    for (const auto& term : d->Cone) {
        ASSERT_EQ(term.Weight.Den, term.Weight.Den == 2 ? 2 : 1);
        s1 += term.Normal1 * term.Weight.Num * (2 / term.Weight.Den);
        s2 += term.Normal2 * term.Weight.Num * (2 / term.Weight.Den);
    }
    EXPECT_EQ(s1, 6);
    EXPECT_EQ(s2, 10);
}

// min 2x1 + 3x2; x1 + x2 >= 4; x1 + 3x2 >= 6: the origin is not feasible.
const std::vector<TCondition> Diet = {Ge(1, 1, 4), Ge(1, 3, 6)};

TEST(SimplexPhaseOneTest, MinWithGreaterEqualRunsOutsideTheRegionFirst) {
    const TSimplexRun run = RunSimplex(Diet, Min(2, 3));
    ASSERT_EQ(run.Status, TSimplexStatus::Optimal);
    ASSERT_GE(run.PhaseOneStops, 2u);
    EXPECT_FALSE(run.Stops[0].Feasible);
    EXPECT_EQ(run.Stops[0].Phase, 1);
    EXPECT_EQ(run.Stops[0].Value, (TFraction{10, 1})); // w = a1 + a2 = 4 + 6
    EXPECT_TRUE(run.Stops[run.PhaseOneStops - 1].Feasible);
    EXPECT_EQ(run.Stops.back().Point, P(3, 1));
    EXPECT_EQ(run.Stops.back().Value, (TFraction{9, 1}));
    EXPECT_EQ(run.Form.Variables[2].Name, "e1");
    EXPECT_EQ(run.Form.Variables[3].Name, "a1");
    // The artificials leave Phase I's tableaux once they are out.
    const TTableau last = TableauAt(Diet, run, run.Stops.size() - 1);
    for (const int v : last.Columns)
        EXPECT_NE(run.Form.Variables[std::size_t(v)].Kind, TVariableKind::Artificial);
}

TEST(SimplexDualMethodTest, MinWithGreaterEqualFromTheOrigin) {
    const TSimplexRun run = RunSimplex(Diet, Min(2, 3), TSimplexMethod::Dual);
    ASSERT_EQ(run.Status, TSimplexStatus::Optimal);
    EXPECT_FALSE(run.Stops[0].Feasible);
    EXPECT_EQ(run.Stops[0].Point, P(0, 0));
    EXPECT_EQ(run.Stops.back().Point, P(3, 1));
    EXPECT_TRUE(run.Stops.back().Feasible);
    // Leaving first: e2, the most negative (-6); the dual ratio test lets x2 in (3/3 < 2/1).
    EXPECT_EQ(Name(run, run.Stops[0].Leaving), "e2");
    EXPECT_EQ(Name(run, run.Stops[0].Entering), "x2");
    const TTableau t0 = TableauAt(Diet, run, 0);
    EXPECT_EQ(t0.DualRatios[1], (TFraction{1, 1}));
    EXPECT_EQ(t0.DualRatios[0], (TFraction{2, 1}));
    // A Max with a positive coefficient is not dual feasible at the origin.
    EXPECT_EQ(RunSimplex(Diet, Max(2, 3), TSimplexMethod::Dual).Status,
              TSimplexStatus::NotDualFeasible);
}

// The exact core's answer against the simplex's last basis, the dual's against both.
std::string CheckAgainstExact(const std::vector<TCondition>& conds, const TTarget& target,
                              TSimplexMethod method, TPivotRule rule, TLeavingTie tie) {
    const TSolution s = Solve(conds, target);
    const TSimplexRun run = RunSimplex(conds, target, method, rule, tie);
    if (run.Status == TSimplexStatus::NotDualFeasible || run.Status == TSimplexStatus::Unsupported)
        return "";
    const TOptimumKind k = s.Optimum.Kind;
    if (k == TOptimumKind::Infeasible)
        return run.Status == TSimplexStatus::Infeasible ? "" : "should be infeasible";
    if (k == TOptimumKind::Unbounded) {
        if (method == TSimplexMethod::Dual)
            return run.Status == TSimplexStatus::Optimal ? "dual: optimum of unbounded" : "";
        return run.Status == TSimplexStatus::Unbounded ? "" : "should be unbounded";
    }
    if (run.Status != TSimplexStatus::Optimal)
        return "should be optimal, not " + std::to_string(int(run.Status));
    const TSimplexStop& last = run.Stops.back();
    if (!(last.Value == *s.Optimum.Value)) return "value " + last.Value.Text();
    if (!last.Feasible) return "last stop not feasible";
    // The point is one of the region's vertices.
    if (std::find(s.Region.Vertices.begin(), s.Region.Vertices.end(), last.Point) ==
        s.Region.Vertices.end())
        return "not a vertex";
    // Strong duality and complementary slackness.
    const std::optional<TDualAnswer> d = DualAnswer(conds, run);
    if (!d) return "no dual";
    if (!(d->Value == *s.Optimum.Value)) return "dual value " + d->Value.Text();
    for (std::size_t i = 0; i < conds.size(); ++i) {
        if (d->Slacks[i].Num < 0) return "negative slack";
        if (d->Slacks[i].Num != 0 && d->Y[i].Num != 0) return "slack times dual not 0";
        const int sign = d->Y[i].Num < 0 ? -1 : d->Y[i].Num > 0 ? 1 : 0;
        // Dual signs: Max: y >= 0 on <=, <= 0 on >=; Min the other way.
        const bool ge = conds[i].Rel == RelGreaterEqual;
        if (conds[i].Rel != RelEqual && sign != 0 && ((sign > 0) == (ge != target.Minimize)))
            return "dual sign";
    }
    if (last.Point.X1.Num != 0 && d->ReducedCost1.Num != 0) return "x1 times reduced cost";
    if (last.Point.X2.Num != 0 && d->ReducedCost2.Num != 0) return "x2 times reduced cost";
    // Dual feasibility: reduced costs <= 0 for a Max, >= 0 for a Min.
    for (const TFraction& r : {d->ReducedCost1, d->ReducedCost2})
        if (r.Num != 0 && ((r.Num > 0) != target.Minimize)) return "reduced cost sign";
    // Where the vertex is not degenerate, the prices are the sensitivity part's.
    if (s.Sensitivity && !s.Sensitivity->Degenerate && s.Optimum.Kind == TOptimumKind::Vertex) {
        for (std::size_t i = 0; i < conds.size(); ++i) {
            const auto price = s.Sensitivity->Condition(i).ShadowPrice();
            if (price && !(*price == d->Y[i])) return "shadow price " + std::to_string(i);
        }
        if (s.Sensitivity->ReducedCostX1 && !(*s.Sensitivity->ReducedCostX1 == d->ReducedCost1))
            return "reduced cost x1";
        if (s.Sensitivity->ReducedCostX2 && !(*s.Sensitivity->ReducedCostX2 == d->ReducedCost2))
            return "reduced cost x2";
    }
    return "";
}

// Conditions round a lattice point, many through it: degenerate vertices are the rule.
std::vector<TCondition> Anchored(TRng& rng, int size, int count) {
    const std::int64_t p = Uniform(rng, 0, 4), q = Uniform(rng, 0, 4);
    std::vector<TCondition> v;
    while (int(v.size()) < count) {
        TCondition c =
            Le(std::int32_t(Uniform(rng, -size, size)), std::int32_t(Uniform(rng, -size, size)), 0);
        if (c.X1 == 0 && c.X2 == 0) continue;
        const std::int64_t at = std::int64_t{c.X1} * p + std::int64_t{c.X2} * q;
        const auto how = Uniform(rng, 0, 9);
        c.Rhs = std::int32_t(how < 5 ? at : at + Uniform(rng, -3 * size, 3 * size));
        const auto rel = Uniform(rng, 0, 9);
        c.Rel = rel == 0                                   ? RelEqual
                : (c.Rhs > at || (c.Rhs == at && rel % 2)) ? RelLessEqual
                                                           : RelGreaterEqual;
        if (c.Rel == RelEqual) c.Rhs = std::int32_t(at);
        v.push_back(c);
    }
    return v;
}

TEST(SimplexReferenceTest, LastBasisIsTheExactOptimumAndTheDualAgrees) {
    struct TCase {
        TSimplexMethod Method;
        TPivotRule Rule;
        TLeavingTie Tie;
    } cases[] = {
        {TSimplexMethod::Primal, TPivotRule::Dantzig, TLeavingTie::Lowest},
        {TSimplexMethod::Primal, TPivotRule::Bland, TLeavingTie::Lowest},
        {TSimplexMethod::Primal, TPivotRule::Dantzig, TLeavingTie::Highest},
        {TSimplexMethod::Dual, TPivotRule::Dantzig, TLeavingTie::Lowest},
        {TSimplexMethod::Dual, TPivotRule::Bland, TLeavingTie::Highest},
    };
    TRng rng(3201);
    std::map<std::string, int> seen;
    for (int k = 0; k < 3000; ++k) {
        const int size = k % 3 == 0 ? 3 : k % 3 == 1 ? 20 : 1000000;
        std::vector<TCondition> conds = Anchored(rng, size, int(Uniform(rng, 1, 7)));
        if (k % 10 == 9)
            conds.push_back(Ge(1, 1, std::int32_t(Uniform(rng, 20, 40)))); // often empty
        TTarget t = RandomTarget(rng, k % 2 ? 5 : 1000);
        // Every third a Min with >= conditions and a target the dual method can start from.
        if (k % 3 == 2) {
            t.Minimize = true;
            t.C1 = std::abs(t.C1), t.C2 = std::abs(t.C2);
        }
        const TSolution s = Solve(conds, t);
        ++seen[std::to_string(int(s.Optimum.Kind)) +
               (s.Sensitivity && s.Sensitivity->Degenerate ? "d" : "")];
        for (const TCase& c : cases) {
            const std::string m = CheckAgainstExact(conds, t, c.Method, c.Rule, c.Tie);
            ASSERT_EQ(m, "") << CaseText(conds, t) << " method " << int(c.Method) << " rule "
                             << int(c.Rule) << " tie " << int(c.Tie);
        }
    }
    // The families reach every kind of answer and degenerate vertices.
    EXPECT_GT(seen["0"], 50);
    EXPECT_GT(seen["1d"], 50);
    EXPECT_GT(seen["3"], 50);
}

// In two variables the method cannot cycle: after the first pivot at a vertex only the line
// that came before may go, and the kept line's direction turns one way round the vertex, so no
// basis comes back (ARCHITECTURE.md, "The simplex method"). A cycling example of the textbooks
// needs at least three nonbasic variables. The test makes many lines meet at one vertex, in
// every order, leaves ties to the highest variable (the choice that makes the classic examples
// cycle) and checks that no basis is visited twice.
TEST(SimplexCyclingTest, NoBasisComesBackAtADegenerateVertex) {
    TRng rng(77);
    int degeneratePivots = 0;
    for (int k = 0; k < 2000; ++k) {
        // Up to 8 lines through (2, 3), some other lines, a target they all hold against.
        std::vector<TCondition> conds;
        const int through = int(Uniform(rng, 3, 8));
        for (int i = 0; i < through; ++i) {
            const auto a = std::int32_t(Uniform(rng, -9, 9)), b = std::int32_t(Uniform(rng, -9, 9));
            if (a == 0 && b == 0) continue;
            conds.push_back(Le(a, b, 2 * a + 3 * b));
        }
        for (int i = 0; i < 2; ++i)
            conds.push_back(Le(std::int32_t(Uniform(rng, 0, 9)), std::int32_t(Uniform(rng, 0, 9)),
                               std::int32_t(Uniform(rng, 0, 60))));
        const TTarget t = RandomTarget(rng, 9);
        for (const TPivotRule rule : {TPivotRule::Dantzig, TPivotRule::Bland})
            for (const TLeavingTie tie : {TLeavingTie::Lowest, TLeavingTie::Highest}) {
                const TSimplexRun run = RunSimplex(conds, t, TSimplexMethod::Primal, rule, tie);
                // A basis is its two lines and, in Phase I, the artificials gone so far.
                std::set<std::tuple<int, int, int, int>> bases;
                int gone = 0;
                for (const TSimplexStop& s : run.Stops) {
                    const int lo = std::min(s.Lines[0], s.Lines[1]),
                              hi = std::max(s.Lines[0], s.Lines[1]);
                    ASSERT_TRUE(bases.insert({s.Phase, lo, hi, gone}).second)
                        << CaseText(conds, t) << " visits a basis twice";
                    degeneratePivots += s.Degenerate;
                    gone += s.Leaving && run.Form.Variables[std::size_t(*s.Leaving)].Kind ==
                                             TVariableKind::Artificial;
                }
                ASSERT_EQ(CheckAgainstExact(conds, t, TSimplexMethod::Primal, rule, tie), "")
                    << CaseText(conds, t) << " rule " << int(rule) << " tie " << int(tie);
            }
    }
    EXPECT_GT(degeneratePivots, 100);
}

TEST(CompareFractionsTest, OrdersWithoutProducts) {
    const TInt128 big = TInt128(1) << 100;
    struct TCase {
        TInt128 N1, D1, N2, D2;
        int Want;
    } cases[] = {
        {1, 3, 1, 2, -1},
        {-1, 3, -1, 2, 1},
        {2, 4, 1, 2, 0},
        {big + 1, big, big, big - 1, -1},
        {-(big + 1), big, -big, big - 1, 1},
        {big * 3, big, 3, 1, 0},
        {0, 5, -1, big, 1},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(CompareFractions(c.N1, c.D1, c.N2, c.D2), c.Want);
        EXPECT_EQ(CompareFractions(c.N2, c.D2, c.N1, c.D1), -c.Want);
    }
}

} // namespace
} // namespace tesselo
