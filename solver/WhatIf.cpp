#include "WhatIf.h"
#include "Translate.h"
#include <algorithm>

namespace tesselo {

namespace {

// Floor and ceiling of a fraction with a positive denominator (MakeFraction keeps it so).
// Division of 128-bit integers; nothing is multiplied.
TInt128 Floor(const TFraction& f) {
    const TInt128 q = f.Num / f.Den;
    return (f.Num % f.Den != 0 && f.Num < 0) ? q - 1 : q;
}
TInt128 Ceil(const TFraction& f) {
    const TInt128 q = f.Num / f.Den;
    return (f.Num % f.Den != 0 && f.Num > 0) ? q + 1 : q;
}

std::string NoOptimumText(const TExactOptimum& optimum, const TTarget& target) {
    if (optimum.Kind == TOptimumKind::Infeasible) return Tr("WhatIf", "no feasible point");
    return target.Minimize ? Tr("WhatIf", "the target falls without bound")
                           : Tr("WhatIf", "the target grows without bound");
}

} // namespace

TWhatIfRange WhatIfRange(std::int32_t value, const std::optional<TFraction>& low,
                         const std::optional<TFraction>& high, std::int32_t limit) {
    // Every quantity below stays within about 2^66 in size: the range's ends are clamped to
    // ±2^62 first, the value and limit are below 2^31.
    constexpr TInt128 Far = TInt128{1} << 62;
    const TInt128 v = value;
    const TInt128 reach = std::max<TInt128>(v < 0 ? -v : v, 10);
    const TInt128 lo = low ? std::clamp(Floor(*low), -Far, Far) : v - reach;
    const TInt128 hi = high ? std::clamp(Ceil(*high), -Far, Far) : v + reach;
    const TInt128 margin = std::max<TInt128>((hi - lo + 1) / 2, 5);
    const TInt128 from = std::min(lo, v) - margin, to = std::max(hi, v) + margin;
    return {std::int32_t(std::clamp<TInt128>(from, -limit, limit)),
            std::int32_t(std::clamp<TInt128>(to, -limit, limit))};
}

std::optional<TExactPoint> OptimalVertex(const TSolution& solution) {
    const TExactOptimum& optimum = solution.Optimum;
    if (!optimum.Value || optimum.Optimal.empty()) return std::nullopt;
    return solution.Region.Vertices[optimum.Optimal.front()];
}

std::string PointText(const TExactPoint& p) {
    return "(" + p.X1.Text() + ", " + p.X2.Text() + ")";
}

TWhatIfNews OptimumNews(const std::optional<TExactPoint>& before, const TSolution& after,
                        const TTarget& target) {
    const std::optional<TExactPoint> now = OptimalVertex(after);
    const std::string none = Tr("WhatIf", "none");
    const std::string nowText =
        now ? PointText(*now) : none + " (" + NoOptimumText(after.Optimum, target) + ")";
    if (before != now)
        return {true, Fill(Tr("WhatIf", "optimal vertex changed: %1 -> %2"),
                           {before ? PointText(*before) : none, nowText})};
    if (!now)
        return {false,
                Fill(Tr("WhatIf", "no optimum: %1"), {NoOptimumText(after.Optimum, target)})};
    return {false, Fill(Tr("WhatIf", "optimal vertex %1, z = %2"),
                        {nowText, after.Optimum.Value->Text()})};
}

} // namespace tesselo
