#pragma once
// Formulas and numbers in the texts that show the method worked out: the worked solution, the
// answer check, the handouts. One writer per output format, so that a sentence is written
// once and comes out as plain text, Markdown or LaTeX. Every number is an exact fraction.
#include "Exact.h"
#include "Rational.h"
#include <string>
#include <vector>

namespace tesselo {

enum class TTextFormat { Plain, Markdown, Latex };

// One term of a sum as a person writes the computation: a coefficient times a variable
// ("3x1") or times a number ("3·4"). A coefficient of 1 is left out, a negative number stands
// in parentheses after a coefficient: "2·(-1)".
struct TTerm {
    TFraction Coef;
    int Variable = 0;  // 1 or 2, or 0 for a number
    TFraction Value{}; // the number, when Variable is 0
};

class TMathText {
  public:
    TMathText(TTextFormat format, const TVariableNames& names);
    TTextFormat Format() const { return format_; }

    // The parts below are formula text: put them in a sentence through Math().
    std::string Number(const TFraction& v) const;     // "7/2", "-3"; LaTeX "\tfrac{7}{2}"
    std::string Variable(int which) const;            // "x1"; LaTeX "x_{1}"
    std::string Relation(std::uint8_t rel) const;     // "<=", "≤", "\le"; others cut as "<="
    std::string Point(const TExactPoint& p) const;    // "(2, 6)"
    std::string Direction(const TDirection& d) const; // "(1, -2)"
    std::string Sum(const std::vector<TTerm>& terms) const; // "3x1 + 2·6", "0" when empty
    std::string Linear(const TFraction& a, const TFraction& b) const; // "3x1 + 2x2"
    // The target's formula, "3x1 + 5x2" (its fractions included).
    std::string Target(const TTarget& t) const;
    // "(3) 3x1 + 2x2 <= 18", numbered from 1; the axes as "x1 >= 0".
    std::string Condition(const TCondition& c) const;
    std::string Times() const; // "·"; LaTeX "\cdot "

    // A formula set within a sentence: LaTeX "$...$", the others as they are.
    std::string Math(const std::string& formula) const;
    // A sentence's own words made safe for the format (LaTeX's special characters).
    std::string Words(const std::string& text) const;

  private:
    TTextFormat format_;
    TVariableNames names_;
};

// Decimals for messages: a fraction whose decimal ends within 12 significant digits as that
// decimal ("1.5"), otherwise the fraction ("1/3").
std::string ShortNumber(const TFraction& v);
// The columns a text takes in a fixed-width font: "∞" and "≤" are one character, three bytes
// (UTF-8's continuation bytes do not count).
std::size_t DisplayWidth(const std::string& s);
// "(1, 1.5)" in ShortNumber's style.
std::string ShortPoint(const TExactPoint& p);

} // namespace tesselo
