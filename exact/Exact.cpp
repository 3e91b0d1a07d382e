#include "Exact.h"
#include "Crossing.h"
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The region is cut into vertical slices: x1 lies between the bounds that conditions without
// an x2 term set (x1 >= 0 among them), x2 lies above the largest of the lower lines (x2 >= 0
// among them) and below the smallest of the upper lines. Both envelopes come from lines
// sorted by slope (O(n log n)); one walk along x1 finds where the upper one is not below the
// lower one, and the boundary is read off the two envelopes between those ends.
//
// Sizes. A condition becomes A·x + B·y <= C with |A|, |B|, |C| <= 2^31 (a ">=" is negated).
// - The crossing of two lines: x = (C1·B2 - C2·B1) / (A1·B2 - A2·B1), and y alike; numerator
//   and denominator are each at most 2·2^31·2^31 = 2^63 in size.
// - Two such values compare by cross products of at most 2^63·2^63 = 2^126, never subtracted.
// - A line's y at such an x: (C·D - A·N) / (B·D), numerator at most 2^95, denominator 2^94;
//   reduced, it is a vertex coordinate again, so at most 2^63.
// - Slopes, parallel tests and intercepts compare products of two inputs: at most 2^62.
// - The target at a vertex: |C| <= 2^20 times coordinates over their common denominator,
//   which divides the crossing's denominator: at most 2·2^20·2^63 = 2^84. Divided by the
//   target's common denominator Den <= 2^30 afterwards: a denominator of at most 2^93. Every
//   decision is made with the whole numerators C1, C2 before that; the values are only shown.
// Everything stays far inside the signed 128-bit range.

namespace tesselo {

namespace {

using i128 = TInt128;
using u128 = TUInt128;
constexpr auto Abs = Magnitude;

// A condition's half-plane A·x + B·y <= C.
struct THalf {
    std::int64_t A = 0, B = 0, C = 0;
};

// Counterclockwise travel along the boundary of A·x + B·y <= C keeps the region on the left.
TDirection Travel(const THalf& h) {
    return {-h.B, h.A};
}

// A position on the x axis: N / D with D > 0, or beyond every finite one.
struct TX {
    i128 N = 0, D = 1;
    bool Infinite = false;
};

TX Finite(i128 n, i128 d) {
    return d < 0 ? TX{-n, -d, false} : TX{n, d, false};
}
constexpr TX PlusInfinity{0, 1, true};

bool Less(const TX& a, const TX& b) {
    if (a.Infinite) return false;
    if (b.Infinite) return true;
    return a.N * b.D < b.N * a.D;
}
bool Equal(const TX& a, const TX& b) {
    return a.Infinite == b.Infinite && (a.Infinite || a.N * b.D == b.N * a.D);
}

// Where two lines that are not parallel cross, on the x axis.
TX CrossX(const THalf& p, const THalf& q) {
    return Finite(i128(p.C) * q.B - i128(q.C) * p.B, i128(p.A) * q.B - i128(q.A) * p.B);
}

bool Parallel(const THalf& p, const THalf& q) {
    return i128(p.A) * q.B == i128(q.A) * p.B;
}

// Where two lines that are not parallel cross: both coordinates over the same denominator, each
// part a difference of two products of inputs, at most 2^63 in size. PointAt gives the same
// reduced fraction for y, but from parts of up to 2^95, whose reduction needs 128-bit
// division: at 10^6 vertices that was a fifth of the answer's time.
TExactPoint CrossPoint(const THalf& p, const THalf& q) {
    const TCrossing c = Crossing(p, q);
    return {MakeFraction(c.N1, c.D), MakeFraction(c.N2, c.D)};
}

// The point of line h (B != 0) at x.
TExactPoint PointAt(const THalf& h, const TX& x) {
    return {MakeFraction(x.N, x.D),
            MakeFraction(i128(h.C) * x.D - i128(h.A) * x.N, i128(h.B) * x.D)};
}

// The lower envelope of lines y = (C - A·x) / B, all with B > 0: the lines that are lowest
// somewhere, left to right. Where each hands over to the next is worked out when asked, from
// the two lines, rather than stored: a million lines cost their own 24 bytes each and no more.
struct TEnvelope {
    std::vector<THalf> Lines;

    std::size_t BreakCount() const { return Lines.empty() ? 0 : Lines.size() - 1; }
    // Where Lines[k] hands over to Lines[k + 1].
    TX Break(std::size_t k) const { return CrossX(Lines[k], Lines[k + 1]); }

    // The line in force just right of x (right) or just left of it: the number of breaks
    // before x (or not after it, to the right), found by halving.
    const THalf& At(const TX& x, bool right) const {
        std::size_t lo = 0, hi = BreakCount();
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            const TX b = Break(mid);
            if (right ? !Less(x, b) : Less(b, x))
                lo = mid + 1;
            else
                hi = mid;
        }
        return Lines[lo];
    }
};

TEnvelope LowerEnvelope(std::vector<THalf> lines) {
    // Slope -A/B, largest first (the lowest line far to the left); of parallel lines only the
    // lowest, the smallest C/B, counts. B > 0, so both orders are products of two inputs.
    // Of conditions that state the same half-plane with different factors, the one with the
    // smallest B names the side (its direction in Leaving), whatever their order.
    // Each product is at most 2^31·2^31 = 2^62 in size: 64-bit products, quicker than 128-bit
    // ones in the sort's comparisons.
    std::sort(lines.begin(), lines.end(), [](const THalf& p, const THalf& q) {
        const std::int64_t l = q.A * p.B, r = p.A * q.B;
        if (l != r) return l > r;
        const std::int64_t cl = p.C * q.B, cr = q.C * p.B;
        if (cl != cr) return cl < cr;
        return p.B < q.B;
    });
    // The envelope is built in place: lines[0, kept) is a stack of the lines kept so far.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0 && Parallel(lines[k], lines[k - 1])) continue;
        // The last line is lowest only between where it takes over and where the new line
        // does; when that stretch is empty or a single point, it is not part of the envelope.
        while (kept >= 2 &&
               !Less(CrossX(lines[kept - 2], lines[kept - 1]), CrossX(lines[kept - 1], lines[k])))
            --kept;
        lines[kept++] = lines[k];
    }
    lines.resize(kept);
    lines.shrink_to_fit();
    return {std::move(lines)};
}

// The same line seen with x2 mirrored: lower lines become upper ones, and back.
THalf Mirror(THalf h) {
    h.B = -h.B;
    return h;
}

TDirection Reduced(TDirection d) {
    const auto g = std::int64_t(Gcd(Abs(d.DX1), Abs(d.DX2)));
    return g > 1 ? TDirection{d.DX1 / g, d.DX2 / g} : d;
}

TDirection Reverse(TDirection d) {
    return {-d.DX1, -d.DX2};
}

// Compares two reduced fractions whose parts stay below 2^63 in size.
bool LessPoint(const TExactPoint& a, const TExactPoint& b) {
    if (!(a.X2 == b.X2)) return Less(a.X2, b.X2);
    return Less(a.X1, b.X1);
}

// Calls f with each condition's half-planes A·x + B·y <= C: a ">=" negated, an "=" as both.
template <typename F> void ForEachHalf(std::span<const TCondition> conds, F&& f) {
    for (const TCondition& c : conds) {
        const THalf h{c.X1, c.X2, c.Rhs};
        const THalf negated{-h.A, -h.B, -h.C};
        if (c.Rel == RelGreaterEqual) {
            f(negated);
        } else {
            f(h);
            if (c.Rel == RelEqual) f(negated);
        }
    }
}

// A box [0, X] x [0, Y] in whole numbers that holds the whole region, found in one pass before
// any line is stored: X from the least C/A of the half-planes with A > 0 and B >= 0 (with
// x2 >= 0 each says x1 <= C/A), Y alike, both rounded up. A line that keeps the whole box
// strictly inside its half-plane never touches the region; such lines are set aside before the
// sort, which then orders the few that may matter. On 10^7 random conditions over 99% of the
// lines went, and with them the sort's 39% of the report and the pages of two vectors of lines.
//
// Why the answer stays the same: the lines that bound the box are kept (none holds the box
// strictly), so the kept lines' region lies in the box, where every line set aside holds; the
// region is the same set. Its boundary, its vertices and the lines in force there come from
// lines through points of the region, all kept; the envelopes differ only away from the
// region's x interval, which both walks find the same. Parallel copies of a line go or stay
// together, as the test does not depend on the line's factor.
struct TBox {
    bool Found = false;
    std::int64_t X = 0, Y = 0; // 0 <= X, Y <= 2^31
    // Whether h keeps the whole box strictly inside: its largest A·x + B·y over the corners
    // below C. Each product is at most 2^31·2^31 = 2^62; their sum fits in 128 bits.
    bool Inside(const THalf& h) const {
        return Found &&
               i128(std::max<std::int64_t>(h.A, 0)) * X + i128(std::max<std::int64_t>(h.B, 0)) * Y <
                   h.C;
    }
};

std::int64_t CeilDiv(std::int64_t n, std::int64_t d) { // n >= 0, d > 0
    return n / d + (n % d != 0);
}

TBox RegionBox(std::span<const TCondition> conds) {
    bool xFound = false, yFound = false, empty = false;
    std::int64_t x = 0, y = 0;
    ForEachHalf(conds, [&](const THalf& h) {
        if (h.A > 0 && h.B >= 0) {
            if (h.C < 0)
                empty = true; // x1 <= a negative number: nothing to gain from a box
            else if (const std::int64_t b = CeilDiv(h.C, h.A); !xFound || b < x)
                x = b, xFound = true;
        }
        if (h.B > 0 && h.A >= 0) {
            if (h.C < 0)
                empty = true;
            else if (const std::int64_t b = CeilDiv(h.C, h.B); !yFound || b < y)
                y = b, yFound = true;
        }
    });
    return {xFound && yFound && !empty, x, y};
}

// The conditions as half-planes, with x1 >= 0 and x2 >= 0. False when a condition without
// any x term can never hold (0 <= C with C < 0). Lines that keep the whole of box strictly on
// their side are left out (TBox).
bool HalfPlanes(std::span<const TCondition> conds, const TBox& box, std::vector<THalf>& uppers,
                std::vector<THalf>& lowers, TX& xLow, THalf& left, TX& xHigh, THalf& right) {
    left = {-1, 0, 0};
    xLow = Finite(0, 1);
    xHigh = PlusInfinity;
    lowers.push_back({0, -1, 0});
    bool possible = true;
    auto add = [&](THalf h) {
        if (h.B != 0 && box.Inside(h)) return;
        if (h.B > 0) {
            uppers.push_back(h);
        } else if (h.B < 0) {
            lowers.push_back(h);
        } else if (h.A > 0) { // x <= C / A
            const TX x = Finite(h.C, h.A);
            if (Less(x, xHigh)) xHigh = x, right = h;
        } else if (h.A < 0) { // x >= C / A
            const TX x = Finite(h.C, h.A);
            if (Less(xLow, x)) xLow = x, left = h;
        } else if (h.C < 0) {
            possible = false;
        }
    };
    ForEachHalf(conds, add);
    return possible;
}

// The x interval on which the upper envelope is not below the lower one, within
// [xLow, xHigh]: false when there is none. With no upper line every x counts.
bool FeasibleInterval(const TEnvelope* upper, const TEnvelope& lower, const TX& xLow,
                      const TX& xHigh, TX& p, TX& q) {
    if (Less(xHigh, xLow)) return false;
    if (!upper) {
        p = xLow;
        q = xHigh;
        return true;
    }
    // The slices between the breaks of either envelope strictly inside, in order, walked
    // without a list of them.
    std::size_t i = 0, j = 0;
    auto inside = [&](const TX& x) { return Less(xLow, x) && Less(x, xHigh); };
    auto nextCut = [&](const TX& after) -> TX {
        while (i < upper->BreakCount() || j < lower.BreakCount()) {
            const bool takeUpper =
                j == lower.BreakCount() ||
                (i < upper->BreakCount() && !Less(lower.Break(j), upper->Break(i)));
            const TX x = takeUpper ? upper->Break(i++) : lower.Break(j++);
            if (inside(x) && Less(after, x)) return x;
        }
        return xHigh;
    };
    bool found = false;
    TX s = xLow;
    for (bool last = false; !last;) {
        const TX e = nextCut(s);
        last = Equal(e, xHigh);
        const bool point = Equal(s, e); // xLow = xHigh: a single slice of width 0
        const THalf& u = upper->At(s, !point);
        const THalf& l = lower.At(s, !point);
        TX from = s, to = e;
        s = e;
        if (Parallel(u, l)) {
            // The gap is constant: compare the heights at x = 0, C_u/B_u against C_l/B_l, with
            // B_u > 0 and B_l < 0, so the order of the products is reversed.
            if (i128(u.C) * l.B > i128(l.C) * u.B) continue;
        } else {
            const TX cross = CrossX(u, l);
            // The gap grows with x when the upper line's slope exceeds the lower one's:
            // (-A_u/B_u + A_l/B_l) times -B_u·B_l > 0.
            const bool growing = i128(u.A) * l.B > i128(l.A) * u.B;
            if (growing) {
                if (Less(from, cross)) from = cross;
            } else if (Less(cross, to)) {
                to = cross;
            }
            if (Less(to, from)) continue;
        }
        if (!found) p = from;
        q = to;
        found = true;
    }
    return found;
}

} // namespace

TFraction MakeFraction(TInt128 num, TInt128 den) {
    if (den < 0) num = -num, den = -den;
    // Both ends below 2^63 (a slack, a rate; a vertex's ends are often longer): the divisor
    // and the divisions go in 64-bit instructions, quicker than the library's 128-bit ones.
    if (num >= -INT64_MAX && num <= INT64_MAX && den <= INT64_MAX) {
        const std::int64_t n = std::int64_t(num), d = std::int64_t(den);
        const auto g = std::int64_t(BinaryGcd(std::uint64_t(n < 0 ? -n : n), std::uint64_t(d)));
        if (g > 1) return {n / g, d / g};
        return {num, den};
    }
    const u128 g = Gcd(Abs(num), Abs(den));
    if (g > 1) num /= i128(g), den /= i128(g);
    return {num, den};
}

TFraction DivideByDen(const TFraction& v, std::int64_t den) {
    if (den == 1) return v;
    // v is in lowest terms, so only what den shares with the numerator cancels.
    const i128 g = i128(Gcd(Abs(v.Num), u128(den)));
    return {v.Num / g, v.Den * (den / g)};
}

std::string HundredthsText(const TFraction& f, char separator) {
    // |Num| = whole·Den + rem with rem < Den <= 2^124: rem·10 < 2^128 fits, and so does 2·rem.
    const u128 den = u128(f.Den);
    const u128 magnitude = Abs(f.Num);
    u128 whole = magnitude / den, rem = magnitude % den;
    int cents = 0;
    for (int digit = 0; digit < 2; ++digit) {
        rem *= 10;
        cents = cents * 10 + int(rem / den);
        rem %= den;
    }
    if (2 * rem >= den && ++cents == 100) cents = 0, ++whole; // the half goes away from zero
    if (whole == 0 && cents == 0 && f.Num != 0)
        return std::string(f.Num > 0 ? "<0" : ">-0") + separator + "01";
    std::string s = (f.Num < 0 ? "-" : "") + Int128Text(i128(whole));
    s += separator;
    s += char('0' + cents / 10);
    s += char('0' + cents % 10);
    return s;
}

TFraction TargetValue(const TFraction& v, const TTarget& target) {
    const TFraction z = DivideByDen(v, target.Den);
    if (target.ConstNum == 0) return z;
    // Sizes in TargetValue's comment (Exact.h).
    return MakeFraction(z.Num * target.ConstDen + i128(target.ConstNum) * z.Den,
                        z.Den * target.ConstDen);
}

bool Less(const TFraction& a, const TFraction& b) {
    return a.Num * b.Den < b.Num * a.Den;
}

namespace {

// The two digits of each number below 100.
constexpr auto DigitPairs = [] {
    std::array<char, 200> d{};
    for (int i = 0; i < 100; ++i) {
        d[std::size_t(2 * i)] = char('0' + i / 10);
        d[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return d;
}();

// The eight digits of v < 10^8, leading zeros included: four pairs, each from its own
// divisions by constants, so that the processor works them out side by side rather than one
// after the other.
void EightDigits(char* at, std::uint32_t v) {
    const std::uint32_t high = v / 10000, low = v % 10000;
    std::memcpy(at, &DigitPairs[2 * (high / 100)], 2);
    std::memcpy(at + 2, &DigitPairs[2 * (high % 100)], 2);
    std::memcpy(at + 4, &DigitPairs[2 * (low / 100)], 2);
    std::memcpy(at + 6, &DigitPairs[2 * (low % 100)], 2);
}

// The digits of v: its leading part (below 10^8; at most 1844 above 10^16) without leading zeros,
// then whole groups of eight.
char* Digits64(char* at, std::uint64_t v) {
    constexpr std::uint64_t E8 = 100'000'000, E16 = E8 * E8;
    if (v < E8) return std::to_chars(at, at + 8, std::uint32_t(v)).ptr;
    if (v < E16) {
        at = std::to_chars(at, at + 8, std::uint32_t(v / E8)).ptr;
        EightDigits(at, std::uint32_t(v % E8));
        return at + 8;
    }
    at = std::to_chars(at, at + 4, std::uint32_t(v / E16)).ptr;
    const std::uint64_t rest = v % E16;
    EightDigits(at, std::uint32_t(rest / E8));
    EightDigits(at + 8, std::uint32_t(rest % E8));
    return at + 16;
}

} // namespace

char* Int128Chars(char* first, TInt128 v) {
    if (v < 0) *first++ = '-';
    u128 m = Abs(v);
    // Nearly every number here fits in 64 bits: 64-bit divisions only. Larger ones are cut into
    // groups of 19 digits (10^19 < 2^64) from the right by 128-bit division, at most two cuts
    // (2^128 / 10^38 < 4).
    if (m <= UINT64_MAX) return Digits64(first, std::uint64_t(m));
    constexpr std::uint64_t Group = 10'000'000'000'000'000'000u; // 10^19
    std::uint64_t groups[2];
    int count = 0;
    while (m > UINT64_MAX) {
        groups[count++] = std::uint64_t(m % Group);
        m /= Group;
    }
    char* at = Digits64(first, std::uint64_t(m));
    while (count > 0) { // each group with its leading zeros
        std::uint64_t g = groups[--count];
        for (char* d = at + 19; d != at; g /= 10)
            *--d = char('0' + g % 10);
        at += 19;
    }
    return at;
}

std::string Int128Text(TInt128 v) {
    char text[40];
    return std::string(text, Int128Chars(text, v));
}

double TFraction::ToDouble() const {
    // Both ends below 2^53 (nearly always) are doubles exactly, and IEEE division rounds their
    // quotient once: the nearest double. Longer ends go through the quotient in long double,
    // rounded to double, which may land one unit in the last place off where the two roundings
    // meet. Ends below 2^63 in size convert through 64 bits, exactly as the 128-bit conversion
    // would, in one instruction instead of a library call.
    constexpr TInt128 Exact = TInt128(1) << 53;
    if (Num > -Exact && Num < Exact && Den < Exact)
        return double(std::int64_t(Num)) / double(std::int64_t(Den));
    if (Num >= INT64_MIN && Num <= INT64_MAX && Den <= INT64_MAX)
        return Den == 1 ? double(std::int64_t(Num)) // one rounding either way
                        : double(static_cast<long double>(std::int64_t(Num)) /
                                 static_cast<long double>(std::int64_t(Den)));
    return double(static_cast<long double>(Num) / static_cast<long double>(Den));
}

std::string TFraction::Text() const {
    char text[TextSize];
    return std::string(text, TextChars(text));
}

char* TFraction::TextChars(char* first) const {
    char* end = Int128Chars(first, Num);
    if (Den == 1) return end;
    *end++ = '/';
    return Int128Chars(end, Den);
}

TExactRegion ExactRegion(std::span<const TCondition> conds) {
    TExactRegion region;
    std::vector<THalf> uppers, lowers;
    TX xLow, xHigh;
    THalf left, right;
    if (!HalfPlanes(conds, RegionBox(conds), uppers, lowers, xLow, left, xHigh, right))
        return region;

    // Lower lines are mirrored so that one envelope routine serves both: the largest of the
    // lower lines is the mirror of the smallest of the mirrored ones.
    for (THalf& h : lowers)
        h = Mirror(h);
    TEnvelope lower = LowerEnvelope(std::move(lowers));
    for (THalf& h : lower.Lines)
        h = Mirror(h);
    const bool hasUpper = !uppers.empty();
    const TEnvelope upper = hasUpper ? LowerEnvelope(std::move(uppers)) : TEnvelope{};

    TX p, q;
    if (!FeasibleInterval(hasUpper ? &upper : nullptr, lower, xLow, xHigh, p, q)) return region;
    const bool wide = Less(p, q);
    const TDirection up = Travel(right.A != 0 ? right : THalf{1, 0, 0}), down = Travel(left);

    // The boundary counterclockwise: the lower envelope left to right, up the right side, the
    // upper envelope right to left, down the left side. A side of length 0 gives a point twice;
    // the repeat is dropped below.
    // Points go straight into the region; a repeated point (an edge of length 0 between the
    // two) is not kept, and the earlier one takes the later one's way out.
    std::vector<TExactPoint>& pts = region.Vertices;
    std::vector<TDirection>& out = region.Leaving;
    // At most one point per envelope line and four corners: reserved at once, so that growing
    // never holds two copies.
    pts.reserve(lower.Lines.size() + upper.Lines.size() + 4);
    out.reserve(pts.capacity());
    auto emit = [&](TExactPoint pt, TDirection leaving) {
        if (!pts.empty() && pts.back() == pt) {
            out.back() = leaving;
        } else {
            pts.push_back(pt);
            out.push_back(leaving);
        }
    };
    auto lowerChain = [&] {
        emit(PointAt(lower.At(p, true), p), wide ? Travel(lower.At(p, true)) : up);
        for (std::size_t k = 0; k < lower.BreakCount(); ++k)
            if (const TX x = lower.Break(k); Less(p, x) && Less(x, q))
                emit(CrossPoint(lower.Lines[k], lower.Lines[k + 1]), Travel(lower.Lines[k + 1]));
    };
    auto upperChain = [&] {
        for (std::size_t k = upper.BreakCount(); k-- > 0;)
            if (const TX x = upper.Break(k); Less(p, x) && Less(x, q))
                emit(CrossPoint(upper.Lines[k], upper.Lines[k + 1]), Travel(upper.Lines[k]));
        emit(PointAt(upper.At(p, wide), p), down);
    };
    const bool bounded = hasUpper && !q.Infinite;
    if (bounded) {
        lowerChain();
        if (wide) {
            emit(PointAt(lower.At(q, false), q), up);
            emit(PointAt(upper.At(q, false), q), Travel(upper.At(q, false)));
        }
        upperChain();
    } else {
        if (hasUpper) {
            region.InRay = Reduced(Reverse(Travel(upper.Lines.back())));
            upperChain();
        } else {
            region.InRay = Reduced(Reverse(down));
        }
        lowerChain();
        if (!q.Infinite && wide) emit(PointAt(lower.At(q, false), q), up);
        out.back() = q.Infinite ? Travel(lower.Lines.back()) : up;
        region.OutRay = Reduced(out.back());
    }
    if (bounded && pts.size() > 1 && pts.back() == pts.front()) {
        out.back() = out.front();
        pts.erase(pts.begin());
        out.erase(out.begin());
    }
    if (bounded) {
        const auto lowest = std::min_element(pts.begin(), pts.end(), LessPoint) - pts.begin();
        std::rotate(pts.begin(), pts.begin() + lowest, pts.end());
        std::rotate(out.begin(), out.begin() + lowest, out.end());
    }
    const std::size_t count = pts.size();

    if (bounded) {
        region.Kind = count == 1   ? TRegionKind::Point
                      : count == 2 ? TRegionKind::Segment
                                   : TRegionKind::Polygon;
        if (count == 1) region.Leaving.clear();
        region.Arriving = region.Leaving.empty() ? TDirection{} : region.Leaving.back();
    } else {
        region.Kind = TRegionKind::Unbounded;
        region.Arriving = Reverse(region.InRay);
    }
    return region;
}

// The coordinates' common denominator divides that of the crossing they come from, so each
// scaled numerator stays within 2^63 (see the sizes above).
TFraction WholeValueAt(const TExactPoint& v, const TTarget& t) {
    const i128 g = i128(Gcd(u128(v.X1.Den), u128(v.X2.Den)));
    const i128 common = v.X1.Den / g * v.X2.Den;
    const i128 n = i128(t.C1) * (v.X1.Num * (common / v.X1.Den)) +
                   i128(t.C2) * (v.X2.Num * (common / v.X2.Den));
    return MakeFraction(n, common);
}

TExactOptimum ExactOptimum(const TExactRegion& region, const TTarget& target) {
    TExactOptimum o;
    if (region.Kind == TRegionKind::Empty) return o;
    for (const TExactPoint& v : region.Vertices)
        o.Values.push_back(TargetValue(WholeValueAt(v, target), target));

    // The gain of moving along d, in the sense of the target: Max as it is, Min negated.
    const std::int64_t g1 = target.Minimize ? -std::int64_t{target.C1} : target.C1;
    const std::int64_t g2 = target.Minimize ? -std::int64_t{target.C2} : target.C2;
    auto gain = [&](TDirection d) {
        const i128 s = i128(g1) * d.DX1 + i128(g2) * d.DX2;
        return s > 0 ? 1 : s < 0 ? -1 : 0;
    };
    const std::size_t n = region.Vertices.size();
    if (region.Kind == TRegionKind::Point) {
        o.Kind = TOptimumKind::Vertex;
        o.Optimal = {0};
        o.Value = o.Values[0];
        return o;
    }
    const bool unbounded = region.Kind == TRegionKind::Unbounded;
    if (unbounded && (gain(region.InRay) > 0 || gain(region.OutRay) > 0)) {
        o.Kind = TOptimumKind::Unbounded;
        return o;
    }
    // A vertex is optimal when neither the edge into it nor the edge out of it gains: on a
    // convex region that is the whole test. An edge that neither gains nor loses is optimal
    // as a whole.
    for (std::size_t i = 0; i < n; ++i) {
        const TDirection in = i == 0 ? region.Arriving : region.Leaving[i - 1];
        if (gain(in) < 0 || gain(region.Leaving[i]) > 0) continue;
        o.Value = o.Values[i];
        const bool lastOut = i + 1 == n;
        if (gain(region.Leaving[i]) == 0) {
            o.Kind = TOptimumKind::Edge;
            if (unbounded && lastOut) {
                o.Optimal = {i};
                o.Ray = region.OutRay;
            } else {
                o.Optimal = {i, lastOut ? 0 : i + 1};
            }
        } else if (gain(in) == 0) {
            o.Kind = TOptimumKind::Edge;
            if (unbounded && i == 0) {
                o.Optimal = {0};
                o.Ray = region.InRay;
            } else {
                o.Optimal = {i == 0 ? n - 1 : i - 1, i};
            }
        } else {
            o.Kind = TOptimumKind::Vertex;
            o.Optimal = {i};
        }
        std::sort(o.Optimal.begin(), o.Optimal.end());
        return o;
    }
    return o; // not reached on a convex region
}

} // namespace tesselo
