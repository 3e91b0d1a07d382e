#pragma once
// The feasible region and the optimum of a two-variable linear program, in exact arithmetic.
// Nothing here draws and nothing here decides in floating point.
#include "Condition.h"
#include "Int128.h"
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tesselo {

// A reduced fraction: Den > 0 and gcd(|Num|, Den) = 1, so equal values have equal fields.
struct TFraction {
    TInt128 Num = 0;
    TInt128 Den = 1;
    friend bool operator==(const TFraction&, const TFraction&) = default;
    double ToDouble() const;
    // "7/2", "-3", "0".
    std::string Text() const;
    // The same text from first, which has room for TextSize characters; returns its end (as
    // std::to_chars does), so that a million of them need no string each.
    char* TextChars(char* first) const;
    // A sign, 39 digits, the slash and 39 more.
    static constexpr std::size_t TextSize = 80;
};

// f with two decimals for a person, decided from the exact fraction, never through a double:
// rounded half away from zero, as a person rounds on paper and as the exact halves of a report
// are expected to go (39/40 is 0.98, 201/200 is 1.01, 1/40 is 0.03). A value that is not 0
// but rounds to 0.00 is written "<0.01" (">-0.01" below 0): a student reads at once that it is
// less than a hundredth yet not zero, where "0.00" reads as zero and more digits would change
// the report's two-decimal columns. For Den at most 2^124, which every value here keeps.
std::string HundredthsText(const TFraction& f, char separator = '.');

// num / den reduced; den must not be 0.
TFraction MakeFraction(TInt128 num, TInt128 den);
// Exact order of two fractions whose numerators and denominators stay below 2^63 in size.
bool Less(const TFraction& a, const TFraction& b);
// v / den for den >= 1, reduced: a value of C1·x1 + C2·x2 made the value of the target c1·x1 +
// c2·x2 over its common denominator (TTarget::Den). v itself when den is 1. The denominator
// grows by at most den: one of 2^63 becomes at most 2^63·2^30 = 2^93.
TFraction DivideByDen(const TFraction& v, std::int64_t den);
// The target's value z from v, the value of C1·x1 + C2·x2: v / Den plus the target's constant.
// For v of at most 2^84 in size over a denominator of at most 2^63 (a vertex's value), v / Den
// is at most 2^84 over 2^93; the constant p / q (|p|, q <= 2^30) adds p·2^93 + 2^84·q < 2^124
// to the numerator over a denominator of at most 2^123.
TFraction TargetValue(const TFraction& v, const TTarget& target);
std::string Int128Text(TInt128 v);
// The same from first, which has room for 40 characters (a sign and 39 digits); returns the end.
char* Int128Chars(char* first, TInt128 v);

struct TExactPoint {
    TFraction X1, X2;
    friend bool operator==(const TExactPoint&, const TExactPoint&) = default;
};

// C1·x1 + C2·x2 (the whole numerators) at a point whose coordinates share a denominator of at
// most 2^63, as a vertex's do: at most 2^84 over that denominator.
TFraction WholeValueAt(const TExactPoint& v, const TTarget& target);

// A direction with whole coordinates whose greatest common divisor is 1.
struct TDirection {
    std::int64_t DX1 = 0, DX2 = 0;
    friend bool operator==(const TDirection&, const TDirection&) = default;
};

enum class TRegionKind { Empty, Point, Segment, Polygon, Unbounded };

// The conditions together with x1 >= 0 and x2 >= 0.
struct TExactRegion {
    TRegionKind Kind = TRegionKind::Empty;
    // Bounded: counterclockwise from the lowest vertex (the leftmost of equally low ones), so
    // the origin comes first when it is a vertex. A segment lists its two ends, lower first.
    // Unbounded: along the boundary in the same direction, from the end of the incoming ray to
    // the start of the outgoing one (a ray-shaped region has one vertex).
    std::vector<TExactPoint> Vertices;
    // Unbounded only: the incoming ray runs from infinity to Vertices.front() and is given
    // here as the direction from that vertex out to infinity; the outgoing ray starts at
    // Vertices.back().
    TDirection InRay, OutRay;
    // The boundary's direction of travel (counterclockwise, whole numbers, not reduced):
    // Leaving[i] runs from Vertices[i] toward the next vertex (for an unbounded region the last
    // one is OutRay); Arriving runs into Vertices[0] (for an unbounded region, the reverse of
    // InRay). A single point has no direction: Leaving is empty.
    std::vector<TDirection> Leaving;
    TDirection Arriving;
};

TExactRegion ExactRegion(std::span<const TCondition> conds);
// The same for a vector, or a list written in braces: ExactRegion({a, b}).
inline TExactRegion ExactRegion(const std::vector<TCondition>& conds) {
    return ExactRegion(std::span<const TCondition>(conds));
}

enum class TOptimumKind { Infeasible, Vertex, Edge, Unbounded };

struct TExactOptimum {
    TOptimumKind Kind = TOptimumKind::Infeasible;
    // The target's value at every vertex, in the region's order, divided by the target's Den.
    std::vector<TFraction> Values;
    // Vertex: one index. Edge: the two ends in the region's order, or one end when the
    // optimal edge is a ray from it (Ray then holds its direction).
    std::vector<std::size_t> Optimal;
    std::optional<TDirection> Ray;
    std::optional<TFraction> Value; // the optimal value, when there is one
};

TExactOptimum ExactOptimum(const TExactRegion& region, const TTarget& target);

} // namespace tesselo
