#pragma once
// Where the lines A·x1 + B·x2 = C of two conditions (or axes) cross, by Cramer's rule. One
// function for every part of the exact core that needs a corner, so the sizes are bounded once.
#include "Int128.h"

namespace tesselo {

// The point (N1 / D, N2 / D) with D >= 0, not reduced; D = 0 for parallel lines.
struct TCrossing {
    TInt128 N1 = 0, N2 = 0, D = 1;
    friend bool operator==(const TCrossing&, const TCrossing&) = default;
};

// For any line type with whole A, B, C of at most 2^31 in size (a condition's 32-bit numbers,
// negated at most once): each part is a difference of two such products, at most 2^63.
template <class TLineOf> constexpr TCrossing Crossing(const TLineOf& p, const TLineOf& q) {
    TInt128 d = TInt128(p.A) * q.B - TInt128(q.A) * p.B;
    TInt128 n1 = TInt128(p.C) * q.B - TInt128(q.C) * p.B;
    TInt128 n2 = TInt128(p.A) * q.C - TInt128(q.A) * p.C;
    if (d < 0) d = -d, n1 = -n1, n2 = -n2;
    return {n1, n2, d};
}

} // namespace tesselo
