#include "ChapterPicture.h"
#include "Decorations.h"
#include <cmath>

namespace tesselo {

namespace {

constexpr TColor PathColor = RGB(20, 60, 170);     // feasible basic solutions and pivots
constexpr TColor OutsideColor = RGB(200, 30, 30);  // Phase I's points outside the region
constexpr TColor CutColor = RGB(150, 40, 150);     // the cut's line and its removed piece
constexpr TColor GradientColor = RGB(200, 120, 0); // the target's gradient

TPoint Pixel(const TFrame& frame, const TExactPoint& p) {
    return {frame.X(p.X1.ToDouble()), frame.Y(p.X2.ToDouble())};
}

void Dot(TCanvas& canvas, TPoint p, int r, TColor color, bool filled) {
    const TCanvasSaver saver(canvas);
    canvas.Pen.Color = color;
    canvas.Brush.SetColor(color);
    if (!filled) canvas.Brush.SetStyle(TBrushStyle::Clear);
    canvas.Ellipse(p.X - r, p.Y - r, p.X + r + 1, p.Y + r + 1);
}

// A line from a to b with an arrow head at b.
void Arrow(TCanvas& canvas, TPoint a, TPoint b, TColor color) {
    const TCanvasSaver saver(canvas);
    canvas.Pen.Color = color;
    canvas.Brush.SetColor(color);
    canvas.Line(a, b);
    const double dx = b.X - a.X, dy = b.Y - a.Y, len = std::hypot(dx, dy);
    if (len < 1) return;
    const double ux = dx / len, uy = dy / len, head = 8, half = 4;
    const TPoint tip[3] = {b,
                           {int(std::lround(b.X - head * ux + half * uy)),
                            int(std::lround(b.Y - head * uy - half * ux))},
                           {int(std::lround(b.X - head * ux - half * uy)),
                            int(std::lround(b.Y - head * uy + half * ux))}};
    canvas.Polygon(tip);
}

} // namespace

void DrawSimplexPath(TCanvas& canvas, const TFrame& frame, std::span<const TSimplexStop> stops,
                     std::size_t upto) {
    if (stops.empty()) return;
    upto = std::min(upto, stops.size() - 1);
    for (std::size_t i = 1; i <= upto; ++i) {
        const TPoint a = Pixel(frame, stops[i - 1].Point), b = Pixel(frame, stops[i].Point);
        if (!(a == b)) Arrow(canvas, a, b, stops[i].Feasible ? PathColor : OutsideColor);
    }
    for (std::size_t i = 0; i <= upto; ++i) {
        const bool inside = stops[i].Feasible;
        Dot(canvas, Pixel(frame, stops[i].Point), i == upto ? 5 : 3,
            inside ? PathColor : OutsideColor, inside);
    }
}

void DrawGomoryCut(TCanvas& canvas, const TFrame& frame, std::span<const TCondition> before,
                   const TGomoryCut& cut) {
    // The removed piece: the region before the cut on the cut's far side.
    std::vector<TCondition> beyond(before.begin(), before.end());
    TCondition far = cut.Line;
    far.Rel = RelGreaterEqual;
    beyond.push_back(far);
    const TExactRegion piece = ExactRegion(beyond);
    const TCanvasSaver saver(canvas);
    if (piece.Kind == TRegionKind::Polygon) {
        std::vector<TPoint> pixels;
        for (const TExactPoint& v : piece.Vertices)
            pixels.push_back(Pixel(frame, v));
        canvas.Pen.Color = CutColor;
        canvas.Brush.SetColor(RGB(235, 200, 235));
        canvas.Polygon(pixels);
    }
    // The line where it meets the picture's edges: two points of it far apart.
    const TCondition& c = cut.Line;
    const double span = frame.Units(frame.W + frame.H) * 2;
    TPixelPoint a{}, b{};
    if (c.X2 != 0) {
        const double y0 = double(c.Rhs) / c.X2, y1 = (double(c.Rhs) - c.X1 * span) / c.X2;
        a = {frame.PixelX(0), frame.PixelY(y0)};
        b = {frame.PixelX(span), frame.PixelY(y1)};
    } else {
        const double x = double(c.Rhs) / c.X1;
        a = {frame.PixelX(x), frame.PixelY(0)};
        b = {frame.PixelX(x), frame.PixelY(span)};
    }
    if (const auto part = InQuadrant(a, b, frame)) {
        canvas.Pen.Color = CutColor;
        canvas.Line({int(std::lround(part->first.X)), int(std::lround(part->first.Y))},
                    {int(std::lround(part->second.X)), int(std::lround(part->second.Y))});
    }
    Dot(canvas, Pixel(frame, cut.CutOff), 4, OutsideColor, false);
}

void DrawOptimalityCone(TCanvas& canvas, const TFrame& frame, const TDualAnswer& dual,
                        const TTarget& target) {
    const TPoint at = Pixel(frame, dual.Primal);
    // The gradient 50 pixels long; the weighted normals at the same scale.
    const double c1 = double(target.C1) / target.Den, c2 = double(target.C2) / target.Den;
    const double len = std::hypot(c1, c2);
    if (len == 0) return;
    const double scale = 50 / len;
    auto to = [&](double v1, double v2) {
        return TPoint{int(std::lround(at.X + v1 * scale)), int(std::lround(at.Y - v2 * scale))};
    };
    // (c1, c2) = the sum of the weighted normals, for a Max and a Min alike (DualAnswer).
    Arrow(canvas, at, to(c1, c2), GradientColor);
    for (const TDualAnswer::TConeTerm& t : dual.Cone) {
        const double w = t.Weight.ToDouble();
        if (w == 0) continue;
        Arrow(canvas, at, to(w * double(t.Normal1), w * double(t.Normal2)), PathColor);
    }
}

} // namespace tesselo
