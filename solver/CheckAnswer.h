#pragma once
// Checking a claimed answer against the exact one: a point (with or without its value), or
// "infeasible" or "unbounded", and in words why it is right or wrong, with the computation that
// shows it ("(3, 2) breaks condition 2: 2·3 + 2 = 8 > 6").
#include "Solve.h"
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tesselo {

struct TClaim {
    enum class TKind { Point, Infeasible, Unbounded };
    TKind Kind = TKind::Point;
    TExactPoint Point;
    std::optional<TFraction> Value; // "z = 36", when the claim gives it
};

struct TClaimRead {
    std::optional<TClaim> Claim;
    std::string Error; // what is wrong with the text, for the person, when there is no claim
};

// Reads "x1=1, x2=3/2", "x1 = 2; x2 = 6; z = 36", "(2, 6)", "(2, 6), z = 36" (the variables by
// the file's names too), "infeasible" or "unbounded" (and their translations). Numbers are
// whole numbers, decimals or fractions as the target's fields take them.
TClaimRead ReadClaim(std::string_view text, const TVariableNames& names = PlainNames());

struct TVerdict {
    bool Right = false;
    std::string Reason; // one sentence
};

// The claim against the solution of conds and target (an integer target asks for the best
// point in whole numbers). Throws TTooLarge when a computation shown would need more than 127
// bits.
TVerdict CheckAnswer(std::span<const TCondition> conds, const TTarget& target,
                     const TSolution& solution, const TClaim& claim,
                     const TVariableNames& names = PlainNames());

} // namespace tesselo
