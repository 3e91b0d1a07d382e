#include "Condition.h"
#include "Int128.h"
#include "Translate.h"
#include <cstdlib>

namespace tesselo {

TAddResult CheckCondition(std::int32_t x1, std::int32_t x2, std::int32_t rhs, std::uint8_t rel) {
    if (x1 != 0 || x2 != 0) return TAddResult::Added;
    // 0 (rel) rhs: 0 >= rhs, 0 <= rhs or 0 = rhs, an unknown byte cutting as "<=".
    const bool holds = rel == RelGreaterEqual ? rhs <= 0 : rel == RelEqual ? rhs == 0 : rhs >= 0;
    return holds ? TAddResult::Dropped : TAddResult::NeverHolds;
}

std::optional<TNeverHolds> FindNeverHolds(std::span<const TCondition> conds) {
    std::optional<TNeverHolds> found;
    for (std::size_t i = 0; i < conds.size(); ++i) {
        const TCondition& c = conds[i];
        if (CheckCondition(c.X1, c.X2, c.Rhs, c.Rel) != TAddResult::NeverHolds) continue;
        if (!found) found = TNeverHolds{i, 0};
        ++found->Count;
    }
    return found;
}

std::vector<std::string> NeverHoldsLines(std::span<const TCondition> conds,
                                         const TVariableNames& names) {
    const std::optional<TNeverHolds> found = FindNeverHolds(conds);
    if (!found) return {};
    const TCondition& c = conds[found->First];
    // An unknown relation byte is shown as the "<=" it cuts as: the line must say why.
    const char* rel = *RelationText(c.Rel) != '\0' ? RelationText(c.Rel) : "<=";
    std::vector<std::string> lines{
        Fill(Tr("Conditions", "Condition %1 (%2) can never hold."),
             {std::to_string(found->First + 1), TermText(0, names.Name1, names.Plain()) + " + " +
                                                    TermText(0, names.Name2, names.Plain()) + " " +
                                                    rel + " " + std::to_string(c.Rhs)})};
    if (found->Count > 1) {
        const std::size_t more = found->Count - 1;
        lines.push_back(
            Fill(more == 1 ? Tr("Conditions", "%1 other condition without coefficients can never "
                                              "hold either.")
                           : Tr("Conditions", "%1 other conditions without coefficients can never "
                                              "hold either."),
                 {std::to_string(more)}));
    }
    return lines;
}

const char* const TargetRangeText =
    TESSELO_TR_NOOP("Conditions", "The target's coefficients lie between -1000000 and 1000000.");
const char* const TargetDenText = TESSELO_TR_NOOP(
    "Conditions", "The target's coefficients need a common denominator of at most 1000000000.");

std::string CheckTarget(std::int64_t c1, std::int64_t c2, std::int64_t den) {
    if (den < 1) return Tr("Conditions", TargetDenText);
    // |c| > TargetLimit·den, with |c| and den below 2^63: a product below 2^83.
    const TInt128 most = TInt128{TargetLimit} * den;
    const TInt128 a1 = c1 < 0 ? -TInt128{c1} : c1, a2 = c2 < 0 ? -TInt128{c2} : c2;
    if (a1 > most || a2 > most) return Tr("Conditions", TargetRangeText);
    if (a1 > TargetLimit || a2 > TargetLimit)
        return Fill(Tr("Conditions", "Over their common denominator %1 the target's coefficients "
                                     "need numerators between -1000000 and 1000000."),
                    {std::to_string(den)});
    if (den > TargetDenLimit) return Tr("Conditions", TargetDenText);
    if (c1 == 0 && c2 == 0) return Tr("Conditions", "The target needs a coefficient other than 0.");
    return {};
}

TIntercept InterceptForm(const TCondition& c) {
    // A zero coefficient gives an infinite or undefined intercept: the line is parallel to
    // that axis.
    return {double(c.Rhs) / c.X2, double(c.Rhs) / c.X1, c.Rel, c.Rhs};
}

const char* RelationText(std::uint8_t rel) {
    switch (rel) {
    case RelGreaterEqual:
        return ">=";
    case RelLessEqual:
        return "<=";
    case RelEqual:
        return "=";
    default:
        return "";
    }
}

const TVariableNames& PlainNames() {
    static const TVariableNames plain;
    return plain;
}

// A coefficient of 1 is not written. 64 bits hold -(-2^31).
std::string TermText(std::int64_t c, const std::string& name, bool plain) {
    std::string s = c == 1 ? "" : c == -1 ? "-" : std::to_string(c);
    if (!plain && !s.empty() && s != "-") s += ' ';
    return s + name;
}

std::string LinearText(std::int64_t c1, std::int64_t c2, const char* gap,
                       const TVariableNames& names) {
    const bool plain = names.Plain();
    if (c1 == 0 && c2 == 0) return "0";
    if (c1 == 0) return TermText(c2, names.Name2, plain);
    std::string s = TermText(c1, names.Name1, plain);
    if (c2 == 0) return s;
    s += gap;
    s += c2 < 0 ? "-" : "+";
    s += gap;
    return s + TermText(c2 < 0 ? -c2 : c2, names.Name2, plain);
}

std::string ConditionLine(const TCondition& c, const TVariableNames& names) {
    std::string s = LinearText(c.X1, c.X2, "   ", names);
    s += "   ";
    s += RelationText(c.Rel);
    s += "   ";
    s += std::to_string(c.Rhs);
    return s;
}

} // namespace tesselo
