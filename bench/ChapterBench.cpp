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
#include "Problems.h"
#include "Simplex.h"
#include "Solve.h"
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tesselo;
using namespace tesselo::bench;

namespace {

template <typename F> double MedianMs(int runs, F&& f) {
    return MedianNs(runs, f) / 1e6;
}

void Line(const std::string& what, double ms, double target, double reference) {
    char text[160];
    std::snprintf(text, sizeof text, "  %s (%.1fx the exact solve)", what.c_str(),
                  reference > 0 ? ms / reference : 0.0);
    Report(text, ms, "ms", target);
}

} // namespace

int main() {
    // No right side left out (INT32_MAX): the problem this benchmark has always measured.
    const std::vector<TCondition> circle = Circle(10000, 1, 300, INT32_MAX);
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
    // The bounded thin strips near 2^31 of the integer benchmark.
    for (const TThinCase& k : ThinCases()) {
        if (!k.Bounded) continue;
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
