#pragma once
#include <cstdint>
#include <string>

namespace tesselo {

// One condition X1·x1 + X2·x2 (Rel) Rhs as the user entered it. X2 comes before X1, as in the
// condition file's record.
struct TCondition {
    std::int32_t X2 = 0;
    std::int32_t X1 = 0;
    std::uint8_t Rel = 0; // 0 ">=", 1 "<=", any other value kept as it is
    std::int32_t Rhs = 0;
    friend bool operator==(const TCondition&, const TCondition&) = default;
};

constexpr std::uint8_t RelGreaterEqual = 0;
constexpr std::uint8_t RelLessEqual = 1;

// A condition in intercept form: where its line meets the axes, in problem units.
struct TIntercept {
    double X2 = 0; // Rhs / X2, on the x2 axis
    double X1 = 0; // Rhs / X1, on the x1 axis
    std::uint8_t Rel = 0;
    std::int32_t Rhs = 0;
    friend bool operator==(const TIntercept&, const TIntercept&) = default;
};

// The true axis intercepts of a·x1 + b·x2 = c: (c / a, 0) and (0, c / b).
TIntercept InterceptForm(const TCondition& c);

// The text of a condition in the condition list: "2x1   +   3x2   <=   12".
std::string ConditionLine(const TCondition& c);

} // namespace tesselo
