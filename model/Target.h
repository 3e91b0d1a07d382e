#pragma once
// The target's coefficients as exact fractions: a coefficient typed in a field or given on the
// command line ("3/2", "1.5", "-0.25"), a file's decimal, and the target c1·x1 + c2·x2 held as
// whole numerators over one common denominator (TTarget's C1, C2 and Den).
#include "Condition.h"
#include "ExactDecimal.h"
#include <optional>
#include <string>
#include <string_view>

namespace tesselo {

// Num / Den in lowest terms with Den > 0.
struct TRational {
    std::int64_t Num = 0;
    std::int64_t Den = 1;
    friend bool operator==(const TRational&, const TRational&) = default;
};

enum class TCoefficientStatus {
    Number,     // a coefficient from -TargetLimit to TargetLimit
    Unfinished, // nothing yet, or a start that more typing may finish: "", "-", "3/", "."
    NotANumber, // anything else, a denominator of 0 included
    OutOfRange, // a number beyond -TargetLimit to TargetLimit
    TooFine,    // a number whose lowest terms need a denominator above TargetDenLimit
};

struct TCoefficientRead {
    TCoefficientStatus Status = TCoefficientStatus::NotANumber;
    TRational Value; // when Status is Number
};

// Reads a whole number, a decimal or a fraction: "3", "-3/2", "1.5", ".5", "5.", "-0.25". The
// decimal point is '.' or separator; no blanks, no '+', no exponent.
TCoefficientRead ReadCoefficient(std::string_view text, char separator = '.');

// A decimal read from a file (DecimalOf), as a coefficient.
TCoefficientRead CoefficientOf(const TDecimal& d);

// A target's constant term from a file's decimal, divided by scale (1 to TargetDenLimit): the
// reduced fraction when its numerator and denominator are at most ConstantLimit in size (any
// whole number to 10^9, 12.5, -0.375); nothing otherwise.
std::optional<TRational> ConstantOf(const TDecimal& d, std::int64_t scale = 1);

// The coefficients' words for the person when a coefficient is out of range or too fine:
// CheckTarget's own texts.
std::string CoefficientWrong(TCoefficientStatus status);

// Sets target's C1, C2 and Den to c1 and c2 over their least common denominator, with the three
// numbers sharing no divisor (2 and 4 stay 2 and 4 over 1; 3/2 and 2 become 3 and 4 over 2);
// Minimize and Integer are left as they are. Returns CheckTarget's reason when the result is
// not usable, and then leaves target unchanged.
std::string CommonTarget(TRational c1, TRational c2, TTarget& target);

// The target's coefficient c1 (which = 1) or c2 (which = 2) in lowest terms.
TRational Coefficient(const TTarget& target, int which);

// "3/2", "-4", "0".
std::string RationalText(TRational r);

// r as a decimal when its expansion ends within maxDigits significant digits ("1.5",
// "-0.025", "3"), with separator as the decimal point; nothing when it does not (1/3).
std::optional<std::string> DecimalText(TRational r, int maxDigits, char separator = '.');

// The text of a target field: the decimal when it ends within 15 digits, else the fraction.
std::string CoefficientText(TRational r, char separator = '.');

// c1·x1 + c2·x2 as a person writes it: LinearText for a whole target, otherwise each fraction in
// parentheses, "(3/2)x1 + 2x2", "(1/3)x1 - (1/7)x2"; with a file's names "(3/2) chairs".
// A constant term follows them: "3x1 + 5x2 + 10".
std::string TargetText(const TTarget& target, const char* gap = " ",
                       const TVariableNames& names = PlainNames());
// The same without the constant term.
std::string LinearTargetText(const TTarget& target, const char* gap = " ",
                             const TVariableNames& names = PlainNames());

} // namespace tesselo
