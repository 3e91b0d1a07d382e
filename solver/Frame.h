#pragma once
// The drawing frame: problem units to pixels of the picture and back, and the axes.
#include "Canvas.h"
#include "Condition.h"
#include "Sider.h"
#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <vector>

namespace tesselo {

// Pixels from the picture's left edge to the origin, and from its bottom edge up to it, unless
// the axes' numbers need more room.
constexpr std::int32_t OX = 10;
constexpr std::int32_t OY = 10;

// A pixel coordinate held within the signed 32-bit range.
constexpr std::int32_t Held(std::int64_t v) {
    return std::int32_t(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

struct TFrame {
    int W = 0;
    int H = 0;
    std::int32_t Ox = OX; // the origin is the pixel (Ox, H - Oy)
    std::int32_t Oy = OY;
    // A view of the plane chosen by the person (zoomed, panned): the origin may lie anywhere,
    // even off the picture, and the axes keep at least MinOx pixels from the picture's left
    // edge and MinOy from its bottom (the room of their numbers), standing at the edge when
    // the origin is out of view. Every other frame has its axes through the origin.
    bool View = false;
    std::int32_t MinOx = OX;
    std::int32_t MinOy = OY;
    // Pixels per problem unit on both axes: a whole number, or 1 / ScaleDiv when even one pixel
    // per unit would not let every condition fit.
    double Scale = 1;
    std::int64_t ScaleDiv = 1;

    // Problem units to a pixel distance, rounded to the nearest pixel (ties to even).
    std::int32_t Pixels(double units) const;
    // The same before rounding, and a point in problem units to the picture's pixels.
    double PixelDistance(double units) const;
    double PixelX(double x1) const { return Ox + PixelDistance(x1); }
    double PixelY(double x2) const { return H - Oy - PixelDistance(x2); }
    // Far points are held at the 32-bit range, as RoundToPixel holds any pixel.
    std::int32_t X(double x1) const { return Held(std::int64_t{Ox} + Pixels(x1)); }
    std::int32_t Y(double x2) const { return Held(std::int64_t{H} - Oy - Pixels(x2)); }
    // The row of the origin, and the x1 axis's row and the x2 axis's column as drawn: through
    // the origin, or in a view at the margins where the origin lies beyond them. What lies
    // right of AxisX() and above AxisY() is the quadrant the picture shows.
    std::int32_t OriginY() const { return H - Oy; }
    std::int32_t AxisY() const { return View ? H - std::max(Oy, MinOy) : H - Oy; }
    std::int32_t AxisX() const { return View ? std::max(Ox, MinOx) : Ox; }
    // A pixel distance back to problem units.
    double Units(std::int64_t pixels) const;
    // Ticks stand at every multiple of this many units, at least 4 pixels apart.
    double TickUnits() const;
};

// The largest positive and finite axis intercept of the conditions (InterceptForm); 0 when
// there is none.
double MaxIntercept(std::span<const TCondition> conds);

// Fills in the scale for a picture of w x h pixels so that every value up to extent fits
// between the origin and 10 pixels short of the picture's far edges: min(w, h) - 20 pixels
// with the usual origin. The origin's place (Ox, Oy) is kept. False when the picture is too
// small to hold a frame or there is nothing to fit.
bool ChooseScale(double extent, int w, int h, TFrame& frame);

// The scale for the conditions' intercepts and the region's vertices, where they fit. A
// bounded region that would then span less than a third of the picture's shorter side is
// fitted instead, with a quarter of its size to spare, and far lines leave the picture.
bool ChooseFrame(std::span<const TCondition> conds, const std::vector<double>& vertexExtents,
                 bool bounded, int w, int h, TFrame& frame);

// Where an axis's multiples of step units start to be looked at when the axis starts `from`
// pixels past the origin: 1, or (a view's axis, far from the origin) the last multiple before
// its start, so that the pixels are not counted off from the origin one by one.
double FirstMultiple(const TFrame& frame, std::int64_t from, double step);

// A part of the plane in the problem's units.
struct TViewWindow {
    double X1Low = 0, X1High = 1, X2Low = 0, X2High = 1;
};
// The frame that shows the window whole in a w x h picture, the same scale both ways, the
// window centred: the same exact picture drawn in another frame (a View: the origin may then
// lie outside the picture, and the axes stand at its margins). False when the window or the
// picture is empty.
bool ChooseViewFrame(const TViewWindow& window, int w, int h, TFrame& frame);
// The window a frame shows.
TViewWindow ViewOf(const TFrame& frame);
// The view zoomed by factor (above 1: closer) about a pixel, which keeps showing the same
// point of the problem; and moved by a pixel distance, as a drag moves the picture.
TFrame ZoomedAbout(const TFrame& frame, TPixelPoint pixel, double factor);
TFrame Panned(const TFrame& frame, double dx, double dy);

// Clears the picture to white and draws both axes in black, with arrow heads, names and ticks.
// name1 and name2: the axes' names, the variables' own when a problem file named them.
void DrawCoord(TCanvas& canvas, const TFrame& frame, const std::string& name1 = "x1",
               const std::string& name2 = "x2");

} // namespace tesselo
