// The next chapter on large and adversarial problems: the whole simplex path (Dantzig's and
// Bland's rule), the dual simplex method, the dual with complementary slackness, parametric
// analysis, Gomory's cut loop and branch and bound on one whole variable, each at 10,000
// conditions (lines tangent to a circle: most of them sides of the region, so the path and the
// parametric walk pass many vertices); the cut loop and the mixed solve also on thin strips with
// coefficients near 2^31. Medians of five runs, with solving the LP once by the exact core
// (Solve) as the reference measured in the same run.
#include "BenchUtil.h"
#include "Cuts.h"
#include "Integer.h"
#include "MixedInteger.h"
#include "Parametric.h"
#include "Simplex.h"
#include "Solve.h"
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace tesselo;
using namespace tesselo::bench;

namespace {

TCondition Make(std::int64_t x1, std::int64_t x2, std::uint8_t rel, std::int64_t rhs) {
    TCondition c;
    c.X1 = std::int32_t(x1);
    c.X2 = std::int32_t(x2);
    c.Rel = rel;
    c.Rhs = std::int32_t(rhs);
    return c;
}

// As the integer benchmark: `count` lines touching the circle of radius r round (r, r), half
// of them written as ">=", the region the polygon round the circle.
std::vector<TCondition> Circle(std::size_t count, std::uint64_t seed, double r = 300) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<std::int64_t> coef(-1000, 1000);
    std::vector<TCondition> conds;
    while (conds.size() < count) {
        const std::int64_t a = coef(rng), b = coef(rng);
        if (a == 0 && b == 0) continue;
        // Generating only: the answers are decided on the whole numbers that come out.
        const std::int64_t c = std::int64_t(std::floor(r * double(a + b) + r * std::hypot(a, b)));
        conds.push_back(conds.size() % 2 ? Make(-a, -b, RelGreaterEqual, -c)
                                         : Make(a, b, RelLessEqual, c));
    }
    return conds;
}

template <typename F> double MedianMs(int runs, F&& f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const auto t1 = std::chrono::steady_clock::now();
        t.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void Line(const std::string& what, double ms, double target, double reference) {
    char text[160];
    std::snprintf(text, sizeof text, "  %s (%.1fx the exact solve)", what.c_str(),
                  reference > 0 ? ms / reference : 0.0);
    Report(text, ms, "ms", target);
}

} // namespace

int main() {
    const std::vector<TCondition> circle = Circle(10000, 1);
    const TTarget max{3, 7, false};
    const TTarget min{2, 5, true}; // c >= 0: the dual simplex method starts at the origin
    const double solve = MedianMs(5, [&] {
        if (!Solve(circle, max).Optimum.Value) std::abort();
    });
    std::printf("10,000 conditions: %zu vertices; the exact solve %.2f ms\n",
                ExactRegion(circle).Vertices.size(), solve);
    for (const TPivotRule rule : {TPivotRule::Dantzig, TPivotRule::Bland}) {
        const TSimplexRun run = RunSimplex(circle, max, TSimplexMethod::Primal, rule);
        std::printf(
            "  %s: %zu stops (%zu in Phase I), %s\n",
            rule == TPivotRule::Dantzig ? "Dantzig" : "Bland", run.Stops.size(), run.PhaseOneStops,
            run.Stops.back().Value == *Solve(circle, max).Optimum.Value ? "the optimum" : "WRONG");
        Line(rule == TPivotRule::Dantzig ? "simplex path, Dantzig's rule"
                                         : "simplex path, Bland's rule",
             MedianMs(5, [&] { RunSimplex(circle, max, TSimplexMethod::Primal, rule); }), 1000,
             solve);
    }
    {
        const TSimplexRun run = RunSimplex(circle, min, TSimplexMethod::Dual);
        std::printf("  dual simplex (min 2x1 + 5x2): %zu stops, %s\n", run.Stops.size(),
                    run.Status == TSimplexStatus::Optimal &&
                            run.Stops.back().Value == *Solve(circle, min).Optimum.Value
                        ? "the optimum"
                        : "WRONG");
        Line("dual simplex path",
             MedianMs(5, [&] { RunSimplex(circle, min, TSimplexMethod::Dual); }), 1000, solve);
    }
    Line("the dual: simplex path, duals, slacks",
         MedianMs(5,
                  [&] {
                      const TSimplexRun run = RunSimplex(circle, max);
                      if (!DualAnswer(circle, run)) std::abort();
                  }),
         1000, solve);
    {
        const TParametricAnswer a = ParametricTarget(circle, max, 1, {-100000, 1}, {100000, 1});
        std::printf("  parametric c1 from -100000 to 100000: %zu pieces\n", a.Pieces.size());
        Line("parametric analysis over c1",
             MedianMs(5,
                      [&] {
                          ParametricTarget(circle, max, 1, {-100000, 1}, {100000, 1});
                      }),
             1000, solve);
    }
    {
        // The first condition's right-hand side over 2,000,000 round its own.
        const TFraction lo{circle[0].Rhs - 1000000, 1}, hi{circle[0].Rhs + 1000000, 1};
        const TRhsParametricAnswer a = ParametricRhs(circle, max, 0, lo, hi);
        std::printf("  parametric b1 from %s to %s: %zu pieces\n", lo.Text().c_str(),
                    hi.Text().c_str(), a.Pieces.size());
        Line("parametric analysis over b1",
             MedianMs(5, [&] { ParametricRhs(circle, max, 0, lo, hi); }), 1000, solve);
    }
    {
        const TCutLoop loop = GomoryCuts(circle, max);
        TTarget whole = max;
        whole.Integer = true;
        const std::optional<TFraction> hull = Solve(circle, whole).Integer->Value;
        std::printf("  Gomory: %zu cuts, end %d%s (the integer hull's optimum: %s)\n",
                    loop.Steps.size(), int(loop.End),
                    loop.Value ? (", z = " + loop.Value->Text()).c_str() : "",
                    hull ? hull->Text().c_str() : "none");
        Line("cut loop", MedianMs(3, [&] { GomoryCuts(circle, max); }), 1000, solve);
        const TMixedAnswer m = MixedIntegerOptimum(circle, max, 1);
        std::printf("  x1 whole: %zu nodes, z = %s\n", m.Tree.Nodes.size(),
                    m.Value ? m.Value->Text().c_str() : "none");
        Line("mixed integer, x1 whole", MedianMs(5, [&] { MixedIntegerOptimum(circle, max, 1); }),
             1000, solve);
    }
    // Thin strips near 2^31, as in the integer benchmark.
    const std::int32_t top = 2147483647;
    struct TThin {
        const char* Name;
        std::vector<TCondition> Conds;
        TTarget Target;
    } thin[] = {
        {"strip 1 <= (2^31 - 2)(x1 - x2) <= 2^31 - 3",
         {Make(top - 1, 1 - top, RelGreaterEqual, 1), Make(top - 1, 1 - top, RelLessEqual, top - 2),
          Make(1, 0, RelLessEqual, top)},
         {0, 1, false}},
        {"sliver along x2 = (2^31 - 1) / (2^31 - 2) x1",
         {Make(top, 1 - top, RelGreaterEqual, 0), Make(top, 1 - top, RelLessEqual, 1),
          Make(1, 0, RelLessEqual, top - 2)},
         {0, 1, false}},
        {"2147483647 x1 - 2147483629 x2 = 1000, min x1",
         {Make(top, 18 - top, RelEqual, 1000)},
         {1, 0, true}},
    };
    for (const TThin& k : thin) {
        const TCutLoop loop = GomoryCuts(k.Conds, k.Target);
        const TMixedAnswer m1 = MixedIntegerOptimum(k.Conds, k.Target, 1);
        std::printf("%s: %zu cuts, end %d; x1 whole: %zu nodes, %s\n", k.Name, loop.Steps.size(),
                    int(loop.End), m1.Tree.Nodes.size(),
                    m1.Value ? ("z = " + m1.Value->Text()).c_str() : "no point");
        const double ref = MedianMs(5, [&] { Solve(k.Conds, k.Target); });
        Line("cut loop", MedianMs(3, [&] { GomoryCuts(k.Conds, k.Target); }), 10000, ref);
        Line("mixed integer, x1 whole",
             MedianMs(3, [&] { MixedIntegerOptimum(k.Conds, k.Target, 1); }), 10000, ref);
        Line("mixed integer, x2 whole",
             MedianMs(3, [&] { MixedIntegerOptimum(k.Conds, k.Target, 2); }), 10000, ref);
    }
    return Verdict();
}
