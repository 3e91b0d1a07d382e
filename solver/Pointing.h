#pragma once
// What the pointer and a screen reader need of the picture, without a window: which vertex or
// condition line is under a pixel, the frame of a zoomed or panned view, and the picture's
// description in words. The answers come from the exact solution; pixels only choose.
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

// A part of the plane in the problem's units.
struct TViewWindow {
    double X1Low = 0, X1High = 1, X2Low = 0, X2High = 1;
};
// The frame that shows the window whole in a w x h picture, the same scale both ways, the
// window centred: the same exact picture drawn in another frame (the origin may then lie
// outside the picture). False when the window or the picture is empty.
bool ChooseViewFrame(const TViewWindow& window, int w, int h, TFrame& frame);
// The window a frame shows.
TViewWindow ViewOf(const TFrame& frame);
// The view zoomed by factor (above 1: closer) about a pixel, which keeps showing the same
// point of the problem; and moved by a pixel distance, as a drag moves the picture.
TFrame ZoomedAbout(const TFrame& frame, TPixelPoint pixel, double factor);
TFrame Panned(const TFrame& frame, double dx, double dy);

// The picture in words, for a screen reader: the target, the conditions' count, the region and
// the answer, exactly ("Max z = 3x1 + 5x2 under 3 conditions. The feasible region has 5
// vertices. The optimum is vertex 3 at (2, 6), z = 36.").
std::string PictureDescription(const TSolution& solution, std::span<const TCondition> conds,
                               const TTarget& target, const TVariableNames& names);

} // namespace tesselo
