#include "Pointing.h"
#include "NumberText.h"
#include "Picture.h"
#include "Translate.h"
#include "WhatIf.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace tesselo {

TPointed PointAt(const TSolution& solution, std::span<const TCondition> conds, const TFrame& frame,
                 TPixelPoint pixel, double radius) {
    TPointed at;
    at.X1 = frame.Units(1) * (pixel.X - frame.Ox);
    at.X2 = frame.Units(1) * (frame.OriginY() - pixel.Y);
    double best = radius;
    const std::vector<TExactPoint>& vertices = solution.Region.Vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const TPixelPoint v = ToPixels(vertices[i], frame);
        const double d = std::hypot(v.X - pixel.X, v.Y - pixel.Y);
        if (d <= best) best = d, at.Vertex = i;
    }
    if (at.Vertex) return at;
    // The distance to a line in pixels: the one in units times the scale, which is the same
    // both ways.
    best = radius;
    for (std::size_t i = 0; i < conds.size(); ++i) {
        const double a = conds[i].X1, b = conds[i].X2, norm = std::hypot(a, b);
        if (norm == 0) continue;
        const double d =
            frame.PixelDistance(std::fabs(a * at.X1 + b * at.X2 - double(conds[i].Rhs)) / norm);
        if (d <= best) best = d, at.Condition = i;
    }
    return at;
}

std::string PointedText(const TPointed& at, const TSolution& solution,
                        std::span<const TCondition> conds, const TVariableNames& names,
                        char separator) {
    // With a decimal comma the coordinates are kept apart by a semicolon.
    const std::string point = "(" + FixedText(at.X1, 2, separator) +
                              (separator == ',' ? "; " : ", ") + FixedText(at.X2, 2, separator) +
                              ")";
    if (at.Vertex && *at.Vertex < solution.Region.Vertices.size()) {
        const std::size_t i = *at.Vertex;
        std::string z;
        if (i < solution.Optimum.Values.size()) z = solution.Optimum.Values[i].Text();
        return Fill(Tr("Picture", "vertex %1: %2, z = %3"),
                    {std::to_string(i), PointText(solution.Region.Vertices[i]), z});
    }
    if (at.Condition && *at.Condition < conds.size()) {
        const TCondition& c = conds[*at.Condition];
        return Fill(Tr("Picture", "line (%1): %2 at %3"),
                    {std::to_string(*at.Condition + 1),
                     LinearText(c.X1, c.X2, " ", names) + " = " + std::to_string(c.Rhs), point});
    }
    return point;
}

std::int32_t DraggedRhs(const TCondition& c, const TFrame& frame, TPixelPoint from, TPixelPoint to,
                        std::int32_t step) {
    step = std::max(step, 1);
    // The travel in the problem's units (pixels run downward), and across the line:
    // a·dx1 + b·dx2 is how much a·x1 + b·x2 changes on the way.
    const double unit = frame.Units(1);
    const double change =
        double(c.X1) * (to.X - from.X) * unit + double(c.X2) * (from.Y - to.Y) * unit;
    if (!std::isfinite(change)) return c.Rhs;
    const double steps = std::round(change / step);
    const double rhs = double(c.Rhs) + steps * double(step);
    return std::int32_t(std::clamp(rhs, double(INT32_MIN), double(INT32_MAX)));
}

std::string PictureDescription(const TSolution& s, std::span<const TCondition> conds,
                               const TTarget& target, const TVariableNames& names) {
    const std::string sense = target.Minimize ? Tr("Picture", "Min") : Tr("Picture", "Max");
    std::string text = Fill(Tr("Picture", "%1 z = %2 under %3 conditions."),
                            {sense, TargetText(target, " ", names), std::to_string(conds.size())});
    const TExactRegion& r = s.Region;
    const TExactOptimum& o = s.Optimum;
    auto vertex = [&](std::size_t i) {
        return Fill(Tr("Picture", "vertex %1 at %2"),
                    {std::to_string(i), PointText(r.Vertices[i])});
    };
    switch (r.Kind) {
    case TRegionKind::Empty:
        return text + " " +
               Tr("Picture", "No point satisfies every condition: there is no feasible point.");
    case TRegionKind::Unbounded:
        text += " " + Fill(Tr("Picture", "The feasible region is unbounded, with %1 vertices."),
                           {std::to_string(r.Vertices.size())});
        break;
    default:
        text += " " + Fill(Tr("Picture", "The feasible region has %1 vertices."),
                           {std::to_string(r.Vertices.size())});
    }
    if (o.Kind == TOptimumKind::Unbounded)
        return text + " " + Tr("Picture", "The target grows without bound: there is no optimum.");
    if (!o.Value || o.Optimal.empty()) return text;
    const std::string z = o.Value->Text();
    if (o.Kind == TOptimumKind::Edge && o.Optimal.size() > 1)
        return text + " " +
               Fill(Tr("Picture", "Every point of the edge from %1 to %2 is optimal, z = %3."),
                    {vertex(o.Optimal.front()), vertex(o.Optimal.back()), z});
    if (o.Kind == TOptimumKind::Edge)
        return text + " " +
               Fill(Tr("Picture", "Every point of the ray from %1 is optimal, z = %2."),
                    {vertex(o.Optimal.front()), z});
    return text + " " +
           Fill(Tr("Picture", "The optimum is %1, z = %2."), {vertex(o.Optimal.front()), z});
}

} // namespace tesselo
