#pragma once
// Conditions that are all sides of their region: lines tangent to a circle, for the benchmarks
// that need a region with as many sides as conditions.
#include "Condition.h"
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

namespace tesselo::bench {

struct TTriple {
    std::int64_t A, B, C; // A² + B² = C², A, B > 0
};

// The `count` primitive Pythagorean triples with the smallest hypotenuses (Euclid's formula:
// m > n > 0, coprime, of opposite parity).
inline std::vector<TTriple> Triples(std::size_t count) {
    std::vector<TTriple> t;
    for (std::int64_t limit = 1024;; limit *= 2) {
        t.clear();
        for (std::int64_t m = 2; m * m < limit; ++m)
            for (std::int64_t n = 1 + m % 2; n < m && m * m + n * n <= limit; n += 2)
                if (std::gcd(m, n) == 1) t.push_back({m * m - n * n, 2 * m * n, m * m + n * n});
        if (t.size() >= count) break;
    }
    std::sort(t.begin(), t.end(), [](const TTriple& a, const TTriple& b) { return a.C < b.C; });
    t.resize(count);
    return t;
}

constexpr std::int64_t TangentRadius = 1000; // the circle round (r, r) touches both axes

// a (x1 - r) + b (x2 - r) <= r c touches the circle at one point when a² + b² = c²; flipped, the
// same condition written as ">=".
inline TCondition Tangent(std::int64_t a, std::int64_t b, std::int64_t c, bool flip) {
    const std::int64_t rhs = TangentRadius * (c + a + b); // |rhs| <= 3·1000·c, c below 2^20 here
    if (rhs > INT32_MAX || rhs < INT32_MIN) std::abort();
    TCondition k;
    k.X1 = std::int32_t(flip ? -a : a);
    k.X2 = std::int32_t(flip ? -b : b);
    k.Rhs = std::int32_t(flip ? -rhs : rhs);
    k.Rel = flip ? RelGreaterEqual : RelLessEqual;
    return k;
}

// n lines tangent to the circle all round (every sign and order of each triple's normal), half
// of them written as ">=", in random order: every one is a side of the region.
inline std::vector<TCondition> AllRound(std::size_t n) {
    std::vector<TCondition> conds;
    conds.reserve(n);
    for (const TTriple& t : Triples((n + 7) / 8))
        for (int k = 0; k < 8 && conds.size() < n; ++k) {
            const std::int64_t a = (k & 1 ? -1 : 1) * (k & 4 ? t.B : t.A);
            const std::int64_t b = (k & 2 ? -1 : 1) * (k & 4 ? t.A : t.B);
            conds.push_back(Tangent(a, b, t.C, conds.size() % 2 == 1));
        }
    std::shuffle(conds.begin(), conds.end(), std::mt19937(1));
    return conds;
}

} // namespace tesselo::bench
