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

} // namespace tesselo
