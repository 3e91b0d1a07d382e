#pragma once
// Conditions and targets as the tests' tables write them, random problems' pieces, and the
// problem in CPLEX LP form for glpsol, the independent solver the tests compare with.
#include "Condition.h"
#include "Target.h"
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tesselo::testing {

inline TCondition Make(std::int32_t x1, std::int32_t x2, std::uint8_t rel, std::int32_t rhs) {
    TCondition c;
    c.X1 = x1;
    c.X2 = x2;
    c.Rel = rel;
    c.Rhs = rhs;
    return c;
}
inline TCondition Le(std::int32_t x1, std::int32_t x2, std::int32_t rhs) {
    return Make(x1, x2, RelLessEqual, rhs);
}
inline TCondition Ge(std::int32_t x1, std::int32_t x2, std::int32_t rhs) {
    return Make(x1, x2, RelGreaterEqual, rhs);
}
inline TCondition Eq(std::int32_t x1, std::int32_t x2, std::int32_t rhs) {
    return Make(x1, x2, RelEqual, rhs);
}

inline TTarget Max(std::int32_t c1, std::int32_t c2) {
    return {c1, c2, false};
}
inline TTarget Min(std::int32_t c1, std::int32_t c2) {
    return {c1, c2, true};
}

using TRng = std::mt19937_64;

inline std::int64_t Uniform(TRng& rng, std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
}

// Coefficients in [-size, size], not both 0; Max or Min.
inline TTarget RandomTarget(TRng& rng, int size) {
    TTarget t;
    do {
        t.C1 = std::int32_t(Uniform(rng, -size, size));
        t.C2 = std::int32_t(Uniform(rng, -size, size));
    } while (t.C1 == 0 && t.C2 == 0);
    t.Minimize = Uniform(rng, 0, 1) == 1;
    return t;
}

// A random case as a failing test names it: "max 3x1 + 5x2; 1x1 + 0x2 <= 4; ...".
inline std::string CaseText(const std::vector<TCondition>& conds, const TTarget& t) {
    std::ostringstream s;
    s << (t.Minimize ? "min " : "max ") << t.C1 << "x1 + " << t.C2 << "x2;";
    for (const TCondition& c : conds)
        s << " " << c.X1 << "x1 + " << c.X2 << "x2 " << RelationText(c.Rel) << " " << c.Rhs << ";";
    return s.str();
}

// Whether a program is on the PATH.
inline bool HaveProgram(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool HaveGlpsol() {
    return HaveProgram("glpsol");
}

// " + 3 x1", " - 2 x2", "3 x1" first.
inline std::string Term(std::int64_t c, const char* name, bool first) {
    std::string s = c < 0 ? (first ? "-" : " - ") : (first ? "" : " + ");
    return s + std::to_string(c < 0 ? -c : c) + " " + name;
}

// The target's coefficient c1 (which = 1) or c2 as a term: its exact decimal C / Den when the
// target has a denominator (one whose decimals end), " + 1.5 x1".
inline std::string TargetTerm(const TTarget& t, int which, bool first) {
    const TRational c = Coefficient(t, which);
    const char* name = which == 1 ? "x1" : "x2";
    if (t.Den == 1) return Term(c.Num, name, first);
    const std::string digits = *DecimalText({c.Num < 0 ? -c.Num : c.Num, c.Den}, 18);
    return (c.Num < 0 ? (first ? "-" : " - ") : (first ? "" : " + ")) + digits + " " + name;
}

// The problem in CPLEX LP form (x1, x2 >= 0 is the format's default); with `integer`, both
// variables general integers.
inline std::string LpText(const std::vector<TCondition>& conds, const TTarget& t,
                          bool integer = false) {
    std::ostringstream lp;
    lp << (t.Minimize ? "Minimize\n" : "Maximize\n");
    lp << " obj: " << TargetTerm(t, 1, true) << TargetTerm(t, 2, false) << "\n";
    lp << "Subject To\n";
    for (std::size_t i = 0; i < conds.size(); ++i) {
        const TCondition& c = conds[i];
        const char* rel = c.Rel == RelGreaterEqual ? ">=" : c.Rel == RelEqual ? "=" : "<=";
        lp << " c" << i << ": " << Term(c.X1, "x1", true) << Term(c.X2, "x2", false) << " " << rel
           << " " << c.Rhs << "\n";
    }
    if (integer) lp << "General\n x1 x2\n";
    lp << "End\n";
    return lp.str();
}

} // namespace tesselo::testing
