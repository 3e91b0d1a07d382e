#include "MixedInteger.h"
#include "Simplex.h"
#include "Solve.h"
#include <climits>

namespace tesselo {

namespace {

// Values are at most 2^84 over 2^93 (Exact.cpp): CompareFractions takes them without products.
bool Better(const TFraction& a, const TFraction& b, const TTarget& t) {
    const int c = CompareFractions(a.Num, a.Den, b.Num, b.Den);
    return t.Minimize ? c < 0 : c > 0;
}

const TFraction& Coordinate(const TExactPoint& p, int v) {
    return v == 1 ? p.X1 : p.X2;
}

// The node's bounds with b put in: a bound on the same variable and side replaces the old one.
std::vector<TBranchBound> With(std::vector<TBranchBound> bounds, const TBranchBound& b) {
    for (TBranchBound& old : bounds)
        if (old.Variable == b.Variable && old.Upper == b.Upper) {
            old.Value = b.Value;
            return bounds;
        }
    bounds.push_back(b);
    return bounds;
}

} // namespace

TBranchTree MixedBranchAndBound(std::span<const TCondition> conds, const TTarget& target,
                                int variable) {
    TBranchTree tree;
    TTarget lp = target;
    lp.Integer = false;
    struct TPending {
        std::vector<TBranchBound> Bounds;
        std::optional<TBranchBound> Branch;
        int Parent = -1, Depth = 0;
    };
    std::vector<TPending> stack{{}};
    std::vector<TCondition> all(conds.begin(), conds.end());
    while (!stack.empty()) {
        if (tree.Nodes.size() >= BranchNodeLimit) {
            tree.Cut = true;
            break;
        }
        TPending job = std::move(stack.back());
        stack.pop_back();
        TBranchNode node;
        node.Bounds = job.Bounds;
        node.Branch = job.Branch;
        node.Parent = job.Parent;
        node.Depth = job.Depth;
        all.resize(conds.size());
        for (const TCondition& c : BoundConditions(node))
            all.push_back(c);
        const TExactRegion region = ExactRegion(all);
        const TExactOptimum optimum = ExactOptimum(region, lp);
        const int index = int(tree.Nodes.size());
        if (optimum.Kind == TOptimumKind::Infeasible) {
            node.Status = TBranchStatus::Infeasible;
            tree.Nodes.push_back(node);
            continue;
        }
        if (optimum.Kind == TOptimumKind::Unbounded) {
            node.Status = TBranchStatus::Unbounded;
            tree.Nodes.push_back(node);
            continue;
        }
        // Of an optimal edge's ends, one whose variable is whole if there is one.
        std::size_t at = optimum.Optimal.front();
        for (const std::size_t i : optimum.Optimal)
            if (Coordinate(region.Vertices[i], variable).Den == 1) {
                at = i;
                break;
            }
        node.LpOptimum = region.Vertices[at];
        node.Bound = optimum.Value;
        const TFraction x = Coordinate(*node.LpOptimum, variable);
        if (tree.BestValue && !Better(*node.Bound, *tree.BestValue, target)) {
            node.Status = TBranchStatus::PrunedByBound;
        } else if (x.Den == 1) {
            node.Status = TBranchStatus::IntegerNewBest;
            tree.Best = node.LpOptimum;
            tree.BestValue = node.Bound;
        } else {
            // x = Num / Den with Num below 2^63: the floor, and whether both bounds fit.
            TInt128 k = x.Num / x.Den;
            if (x.Num < 0 && x.Num % x.Den != 0) --k;
            if (k < INT32_MIN || k + 1 > INT32_MAX) {
                node.Status = TBranchStatus::Cut;
                tree.Cut = true;
            } else {
                node.Status = TBranchStatus::Branched;
                const TBranchBound low{variable, true, std::int32_t(k)};
                const TBranchBound high{variable, false, std::int32_t(k + 1)};
                node.Split = low;
                // Depth first, the "<=" child first: pushed last.
                stack.push_back({With(node.Bounds, high), high, index, node.Depth + 1});
                stack.push_back({With(node.Bounds, low), low, index, node.Depth + 1});
            }
        }
        tree.Nodes.push_back(node);
    }
    return tree;
}

TMixedAnswer MixedIntegerOptimum(std::span<const TCondition> conds, const TTarget& target,
                                 int variable) {
    TMixedAnswer a;
    a.Variable = variable;
    a.Tree = MixedBranchAndBound(conds, target, variable);
    bool unbounded = false;
    for (const TBranchNode& n : a.Tree.Nodes)
        unbounded = unbounded || n.Status == TBranchStatus::Unbounded;
    if (unbounded) {
        a.Status = TIntegerStatus::Unbounded;
    } else if (a.Tree.Best) {
        a.Status = TIntegerStatus::Optimal;
        a.Point = a.Tree.Best;
        a.Value = a.Tree.BestValue;
    }
    return a;
}

} // namespace tesselo
