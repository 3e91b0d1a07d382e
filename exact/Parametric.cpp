#include "Parametric.h"
#include "Simplex.h"
#include <algorithm>

// The walk. For a Max with the parameter t rising, the optimal vertex moves along the region's
// boundary towards larger values of the running variable x_w: from vertex v the next is a
// neighbour u along an edge of direction L (whole numbers of at most 2^31 + 1, from the
// region's Leaving directions) with L_w > 0, which becomes as good as v where
// t·L_w + c_o·L_o = 0, t = -c_o·L_o / L_w (c_o = C_o / Den: at most 2^52 over 2^62). A ray
// with L_w > 0 makes the target unbounded beyond its t, and it stays so (every ray of the first
// quadrant has L >= 0). A Min is the Max of the negated target with the parameter running
// backwards. Each vertex is passed once: O(vertices).
//
// Sizes. A vertex's coordinates reduce to n_w / d_w and n_o / d_o whose least common denominator
// divides their crossing's (at most 2^63). The value at a breakpoint, where v and u tie, is
// C_o·(L_w·x_o - L_o·x_w) / (Den·L_w): at most 2^20·2^96 over 2^30·2^32·2^63 = 2^125. Values at
// the ends t = p / q are products checked for overflow.

namespace tesselo {

namespace {

using i128 = TInt128;

struct TCoords {
    i128 Nw, No, D; // x_w = Nw / D, x_o = No / D
};

TCoords Common(const TExactPoint& p, int which) {
    const TFraction& w = which == 1 ? p.X1 : p.X2;
    const TFraction& o = which == 1 ? p.X2 : p.X1;
    const i128 g = i128(Gcd(Magnitude(w.Den), Magnitude(o.Den)));
    const i128 d = w.Den / g * o.Den;
    return {w.Num * (d / w.Den), o.Num * (d / o.Den), d};
}

// a·b + c·d over e·f·g, checked; empty on overflow.
std::optional<TFraction> Checked(i128 a, i128 b, i128 c, i128 d, i128 e, i128 f) {
    i128 ab, cd, sum, ef;
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(c, d, &cd) ||
        __builtin_add_overflow(ab, cd, &sum) || __builtin_mul_overflow(e, f, &ef))
        return std::nullopt;
    return MakeFraction(sum, ef);
}

// The value t·x_w + (co / den)·x_o at t = p / q: (p·Nw·den + co·No·q) / (q·D·den).
std::optional<TFraction> ValueAt(const TFraction& t, const TCoords& c, i128 co, i128 den) {
    i128 pd, cq, qd;
    if (__builtin_mul_overflow(t.Num, den, &pd) || __builtin_mul_overflow(co, t.Den, &cq) ||
        __builtin_mul_overflow(t.Den, den, &qd))
        return std::nullopt;
    return Checked(pd, c.Nw, cq, c.No, qd, c.D);
}

int Cmp(const TFraction& a, const TFraction& b) {
    return CompareFractions(a.Num, a.Den, b.Num, b.Den);
}

// The walk for a Max over t in [lo, hi]; co, den: the fixed coefficient C_o / Den.
std::vector<TParametricPiece> Walk(const TExactRegion& region, int which, i128 co, i128 den,
                                   const TFraction& lo, const TFraction& hi) {
    std::vector<TParametricPiece> pieces;
    const std::vector<TExactPoint>& vs = region.Vertices;
    const bool unbounded = region.Kind == TRegionKind::Unbounded;
    const std::size_t n = vs.size();
    auto w = [&](const TDirection& d) { return which == 1 ? d.DX1 : d.DX2; };
    auto o = [&](const TDirection& d) { return which == 1 ? d.DX2 : d.DX1; };
    // Gain along d at t: t·d_w + (co/den)·d_o, its sign: (t.Num·den·d_w + co·t.Den·d_o).
    // t.Num <= 2^52, den <= 2^62 (a breakpoint's), d <= 2^32: below 2^127.
    auto gainSign = [&](const TFraction& t, const TDirection& d) {
        const i128 g = t.Num * den * w(d) + co * t.Den * o(d);
        return g > 0 ? 1 : g < 0 ? -1 : 0;
    };
    // The rays: a ray of direction r gains from the t where t·r_w + c_o·r_o = 0 on.
    std::vector<TDirection> rays;
    if (unbounded) rays = {region.InRay, region.OutRay};
    auto rayGains = [&](const TFraction& t) {
        for (const TDirection& r : rays)
            if (gainSign(t, r) > 0) return true;
        return false;
    };
    // Where a ray starts to gain, after t (or none).
    auto rayStart = [&](const TFraction& t) -> std::optional<TFraction> {
        std::optional<TFraction> best;
        for (const TDirection& r : rays) {
            if (w(r) <= 0) continue;
            const TFraction s = MakeFraction(-co * o(r), den * w(r));
            if (Cmp(s, t) >= 0 && (!best || Cmp(s, *best) < 0)) best = s;
        }
        return best;
    };
    TFraction t = lo;
    // The optimal vertex just after t: where neither edge gains at t, and where one edge
    // only ties, the end with the larger x_w (it is the better one just after t). Signs only:
    // t.Num·den·L_w with a given t of at most 2^50 over 2^30 is below 2^112.
    auto bestAt = [&](const TFraction& at) {
        auto fine = [&](const TDirection& d) {
            const int g = gainSign(at, d);
            return g < 0 || (g == 0 && w(d) <= 0);
        };
        for (std::size_t i = 0; i < n; ++i) {
            if (region.Leaving.empty()) return i;
            const bool lastOfRay = unbounded && i + 1 == n;
            const bool firstOfRay = unbounded && i == 0;
            const bool out = lastOfRay || fine(region.Leaving[i]);
            const TDirection into = region.Leaving[(i + n - 1) % n];
            const bool in = firstOfRay || fine({-into.DX1, -into.DX2});
            if (out && in) return i;
        }
        return std::size_t(0);
    };
    if (n == 0) return pieces;
    if (rayGains(lo)) {
        TParametricPiece p;
        p.Kind = TPieceKind::Unbounded;
        p.From = lo;
        p.To = hi;
        pieces.push_back(p);
        return pieces;
    }
    std::size_t v = bestAt(lo);
    for (;;) {
        // The next breakpoint: a neighbour along an edge with L_w > 0, or a ray.
        std::optional<TFraction> next;
        std::optional<std::size_t> nextVertex;
        auto edge = [&](std::size_t to, const TDirection& L) {
            if (w(L) <= 0) return;
            const TFraction s = MakeFraction(-co * o(L), den * w(L));
            if (Cmp(s, t) < 0) return;
            if (!next || Cmp(s, *next) < 0) next = s, nextVertex = to;
        };
        if (!region.Leaving.empty()) {
            // Leaving[v] runs from v to v + 1 (for an unbounded region the last is the out
            // ray); into v from v - 1 runs Leaving[v - 1], so the way back is its reverse.
            if (v + 1 < n || (!unbounded && n > 1)) edge((v + 1) % n, region.Leaving[v]);
            if (v > 0 || (!unbounded && n > 1)) {
                const TDirection in = region.Leaving[(v + n - 1) % n];
                edge((v + n - 1) % n, {-in.DX1, -in.DX2});
            }
        }
        std::optional<TFraction> ray = rayStart(t);
        const bool rayFirst = ray && (!next || Cmp(*ray, *next) <= 0);
        TFraction end = hi;
        if (rayFirst && Cmp(*ray, hi) < 0)
            end = *ray;
        else if (!rayFirst && next && Cmp(*next, hi) < 0)
            end = *next;
        TParametricPiece p;
        p.From = t;
        p.To = end;
        p.Point = vs[v];
        const TCoords c = Common(vs[v], which);
        p.Slope = which == 1 ? vs[v].X1 : vs[v].X2;
        p.Intercept = MakeFraction(co * c.No, den * c.D);
        p.ValueFrom = ValueAt(t, c, co, den);
        p.ValueTo = ValueAt(end, c, co, den);
        if (!pieces.empty() && pieces.back().Point == p.Point) {
            pieces.back().To = end;
            pieces.back().ValueTo = p.ValueTo;
        } else if (Cmp(p.From, p.To) < 0 || pieces.empty()) {
            pieces.push_back(p);
        }
        if (Cmp(end, hi) >= 0) break;
        t = end;
        if (rayFirst) {
            TParametricPiece u;
            u.Kind = TPieceKind::Unbounded;
            u.From = t;
            u.To = hi;
            pieces.push_back(u);
            break;
        }
        v = *nextVertex;
    }
    return pieces;
}

// a + b, or nothing when it would leave 128 bits.
std::optional<TFraction> Plus(const TFraction& a, const TFraction& b) {
    i128 x, y, n, d;
    if (__builtin_mul_overflow(a.Num, b.Den, &x) || __builtin_mul_overflow(b.Num, a.Den, &y) ||
        __builtin_add_overflow(x, y, &n) || __builtin_mul_overflow(a.Den, b.Den, &d))
        return std::nullopt;
    return MakeFraction(n, d);
}

// The target's constant term moves every value by itself.
void AddConstant(std::vector<TParametricPiece>& pieces, const TTarget& t) {
    if (t.ConstNum == 0) return;
    const TFraction k = MakeFraction(t.ConstNum, t.ConstDen);
    for (TParametricPiece& p : pieces) {
        if (p.Kind != TPieceKind::Vertex) continue;
        p.Intercept = Plus(p.Intercept, k).value_or(p.Intercept); // at most 2^83 over 2^93
        if (p.ValueFrom) p.ValueFrom = Plus(*p.ValueFrom, k);
        if (p.ValueTo) p.ValueTo = Plus(*p.ValueTo, k);
    }
}

TFraction Negated(const TFraction& f) {
    return {-f.Num, f.Den};
}

} // namespace

TParametricAnswer ParametricTarget(std::span<const TCondition> conds, const TTarget& target,
                                   int which, const TFraction& lo, const TFraction& hi) {
    TParametricAnswer a;
    a.Which = which;
    const TExactRegion region = ExactRegion(conds);
    if (region.Kind == TRegionKind::Empty) {
        TParametricPiece p;
        p.Kind = TPieceKind::Infeasible;
        p.From = lo;
        p.To = hi;
        a.Pieces.push_back(p);
        return a;
    }
    const i128 co = which == 1 ? target.C2 : target.C1;
    if (!target.Minimize) {
        a.Pieces = Walk(region, which, co, target.Den, lo, hi);
        AddConstant(a.Pieces, target);
        return a;
    }
    // Min t·x_w + c_o·x_o = -Max (-t)·x_w + (-c_o)·x_o, with s = -t running from -hi to -lo.
    std::vector<TParametricPiece> back =
        Walk(region, which, -co, target.Den, Negated(hi), Negated(lo));
    for (auto it = back.rbegin(); it != back.rend(); ++it) {
        TParametricPiece p = *it;
        std::swap(p.From, p.To);
        p.From = Negated(p.From);
        p.To = Negated(p.To);
        // f(t) = -g(-t) with g(s) = s·x_w - c_o·x_o: the slope stays x_w, the intercept turns.
        p.Intercept = Negated(p.Intercept);
        std::swap(p.ValueFrom, p.ValueTo);
        if (p.ValueFrom) p.ValueFrom = Negated(*p.ValueFrom);
        if (p.ValueTo) p.ValueTo = Negated(*p.ValueTo);
        a.Pieces.push_back(p);
    }
    AddConstant(a.Pieces, target);
    return a;
}

} // namespace tesselo
