// The exact region and optimum of 1,000,000 conditions that are all sides of the region:
// lines tangent to a circle, in random order. Time (best of three) and the peak memory the
// core takes on top of its input, per condition.
#include "BenchUtil.h"
#include "CountingHeap.h"
#include "Exact.h"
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

long MaxRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

int main() {
    const std::size_t sides = 1'000'000;
    const std::vector<TCondition> conds = AllRound(sides);
    const TTarget target{1, 1, false};

    // Memory: the first run, from the heap's own count and from the resident set's peak.
    const std::size_t heapBefore = InUse;
    Peak = InUse;
    const long rssBefore = MaxRssKb();
    std::size_t vertices = 0, regionPeak = 0, regionKept = 0;
    TOptimumKind kind;
    {
        const TExactRegion region = ExactRegion(conds);
        regionPeak = Peak - heapBefore;
        regionKept = InUse - heapBefore;
        const TExactOptimum optimum = ExactOptimum(region, target);
        vertices = region.Vertices.size();
        kind = optimum.Kind;
    }
    const double heapPeak = double(Peak - heapBefore);
    const double rssPeak = double(MaxRssKb() - rssBefore) * 1024;
    std::printf("region of %zu vertices (expected %zu: the sides and both axes), optimum kind %d\n",
                vertices, sides + 2, int(kind));
    if (vertices != sides + 2) std::printf("the region is not the expected one\n");
    std::printf("peak growth: heap %.0f bytes, resident set %.0f bytes; the region alone peaks at "
                "%zu and keeps %zu\n",
                heapPeak, rssPeak, regionPeak, regionKept);

    const double ns = BestNs(3, [&] {
        const TExactRegion region = ExactRegion(conds);
        const TExactOptimum optimum = ExactOptimum(region, target);
        if (optimum.Kind == TOptimumKind::Infeasible) std::abort();
    });
    Report("Exact region and optimum, 1,000,000 sides", ns / 1e9, "s", 2);
    Report("Exact region and optimum, peak memory per condition",
           std::max(heapPeak, rssPeak) / double(sides), "bytes", 200);
    return Verdict();
}
