#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tesselo {

// The names the two variables go by in every text a person reads: x1 and x2, unless an LP or
// MPS file named them ("chairs", "tables").
struct TVariableNames {
    std::string Name1 = "x1", Name2 = "x2";
    bool Plain() const { return Name1 == "x1" && Name2 == "x2"; }
    friend bool operator==(const TVariableNames&, const TVariableNames&) = default;
};
// x1 and x2, for texts that name no file's variables.
const TVariableNames& PlainNames();

// One condition X1·x1 + X2·x2 (Rel) Rhs as the user entered it. X2 comes before X1, as in the
// condition file's record.
struct TCondition {
    std::int32_t X2 = 0;
    std::int32_t X1 = 0;
    std::uint8_t Rel = 0; // 0 ">=", 1 "<=", 2 "="; any other value is kept and cuts as "<="
    std::int32_t Rhs = 0;
    friend bool operator==(const TCondition&, const TCondition&) = default;
};

constexpr std::uint8_t RelGreaterEqual = 0;
constexpr std::uint8_t RelLessEqual = 1;
constexpr std::uint8_t RelEqual = 2;

// The one test every condition passes before it is stored, whoever brings it (the Add
// Condition window, a file, the tool): any signed 32-bit values are a condition. One with both
// coefficients 0 names no line and says 0 (rel) rhs, which holds at every point or at none:
//  - Dropped: it always holds (0 <= 5, 0 >= -5, 0 = 0) and cuts nothing, so it is left out;
//  - NeverHolds: no point satisfies it (0 >= 5, 0 <= -5, 0 = 5). It is kept like any other
//    condition: the region is empty, and the report names it (NeverHoldsLines).
// A relation byte other than the three cuts as "<=", here as everywhere.
enum class TAddResult { Added, Dropped, NeverHolds };
TAddResult CheckCondition(std::int32_t x1, std::int32_t x2, std::int32_t rhs, std::uint8_t rel);

// The target c1·x1 + c2·x2 with c1 = C1 / Den and c2 = C2 / Den, whether it is minimised, and
// whether x1 and x2 must be whole numbers (then the solve step adds the integer optimum, its
// hull and branch-and-bound tree). C1, C2 and Den share no divisor (CommonTarget makes them
// so). The optimal point of (C1, C2) is that of (c1, c2): the exact core decides with the
// whole numerators and divides every value it gives by Den, which is 1 for a whole target.
// A constant term ConstNum / ConstDen (an LP or MPS file's objective constant; 0 otherwise),
// in lowest terms with |ConstNum| and ConstDen at most ConstantLimit, moves no optimum: every
// value of z the core gives includes it, as other solvers' do.
struct TTarget {
    std::int32_t C1 = 2;
    std::int32_t C2 = 3;
    bool Minimize = false;
    bool Integer = false;
    std::int32_t Den = 1;
    std::int64_t ConstNum = 0;
    std::int64_t ConstDen = 1;
    // An LP or MPS file that marks one variable alone as whole (1: x1, 2: x2; 0 none): the
    // solve step adds the optimum with that variable alone whole (branch and bound on it) to the
    // LP relaxation's answer. Written back, the file keeps its one marker.
    std::uint8_t MarkedAlone = 0;
    friend bool operator==(const TTarget&, const TTarget&) = default;
};

constexpr std::int32_t TargetLimit = 1000000;       // |C1| and |C2| at most this (< 2^20)
constexpr std::int32_t TargetDenLimit = 1000000000; // Den at most this (< 2^30)
constexpr std::int64_t ConstantLimit = 1000000000;  // |ConstNum|, ConstDen at most this (< 2^30)
extern const char* const TargetRangeText;           // "The target's coefficients lie between ..."
extern const char* const TargetDenText;             // "... a common denominator of at most ..."
// Empty when the target C1 / Den, C2 / Den is usable, otherwise what is wrong with it, for the
// person: a coefficient beyond -TargetLimit to TargetLimit, a numerator beyond them, a
// denominator above TargetDenLimit, or both coefficients 0.
std::string CheckTarget(std::int64_t c1, std::int64_t c2, std::int64_t den = 1);

// The index of the first condition that no point satisfies (CheckCondition's NeverHolds), and
// how many there are in all.
struct TNeverHolds {
    std::size_t First = 0;
    std::size_t Count = 0;
};
std::optional<TNeverHolds> FindNeverHolds(std::span<const TCondition> conds);

// The report's words for such a condition, numbered from 1 as in the list: "Condition 3
// (0x1 + 0x2 >= 5) can never hold.", and a second line when there are more of them.
std::vector<std::string> NeverHoldsLines(std::span<const TCondition> conds,
                                         const TVariableNames& names = PlainNames());

// A condition in intercept form: where its line meets the axes, in problem units.
struct TIntercept {
    double AtX2 = 0; // Rhs / X2, on the x2 axis
    double AtX1 = 0; // Rhs / X1, on the x1 axis
    std::uint8_t Rel = 0;
    std::int32_t Rhs = 0;
    friend bool operator==(const TIntercept&, const TIntercept&) = default;
};

// The true axis intercepts of a·x1 + b·x2 = c: (c / a, 0) and (0, c / b).
TIntercept InterceptForm(const TCondition& c);

// The text of a relation byte: ">=", "<=", "=", or nothing for any other value.
const char* RelationText(std::uint8_t rel);

// A coefficient and a variable's name as a person writes them: "3x1", "x1", "-x1" with x1 and
// x2; a file's name stands a blank after its coefficient, "3 chairs", "-chairs", as an LP file
// writes it, since "3chairs" reads as one word and a name such as "e2" would run into the
// number ("3e2").
std::string TermText(std::int64_t c, const std::string& name, bool plain);

// c1·x1 + c2·x2 as a person writes it: "3x1 - 2x2", "x1", "-x2", "0" when both are zero; with a
// file's names "3 chairs - 2 tables".
std::string LinearText(std::int64_t c1, std::int64_t c2, const char* gap = " ",
                       const TVariableNames& names = PlainNames());

// The text of a condition in the condition list, as a person writes it, with three blanks
// around each sign: "3x1   -   2x2   <=   -4", "x1   <=   4".
std::string ConditionLine(const TCondition& c, const TVariableNames& names = PlainNames());

} // namespace tesselo
