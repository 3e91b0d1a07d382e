#pragma once
// What if: the numbers of the what-if panel without a window. The panel moves c1, c2 or one
// condition's right-hand side; each change is solved again exactly and drawn at once
// (TGraphicalMethod::SolveAndDrawFinal), and the panel says whether the optimal vertex moved.
#include "Solve.h"
#include <cstdint>
#include <optional>
#include <string>

namespace tesselo {

// The whole numbers a slider offers, both ends included.
struct TWhatIfRange {
    std::int32_t Low = 0, High = 0;
    friend bool operator==(const TWhatIfRange&, const TWhatIfRange&) = default;
};

// The slider's range for a value whose optimal vertex stays the same over [low, high] (the
// sensitivity's range; an empty end is unbounded, and both are empty without an analysis):
// that range widened by half its width on each side, at least 5, so that the slider passes
// both ends and shows the vertex change on either side. An unbounded end stands
// max(|value|, 10) beyond the value. The ends are whole (the range's ends rounded outward),
// include the value, and stay within [-limit, limit].
TWhatIfRange WhatIfRange(std::int32_t value, const std::optional<TFraction>& low,
                         const std::optional<TFraction>& high, std::int32_t limit);

// The optimal vertex the report names first (the sensitivity's vertex), or nothing when there
// is no optimum.
std::optional<TExactPoint> OptimalVertex(const TSolution& solution);

// "(2, 6)", "(9/4, 15/4)".
std::string PointText(const TExactPoint& p);

// What the panel says after a change, and whether the optimal vertex moved with it:
// "optimal vertex changed: (2, 6) -> (4, 3)", "optimal vertex (4, 3), z = 45", or why there is
// none ("no optimum: the target grows without bound"). before is the optimal vertex before
// the change.
struct TWhatIfNews {
    bool Changed = false;
    std::string Text;
};
TWhatIfNews OptimumNews(const std::optional<TExactPoint>& before, const TSolution& after,
                        const TTarget& target);

} // namespace tesselo
