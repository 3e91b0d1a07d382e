#include "Target.h"
#include "Int128.h"
#include "Translate.h"
#include <algorithm>
#include <limits>

// Sizes. A coefficient read here is at most TargetLimit = 10^6 < 2^20 in size over a denominator
// of at most TargetDenLimit = 10^9 < 2^30, so its numerator is below 10^15. Two of them over
// their least common denominator L <= 10^18: numerators below 10^6·10^18 = 10^24, all in 128
// bits; what CheckTarget lets through fits the 32-bit fields.

namespace tesselo {

namespace {

using i128 = TInt128;
using u128 = TUInt128;
using S = TCoefficientStatus;

constexpr i128 PowerOfTen(int n) {
    i128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// num / den (den > 0) reduced and checked against the target's limits.
TCoefficientRead Checked(i128 num, i128 den) {
    const i128 g = i128(Gcd(Magnitude(num), u128(den)));
    if (g > 1) num /= g, den /= g;
    if (Magnitude(num) > u128(TargetLimit) * u128(den)) return {S::OutOfRange, {}};
    if (den > TargetDenLimit) return {S::TooFine, {}};
    return {S::Number, {std::int64_t(num), std::int64_t(den)}}; // |num| <= 10^6·10^9
}

// Digits only, at most 18 of them after leading zeros; nothing otherwise.
std::optional<i128> Digits(std::string_view s) {
    if (s.empty()) return std::nullopt;
    i128 v = 0;
    for (const char c : s) {
        if (!IsDigit(c)) return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > PowerOfTen(18)) return i128(-1); // too long to matter: marked, not read
    }
    return v;
}

} // namespace

TCoefficientRead ReadCoefficient(std::string_view text, char separator) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view body = text.substr(negative ? 1 : 0);
    if (body.empty()) return {S::Unfinished, {}};
    if (const std::size_t slash = body.find('/'); slash != std::string_view::npos) {
        const std::optional<i128> num = Digits(body.substr(0, slash));
        if (!num) return {S::NotANumber, {}};
        const std::string_view denText = body.substr(slash + 1);
        if (denText.empty()) return {S::Unfinished, {}};
        const std::optional<i128> den = Digits(denText);
        if (!den || *den == 0) return {S::NotANumber, {}};
        if (*num < 0) return {S::OutOfRange, {}};
        if (*den < 0) return {S::TooFine, {}};
        return Checked(negative ? -*num : *num, *den);
    }
    // A decimal: digits and one point, no exponent (ReadDecimal would take one).
    const auto isPoint = [separator](char c) { return c == '.' || c == separator; };
    if (!std::all_of(body.begin(), body.end(), [&](char c) { return IsDigit(c) || isPoint(c); }))
        return {S::NotANumber, {}};
    if (body.size() == 1 && isPoint(body.front())) return {S::Unfinished, {}};
    std::size_t pos = 0;
    TDecimal d;
    switch (ReadDecimal(body, pos, d, separator == '.' ? '\0' : separator)) {
    case TDecimalError::None:
        break;
    case TDecimalError::TooManyDigits: {
        // More than 19 significant digits: too large when the whole part already is, else too
        // fine for any denominator within the limit.
        const std::size_t point = std::find_if(body.begin(), body.end(), isPoint) - body.begin();
        const std::optional<i128> whole = Digits(body.substr(0, point));
        const bool large = whole && (*whole < 0 || *whole > TargetLimit);
        return {large ? S::OutOfRange : S::TooFine, {}};
    }
    default:
        return {S::NotANumber, {}};
    }
    if (pos != body.size()) return {S::NotANumber, {}}; // a second point
    d.Negative = negative && d.Digits != 0;
    return CoefficientOf(d);
}

TCoefficientRead CoefficientOf(const TDecimal& d) {
    if (d.Digits == 0) return {S::Number, {0, 1}};
    const i128 digits = d.Negative ? -i128(d.Digits) : i128(d.Digits); // below 10^19
    if (d.Exponent >= 0) {
        // 10^6 is the largest coefficient: a larger power needs no product to refuse.
        if (d.Exponent > 6) return {S::OutOfRange, {}};
        return Checked(digits * PowerOfTen(int(d.Exponent)), 1); // 10^19·10^6
    }
    // Below 10^-30 every digit count leaves a denominator far above the limit.
    if (d.Exponent < -30) return {S::TooFine, {}};
    return Checked(digits, PowerOfTen(int(-d.Exponent))); // 10^30 < 2^100
}

std::optional<TRational> ConstantOf(const TDecimal& d, std::int64_t scale) {
    if (d.Digits == 0) return TRational{0, 1};
    if (scale < 1 || scale > TargetDenLimit) return std::nullopt;
    // Digits < 10^19; a power beyond 10^9 (or below 10^-29, whose denominator no digit count
    // brings under the limit with scale <= 10^9 beside it) needs no product to refuse.
    if (d.Exponent > 9 || d.Exponent < -29) return std::nullopt;
    i128 num = d.Negative ? -i128(d.Digits) : i128(d.Digits);
    i128 den = scale;
    if (d.Exponent >= 0)
        num *= PowerOfTen(int(d.Exponent)); // 10^19·10^9 = 10^28
    else
        den *= PowerOfTen(int(-d.Exponent)); // 10^9·10^29 = 10^38 < 2^127
    const i128 g = i128(Gcd(Magnitude(num), u128(den)));
    num /= g, den /= g;
    if (Magnitude(num) > u128(ConstantLimit) || den > ConstantLimit) return std::nullopt;
    return TRational{std::int64_t(num), std::int64_t(den)};
}

std::string CoefficientWrong(TCoefficientStatus status) {
    return Tr("Conditions", status == S::TooFine ? TargetDenText : TargetRangeText);
}

std::string CommonTarget(TRational c1, TRational c2, TTarget& target) {
    if (c1.Den < 1 || c2.Den < 1 || c1.Den > TargetDenLimit || c2.Den > TargetDenLimit)
        return Tr("Conditions", TargetDenText);
    const i128 g = i128(Gcd(u128(c1.Den), u128(c2.Den)));
    i128 den = c1.Den / g * c2.Den;    // 10^9·10^9
    i128 n1 = c1.Num * (den / c1.Den); // 2^63·10^18 < 2^123
    i128 n2 = c2.Num * (den / c2.Den); // the same
    const i128 common = i128(Gcd(Gcd(Magnitude(n1), Magnitude(n2)), u128(den)));
    if (common > 1) n1 /= common, n2 /= common, den /= common;
    // Beyond 64 bits a numerator is refused whatever the exact size: clamp for the check.
    const auto clamp = [](i128 v) {
        constexpr i128 Big = std::numeric_limits<std::int64_t>::max() / 2;
        return std::int64_t(std::clamp(v, -Big, Big));
    };
    if (std::string wrong = CheckTarget(clamp(n1), clamp(n2), clamp(den)); !wrong.empty())
        return wrong;
    target.C1 = std::int32_t(n1);
    target.C2 = std::int32_t(n2);
    target.Den = std::int32_t(den);
    return {};
}

TRational Coefficient(const TTarget& target, int which) {
    const std::int64_t num = which == 1 ? target.C1 : target.C2;
    const auto g = std::int64_t(Gcd(Magnitude(num), u128(target.Den)));
    return g > 1 ? TRational{num / g, target.Den / g} : TRational{num, target.Den};
}

std::string RationalText(TRational r) {
    return r.Den == 1 ? std::to_string(r.Num) : std::to_string(r.Num) + "/" + std::to_string(r.Den);
}

std::optional<std::string> DecimalText(TRational r, int maxDigits, char separator) {
    // num / (2^a·5^b) = num·m / 10^k with k = max(a, b) and m = 10^k / den.
    std::int64_t rest = r.Den;
    int twos = 0, fives = 0;
    for (; rest % 2 == 0; rest /= 2)
        ++twos;
    for (; rest % 5 == 0; rest /= 5)
        ++fives;
    const int k = std::max(twos, fives);
    if (rest != 1 || k > 18) return std::nullopt;
    const i128 m = PowerOfTen(k) / r.Den;     // at most 5^18 < 2^42
    u128 digits = Magnitude(i128(r.Num) * m); // 2^63·2^42
    std::string s;
    do {
        s.insert(s.begin(), char('0' + int(digits % 10)));
        digits /= 10;
    } while (digits != 0);
    if (s.size() <= std::size_t(k)) s.insert(0, std::size_t(k) + 1 - s.size(), '0');
    const std::size_t first = s.find_first_not_of('0');
    if (first != std::string::npos && int(s.size() - first) > maxDigits) return std::nullopt;
    if (k > 0) s.insert(s.size() - std::size_t(k), 1, separator);
    return r.Num < 0 ? "-" + s : s;
}

std::string CoefficientText(TRational r, char separator) {
    return DecimalText(r, 15, separator).value_or(RationalText(r));
}

std::string TargetText(const TTarget& target, const char* gap, const TVariableNames& names) {
    if (target.ConstNum == 0) return LinearTargetText(target, gap, names);
    // The constant last, as a file writes it: "3x1 + 5x2 + 10", "x1 - 2.5".
    const TRational k{target.ConstNum < 0 ? -target.ConstNum : target.ConstNum, target.ConstDen};
    return LinearTargetText(target, gap, names) + gap + (target.ConstNum < 0 ? "-" : "+") + gap +
           CoefficientText(k);
}

std::string LinearTargetText(const TTarget& target, const char* gap, const TVariableNames& names) {
    if (target.Den == 1) return LinearText(target.C1, target.C2, gap, names);
    const TRational c1 = Coefficient(target, 1), c2 = Coefficient(target, 2);
    // A file's name stands a blank after its coefficient (TermText).
    const std::string blank = names.Plain() ? "" : " ";
    // "x1", "3x1", "(3/2)x1" for a coefficient at least 0.
    auto term = [&](TRational r, const std::string& name) {
        if (r.Den != 1) return "(" + RationalText(r) + ")" + blank + name;
        return (r.Num == 1 ? std::string() : std::to_string(r.Num) + blank) + name;
    };
    auto negated = [](TRational r) { return TRational{-r.Num, r.Den}; };
    const std::string &x1 = names.Name1, &x2 = names.Name2;
    if (c1.Num == 0) return (c2.Num < 0 ? "-" : "") + term(c2.Num < 0 ? negated(c2) : c2, x2);
    std::string s = (c1.Num < 0 ? "-" : "") + term(c1.Num < 0 ? negated(c1) : c1, x1);
    if (c2.Num == 0) return s;
    return s + gap + (c2.Num < 0 ? "-" : "+") + gap + term(c2.Num < 0 ? negated(c2) : c2, x2);
}

} // namespace tesselo
