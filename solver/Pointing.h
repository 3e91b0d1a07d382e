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

// The picture in words, for a screen reader: the target, the conditions' count, the region and
// the answer, exactly ("Max z = 3x1 + 5x2 under 3 conditions. The feasible region has 5
// vertices. The optimum is vertex 3 at (2, 6), z = 36.").
std::string PictureDescription(const TSolution& solution, std::span<const TCondition> conds,
                               const TTarget& target, const TVariableNames& names);

} // namespace tesselo
