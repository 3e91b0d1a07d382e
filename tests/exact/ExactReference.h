#pragma once
// A slow, plain solver to hold the exact core against. Every pair of boundary lines (the axes
// included) is intersected in exact fractions and the point kept when it satisfies every
// condition: in the plane a feasible point on two crossing boundary lines is a vertex, and every
// vertex is such a point. The recession cone {d : a·d <= 0 for every condition} is spanned by
// the valid directions along the boundary lines. The optimum compares exact values.
//
// Q is any exact rational type: the user supplies QFrom (num / den) and QText for it.
#include "Exact.h"
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tesselo::reference {

using TInt = TInt128;

template <class Q> Q QFrom(TInt num, TInt den = 1);
template <class Q> std::string QText(const Q& q);

inline std::string IntText(TInt v) {
    if (v == 0) return "0";
    const bool neg = v < 0;
    std::string s;
    while (v != 0) {
        const int digit = int(v % 10);
        s.insert(s.begin(), char('0' + (digit < 0 ? -digit : digit)));
        v /= 10;
    }
    return neg ? "-" + s : s;
}

inline TInt Abs(TInt v) {
    return v < 0 ? -v : v;
}

inline TInt Gcd(TInt a, TInt b) {
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
        const TInt t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// A·x1 + B·x2 <= C. Every field fits in 33 bits.
struct THalf {
    TInt A, B, C;
};

inline std::vector<THalf> HalfPlanes(const std::vector<TCondition>& conds) {
    std::vector<THalf> h{{-1, 0, 0}, {0, -1, 0}};
    for (const TCondition& c : conds) {
        const TInt a = c.X1, b = c.X2, r = c.Rhs;
        if (c.Rel == RelGreaterEqual || c.Rel == RelEqual) h.push_back({-a, -b, -r});
        if (c.Rel != RelGreaterEqual) h.push_back({a, b, r});
    }
    return h;
}

struct TDir {
    TInt DX1 = 0, DX2 = 0;
    bool operator==(const TDir&) const = default;
};

inline TInt Cross(TDir a, TDir b) {
    return a.DX1 * b.DX2 - a.DX2 * b.DX1;
}

inline TDir Reduced(TDir d) {
    const TInt g = Gcd(d.DX1, d.DX2);
    return {d.DX1 / g, d.DX2 / g};
}

template <class Q> struct TPointQ { Q X1, X2; };

template <class Q> struct TRegionQ {
    TRegionKind Kind = TRegionKind::Empty;
    std::vector<TPointQ<Q>> Vertices;
    TDir InRay, OutRay; // unbounded only
};

template <class Q> TRegionQ<Q> Region(const std::vector<TCondition>& conds) {
    const std::vector<THalf> h = HalfPlanes(conds);
    auto feasible = [&](const Q& x1, const Q& x2) {
        for (const THalf& k : h)
            if (QFrom<Q>(k.A) * x1 + QFrom<Q>(k.B) * x2 > QFrom<Q>(k.C)) return false;
        return true;
    };
    TRegionQ<Q> r;
    for (std::size_t i = 0; i < h.size(); ++i)
        for (std::size_t j = i + 1; j < h.size(); ++j) {
            const TInt det = h[i].A * h[j].B - h[j].A * h[i].B;
            if (det == 0) continue;
            const Q x1 = QFrom<Q>(h[i].C * h[j].B - h[j].C * h[i].B, det);
            const Q x2 = QFrom<Q>(h[i].A * h[j].C - h[j].A * h[i].C, det);
            if (!feasible(x1, x2)) continue;
            bool seen = false;
            for (const auto& v : r.Vertices)
                seen = seen || (v.X1 == x1 && v.X2 == x2);
            if (!seen) r.Vertices.push_back({x1, x2});
        }
    if (r.Vertices.empty()) return r;

    std::vector<TDir> cone;
    for (const THalf& k : h)
        for (const TDir d : {TDir{k.B, -k.A}, TDir{-k.B, k.A}}) {
            bool ok = !(d == TDir{});
            for (const THalf& m : h)
                ok = ok && m.A * d.DX1 + m.B * d.DX2 <= 0;
            if (ok) cone.push_back(Reduced(d));
        }
    if (!cone.empty()) {
        // every valid direction lies in the closed first quadrant: order them by angle
        r.OutRay = r.InRay = cone[0];
        for (const TDir d : cone) {
            if (Cross(d, r.OutRay) > 0) r.OutRay = d;
            if (Cross(d, r.InRay) < 0) r.InRay = d;
        }
        r.Kind = TRegionKind::Unbounded;
        // Across m, strictly inside the cone (or along its one ray), the vertices are strictly
        // ordered; the boundary meets them from the incoming ray's side.
        const TDir m{r.InRay.DX1 + r.OutRay.DX1, r.InRay.DX2 + r.OutRay.DX2};
        auto key = [&](const TPointQ<Q>& p) -> Q {
            return QFrom<Q>(m.DX1) * p.X2 - QFrom<Q>(m.DX2) * p.X1;
        };
        std::sort(r.Vertices.begin(), r.Vertices.end(),
                  [&](const auto& a, const auto& b) { return key(a) > key(b); });
        return r;
    }
    const std::size_t n = r.Vertices.size();
    r.Kind = n == 1 ? TRegionKind::Point : n == 2 ? TRegionKind::Segment : TRegionKind::Polygon;
    auto lowest = std::min_element(r.Vertices.begin(), r.Vertices.end(), [](auto& a, auto& b) {
        return a.X2 < b.X2 || (a.X2 == b.X2 && a.X1 < b.X1);
    });
    std::iter_swap(r.Vertices.begin(), lowest);
    const TPointQ<Q> s = r.Vertices[0];
    std::sort(r.Vertices.begin() + 1, r.Vertices.end(), [&](const auto& a, const auto& b) {
        const Q cross = (a.X1 - s.X1) * (b.X2 - s.X2) - (a.X2 - s.X2) * (b.X1 - s.X1);
        return cross > QFrom<Q>(0);
    });
    return r;
}

template <class Q> struct TOptimumQ {
    TOptimumKind Kind = TOptimumKind::Infeasible;
    std::vector<Q> Values;
    std::vector<std::size_t> Optimal;
    std::optional<TDir> Ray;
    std::optional<Q> Value;
};

template <class Q> TOptimumQ<Q> Optimum(const TRegionQ<Q>& r, const TTarget& t) {
    TOptimumQ<Q> o;
    if (r.Vertices.empty()) return o;
    for (const auto& v : r.Vertices)
        o.Values.push_back(QFrom<Q>(t.C1) * v.X1 + QFrom<Q>(t.C2) * v.X2);
    const TInt sign = t.Minimize ? -1 : 1;
    auto gain = [&](TDir d) { return sign * (t.C1 * d.DX1 + t.C2 * d.DX2); };
    const bool unbounded = r.Kind == TRegionKind::Unbounded;
    if (unbounded && (gain(r.InRay) > 0 || gain(r.OutRay) > 0)) {
        o.Kind = TOptimumKind::Unbounded;
        return o;
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < o.Values.size(); ++i)
        if (t.Minimize ? o.Values[i] < o.Values[best] : o.Values[i] > o.Values[best]) best = i;
    for (std::size_t i = 0; i < o.Values.size(); ++i)
        if (o.Values[i] == o.Values[best]) o.Optimal.push_back(i);
    o.Value = o.Values[best];
    o.Kind = o.Optimal.size() == 2 ? TOptimumKind::Edge : TOptimumKind::Vertex;
    if (unbounded && o.Optimal.size() == 1) {
        if (best == 0 && gain(r.InRay) == 0)
            o.Ray = r.InRay;
        else if (best + 1 == o.Values.size() && gain(r.OutRay) == 0)
            o.Ray = r.OutRay;
        if (o.Ray) o.Kind = TOptimumKind::Edge;
    }
    return o;
}

// ---- Holding the core's answer against the reference ------------------------------------

inline std::string DirText(TInt dx1, TInt dx2) {
    return "(" + IntText(dx1) + ", " + IntText(dx2) + ")";
}

template <class Q> std::string PointText(const Q& x1, const Q& x2) {
    return "(" + QText(x1) + ", " + QText(x2) + ")";
}

// Empty when f is reduced, with a positive denominator, and equals q.
template <class Q> std::string FractionMismatch(const TFraction& f, const Q& q) {
    const std::string got = IntText(f.Num) + "/" + IntText(f.Den);
    if (f.Den <= 0 || Gcd(f.Num, f.Den) != 1) return got + " is not reduced";
    if (!(QFrom<Q>(f.Num, f.Den) == q)) return got + " should be " + QText(q);
    return {};
}

// Empty when d is a positive multiple of (dx1, dx2).
template <class Q> bool Along(const TDirection& d, const Q& dx1, const Q& dx2) {
    const Q a = QFrom<Q>(d.DX1), b = QFrom<Q>(d.DX2);
    return a * dx2 - b * dx1 == QFrom<Q>(0) && a * dx1 + b * dx2 > QFrom<Q>(0);
}

// The first difference between the core's region and the reference, or empty.
template <class Q> std::string RegionMismatch(const TExactRegion& got, const TRegionQ<Q>& want) {
    if (got.Kind != want.Kind)
        return "kind " + std::to_string(int(got.Kind)) + ", expected " +
               std::to_string(int(want.Kind));
    const auto& v = want.Vertices;
    const std::size_t n = v.size();
    std::string all;
    for (const auto& p : v)
        all += " " + PointText(p.X1, p.X2);
    if (got.Vertices.size() != n)
        return std::to_string(got.Vertices.size()) + " vertices, expected" + all;
    for (std::size_t i = 0; i < n; ++i) {
        std::string m = FractionMismatch(got.Vertices[i].X1, v[i].X1);
        if (m.empty()) m = FractionMismatch(got.Vertices[i].X2, v[i].X2);
        if (!m.empty()) return "vertex " + std::to_string(i) + ": " + m + "; expected" + all;
    }
    const bool unbounded = want.Kind == TRegionKind::Unbounded;
    if (unbounded) {
        const TDir in{got.InRay.DX1, got.InRay.DX2}, out{got.OutRay.DX1, got.OutRay.DX2};
        if (!(in == want.InRay) || !(out == want.OutRay))
            return "rays in " + DirText(in.DX1, in.DX2) + " out " + DirText(out.DX1, out.DX2) +
                   ", expected in " + DirText(want.InRay.DX1, want.InRay.DX2) + " out " +
                   DirText(want.OutRay.DX1, want.OutRay.DX2);
    }
    if (want.Kind == TRegionKind::Empty) return {};
    if (want.Kind == TRegionKind::Point)
        return got.Leaving.empty() ? std::string{} : "a point has a leaving direction";
    if (got.Leaving.size() != n)
        return std::to_string(got.Leaving.size()) + " leaving directions for " + std::to_string(n) +
               " vertices";
    for (std::size_t i = 0; i < n; ++i) {
        Q dx1, dx2;
        if (unbounded && i + 1 == n) {
            dx1 = QFrom<Q>(want.OutRay.DX1);
            dx2 = QFrom<Q>(want.OutRay.DX2);
        } else {
            dx1 = v[(i + 1) % n].X1 - v[i].X1;
            dx2 = v[(i + 1) % n].X2 - v[i].X2;
        }
        if (!Along(got.Leaving[i], dx1, dx2))
            return "leaving " + std::to_string(i) + " is " +
                   DirText(got.Leaving[i].DX1, got.Leaving[i].DX2) + ", expected along " +
                   PointText(dx1, dx2);
    }
    Q ax1, ax2;
    if (unbounded) {
        ax1 = QFrom<Q>(-want.InRay.DX1);
        ax2 = QFrom<Q>(-want.InRay.DX2);
    } else {
        ax1 = v[0].X1 - v[n - 1].X1;
        ax2 = v[0].X2 - v[n - 1].X2;
    }
    if (!Along(got.Arriving, ax1, ax2))
        return "arriving is " + DirText(got.Arriving.DX1, got.Arriving.DX2) + ", expected along " +
               PointText(ax1, ax2);
    return {};
}

inline std::string IndexText(const std::vector<std::size_t>& v) {
    std::string s = "{";
    for (std::size_t i = 0; i < v.size(); ++i)
        s += (i ? ", " : "") + std::to_string(v[i]);
    return s + "}";
}

// The first difference between the core's optimum and the reference, or empty.
template <class Q> std::string OptimumMismatch(const TExactOptimum& got, const TOptimumQ<Q>& want) {
    if (got.Kind != want.Kind)
        return "optimum kind " + std::to_string(int(got.Kind)) + ", expected " +
               std::to_string(int(want.Kind));
    if (got.Values.size() != want.Values.size())
        return std::to_string(got.Values.size()) + " values, expected " +
               std::to_string(want.Values.size());
    for (std::size_t i = 0; i < want.Values.size(); ++i) {
        const std::string m = FractionMismatch(got.Values[i], want.Values[i]);
        if (!m.empty()) return "value at vertex " + std::to_string(i) + ": " + m;
    }
    if (got.Optimal != want.Optimal)
        return "optimal " + IndexText(got.Optimal) + ", expected " + IndexText(want.Optimal);
    if (got.Ray.has_value() != want.Ray.has_value() ||
        (want.Ray && !(TDir{got.Ray->DX1, got.Ray->DX2} == *want.Ray)))
        return got.Ray ? "optimal ray " + DirText(got.Ray->DX1, got.Ray->DX2)
                       : std::string("no optimal ray");
    if (got.Value.has_value() != want.Value.has_value())
        return got.Value ? "an optimal value where there is none" : "no optimal value";
    if (want.Value) {
        const std::string m = FractionMismatch(*got.Value, *want.Value);
        if (!m.empty()) return "optimal value " + m;
    }
    return {};
}

inline std::string ProblemText(const std::vector<TCondition>& conds, const TTarget& t) {
    std::string s = std::string(t.Minimize ? "min " : "max ") + std::to_string(t.C1) + "x1 + " +
                    std::to_string(t.C2) + "x2 s.t.";
    for (const TCondition& c : conds) {
        const char* rel = c.Rel == RelGreaterEqual ? ">=" : c.Rel == RelEqual ? "=" : "<=";
        s += " " + std::to_string(c.X1) + "x1 + " + std::to_string(c.X2) + "x2 " + rel;
        if (c.Rel > RelEqual) s += "(rel " + std::to_string(c.Rel) + ")";
        s += " " + std::to_string(c.Rhs) + ";";
    }
    return s;
}

// Region, then optimum: the first difference, or empty.
template <class Q>
std::string Mismatch(const std::vector<TCondition>& conds, const TTarget& t,
                     const TExactRegion& region, const TExactOptimum& optimum) {
    const TRegionQ<Q> want = Region<Q>(conds);
    std::string m = RegionMismatch(region, want);
    if (m.empty()) m = OptimumMismatch(optimum, Optimum(want, t));
    return m;
}

} // namespace tesselo::reference
