#pragma once
// Arithmetic on reduced fractions for texts that show a computation step by step (the worked
// solution, checking a claimed answer): sums, products and quotients of a problem's whole
// numbers and its vertices. The exact core itself never needs these: it decides with the
// bounded products stated in Exact.cpp. Here the operands come from anywhere (a person's
// claim, a vertex times a coefficient), so every product and sum is checked, and a result
// beyond 127 bits throws TTooLarge instead of wrapping.
#include "Exact.h"
#include <stdexcept>

namespace tesselo {

class TTooLarge : public std::overflow_error {
  public:
    TTooLarge() : std::overflow_error("a number beyond 127 bits") {}
};

TFraction Whole(std::int64_t v);
TFraction Add(const TFraction& a, const TFraction& b);
TFraction Sub(const TFraction& a, const TFraction& b);
TFraction Mul(const TFraction& a, const TFraction& b);
// b must not be 0.
TFraction Div(const TFraction& a, const TFraction& b);
TFraction Neg(const TFraction& a);
// -1, 0 or 1 as a < b, a = b, a > b.
int Compare(const TFraction& a, const TFraction& b);
inline int Sign(const TFraction& a) {
    return a.Num < 0 ? -1 : a.Num > 0 ? 1 : 0;
}
inline bool IsWhole(const TFraction& a) {
    return a.Den == 1;
}

// a·x1 + b·x2 at p, checked.
TFraction LinearAt(std::int64_t a, std::int64_t b, const TExactPoint& p);
// The target's value c1·x1 + c2·x2 at p (its Den included).
TFraction TargetAt(const TTarget& target, const TExactPoint& p);

// Whether p satisfies the condition (a relation byte other than the three cuts as "<=").
bool Satisfies(const TCondition& c, const TExactPoint& p);

} // namespace tesselo
