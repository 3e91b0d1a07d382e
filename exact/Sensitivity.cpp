#include "Sensitivity.h"
#include "Crossing.h"
#include "Translate.h"
#include <algorithm>
#include <random>
#include <utility>

// The optimal value V as a function of one right-hand side is concave for Max (convex for Min)
// and piecewise linear; its slopes on either side of the current value are the shadow prices,
// and the pieces they hold on are the ranges. Internally every condition is a half-plane
// a·x <= b (">=" negated, "=" as both halves) and the target is the gain g = c for Max, -c for
// Min, so that V_g = max g·x and the person's optimal value is ±V_g.
//
// - Tightening a half-plane (lowering b) only cuts the region already known: the optimum
//   slides along one edge at the vertex until the edge's far end, so the rate and the range
//   below come from the vertex's two edges, O(1) per condition.
// - Loosening it (raising b) matters only where the vertex needs it: the half-planes through
//   the vertex whose normals make g a nonnegative combination, and g no longer one without
//   them (at most two, by Carathéodory in the plane; the shadow price from above is the least
//   weight any such combination gives a half-plane). For those the new vertex moves along the
//   neighbouring line until it meets another condition: one pass over all of them.
// - An "=" condition moves its whole line: one pass each way, for the one or two such lines
//   not pinned by other "=" conditions.
// - When g is parallel to the moving line the value moves with the line until the line leaves
//   the region of the other conditions: the largest a·x over them, a linear program of its own
//   (Seidel's algorithm, expected O(n)).
// Everything else is one pass over the conditions: O(n) after the region.
//
// Sizes. Conditions are a·x <= b with |a1|, |a2|, |b| <= 2^31; the gain's parts are whole
// numbers up to 2^31 (the target's limit 10^6 leaves room for a common denominator).
// - Edge directions of the region are a line's (-a2, a1) or a ray reduced from one: 2^31.
// - A vertex is (X1, X2) / D over a common denominator D that divides the denominator of the
//   crossing it comes from, so D and |X1|, |X2| are at most 2^63 (see Exact.cpp).
// - Dot and cross products of two inputs or directions: at most 2·2^62 = 2^63.
// - A line's slack at a vertex times D, b·D - a·X: at most 3·2^94 < 2^96.
// - Rates are one such product over another; two compare by cross products of 2^126.
// - Crossings of two lines have numerators and denominators of 2^63; two on one line compare
//   by one coordinate, 2^126; a·x at a crossing is at most 2·2^31·2^63 = 2^95 over 2^63.
// - Target ranges: c2·e2 / e1 with |c2| <= 2^31 and |e| <= 2^31; compared, 2^62·2^31.
// - The target's common denominator Den <= 2^30: the gain is the whole numerators C1, C2, and
//   every rate and target bound is divided by Den once it is found, never compared after:
//   denominators of rates (at most 2^63) become at most 2^93, of target bounds 2^61.
// Nothing comes near the signed 128-bit limit.

namespace tesselo {

std::optional<TFraction> TConditionSensitivity::ShadowPrice() const {
    if (ShadowPriceUp && ShadowPriceDown)
        return *ShadowPriceUp == *ShadowPriceDown ? ShadowPriceUp : std::nullopt;
    // One side has no feasible point: the other side's rate is the only one that holds.
    return ShadowPriceUp ? ShadowPriceUp : ShadowPriceDown;
}

namespace {

using i128 = TInt128;
using TRate = std::optional<TFraction>;

// Who a half-plane belongs to: a condition's index, or one of the axes.
using TOwner = std::ptrdiff_t;
constexpr TOwner AxisX1 = -1, AxisX2 = -2;

struct TVec {
    std::int64_t X = 0, Y = 0;
};

i128 Dot(TVec a, TVec b) {
    return i128(a.X) * b.X + i128(a.Y) * b.Y;
}
i128 Cross(TVec a, TVec b) {
    return i128(a.X) * b.Y - i128(a.Y) * b.X;
}
TVec Neg(TVec a) {
    return {-a.X, -a.Y};
}
TVec Of(TDirection d) {
    return {d.DX1, d.DX2};
}

TFraction Neg(const TFraction& f) {
    return {-f.Num, f.Den};
}
TRate Neg(const TRate& f) {
    return f ? TRate(Neg(*f)) : std::nullopt;
}
TRate Times(const TRate& f, int sign) {
    return sign < 0 ? Neg(f) : f;
}
TFraction Whole(std::int64_t v) {
    return {v, 1};
}

// a·x <= C.
struct THalf {
    std::int64_t A = 0, B = 0, C = 0;
    TVec Normal() const { return {A, B}; }
};

THalf Negated(THalf h) {
    return {-h.A, -h.B, -h.C};
}

// Every half-plane in force with its owner: x1 >= 0, x2 >= 0, then the conditions in order, a
// ">=" negated and an "=" as both halves. A condition without x terms holds everywhere once
// the region has a point, so it cuts nothing.
template <class F> void ForEachHalf(const std::vector<TCondition>& conds, F&& f) {
    f(THalf{-1, 0, 0}, AxisX1);
    f(THalf{0, -1, 0}, AxisX2);
    for (std::size_t i = 0; i < conds.size(); ++i) {
        const TCondition& c = conds[i];
        if (c.X1 == 0 && c.X2 == 0) continue;
        const THalf h{c.X1, c.X2, c.Rhs};
        if (c.Rel == RelGreaterEqual) {
            f(Negated(h), TOwner(i));
            continue;
        }
        f(h, TOwner(i));
        if (c.Rel == RelEqual) f(Negated(h), TOwner(i));
    }
}

// A point (N1, N2) / D with D > 0.
using TPoint = TCrossing;

TPoint Common(const TExactPoint& p) {
    const i128 g = i128(Gcd(Magnitude(p.X1.Den), Magnitude(p.X2.Den)));
    const i128 d = p.X1.Den / g * p.X2.Den;
    return {p.X1.Num * (d / p.X1.Den), p.X2.Num * (d / p.X2.Den), d};
}

// The slack of h at p, times p.D.
i128 ScaledSlack(const THalf& h, const TPoint& p) {
    return i128(h.C) * p.D - (i128(h.A) * p.N1 + i128(h.B) * p.N2);
}

bool Active(const THalf& h, const TPoint& p) {
    return ScaledSlack(h, p) == 0;
}

TFraction ValueOf(TVec a, const TPoint& p) {
    return MakeFraction(i128(a.X) * p.N1 + i128(a.Y) * p.N2, p.D);
}

// The point of h's line nearest the origin, C·n / |n|².
TPoint Foot(const THalf& h) {
    return {i128(h.C) * h.A, i128(h.C) * h.B, i128(h.A) * h.A + i128(h.B) * h.B};
}

// Whether p comes before q along direction d, both on one line along d: compared by x1, or by
// x2 on a line x1 = constant.
bool Before(const TPoint& p, const TPoint& q, TVec d) {
    const bool byX1 = d.X != 0;
    const i128 lhs = (byX1 ? p.N1 : p.N2) * q.D, rhs = (byX1 ? q.N1 : q.N2) * p.D;
    return (byX1 ? d.X : d.Y) > 0 ? lhs < rhs : lhs > rhs;
}

// Offered normals one by one, keeps one pointing along Dir and the nearest on either side of
// it. Dir is a nonnegative combination of the normals exactly when one points along it or the
// nearest two are less than half a turn apart; only those can be needed for it.
template <class Id> struct TNearest {
    explicit TNearest(TVec dir) : Dir(dir) {}
    TVec Dir;
    int AlongCount = 0;
    bool HasLeft = false, HasRight = false;
    Id Along{}, Left{}, Right{};
    TVec LeftNormal, RightNormal;

    void Offer(TVec n, Id id) {
        const i128 side = Cross(Dir, n);
        if (side == 0) {
            if (Dot(Dir, n) > 0 && AlongCount++ == 0) Along = id;
        } else if (side > 0) { // counterclockwise of Dir: nearer when clockwise of the kept one
            if (!HasLeft || Cross(n, LeftNormal) > 0) HasLeft = true, Left = id, LeftNormal = n;
        } else if (!HasRight || Cross(RightNormal, n) > 0) {
            HasRight = true, Right = id, RightNormal = n;
        }
    }
    bool InCone() const {
        return AlongCount > 0 || (HasLeft && HasRight && Cross(RightNormal, LeftNormal) > 0);
    }
};

// The point of hs[end]'s line where a·x is largest under hs[0, end), or any of its points when
// a·x is constant along it. The half-planes have a point in common.
TPoint BestOnLine(const std::vector<THalf>& hs, std::size_t end, TVec a) {
    const THalf& h = hs[end];
    const TVec along{-h.B, h.A};
    std::optional<TPoint> upper, lower;
    for (std::size_t k = 0; k < end; ++k) {
        const i128 s = Dot(hs[k].Normal(), along);
        if (s == 0) continue; // parallel: it holds along the whole line, or nothing would
        const TPoint p = Crossing(h, hs[k]);
        if (s > 0) {
            if (!upper || Before(p, *upper, along)) upper = p;
        } else if (!lower || Before(*lower, p, along)) {
            lower = p;
        }
    }
    const i128 gain = Dot(a, along);
    if (gain > 0 && upper) return *upper;
    if (gain < 0 && lower) return *lower;
    return upper ? *upper : lower ? *lower : Foot(h);
}

// The largest a·x over the half-planes of conds other than skip's, which have a point in
// common; empty when a·x has no upper bound there. Seidel's randomized incremental algorithm:
// the half-planes in random order, and the best point moved onto a half-plane's line (a
// one-dimensional problem over the ones before it) only when it breaks that half-plane, which
// happens to the k-th with probability at most 2/k: expected O(n). The seed is fixed, and the
// answer, being exact, does not depend on the order.
std::optional<TFraction> Largest(const std::vector<TCondition>& conds, TOwner skip, TVec a) {
    std::vector<THalf> hs;
    TNearest<std::size_t> nearest(a);
    ForEachHalf(conds, [&](const THalf& h, TOwner owner) {
        if (owner == skip) return;
        nearest.Offer(h.Normal(), hs.size());
        hs.push_back(h);
    });
    // Farkas: over a region with points, a·x is bounded above exactly when a is a nonnegative
    // combination of the normals. Those two (or one) start the algorithm.
    if (!nearest.InCone()) return std::nullopt;
    std::size_t first = 1;
    TPoint best;
    if (nearest.AlongCount > 0) {
        std::swap(hs[0], hs[nearest.Along]);
        best = Foot(hs[0]);
    } else {
        const std::size_t left = nearest.Left, right = nearest.Right;
        std::swap(hs[0], hs[left]);
        std::swap(hs[1], hs[right == 0 ? left : right]);
        best = Crossing(hs[0], hs[1]);
        first = 2;
    }
    std::shuffle(hs.begin() + std::ptrdiff_t(first), hs.end(), std::mt19937_64(20240518));
    for (std::size_t i = first; i < hs.size(); ++i)
        if (ScaledSlack(hs[i], best) < 0) best = BestOnLine(hs, i, a);
    return ValueOf(a, best);
}

// The optimal value's behaviour on one side of a right-hand side b.
struct TSide {
    TRate Rate;  // dV/db on that side; empty when no point is feasible there
    TRate Limit; // the b where the rate stops holding; empty when it never does
};

// An edge of the region out of the vertex, and the vertex at its far end (none for a ray).
struct TEdge {
    TVec Dir;
    std::optional<TPoint> Far;
};

// How the optimum moves as the line of a half-plane through the vertex moves outward.
struct TMove {
    bool Feasible = false; // points on the moved line, just past b, meet the other conditions
    TFraction Slope;       // dV_g per unit of b on the first piece
    TRate End;             // the line's b where that piece ends; empty: it never does
};

} // namespace

// The state rows are read from, worked out once: the vertex, its edges, the optimal face, and
// the passes over all conditions that the one to four conditions needing them took.
class TSensitivityRows {
  public:
    TSensitivityRows(std::vector<TCondition> conds, const TExactRegion& region,
                     const TExactOptimum& optimum, const TTarget& target)
        : Conds(std::move(conds)) {
        // The only places that read the target's coefficients: here and in TargetRanges. With a
        // common denominator over whole C1, C2, every rate and target bound is divided by it.
        Sense = target.Minimize ? -1 : 1;
        Den = target.Den;
        Gain = {Sense * std::int64_t{target.C1}, Sense * std::int64_t{target.C2}};
        K = optimum.Optimal.front();
        V = Common(region.Vertices[K]);
        FindEdges(region);
        FindFace(region, optimum);
        Least = LeastVertex(region);
        FindCandidates();
        CountEqualLines();
        MoveWhereNeeded();
    }

    std::size_t Count() const { return Conds.size(); }

    TConditionSensitivity Row(std::size_t i) const {
        const TCondition& c = Conds[i];
        const std::int64_t r = c.Rhs;
        TConditionSensitivity row;
        if (c.X1 == 0 && c.X2 == 0) {
            // 0 (rel) r holds everywhere or nowhere: the value never moves with r, and r
            // cannot pass 0 the wrong way.
            if (c.Rel == RelEqual) {
                row.RhsLow = row.RhsHigh = Whole(0);
            } else if (c.Rel == RelGreaterEqual) {
                row.Slack = Whole(-r);
                row.ShadowPriceDown = Whole(0);
                if (r < 0) row.ShadowPriceUp = Whole(0);
                row.RhsHigh = Whole(0);
            } else {
                row.Slack = Whole(r);
                row.ShadowPriceUp = Whole(0);
                if (r > 0) row.ShadowPriceDown = Whole(0);
                row.RhsLow = Whole(0);
            }
            return row;
        }
        const bool greater = c.Rel == RelGreaterEqual;
        const THalf h = greater ? Negated(THalf{c.X1, c.X2, r}) : THalf{c.X1, c.X2, r};
        std::pair<TSide, TSide> sides;
        if (c.Rel == RelEqual) {
            row.Binding = true;
            sides = EqualRates(h, TOwner(i));
        } else {
            const i128 slack = ScaledSlack(h, V);
            row.Slack = MakeFraction(slack, V.D);
            row.Binding = slack == 0;
            sides = HalfRates(h, TOwner(i));
        }
        auto [below, above] = sides;
        if (greater) { // b = -r: b's side above is r's side below, and the rates change sign
            std::swap(below, above);
            below = {Neg(below.Rate), Neg(below.Limit)};
            above = {Neg(above.Rate), Neg(above.Limit)};
        }
        row.ShadowPriceUp = PerDen(Times(above.Rate, Sense));
        row.ShadowPriceDown = PerDen(Times(below.Rate, Sense));
        row.RhsLow = below.Limit;
        row.RhsHigh = above.Limit;
        return row;
    }

    // More than two lines through the vertex, the axes included.
    bool Degenerate() const {
        int through = 0;
        for (const THalf& axis : {THalf{-1, 0, 0}, THalf{0, -1, 0}})
            through += Active(axis, V);
        for (const TCondition& c : Conds) {
            if (c.X1 == 0 && c.X2 == 0) continue;
            through += c.Rel == RelEqual || Active(THalf{c.X1, c.X2, c.Rhs}, V);
            if (through > 2) return true;
        }
        return false;
    }

    // Forcing x_j up from 0 lowers b of the axis half-plane -x_j <= 0.
    TRate ReducedCost(const THalf& axis) const {
        if (!FaceActive(axis)) return Whole(0);
        return PerDen(Times(Neg(Tightened(axis).Rate), Sense));
    }

    // The vertex stays optimal while g·e <= 0 along both edges out of it: with the other
    // coefficient fixed, each edge bounds the one that varies on one side.
    void TargetRanges(TSensitivity& s, const TTarget& target) const {
        if (Edges.empty()) return; // a single point is optimal for every target
        const std::int64_t c1 = target.C1, c2 = target.C2;
        auto tighten = [](TRate& bound, const TFraction& f, bool upper) {
            if (!bound || (upper ? Less(f, *bound) : Less(*bound, f))) bound = f;
        };
        for (const TEdge& e : Edges) {
            // Sense·(c1·e1 + c2·e2) <= 0.
            if (e.Dir.X != 0)
                tighten(Sense * e.Dir.X > 0 ? s.C1High : s.C1Low,
                        MakeFraction(-i128(c2) * e.Dir.Y, e.Dir.X), Sense * e.Dir.X > 0);
            if (e.Dir.Y != 0)
                tighten(Sense * e.Dir.Y > 0 ? s.C2High : s.C2Low,
                        MakeFraction(-i128(c1) * e.Dir.X, e.Dir.Y), Sense * e.Dir.Y > 0);
        }
        // The outward normals of the edge arriving at the vertex and of the one leaving it,
        // counterclockwise: g lies between them. For Min, c = -g.
        for (TRate* bound : {&s.C1Low, &s.C1High, &s.C2Low, &s.C2High})
            *bound = PerDen(*bound);
        const TVec out = Edges[0].Dir, back = Edges[1].Dir;
        auto normal = [&](TVec d) {
            const auto g = std::int64_t(Gcd(Magnitude(d.X), Magnitude(d.Y)));
            return TDirection{Sense * d.X / g, Sense * d.Y / g};
        };
        s.Cone = TTargetCone{normal({-back.Y, back.X}), normal({out.Y, -out.X})};
    }

  private:
    std::vector<TCondition> Conds;
    int Sense = 1;
    std::int64_t Den = 1; // the target's common denominator
    TVec Gain;
    std::size_t K = 0;
    TPoint V;
    std::vector<TEdge> Edges;       // out of the vertex: forward along the boundary, then back
    std::optional<TVec> FaceDir;    // along an optimal edge or ray from the vertex
    std::optional<TPoint> FaceFar;  // the optimal edge's other end
    std::optional<TPoint> Least;    // where g·x is least; none when it has no least value
    std::vector<TOwner> Candidates; // whose loosening may raise the value
    TVec EqualDir[3];               // the first lines of "=" conditions, with
    int EqualCount[3] = {0, 0, 0};  // how many conditions each
    int EqualLines = 0;             // 3 means three or more
    // The passes made: a candidate's side above, an "=" condition's sides below and above.
    std::vector<std::pair<TOwner, TSide>> Loosened;
    std::vector<std::pair<TOwner, std::pair<TSide, TSide>>> Shifted;

    // A rate or target bound of the whole numerators C1, C2 as one of c1 = C1 / Den, c2 = C2 /
    // Den: a shadow price or reduced cost is a value per unit, a bound on C1 is Den times one
    // on c1.
    TRate PerDen(const TRate& r) const { return r ? TRate(DivideByDen(*r, Den)) : std::nullopt; }

    static TPoint VertexPoint(const TExactRegion& region, std::size_t i) {
        return Common(region.Vertices[i]);
    }

    void FindEdges(const TExactRegion& region) {
        const std::size_t n = region.Vertices.size();
        if (region.Kind == TRegionKind::Point) return;
        const bool unbounded = region.Kind == TRegionKind::Unbounded;
        const TDirection in = K == 0 ? region.Arriving : region.Leaving[K - 1];
        Edges.push_back(
            {Of(region.Leaving[K]), unbounded && K + 1 == n
                                        ? std::nullopt
                                        : std::optional(VertexPoint(region, (K + 1) % n))});
        Edges.push_back({Neg(Of(in)), unbounded && K == 0
                                          ? std::nullopt
                                          : std::optional(VertexPoint(region, (K + n - 1) % n))});
    }

    void FindFace(const TExactRegion& region, const TExactOptimum& optimum) {
        if (optimum.Kind != TOptimumKind::Edge) return;
        if (optimum.Ray) {
            FaceDir = Of(*optimum.Ray);
            return;
        }
        const std::size_t j = optimum.Optimal[1];
        FaceFar = VertexPoint(region, j);
        // The pair is sorted: j follows K along the boundary, or the edge closes the loop.
        FaceDir = j == K + 1 ? Of(region.Leaving[K]) : Neg(Of(region.Arriving));
    }

    // The vertex where g·x is least, or none when it falls without bound along a ray.
    std::optional<TPoint> LeastVertex(const TExactRegion& r) const {
        if (r.Kind == TRegionKind::Point) return VertexPoint(r, 0);
        if (r.Kind == TRegionKind::Unbounded &&
            (Dot(Gain, Of(r.InRay)) < 0 || Dot(Gain, Of(r.OutRay)) < 0))
            return std::nullopt;
        for (std::size_t i = 0; i < r.Vertices.size(); ++i) {
            const TDirection in = i == 0 ? r.Arriving : r.Leaving[i - 1];
            if (Dot(Gain, Of(in)) <= 0 && Dot(Gain, Of(r.Leaving[i])) >= 0)
                return VertexPoint(r, i);
        }
        return std::nullopt; // not reached on a convex region
    }

    // A half-plane is in force on the whole optimal face: only those carry weight in a dual
    // solution (complementary slackness).
    bool FaceActive(const THalf& h) const {
        return Active(h, V) && (!FaceDir || Dot(h.Normal(), *FaceDir) == 0);
    }

    // Loosening a half-plane raises the value only when g is no nonnegative combination of
    // the other normals in force on the face; such a half-plane is the one along g or one of
    // the nearest on either side of it.
    void FindCandidates() {
        TNearest<TOwner> nearest(Gain);
        ForEachHalf(Conds, [&](const THalf& h, TOwner owner) {
            if (FaceActive(h)) nearest.Offer(h.Normal(), owner);
        });
        if (nearest.AlongCount == 1) Candidates.push_back(nearest.Along);
        if (nearest.AlongCount > 0) return;
        if (nearest.HasLeft) Candidates.push_back(nearest.Left);
        if (nearest.HasRight) Candidates.push_back(nearest.Right);
    }

    // "=" conditions all pass through the vertex, so parallel ones share a line. One whose line
    // another "=" also holds, or that meets two other such lines, cannot move at all.
    void CountEqualLines() {
        for (const TCondition& c : Conds) {
            if (c.Rel != RelEqual || (c.X1 == 0 && c.X2 == 0)) continue;
            const TVec n{c.X1, c.X2};
            int j = 0;
            while (j < EqualLines && Cross(EqualDir[j], n) != 0)
                ++j;
            if (j < EqualLines) {
                ++EqualCount[j];
            } else if (EqualLines < 3) {
                EqualDir[EqualLines] = n;
                EqualCount[EqualLines++] = 1;
            }
        }
    }

    bool Pinned(TVec n) const {
        if (EqualLines >= 3) return true;
        for (int j = 0; j < EqualLines; ++j)
            if (Cross(EqualDir[j], n) == 0) return EqualCount[j] > 1;
        return false;
    }

    // The passes over all conditions: loosening each candidate "<=" or ">=" condition, and
    // moving each "=" condition that is not pinned both ways.
    void MoveWhereNeeded() {
        for (const TOwner owner : Candidates) {
            if (owner < 0) continue; // an axis: its loosening is never asked for
            const TCondition& c = Conds[std::size_t(owner)];
            if (c.Rel == RelEqual) continue;
            const THalf h{c.X1, c.X2, c.Rhs};
            const TMove m = Move(c.Rel == RelGreaterEqual ? Negated(h) : h, owner);
            Loosened.push_back({owner, m.Feasible && m.Slope.Num > 0 ? TSide{m.Slope, m.End}
                                                                     : TSide{Whole(0), {}}});
        }
        for (std::size_t i = 0; i < Conds.size(); ++i) {
            const TCondition& c = Conds[i];
            if (c.Rel != RelEqual || (c.X1 == 0 && c.X2 == 0) || Pinned({c.X1, c.X2})) continue;
            const THalf h{c.X1, c.X2, c.Rhs};
            const TMove up = Move(h, TOwner(i)), down = Move(Negated(h), TOwner(i));
            const TFraction rhs = Whole(h.C);
            const TSide above = up.Feasible ? TSide{up.Slope, up.End} : TSide{{}, rhs};
            const TSide below =
                down.Feasible ? TSide{Neg(down.Slope), Neg(down.End)} : TSide{{}, rhs};
            Shifted.push_back({TOwner(i), {below, above}});
        }
    }

    // A half-plane not in force on the whole face: the value stays while the cut keeps a
    // point of the face, down to the face's least a·x, and never moves as it loosens.
    TSide BelowOffFace(const THalf& h) const {
        const TVec n = h.Normal();
        if (FaceDir && Dot(n, *FaceDir) < 0)
            return {Whole(0), FaceFar ? TRate(ValueOf(n, *FaceFar)) : std::nullopt};
        return {Whole(0), ValueOf(n, V)};
    }

    // Lowering b of a half-plane in force on the face: its line cuts the region, and the best
    // point of the cut slides from the vertex along one of its edges. Along an edge e the
    // value falls by g·e per n·e of b; the better end of the cut is the one with the smaller
    // such rate, and it holds until the end reaches the edge's far vertex. When g is parallel
    // to n every point of the cut is equally good, down to the region's least g·x.
    TSide Tightened(const THalf& h) const {
        const TVec n = h.Normal();
        const TEdge* best = nullptr;
        i128 bestNum = 0, bestDen = 1;
        for (const TEdge& e : Edges) {
            const i128 s = Dot(n, e.Dir);
            if (s == 0) continue; // along the line: the cut leaves it behind
            const i128 num = -Dot(Gain, e.Dir), den = -s; // den > 0: the edge leads inward
            if (!best || num * bestDen < bestNum * den) best = &e, bestNum = num, bestDen = den;
        }
        if (!best) return {std::nullopt, Whole(h.C)}; // the region lies on the line
        if (Cross(Gain, n) == 0 && Dot(Gain, n) > 0)
            return {MakeFraction(Dot(Gain, n), Dot(n, n)),
                    Least ? TRate(ValueOf(n, *Least)) : std::nullopt};
        return {MakeFraction(bestNum, bestDen),
                best->Far ? TRate(ValueOf(n, *best->Far)) : std::nullopt};
    }

    // The line a·x = b through the vertex moves to b + t, t > 0, the half-planes of `skip`
    // set aside. On the moved line the best point is the end of its feasible part that g
    // favours; near the vertex that end lies on the active half-plane whose normal turns
    // least from a (the one that stops the vertex soonest along the line), and it moves
    // along that half-plane's line until the first other half-plane it meets.
    TMove Move(const THalf& line, TOwner skip) const {
        const TVec a = line.Normal();
        TVec along{-a.Y, a.X};
        const i128 favour = Dot(Gain, along);
        if (favour == 0) return MoveAlongTarget(line, skip);
        if (favour < 0) along = Neg(along);
        // Among active half-planes k that stop the vertex along `along`, the one where the
        // stop moves least along it per unit of b: along·w_k with w_k = perp(n_k) / (a×n_k).
        std::optional<THalf> stop;
        i128 stopNum = 0, stopDen = 1;
        ForEachHalf(Conds, [&](const THalf& k, TOwner owner) {
            if (owner == skip || Dot(k.Normal(), along) <= 0 || !Active(k, V)) return;
            i128 num = i128(along.X) * k.B - i128(along.Y) * k.A;
            i128 den = Cross(a, k.Normal());
            if (den < 0) num = -num, den = -den;
            if (!stop || num * stopDen < stopNum * den) stop = k, stopNum = num, stopDen = den;
        });
        if (!stop) return {}; // not reached: g would grow without bound along the line
        // The vertex moves by w / den per unit of b: a·w = den, n_stop·w = 0.
        const TVec w{stop->B, -stop->A};
        const i128 den = Cross(a, stop->Normal());
        const TVec forward = den > 0 ? w : Neg(w);
        TMove m;
        m.Feasible = true;
        m.Slope = MakeFraction(Dot(Gain, w), den);
        std::optional<TPoint> hit;
        ForEachHalf(Conds, [&](const THalf& k, TOwner owner) {
            if (owner == skip || !m.Feasible || Dot(k.Normal(), forward) <= 0) return;
            // A half-plane through the vertex that the motion breaks at once: the moved line
            // has no feasible point near the vertex, and by convexity none at all.
            if (Active(k, V)) {
                m.Feasible = false;
                return;
            }
            const TPoint p = Crossing(*stop, k);
            if (!hit || Before(p, *hit, forward)) hit = p;
        });
        if (m.Feasible && hit) m.End = ValueOf(a, *hit);
        return m;
    }

    // g = κ·a: every point of the moved line is worth κ·b, as long as the line meets the
    // region of the other conditions, up to their largest a·x.
    TMove MoveAlongTarget(const THalf& line, TOwner skip) const {
        const TVec a = line.Normal();
        const std::optional<TFraction> top = Largest(Conds, skip, a);
        if (top && top->Num <= i128(line.C) * top->Den) return {}; // no room past b
        return {true, MakeFraction(Dot(Gain, a), Dot(a, a)), top};
    }

    // A "<=" half-plane (or a ">=" negated): its sides below and above b.
    std::pair<TSide, TSide> HalfRates(const THalf& h, TOwner owner) const {
        if (!FaceActive(h)) return {BelowOffFace(h), {Whole(0), std::nullopt}};
        TSide above{Whole(0), std::nullopt};
        for (const auto& [who, side] : Loosened)
            if (who == owner) above = side;
        return {Tightened(h), above};
    }

    // An "=" condition: both sides move the line, the other conditions in force.
    std::pair<TSide, TSide> EqualRates(const THalf& h, TOwner owner) const {
        for (const auto& [who, sides] : Shifted)
            if (who == owner) return sides;
        const TFraction rhs = Whole(h.C); // pinned
        return {{std::nullopt, rhs}, {std::nullopt, rhs}};
    }
};

std::size_t TSensitivity::ConditionCount() const {
    return Rows ? Rows->Count() : 0;
}

TConditionSensitivity TSensitivity::Condition(std::size_t i) const {
    return Rows->Row(i);
}

std::string NoSensitivityReason(const TExactOptimum& optimum, const TTarget& target) {
    if (optimum.Kind == TOptimumKind::Infeasible)
        return Tr("Sensitivity", "no sensitivity: the problem has no feasible point");
    if (optimum.Kind == TOptimumKind::Unbounded)
        return target.Minimize
                   ? Tr("Sensitivity", "no sensitivity: the target falls without bound")
                   : Tr("Sensitivity", "no sensitivity: the target grows without bound");
    if (target.C1 == 0 && target.C2 == 0)
        return Tr("Sensitivity", "no sensitivity: the target is 0");
    return {};
}

std::optional<TSensitivity> Sensitivity(std::span<const TCondition> conds,
                                        const TExactRegion& region, const TExactOptimum& optimum,
                                        const TTarget& target) {
    if (!NoSensitivityReason(optimum, target).empty() || optimum.Optimal.empty())
        return std::nullopt;
    TSensitivity s;
    s.Rows = std::make_shared<const TSensitivityRows>(
        std::vector<TCondition>(conds.begin(), conds.end()), region, optimum, target);
    s.Vertex = optimum.Optimal.front();
    s.Degenerate = s.Rows->Degenerate();
    s.Rows->TargetRanges(s, target);
    s.ReducedCostX1 = s.Rows->ReducedCost(THalf{-1, 0, 0});
    s.ReducedCostX2 = s.Rows->ReducedCost(THalf{0, -1, 0});
    return s;
}

} // namespace tesselo
