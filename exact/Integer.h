#pragma once
// Whole-number answers of a two-variable linear program, in exact arithmetic: the integer
// points of the exact region, their convex hull (the integer hull), the integer optimum read
// off that hull, and the branch-and-bound tree of the textbook kind, which is for showing and
// must agree with the hull where it runs to the end. Nothing here decides in floating point.
#include "Exact.h"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tesselo {

enum class TIntegerStatus { Optimal, Infeasible /* no integer point */, Unbounded };

// The convex hull of the region's integer points, in the conventions of TExactRegion: Empty
// when there is no integer point; bounded, counterclockwise from the lowest vertex (the
// leftmost of equally low ones); unbounded, along the boundary from the end of the incoming
// ray to the start of the outgoing one. Every vertex is a whole point. The hull of a region
// with an integer point recedes along the region's own rays, so InRay and OutRay are the
// region's.
struct TIntegerHull {
    TRegionKind Kind = TRegionKind::Empty;
    std::vector<TExactPoint> Vertices;
    TDirection InRay, OutRay; // Unbounded only
};

TIntegerHull IntegerHull(const TExactRegion& region);

// One bound of a branch: x1 <= 2 (Upper) or x2 >= 4.
struct TBranchBound {
    int Variable = 1; // 1 for x1, 2 for x2
    bool Upper = true;
    std::int32_t Value = 0;
    friend bool operator==(const TBranchBound&, const TBranchBound&) = default;
};

enum class TBranchStatus {
    Branched,         // the LP optimum is not whole: two children follow
    PrunedByBound,    // the LP bound is no better than the best whole point so far
    Infeasible,       // the sub-region is empty
    IntegerNewBest,   // the LP optimum is whole and better than every one before
    IntegerNotBetter, // the LP optimum is whole but no better than the best so far
    Unbounded,        // the LP relaxation has no optimum: nothing to branch on
    Cut,              // not branched: a bound would lie beyond the 32-bit conditions
};

struct TBranchNode {
    // The node's sub-region is the region within these: for each variable and side the
    // tightest bound the branches from the root have set, in the order they were first set
    // ("x1 <= 1, x2 >= 4" after x1 <= 2, x2 >= 4, x1 <= 1).
    std::vector<TBranchBound> Bounds;
    std::optional<TBranchBound> Branch; // the bound its parent's branch added; none at the root
    // Branched: the "<=" child's bound x_v <= k; the other child has x_v >= k + 1.
    std::optional<TBranchBound> Split;
    TBranchStatus Status = TBranchStatus::Infeasible;
    std::optional<TFraction> Bound;       // the LP optimum's value
    std::optional<TExactPoint> LpOptimum; // a vertex of the sub-region reaching it
    int Parent = -1;                      // index in the node list; -1 for the root
    int Depth = 0;
};

// The tree shows at most this many nodes.
constexpr std::size_t BranchNodeLimit = 1000;

struct TBranchTree {
    std::vector<TBranchNode> Nodes; // depth first, in the order they were solved
    // The search did not run to the end: it reached BranchNodeLimit nodes, or a node had to be
    // left unbranched (status Cut).
    bool Cut = false;
    std::optional<TExactPoint> Best; // the best whole point the tree found
    std::optional<TFraction> BestValue;
    // Ran to the end without an unbounded relaxation: the tree then proves its answer.
    bool Complete() const;
};

TBranchTree BranchAndBound(const TExactRegion& region, const TTarget& target);

struct TIntegerAnswer {
    TIntegerStatus Status = TIntegerStatus::Infeasible;
    std::optional<TExactPoint> Point; // Optimal only: of several, the leftmost, then lowest
    std::optional<TFraction> Value;   // Optimal only
    // Optimal with an LP optimum only: how far the integer optimum lies from the LP optimum,
    // |LP value - Value|, at least 0 (the target's constant cancels).
    std::optional<TFraction> Gap;
    TIntegerHull Hull;
    std::vector<TBranchNode> Nodes; // the branch-and-bound tree, for showing
    bool TreeCut = false;           // the tree stopped early (see TBranchTree::Cut)
};

// The answer comes from the integer hull; the tree comes along for showing. The optimum is the
// LP optimum of the same region and target (it says whether a ray gains).
TIntegerAnswer IntegerOptimum(const TExactRegion& region, const TExactOptimum& optimum,
                              const TTarget& target);

// "x1 <= 2", "x2 >= 4"; with a file's names "chairs <= 2".
std::string BoundText(const TBranchBound& b, const TVariableNames& names = PlainNames());
// The node's bounds as conditions, to be added to the problem's own for its sub-region.
std::vector<TCondition> BoundConditions(const TBranchNode& node);

struct TLatticePoint {
    std::int64_t X1 = 0, X2 = 0;
    friend bool operator==(const TLatticePoint&, const TLatticePoint&) = default;
};

struct TLatticePoints {
    std::vector<TLatticePoint> Points; // column by column, left to right, each from below
    bool Capped = false;               // there were more than the cap
};

// The region's integer points with x1lo <= x1 <= x1hi and x2lo <= x2 <= x2hi, at most cap of
// them. The work grows with the columns of the box that meet the region and the points found.
TLatticePoints IntegerPointsIn(const TExactRegion& region, std::int64_t x1lo, std::int64_t x1hi,
                               std::int64_t x2lo, std::int64_t x2hi, std::size_t cap);

} // namespace tesselo
