#include "ConditionParser.h"
#include "ExactDecimal.h"
#include "Int128.h"
#include "Translate.h"
#include <array>
#include <cctype>
#include <optional>
#include <vector>

namespace tesselo {

namespace {

constexpr std::string_view LessEqualSign = "\u2264";    // ≤
constexpr std::string_view GreaterEqualSign = "\u2265"; // ≥
constexpr std::string_view MinusSign = "\u2212";        // −

constexpr const char* ExpectRelation = TESSELO_TR_NOOP("Typed", "expected a relation <=, >= or =");
constexpr const char* ExpectVariable = TESSELO_TR_NOOP("Typed", "expected x1 or x2");

// One term of a side: Variable 0 for a bare number, 1 for x1, 2 for x2.
struct TTerm {
    int Variable = 0;
    TDecimal Value;
    std::uint64_t Den = 1;    // "3/2 x1": the value is Value / Den
    std::size_t At = 0;       // where the term starts, its sign included
    std::size_t NumberAt = 0; // where its number starts, or its variable when it has none
    std::size_t VariableAt = 0;
};

struct TFailure {
    std::size_t At;
    const char* Message;
};

class TParser {
  public:
    TParser(std::string_view text, char separator, const TVariableNames& names)
        : text_(text), separator_(separator == '.' ? '\0' : separator), names_(names) {}

    TConditionParse Run();

  private:
    std::string_view text_;
    char separator_;
    const TVariableNames& names_;
    std::size_t pos_ = 0;
    std::optional<TFailure> failure_;

    bool AtEnd() const { return pos_ >= text_.size(); }
    bool Next(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }
    void SkipSpaces() {
        while (!AtEnd() && (text_[pos_] == ' ' || (text_[pos_] >= '\t' && text_[pos_] <= '\r')))
            ++pos_;
    }
    bool Fail(std::size_t at, const char* message) {
        if (!failure_) failure_ = TFailure{at, message};
        return false;
    }
    // The message for a character that is not what was expected: a comma gets its own, since
    // it is most likely a decimal comma.
    bool FailHere(const char* expected) {
        if (!AtEnd() && text_[pos_] == ',')
            return Fail(pos_, TESSELO_TR_NOOP("Typed", "use a point as the decimal separator"));
        return Fail(pos_, expected);
    }

    // +1 or -1 for a sign at pos (consumed), 0 for none.
    int ReadSign() {
        if (Next("+")) return ++pos_, 1;
        if (Next("-")) return ++pos_, -1;
        if (Next(MinusSign)) return pos_ += MinusSign.size(), -1;
        return 0;
    }
    // Whether a name ends before pos: the text ends there, or what follows cannot go on a name.
    bool NameEndsAt(std::size_t at) const {
        if (at >= text_.size()) return true;
        const unsigned char c = static_cast<unsigned char>(text_[at]);
        if (c >= 0x80) { // a letter of another alphabet goes on; the signs ≤, ≥ and − end it
            const std::string_view rest = text_.substr(at);
            return rest.starts_with(LessEqualSign) || rest.starts_with(GreaterEqualSign) ||
                   rest.starts_with(MinusSign);
        }
        return !std::isalnum(c) && c != '_' && c != '.';
    }
    // 1 or 2 for a variable at pos (consumed), 0 for none: the names a problem file gave the
    // variables, as written (the longer first, should one begin the other), else x1 or x2 in
    // either case. "x12" or "x1a" is no variable.
    int ReadVariable() {
        if (!names_.Plain()) {
            const bool longerSecond = names_.Name2.size() > names_.Name1.size();
            for (const int v : {longerSecond ? 2 : 1, longerSecond ? 1 : 2}) {
                const std::string& name = v == 1 ? names_.Name1 : names_.Name2;
                if (!name.empty() && Next(name) && NameEndsAt(pos_ + name.size())) {
                    pos_ += name.size();
                    return v;
                }
            }
        }
        if (AtEnd() || (text_[pos_] != 'x' && text_[pos_] != 'X')) return 0;
        if (pos_ + 1 >= text_.size() || (text_[pos_ + 1] != '1' && text_[pos_ + 1] != '2'))
            return 0;
        if (pos_ + 2 < text_.size()) {
            const char c = text_[pos_ + 2];
            if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                c == '_')
                return 0;
        }
        const int v = text_[pos_ + 1] - '0';
        pos_ += 2;
        return v;
    }
    // The relation at pos (consumed), or nothing.
    std::optional<std::uint8_t> ReadRelation() {
        for (const auto& [s, rel] : {std::pair{std::string_view("<="), RelLessEqual},
                                     {"=<", RelLessEqual},
                                     {LessEqualSign, RelLessEqual},
                                     {">=", RelGreaterEqual},
                                     {"=>", RelGreaterEqual},
                                     {GreaterEqualSign, RelGreaterEqual},
                                     {"==", RelEqual},
                                     {"=", RelEqual}}) {
            if (Next(s)) {
                pos_ += s.size();
                return rel;
            }
        }
        return std::nullopt;
    }
    bool AtRelation() {
        const std::size_t before = pos_;
        const bool found = ReadRelation().has_value();
        pos_ = before;
        return found;
    }
    bool AtSign() const { return Next("+") || Next("-") || Next(MinusSign); }
    bool AtLetter() const {
        return !AtEnd() && ((text_[pos_] >= 'a' && text_[pos_] <= 'z') ||
                            (text_[pos_] >= 'A' && text_[pos_] <= 'Z'));
    }

    bool ReadTerm(std::vector<TTerm>& side);
    // "/2" after a term's number (blanks allowed around the slash): a whole denominator of 1
    // to DenLimit. Nothing is read when no slash follows.
    bool ReadDenominator(TTerm& term) {
        const std::size_t before = pos_;
        SkipSpaces();
        if (!Next("/")) {
            pos_ = before;
            return true;
        }
        ++pos_;
        SkipSpaces();
        const std::size_t at = pos_;
        std::uint64_t den = 0;
        for (; !AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9'; ++pos_) {
            den = den * 10 + std::uint64_t(text_[pos_] - '0');
            if (den > DenLimit)
                return Fail(at, TESSELO_TR_NOOP("Typed", "denominator out of range (at most "
                                                         "1000000)"));
        }
        if (pos_ == at) return FailHere(TESSELO_TR_NOOP("Typed", "expected a whole denominator"));
        if (den == 0) return Fail(at, TESSELO_TR_NOOP("Typed", "a denominator of 0"));
        term.Den = den;
        return true;
    }
    // A typed denominator's limit, the target fields' (TargetLimit) as well.
    static constexpr std::uint64_t DenLimit = 1000000;
    bool ReadSide(std::vector<TTerm>& side, bool left);
    std::size_t CharIndex(std::size_t byte) const;
};

bool TParser::ReadTerm(std::vector<TTerm>& side) {
    TTerm term;
    term.At = pos_;
    const int sign = ReadSign();
    SkipSpaces();
    term.NumberAt = pos_;
    switch (ReadDecimal(text_, pos_, term.Value, separator_)) {
    case TDecimalError::None:
        if (!ReadDenominator(term)) return false;
        SkipSpaces();
        term.VariableAt = pos_;
        if (Next("*")) {
            ++pos_;
            SkipSpaces();
            term.VariableAt = pos_;
            if ((term.Variable = ReadVariable()) == 0) return FailHere(ExpectVariable);
        } else if ((term.Variable = ReadVariable()) == 0 && AtLetter()) {
            return FailHere(ExpectVariable);
        }
        break;
    case TDecimalError::TooManyDigits:
        return Fail(
            pos_,
            TESSELO_TR_NOOP(
                "Typed", "too many digits (at most 19 between the first and last that is not 0)"));
    case TDecimalError::ExponentRange:
        return Fail(pos_, TESSELO_TR_NOOP("Typed", "exponent out of range"));
    case TDecimalError::NotANumber:
        term.VariableAt = pos_;
        if ((term.Variable = ReadVariable()) == 0)
            return FailHere(AtLetter() ? ExpectVariable
                                       : TESSELO_TR_NOOP("Typed", "expected a number, x1 or x2"));
        term.Value = TDecimal{false, 1, 0};
        break;
    }
    if (sign < 0 && term.Value.Digits != 0) term.Value.Negative = !term.Value.Negative;
    for (const TTerm& t : side) {
        if (t.Variable != term.Variable) continue;
        if (term.Variable == 1)
            return Fail(term.VariableAt, TESSELO_TR_NOOP("Typed", "x1 appears twice on this side"));
        if (term.Variable == 2)
            return Fail(term.VariableAt, TESSELO_TR_NOOP("Typed", "x2 appears twice on this side"));
        return Fail(term.NumberAt,
                    TESSELO_TR_NOOP("Typed", "only one number without x1 or x2 on each side"));
    }
    side.push_back(term);
    SkipSpaces();
    return true;
}

bool TParser::ReadSide(std::vector<TTerm>& side, bool left) {
    if (!ReadTerm(side)) return false;
    for (;;) {
        if (AtEnd()) return true;
        if (AtRelation())
            return left ? true
                        : Fail(pos_, TESSELO_TR_NOOP("Typed", "only one relation in a condition"));
        if (Next("<") || Next(">"))
            return Fail(
                pos_, TESSELO_TR_NOOP("Typed", "strict < and > are not conditions; use <= or >="));
        if (!AtSign())
            return FailHere(left ? ExpectRelation
                                 : TESSELO_TR_NOOP("Typed", "unexpected text after the condition"));
        if (!ReadTerm(side)) return false;
    }
}

std::size_t TParser::CharIndex(std::size_t byte) const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < byte && i < text_.size(); ++i)
        if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++n;
    return n;
}

TConditionParse TParser::Run() {
    TConditionParse result;
    auto failed = [&] {
        result.Position = CharIndex(failure_->At);
        result.Message = Tr("Typed", failure_->Message);
        return result;
    };

    SkipSpaces();
    if (AtEnd()) {
        Fail(pos_, TESSELO_TR_NOOP("Typed", "expected a condition such as 3x1 + 2x2 <= 18"));
        return failed();
    }
    std::vector<TTerm> left, right;
    if (!ReadSide(left, true)) return failed();
    if (AtEnd()) {
        Fail(pos_, ExpectRelation);
        return failed();
    }
    std::uint8_t rel = *ReadRelation(); // ReadSide stops only at a relation or the end
    SkipSpaces();
    if (AtEnd()) {
        Fail(pos_, TESSELO_TR_NOOP("Typed", "expected a number, x1 or x2"));
        return failed();
    }
    if (!ReadSide(right, false)) return failed();

    auto hasVariable = [](const std::vector<TTerm>& side) {
        for (const TTerm& t : side)
            if (t.Variable != 0) return true;
        return false;
    };
    if (!hasVariable(left) && !hasVariable(right)) {
        Fail(left.front().At, TESSELO_TR_NOOP("Typed", "a condition needs x1 or x2"));
        return failed();
    }
    // "4 >= x1" reads as "x1 <= 4": the variables go to the left when none stand there.
    if (!hasVariable(left)) {
        std::swap(left, right);
        if (rel == RelLessEqual)
            rel = RelGreaterEqual;
        else if (rel == RelGreaterEqual)
            rel = RelLessEqual;
    }

    // Fractions: every term times the least common multiple L of the denominators, so that the
    // sums scale to whole numbers as decimals do ("3/2 x1 + x2 <= 4" is 3x1 + 2x2 <= 8). L of at
    // most six denominators of at most 10^6 could pass 2^64; one above 10^18 is refused, and
    // Digits · (L / Den) < 10^19 · 10^18 fits in 128 bits before it is checked against 64.
    std::uint64_t lcm = 1;
    for (const bool isLeft : {true, false})
        for (const TTerm& t : isLeft ? left : right) {
            const std::uint64_t g = std::uint64_t(Gcd(lcm, t.Den));
            if (TUInt128(lcm / g) * t.Den > TUInt128(1000000000000000000ull)) {
                Fail(t.NumberAt, TESSELO_TR_NOOP("Typed", "number out of range"));
                return failed();
            }
            lcm = lcm / g * t.Den;
        }
    if (lcm > 1) {
        for (std::vector<TTerm>* side : {&left, &right})
            for (TTerm& t : *side) {
                TUInt128 digits = TUInt128(t.Value.Digits) * (lcm / t.Den);
                std::int64_t exponent = t.Value.Exponent;
                while (digits != 0 && digits % 10 == 0)
                    digits /= 10, ++exponent;
                if (digits > TUInt128(UINT64_MAX)) {
                    Fail(t.NumberAt, TESSELO_TR_NOOP("Typed", "number out of range"));
                    return failed();
                }
                t.Value.Digits = std::uint64_t(digits);
                t.Value.Exponent = digits == 0 ? 0 : exponent;
                t.Den = 1;
            }
    }

    // Slots 0, 1, 2: x1, x2 and the right-hand side; what stands on the wrong side changes sign.
    std::vector<TAddend> addends;
    std::vector<std::size_t> numberAt;
    std::array<std::optional<std::size_t>, 3> slotAt;
    for (const bool isLeft : {true, false}) {
        for (const TTerm& t : isLeft ? left : right) {
            const std::size_t slot = t.Variable == 0 ? 2 : std::size_t(t.Variable - 1);
            TAddend a{slot, t.Value};
            if ((slot == 2) == isLeft && a.Value.Digits != 0) a.Value.Negative = !a.Value.Negative;
            addends.push_back(a);
            numberAt.push_back(t.NumberAt);
            if (!slotAt[slot]) slotAt[slot] = t.NumberAt;
        }
    }
    const TWhole whole = ScaleToWhole(addends, 3);
    if (whole.Status == TWhole::TStatus::OutOfRange) {
        Fail(numberAt[whole.At], TESSELO_TR_NOOP("Typed", "number out of range"));
        return failed();
    }
    if (whole.Status == TWhole::TStatus::TooLarge) {
        Fail(slotAt[whole.At].value_or(0),
             TESSELO_TR_NOOP("Typed", "value does not fit in 32 bits"));
        return failed();
    }
    if (CheckCondition(whole.Values[0], whole.Values[1], whole.Values[2], rel) ==
        TAddResult::Dropped) {
        Fail(left.front().At, TESSELO_TR_NOOP("Typed", "both coefficients are 0"));
        return failed();
    }
    result.Ok = true;
    std::array<std::int32_t, 3> v = {whole.Values[0], whole.Values[1], whole.Values[2]};
    if (lcm > 1) {
        // Scaled by the fractions, the numbers share no divisor more, as scaled decimals do:
        // "1/2 x1 + 1/2 x2 <= 1" is x1 + x2 <= 2.
        TUInt128 common = 0;
        for (const std::int32_t n : v)
            common = Gcd(common, Magnitude(n));
        if (common > 1)
            for (std::int32_t& n : v)
                n = std::int32_t(n / std::int32_t(common));
    }
    result.Condition.X1 = v[0];
    result.Condition.X2 = v[1];
    result.Condition.Rhs = v[2];
    result.Condition.Rel = rel;
    return result;
}

} // namespace

TConditionParse ParseCondition(std::string_view text, char decimalSeparator,
                               const TVariableNames& names) {
    return TParser(text, decimalSeparator, names).Run();
}

} // namespace tesselo
