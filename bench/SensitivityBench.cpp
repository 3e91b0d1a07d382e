// Sensitivity analysis of 1,000,000 conditions on top of the exact region: the time it adds
// (best of three) and the memory its answer takes, for three shapes of problem:
// - sides: lines tangent to a circle, in random order, every one a side of the region, the
//   optimum a vertex of two of them;
// - edge: the same with a cut parallel to the target, so that the optimum is an edge and
//   loosening the cut is worth the target's largest value without it (a linear program of its
//   own over all the other conditions);
// - fan: a million lines through the optimal vertex, all binding (as degenerate as it gets).
#include "BenchUtil.h"
#include "CountingHeap.h"
#include "Sensitivity.h"
#include "Tangents.h"
#include <algorithm>
#include <cstdlib>
#include <new>
#include <numeric>
#include <random>
#include <sys/resource.h>

using namespace tesselo;
using namespace tesselo::bench;

namespace {

constexpr std::size_t Count = 1'000'000;

// A million lines (i, 1000001 - i)·x <= (i, 1000001 - i)·(1000, 1000), in random order.
std::vector<TCondition> Fan() {
    std::vector<TCondition> conds;
    conds.reserve(Count);
    for (std::int32_t i = 1; i <= std::int32_t(Count); ++i) {
        TCondition c;
        c.X1 = i;
        c.X2 = 1000001 - i;
        c.Rhs = 1000 * 1000001;
        c.Rel = RelLessEqual;
        conds.push_back(c);
    }
    std::shuffle(conds.begin(), conds.end(), std::mt19937(2));
    return conds;
}

// This process's processor time (user and system) in seconds: unlike the clock on the wall, it
// does not count the time other programs on a shared machine take.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// The whole analysis: Sensitivity, then every condition's row.
std::size_t Analyse(const std::vector<TCondition>& conds, const TExactRegion& region,
                    const TExactOptimum& optimum, const TTarget& target) {
    const std::optional<TSensitivity> s = Sensitivity(conds, region, optimum, target);
    if (!s) std::abort();
    std::size_t binding = 0;
    for (std::size_t i = 0; i < s->ConditionCount(); ++i)
        binding += s->Condition(i).Binding;
    return binding;
}

void Run(const char* name, const std::vector<TCondition>& conds, const TTarget& target) {
    const TExactRegion region = ExactRegion(conds);
    const TExactOptimum optimum = ExactOptimum(region, target);
    const double regionNs = BestNs(3, [&] {
        const TExactOptimum o = ExactOptimum(ExactRegion(conds), target);
        if (o.Kind == TOptimumKind::Infeasible) std::abort();
    });
    const std::size_t before = InUse;
    Peak = InUse;
    const std::size_t binding = Analyse(conds, region, optimum, target);
    const double bytes = double(Peak - before) / double(conds.size());
    std::printf("%s: %zu conditions, region and optimum %.2f s, %zu binding, optimum kind %d\n",
                name, conds.size(), regionNs / 1e9, binding, int(optimum.Kind));
    double cpu = 1e300;
    const double ns = BestNs(3, [&] {
        const double start = CpuSeconds();
        Analyse(conds, region, optimum, target);
        cpu = std::min(cpu, CpuSeconds() - start);
    });
    const std::string what = std::string("Sensitivity, every row, ") + name;
    Report(what.c_str(), ns / 1e9, "s", 1);
    std::printf("%-58s %12.2f s (processor time, best of three)\n", what.c_str(), cpu);
    std::printf("%-58s %12.2f bytes\n", (what + ", peak memory per condition").c_str(), bytes);
}

} // namespace

int main() {
    const std::vector<TCondition> sides = AllRound(Count);
    Run("sides", sides, {1, 1, false});
    std::vector<TCondition> edge = sides;
    edge.back() = TCondition{1, 1, RelLessEqual, 3300}; // x1 + x2 <= 3300 cuts the circle
    Run("edge", edge, {1, 1, false});
    Run("fan", Fan(), {1, 1, false});
}
