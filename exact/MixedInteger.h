#pragma once
// Mixed integers: one variable whole, the other any number. Branch and bound on that variable
// alone, every node's LP relaxation decided exactly on the region within the node's bounds.
#include "Integer.h"
#include <span>

namespace tesselo {

// The tree's nodes use the whole-number tree's types (Integer.h); only `variable` (1 or 2) is
// ever branched on. The LP value as a function of that variable is concave, so the tree is
// small: the children of the root have their optima on x_v = k and x_v = k + 1 unless ties
// leave an optimal edge whose named end is not whole. At most BranchNodeLimit nodes.
TBranchTree MixedBranchAndBound(std::span<const TCondition> conds, const TTarget& target,
                                int variable);

// The answer: the best point with x_variable whole (of several equally good, the one the tree
// found first), or none; Status as for whole numbers.
struct TMixedAnswer {
    int Variable = 1;
    TIntegerStatus Status = TIntegerStatus::Infeasible;
    std::optional<TExactPoint> Point;
    std::optional<TFraction> Value;
    TBranchTree Tree;
};

TMixedAnswer MixedIntegerOptimum(std::span<const TCondition> conds, const TTarget& target,
                                 int variable);

} // namespace tesselo
