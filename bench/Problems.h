#pragma once
// The large and adversarial problems the integer and the chapter benchmarks both measure:
// lines tangent to a circle (most of them sides of the region), and thin regions with
// coefficients near 2^31.
#include "Condition.h"
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace tesselo::bench {

inline TCondition Make(std::int64_t x1, std::int64_t x2, std::uint8_t rel, std::int64_t rhs) {
    TCondition c;
    c.X1 = std::int32_t(x1);
    c.X2 = std::int32_t(x2);
    c.Rel = rel;
    c.Rhs = std::int32_t(rhs);
    return c;
}

// `count` conditions a·x1 + b·x2 <= c with |a|, |b| <= 1,000 and |c| <= limit (a line with a
// larger right side is drawn again), each touching the circle of radius r round (r, r) from
// outside or cutting just into it, in random order; half of them written as ">=". With r =
// 300, |c| stays below 1,030,000, so a limit above that leaves no line out.
inline std::vector<TCondition> Circle(std::size_t count, std::uint64_t seed, double r = 300,
                                      std::int64_t limit = 1000000) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<std::int64_t> coef(-1000, 1000);
    std::vector<TCondition> conds;
    while (conds.size() < count) {
        const std::int64_t a = coef(rng), b = coef(rng);
        if (a == 0 && b == 0) continue;
        // Generating only: the answer is decided on the whole numbers that come out.
        const std::int64_t c = std::int64_t(std::floor(r * double(a + b) + r * std::hypot(a, b)));
        if (std::llabs(c) > limit) continue;
        conds.push_back(conds.size() % 2 ? Make(-a, -b, RelGreaterEqual, -c)
                                         : Make(a, b, RelLessEqual, c));
    }
    return conds;
}

struct TThinCase {
    const char* Name;
    std::vector<TCondition> Conds;
    TTarget Target;
    const char* Want; // the integer answer worked out by hand
    bool Bounded;
};

// Thin regions, each with its integer answer worked out by hand: no multiple of 2^31 − 2 lies
// strictly between 0 and 2^31 − 2; on (2^31 − 1)·x1 − (2^31 − 2)·x2 = 0 or 1 with x1 <= 2^31 −
// 3 lie only (0, 0) and (1, 1); (2^31 − 1)·x1 ≡ 18·x1 ≡ 1000 modulo 2^31 − 19 first at x1 =
// 954437224.
inline std::vector<TThinCase> ThinCases() {
    const std::int32_t top = 2147483647;
    return {
        {"strip 1 <= (2^31 - 2)(x1 - x2) <= 2^31 - 3, no integer point",
         {Make(top - 1, 1 - top, RelGreaterEqual, 1), Make(top - 1, 1 - top, RelLessEqual, top - 2),
          Make(1, 0, RelLessEqual, top)},
         {0, 1, false},
         "no integer point",
         true},
        {"sliver along x2 = (2^31 - 1) / (2^31 - 2) x1: (0, 0) and (1, 1)",
         {Make(top, 1 - top, RelGreaterEqual, 0), Make(top, 1 - top, RelLessEqual, 1),
          Make(1, 0, RelLessEqual, top - 2)},
         {0, 1, false},
         "optimal 1",
         true},
        {"2147483647 x1 - 2147483629 x2 = 1000, min x1",
         {Make(top, 18 - top, RelEqual, 1000)},
         {1, 0, true},
         "optimal 954437224",
         true},
        {"unbounded thin strip without an integer point",
         {Make(2147483646, -2147483646, RelGreaterEqual, 1),
          Make(2147483646, -2147483646, RelLessEqual, 2147483645)},
         {1, 1, true},
         "no integer point",
         false},
    };
}

} // namespace tesselo::bench
