#include "Cuts.h"

namespace tesselo {

TCutLoop GomoryCuts(std::span<const TCondition> conds, const TTarget& target, std::size_t limit,
                    std::span<const std::string> rowNames) {
    TCutLoop loop;
    loop.Conditions.assign(conds.begin(), conds.end());
    std::vector<std::string> names(rowNames.begin(), rowNames.end());
    names.resize(conds.size());
    TTarget lp = target;
    lp.Integer = false;
    bool equal = false;
    for (const TCondition& c : conds)
        equal = equal || c.Rel == RelEqual;
    std::optional<TSimplexRun> previous;
    for (;;) {
        // After a cut the last optimal basis is one no move improves, with only the cut's slack
        // negative: the dual simplex method goes on from it in a few pivots, where the primal
        // method would walk from the origin again (it takes no "=" condition, though).
        const TSimplexRun run =
            previous && !equal
                ? RunDualSimplexFrom(loop.Conditions, lp, previous->Stops.back().Lines[0],
                                     previous->Stops.back().Lines[1], names)
                : RunSimplex(loop.Conditions, lp, TSimplexMethod::Primal, TPivotRule::Dantzig,
                             TLeavingTie::Lowest, names);
        if (run.Status != TSimplexStatus::Optimal) {
            loop.End = run.Status == TSimplexStatus::Unbounded ? TCutsEnd::Unbounded
                                                               : TCutsEnd::Infeasible;
            if (!loop.Steps.empty()) loop.Steps.back().Optimum.reset();
            return loop;
        }
        const TSimplexStop& last = run.Stops.back();
        if (loop.Steps.empty()) {
            loop.FirstOptimum = last.Point;
            loop.FirstValue = last.Value;
        } else {
            loop.Steps.back().Optimum = last.Point;
            loop.Steps.back().Value = last.Value;
        }
        if (last.Point.X1.Den == 1 && last.Point.X2.Den == 1) {
            loop.End = TCutsEnd::Integer;
            loop.Point = last.Point;
            loop.Value = last.Value;
            return loop;
        }
        if (loop.Steps.size() >= limit) {
            loop.End = TCutsEnd::LimitReached;
            return loop;
        }
        bool tooLarge = false;
        std::optional<TGomoryCut> cut = FractionalCut(loop.Conditions, run, &tooLarge);
        if (!cut) {
            // A fractional vertex always has a fractional basic variable (x1 or x2 itself).
            loop.End = TCutsEnd::TooLarge;
            return loop;
        }
        previous = run;
        loop.Conditions.push_back(cut->Line);
        names.push_back("g" + std::to_string(loop.Steps.size() + 1));
        loop.Steps.push_back({std::move(*cut), std::nullopt, std::nullopt});
    }
}

} // namespace tesselo
