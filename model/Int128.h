#pragma once
// 128-bit whole numbers, for the exact arithmetic of conditions and regions.

namespace tesselo {

__extension__ typedef __int128 TInt128;
__extension__ typedef unsigned __int128 TUInt128;

// |v|, also for the most negative value.
inline TUInt128 Magnitude(TInt128 v) {
    return v < 0 ? TUInt128(0) - TUInt128(v) : TUInt128(v);
}

// Euclid's greatest common divisor; Gcd(0, 0) is 0.
inline TUInt128 Gcd(TUInt128 a, TUInt128 b) {
    while (b != 0) {
        const TUInt128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

} // namespace tesselo
