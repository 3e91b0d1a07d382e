// The exact region and optimum on any conditions and target, checked exactly in fractions of
// any size. Every vertex meets every condition; a bounded region runs counterclockwise and
// convex from its lowest vertex, an unbounded one turns left all along from the incoming ray
// to the outgoing one; at every vertex the directions that stay in the region are exactly
// those between the two sides there (so no vertex is missing or extra, and no ray); the values
// are the target's at the vertices, the optimum is the best of them and the vertices that reach
// it, or unbounded exactly when a ray gains. Up to ten conditions, the whole answer is also
// held against the plain solver the tests use.
//
// Input: a flags byte (bit 0: 32-bit values, bit 1: minimise), the target, then conditions.
// Small values: one byte per target coefficient (-3..3), four per condition (X1 and X2 in
// -5..5, the relation byte as it is, Rhs -128..127). 32-bit values: four bytes per target
// coefficient (up to the limit), thirteen per condition.
#include "ExactReference.h"
#include "FuzzInput.h"
#include "WideRational.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tesselo::reference {
template <> wide::TQ QFrom<wide::TQ>(TInt num, TInt den) {
    return wide::Q(num, den);
}
template <> std::string QText<wide::TQ>(const wide::TQ& q) {
    return wide::Text(q.N) + "/" + wide::Text(q.D);
}
} // namespace tesselo::reference

using namespace tesselo;
using namespace tesselo::reference;
using wide::Q;
using wide::TQ;

namespace {

using fuzz::Take;

struct TPointW {
    TQ X1, X2;
};

TQ Value(const TTarget& t, const TPointW& p) {
    return Q(t.C1) * p.X1 + Q(t.C2) * p.X2;
}

TQ CrossW(const TQ& ax, const TQ& ay, const TQ& bx, const TQ& by) {
    return ax * by - ay * bx;
}

bool Along(const TDirection& d, const TQ& dx, const TQ& dy) {
    return CrossW(Q(d.DX1), Q(d.DX2), dx, dy) == Q(0) && Q(d.DX1) * dx + Q(d.DX2) * dy > Q(0);
}

// The first invariant the answer breaks, or empty.
std::string Invariants(const std::vector<TCondition>& conds, const TTarget& t,
                       const TExactRegion& r, const TExactOptimum& o) {
    const std::size_t n = r.Vertices.size();
    const bool unbounded = r.Kind == TRegionKind::Unbounded;
    switch (r.Kind) {
    case TRegionKind::Empty:
        if (n != 0) return "an empty region with vertices";
        break;
    case TRegionKind::Point:
        if (n != 1) return "a point with " + std::to_string(n) + " vertices";
        break;
    case TRegionKind::Segment:
        if (n != 2) return "a segment with " + std::to_string(n) + " vertices";
        break;
    case TRegionKind::Polygon:
        if (n < 3) return "a polygon with " + std::to_string(n) + " vertices";
        break;
    case TRegionKind::Unbounded:
        if (n < 1) return "an unbounded region without a vertex";
        break;
    }
    std::vector<TPointW> v;
    for (std::size_t i = 0; i < n; ++i) {
        for (const TFraction& f : {r.Vertices[i].X1, r.Vertices[i].X2})
            if (f.Den <= 0 || Gcd(f.Num, f.Den) != 1)
                return "vertex " + std::to_string(i) + " has an unreduced coordinate";
        v.push_back({Q(r.Vertices[i].X1.Num, r.Vertices[i].X1.Den),
                     Q(r.Vertices[i].X2.Num, r.Vertices[i].X2.Den)});
    }
    const std::vector<THalf> halves = HalfPlanes(conds);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < halves.size(); ++k)
            if (Q(halves[k].A) * v[i].X1 + Q(halves[k].B) * v[i].X2 > Q(halves[k].C))
                return "vertex " + std::to_string(i) + " breaks " + IntText(halves[k].A) + "x1 + " +
                       IntText(halves[k].B) + "x2 <= " + IntText(halves[k].C);
    if (r.Kind == TRegionKind::Empty) {
        if (o.Kind != TOptimumKind::Infeasible) return "an optimum on an empty region";
        // A region that is not empty has a vertex where two of the lines cross. Over the
        // crossing's denominator every term stays below 2^96.
        for (std::size_t i = 0; i < halves.size(); ++i)
            for (std::size_t j = i + 1; j < halves.size(); ++j) {
                const THalf &p = halves[i], &q = halves[j];
                TInt det = p.A * q.B - q.A * p.B, x = p.C * q.B - q.C * p.B,
                     y = p.A * q.C - q.A * p.C;
                if (det == 0) continue;
                if (det < 0) det = -det, x = -x, y = -y;
                bool inside = true;
                for (const THalf& h : halves)
                    inside = inside && h.A * x + h.B * y <= h.C * det;
                if (inside)
                    return "said to be empty, yet (" + IntText(x) + ", " + IntText(y) + ") / " +
                           IntText(det) + " meets every condition";
            }
        return {};
    }

    // The boundary's directions of travel: it turns left at every vertex.
    std::vector<std::pair<TQ, TQ>> travel; // into vertex 0, then out of each vertex
    auto edge = [&](std::size_t i) {       // from vertex i to the next
        const TPointW &a = v[i], &b = v[(i + 1) % n];
        return std::pair<TQ, TQ>{b.X1 - a.X1, b.X2 - a.X2};
    };
    if (unbounded) {
        for (const TDirection d : {r.InRay, r.OutRay}) {
            if (d == TDirection{} || reference::Gcd(d.DX1, d.DX2) != 1) return "a ray not reduced";
            for (const THalf& h : halves)
                if (h.A * d.DX1 + h.B * d.DX2 > 0) return "a ray that leaves the region";
        }
        travel.push_back({Q(-TInt(r.InRay.DX1)), Q(-TInt(r.InRay.DX2))});
        for (std::size_t i = 0; i + 1 < n; ++i)
            travel.push_back(edge(i));
        travel.push_back({Q(r.OutRay.DX1), Q(r.OutRay.DX2)});
    } else if (n >= 2) {
        travel.push_back(edge(n - 1));
        for (std::size_t i = 0; i < n; ++i)
            travel.push_back(edge(i));
    }
    const bool ray = unbounded && n == 1 && r.InRay == r.OutRay; // a region of one ray
    const bool turns = unbounded ? !ray : n >= 3;
    for (std::size_t i = 0; turns && i + 1 < travel.size(); ++i) {
        const auto &a = travel[i], &b = travel[i + 1];
        if (!(CrossW(a.first, a.second, b.first, b.second) > Q(0)))
            return "no left turn at vertex " + std::to_string(i);
    }
    // At each vertex the region holds exactly the directions between the boundary's way out
    // and the way back along the way in: every direction along a line through the vertex that
    // keeps to the conditions there lies between them, and they keep to the conditions. With
    // every vertex inside the region, that makes the boundary the region's own.
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<const THalf*> tight;
        for (const THalf& h : halves)
            if (Q(h.A) * v[i].X1 + Q(h.B) * v[i].X2 == Q(h.C)) tight.push_back(&h);
        auto keeps = [&](const TQ& dx, const TQ& dy) {
            for (const THalf* g : tight)
                if (Q(g->A) * dx + Q(g->B) * dy > Q(0)) return false;
            return true;
        };
        const std::string at = "at vertex " + std::to_string(i) + ": ";
        TQ outX, outY, backX, backY;
        if (!travel.empty()) {
            outX = travel[i + 1].first;
            outY = travel[i + 1].second;
            backX = Q(0) - travel[i].first;
            backY = Q(0) - travel[i].second;
            if (!keeps(outX, outY) || !keeps(backX, backY)) return at + "a side leaves the region";
        }
        for (const THalf* h : tight)
            for (const TDirection d : {TDirection{std::int64_t(h->B), std::int64_t(-h->A)},
                                       TDirection{std::int64_t(-h->B), std::int64_t(h->A)}}) {
                const TQ dx = Q(d.DX1), dy = Q(d.DX2);
                if (!keeps(dx, dy)) continue;
                if (travel.empty()) return at + "the region goes on from its only point";
                const TQ right = CrossW(outX, outY, dx, dy), left = CrossW(dx, dy, backX, backY);
                if (right < Q(0) || left < Q(0) ||
                    (right == Q(0) && !(outX * dx + outY * dy > Q(0))) ||
                    (left == Q(0) && !(backX * dx + backY * dy > Q(0))))
                    return at + "the region goes on beyond the boundary";
            }
    }
    if (n >= 2 || unbounded) {
        if (r.Leaving.size() != n) return "leaving directions do not match the vertices";
        for (std::size_t i = 0; i < n; ++i)
            if (!Along(r.Leaving[i], travel[i + 1].first, travel[i + 1].second))
                return "leaving " + std::to_string(i) + " is off the boundary";
        if (!Along(r.Arriving, travel[0].first, travel[0].second)) return "arriving is wrong";
    }

    // The optimum.
    if (o.Values.size() != n) return "a value count that is not the vertex count";
    for (std::size_t i = 0; i < n; ++i)
        if (!(Q(o.Values[i].Num, o.Values[i].Den) == Value(t, v[i])) || o.Values[i].Den <= 0)
            return "the value at vertex " + std::to_string(i) + " is wrong";
    const TInt sign = t.Minimize ? -1 : 1;
    auto gain = [&](TDirection d) { return sign * (t.C1 * TInt(d.DX1) + t.C2 * TInt(d.DX2)); };
    const bool gaining = unbounded && (gain(r.InRay) > 0 || gain(r.OutRay) > 0);
    if ((o.Kind == TOptimumKind::Unbounded) != gaining)
        return gaining ? "a gaining ray, yet a finite optimum" : "unbounded without a gaining ray";
    if (gaining) return o.Value || !o.Optimal.empty() ? "an unbounded optimum with a value" : "";
    if (!o.Value) return "no optimal value";
    const TQ best = Q(o.Value->Num, o.Value->Den);
    std::vector<std::size_t> reaching;
    for (std::size_t i = 0; i < n; ++i) {
        const TQ x = Value(t, v[i]);
        if (t.Minimize ? x < best : x > best) return "vertex " + std::to_string(i) + " beats it";
        if (x == best) reaching.push_back(i);
    }
    if (o.Optimal != reaching) return "the optimal indices are not the vertices reaching it";
    if (o.Ray) {
        const bool in = reaching == std::vector<std::size_t>{0} && *o.Ray == r.InRay;
        const bool out = reaching == std::vector<std::size_t>{n - 1} && *o.Ray == r.OutRay;
        if (!unbounded || gain(*o.Ray) != 0 || !(in || out)) return "a wrong optimal ray";
        if (o.Kind != TOptimumKind::Edge) return "an optimal ray that is not an edge";
    } else if (o.Kind != (reaching.size() == 2 ? TOptimumKind::Edge : TOptimumKind::Vertex)) {
        return "the optimum's kind does not fit its vertices";
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto flags = Take<std::uint8_t>(data, size);
    const bool wide = flags & 1;
    TTarget t;
    t.Minimize = flags & 2;
    if (wide) {
        t.C1 = Take<std::int32_t>(data, size) % (TargetLimit + 1);
        t.C2 = Take<std::int32_t>(data, size) % (TargetLimit + 1);
    } else {
        t.C1 = Take<std::int8_t>(data, size) % 4;
        t.C2 = Take<std::int8_t>(data, size) % 4;
    }
    if (t.C1 == 0 && t.C2 == 0) t.C1 = 1;
    std::vector<TCondition> conds;
    while (size >= (wide ? 13u : 4u) && conds.size() < 64) {
        TCondition c;
        if (wide) {
            c.X1 = Take<std::int32_t>(data, size);
            c.X2 = Take<std::int32_t>(data, size);
            c.Rel = Take<std::uint8_t>(data, size);
            c.Rhs = Take<std::int32_t>(data, size);
        } else {
            c.X1 = Take<std::int8_t>(data, size) % 6;
            c.X2 = Take<std::int8_t>(data, size) % 6;
            c.Rel = Take<std::uint8_t>(data, size);
            c.Rhs = Take<std::int8_t>(data, size);
        }
        if (c.X1 != 0 || c.X2 != 0) conds.push_back(c); // no line: never reaches the core
    }

    const TExactRegion region = ExactRegion(conds);
    const TExactOptimum optimum = ExactOptimum(region, t);
    std::string fault = Invariants(conds, t, region, optimum);
    if (fault.empty() && conds.size() <= 10) fault = Mismatch<TQ>(conds, t, region, optimum);
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n  %s\n", ProblemText(conds, t).c_str(), fault.c_str());
        std::abort();
    }
    return 0;
}
