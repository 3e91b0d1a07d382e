#include "Parametric.h"
#include "LatticeMath.h"
#include "Simplex.h"
#include <algorithm>
#include <map>
#include <tuple>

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

// a·b, or nothing when it would leave 128 bits.
std::optional<TFraction> Times(const TFraction& a, const TFraction& b) {
    i128 n, d;
    if (__builtin_mul_overflow(a.Num, b.Num, &n) || __builtin_mul_overflow(a.Den, b.Den, &d))
        return std::nullopt;
    return MakeFraction(n, d);
}

// The right-hand side's walk. Let P be the region of the other conditions and g·x rel t the
// running condition. Every level line g·x = t meets P in a segment (or a ray, or nothing), and
// for a Max its best point is the segment's end in the direction u along the line that the
// target favours. On a counterclockwise boundary that end lies on the sides whose travel e has
// g·e of one sign (those with g·e < 0 for u = (-g2, g1), the others for -u), and those sides
// form one chain from P's lowest level to its highest: the breakpoints are the levels of the
// chain's vertices, and between two of them the basis is the running condition and the chain's
// side. For "=" that is the whole story; for "<=" the condition binds while the value still
// rises along the chain (the shadow price is positive) and from the first vertex where it stops
// rising the point stays there, the condition slack; ">=" is "<=" for -g and -t. Whether the
// target is unbounded does not depend on t: only on P's directions without end and g.
//
// Sizes. g, the sides' lines and the travel directions have parts of at most 2^31 (+1); a
// vertex is N / D over a common denominator D <= 2^63 with |N| <= 2^63 (Exact.cpp), so a level
// g·v is at most 2^95 over 2^63. Signs of dot and cross products of directions: below 2^64.
// The value on a piece with the side A·x1 + B·x2 = C: t·(C2·A - C1·B) / (Den·det) +
// C·(C1·g2 - C2·g1) / (Den·det) with det = A·g2 - g1·B: numerators 2^52 and 2^83 over 2^93.
// The point at a right-hand side given by the person is worked out with checked products.

// A level of the running condition's left-hand side: a fraction or an infinity.
struct TLevel {
    int Inf = 0; // -1 or +1 for the infinities, 0 for V
    TFraction V;
};

int Compare(const TLevel& a, const TLevel& b) {
    if (a.Inf || b.Inf) return a.Inf == b.Inf ? 0 : a.Inf < b.Inf ? -1 : 1;
    return Cmp(a.V, b.V);
}

TLevel Negated(const TLevel& l) {
    return {-l.Inf, Negated(l.V)};
}

constexpr std::size_t NoVertex = std::size_t(-1);

// A piece of the walk before it is cut to the range asked for.
struct TRawPiece {
    TPieceKind Kind = TPieceKind::Infeasible;
    TLevel From, To;
    int Side = -1;                 // Tight: the other tight line
    bool Tight = false;            // the running condition is tight
    std::size_t AtFrom = NoVertex; // the vertex of P at From (or the point that stays)
    std::size_t AtTo = NoVertex;   // ... at To
};

struct TSide {
    TDirection E;                                 // travel
    std::size_t Start = NoVertex, End = NoVertex; // NoVertex: at infinity
    int Line = AxisX1;
};

// P's boundary with the line of each side, and the two lines through each vertex.
struct TBoundary {
    const TExactRegion* Region = nullptr;
    std::vector<TSide> Sides;
    std::vector<std::pair<int, int>> VertexLines;
};

using TLineKey = std::tuple<i128, i128, i128>;

TLineKey KeyOf(i128 a, i128 b, i128 c) {
    const i128 g = i128(Gcd(Gcd(Magnitude(a), Magnitude(b)), Magnitude(c)));
    if (g > 1) a /= g, b /= g, c /= g;
    if (a < 0 || (a == 0 && b < 0)) a = -a, b = -b, c = -c;
    return {a, b, c};
}

TBoundary BoundaryOf(const TExactRegion& region, std::span<const TCondition> conds,
                     std::size_t row) {
    TBoundary b;
    b.Region = &region;
    // The axes first: a condition on an axis's line is named by the axis, as the simplex does.
    std::map<TLineKey, int> lines{{KeyOf(1, 0, 0), AxisX1}, {KeyOf(0, 1, 0), AxisX2}};
    for (std::size_t i = 0; i < conds.size(); ++i)
        if (i != row && (conds[i].X1 != 0 || conds[i].X2 != 0))
            lines.emplace(KeyOf(conds[i].X1, conds[i].X2, conds[i].Rhs), int(i));
    const std::vector<TExactPoint>& vs = region.Vertices;
    const std::size_t n = vs.size();
    auto lineOf = [&](std::size_t at, TDirection e) {
        const lattice::TLine l = lattice::SideLine(vs[at], e);
        const auto it = lines.find(KeyOf(l.N1, l.N2, l.C));
        return it == lines.end() ? AxisX1 : it->second;
    };
    if (region.Kind == TRegionKind::Unbounded) {
        b.Sides.push_back({region.Arriving, NoVertex, 0, lineOf(0, region.Arriving)});
        for (std::size_t k = 0; k + 1 < n; ++k)
            b.Sides.push_back({region.Leaving[k], k, k + 1, lineOf(k, region.Leaving[k])});
        b.Sides.push_back(
            {region.Leaving[n - 1], n - 1, NoVertex, lineOf(n - 1, region.Leaving[n - 1])});
    } else if (region.Leaving.size() == n && n >= 2) {
        for (std::size_t k = 0; k < n; ++k)
            b.Sides.push_back({region.Leaving[k], k, (k + 1) % n, lineOf(k, region.Leaving[k])});
    }
    b.VertexLines.assign(n, {AxisX1, AxisX2});
    for (const TSide& s : b.Sides) {
        if (s.End != NoVertex) b.VertexLines[s.End].first = s.Line;
        if (s.Start != NoVertex) b.VertexLines[s.Start].second = s.Line;
    }
    // A single point, or a segment's ends, whose sides are all on one line: two lines through
    // the vertex that cross, the side's first (O(n) for each of at most two vertices).
    auto lineOfId = [&](int id) -> TCondition {
        if (id == AxisX1) return {0, 1, RelEqual, 0};
        if (id == AxisX2) return {1, 0, RelEqual, 0};
        return conds[std::size_t(id)];
    };
    for (std::size_t j = 0; j < n && n <= 2; ++j) {
        const TExactPoint& v = vs[j];
        auto on = [&](const TCondition& c) {
            return (c.X1 || c.X2) &&
                   i128(c.X1) * v.X1.Num * v.X2.Den + i128(c.X2) * v.X2.Num * v.X1.Den ==
                       i128(c.Rhs) * v.X1.Den * v.X2.Den;
        };
        auto crosses = [](const TCondition& p, const TCondition& q) {
            return i128(p.X1) * q.X2 != i128(q.X1) * p.X2;
        };
        std::vector<int> ids{AxisX1, AxisX2};
        for (std::size_t i = 0; i < conds.size(); ++i)
            if (i != row) ids.push_back(int(i));
        std::vector<int> through;
        if (!b.Sides.empty()) through.push_back(b.VertexLines[j].first);
        if (!through.empty() && crosses(lineOfId(through[0]), lineOfId(b.VertexLines[j].second)))
            continue;
        for (const int id : ids) {
            if (!on(lineOfId(id))) continue;
            if (through.empty()) {
                through.push_back(id);
            } else if (crosses(lineOfId(through[0]), lineOfId(id))) {
                b.VertexLines[j] = {through[0], id};
                break;
            }
        }
    }
    return b;
}

// The walk for g·x = t ("=", eq) or g·x <= t, maximising c1·x1 + c2·x2, over all t.
std::vector<TRawPiece> RhsWalk(const TBoundary& b, i128 g1, i128 g2, i128 c1, i128 c2, bool eq,
                               const TTarget& target, int sense) {
    const TExactRegion& region = *b.Region;
    const std::vector<TExactPoint>& vs = region.Vertices;
    const TLevel minusInf{-1, {}}, plusInf{1, {}};
    std::vector<TRawPiece> out;
    auto piece = [&](TPieceKind k, TLevel from, TLevel to) {
        TRawPiece p;
        p.Kind = k, p.From = from, p.To = to;
        return p;
    };
    if (vs.empty()) return {piece(TPieceKind::Infeasible, minusInf, plusInf)};
    auto level = [&](std::size_t j) -> TLevel {
        const TFraction& x = vs[j].X1;
        const TFraction& y = vs[j].X2;
        const i128 h = i128(Gcd(Magnitude(x.Den), Magnitude(y.Den)));
        const i128 d = x.Den / h * y.Den;
        return {0, MakeFraction(g1 * (x.Num * (d / x.Den)) + g2 * (y.Num * (d / y.Den)), d)};
    };
    auto dot = [](i128 a1, i128 a2, i128 b1, i128 b2) { return a1 * b1 + a2 * b2; };
    const bool open = region.Kind == TRegionKind::Unbounded;
    // P's directions without end: from OutRay counterclockwise to InRay, within the quadrant
    // (so a cone of one ray does not hold its opposite).
    auto inCone = [&](i128 r1, i128 r2) {
        if (!open || (r1 == 0 && r2 == 0) || r1 < 0 || r2 < 0) return false;
        const TDirection& o = region.OutRay;
        const TDirection& in = region.InRay;
        return o.DX1 * r2 - o.DX2 * r1 >= 0 && r1 * in.DX2 - r2 * in.DX1 >= 0;
    };
    const i128 d1 = -g2, d2 = g1;
    const i128 cd = dot(c1, c2, d1, d2);
    // u = sign·(d1, d2): the end of each level's segment that the target favours; where the
    // target is level along the line, the end that exists.
    const int sign = cd > 0 ? 1 : cd < 0 ? -1 : inCone(d1, d2) ? -1 : 1;
    const i128 u1 = sign * d1, u2 = sign * d2;
    bool unbounded = inCone(u1, u2) && dot(c1, c2, u1, u2) > 0;
    if (!eq && open) {
        const std::pair<i128, i128> rays[] = {{region.OutRay.DX1, region.OutRay.DX2},
                                              {region.InRay.DX1, region.InRay.DX2},
                                              {d1, d2},
                                              {-d1, -d2}};
        for (const auto& [r1, r2] : rays)
            if (inCone(r1, r2) && dot(g1, g2, r1, r2) <= 0 && dot(c1, c2, r1, r2) > 0)
                unbounded = true;
    }
    // The chain: sides with g·e < 0 for u = +d, g·e > 0 for u = -d, in the order of rising t.
    const int chainSign = sign > 0 ? -1 : 1;
    std::vector<std::size_t> chain;
    const std::size_t m = b.Sides.size();
    auto inChain = [&](std::size_t k) {
        const i128 ge = dot(g1, g2, b.Sides[k].E.DX1, b.Sides[k].E.DX2);
        return (ge > 0 ? 1 : ge < 0 ? -1 : 0) == chainSign;
    };
    std::size_t first = 0;
    if (!open)
        for (std::size_t k = 0; k < m; ++k)
            if (inChain(k) && !inChain((k + m - 1) % m)) first = k;
    for (std::size_t i = 0; i < m; ++i) {
        const std::size_t k = open ? i : (first + i) % m;
        if (inChain(k)) chain.push_back(k);
    }
    if (chainSign < 0) std::reverse(chain.begin(), chain.end());
    auto low = [&](std::size_t k) { return chainSign > 0 ? b.Sides[k].Start : b.Sides[k].End; };
    auto high = [&](std::size_t k) { return chainSign > 0 ? b.Sides[k].End : b.Sides[k].Start; };
    auto levelOr = [&](std::size_t j, const TLevel& inf) { return j == NoVertex ? inf : level(j); };
    // The levels P spans: its vertices', and without end along a ray that g rises or falls on.
    TLevel bottom = level(0), top = level(0);
    for (std::size_t j = 1; j < vs.size(); ++j) {
        const TLevel l = level(j);
        if (Compare(l, bottom) < 0) bottom = l;
        if (Compare(l, top) > 0) top = l;
    }
    if (open)
        for (const TDirection& r : {region.OutRay, region.InRay}) {
            const i128 gr = dot(g1, g2, r.DX1, r.DX2);
            if (gr < 0) bottom = minusInf;
            if (gr > 0) top = plusInf;
        }
    if (!bottom.Inf) out.push_back(piece(TPieceKind::Infeasible, minusInf, bottom));
    if (unbounded) {
        out.push_back(piece(TPieceKind::Unbounded, bottom, eq ? top : plusInf));
        if (eq && !top.Inf) out.push_back(piece(TPieceKind::Infeasible, top, plusInf));
        return out;
    }
    if (chain.empty()) {
        // Every side runs along a level line, so P lies on one: its best vertex, there only
        // ("=") or from there on.
        std::size_t best = 0;
        for (std::size_t j = 1; j < vs.size(); ++j) {
            const TFraction a = WholeValueAt(vs[j], target), z = WholeValueAt(vs[best], target);
            if (sense * Cmp(a, z) > 0) best = j;
        }
        TRawPiece p = piece(TPieceKind::Vertex, bottom, eq ? bottom : plusInf);
        p.AtFrom = p.AtTo = best;
        out.push_back(p);
        if (eq) out.push_back(piece(TPieceKind::Infeasible, bottom, plusInf));
        return out;
    }
    for (const std::size_t k : chain) {
        const TSide& s = b.Sides[k];
        // The value's rate along the chain as t rises: the sign of c·(chainSign·e).
        const i128 rate = chainSign * dot(c1, c2, s.E.DX1, s.E.DX2);
        // Level along a ray from below every level: the point moves with the condition still.
        if (eq || rate > 0 || (rate == 0 && low(k) == NoVertex)) {
            TRawPiece p =
                piece(TPieceKind::Vertex, levelOr(low(k), minusInf), levelOr(high(k), plusInf));
            p.Tight = true, p.Side = s.Line, p.AtFrom = low(k), p.AtTo = high(k);
            out.push_back(p);
            continue;
        }
        // The value stops rising here: the point stays at the chain's vertex from now on (a
        // side coming from no vertex, below every level, would have made the target unbounded).
        const std::size_t at = low(k) != NoVertex ? low(k) : high(k);
        TRawPiece p = piece(TPieceKind::Vertex, levelOr(low(k), minusInf), plusInf);
        p.AtFrom = p.AtTo = at;
        out.push_back(p);
        return out;
    }
    if (!top.Inf) {
        // Beyond P's highest level: no point ("="), or all of P and its best vertex ("<=").
        TRawPiece p = piece(eq ? TPieceKind::Infeasible : TPieceKind::Vertex, top, plusInf);
        if (!eq) p.AtFrom = p.AtTo = high(chain.back());
        out.push_back(p);
    }
    return out;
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

namespace tesselo {

TRhsParametricAnswer ParametricRhs(std::span<const TCondition> conds, const TTarget& target,
                                   std::size_t row, const TFraction& lo, const TFraction& hi) {
    TRhsParametricAnswer a;
    a.Row = row;
    std::vector<TCondition> rest(conds.begin(), conds.end());
    rest.erase(rest.begin() + std::ptrdiff_t(row));
    const TExactRegion region = ExactRegion(rest);
    const TBoundary boundary = BoundaryOf(region, conds, row);
    const TCondition& c = conds[row];
    const int sense = target.Minimize ? -1 : 1;
    const i128 c1 = sense * i128(target.C1), c2 = sense * i128(target.C2);
    bool ge = c.Rel == RelGreaterEqual;
    const bool eq = c.Rel == RelEqual;
    const i128 g = ge ? -1 : 1;
    std::vector<TRawPiece> raw;
    if (c.X1 == 0 && c.X2 == 0) {
        // 0 rel t: all of P where it holds, nothing where not.
        const TLevel zero{0, {0, 1}}, minusInf{-1, {}}, plusInf{1, {}};
        const TExactOptimum best = ExactOptimum(region, target);
        TRawPiece p;
        p.Kind = best.Kind == TOptimumKind::Infeasible  ? TPieceKind::Infeasible
                 : best.Kind == TOptimumKind::Unbounded ? TPieceKind::Unbounded
                                                        : TPieceKind::Vertex;
        if (p.Kind == TPieceKind::Vertex) p.AtFrom = p.AtTo = best.Optimal.front();
        TRawPiece none;
        p.From = eq || !ge ? zero : minusInf;
        p.To = eq || ge ? zero : plusInf;
        if (p.From.Inf == 0) none.From = minusInf, none.To = zero, raw.push_back(none);
        raw.push_back(p);
        if (p.To.Inf == 0) none.From = zero, none.To = plusInf, raw.push_back(none);
        ge = false; // the pieces are in t already
    } else {
        raw = RhsWalk(boundary, g * c.X1, g * c.X2, c1, c2, eq, target, sense);
    }
    if (ge) {
        // g·x >= t is (-g)·x <= -t: the walk ran over -t; turn it back.
        std::reverse(raw.begin(), raw.end());
        for (TRawPiece& p : raw) {
            std::swap(p.From, p.To);
            p.From = Negated(p.From);
            p.To = Negated(p.To);
            std::swap(p.AtFrom, p.AtTo);
        }
    }
    const TLevel low{0, lo}, high{0, hi};
    const std::vector<TExactPoint>& vs = region.Vertices;
    auto vertexValue = [&](std::size_t j) {
        return TargetValue(WholeValueAt(vs[j], target), target);
    };
    for (std::size_t k = 0; k < raw.size(); ++k) {
        const TRawPiece& p = raw[k];
        const bool cutFrom = Compare(p.From, low)<0, cutTo = Compare(p.To, high)> 0;
        const TLevel from = cutFrom ? low : p.From, to = cutTo ? high : p.To;
        const int length = Compare(from, to);
        if (length > 0) continue;
        if (length == 0) {
            // A single right-hand side: kept where no neighbour within the range has points
            // (the problem has them there alone, or at the range's end only).
            auto none = [&](std::size_t j, bool before) {
                return raw[j].Kind == TPieceKind::Infeasible ||
                       (before ? Compare(raw[j].To, low) <= 0 : Compare(raw[j].From, high) >= 0);
            };
            const bool alone = p.Kind != TPieceKind::Infeasible && (k == 0 || none(k - 1, true)) &&
                               (k + 1 == raw.size() || none(k + 1, false));
            if (!alone) continue;
        }
        TRhsPiece q;
        q.Kind = p.Kind;
        q.From = from.V;
        q.To = to.V;
        if (p.Kind == TPieceKind::Vertex && !p.Tight) {
            q.Lines[0] = boundary.VertexLines[p.AtFrom].first;
            q.Lines[1] = boundary.VertexLines[p.AtFrom].second;
            q.PointFrom = q.PointTo = vs[p.AtFrom];
            q.Intercept = vertexValue(p.AtFrom);
            q.ValueFrom = q.ValueTo = q.Intercept;
        } else if (p.Kind == TPieceKind::Vertex) {
            q.Tight = true;
            q.Lines[0] = int(row);
            q.Lines[1] = p.Side;
            // The side's line A·x1 + B·x2 = C crossing c.X1·x1 + c.X2·x2 = t.
            const TCondition axis1{0, 1, RelEqual, 0}, axis2{1, 0, RelEqual, 0};
            const TCondition& side = p.Side == AxisX1   ? axis1
                                     : p.Side == AxisX2 ? axis2
                                                        : conds[std::size_t(p.Side)];
            const i128 A = side.X1, B = side.X2, C = side.Rhs;
            const i128 det = A * c.X2 - i128(c.X1) * B;
            const i128 den = det * target.Den;
            q.Slope = MakeFraction(i128(target.C2) * A - i128(target.C1) * B, den);
            q.Intercept = MakeFraction(C * (i128(target.C1) * c.X2 - i128(target.C2) * c.X1), den);
            if (target.ConstNum != 0)
                q.Intercept =
                    Plus(q.Intercept, MakeFraction(target.ConstNum, target.ConstDen)).value();
            auto end = [&](const TFraction& t, std::size_t vertex, bool cut,
                           std::optional<TExactPoint>& point, std::optional<TFraction>& value) {
                if (!cut && vertex != NoVertex) {
                    point = vs[vertex];
                    value = vertexValue(vertex);
                    return;
                }
                // x1 = (C·g2 - B·t) / det, x2 = (A·t - g1·C) / det at t = p / q.
                i128 n1a, n1b, n2a, n2b, n1, n2, dq;
                if (__builtin_mul_overflow(C * c.X2, t.Den, &n1a) ||
                    __builtin_mul_overflow(B, t.Num, &n1b) ||
                    __builtin_sub_overflow(n1a, n1b, &n1) ||
                    __builtin_mul_overflow(A, t.Num, &n2a) ||
                    __builtin_mul_overflow(i128(c.X1) * C, t.Den, &n2b) ||
                    __builtin_sub_overflow(n2a, n2b, &n2) ||
                    __builtin_mul_overflow(det, t.Den, &dq))
                    return;
                point = TExactPoint{MakeFraction(n1, dq), MakeFraction(n2, dq)};
                if (const auto st = Times(q.Slope, t)) value = Plus(*st, q.Intercept);
            };
            end(q.From, p.AtFrom, cutFrom, q.PointFrom, q.ValueFrom);
            end(q.To, p.AtTo, cutTo, q.PointTo, q.ValueTo);
        }
        a.Pieces.push_back(q);
    }
    return a;
}

} // namespace tesselo
