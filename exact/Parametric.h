#pragma once
// Parametric analysis of the target: as c1 (or c2) runs from one value to another, the optimal
// value is piecewise linear (convex for a Max, concave for a Min) with exact breakpoints, one
// optimal vertex per piece. Nothing here decides in floating point.
#include "Exact.h"
#include <optional>
#include <span>
#include <vector>

namespace tesselo {

enum class TPieceKind { Vertex, Unbounded, Infeasible };

struct TParametricPiece {
    TPieceKind Kind = TPieceKind::Vertex;
    TFraction From, To; // the parameter's range of the piece
    // Vertex: the optimal vertex (optimal on the whole piece; at its ends it ties with the
    // neighbouring piece's); the value there is Slope·parameter + Intercept.
    std::optional<TExactPoint> Point;
    TFraction Slope, Intercept;
    // The value at From and at To; empty where it does not fit in 128 bits (a parameter given
    // with a long denominator) or there is none.
    std::optional<TFraction> ValueFrom, ValueTo;
};

struct TParametricAnswer {
    int Which = 1;                        // 1: c1 runs, 2: c2 runs
    std::vector<TParametricPiece> Pieces; // from lo to hi, adjacent pieces meet at breakpoints
};

// The other coefficient stays as the target has it. lo < hi. O(vertices) after the region.
TParametricAnswer ParametricTarget(std::span<const TCondition> conds, const TTarget& target,
                                   int which, const TFraction& lo, const TFraction& hi);

// Parametric analysis of one condition's right-hand side: as it runs from lo to hi, the optimal
// value is piecewise linear (concave for a Max, convex for a Min) on the stretch where the
// problem has points, its slope the condition's shadow price; each piece has one optimal basis,
// given by its two tight lines (the nonbasic pair, as a simplex stop names them).
struct TRhsPiece {
    TPieceKind Kind = TPieceKind::Vertex;
    TFraction From, To;
    // Vertex: the tight lines (AxisX1, AxisX2 or a condition's index). When one of them is the
    // running condition the optimal point moves along the other as the right-hand side runs;
    // otherwise the condition is slack and the point stays.
    int Lines[2] = {-1, -2};
    bool Tight = false; // the running condition is one of the two
    // The optimal point at From and at To; the value there is Slope·rhs + Intercept (Slope
    // is the shadow price on the piece). The ends' points and values are empty where they do
    // not fit in 128 bits.
    std::optional<TExactPoint> PointFrom, PointTo;
    TFraction Slope, Intercept;
    std::optional<TFraction> ValueFrom, ValueTo;
};

struct TRhsParametricAnswer {
    std::size_t Row = 0;
    std::vector<TRhsPiece> Pieces; // from lo to hi, adjacent pieces meet at breakpoints
};

// Condition `row` of conds has its right-hand side run from lo to hi (lo < hi), the others and
// the target stay. O(n) after the region of the other conditions.
TRhsParametricAnswer ParametricRhs(std::span<const TCondition> conds, const TTarget& target,
                                   std::size_t row, const TFraction& lo, const TFraction& hi);

} // namespace tesselo
