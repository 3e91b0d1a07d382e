// Detail mode's exact part: 100,000 conditions taken one by one, the region after each. Each
// family is run through TRegionBuilder (with the new side asked for at every stop, as a
// picture drawn stop by stop would), checked against ExactRegion of all the conditions, and
// timed (best of three); the peak heap per condition is counted, before and after the
// region is written out. For scale: the region written out in full once, and ExactRegion of
// every prefix (the old way) for a few thousand.
#include "BenchUtil.h"
#include "CountingHeap.h"
#include "Exact.h"
#include "RegionClip.h"
#include "Tangents.h"
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>
#include <numeric>
#include <random>
#include <time.h>

using namespace tesselo;
using namespace tesselo::bench;

namespace {

// The lower left quarter of the circle only (normals pointing down and left): the region stays
// unbounded, with n sides between its incoming and outgoing rays.
std::vector<TCondition> LowerLeft(std::size_t n) {
    std::vector<TCondition> conds;
    for (const TTriple& t : Triples((n + 1) / 2))
        for (int k = 0; k < 2 && conds.size() < n; ++k)
            conds.push_back(Tangent(-(k ? t.B : t.A), -(k ? t.A : t.B), t.C, conds.size() % 2));
    std::shuffle(conds.begin(), conds.end(), std::mt19937(2));
    return conds;
}

// The same lines in the order of their direction: each new side cuts next to the last one.
std::vector<TCondition> AllRoundSorted(std::size_t n) {
    std::vector<TCondition> conds = AllRound(n);
    // The travel direction (-B, A) of the "<=" form A·x1 + B·x2 <= C, by angle from +x1.
    auto travel = [](const TCondition& c) {
        const std::int64_t s = c.Rel == RelGreaterEqual ? -1 : 1;
        return std::pair{-s * c.X2, s * c.X1};
    };
    auto half = [](std::pair<std::int64_t, std::int64_t> d) {
        return d.second > 0 || (d.second == 0 && d.first > 0) ? 0 : 1;
    };
    std::sort(conds.begin(), conds.end(), [&](const TCondition& p, const TCondition& q) {
        const auto dp = travel(p), dq = travel(q);
        if (half(dp) != half(dq)) return half(dp) < half(dq);
        return dp.first * dq.second - dp.second * dq.first > 0; // |parts| < 2^17: no overflow
    });
    return conds;
}

// Random lines near a point inside a box: most cut nothing, some cut a corner off, a few are
// "=" or can never hold together with the rest; the region stays small.
std::vector<TCondition> Random(std::size_t n) {
    std::mt19937_64 rng(3);
    auto uniform = [&](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
    };
    std::vector<TCondition> conds;
    while (conds.size() < n) {
        TCondition c;
        c.X1 = std::int32_t(uniform(-1000, 1000));
        c.X2 = std::int32_t(uniform(-1000, 1000));
        const std::int64_t at = std::int64_t(c.X1) * 500 + std::int64_t(c.X2) * 500;
        c.Rhs = std::int32_t(at + uniform(1, 200000));
        c.Rel = RelLessEqual;
        if (uniform(0, 1)) {
            c.X1 = -c.X1, c.X2 = -c.X2, c.Rhs = -c.Rhs;
            c.Rel = RelGreaterEqual;
        }
        conds.push_back(c);
    }
    return conds;
}

double CpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

bool SameRegion(const TExactRegion& a, const TExactRegion& b) {
    return a.Kind == b.Kind && a.Vertices == b.Vertices && a.Leaving == b.Leaving &&
           a.Arriving == b.Arriving && a.InRay == b.InRay && a.OutRay == b.OutRay;
}

// One stop after each condition: what detail mode asks of the exact part at every stop.
std::size_t Stops(const std::vector<TCondition>& conds, TRegionBuilder& builder) {
    std::size_t sides = 0;
    for (const TCondition& c : conds) {
        builder.Add(c);
        if (builder.LastEffect() == TClipEffect::Cut && builder.NewSide()) ++sides;
    }
    return sides;
}

} // namespace

int main() {
    const std::size_t n = 100'000;
    struct TFamily {
        const char* Name;
        std::function<std::vector<TCondition>(std::size_t)> Make;
    };
    const TFamily families[] = {
        {"all sides, random order", AllRound},
        {"all sides, in order of direction", AllRoundSorted},
        {"all sides of an unbounded region", LowerLeft},
        {"random lines near a point", Random},
    };
    bool allMet = true;
    for (const TFamily& f : families) {
        const std::vector<TCondition> conds = f.Make(n);
        const std::size_t before = InUse;
        Peak = InUse;
        std::size_t cuts = 0, vertices = 0, sidesPeak = 0, peak = 0;
        {
            TRegionBuilder builder;
            cuts = Stops(conds, builder);
            sidesPeak = Peak - before;
            const TExactRegion& region = builder.Region();
            peak = Peak - before;
            vertices = region.Vertices.size();
            if (!SameRegion(region, ExactRegion(conds))) {
                std::printf("%s: the region differs from ExactRegion\n", f.Name);
                allMet = false;
            }
        }
        // The machine is shared, so the processor time is given beside the time on the clock.
        double cpuNs = 1e300;
        const double ns = BestNs(3, [&] {
            const double t0 = CpuNs();
            TRegionBuilder builder;
            if (Stops(conds, builder) != cuts) std::abort();
            cpuNs = std::min(cpuNs, CpuNs() - t0);
        });
        std::printf("%s: %zu vertices at the end, %zu stops with a new side\n", f.Name, vertices,
                    cuts);
        const std::string what = std::string("100,000 stops, ") + f.Name;
        Report(what.c_str(), ns / 1e9, "s", 5);
        std::printf("  processor time %.2f s; %.0f ns per stop on the clock; peak heap %.0f bytes "
                    "per condition for the builder, %.0f with Region() written out\n",
                    cpuNs / 1e9, ns / double(n), double(sidesPeak) / double(n),
                    double(peak) / double(n));
        allMet = allMet && ns / 1e9 < 5;
    }

    // For scale: writing the largest region out in full (a fresh builder each time, since
    // Region() is kept until the next change), and the old way on a few thousand.
    {
        const std::vector<TCondition> conds = AllRound(n);
        double best = 1e300;
        for (int run = 0; run < 3; ++run) {
            TRegionBuilder builder;
            for (const TCondition& c : conds)
                builder.Add(c);
            best = std::min(best, BestNs(1, [&] {
                                if (builder.Region().Vertices.size() != builder.VertexCount())
                                    std::abort();
                            }));
        }
        std::printf("%-58s %12.2f ms\n", "Region() of 100,000 vertices written out once",
                    best / 1e6);
    }
    for (const std::size_t m : {std::size_t(1000), std::size_t(4000)}) {
        const std::vector<TCondition> conds = AllRound(m);
        const double ns = BestNs(1, [&] {
            std::vector<TCondition> prefix;
            for (const TCondition& c : conds) {
                prefix.push_back(c);
                if (ExactRegion(prefix).Kind == TRegionKind::Empty) std::abort();
            }
        });
        std::printf("%-58s %12.2f s (the old way, for scale)\n",
                    (std::to_string(m) + " stops by ExactRegion of every prefix").c_str(),
                    ns / 1e9);
    }
    return allMet ? 0 : 1;
}
