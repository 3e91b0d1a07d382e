#include "Rational.h"

namespace tesselo {

namespace {

TInt128 Checked(bool overflowed, TInt128 v) {
    if (overflowed) throw TTooLarge();
    return v;
}

TInt128 Times(TInt128 a, TInt128 b) {
    TInt128 r = 0;
    const bool o = __builtin_mul_overflow(a, b, &r);
    return Checked(o, r);
}

TInt128 Plus(TInt128 a, TInt128 b) {
    TInt128 r = 0;
    const bool o = __builtin_add_overflow(a, b, &r);
    return Checked(o, r);
}

TInt128 GcdOf(TInt128 a, TInt128 b) {
    return TInt128(Gcd(Magnitude(a), Magnitude(b)));
}

} // namespace

TFraction Whole(std::int64_t v) {
    return {v, 1};
}

TFraction Neg(const TFraction& a) {
    // The most negative 128-bit numerator has no negation.
    if (a.Num == TInt128(TUInt128(1) << 127)) throw TTooLarge();
    return {-a.Num, a.Den};
}

TFraction Add(const TFraction& a, const TFraction& b) {
    // Over the least common denominator: a/g·... keeps the products as small as they can be.
    const TInt128 g = GcdOf(a.Den, b.Den);
    const TInt128 bd = b.Den / g, ad = a.Den / g;
    return MakeFraction(Plus(Times(a.Num, bd), Times(b.Num, ad)), Times(a.Den, bd));
}

TFraction Sub(const TFraction& a, const TFraction& b) {
    return Add(a, Neg(b));
}

TFraction Mul(const TFraction& a, const TFraction& b) {
    // Cancel across first, so that a product of reduced fractions needs no larger numbers
    // than its reduced result.
    const TInt128 g1 = a.Num == 0 ? 1 : GcdOf(a.Num, b.Den);
    const TInt128 g2 = b.Num == 0 ? 1 : GcdOf(b.Num, a.Den);
    return MakeFraction(Times(a.Num / g1, b.Num / g2), Times(a.Den / g2, b.Den / g1));
}

TFraction Div(const TFraction& a, const TFraction& b) {
    // b is reduced, so its inverse is too; the denominator keeps its sign positive.
    const TFraction inverse = b.Num < 0 ? TFraction{-b.Den, Neg(b).Num} : TFraction{b.Den, b.Num};
    return Mul(a, inverse);
}

int Compare(const TFraction& a, const TFraction& b) {
    return Sign(Sub(a, b));
}

TFraction LinearAt(std::int64_t a, std::int64_t b, const TExactPoint& p) {
    return Add(Mul(Whole(a), p.X1), Mul(Whole(b), p.X2));
}

TFraction TargetAt(const TTarget& target, const TExactPoint& p) {
    return Div(LinearAt(target.C1, target.C2, p), Whole(target.Den));
}

bool Satisfies(const TCondition& c, const TExactPoint& p) {
    const int s = Compare(LinearAt(c.X1, c.X2, p), Whole(c.Rhs));
    if (c.Rel == RelGreaterEqual) return s >= 0;
    if (c.Rel == RelEqual) return s == 0;
    return s <= 0;
}

} // namespace tesselo
