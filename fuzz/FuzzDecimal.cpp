// Any text as the numbers of a target or a condition, read exactly and scaled to whole numbers
// (ExactDecimal), and as a target's typed coefficients (Target): no crash and no undefined
// behaviour; every coefficient read is in lowest terms within the target's limits, and the
// decimal's own value; every number read is the one a plain
// reading of its digits gives; every scaling agrees with the same sums worked out again, sizes
// judged by their number of digits; every refusal says which addend or sum and why. The
// fuzzer's first 8 bytes are also taken as a double, whose shortest decimal must read back as
// that double.
#include "ExactDecimal.h"
#include "Int128.h"
#include "Target.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace tesselo;

namespace {

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A plain reading of the number at text[pos], as the decimal format describes it: digits, a
// fraction after '.' or the extra separator, an exponent only when digits follow its 'e'.
struct TPlain {
    TDecimalError Error = TDecimalError::None;
    std::size_t End = 0;
    std::string Significant; // the digits without leading and trailing zeros
    std::int64_t Exponent = 0;
};

TPlain ReadPlain(std::string_view text, std::size_t pos, char extra) {
    TPlain r;
    std::size_t p = pos;
    while (p < text.size() && IsDigit(text[p]))
        ++p;
    const std::string_view whole = text.substr(pos, p - pos);
    std::string_view fraction;
    if (p < text.size() && (text[p] == '.' || (extra != '\0' && text[p] == extra)) &&
        (!whole.empty() || (p + 1 < text.size() && IsDigit(text[p + 1])))) {
        const std::size_t from = ++p;
        while (p < text.size() && IsDigit(text[p]))
            ++p;
        fraction = text.substr(from, p - from);
    }
    if (whole.empty() && fraction.empty()) return {TDecimalError::NotANumber, pos, {}, 0};
    const std::string digits = std::string(whole) + std::string(fraction);
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos) {
        const std::size_t last = digits.find_last_not_of('0');
        if (last - first + 1 > 19) return {TDecimalError::TooManyDigits, pos, {}, 0};
        r.Significant = digits.substr(first, last - first + 1);
        r.Exponent = std::int64_t(digits.size() - 1 - last) - std::int64_t(fraction.size());
    }
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        std::size_t q = p + 1;
        const bool negative = q < text.size() && text[q] == '-';
        if (q < text.size() && (text[q] == '+' || text[q] == '-')) ++q;
        if (q < text.size() && IsDigit(text[q])) {
            std::int64_t e = 0;
            for (; q < text.size() && IsDigit(text[q]); ++q) {
                e = e * 10 + (text[q] - '0');
                if (e > 1000000000) return {TDecimalError::ExponentRange, pos, {}, 0};
            }
            if (!r.Significant.empty()) r.Exponent += negative ? -e : e;
            p = q;
        }
    }
    r.End = p;
    return r;
}

using u128 = TUInt128;

u128 PowerOfTen(std::int64_t n) {
    u128 p = 1;
    for (std::int64_t i = 0; i < n; ++i)
        p *= 10;
    return p;
}

int DigitCount(std::uint64_t d) {
    int n = 0;
    for (; d != 0; d /= 10)
        ++n;
    return n;
}

// ScaleToWhole worked out again from its description: the power of ten P that makes every
// addend whole (at most 37 places), every addend scaled by it at most 10^37 in size and every
// sum at most 10^38 on the way, in the order given; then sums kept when P is 0, otherwise
// divided by their greatest common divisor; each in signed 32 bits. Sizes are first judged by
// the number of digits, so that no product is formed that 128 bits cannot hold.
TWhole ScalePlain(const std::vector<TAddend>& addends, std::size_t slots) {
    TWhole w;
    std::int64_t places = 0;
    for (std::size_t k = 0; k < addends.size(); ++k) {
        const TDecimal& d = addends[k].Value;
        if (d.Digits == 0) continue;
        if (-d.Exponent > 37) {
            w.Status = TWhole::TStatus::OutOfRange;
            w.At = k;
            return w;
        }
        places = std::max(places, -d.Exponent);
    }
    const u128 scaledLimit = PowerOfTen(37), sumLimit = PowerOfTen(38);
    std::vector<TInt128> sums(slots, 0);
    for (std::size_t k = 0; k < addends.size(); ++k) {
        const TDecimal& d = addends[k].Value;
        if (d.Digits == 0) continue;
        const std::int64_t shift = d.Exponent + places; // at least 0
        // More than 38 digits is at least 10^38; 38 digits or fewer stay below 10^38 < 2^127.
        const bool huge = DigitCount(d.Digits) + shift > 38;
        const u128 m = huge ? 0 : u128(d.Digits) * PowerOfTen(shift);
        TInt128& sum = sums[addends[k].Slot];
        if (huge || m > scaledLimit || Magnitude(sum) + m > sumLimit) {
            w.Status = TWhole::TStatus::OutOfRange;
            w.At = k;
            return w;
        }
        sum += d.Negative ? -TInt128(m) : TInt128(m);
    }
    u128 common = 0;
    for (const TInt128 sum : sums)
        common = Gcd(common, Magnitude(sum));
    if (places == 0 || common == 0) common = 1;
    for (std::size_t s = 0; s < slots; ++s) {
        const TInt128 v = sums[s] / TInt128(common);
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max()) {
            w.Status = TWhole::TStatus::TooLarge;
            w.At = s;
            return w;
        }
        w.Values.push_back(std::int32_t(v));
    }
    const u128 scale = PowerOfTen(places);
    const u128 shared = Gcd(scale, common);
    const u128 up = scale / shared, down = common / shared;
    const u128 max64 = std::numeric_limits<std::uint64_t>::max();
    w.FactorUp = up <= max64 && down <= max64 ? std::uint64_t(up) : 0;
    w.FactorDown = up <= max64 && down <= max64 ? std::uint64_t(down) : 0;
    return w;
}

} // namespace

// A target's coefficient in lowest terms within the limits.
void CheckRational(const TRational& r) {
    Check(r.Den >= 1 && r.Den <= TargetDenLimit, "a denominator within the limit");
    Check(std::llabs(r.Num) <= std::int64_t{TargetLimit} * r.Den, "a value within the limits");
    Check(Gcd(Magnitude(r.Num), TUInt128(r.Den)) == 1, "lowest terms");
}

// A decimal as a target's coefficient: when it is one, the same value, in lowest terms.
void CheckCoefficientOf(const TDecimal& d) {
    const TCoefficientRead read = CoefficientOf(d);
    if (read.Status != TCoefficientStatus::Number) return;
    const TRational& r = read.Value;
    CheckRational(r);
    Check((r.Num < 0) == (d.Negative && d.Digits != 0), "the sign kept");
    const u128 magnitude = Magnitude(r.Num);
    if (d.Exponent >= 0) {
        u128 v = d.Digits;
        for (std::int64_t k = 0; k < d.Exponent; ++k)
            v *= 10; // at most 10^6 when it is a coefficient
        Check(r.Den == 1 && magnitude == v, "a whole number's value");
        return;
    }
    // digits / 10^places = num / den: den divides 10^places, and num times the rest is digits.
    u128 power = 1;
    for (std::int64_t k = 0; k < -d.Exponent; ++k)
        power *= 10; // at most 10^30 when it is a coefficient
    Check(power % u128(r.Den) == 0, "a denominator that divides the power of ten");
    const u128 rest = power / u128(r.Den);
    Check(d.Digits % rest == 0 && magnitude == d.Digits / rest, "a decimal's value");
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= sizeof(double)) {
        double v = 0;
        std::memcpy(&v, data, sizeof v);
        if (std::isfinite(v)) {
            const TDecimal d = DecimalOf(v);
            const std::string text = (d.Negative ? "-" : "") + std::to_string(d.Digits) + "e" +
                                     std::to_string(d.Exponent);
            Check(std::strtod(text.c_str(), nullptr) == v, "the shortest decimal reads back");
            Check(d.Digits == 0 || d.Digits % 10 != 0, "no trailing zeros in the digits");
            Check(std::strtod(ShortText(v).c_str(), nullptr) == v, "ShortText reads back");
        }
    }
    if (size < 2) return 0;
    const std::size_t slots = 1 + data[0] % 3;
    const char extra = data[1] % 2 ? ',' : '\0';
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    // The text as typed coefficients, split at the first blank: each read is a coefficient in
    // lowest terms, and two of them over their common denominator are the same two again.
    const std::size_t blank = text.find(' ');
    const TCoefficientRead c1 = ReadCoefficient(text.substr(0, blank), extra ? extra : '.');
    const TCoefficientRead c2 = ReadCoefficient(
        blank == std::string_view::npos ? "1" : text.substr(blank + 1), extra ? extra : '.');
    for (const TCoefficientRead* c : {&c1, &c2})
        if (c->Status == TCoefficientStatus::Number) CheckRational(c->Value);
    if (c1.Status == TCoefficientStatus::Number && c2.Status == TCoefficientStatus::Number) {
        TTarget t;
        if (CommonTarget(c1.Value, c2.Value, t).empty()) {
            Check(CheckTarget(t.C1, t.C2, t.Den).empty(), "a usable target");
            Check(Coefficient(t, 1) == c1.Value && Coefficient(t, 2) == c2.Value,
                  "the same coefficients over the common denominator");
        }
    }

    std::vector<TAddend> addends;
    bool negative = false;
    for (std::size_t pos = 0; pos < text.size() && addends.size() < 16;) {
        if (text[pos] == '-') {
            negative = true;
            ++pos;
            continue;
        }
        TDecimal d{true, 7, 7}; // must be overwritten on success, kept on failure
        std::size_t p = pos;
        const TDecimalError error = ReadDecimal(text, p, d, extra);
        const TPlain plain = ReadPlain(text, pos, extra);
        Check(error == plain.Error, "the same error as a plain reading");
        if (error != TDecimalError::None) {
            Check(p == pos && d == TDecimal{true, 7, 7}, "a failed reading changes nothing");
            // Past the rest of a run of digits too: reading each of its tails again would cost
            // the square of its length.
            do
                ++pos;
            while (pos < text.size() && IsDigit(text[pos]));
            continue;
        }
        Check(p == plain.End && p > pos, "the number ends where a plain reading ends");
        Check(!d.Negative, "an unsigned reading");
        Check(plain.Significant.empty()
                  ? d.Digits == 0 && d.Exponent == 0
                  : std::to_string(d.Digits) == plain.Significant && d.Exponent == plain.Exponent,
              "the value of a plain reading");
        d.Negative = negative && d.Digits != 0;
        negative = false;
        CheckCoefficientOf(d);
        addends.push_back({addends.size() % slots, d});
        pos = p;
    }

    const TWhole got = ScaleToWhole(addends, slots);
    const TWhole want = ScalePlain(addends, slots);
    Check(got.Status == want.Status, "the same status as the sums worked out again");
    if (got.Status != TWhole::TStatus::Ok) {
        Check(got.At == want.At, "the same addend or sum refused");
        Check(got.At < (got.Status == TWhole::TStatus::OutOfRange ? addends.size() : slots),
              "the refusal names an addend or a sum that exists");
        return 0;
    }
    Check(got.Values == want.Values, "the same whole numbers");
    Check(got.FactorUp == want.FactorUp && got.FactorDown == want.FactorDown, "the same factor");
    return 0;
}
