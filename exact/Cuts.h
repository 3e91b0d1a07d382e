#pragma once
// Gomory's fractional cuts for a two-variable problem in whole numbers, exactly: each read off
// the optimal tableau's row of a basic variable with a fractional value, added as a condition,
// the LP solved again by the simplex method, until its optimum is whole.
#include "Simplex.h"
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tesselo {

struct TGomoryCut {
    // The cut in x1 and x2: G1·x1 + G2·x2 <= H (a condition of 32-bit numbers).
    TCondition Line;
    // Where it comes from: the row of this basic variable, whose value has the fractional part
    // F0; in the nonbasic variables the cut is sum F_j·(variable j) >= F0.
    std::string Source;
    TFraction SourceValue, F0;
    std::vector<std::string> Nonbasic;
    std::vector<TFraction> F;
    TExactPoint CutOff; // the LP optimum it removes
};

// The cut from the last stop of an optimal run, or none when every basic variable is whole or
// the cut needs numbers beyond 32 bits (TooLarge then says so).
std::optional<TGomoryCut> FractionalCut(std::span<const TCondition> conds, const TSimplexRun& run,
                                        bool* tooLarge = nullptr);

enum class TCutsEnd {
    Integer,      // the LP optimum is whole: the integer optimum
    Infeasible,   // the cuts (or the problem) leave no point: no whole point
    Unbounded,    // the LP relaxation has no optimum: cuts need one
    LimitReached, // the cut limit was reached before a whole optimum
    TooLarge,     // the next cut needs numbers beyond 32 bits
};

// The loop stops after this many cuts (and says so).
constexpr std::size_t GomoryCutLimit = 60;

struct TCutStep {
    TGomoryCut Cut;
    std::optional<TExactPoint> Optimum; // the LP optimum with the cut added
    std::optional<TFraction> Value;
};

struct TCutLoop {
    std::optional<TExactPoint> FirstOptimum; // the LP relaxation's optimum before any cut
    std::optional<TFraction> FirstValue;
    std::vector<TCutStep> Steps;
    TCutsEnd End = TCutsEnd::Infeasible;
    std::optional<TExactPoint> Point; // Integer: the whole optimum
    std::optional<TFraction> Value;
    std::vector<TCondition> Conditions; // the problem's conditions and then the cuts
};

// rowNames as RunSimplex takes them; the cuts' slacks are named s_g1, s_g2, ...
TCutLoop GomoryCuts(std::span<const TCondition> conds, const TTarget& target,
                    std::size_t limit = GomoryCutLimit, std::span<const std::string> rowNames = {});

} // namespace tesselo
