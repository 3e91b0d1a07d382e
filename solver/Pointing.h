#pragma once
// What the pointer and a screen reader need of the picture, without a window: which vertex or
// condition line is under a pixel, and the picture's description in words (a zoomed or panned
// view is a frame of its own, Frame.h). The answers come from the exact solution; pixels only
// choose.
#include "Frame.h"
#include "Sider.h"
#include "Solve.h"
#include "Target.h"
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace tesselo {

// What lies under a pixel of the picture: the point in the problem's units (doubles, for a
// readout), and the nearest vertex within the radius, else the nearest condition line within
// it.
struct TPointed {
    double X1 = 0, X2 = 0;
    std::optional<std::size_t> Vertex;    // index in the region's order
    std::optional<std::size_t> Condition; // index in the conditions' order
};
TPointed PointAt(const TSolution& solution, std::span<const TCondition> conds, const TFrame& frame,
                 TPixelPoint pixel, double radius);

// What a readout says of it, in the problem's names: "vertex 3: (2, 6), z = 36", "line (3):
// 3x1 + 2x2 = 18 at (2.40, 5.40)", or the point alone, "(2.40, 5.40)".
std::string PointedText(const TPointed& at, const TSolution& solution,
                        std::span<const TCondition> conds, const TVariableNames& names,
                        char separator);

// The right-hand side a condition's line takes when the pointer drags it from pixel `from` to
// `to`: moved parallel by the pointer's travel across the line, in whole steps of `step` (at
// least 1) from the value it had when grabbed, held within the 32-bit range. The pointer only
// chooses the number; the answer for it is solved exactly as for any other.
std::int32_t DraggedRhs(const TCondition& grabbed, const TFrame& frame, TPixelPoint from,
                        TPixelPoint to, std::int32_t step = 1);

// How far the wheel and the keys may zoom: from a twentieth of the whole problem's scale to a
// hundred thousand times it (a view's numbers keep their decimals there), so that a picture
// never shrinks to a dot or spans less than a pixel's worth of the doubles that place it.
constexpr double MinZoom = 0.05, MaxZoom = 1e5;

// The picture in words, for a screen reader: the target, the conditions' count, the region and
// the answer, exactly ("Max z = 3x1 + 5x2 under 3 conditions. The feasible region has 5
// vertices. The optimum is vertex 3 at (2, 6), z = 36.").
std::string PictureDescription(const TSolution& solution, std::span<const TCondition> conds,
                               const TTarget& target, const TVariableNames& names);

} // namespace tesselo
