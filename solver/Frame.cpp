#include "Frame.h"
#include "Sider.h"
#include <algorithm>
#include <cmath>

namespace tesselo {

std::int32_t TFrame::Pixels(double units) const {
    return RoundToPixel(PixelDistance(units));
}

double TFrame::PixelDistance(double units) const {
    // Dividing by the whole ScaleDiv keeps its multiples exact; multiplying by the rounded 1 /
    // ScaleDiv might not.
    return ScaleDiv > 1 ? units / double(ScaleDiv) : units * Scale;
}

double TFrame::Units(std::int64_t pixels) const {
    return ScaleDiv > 1 ? double(pixels) * double(ScaleDiv) : double(pixels) / Scale;
}

double TFrame::TickUnits() const {
    const double pixelsPerUnit = ScaleDiv > 1 ? 1.0 / double(ScaleDiv) : Scale;
    // At 3 pixels per unit ticks stand every 2 units, 6 pixels apart; at ScaleDiv 3, 10 units give
    // only 3.3 pixels, so 20 are taken.
    if (pixelsPerUnit >= 4) return 1;
    // 2, 5, 10, 20, 50, 100, ...: the first that puts ticks 4 pixels apart.
    for (double decade = 1;; decade *= 10)
        for (double m : {2.0, 5.0, 10.0})
            if (m * decade * pixelsPerUnit >= 4) return m * decade;
}

double MaxIntercept(std::span<const TCondition> conds) {
    double m = 0;
    for (const TCondition& c : conds)
        for (const TIntercept i = InterceptForm(c); double v : {i.AtX2, i.AtX1})
            if (std::isfinite(v) && v > m) m = v;
    return m;
}

bool ChooseFrame(std::span<const TCondition> conds, const std::vector<double>& vertexExtents,
                 bool bounded, int w, int h, TFrame& frame) {
    double far = 0;
    for (double v : vertexExtents)
        far = std::max(far, v);
    // Nothing but the origin to show: one unit across the picture.
    double extent = std::max({MaxIntercept(conds), far, 0.0});
    // An unbounded region whose corners reach the frame's edge would show its rays as little
    // more than points there: half as much again, so that the sides running on are seen.
    if (!bounded && far > 0) extent = std::max(extent, 1.5 * far);
    if (!ChooseScale(extent > 0 ? extent : 1, w, h, frame)) return false;
    if (bounded && far > 0 && frame.PixelDistance(far) < std::min(w, h) / 3.0)
        return ChooseScale(far * 1.25, w, h, frame);
    return true;
}

bool ChooseScale(double extent, int w, int h, TFrame& frame) {
    frame.W = w;
    frame.H = h;
    frame.Scale = 1;
    frame.ScaleDiv = 1;
    const int available = std::min(w - frame.Ox, h - frame.Oy) - 10;
    // The negated comparison turns away NaN as well as zero and negative extents.
    if (available <= 0 || !(extent > 0) || !std::isfinite(extent)) return false;
    // Whole pixels per unit, so that whole-number points land on whole pixels.
    const double whole = std::floor(available / extent);
    if (whole >= 1) {
        frame.Scale = std::min(whole, double(INT32_MAX));
        return true;
    }
    // Below one pixel per unit: the smallest whole k for which extent / k fits.
    auto k = static_cast<std::int64_t>(std::ceil(extent / available));
    // The rounded quotient can leave k slightly off, so both loops settle it on the smallest that
    // fits. As extent exceeds available here, k ends at 2 or more, which the ScaleDiv > 1 tests
    // rely on.
    while (k > 1 && extent / double(k - 1) <= available)
        --k;
    while (extent / double(k) > available)
        ++k;
    frame.ScaleDiv = k;
    frame.Scale = 1.0 / double(k);
    return true;
}

bool ChooseViewFrame(const TViewWindow& v, int w, int h, TFrame& frame) {
    const double dx = v.X1High - v.X1Low, dy = v.X2High - v.X2Low;
    if (w <= 0 || h <= 0 || !(dx > 0) || !(dy > 0) || !std::isfinite(dx) || !std::isfinite(dy))
        return false;
    frame.W = w;
    frame.H = h;
    frame.View = true;
    frame.ScaleDiv = 1;
    frame.Scale = std::min(w / dx, h / dy);
    // The window's middle at the picture's middle.
    const double mx = (v.X1Low + v.X1High) / 2, my = (v.X2Low + v.X2High) / 2;
    frame.Ox = Held(std::llround(w / 2.0 - mx * frame.Scale));
    frame.Oy = Held(std::llround(h / 2.0 - my * frame.Scale));
    return true;
}

TViewWindow ViewOf(const TFrame& f) {
    const double unit = f.Units(1);
    return {-f.Ox * unit, (f.W - f.Ox) * unit, -f.Oy * unit, (f.H - f.Oy) * unit};
}

TFrame ZoomedAbout(const TFrame& f, TPixelPoint pixel, double factor) {
    TFrame z = f;
    z.View = true;
    const double scale = 1 / f.Units(1);
    z.ScaleDiv = 1;
    z.Scale = scale * factor;
    // The problem's point under the pixel stays there: Ox' = px - (px - Ox)·factor, and the
    // same upward from the picture's bottom for Oy.
    const double below = f.H - pixel.Y;
    z.Ox = Held(std::llround(pixel.X - (pixel.X - f.Ox) * factor));
    z.Oy = Held(std::llround(below - (below - f.Oy) * factor));
    return z;
}

TFrame Panned(const TFrame& f, double dx, double dy) {
    TFrame p = f;
    p.View = true;
    p.Ox = Held(std::llround(f.Ox + dx));
    p.Oy = Held(std::llround(f.Oy - dy)); // pixels run downward, the origin's height upward
    return p;
}

double FirstMultiple(const TFrame& f, std::int64_t from, double step) {
    return from > 0 ? std::max(1.0, std::floor(f.Units(from) / step)) : 1.0;
}

void DrawCoord(TCanvas& canvas, const TFrame& f, const std::string& name1,
               const std::string& name2) {
    const TCanvasSaver saver(canvas);
    const int w = f.W, h = f.H;
    // The axes cross at the origin, or in a view at the margins when it lies beyond them.
    const int ax = f.AxisX(), ay = f.AxisY();
    canvas.Pen.Color = clBlack;
    canvas.Brush.SetColor(clWhite);
    canvas.Font.Color = clBlack;
    canvas.FillRect(0, 0, w, h);
    canvas.Line({ax, ay}, {ax, 0});
    canvas.Line({ax, ay}, {w, ay});
    canvas.Line({ax, 0}, {ax - 5, 5});
    canvas.Line({ax, 0}, {ax + 5, 5});
    canvas.Line({w, ay}, {w - 5, ay - 5});
    canvas.Line({w, ay}, {w - 5, ay + 5});
    canvas.TextOut(ax + 7, 0, name2);
    canvas.TextOut(w - canvas.TextWidth(name1), ay - canvas.TextHeight(name1) - 7, name1);
    const double tick = f.TickUnits();
    for (double i = FirstMultiple(f, std::int64_t{ax} - f.Ox, tick);; ++i) {
        const std::int64_t x = std::int64_t{f.Ox} + f.Pixels(i * tick);
        if (x >= w) break;
        if (x > ax) canvas.Line({int(x), ay - 5}, {int(x), ay + 5});
    }
    for (double i = FirstMultiple(f, std::int64_t{f.OriginY()} - ay, tick);; ++i) {
        const std::int64_t y = std::int64_t{f.OriginY()} - f.Pixels(i * tick);
        if (y <= 0) break;
        if (y < ay) canvas.Line({ax - 5, int(y)}, {ax + 5, int(y)});
    }
}

} // namespace tesselo
