// The exact core against GLPK's simplex solver (glpsol) on seeded random problems: the same
// status (optimal, unbounded, infeasible) and, when optimal, the same value to glpsol's ten
// printed digits.
#include "Cases.h"
#include "Exact.h"
#include "TempDir.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

struct TGlpk {
    std::string Status; // "OPTIMAL", "UNBOUNDED", "INFEASIBLE (FINAL)", ...
    double Value = 0;
    std::string Log; // glpsol's status and objective lines
};

TGlpk Solve(const TempDir& dir, const std::string& lp) {
    const std::string in = dir.File("p.lp"), out = dir.File("p.out");
    std::ofstream(in) << lp;
    std::remove(out.c_str());
    TGlpk g;
    // Without the presolver glpsol names the status (with it, "UNDEFINED" for both failures).
    const std::string cmd = "glpsol --nopresol --lp '" + in + "' -o '" + out + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return g;
    std::ifstream res(out);
    std::string line;
    while (std::getline(res, line)) {
        if (line.rfind("Status:", 0) == 0) {
            g.Status = line.substr(line.find_first_not_of(' ', 7));
            g.Log += line + "\n";
        }
        const auto eq = line.find("obj = ");
        if (line.rfind("Objective:", 0) == 0 && eq != std::string::npos) {
            g.Value = std::strtod(line.c_str() + eq + 6, nullptr);
            g.Log += line + "\n";
        }
    }
    return g;
}

// Conditions that all hold at a lattice point, or (one problem in five) any at all, so that
// bounded, unbounded and infeasible problems all come up. Coefficients up to `size`.
std::vector<TCondition> RandomProblem(TRng& rng, int size) {
    const bool anchored = Uniform(rng, 0, 4) != 0;
    const std::int64_t p = Uniform(rng, 0, 6), q = Uniform(rng, 0, 6);
    std::vector<TCondition> v;
    const int n = int(Uniform(rng, 1, 8));
    while (int(v.size()) < n) {
        TCondition c;
        c.X1 = std::int32_t(Uniform(rng, -size, size));
        c.X2 = std::int32_t(Uniform(rng, -size, size));
        if (c.X1 == 0 && c.X2 == 0) continue;
        const std::int64_t at = c.X1 * p + c.X2 * q;
        c.Rhs = std::int32_t(at + Uniform(rng, -2 * size, 2 * size));
        const auto r = Uniform(rng, 0, 19);
        c.Rel = r == 0 ? RelEqual : r < 11 ? RelLessEqual : RelGreaterEqual;
        if (anchored) {
            if (c.Rel == RelEqual) c.Rhs = std::int32_t(at);
            if (c.Rel == RelLessEqual && c.Rhs < at) c.Rel = RelGreaterEqual;
            if (c.Rel == RelGreaterEqual && c.Rhs > at) c.Rel = RelLessEqual;
        }
        v.push_back(c);
    }
    return v;
}

TEST(ExactGlpkTest, SameStatusAndValueAsGlpsol) {
    if (!HaveGlpsol()) GTEST_SKIP() << "glpsol is not installed";
    TempDir dir;
    struct Family {
        const char* Name;
        std::uint64_t Seed;
        int Count, Size, TargetSize;
    } families[] = {
        {"small", 11, 250, 9, 9},
        {"hundreds, targets up to the limit", 12, 150, 999, TargetLimit},
    };
    int failures = 0;
    int seen[4] = {};
    for (const Family& f : families) {
        TRng rng(f.Seed);
        for (int i = 0; i < f.Count && failures < 5; ++i) {
            const std::vector<TCondition> conds = RandomProblem(rng, f.Size);
            const TTarget t = RandomTarget(rng, f.TargetSize);
            const std::string lp = LpText(conds, t);
            const TExactOptimum o = ExactOptimum(ExactRegion(conds), t);
            const TGlpk g = Solve(dir, lp);
            ++seen[int(o.Kind)];
            const char* want = o.Kind == TOptimumKind::Infeasible  ? "INFEASIBLE"
                               : o.Kind == TOptimumKind::Unbounded ? "UNBOUNDED"
                                                                   : "OPTIMAL";
            bool ok = g.Status.rfind(want, 0) == 0;
            if (ok && o.Value) {
                const double exact = o.Value->ToDouble();
                ok = std::fabs(g.Value - exact) <= 2e-9 * std::max(1.0, std::fabs(exact));
            }
            if (ok) continue;
            ++failures;
            ADD_FAILURE() << f.Name << " #" << i << ": the core says " << want
                          << (o.Value ? " " + o.Value->Text() : "") << ", glpsol says\n"
                          << g.Log << "for\n"
                          << lp;
        }
    }
    // Each status came up, or the comparison above proved less than it seems.
    EXPECT_GT(seen[int(TOptimumKind::Infeasible)], 0);
    EXPECT_GT(seen[int(TOptimumKind::Unbounded)], 0);
    EXPECT_GT(seen[int(TOptimumKind::Vertex)] + seen[int(TOptimumKind::Edge)], 0);
}

} // namespace
