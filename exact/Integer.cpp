#include "Integer.h"
#include "LatticeMath.h"
#include <algorithm>

// The integer hull, column by column. On a whole column x1 = k the region holds x2 from L(k) to
// U(k): U is the upper boundary (concave), L the lower one (convex), each a chain of sides.
// Let kmin and kmax be the first and last columns that hold an integer point. The upper hull of
// the region's integer points is then the upper hull of the points (k, ⌊U(k)⌋), kmin <= k <= kmax:
// where a column holds none, ⌊U(k)⌋ < L(k), and L(k) lies below the chord of the lower hull
// through the columns on either side, so the point is inside the hull and changes nothing.
// Likewise the lower hull from (k, ⌈L(k)⌉). So the work is
// - kmin and kmax: a column where U − L >= 1 always holds a point; the thin columns, where
//   U − L < 1, hold at most one each, and the number of points in a run of thin columns is
//   Σ (⌊U(k)⌋ − ⌈L(k)⌉ + 1), two floor sums (Euclid-like, O(log) each). Scanning the slabs
//   between breaks of either chain and halving inside the first slab with a point finds kmin
//   in O(n log A + log² A): this is what decides "no integer point" on thin regions exactly;
// - per side, the upper hull of the points under its line over its columns: gift wrapping
//   with each step found by a Stern–Brocot descent (O(log A) hull vertices, O(log A) each, so
//   O(n log² A) at worst over all sides; A is the size of the coefficients);
// - the monotone chain over the sides' hull points, then one convex hull of both chains.
// An unbounded region R = Q + cone(r1, r2) has its integer points in (S ∩ B) + N·r1 + N·r2,
// B = Q + [0, 1)·r1 + [0, 1)·r2, so its hull is conv(S ∩ T) + cone(r1, r2) for any T ⊇ B:
// the region is cut by x1 + x2 <= W beyond B, and the rays are put back afterwards.
//
// Sizes. Region vertices are at most 2^63 in size; W is at most 2^64 + 2^33, so every column
// and every whole coordinate met is below 2^66. Side lines have |N1|, |N2|, |C| <= 2^31, the cut
// x1 + x2 <= W has C = W. A bound y <= (P·x + Q) / D has |P|, D <= 2^31 and |Q| <= 2^66.
// - P·k + Q at a column: 2^31·2^66 + 2^66 < 2^98.
// - Floor sums work modulo 2^128 (unsigned, so wrapping is defined); their difference, a count
//   of at most one point per thin column, is below 2^67 and so exact. Inside, a·n + b stays
//   below 2^98 (a < D, n < 2^67) and does not grow from round to round.
// - Stern–Brocot steps: widths s up to 2^99 (a run of at most 2^33 steps of width up to 2^66),
//   residue changes δ = P·s − D·t kept below 2^33 in size; t is never formed.
// - Orientation of whole points below 2^66: differences below 2^67, products compared in 256
//   bits (CompareProducts).
// - The target at a whole point: 2^20·2^66·2 < 2^87.

namespace tesselo {

namespace {

using namespace lattice;

struct TPoint {
    i128 X1 = 0, X2 = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Sign of (a − o) × (b − o): positive for a left turn.
int Turn(const TPoint& o, const TPoint& a, const TPoint& b) {
    return CompareProducts(a.X1 - o.X1, b.X2 - o.X2, a.X2 - o.X2, b.X1 - o.X1);
}

TExactPoint Exact(const TPoint& p) {
    return {{p.X1, 1}, {p.X2, 1}};
}

// ---- Counting the points of thin columns --------------------------------------------------

// n(n − 1) / 2 modulo 2^128: the even factor is halved first.
u128 Triangle(u128 n) {
    return n % 2 == 0 ? n / 2 * (n - 1) : (n - 1) / 2 * n;
}

// Σ_{i<n} ⌊(a·i + b) / m⌋ modulo 2^128 for 0 <= a, b < m: the Euclid-like reduction that swaps
// the roles of the axes each round.
u128 FloorSumReduced(u128 n, u128 m, u128 a, u128 b) {
    u128 sum = 0;
    for (;;) {
        if (a >= m) {
            sum += Triangle(n) * (a / m);
            a %= m;
        }
        if (b >= m) {
            sum += n * (b / m);
            b %= m;
        }
        const u128 top = a * n + b; // below 2^98 (see the sizes above)
        if (top < m) break;
        n = top / m;
        b = top % m;
        std::swap(m, a);
    }
    return sum;
}

// Σ_{k=a}^{b} ⌊(P·k + Q) / D⌋ modulo 2^128.
u128 FloorSum(i128 P, i128 Q, i128 D, i128 a, i128 b) {
    const u128 n = u128(b - a + 1);
    const i128 start = P * a + Q; // below 2^98
    const i128 qP = FloorDiv(P, D), qS = FloorDiv(start, D);
    return u128(qP) * Triangle(n) + u128(qS) * n +
           FloorSumReduced(n, u128(D), u128(P - qP * D), u128(start - qS * D));
}

// Columns First..Last on which one upper and one lower piece hold.
struct TSlab {
    i128 First = 0, Last = -1;
    const TPiece* Upper = nullptr;
    const TPiece* Lower = nullptr;
};

std::vector<TSlab> Slabs(const TChains& c) {
    std::vector<TSlab> slabs;
    std::size_t i = 0, j = 0;
    for (i128 k = c.First; k <= c.Last;) {
        while (i < c.Upper.size() && c.Upper[i].Last < k)
            ++i;
        while (j < c.Lower.size() && c.Lower[j].Last < k)
            ++j;
        if (i == c.Upper.size() || j == c.Lower.size()) break; // not reached: the chains cover
        const i128 end = std::min({c.Upper[i].Last, c.Lower[j].Last, c.Last});
        slabs.push_back({k, end, &c.Upper[i], &c.Lower[j]});
        k = end + 1;
    }
    return slabs;
}

// The integer points in columns a..b of a slab where every column is thin (U − L < 1, so each
// holds none or one): Σ ⌊U⌋ + Σ ⌊−L⌋ + (b − a + 1), exact as argued above.
u128 ThinCount(const TSlab& s, i128 a, i128 b) {
    const TPiece &u = *s.Upper, &l = *s.Lower;
    return FloorSum(u.P, u.Q, u.D, a, b) + FloorSum(-l.P, -l.Q, l.D, a, b) + u128(b - a + 1);
}

// The slab's columns where U − L >= 1, each of which holds a point, if any: U − L is linear
// there, so they are a run at one end. (P_u·k + Q_u)·D_l − (P_l·k + Q_l)·D_u >= D_u·D_l reads
// α·k >= β with α = P_u·D_l − P_l·D_u (2^63) and β = D_u·D_l − Q_u·D_l + Q_l·D_u (2^98).
std::optional<std::pair<i128, i128>> FatColumns(const TSlab& s) {
    const TPiece &u = *s.Upper, &l = *s.Lower;
    const i128 alpha = u.P * l.D - l.P * u.D;
    const i128 beta = u.D * l.D - u.Q * l.D + l.Q * u.D;
    i128 lo = s.First, hi = s.Last;
    if (alpha > 0)
        lo = std::max(lo, CeilDiv(beta, alpha));
    else if (alpha < 0)
        hi = std::min(hi, FloorDiv(beta, alpha));
    else if (beta > 0)
        return std::nullopt;
    if (lo > hi) return std::nullopt;
    return std::pair{lo, hi};
}

// The first (or last) column that holds an integer point.
std::optional<i128> EndColumn(const std::vector<TSlab>& slabs, bool first) {
    for (std::size_t t = 0; t < slabs.size(); ++t) {
        const TSlab& s = slabs[first ? t : slabs.size() - 1 - t];
        const auto fat = FatColumns(s);
        if (first) {
            if (fat && fat->first == s.First) return s.First;
            const i128 a = s.First, b = fat ? fat->first - 1 : s.Last;
            if (ThinCount(s, a, b) != 0) {
                i128 lo = a, hi = b;
                while (lo < hi) {
                    const i128 mid = lo + (hi - lo) / 2;
                    if (ThinCount(s, a, mid) != 0)
                        hi = mid;
                    else
                        lo = mid + 1;
                }
                return lo;
            }
            if (fat) return fat->first;
        } else {
            if (fat && fat->second == s.Last) return s.Last;
            const i128 a = fat ? fat->second + 1 : s.First, b = s.Last;
            if (ThinCount(s, a, b) != 0) {
                i128 lo = a, hi = b;
                while (lo < hi) {
                    const i128 mid = lo + (hi - lo + 1) / 2;
                    if (ThinCount(s, mid, b) != 0)
                        lo = mid;
                    else
                        hi = mid - 1;
                }
                return lo;
            }
            if (fat) return fat->second;
        }
    }
    return std::nullopt;
}

// ---- The hull of the points under one line ------------------------------------------------

// The upper hull of the points (k, ⌊(P·k + Q) / D⌋), a <= k <= b, left to right with both ends,
// by gift wrapping. At a hull point whose depth under the line is ρ / D (0 <= ρ < D), a step
// (s, t) keeps under the line when ρ + δ >= 0, δ = P·s − D·t, and the next edge is the
// steepest such step with s <= room. It lies between L = (1, ⌊(P + ρ) / D⌋), which keeps under,
// and R = (0, 1), which does not; with det(L, R) = 1 the steps strictly between are the sums
// a·L + b·R (a, b >= 1). The mediant M = L + R decides: wider than room, none between fits and
// L is the edge; fitting, the edge lies from M on (L takes a run of R); not fitting with δ_L > 0,
// the edge lies before M (R takes a run of L); not fitting with δ_L <= 0, nothing between fits.
// Runs alternate and the width L + R at least doubles every two, so the descent takes
// O(log room) rounds, and the hull has O(log D) edges.
void FloorHull(i128 P, i128 Q, i128 D, i128 a, i128 b, std::vector<TPoint>& out) {
    i128 x = a;
    i128 rho = P * a + Q;
    rho -= FloorDiv(rho, D) * D;
    auto emit = [&] { out.push_back({x, (P * x + Q - rho) / D}); };
    emit();
    while (x < b) {
        const i128 room = b - x;
        i128 sL = 1, dL = (P + rho) - FloorDiv(P + rho, D) * D - rho;
        i128 sR = 0, dR = -D;
        for (;;) {
            if (sL + sR > room) break;
            if (rho + dL + dR >= 0) {
                // sR >= 1 here: with R = (0, 1) the mediant never keeps under the line.
                const i128 k = std::min((room - sL) / sR, (rho + dL) / -dR);
                sL += k * sR;
                dL += k * dR;
            } else {
                if (dL <= 0) break;
                const i128 j = (-rho - dR - 1) / dL; // the most j with δ_R + j·δ_L < −ρ
                sR += j * sL;
                dR += j * dL;
            }
        }
        i128 m = room / sL;
        if (dL < 0) m = std::min(m, rho / -dL);
        x += m * sL;
        rho += m * dL;
        emit();
    }
}

// The upper hull of a run of points given left to right (Andrew's monotone chain); the lower
// hull with upper false.
std::vector<TPoint> Chain(const std::vector<TPoint>& pts, bool upper) {
    std::vector<TPoint> h;
    for (const TPoint& p : pts) {
        if (!h.empty() && h.back() == p) continue;
        while (h.size() >= 2 && (upper ? Turn(h[h.size() - 2], h.back(), p) >= 0
                                       : Turn(h[h.size() - 2], h.back(), p) <= 0))
            h.pop_back();
        h.push_back(p);
    }
    return h;
}

// The convex hull, counterclockwise from the lowest of the leftmost points, without collinear
// points: one point, or two for points on a line.
std::vector<TPoint> ConvexHull(std::vector<TPoint> pts) {
    std::sort(pts.begin(), pts.end(), [](const TPoint& a, const TPoint& b) {
        return a.X1 != b.X1 ? a.X1 < b.X1 : a.X2 < b.X2;
    });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() <= 1) return pts;
    std::vector<TPoint> lower = Chain(pts, false);
    std::reverse(pts.begin(), pts.end());
    std::vector<TPoint> upper = Chain(pts, false); // the lower chain of the points turned round
    lower.pop_back();
    upper.pop_back();
    lower.insert(lower.end(), upper.begin(), upper.end());
    return lower;
}

// The hull of the whole points of the region's columns First..Last (the region cut when it is
// unbounded), counterclockwise; empty when there is none.
std::vector<TPoint> ColumnHull(const TChains& c) {
    const std::vector<TSlab> slabs = Slabs(c);
    const std::optional<i128> kmin = EndColumn(slabs, true);
    if (!kmin) return {};
    const i128 kmax = *EndColumn(slabs, false);
    std::vector<TPoint> upper, lower;
    for (const TPiece& p : c.Upper) {
        const i128 a = std::max(p.First, *kmin), b = std::min(p.Last, kmax);
        if (a <= b) FloorHull(p.P, p.Q, p.D, a, b, upper);
    }
    for (const TPiece& p : c.Lower) {
        const i128 a = std::max(p.First, *kmin), b = std::min(p.Last, kmax);
        if (a > b) continue;
        const std::size_t from = lower.size();
        FloorHull(-p.P, -p.Q, p.D, a, b, lower); // ⌈L⌉ = −⌊−L⌋
        for (std::size_t i = from; i < lower.size(); ++i)
            lower[i].X2 = -lower[i].X2;
    }
    std::vector<TPoint> both = Chain(upper, true);
    const std::vector<TPoint> low = Chain(lower, false);
    both.insert(both.end(), low.begin(), low.end());
    return ConvexHull(std::move(both));
}

bool Vertical(const TExactRegion& r) {
    for (const TExactPoint& v : r.Vertices)
        if (!(v.X1 == r.Vertices.front().X1)) return false;
    return r.Kind != TRegionKind::Unbounded || (r.InRay.DX1 == 0 && r.OutRay.DX1 == 0);
}

// A region within one vertical line: its whole points form one run of a column, or none.
TIntegerHull VerticalHull(const TExactRegion& r) {
    TIntegerHull h;
    const TFraction x = r.Vertices.front().X1;
    if (x.Den != 1) return h;
    TFraction lo = r.Vertices.front().X2, hi = lo;
    for (const TExactPoint& v : r.Vertices) {
        if (Compare(v.X2, lo) < 0) lo = v.X2;
        if (Compare(hi, v.X2) < 0) hi = v.X2;
    }
    const i128 bottom = Ceil(lo), top = Floor(hi);
    if (r.Kind == TRegionKind::Unbounded) {
        h.Kind = TRegionKind::Unbounded;
        h.Vertices = {Exact({x.Num, bottom})};
        h.InRay = r.InRay;
        h.OutRay = r.OutRay;
    } else if (bottom <= top) {
        h.Kind = bottom == top ? TRegionKind::Point : TRegionKind::Segment;
        h.Vertices = {Exact({x.Num, bottom})};
        if (bottom < top) h.Vertices.push_back(Exact({x.Num, top}));
    }
    return h;
}

// The cut x1 + x2 <= W for an unbounded region: beyond every vertex and beyond B (see above).
i128 CutFor(const TExactRegion& r) {
    i128 w = 0;
    for (const TExactPoint& v : r.Vertices)
        w = std::max(w, Ceil(v.X1) + Ceil(v.X2));
    return w + r.InRay.DX1 + r.InRay.DX2 + r.OutRay.DX1 + r.OutRay.DX2 + 1;
}

// The hull of the cut region's whole points with the rays put back: the boundary arrives along
// the incoming ray at the point a that lies furthest to its left (d × z largest; of a tie, the
// one nearest along the ray), runs counterclockwise to the point b furthest to the right of
// the outgoing ray, and leaves along it.
TIntegerHull WithRays(const std::vector<TPoint>& pts, TDirection in, TDirection out) {
    auto side = [](TDirection d, const TPoint& z) {
        return i128(d.DX1) * z.X2 - i128(d.DX2) * z.X1;
    };
    auto along = [](TDirection d, const TPoint& z) {
        return i128(d.DX1) * z.X1 + i128(d.DX2) * z.X2;
    };
    std::size_t a = 0, b = 0;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const i128 sa = side(in, pts[i]) - side(in, pts[a]);
        if (sa > 0 || (sa == 0 && along(in, pts[i]) < along(in, pts[a]))) a = i;
        const i128 sb = side(out, pts[i]) - side(out, pts[b]);
        if (sb < 0 || (sb == 0 && along(out, pts[i]) < along(out, pts[b]))) b = i;
    }
    TIntegerHull h;
    h.Kind = TRegionKind::Unbounded;
    h.InRay = in;
    h.OutRay = out;
    for (std::size_t i = a;; i = (i + 1) % pts.size()) {
        h.Vertices.push_back(Exact(pts[i]));
        if (i == b) break;
    }
    return h;
}

} // namespace

TIntegerHull IntegerHull(const TExactRegion& r) {
    if (r.Kind == TRegionKind::Empty) return {};
    if (Vertical(r)) return VerticalHull(r);
    const bool unbounded = r.Kind == TRegionKind::Unbounded;
    std::vector<TPoint> pts =
        ColumnHull(Chains(r, unbounded ? std::optional<i128>(CutFor(r)) : std::nullopt));
    if (pts.empty()) return {};
    if (unbounded) return WithRays(pts, r.InRay, r.OutRay);
    const auto lowest =
        std::min_element(pts.begin(), pts.end(), [](const TPoint& a, const TPoint& b) {
            return a.X2 != b.X2 ? a.X2 < b.X2 : a.X1 < b.X1;
        });
    std::rotate(pts.begin(), lowest, pts.end());
    TIntegerHull h;
    h.Kind = pts.size() == 1   ? TRegionKind::Point
             : pts.size() == 2 ? TRegionKind::Segment
                               : TRegionKind::Polygon;
    for (const TPoint& p : pts)
        h.Vertices.push_back(Exact(p));
    return h;
}

TIntegerAnswer IntegerOptimum(const TExactRegion& region, const TExactOptimum& optimum,
                              const TTarget& target) {
    TIntegerAnswer a;
    a.Hull = IntegerHull(region);
    if (a.Hull.Kind == TRegionKind::Empty) {
        a.Status = TIntegerStatus::Infeasible;
    } else if (optimum.Kind == TOptimumKind::Unbounded) {
        // A ray of the region gains, and from any integer point whole steps along it stay
        // integer points.
        a.Status = TIntegerStatus::Unbounded;
    } else {
        // The hull is its vertices plus rays that do not gain: a vertex is optimal.
        a.Status = TIntegerStatus::Optimal;
        std::optional<i128> best;
        for (const TExactPoint& v : a.Hull.Vertices) {
            const i128 z = i128(target.C1) * v.X1.Num + i128(target.C2) * v.X2.Num; // 2^87
            const bool better = !best || (target.Minimize ? z < *best : z > *best);
            const bool tieLeft = best && z == *best &&
                                 (v.X1.Num < a.Point->X1.Num ||
                                  (v.X1.Num == a.Point->X1.Num && v.X2.Num < a.Point->X2.Num));
            if (better || tieLeft) {
                best = z;
                a.Point = v;
            }
        }
        a.Value = TargetValue(TFraction{*best, 1}, target); // 2^87 over 1: as a vertex's
        if (optimum.Value && !optimum.Optimal.empty()) {
            // Without the constant, which cancels: the whole numerators' values over Den. The
            // integer point's value over Den has a divisor of Den as its denominator, so the
            // least common denominator L divides the LP value's: each product, a value times L,
            // is at most what the same problem gives with Den = 1.
            const TFraction lp = DivideByDen(
                WholeValueAt(region.Vertices[optimum.Optimal.front()], target), target.Den);
            const TFraction whole = DivideByDen(TFraction{*best, 1}, target.Den);
            const i128 g = i128(Gcd(Magnitude(lp.Den), Magnitude(whole.Den)));
            i128 num = lp.Num * (whole.Den / g) - whole.Num * (lp.Den / g);
            if (num < 0) num = -num;
            a.Gap = MakeFraction(num, lp.Den / g * whole.Den);
        }
    }
    TBranchTree tree = BranchAndBound(region, target);
    a.Nodes = std::move(tree.Nodes);
    a.TreeCut = tree.Cut;
    return a;
}

TLatticePoints IntegerPointsIn(const TExactRegion& region, std::int64_t x1lo, std::int64_t x1hi,
                               std::int64_t x2lo, std::int64_t x2hi, std::size_t cap) {
    TLatticePoints out;
    if (region.Kind == TRegionKind::Empty || x1lo > x1hi || x2lo > x2hi) return out;
    auto column = [&](i128 k, i128 bottom, i128 top) {
        for (i128 y = std::max<i128>(bottom, x2lo); y <= std::min<i128>(top, x2hi); ++y) {
            if (out.Points.size() == cap) {
                out.Capped = true;
                return false;
            }
            out.Points.push_back({std::int64_t(k), std::int64_t(y)});
        }
        return true;
    };
    if (Vertical(region)) {
        const TIntegerHull h = VerticalHull(region);
        if (h.Kind == TRegionKind::Empty) return out;
        const i128 k = h.Vertices.front().X1.Num;
        if (k < x1lo || k > x1hi) return out;
        const i128 top = h.Kind == TRegionKind::Unbounded ? x2hi : h.Vertices.back().X2.Num;
        column(k, h.Vertices.front().X2.Num, top);
        return out;
    }
    const TChains c = Chains(region, std::nullopt);
    std::size_t i = 0, j = 0;
    for (i128 k = std::max<i128>(c.First, x1lo); k <= std::min<i128>(c.Last, x1hi); ++k) {
        while (i < c.Upper.size() && c.Upper[i].Last < k)
            ++i;
        while (j < c.Lower.size() && c.Lower[j].Last < k)
            ++j;
        if (j == c.Lower.size()) break; // not reached: the lower chain covers the columns
        const TPiece& l = c.Lower[j];
        const i128 bottom = CeilDiv(l.P * k + l.Q, l.D); // 2^31·2^63
        i128 top = x2hi;                                 // no upper side: the region goes up
        if (i < c.Upper.size()) {
            const TPiece& u = c.Upper[i];
            top = FloorDiv(u.P * k + u.Q, u.D);
        }
        if (!column(k, bottom, top)) break;
    }
    return out;
}

} // namespace tesselo
