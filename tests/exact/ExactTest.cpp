// The exact core: fractions, textbook problems with known answers, and many seeded random
// problems held against the plain reference solver in ExactReference.h, in GMP rationals.
#include "Cases.h"
#include "ExactReference.h"
#include <climits>
#include <cmath>
#include <functional>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <sstream>

namespace tesselo {

// gtest prints these in failure messages.
void PrintTo(const TFraction& f, std::ostream* os) {
    *os << reference::IntText(f.Num) << "/" << reference::IntText(f.Den);
}
void PrintTo(const TExactPoint& p, std::ostream* os) {
    *os << "(";
    PrintTo(p.X1, os);
    *os << ", ";
    PrintTo(p.X2, os);
    *os << ")";
}
void PrintTo(const TDirection& d, std::ostream* os) {
    *os << "(" << d.DX1 << ", " << d.DX2 << ")";
}

namespace reference {

inline mpz_class BigInt(TInt v) {
    const TUInt u = Magnitude(v);
    mpz_class r = static_cast<unsigned long>(u >> 64);
    r <<= 64;
    r += static_cast<unsigned long>(u & ~0ul);
    return v < 0 ? mpz_class(-r) : r;
}

template <> mpq_class QFrom<mpq_class>(TInt num, TInt den) {
    mpq_class q(BigInt(num), BigInt(den));
    q.canonicalize();
    return q;
}

template <> std::string QText<mpq_class>(const mpq_class& q) {
    return q.get_str();
}

} // namespace reference
} // namespace tesselo

using namespace tesselo;
using namespace tesselo::testing;
using namespace tesselo::reference;

namespace {

using Q = mpq_class;

// "7/2" or "-3", as written in the tables: already reduced.
TFraction Frac(const std::string& s) {
    const auto slash = s.find('/');
    if (slash == std::string::npos) return {std::stoll(s), 1};
    return {std::stoll(s.substr(0, slash)), std::stoll(s.substr(slash + 1))};
}

// "0,0 3/2,7/2": the points in order.
std::vector<TExactPoint> Points(const std::string& s) {
    std::vector<TExactPoint> v;
    std::istringstream in(s);
    std::string p;
    while (in >> p) {
        const auto comma = p.find(',');
        v.push_back({Frac(p.substr(0, comma)), Frac(p.substr(comma + 1))});
    }
    return v;
}

// ---- Fractions ---------------------------------------------------------------------------

TEST(ExactFractionTest, MakeFractionReducesWithPositiveDenominator) {
    const TInt big = TInt(1) << 100;
    struct Case {
        TInt Num, Den;
        TFraction Want;
        const char* Text;
    } cases[] = {
        {6, -4, {-3, 2}, "-3/2"},
        {-7, -14, {1, 2}, "1/2"},
        {0, -5, {0, 1}, "0"},
        {-12, 4, {-3, 1}, "-3"},
        {big * 3, big * 6, {1, 2}, "1/2"},
        {-(big - 1),
         big,
         {-(big - 1), big},
         "-1267650600228229401496703205375/"
         "1267650600228229401496703205376"},
    };
    for (const auto& k : cases) {
        const TFraction f = MakeFraction(k.Num, k.Den);
        EXPECT_EQ(f, k.Want) << k.Text;
        EXPECT_EQ(f.Text(), k.Text);
    }
    EXPECT_DOUBLE_EQ(MakeFraction(7, 2).ToDouble(), 3.5);
    const TInt top = TInt(~TUInt(0) >> 1); // 2^127 - 1
    EXPECT_EQ(Int128Text(top), "170141183460469231731687303715884105727");
    EXPECT_EQ(Int128Text(-top), "-170141183460469231731687303715884105727");
}

// Digits of every length, around the 64-bit fast path, its groups of eight digits and the
// 19-digit groups the longer numbers are cut into (leading zeros inside a group), up to both
// ends of the 128-bit range.
TEST(ExactFractionTest, DigitsAtEveryLengthAndBoundary) {
    const TInt u64 = TInt(~std::uint64_t(0)), group = TInt(10'000'000'000'000'000'000u);
    const TInt top = TInt(~TUInt(0) >> 1), bottom = -top - 1;
    const TInt e8 = 100'000'000, e16 = e8 * e8;
    std::vector<TInt> values{0,
                             1,
                             9,
                             10,
                             e8 - 1,
                             e8,
                             e8 + 1,
                             e16 - 1,
                             e16,
                             e16 + e8,
                             u64 - 1,
                             u64,
                             u64 + 1,
                             group - 1,
                             group,
                             group + 5,
                             group * 7,
                             group * group - 1,
                             group * group,
                             group * group + 1,
                             group * group + group * 2 + 1, // 1, then groups 0...02 and 0...01
                             top,
                             bottom};
    std::mt19937_64 rng(7);
    // a random number below 2^bits, bits < 127
    const auto below = [&rng](int bits) {
        return TInt((TUInt(rng()) << 64 | rng()) & ((TUInt(1) << bits) - 1));
    };
    for (int bits = 1; bits < 127; ++bits)
        values.push_back(below(bits));
    for (const TInt v : values) {
        std::vector<TInt> both{v};
        if (v != bottom) both.push_back(-v); // -bottom overflows
        for (const TInt signed_ : both) {
            const std::string want = reference::IntText(signed_);
            EXPECT_EQ(Int128Text(signed_), want);
            char text[TFraction::TextSize];
            // the longest text: both ends with 39 digits, one of them negative
            const TFraction f{signed_, top};
            const std::string fraction = want + "/" + reference::IntText(top);
            EXPECT_EQ(std::string(text, f.TextChars(text)), fraction);
            EXPECT_EQ(f.Text(), fraction);
        }
    }
}

// d is the double nearest num / den (den > 0), ties to the even one: the exact value lies
// between the midpoints to d's neighbours, in integers of any size. With d = m·2^e (m of 53
// bits) everything is taken times 2^(2-e): d is 4m, the midpoints 4m + 2 and 4m - 2 (4m - 1
// below a power of two, whose lower neighbour is half as far).
bool IsNearestDouble(TInt num, TInt den, double d) {
    if (num == 0) return d == 0;
    if ((num < 0) != (d < 0)) return false;
    int exp = 0;
    const double fraction = std::frexp(std::fabs(d), &exp);
    const mpz_class m(static_cast<unsigned long>(std::ldexp(fraction, 53)));
    const int e = exp - 53;
    mpz_class x = BigInt(num < 0 ? -num : num), scaledDen = BigInt(den);
    if (2 - e >= 0)
        x <<= unsigned(2 - e);
    else
        scaledDen <<= unsigned(e - 2);
    const mpz_class low = (m == mpz_class(1) << 52 ? 4 * m - 1 : 4 * m - 2) * scaledDen,
                    high = (4 * m + 2) * scaledDen;
    const bool even = mpz_even_p(m.get_mpz_t()) != 0;
    return (x > low || (x == low && even)) && (x < high || (x == high && even));
}

// Ends below 2^53 give the nearest double. Longer ends give the quotient of the two in long
// double rounded once more: the same bits whether they come through 64 bits (nearly always) or
// through 128; numbers of 53 to 64 bits are where the two roundings meet.
TEST(ExactFractionTest, DoubleOfEverySizeOfFraction) {
    std::mt19937_64 rng(11);
    const auto below = [&rng](int bits) {
        return TInt((TUInt(rng()) << 64 | rng()) & ((TUInt(1) << bits) - 1));
    };
    const auto through128 = [](const TFraction& f) {
        return double(static_cast<long double>(f.Num) / static_cast<long double>(f.Den));
    };
    for (int i = 0; i < 200000; ++i) {
        const int numBits = 1 + int(rng() % 100), denBits = 1 + int(rng() % 100);
        const TInt num = below(numBits), den = below(denBits) | 1;
        for (const TFraction f : {MakeFraction(num, den), MakeFraction(-num, den)}) {
            const TInt exact = TInt(1) << 53;
            if (f.Num > -exact && f.Num < exact && f.Den < exact)
                ASSERT_TRUE(IsNearestDouble(f.Num, f.Den, f.ToDouble())) << f.Text();
            else
                ASSERT_EQ(f.ToDouble(), through128(f)) << f.Text();
        }
    }
    // Where the long double's two roundings miss the nearest double.
    EXPECT_EQ(MakeFraction(-558284402000, 47321).ToDouble(), -11797814.965871388);
    EXPECT_TRUE(IsNearestDouble(-558284402000, 47321, -11797814.965871388));
    EXPECT_FALSE(IsNearestDouble(-558284402000, 47321, -11797814.96587139));
    const TInt i64 = TInt(INT64_MAX);
    for (const TFraction f :
         {TFraction{i64, 1}, TFraction{-i64 - 1, 1}, TFraction{i64 + 1, 1}, TFraction{-i64 - 2, 1},
          TFraction{i64, i64 - 1}, TFraction{1, i64 + 1}, TFraction{(TInt(1) << 53) + 1, 1}})
        EXPECT_EQ(f.ToDouble(), through128(f)) << f.Text();
}

// Fractions that a double cannot tell apart: 1 + 1/(2^63 - 2) against 1 + 1/(2^63 - 3).
TEST(ExactFractionTest, LessDecidesWhereDoublesTie) {
    const TInt m = (TInt(1) << 63) - 1;
    const TFraction a = MakeFraction(m, m - 1), b = MakeFraction(m - 1, m - 2);
    const TFraction na = MakeFraction(-m, m - 1), nb = MakeFraction(-(m - 1), m - 2);
    ASSERT_EQ(a.ToDouble(), b.ToDouble());
    EXPECT_TRUE(Less(a, b));
    EXPECT_FALSE(Less(b, a));
    EXPECT_TRUE(Less(nb, na));
    EXPECT_FALSE(Less(na, nb));
    EXPECT_FALSE(Less(a, a));
    EXPECT_TRUE(Less(na, a));
    EXPECT_TRUE(Less(MakeFraction(-1, m), MakeFraction(0, 1)));
}

// ---- Textbook problems -------------------------------------------------------------------

struct TTextbook {
    const char* Name;
    std::vector<TCondition> Conds;
    TTarget Target;
    TRegionKind Kind;
    const char* Vertices;
    TDirection In, Out; // unbounded regions only
    TOptimumKind Optimum;
    std::vector<std::size_t> Optimal;
    std::optional<TDirection> Ray;
    const char* Value; // empty when there is no optimal value
};

using R = TRegionKind;
using O = TOptimumKind;

const std::vector<TCondition> Wyndor = {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)};
const std::vector<TCondition> Corners = {Le(3, 2, 12), Le(1, 1, 5), Le(1, 3, 12)};
const std::vector<TCondition> NearOne = {Le(2147483647, 1, 2147483647), Le(1, 1, 6)};
const char* const NearOneVertices = "0,0 1,0 2147483641/2147483646,10737418235/2147483646 0,6";

const TTextbook Textbook[] = {
    {"max 3x1 + 5x2",
     Wyndor,
     Max(3, 5),
     R::Polygon,
     "0,0 4,0 4,3 2,6 0,6",
     {},
     {},
     O::Vertex,
     {3},
     {},
     "36"},
    {"the optimal edge closes the polygon",
     Wyndor,
     Min(1, 0),
     R::Polygon,
     "0,0 4,0 4,3 2,6 0,6",
     {},
     {},
     O::Edge,
     {0, 4},
     {},
     "0"},
    {"min with a negative coefficient",
     Corners,
     Min(-1, 1),
     R::Polygon,
     "0,0 4,0 2,3 3/2,7/2 0,4",
     {},
     {},
     O::Vertex,
     {1},
     {},
     "-4"},
    {"fractional corner",
     Corners,
     Max(2, 3),
     R::Polygon,
     "0,0 4,0 2,3 3/2,7/2 0,4",
     {},
     {},
     O::Vertex,
     {3},
     {},
     "27/2"},
    {"optimal edge",
     Corners,
     Max(1, 1),
     R::Polygon,
     "0,0 4,0 2,3 3/2,7/2 0,4",
     {},
     {},
     O::Edge,
     {2, 3},
     {},
     "5"},
    {"unbounded max",
     {Ge(1, 1, 2)},
     Max(1, 1),
     R::Unbounded,
     "0,2 2,0",
     {0, 1},
     {1, 0},
     O::Unbounded,
     {},
     {},
     ""},
    {"min at a vertex of an unbounded region",
     {Ge(1, 1, 2)},
     Min(2, 1),
     R::Unbounded,
     "0,2 2,0",
     {0, 1},
     {1, 0},
     O::Vertex,
     {0},
     {},
     "2"},
    {"the incoming ray is optimal",
     {Ge(1, 1, 2)},
     Max(-1, 0),
     R::Unbounded,
     "0,2 2,0",
     {0, 1},
     {1, 0},
     O::Edge,
     {0},
     TDirection{0, 1},
     "0"},
    {"unbounded min",
     {Le(1, -1, 1)},
     Min(1, -2),
     R::Unbounded,
     "0,0 1,0",
     {0, 1},
     {1, 1},
     O::Unbounded,
     {},
     {},
     ""},
    {"min along the outgoing ray",
     {Le(1, -1, 1)},
     Min(-1, 1),
     R::Unbounded,
     "0,0 1,0",
     {0, 1},
     {1, 1},
     O::Edge,
     {1},
     TDirection{1, 1},
     "-1"},
    {"the first quadrant",
     {},
     Max(-1, -1),
     R::Unbounded,
     "0,0",
     {0, 1},
     {1, 0},
     O::Vertex,
     {0},
     {},
     "0"},
    {"the x1 axis is optimal",
     {},
     Min(0, 1),
     R::Unbounded,
     "0,0",
     {0, 1},
     {1, 0},
     O::Edge,
     {0},
     TDirection{1, 0},
     "0"},
    {"a ray-shaped region",
     {Eq(0, 1, 1)},
     Max(0, 1),
     R::Unbounded,
     "0,1",
     {1, 0},
     {1, 0},
     O::Edge,
     {0},
     TDirection{1, 0},
     "1"},
    {"a half strip",
     {Ge(0, 1, 1), Le(0, 2, 4)},
     Min(1, 0),
     R::Unbounded,
     "0,2 0,1",
     {1, 0},
     {1, 0},
     O::Edge,
     {0, 1},
     {},
     "0"},
    {"an = condition",
     {Eq(1, 1, 4), Le(1, 0, 3)},
     Max(1, 2),
     R::Segment,
     "3,1 0,4",
     {},
     {},
     O::Vertex,
     {1},
     {},
     "8"},
    {"the whole segment is optimal",
     {Eq(1, 1, 4), Le(1, 0, 3)},
     Max(1, 1),
     R::Segment,
     "3,1 0,4",
     {},
     {},
     O::Edge,
     {0, 1},
     {},
     "4"},
    {"coincident <= and >=",
     {Le(1, 1, 4), Ge(2, 2, 8)},
     Max(1, 0),
     R::Segment,
     "4,0 0,4",
     {},
     {},
     O::Vertex,
     {0},
     {},
     "4"},
    {"a single point",
     {Eq(1, 0, 2), Eq(0, 1, 3)},
     Max(1, 1),
     R::Point,
     "2,3",
     {},
     {},
     O::Vertex,
     {0},
     {},
     "5"},
    {"the origin alone",
     {Le(1, 1, 0)},
     Min(-3, 7),
     R::Point,
     "0,0",
     {},
     {},
     O::Vertex,
     {0},
     {},
     "0"},
    {"an infeasible pair",
     {Le(1, 1, 2), Ge(1, 1, 3)},
     Max(1, 1),
     R::Empty,
     "",
     {},
     {},
     O::Infeasible,
     {},
     {},
     ""},
    {">= with a negative right side",
     {Ge(-1, -1, -4)},
     Max(0, 1),
     R::Polygon,
     "0,0 4,0 0,4",
     {},
     {},
     O::Vertex,
     {2},
     {},
     "4"},
    {"an unknown relation cuts as <=",
     {Make(1, 1, 7, 3)},
     Max(1, 0),
     R::Polygon,
     "0,0 3,0 0,3",
     {},
     {},
     O::Vertex,
     {1},
     {},
     "3"},
    {"a vertex just left of x1 = 1",
     NearOne,
     Max(3, 2),
     R::Polygon,
     NearOneVertices,
     {},
     {},
     O::Vertex,
     {2},
     {},
     "27917287393/2147483646"},
    {"an edge next to the steep side",
     NearOne,
     Max(1, 1),
     R::Polygon,
     NearOneVertices,
     {},
     {},
     O::Edge,
     {2, 3},
     {},
     "6"},
};

TEST(ExactTextbookTest, KnownAnswers) {
    for (const TTextbook& k : Textbook) {
        SCOPED_TRACE(k.Name);
        const TExactRegion r = ExactRegion(k.Conds);
        EXPECT_EQ(r.Kind, k.Kind);
        EXPECT_EQ(r.Vertices, Points(k.Vertices));
        if (k.Kind == R::Unbounded) {
            EXPECT_EQ(r.InRay, k.In);
            EXPECT_EQ(r.OutRay, k.Out);
        }
        const TExactOptimum o = ExactOptimum(r, k.Target);
        EXPECT_EQ(o.Kind, k.Optimum);
        EXPECT_EQ(o.Optimal, k.Optimal);
        EXPECT_EQ(o.Ray, k.Ray);
        if (*k.Value)
            EXPECT_EQ(o.Value, Frac(k.Value));
        else
            EXPECT_FALSE(o.Value.has_value());
    }
}

// A condition without coefficients holds at every point or at none: the region is empty exactly
// when CheckCondition keeps it as one that never holds, whatever the other conditions are.
TEST(ExactTextbookTest, BothCoefficientsZeroHoldEverywhereOrNowhere) {
    const struct {
        std::uint8_t rel;
        std::int32_t rhs;
        bool never;
    } cases[] = {
        {RelGreaterEqual, 5, true},
        {RelGreaterEqual, 0, false},
        {RelGreaterEqual, INT_MIN, false},
        {RelLessEqual, -5, true},
        {RelLessEqual, 0, false},
        {RelLessEqual, INT_MAX, false},
        {RelEqual, 5, true},
        {RelEqual, -1, true},
        {RelEqual, 0, false},
        {7, -1, true},
        {255, INT_MIN, true},
        {7, 0, false}, // cut as "<="
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.rel) + " " + std::to_string(k.rhs));
        EXPECT_EQ(CheckCondition(0, 0, k.rhs, k.rel),
                  k.never ? TAddResult::NeverHolds : TAddResult::Dropped);
        for (const auto& others : {Wyndor, std::vector<TCondition>{Ge(1, 1, 1)}}) {
            std::vector<TCondition> conds = others;
            conds.insert(conds.begin() + 1, Make(0, 0, k.rel, k.rhs));
            const TExactRegion r = ExactRegion(conds);
            EXPECT_EQ(r.Kind == R::Empty, k.never);
            EXPECT_EQ(r.Vertices.empty(), k.never);
            EXPECT_EQ(ExactOptimum(r, Max(1, 1)).Kind == O::Infeasible, k.never);
        }
    }
}

// A side stated by many conditions with different factors is named by the smallest factor,
// whatever their order: Leaving does not depend on how the sort meets equal lines.
TEST(ExactRegionTest, ASideStatedManyTimesIsNamedByItsSmallestFactor) {
    std::vector<TCondition> conds;
    for (int copy = 0; copy < 12; ++copy)
        for (int k = 1; k <= 3; ++k) {
            conds.push_back(Le(k, k, 2 * k)); // x1 + x2 <= 2, an upper side
            conds.push_back(Ge(k, k, k));     // x1 + x2 >= 1, a lower side
            conds.push_back(Le(0, -k, 0));    // x2 >= 0, the axis stated again
        }
    const std::vector<TDirection> want = {{1, 0}, {-1, 1}, {0, -1}, {1, -1}};
    std::mt19937_64 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(conds.begin(), conds.end(), rng);
        EXPECT_EQ(ExactRegion(conds).Leaving, want) << "order " << round;
    }
}

// ---- Random problems against the reference -----------------------------------------------

std::uint8_t RandomRel(TRng& rng, int equalPercent = 15) {
    const auto r = Uniform(rng, 0, 99);
    if (r < 5) return std::uint8_t(Uniform(rng, 3, 255)); // cuts as "<="
    if (r < 5 + equalPercent) return RelEqual;
    return Uniform(rng, 0, 99) < 55 ? RelLessEqual : RelGreaterEqual;
}

// Small coefficients, so that lines are often parallel, coincident or meet in one point.
std::vector<TCondition> SmallProblem(TRng& rng) {
    std::vector<TCondition> v;
    const int n = int(Uniform(rng, 0, 6));
    while (int(v.size()) < n) {
        const auto how = Uniform(rng, 0, 9);
        if (how < 2 && !v.empty()) { // a multiple of an earlier line, maybe moved
            TCondition c = v[std::size_t(Uniform(rng, 0, std::int64_t(v.size()) - 1))];
            const int k = int(Uniform(rng, -3, 3));
            if (k == 0) continue;
            c.X1 *= k;
            c.X2 *= k;
            c.Rhs = c.Rhs * k + int(Uniform(rng, -1, 1)) * int(Uniform(rng, 0, 2));
            c.Rel = RandomRel(rng);
            v.push_back(c);
            continue;
        }
        const int x1 = int(Uniform(rng, -5, 5)), x2 = int(Uniform(rng, -5, 5));
        if (x1 == 0 && x2 == 0) continue;
        int rhs = int(Uniform(rng, -10, 10));
        if (how < 5) // through a lattice point, so that three lines may meet there
            rhs = x1 * int(Uniform(rng, 0, 3)) + x2 * int(Uniform(rng, 0, 3));
        v.push_back(Make(x1, x2, RandomRel(rng), rhs));
    }
    return v;
}

// Many small conditions that all hold at one lattice point, so that the region is not empty
// and its boundary has many sides, often with several lines through one vertex.
std::vector<TCondition> AnchoredProblem(TRng& rng) {
    const int p = int(Uniform(rng, 0, 4)), q = int(Uniform(rng, 0, 4));
    std::vector<TCondition> v;
    const int n = int(Uniform(rng, 8, 16));
    while (int(v.size()) < n) {
        const int x1 = int(Uniform(rng, -5, 5)), x2 = int(Uniform(rng, -5, 5));
        if (x1 == 0 && x2 == 0) continue;
        const int at = x1 * p + x2 * q;
        const int rhs = Uniform(rng, 0, 9) == 0 ? at : at + int(Uniform(rng, -20, 20));
        std::uint8_t rel = RandomRel(rng, rhs == at ? 5 : 0);
        if (rhs != at && (rel == RelGreaterEqual) != (rhs < at)) // make it hold at (p, q)
            rel = rhs < at ? RelGreaterEqual : RelLessEqual;
        v.push_back(Make(x1, x2, rel, rhs));
    }
    return v;
}

// Lines tangent to a circle, in random order: each is a side unless the axes cut it off, so
// the region has many sides.
std::vector<TCondition> TangentProblem(TRng& rng) {
    static const std::int64_t triples[][3] = {{3, 4, 5},    {5, 12, 13},  {8, 15, 17}, {7, 24, 25},
                                              {20, 21, 29}, {12, 35, 37}, {9, 40, 41}};
    const std::int64_t r = Uniform(rng, 1, 60);
    const std::int64_t cx = Uniform(rng, -r, 3 * r), cy = Uniform(rng, -r, 3 * r);
    std::vector<TCondition> v;
    for (const auto& t : triples)
        for (int k = 0; k < 8; ++k) {
            if (Uniform(rng, 0, 2) == 0) continue;
            const std::int64_t a = (k & 1 ? -1 : 1) * t[k & 4 ? 1 : 0];
            const std::int64_t b = (k & 2 ? -1 : 1) * t[k & 4 ? 0 : 1];
            const auto rhs = std::int32_t(a * cx + b * cy + r * t[2]); // touches the circle
            v.push_back(Uniform(rng, 0, 1) ? Le(std::int32_t(a), std::int32_t(b), rhs)
                                           : Ge(std::int32_t(-a), std::int32_t(-b), -rhs));
        }
    std::shuffle(v.begin(), v.end(), rng);
    return v;
}

// A small problem with every condition scaled up as far as 32 bits allow: the same shape in
// large numbers.
std::vector<TCondition> ScaledProblem(TRng& rng) {
    std::vector<TCondition> v = SmallProblem(rng);
    for (TCondition& c : v) {
        const std::int64_t m = std::max({std::abs(std::int64_t(c.X1)), std::abs(std::int64_t(c.X2)),
                                         std::abs(std::int64_t(c.Rhs)), std::int64_t(1)});
        const std::int64_t k = Uniform(rng, 1, INT32_MAX / m);
        c.X1 = std::int32_t(c.X1 * k);
        c.X2 = std::int32_t(c.X2 * k);
        c.Rhs = std::int32_t(c.Rhs * k);
    }
    return v;
}

std::int32_t WideValue(TRng& rng) {
    static const std::int32_t edges[] = {INT32_MIN, INT32_MIN + 1, -(1 << 30),    -1,       0,
                                         1,         1 << 30,       INT32_MAX - 1, INT32_MAX};
    const auto how = Uniform(rng, 0, 9);
    if (how < 3) return edges[Uniform(rng, 0, 8)];
    if (how < 5) return std::int32_t(Uniform(rng, -20, 20));
    return std::int32_t(Uniform(rng, INT32_MIN, INT32_MAX));
}

// Any 32-bit values, the extremes often, and nearly parallel pairs of steep lines.
std::vector<TCondition> WideProblem(TRng& rng) {
    std::vector<TCondition> v;
    const int n = int(Uniform(rng, 0, 6));
    while (int(v.size()) < n) {
        TCondition c = Make(WideValue(rng), WideValue(rng), RandomRel(rng), WideValue(rng));
        if (Uniform(rng, 0, 3) == 0 && !v.empty()) {
            c = v.back();
            c.X1 = std::int32_t(std::clamp<std::int64_t>(std::int64_t(c.X1) + Uniform(rng, -2, 2),
                                                         INT32_MIN, INT32_MAX));
            c.X2 = std::int32_t(std::clamp<std::int64_t>(std::int64_t(c.X2) + Uniform(rng, -2, 2),
                                                         INT32_MIN, INT32_MAX));
            c.Rel = RandomRel(rng);
        }
        if (c.X1 == 0 && c.X2 == 0) continue;
        v.push_back(c);
    }
    return v;
}

TTarget RandomTarget(TRng& rng, bool wide) {
    TTarget t;
    do {
        const std::int64_t lim = wide && Uniform(rng, 0, 1) ? TargetLimit : 3;
        t.C1 = std::int32_t(Uniform(rng, -lim, lim));
        t.C2 = std::int32_t(Uniform(rng, -lim, lim));
    } while (t.C1 == 0 && t.C2 == 0);
    t.Minimize = Uniform(rng, 0, 1) == 1;
    return t;
}

std::string Check(const std::vector<TCondition>& conds, const TTarget& t) {
    const TExactRegion r = ExactRegion(conds);
    return Mismatch<Q>(conds, t, r, ExactOptimum(r, t));
}

// The failing problem with every condition dropped that it can fail without.
std::string Shrunk(std::vector<TCondition> conds, const TTarget& t) {
    for (std::size_t i = 0; i < conds.size();) {
        std::vector<TCondition> fewer = conds;
        fewer.erase(fewer.begin() + std::ptrdiff_t(i));
        if (!Check(fewer, t).empty())
            conds = fewer;
        else
            ++i;
    }
    return ProblemText(conds, t) + "\n  " + Check(conds, t);
}

struct TFamily {
    const char* Name;
    std::uint64_t Seed;
    int Count;
    std::function<std::vector<TCondition>(TRng&)> Make;
    bool WideTargets;
};

TEST(ExactRandomTest, AgreesWithTheReference) {
    const TFamily families[] = {
        {"small", 1, 20000, SmallProblem, false},
        {"small, wide targets", 2, 4000, SmallProblem, true},
        {"many around a point", 5, 1500, AnchoredProblem, false},
        {"tangent to a circle", 6, 150, TangentProblem, true},
        {"scaled to 32 bits", 3, 4000, ScaledProblem, true},
        {"wide", 4, 4000, WideProblem, true},
    };
    for (const TFamily& f : families) {
        TRng rng(f.Seed);
        int failures = 0;
        for (int i = 0; i < f.Count && failures < 5; ++i) {
            const std::vector<TCondition> conds = f.Make(rng);
            const TRegionQ<Q> want = Region<Q>(conds);
            const TExactRegion got = ExactRegion(conds);
            std::string m = RegionMismatch(got, want);
            TTarget failed;
            for (int j = 0; j < 4 && m.empty(); ++j) {
                failed = RandomTarget(rng, f.WideTargets);
                m = OptimumMismatch(ExactOptimum(got, failed), Optimum(want, failed));
            }
            if (m.empty()) continue;
            ++failures;
            ADD_FAILURE() << f.Name << " #" << i << ": " << m
                          << "\n  smallest failing input: " << Shrunk(conds, failed);
        }
    }
}

} // namespace
