// The integer answers on large and on adversarial problems: 10,000 conditions with
// coefficients up to 10^6 (lines tangent to a circle, most of them sides of the region), and thin
// regions with coefficients near 2^31, where branch and bound alone would run for ever. Each is
// timed as the program asks for it (IntegerOptimum: hull, optimum and the tree up to its 1,000
// nodes), best of three, with the hull and the tree also timed alone.
#include "BenchUtil.h"
#include "Integer.h"
#include "Problems.h"
#include <climits>
#include <cstdlib>
#include <string>

using namespace tesselo;
using namespace tesselo::bench;

namespace {

struct TCase {
    std::string Name;
    std::vector<TCondition> Conds;
    TTarget Target;
    std::string Want; // the answer worked out by hand, or empty
};

void Measure(const TCase& k, double targetMs) {
    const TExactRegion region = ExactRegion(k.Conds);
    const TExactOptimum lp = ExactOptimum(region, k.Target);
    const TIntegerAnswer a = IntegerOptimum(region, lp, k.Target);
    const std::string answer = a.Status == TIntegerStatus::Optimal ? "optimal " + a.Value->Text()
                               : a.Status == TIntegerStatus::Infeasible ? "no integer point"
                                                                        : "unbounded";
    std::printf("%s: region of %zu vertices; %s%s, hull of %zu vertices, tree of %zu nodes%s\n",
                k.Name.c_str(), region.Vertices.size(), answer.c_str(),
                k.Want.empty()     ? ""
                : answer == k.Want ? " (right)"
                                   : " (WRONG)",
                a.Hull.Vertices.size(), a.Nodes.size(), a.TreeCut ? " (stopped)" : "");
    const double all = BestNs(3, [&] {
        const TIntegerAnswer b = IntegerOptimum(region, lp, k.Target);
        if (b.Status != a.Status) std::abort();
    });
    const double hull = BestNs(3, [&] {
        if (IntegerHull(region).Kind != a.Hull.Kind) std::abort();
    });
    const double tree = BestNs(3, [&] {
        if (BranchAndBound(region, k.Target).Nodes.size() != a.Nodes.size()) std::abort();
    });
    Report("  integer optimum, hull and tree", all / 1e6, "ms", targetMs);
    Report("  hull alone", hull / 1e6, "ms", targetMs);
    Report("  tree alone", tree / 1e6, "ms", targetMs);
}

} // namespace

int main() {
    const TCase big[] = {
        {"10,000 conditions", Circle(10000, 1), {3, 7, false}, ""},
        {"10,000 conditions, min", Circle(10000, 2), {-1, 1, true}, ""},
        {"10,000 conditions, right sides up to 2^31",
         Circle(10000, 3, 500000, INT32_MAX),
         {1, 1, false},
         ""},
    };
    for (const TCase& k : big)
        Measure(k, 1000);
    for (const TThinCase& k : ThinCases())
        Measure({k.Name, k.Conds, k.Target, k.Want}, 1000);
}
