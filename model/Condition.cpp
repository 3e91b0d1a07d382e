#include "Condition.h"
#include <cstdlib>

namespace tesselo {

TAddResult CheckCondition(std::int32_t x1, std::int32_t x2, std::int32_t) {
    return x1 == 0 && x2 == 0 ? TAddResult::Dropped : TAddResult::Added;
}

std::string CheckTarget(std::int64_t c1, std::int64_t c2) {
    if (std::llabs(c1) > TargetLimit || std::llabs(c2) > TargetLimit)
        return "The target's coefficients lie between -1000000 and 1000000.";
    if (c1 == 0 && c2 == 0) return "The target needs a coefficient other than 0.";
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

namespace {

// "3x1", "x1", "-x1": a coefficient of 1 is not written. 64 bits hold -(-2^31).
std::string Term(std::int64_t c, const char* name) {
    std::string s = c == 1 ? "" : c == -1 ? "-" : std::to_string(c);
    return s + name;
}

} // namespace

std::string LinearText(std::int64_t c1, std::int64_t c2, const char* gap) {
    if (c1 == 0 && c2 == 0) return "0";
    if (c1 == 0) return Term(c2, "x2");
    std::string s = Term(c1, "x1");
    if (c2 == 0) return s;
    s += gap;
    s += c2 < 0 ? "-" : "+";
    s += gap;
    return s + Term(c2 < 0 ? -c2 : c2, "x2");
}

std::string ConditionLine(const TCondition& c) {
    std::string s = LinearText(c.X1, c.X2, "   ");
    s += "   ";
    s += RelationText(c.Rel);
    s += "   ";
    s += std::to_string(c.Rhs);
    return s;
}

} // namespace tesselo
