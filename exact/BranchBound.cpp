// Branch and bound as a first course shows it. Each node is the region within a box of bounds
// x_i <= k and x_i >= k + 1. Its LP relaxation is decided without building its sub-region: an
// optimal vertex of region ∩ box either is an optimal vertex of the region inside the box (the
// optimum is then the region's own), or lies on a side of the box, at an end of the span the
// region cuts from that side's line; those spans come from the region's chains by halving, so
// a node costs O(log n). Depth first, the "<=" child before the ">=" one.
//
// Sizes. Candidates are the region's vertices (parts below 2^63, the coordinates sharing a
// denominator of at most 2^63), and points (k, (P·k + Q) / D) of a side at a bound k below 2^31
// (|P|, D <= 2^31, |Q| <= 2^31: below 2^63 over 2^31). The target over the coordinates' common
// denominator is at most 2^20·2^63·2 = 2^84; values are compared in 256 bits.

#include "Integer.h"
#include "LatticeMath.h"
#include <algorithm>
#include <climits>

namespace tesselo {

namespace {

using namespace lattice;

// The target's value at a point whose coordinates share a denominator of at most 2^63: the
// whole numerators' value over the target's Den, plus its constant (TargetValue's sizes).
// Compare takes any size, and dividing by Den > 0 and adding one constant keep every order.
TFraction ValueAt(const TExactPoint& v, const TTarget& t) {
    return TargetValue(WholeValueAt(v, t), t);
}

bool Whole(const TExactPoint& p) {
    return p.X1.Den == 1 && p.X2.Den == 1;
}

// a strictly better than b in the sense of the target.
bool Better(const TFraction& a, const TFraction& b, const TTarget& t) {
    const int c = Compare(a, b);
    return t.Minimize ? c < 0 : c > 0;
}

bool Gains(TDirection d, const TTarget& t) {
    const i128 g = i128(t.C1) * d.DX1 + i128(t.C2) * d.DX2;
    return t.Minimize ? g < 0 : g > 0;
}

// What every node asks of the region, worked out once.
struct TTreeRegion {
    const TExactRegion& Region;
    TChains Columns, Rows; // the chains over x1 and over x2 (empty when the region is flat so)
    TFraction Low[2], High[2];
    bool Open[2] = {};                // no high end: a ray runs on in x1 (or x2)
    std::vector<TExactPoint> Optimal; // the region's optimal vertices; none when a ray gains
};

TTreeRegion Prepare(const TExactRegion& r, const TTarget& t) {
    TTreeRegion d{r, Chains(r, std::nullopt), Chains(r, std::nullopt, true), {}, {}, {}, {}};
    for (int v = 0; v < 2; ++v) {
        auto part = [v](const TExactPoint& p) { return v == 0 ? p.X1 : p.X2; };
        d.Low[v] = d.High[v] = part(r.Vertices.front());
        for (const TExactPoint& p : r.Vertices) {
            if (Compare(part(p), d.Low[v]) < 0) d.Low[v] = part(p);
            if (Compare(part(p), d.High[v]) > 0) d.High[v] = part(p);
        }
        if (r.Kind == TRegionKind::Unbounded)
            d.Open[v] = (v == 0 ? r.InRay.DX1 + r.OutRay.DX1 : r.InRay.DX2 + r.OutRay.DX2) > 0;
    }
    if (r.Kind == TRegionKind::Unbounded && (Gains(r.InRay, t) || Gains(r.OutRay, t))) return d;
    std::optional<TFraction> best;
    for (const TExactPoint& p : r.Vertices) {
        const TFraction z = ValueAt(p, t);
        if (best && Compare(z, *best) == 0) {
            d.Optimal.push_back(p);
        } else if (!best || Better(z, *best, t)) {
            best = z;
            d.Optimal = {p};
        }
    }
    return d;
}

// The region's points on the line x_v = k, as the span of the other variable.
std::optional<TSpan> SpanOn(const TTreeRegion& d, int v, i128 k) {
    const TChains& c = v == 0 ? d.Columns : d.Rows;
    if (!c.Lower.empty()) return SpanAt(c, k);
    // A region within one line x_v = constant: the span of its vertices, open along a ray.
    if (!(d.Low[v] == TFraction{k, 1})) return std::nullopt;
    TSpan s{d.Low[1 - v], d.High[1 - v]};
    if (d.Open[1 - v]) s.High.reset();
    return s;
}

enum class TLpKind { Infeasible, Optimal, Unbounded };

struct TLp {
    TLpKind Kind = TLpKind::Infeasible;
    TExactPoint At;
    TFraction Value;
};

// The LP relaxation of the region within lo_v <= x_v <= hi_v.
TLp SolveNode(const TTreeRegion& d, const TTarget& t, const std::optional<i128> (&lo)[2],
              const std::optional<i128> (&hi)[2]) {
    auto within = [&](int v, const TFraction& x) {
        return (!lo[v] || Compare(x, {*lo[v], 1}) >= 0) && (!hi[v] || Compare(x, {*hi[v], 1}) <= 0);
    };
    std::vector<TExactPoint> candidates;
    for (const TExactPoint& p : d.Optimal)
        if (within(0, p.X1) && within(1, p.X2)) candidates.push_back(p);
    // The ends of the span each side of the box cuts from the region, within the other bounds.
    for (int v = 0; v < 2; ++v)
        for (const std::optional<i128>& k : {lo[v], hi[v]}) {
            if (!k) continue;
            const std::optional<TSpan> span = SpanOn(d, v, *k);
            if (!span) continue;
            const int w = 1 - v;
            TFraction low = span->Low;
            std::optional<TFraction> high = span->High;
            if (lo[w] && Compare(low, {*lo[w], 1}) < 0) low = {*lo[w], 1};
            if (hi[w] && (!high || Compare(*high, {*hi[w], 1}) > 0)) high = TFraction{*hi[w], 1};
            if (high && Compare(low, *high) > 0) continue;
            auto add = [&](const TFraction& x) {
                const TFraction kx{*k, 1};
                candidates.push_back(v == 0 ? TExactPoint{kx, x} : TExactPoint{x, kx});
            };
            add(low);
            if (high) add(*high);
        }
    // Without a point on a side of the box, the region meets the box only when it lies inside.
    bool inside = true;
    for (int v = 0; v < 2; ++v)
        inside = inside && within(v, d.Low[v]) && (!hi[v] || (!d.Open[v] && within(v, d.High[v])));
    TLp lp;
    if (candidates.empty() && !inside) return lp;
    if (d.Region.Kind == TRegionKind::Unbounded) {
        // The node's rays are the region's (they point into x1, x2 >= 0) that no upper bound
        // stops: one bounded above in x1 keeps only (0, 1), and alike for x2.
        for (const TDirection r : {d.Region.InRay, d.Region.OutRay}) {
            if ((hi[0] && r.DX1 != 0) || (hi[1] && r.DX2 != 0)) continue;
            if (Gains(r, t)) {
                lp.Kind = TLpKind::Unbounded;
                return lp;
            }
        }
    }
    // The best; of equals, a whole one (as a simplex would end on when it can), then the
    // leftmost and lowest.
    for (const TExactPoint& p : candidates) {
        const TFraction z = ValueAt(p, t);
        bool take = lp.Kind == TLpKind::Infeasible || Better(z, lp.Value, t);
        if (!take && Compare(z, lp.Value) == 0) {
            if (Whole(p) != Whole(lp.At)) {
                take = Whole(p);
            } else {
                const int x1 = Compare(p.X1, lp.At.X1);
                take = x1 < 0 || (x1 == 0 && Compare(p.X2, lp.At.X2) < 0);
            }
        }
        if (take) {
            lp.Kind = TLpKind::Optimal;
            lp.At = p;
            lp.Value = z;
        }
    }
    return lp;
}

} // namespace

bool TBranchTree::Complete() const {
    if (Cut) return false;
    for (const TBranchNode& n : Nodes)
        if (n.Status == TBranchStatus::Unbounded) return false;
    return true;
}

namespace {

// The bounds with b added: it replaces a looser one of the same variable and side, or joins
// the end.
std::vector<TBranchBound> With(std::vector<TBranchBound> bounds, const TBranchBound& b) {
    for (TBranchBound& old : bounds)
        if (old.Variable == b.Variable && old.Upper == b.Upper) {
            old.Value = b.Upper ? std::min(old.Value, b.Value) : std::max(old.Value, b.Value);
            return bounds;
        }
    bounds.push_back(b);
    return bounds;
}

} // namespace

TBranchTree BranchAndBound(const TExactRegion& region, const TTarget& target) {
    TBranchTree tree;
    if (region.Kind == TRegionKind::Empty) {
        tree.Nodes.push_back({}); // the root, infeasible
        return tree;
    }
    const TTreeRegion data = Prepare(region, target);
    struct TPending {
        std::vector<TBranchBound> Bounds; // at most four
        std::optional<TBranchBound> Branch;
        int Parent = -1;
    };
    std::vector<TPending> stack{{}};
    while (!stack.empty()) {
        if (tree.Nodes.size() == BranchNodeLimit) {
            tree.Cut = true;
            break;
        }
        TPending job = std::move(stack.back());
        stack.pop_back();
        std::optional<i128> lo[2], hi[2];
        for (const TBranchBound& b : job.Bounds)
            (b.Upper ? hi : lo)[b.Variable - 1] = b.Value;
        const TLp lp = SolveNode(data, target, lo, hi);
        TBranchNode node;
        node.Bounds = job.Bounds;
        node.Branch = job.Branch;
        node.Parent = job.Parent;
        node.Depth = job.Parent < 0 ? 0 : tree.Nodes[std::size_t(job.Parent)].Depth + 1;
        if (lp.Kind == TLpKind::Optimal) {
            node.Bound = lp.Value;
            node.LpOptimum = lp.At;
        }
        const int self = int(tree.Nodes.size());
        if (lp.Kind == TLpKind::Infeasible) {
            node.Status = TBranchStatus::Infeasible;
        } else if (lp.Kind == TLpKind::Unbounded) {
            node.Status = TBranchStatus::Unbounded;
        } else if (Whole(lp.At)) {
            // Integrality is looked at before the bound, so that a whole LP optimum is named as
            // such even when it does not beat the best so far.
            const bool best = !tree.BestValue || Better(lp.Value, *tree.BestValue, target);
            node.Status = best ? TBranchStatus::IntegerNewBest : TBranchStatus::IntegerNotBetter;
            if (best) {
                tree.Best = lp.At;
                tree.BestValue = lp.Value;
            }
        } else if (tree.BestValue && !Better(lp.Value, *tree.BestValue, target)) {
            node.Status = TBranchStatus::PrunedByBound;
        } else {
            // Branch on x1 when it is fractional, else on x2: with both fractional, x1 goes
            // first, the lower index, as most textbooks do.
            const bool onX1 = lp.At.X1.Den != 1;
            const TFraction& v = onX1 ? lp.At.X1 : lp.At.X2;
            const i128 k = FloorDiv(v.Num, v.Den);
            if (k < INT32_MIN || k >= INT32_MAX) {
                node.Status = TBranchStatus::Cut; // a bound no condition could hold
                tree.Cut = true;
            } else {
                node.Status = TBranchStatus::Branched;
                const TBranchBound down{onX1 ? 1 : 2, true, std::int32_t(k)};
                const TBranchBound up{onX1 ? 1 : 2, false, std::int32_t(k + 1)};
                node.Split = down;
                stack.push_back({With(job.Bounds, up), up, self}); // after the "<=" subtree
                stack.push_back({With(job.Bounds, down), down, self});
            }
        }
        tree.Nodes.push_back(std::move(node));
    }
    return tree;
}

std::string BoundText(const TBranchBound& b, const TVariableNames& names) {
    return (b.Variable == 1 ? names.Name1 : names.Name2) + (b.Upper ? " <= " : " >= ") +
           std::to_string(b.Value);
}

std::vector<TCondition> BoundConditions(const TBranchNode& node) {
    std::vector<TCondition> conds;
    for (const TBranchBound& b : node.Bounds) {
        TCondition c;
        c.X1 = b.Variable == 1 ? 1 : 0;
        c.X2 = b.Variable == 2 ? 1 : 0;
        c.Rel = b.Upper ? RelLessEqual : RelGreaterEqual;
        c.Rhs = b.Value;
        conds.push_back(c);
    }
    return conds;
}

} // namespace tesselo
