#include "Solve.h"

namespace tesselo {

TSolution Solve(std::span<const TCondition> conds, const TTarget& target, TSolveAsked asked) {
    TSolution s;
    s.Region = ExactRegion(conds);
    s.Optimum = ExactOptimum(s.Region, target);
    if (asked.Sensitivity) s.Sensitivity = tesselo::Sensitivity(conds, s.Region, s.Optimum, target);
    if (target.Integer) s.Integer = IntegerOptimum(s.Region, s.Optimum, target);
    if (!target.Integer && (target.MarkedAlone == 1 || target.MarkedAlone == 2))
        s.Mixed = MixedIntegerOptimum(conds, target, target.MarkedAlone);
    return s;
}

} // namespace tesselo
