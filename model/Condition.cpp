#include "Condition.h"

namespace tesselo {

TIntercept InterceptForm(const TCondition& c) {
    // A zero coefficient (possible only for a condition stored by editing) gives an infinite
    // or undefined intercept; the drawing leaves such a condition out.
    return {double(c.Rhs) / c.X2, double(c.Rhs) / c.X1, c.Rel, c.Rhs};
}

std::string ConditionLine(const TCondition& c) {
    const char* rel = c.Rel == RelGreaterEqual ? ">=" : c.Rel == RelLessEqual ? "<=" : "";
    std::string s = std::to_string(c.X1);
    s += "x1   +   ";
    s += std::to_string(c.X2);
    s += "x2   ";
    s += rel;
    s += "   ";
    s += std::to_string(c.Rhs);
    return s;
}

} // namespace tesselo
