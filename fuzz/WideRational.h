#pragma once
// Integers and fractions of any size, slow and plain, for checking the exact core's answers:
// a fraction whose parts are near 2^127 times a 32-bit coefficient does not fit in 128 bits.
#include "Exact.h"
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tesselo::wide {

__extension__ typedef unsigned __int128 TUInt128;

// Sign and magnitude; the magnitude in base 2^32, lowest digit first, with no leading zero
// digit (so zero has none).
struct TBig {
    bool Neg = false;
    std::vector<std::uint32_t> Mag;
};

inline TBig Big(TInt128 v) {
    TBig b;
    b.Neg = v < 0;
    TUInt128 m = v < 0 ? TUInt128(0) - TUInt128(v) : TUInt128(v);
    while (m != 0) {
        b.Mag.push_back(std::uint32_t(m));
        m >>= 32;
    }
    return b;
}

inline void Trim(std::vector<std::uint32_t>& m) {
    while (!m.empty() && m.back() == 0)
        m.pop_back();
}

inline int CompareMag(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

inline std::vector<std::uint32_t> AddMag(const std::vector<std::uint32_t>& a,
                                         const std::vector<std::uint32_t>& b) {
    std::vector<std::uint32_t> r(std::max(a.size(), b.size()) + 1);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const std::uint64_t s = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        r[i] = std::uint32_t(s);
        carry = s >> 32;
    }
    Trim(r);
    return r;
}

// a - b for a >= b.
inline std::vector<std::uint32_t> SubMag(const std::vector<std::uint32_t>& a,
                                         const std::vector<std::uint32_t>& b) {
    std::vector<std::uint32_t> r(a.size());
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t d = std::int64_t(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        borrow = d < 0;
        if (d < 0) d += std::int64_t(1) << 32;
        r[i] = std::uint32_t(d);
    }
    Trim(r);
    return r;
}

inline TBig operator-(TBig a) {
    if (!a.Mag.empty()) a.Neg = !a.Neg;
    return a;
}

inline TBig operator+(const TBig& a, const TBig& b) {
    TBig r;
    if (a.Neg == b.Neg) {
        r.Mag = AddMag(a.Mag, b.Mag);
        r.Neg = a.Neg;
    } else if (CompareMag(a.Mag, b.Mag) >= 0) {
        r.Mag = SubMag(a.Mag, b.Mag);
        r.Neg = a.Neg;
    } else {
        r.Mag = SubMag(b.Mag, a.Mag);
        r.Neg = b.Neg;
    }
    if (r.Mag.empty()) r.Neg = false;
    return r;
}

inline TBig operator-(const TBig& a, const TBig& b) {
    return a + -b;
}

inline TBig operator*(const TBig& a, const TBig& b) {
    TBig r;
    if (a.Mag.empty() || b.Mag.empty()) return r;
    r.Mag.assign(a.Mag.size() + b.Mag.size(), 0);
    for (std::size_t i = 0; i < a.Mag.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.Mag.size(); ++j) {
            const std::uint64_t t = std::uint64_t(a.Mag[i]) * b.Mag[j] + r.Mag[i + j] + carry;
            r.Mag[i + j] = std::uint32_t(t);
            carry = t >> 32;
        }
        r.Mag[i + b.Mag.size()] = std::uint32_t(carry);
    }
    Trim(r.Mag);
    r.Neg = a.Neg != b.Neg;
    return r;
}

inline int Sign(const TBig& a) {
    return a.Mag.empty() ? 0 : a.Neg ? -1 : 1;
}

inline std::string Text(TBig a) {
    if (a.Mag.empty()) return "0";
    std::string s;
    while (!a.Mag.empty()) { // divide by 10 digit by digit, from the top
        std::uint64_t rem = 0;
        for (std::size_t i = a.Mag.size(); i-- > 0;) {
            const std::uint64_t cur = (rem << 32) | a.Mag[i];
            a.Mag[i] = std::uint32_t(cur / 10);
            rem = cur % 10;
        }
        Trim(a.Mag);
        s.insert(s.begin(), char('0' + rem));
    }
    return a.Neg ? "-" + s : s;
}

// N / D with D > 0, not reduced: equality and order go by cross products.
struct TQ {
    TBig N, D = Big(1);
};

inline TQ operator+(const TQ& a, const TQ& b) {
    return {a.N * b.D + b.N * a.D, a.D * b.D};
}
inline TQ operator-(const TQ& a, const TQ& b) {
    return {a.N * b.D - b.N * a.D, a.D * b.D};
}
inline TQ operator*(const TQ& a, const TQ& b) {
    return {a.N * b.N, a.D * b.D};
}
inline int Compare(const TQ& a, const TQ& b) {
    return Sign(a.N * b.D - b.N * a.D);
}
inline bool operator==(const TQ& a, const TQ& b) {
    return Compare(a, b) == 0;
}
inline bool operator<(const TQ& a, const TQ& b) {
    return Compare(a, b) < 0;
}
inline bool operator>(const TQ& a, const TQ& b) {
    return Compare(a, b) > 0;
}
inline bool operator<=(const TQ& a, const TQ& b) {
    return Compare(a, b) <= 0;
}
inline bool operator>=(const TQ& a, const TQ& b) {
    return Compare(a, b) >= 0;
}

inline TQ Q(TInt128 num, TInt128 den = 1) {
    return den < 0 ? TQ{-Big(num), -Big(den)} : TQ{Big(num), Big(den)};
}

} // namespace tesselo::wide
