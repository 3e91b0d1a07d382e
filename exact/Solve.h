#pragma once
// The solve step: everything decided about one problem, in exact arithmetic, before anything is
// drawn. The picture, the sweep and the report show a TSolution; none of them decides.
#include "Exact.h"
#include "Integer.h"
#include "MixedInteger.h"
#include "Sensitivity.h"
#include <optional>
#include <span>

namespace tesselo {

// The exact answer to a two-variable linear program. Further answers about the same problem
// (how far a coefficient may move before the optimum changes, the best point in whole numbers)
// are worked out here too and stand beside these.
struct TSolution {
    TExactRegion Region;   // the feasible region, x1 >= 0 and x2 >= 0 included
    TExactOptimum Optimum; // the target's values at its vertices and where it is best
    // The ranges and shadow prices at the optimal vertex; empty when the region is empty, the
    // target unbounded or 0 (NoSensitivityReason says which), and when the caller did not ask
    // for it (TSolveAsked): its passes took 15% of a plain report of 10^7 conditions that
    // never prints it.
    std::optional<TSensitivity> Sensitivity;
    // The best point in whole numbers, the integer hull and the branch-and-bound tree: only
    // when the target asks for whole numbers (TTarget::Integer), since the hull costs a walk
    // over every side's lattice.
    std::optional<TIntegerAnswer> Integer;
    // One variable alone whole (a file that marks only it, TTarget::MarkedAlone): branch and
    // bound on that variable; the region, optimum and sensitivity above are the LP relaxation's.
    std::optional<TMixedAnswer> Mixed;
};

// What a caller shows besides the region and the optimum (the integer answer follows the
// target's Integer).
struct TSolveAsked {
    bool Sensitivity = true;
};

TSolution Solve(std::span<const TCondition> conds, const TTarget& target, TSolveAsked asked = {});

} // namespace tesselo
