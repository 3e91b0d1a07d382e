#pragma once
// 128-bit whole numbers, for the exact arithmetic of conditions and regions.
#include <cstdint>

namespace tesselo {

__extension__ typedef __int128 TInt128;
__extension__ typedef unsigned __int128 TUInt128;

// |v|, also for the most negative value.
inline TUInt128 Magnitude(TInt128 v) {
    return v < 0 ? TUInt128(0) - TUInt128(v) : TUInt128(v);
}

// Stein's binary greatest common divisor of two 64-bit numbers; BinaryGcd(0, 0) is 0.
inline std::uint64_t BinaryGcd(std::uint64_t x, std::uint64_t y) {
    if (x == 0 || y == 0) return x | y;
    const int shift = __builtin_ctzll(x | y);
    x >>= __builtin_ctzll(x);
    do {
        y >>= __builtin_ctzll(y);
        if (x > y) {
            const std::uint64_t t = x;
            x = y;
            y = t;
        }
        y -= x;
    } while (y != 0);
    return x << shift;
}

// The greatest common divisor; Gcd(0, 0) is 0. Euclid's 128-bit divisions only while a number
// needs more than 64 bits (one step, as a rule: what is left after dividing by a number below
// 2^64 is below it), then Stein's method in 64 bits, shifts and subtractions instead of the
// library's slow 128-bit remainders: a million vertices and rows take a million reductions.
inline TUInt128 Gcd(TUInt128 a, TUInt128 b) {
    while ((a >> 64) != 0 || (b >> 64) != 0) {
        if (b == 0) return a;
        const TUInt128 r = a % b;
        a = b;
        b = r;
    }
    return BinaryGcd(std::uint64_t(a), std::uint64_t(b));
}

} // namespace tesselo
