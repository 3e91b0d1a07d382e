// The region built condition by condition: after every condition of seeded random lists it
// must equal ExactRegion of the conditions so far, field for field, and say truly what the
// condition did. A table of small cases shows each change of shape.
#include "RegionClip.h"
#include "Cases.h"
#include <algorithm>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// The table below compares this text character by character, so a change of format means changing
// the expected strings too. A direction that does not apply prints as (0,0), as the rays of a
// bounded region do.
std::string Text(const TDirection& d) {
    return "(" + std::to_string(d.DX1) + "," + std::to_string(d.DX2) + ")";
}
std::string Text(const TExactPoint& p) {
    return "(" + p.X1.Text() + "," + p.X2.Text() + ")";
}
// The enumerator's value is the index, so the names must stand in TRegionKind's own order, and a
// new kind needs its name here before it can be printed.
const char* KindText(TRegionKind k) {
    static const char* const names[] = {"Empty", "Point", "Segment", "Polygon", "Unbounded"};
    return names[int(k)];
}

// Every field: "Polygon (0,0) (4,0) (0,4) leaving (1,0) (-1,1) (0,-1) arriving (0,-1) in (0,0)
// out (0,0)". Fractions print reduced, and the builder's are checked to be by equality below.
std::string Text(const TExactRegion& r) {
    std::string s = KindText(r.Kind);
    for (const TExactPoint& p : r.Vertices)
        s += " " + Text(p);
    s += " leaving";
    for (const TDirection& d : r.Leaving)
        s += " " + Text(d);
    return s + " arriving " + Text(r.Arriving) + " in " + Text(r.InRay) + " out " + Text(r.OutRay);
}

// Directions count with their length here. When 2x1 + 2x2 <= 8 is followed by x1 + x2 <= 4, a
// Leaving entry goes from (-2,2) to (-1,1), and the two regions differ although they hold the same
// points.
bool Same(const TExactRegion& a, const TExactRegion& b) {
    return a.Kind == b.Kind && a.Vertices == b.Vertices && a.Leaving == b.Leaving &&
           a.Arriving == b.Arriving && a.InRay == b.InRay && a.OutRay == b.OutRay;
}

// The same set of points: the vertices and, for an unbounded region, the rays.
bool SamePoints(const TExactRegion& a, const TExactRegion& b) {
    // Leaving and Arriving stay out because they carry the scale of the condition that named the
    // side. The rays do not: the upright ray from 2x1 = 6 in the table leaves along (0,2) but has
    // the rays (0,1).
    return a.Kind == b.Kind && a.Vertices == b.Vertices && a.InRay == b.InRay &&
           a.OutRay == b.OutRay;
}

// The relation prints as its number, so a byte that is none of the three named relations still
// shows in a failure message.
std::string ConditionsText(const std::vector<TCondition>& conds) {
    std::string s;
    for (const TCondition& c : conds)
        s += "{" + std::to_string(c.X1) + ", " + std::to_string(c.X2) + ", " +
             std::to_string(int(c.Rel)) + ", " + std::to_string(c.Rhs) + "} ";
    return s;
}

// One vertex with equal rays is a bare ray and has no inside. The half strip also has equal rays,
// (1,0) twice, but its two vertices give it width; the first quadrant has one vertex but the
// different rays (0,1) and (1,0).
bool HasInside(const TExactRegion& r) {
    return r.Kind == TRegionKind::Polygon ||
           (r.Kind == TRegionKind::Unbounded && (r.Vertices.size() > 1 || !(r.InRay == r.OutRay)));
}

// Empty when the new side lies on the region's boundary as a side from From to To.
std::string NewSideMismatch(const TNewSide& s, const TExactRegion& r) {
    // Three shapes of side are told apart by which ends are set: From and To for a side between
    // vertices, From alone for the outgoing ray, To alone for the incoming one.
    const std::vector<TExactPoint>& v = r.Vertices;
    if (s.From) {
        const auto at = std::find(v.begin(), v.end(), *s.From);
        if (at == v.end()) return "the new side starts at " + Text(*s.From) + ", not a vertex";
        const std::size_t i = std::size_t(at - v.begin());
        // Leaving[i] belongs to the side that starts at vertex i, so the index found for From
        // serves both lists. The comparison includes the length, so the side has to carry the same
        // multiple as the region.
        if (!(r.Leaving[i] == s.Travel)) return "the new side leaves the wrong way";
        if (s.To) {
            // The remainder closes the ring: in a triangle the side from vertex 2 ends at vertex
            // (2 + 1) % 3 = 0.
            if (!(v[(i + 1) % v.size()] == *s.To)) return "the new side ends at the wrong vertex";
        } else if (r.Kind != TRegionKind::Unbounded || i + 1 != v.size()) {
            return "the new side runs out to infinity from a vertex that is not the last";
        }
        return "";
    }
    // With neither end set the side would be a whole line, and no whole line fits into the first
    // quadrant, where the regions start.
    if (!s.To) return "the new side has no end at all";
    if (r.Kind != TRegionKind::Unbounded || !(v.front() == *s.To))
        return "the new side comes in from infinity but not to the first vertex";
    // The incoming ray runs against the side's travel.
    const TInt128 cross = TInt128(r.InRay.DX1) * s.Travel.DX2 - TInt128(r.InRay.DX2) * s.Travel.DX1;
    // A cross product of 0 means parallel and a negative dot product means opposite, whatever the
    // two lengths. For the half strip under x2 = 1, InRay (1,0) against a travel of (-1,0) gives
    // cross 0 and dot -1. The products are 128 bits wide because two products of 2^31 by 2^31
    // already add up to 2^63, one more than a signed 64-bit number holds.
    const TInt128 dot = TInt128(r.InRay.DX1) * s.Travel.DX1 + TInt128(r.InRay.DX2) * s.Travel.DX2;
    if (cross != 0 || dot >= 0) return "the new side is not the incoming ray";
    return "";
}

// Runs the conditions through one builder; empty when every prefix agrees with ExactRegion,
// else the first disagreement.
std::string PrefixMismatch(const std::vector<TCondition>& conds) {
    // One builder lives through the whole list, so an error left behind by an early condition can
    // still show at a later one. ExactRegion starts afresh from the prefix each time and carries
    // nothing over.
    TRegionBuilder builder;
    std::vector<TCondition> prefix;
    TExactRegion before = ExactRegion(prefix);
    if (!Same(builder.Region(), before))
        return "at the start: " + Text(builder.Region()) + "\n  want " + Text(before);
    // Stopping at the first disagreement makes the printed prefix the shortest one of this list
    // that fails. The cost grows faster than the list does, since the reference is worked out
    // again for each prefix.
    for (const TCondition& c : conds) {
        prefix.push_back(c);
        builder.Add(c);
        const TExactRegion want = ExactRegion(prefix);
        // Kind(), VertexCount() and LastEffect() are read before Region() is called for this
        // condition, so they have to be right without it. Moving them below that call would leave
        // this order of use untested.
        const TRegionKind kind = builder.Kind();
        const std::size_t count = builder.VertexCount();
        const TClipEffect effect = builder.LastEffect();
        const TExactRegion& got = builder.Region();
        // The checks form a chain and the later ones lean on the earlier: once got equals want,
        // the rest can be judged by want alone. None must go with no field changed and Cut with
        // points lost. What remains, the same points in different fields, can then only be
        // reported as Restated.
        std::string m;
        if (!Same(got, want))
            m = "got  " + Text(got) + "\n  want " + Text(want);
        else if (kind != want.Kind || count != want.Vertices.size())
            m = std::string("Kind() ") + KindText(kind) + " and VertexCount() " +
                std::to_string(count) + " disagree with the region";
        else if ((effect == TClipEffect::None) != Same(want, before))
            m = "LastEffect() says None when the region changed, or the reverse";
        else if ((effect == TClipEffect::Cut) != !SamePoints(want, before))
            m = "LastEffect() says Cut when no point was lost, or the reverse";
        else if (builder.NewSide().has_value() != (effect == TClipEffect::Cut && HasInside(want)))
            m = "NewSide() is set when the cut left no inside, or missing after a cut";
        else if (builder.NewSide())
            m = NewSideMismatch(*builder.NewSide(), want);
        if (!m.empty())
            return "after " + std::to_string(prefix.size()) + " conditions " +
                   ConditionsText(prefix) + "\n  " + m;
        // The next effect is judged against the reference's region, not the builder's.
        before = want;
    }
    return "";
}

// ---- Small cases, one change of shape each ------------------------------------------------

struct TCase {
    const char* Name;
    // Added in this order to a fresh builder, which starts as the first quadrant x1 >= 0, x2 >= 0.
    std::vector<TCondition> Conds;
    // Not looked at when Conds is empty, as there is then no last condition.
    TClipEffect Last; // what the last condition did
    // The exact output of Text() for the final region.
    const char* Region;
};

// Vertices run counterclockwise, with the region on the left of its sides. A side on a·x1 + b·x2
// <= c leaves along (-b,a), so x1 + 2x2 <= 6 gives (-2,1); for >= the signs turn, so x1 + x2 >= 2
// gives (1,-1). A segment has two such directions, which may come from different conditions: 3x1 +
// 3x2 = 12 and then x1 + x2 <= 4 leave (-1,1) one way and (3,-3) back.
const TCase Cases[] = {
    {"the first quadrant",
     {},
     TClipEffect::None,
     "Unbounded (0,0) leaving (1,0) arriving (0,-1) in (0,1) out (1,0)"},
    {"unbounded to bounded",
     {Ge(1, 1, 2), Le(1, 2, 6)},
     TClipEffect::Cut,
     "Polygon (2,0) (6,0) (0,3) (0,2) leaving (1,0) (-2,1) (0,-1) (1,-1) arriving (1,-1) in (0,0) "
     "out (0,0)"},
    {"a half strip",
     {Le(0, 2, 2)},
     TClipEffect::Cut,
     "Unbounded (0,1) (0,0) leaving (0,-1) (1,0) arriving (-1,0) in (1,0) out (1,0)"},
    {"a ray along the x1 axis",
     {Le(0, 1, 0)},
     TClipEffect::Cut,
     "Unbounded (0,0) leaving (1,0) arriving (-1,0) in (1,0) out (1,0)"},
    {"an upright ray, named by its first condition",
     {Eq(2, 0, 6), Le(1, 0, 3)},
     TClipEffect::None,
     "Unbounded (3,0) leaving (0,2) arriving (0,-1) in (0,1) out (0,1)"},
    {"a sloping ray",
     {Eq(1, -1, -1)},
     TClipEffect::Cut,
     "Unbounded (0,1) leaving (1,1) arriving (-1,-1) in (1,1) out (1,1)"},
    {"a ray cut to a segment",
     {Eq(1, -1, -1), Le(2, 0, 6)},
     TClipEffect::Cut,
     "Segment (0,1) (3,4) leaving (1,1) (-1,-1) arriving (-1,-1) in (0,0) out (0,0)"},
    {"a wedge cut to a ray by a touching line",
     {Ge(-1, 1, 1), Le(-1, 1, 1)},
     TClipEffect::Cut,
     "Unbounded (0,1) leaving (1,1) arriving (-1,-1) in (1,1) out (1,1)"},
    {"a triangle cut to its side",
     {Le(1, 1, 4), Ge(1, 1, 4)},
     TClipEffect::Cut,
     "Segment (4,0) (0,4) leaving (-1,1) (1,-1) arriving (1,-1) in (0,0) out (0,0)"},
    {"a triangle cut to a corner",
     {Le(1, 1, 4), Ge(1, -1, 4)},
     TClipEffect::Cut,
     "Point (4,0) leaving arriving (0,0) in (0,0) out (0,0)"},
    {"a segment clipped shorter",
     {Eq(1, 1, 4), Ge(0, 1, 1)},
     TClipEffect::Cut,
     "Segment (3,1) (0,4) leaving (-1,1) (1,-1) arriving (1,-1) in (0,0) out (0,0)"},
    {"a segment clipped to its end",
     {Eq(1, 1, 4), Ge(1, 0, 4)},
     TClipEffect::Cut,
     "Point (4,0) leaving arriving (0,0) in (0,0) out (0,0)"},
    {"a segment clipped away",
     {Eq(1, 1, 4), Ge(1, 0, 5)},
     TClipEffect::Cut,
     "Empty leaving arriving (0,0) in (0,0) out (0,0)"},
    {"a segment restated with smaller numbers",
     {Eq(3, 3, 12), Le(1, 1, 4)},
     TClipEffect::Restated,
     "Segment (4,0) (0,4) leaving (-1,1) (3,-3) arriving (3,-3) in (0,0) out (0,0)"},
    {"a point kept",
     {Eq(1, 0, 2), Eq(0, 1, 3), Le(1, 1, 5)},
     TClipEffect::None,
     "Point (2,3) leaving arriving (0,0) in (0,0) out (0,0)"},
    {"a point to empty",
     {Eq(1, 0, 2), Eq(0, 1, 3), Le(1, 1, 4)},
     TClipEffect::Cut,
     "Empty leaving arriving (0,0) in (0,0) out (0,0)"},
    {"a side restated with smaller numbers",
     {Le(2, 2, 8), Le(1, 1, 4)},
     TClipEffect::Restated,
     "Polygon (0,0) (4,0) (0,4) leaving (1,0) (-1,1) (0,-1) arriving (0,-1) in (0,0) out (0,0)"},
    {"a side stated again with larger numbers",
     {Le(1, 1, 4), Le(2, 2, 8)},
     TClipEffect::None,
     "Polygon (0,0) (4,0) (0,4) leaving (1,0) (-1,1) (0,-1) arriving (0,-1) in (0,0) out (0,0)"},
    {"a line through a corner cuts nothing",
     {Le(1, 1, 4), Le(1, -1, 4)},
     TClipEffect::None,
     "Polygon (0,0) (4,0) (0,4) leaving (1,0) (-1,1) (0,-1) arriving (0,-1) in (0,0) out (0,0)"},
    {"a parallel side replaced",
     {Le(1, 1, 4), Le(1, 1, 2)},
     TClipEffect::Cut,
     "Polygon (0,0) (2,0) (0,2) leaving (1,0) (-1,1) (0,-1) arriving (0,-1) in (0,0) out (0,0)"},
    {"a cut through corners removes the sides between",
     {Le(1, 0, 4), Le(0, 1, 4), Le(1, 1, 4)},
     TClipEffect::Cut,
     "Polygon (0,0) (4,0) (0,4) leaving (1,0) (-1,1) (0,-1) arriving (0,-1) in (0,0) out (0,0)"},
    {"a condition that can never hold",
     {Le(1, 1, 4), Ge(0, 0, 5)},
     TClipEffect::Cut,
     "Empty leaving arriving (0,0) in (0,0) out (0,0)"},
    {"a condition that always holds",
     {Le(1, 1, 4), Make(0, 0, RelEqual, 0)},
     TClipEffect::None,
     "Polygon (0,0) (4,0) (0,4) leaving (1,0) (-1,1) (0,-1) arriving (0,-1) in (0,0) out (0,0)"},
    {"an unknown relation byte cuts as <=",
     {Make(1, 1, 9, 4)},
     TClipEffect::Cut,
     "Polygon (0,0) (4,0) (0,4) leaving (1,0) (-1,1) (0,-1) arriving (0,-1) in (0,0) out (0,0)"},
    {"an = condition crossing the region",
     {Le(1, 1, 4), Eq(1, -1, 0)},
     TClipEffect::Cut,
     "Segment (0,0) (2,2) leaving (1,1) (-1,-1) arriving (-1,-1) in (0,0) out (0,0)"},
    {"everything cut off",
     {Le(1, 1, 4), Ge(1, 1, 5)},
     TClipEffect::Cut,
     "Empty leaving arriving (0,0) in (0,0) out (0,0)"},
};

// Builder and reference are both held to the written text. The random lists below compare the two
// with each other, where a mistake they share would go unnoticed.
TEST(RegionClipTest, ChangesOfShape) {
    for (const TCase& k : Cases) {
        TRegionBuilder builder;
        for (const TCondition& c : k.Conds)
            builder.Add(c);
        EXPECT_EQ(Text(builder.Region()), k.Region) << k.Name;
        EXPECT_EQ(Text(ExactRegion(k.Conds)), k.Region) << k.Name;
        if (!k.Conds.empty()) {
            EXPECT_EQ(int(builder.LastEffect()), int(k.Last)) << k.Name;
        }
    }
}

// ---- Seeded random lists against ExactRegion of every prefix ---------------------------------

std::uint8_t RandomRel(TRng& rng, int equalPercent) {
    // Out of 100 draws, 0 to 3 give a byte from 3 to 255, the next equalPercent give "=", and the
    // rest split evenly. With equalPercent 10 that is 4, 10, and 43 for each inequality.
    const auto r = Uniform(rng, 0, 99);
    if (r < 4) return std::uint8_t(Uniform(rng, 3, 255)); // cuts as "<="
    if (r < 4 + equalPercent) return RelEqual;
    return Uniform(rng, 0, 1) ? RelLessEqual : RelGreaterEqual;
}

// Now and then a condition again, multiplied and maybe moved a little, or with both
// coefficients 0 (then it always holds or never does).
bool Repeat(TRng& rng, std::vector<TCondition>& v, int equalPercent) {
    // True means a condition was appended, and callers then go back to their size test. False
    // means v is unchanged and the caller draws a condition of its own.
    const auto how = Uniform(rng, 0, 99);
    if (how < 3) {
        v.push_back(Make(0, 0, RandomRel(rng, equalPercent), std::int32_t(Uniform(rng, -1, 3))));
        return true;
    }
    if (how < 18 && !v.empty()) {
        TCondition c = v[std::size_t(Uniform(rng, 0, std::int64_t(v.size()) - 1))];
        // The relation is drawn anew, not turned with the sign of k, so the repeat may keep the
        // old half-plane, take the opposite one or demand the line itself. A quarter of the
        // repeats move by 1 after scaling: x1 + x2 = 4 with k = 2 becomes 2x1 + 2x2 = 9, half a
        // unit further out.
        const std::int64_t k = Uniform(rng, -3, 3), shift = Uniform(rng, 0, 3) ? 0 : 1;
        const auto scaled = [&](std::int64_t x) { return x * k; };
        const std::int64_t x1 = scaled(c.X1), x2 = scaled(c.X2), rhs = scaled(c.Rhs) + shift;
        // The products are 64-bit, so they can be tested before being narrowed. A factor of 0 is
        // refused because conditions without x terms have their own branch above.
        if (k == 0 || std::max({std::abs(x1), std::abs(x2), std::abs(rhs)}) > INT32_MAX)
            return false;
        v.push_back(Make(std::int32_t(x1), std::int32_t(x2), RandomRel(rng, equalPercent),
                         std::int32_t(rhs)));
        return true;
    }
    return false;
}

// Small coefficients: lines often parallel, coincident, or three through one point.
std::vector<TCondition> SmallList(TRng& rng) {
    std::vector<TCondition> v;
    const int n = int(Uniform(rng, 1, 30));
    while (int(v.size()) < n) {
        if (Repeat(rng, v, 10)) continue;
        const int x1 = int(Uniform(rng, -5, 5)), x2 = int(Uniform(rng, -5, 5));
        if (x1 == 0 && x2 == 0) continue;
        // Half of the lines are laid through a lattice point with coordinates 0 to 4, which makes
        // three lines through one point common: coefficients 2 and -3 through (3,1) give 2·3 - 3·1
        // = 3.
        const int rhs = Uniform(rng, 0, 1)
                            ? x1 * int(Uniform(rng, 0, 4)) + x2 * int(Uniform(rng, 0, 4))
                            : int(Uniform(rng, -10, 20));
        v.push_back(Make(x1, x2, RandomRel(rng, 10), rhs));
    }
    return v;
}

// Conditions that hold at one lattice point, many through it: many sides, then a corner, a
// side or a point left when "=" and touching lines come.
std::vector<TCondition> AnchoredList(TRng& rng) {
    const int p = int(Uniform(rng, 0, 4)), q = int(Uniform(rng, 0, 4));
    std::vector<TCondition> v;
    const int n = int(Uniform(rng, 5, 40));
    while (int(v.size()) < n) {
        if (Repeat(rng, v, 3)) continue;
        const int x1 = int(Uniform(rng, -6, 6)), x2 = int(Uniform(rng, -6, 6));
        if (x1 == 0 && x2 == 0) continue;
        const int at = x1 * p + x2 * q;
        // About a quarter of the lines pass through (p, q) on purpose. "=" is allowed just for
        // lines through it, since any other would exclude the point.
        const int rhs = Uniform(rng, 0, 3) == 0 ? at : at + int(Uniform(rng, -30, 30));
        std::uint8_t rel = RandomRel(rng, rhs == at ? 8 : 0);
        // With coefficients (2,1) and the point (3,1), at is 7, so a right-hand side of 5 needs >=
        // and one of 9 needs <=. An unknown byte passes unchanged in the second case because it
        // cuts as <=. Conditions from Repeat are not adjusted, so the region can still lose the
        // point.
        if (rhs != at && (rel == RelGreaterEqual) != (rhs < at)) // make it hold at (p, q)
            rel = rhs < at ? RelGreaterEqual : RelLessEqual;
        v.push_back(Make(x1, x2, rel, rhs));
    }
    return v;
}

// Few directions, many offsets and factors: strips, sides replaced by parallel ones, empty
// regions between parallel lines.
std::vector<TCondition> ParallelList(TRng& rng) {
    static const int dirs[][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {2, 1}, {-1, 3}};
    std::vector<TCondition> v;
    const int n = int(Uniform(rng, 1, 30));
    while (int(v.size()) < n) {
        const auto& d = dirs[Uniform(rng, 0, 5)];
        const int k = int(Uniform(rng, -3, 3));
        if (k == 0) continue;
        // The offset is multiplied by k as well, so different factors restate the same line:
        // direction (1,1), offset 3 and k = -2 give -2x1 - 2x2 against -6, which is x1 + x2
        // against 3.
        v.push_back(Make(k * d[0], k * d[1], RandomRel(rng, 8), k * int(Uniform(rng, -3, 8))));
    }
    return v;
}

// Lines tangent to a circle, in random order and some stated twice: every one may be a side,
// so the region has many.
std::vector<TCondition> TangentList(TRng& rng) {
    // In each triple the squares of the first two numbers add up to the square of the third, so a
    // tangent has whole coefficients. For 3, 4, 5 and radius 10 about the origin, 3x1 + 4x2 = 50
    // touches the circle at (6,8).
    static const std::int64_t triples[][3] = {{3, 4, 5},    {5, 12, 13},  {8, 15, 17}, {7, 24, 25},
                                              {20, 21, 29}, {12, 35, 37}, {9, 40, 41}, {1, 0, 1}};
    const std::int64_t r = Uniform(rng, 1, 60);
    const std::int64_t cx = Uniform(rng, -r, 3 * r), cy = Uniform(rng, -r, 3 * r);
    std::vector<TCondition> v;
    for (const auto& t : triples)
        for (int k = 0; k < 8; ++k) {
            // The bits of k choose the sign of a, the sign of b and whether the two legs swap,
            // giving eight directions per triple. For {1, 0, 1} the sign of 0 is lost, so its four
            // directions come up twice.
            const std::int64_t a = (k & 1 ? -1 : 1) * t[k & 4 ? 1 : 0];
            const std::int64_t b = (k & 2 ? -1 : 1) * t[k & 4 ? 0 : 1];
            const std::int64_t f = Uniform(rng, 0, 5) ? 1 : Uniform(rng, 2, 3);
            const auto rhs = std::int32_t(f * (a * cx + b * cy + r * t[2])); // touches the circle
            const auto x1 = std::int32_t(f * a), x2 = std::int32_t(f * b);
            // Both forms state the same half-plane, the one that holds the circle, so >=
            // conditions are clipped as often as <=.
            v.push_back(Uniform(rng, 0, 1) ? Le(x1, x2, rhs) : Ge(-x1, -x2, -rhs));
            if (Uniform(rng, 0, 9) == 0) v.push_back(v.back());
        }
    // Unshuffled, the directions would come grouped by triple, and new sides would be tried in
    // much the same order in each list.
    std::shuffle(v.begin(), v.end(), rng);
    return v;
}

// Lower bounds only, on lines with positive or zero coefficients: the region stays unbounded
// and its incoming and outgoing rays change; an upper bound now and then closes it.
std::vector<TCondition> UnboundedList(TRng& rng) {
    std::vector<TCondition> v;
    const int n = int(Uniform(rng, 1, 30));
    while (int(v.size()) < n) {
        if (Repeat(rng, v, 0)) continue;
        const int x1 = int(Uniform(rng, 0, 7)), x2 = int(Uniform(rng, 0, 7));
        if (x1 == 0 && x2 == 0) continue;
        const int rhs = int(Uniform(rng, -5, 40));
        // An upper bound lies at 25 to 70, mostly beyond the lower bounds, so it tends to close
        // the region without emptying it. The wedge -x1 coefficient leaves the way out along the
        // x1 axis open, and with that coefficient 0 it makes a half strip.
        if (Uniform(rng, 0, 15) == 0)
            v.push_back(Le(x1, x2, rhs + 30));
        else if (Uniform(rng, 0, 5) == 0)
            v.push_back(Le(-x1, x2, int(Uniform(rng, 0, 20)))); // a steep or shallow wedge
        else
            v.push_back(Ge(x1, x2, rhs));
    }
    return v;
}

// A line first ("=", or an upright or level one), then clips: segments, rays and points.
std::vector<TCondition> OnALineList(TRng& rng) {
    std::vector<TCondition> v;
    // The sloping or level line has an x2 coefficient of at least 1, so upright lines come from
    // the second branch alone. The third needs no "=": x2 <= 0 together with the quadrant's x2 >=
    // 0 leaves the axis.
    const auto how = Uniform(rng, 0, 2);
    if (how == 0)
        v.push_back(
            Eq(int(Uniform(rng, -4, 4)), int(Uniform(rng, 1, 4)), int(Uniform(rng, -4, 12))));
    else if (how == 1)
        v.push_back(Eq(int(Uniform(rng, 1, 3)), 0, int(Uniform(rng, 0, 8))));
    else
        v.push_back(Le(0, int(Uniform(rng, 1, 3)), 0)); // the x1 axis
    // The first line counts towards n, so a list of one is that line with no clip.
    const int n = int(Uniform(rng, 1, 12));
    while (int(v.size()) < n) {
        if (Repeat(rng, v, 5)) continue;
        const int x1 = int(Uniform(rng, -4, 4)), x2 = int(Uniform(rng, -4, 4));
        if (x1 == 0 && x2 == 0) continue;
        v.push_back(Make(x1, x2, RandomRel(rng, 5), int(Uniform(rng, -8, 16))));
    }
    return v;
}

// Four draws in ten take an extreme or a special value, two a small one and four any value at all,
// so huge and tiny coefficients meet in one condition.
std::int32_t WideValue(TRng& rng) {
    static const std::int32_t edges[] = {INT32_MIN, INT32_MIN + 1, -(1 << 30),    -1,       0,
                                         1,         1 << 30,       INT32_MAX - 1, INT32_MAX};
    const auto how = Uniform(rng, 0, 9);
    if (how < 4) return edges[Uniform(rng, 0, 8)];
    if (how < 6) return std::int32_t(Uniform(rng, -20, 20));
    return std::int32_t(Uniform(rng, INT32_MIN, INT32_MAX));
}

// Any 32-bit values, the extremes often, and nearly parallel pairs of steep lines.
std::vector<TCondition> WideList(TRng& rng) {
    std::vector<TCondition> v;
    const int n = int(Uniform(rng, 1, 16));
    while (int(v.size()) < n) {
        TCondition c = Make(WideValue(rng), WideValue(rng), RandomRel(rng, 8), WideValue(rng));
        if (Uniform(rng, 0, 2) == 0 && !v.empty()) {
            c = v[std::size_t(Uniform(rng, 0, std::int64_t(v.size()) - 1))];
            // The sum is taken in 64 bits and clamped, as INT32_MAX + 2 would overflow in 32. A
            // nudge of at most 2 on a large coefficient turns the line very slightly.
            const auto nudge = [&](std::int32_t x) {
                return std::int32_t(std::clamp<std::int64_t>(std::int64_t(x) + Uniform(rng, -2, 2),
                                                             INT32_MIN, INT32_MAX));
            };
            c.X1 = nudge(c.X1);
            c.X2 = nudge(c.X2);
            if (Uniform(rng, 0, 1)) c.Rhs = nudge(c.Rhs);
            c.Rel = RandomRel(rng, 8);
        }
        // Needed after the nudge as well, which can take (1,0) to (0,0).
        if (c.X1 == 0 && c.X2 == 0) continue;
        v.push_back(c);
    }
    return v;
}

// A small list with each condition scaled up as far as 32 bits allow.
std::vector<TCondition> ScaledList(TRng& rng) {
    std::vector<TCondition> v = SmallList(rng);
    for (TCondition& c : v) {
        // The floor of 1 keeps the division below defined for a condition whose three numbers are
        // all 0, which Repeat can produce.
        const std::int64_t m = std::max({std::abs(std::int64_t(c.X1)), std::abs(std::int64_t(c.X2)),
                                         std::abs(std::int64_t(c.Rhs)), std::int64_t(1)});
        // A positive factor leaves each half-plane as it was, so the region keeps its points while
        // the arithmetic grows. With a largest value of 20, k goes up to 107374182 and the product
        // to 2147483640, just inside 32 bits.
        const std::int64_t k = Uniform(rng, 1, INT32_MAX / m);
        c.X1 = std::int32_t(c.X1 * k);
        c.X2 = std::int32_t(c.X2 * k);
        c.Rhs = std::int32_t(c.Rhs * k);
    }
    return v;
}

struct TFamily {
    const char* Name;
    std::uint64_t Seed;
    // How many lists are drawn, unless failures end the family early.
    int Count;
    std::function<std::vector<TCondition>(TRng&)> Make;
};

TEST(RegionClipTest, EveryPrefixEqualsExactRegion) {
    const TFamily families[] = {
        {"small", 11, 6000, SmallList},         {"around a point", 12, 3000, AnchoredList},
        {"parallel", 13, 4000, ParallelList},   {"tangent to a circle", 14, 300, TangentList},
        {"unbounded", 15, 4000, UnboundedList}, {"on a line", 16, 6000, OnALineList},
        {"wide", 17, 6000, WideList},           {"scaled to 32 bits", 18, 3000, ScaledList},
    };
    for (const TFamily& f : families) {
        // Each family has its own generator, so changing one family's count or recipe leaves the
        // lists of the others as they were.
        TRng rng(f.Seed);
        int failures = 0;
        // Three failures end a family, which keeps one broken rule from flooding the log. List i
        // depends on the draws before it, so repeating it alone means using the conditions printed
        // in the message.
        for (int i = 0; i < f.Count && failures < 3; ++i) {
            const std::string m = PrefixMismatch(f.Make(rng));
            if (m.empty()) continue;
            ++failures;
            ADD_FAILURE() << f.Name << " #" << i << " " << m;
        }
    }
}

} // namespace
