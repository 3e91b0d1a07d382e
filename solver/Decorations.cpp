#include "Decorations.h"
#include "NumberText.h"
#include <algorithm>
#include <cmath>

namespace tesselo {

namespace {

// Whole units as digits, also beyond 64-bit integers; no separator, as there are no decimals.
std::string AxisNumberText(double units) {
    return FixedText(units, 0, '.');
}

// Units a pixel distance stands for on the x2 axis at most: the top of the picture.
double TopUnits(const TFrame& f) {
    return f.Units(std::max(0, f.H - f.Oy));
}

} // namespace

double NumberUnits(const TFrame& f, double gap) {
    const double tick = f.TickUnits();
    for (double decade = 1;; decade *= 10)
        for (double m : {1.0, 2.0, 5.0}) {
            const double u = m * decade;
            if (u < tick || std::fmod(u, tick) != 0) continue;
            if (f.PixelDistance(u) >= gap || u > 1e18) return u;
        }
}

std::vector<TLabelBox> AxisNameBoxes(const TCanvas& canvas, const TFrame& f) {
    const int w1 = canvas.TextWidth("x1"), h1 = canvas.TextHeight("x1");
    return {{"x2", f.Ox + 7, 0, canvas.TextWidth("x2"), canvas.TextHeight("x2")},
            {"x1", f.W - w1, f.AxisY() - h1 - 7, w1, h1}};
}

void MakeRoomForNumbers(const TCanvas& canvas, TFrame& f) {
    // One more digit than the top of the axis needs: the scale chosen with the wider margin
    // may show a little more.
    const int wide = canvas.TextWidth(AxisNumberText(TopUnits(f) * 10 + 10));
    f.Ox = OX + wide + 2;
    f.Oy = OY + canvas.TextHeight("0");
}

void DrawAxisNumbers(TCanvas& canvas, const TFrame& f, TLabelPlacer& placer) {
    const TCanvasSaver saver(canvas);
    const int th = canvas.TextHeight("0");
    canvas.Font.Color = clBlack;
    canvas.Brush.SetStyle(TBrushStyle::Clear);
    // x1: centred under the tick, below its lower end; a number that would run into the one
    // before it, or out of the picture, is left out.
    const int widest = canvas.TextWidth(AxisNumberText(f.Units(f.W)));
    const double stepX = NumberUnits(f, widest + 6);
    for (double i = 1;; ++i) {
        const double u = i * stepX;
        const std::int64_t x = std::int64_t{f.Ox} + f.Pixels(u);
        if (x >= f.W || u > 1e18) break;
        const std::string text = AxisNumberText(u);
        const TLabelBox box{text, int(x) - canvas.TextWidth(text) / 2, f.AxisY() + 5,
                            canvas.TextWidth(text), th};
        if (box.X + box.W > f.W || !placer.Free(box)) continue;
        placer.Take(box);
        canvas.TextOut(box.X, box.Y, text);
    }
    // x2: right-aligned left of the tick, centred on it.
    const double stepY = NumberUnits(f, th + 2);
    for (double i = 1;; ++i) {
        const double u = i * stepY;
        const std::int64_t y = std::int64_t{f.H} - f.Oy - f.Pixels(u);
        if (y < 0 || u > 1e18) break;
        const std::string text = AxisNumberText(u);
        const int w = canvas.TextWidth(text);
        const TLabelBox box{text, f.Ox - 6 - w, int(y) - th / 2, w, th};
        if (box.X < 0 || box.Y < 0 || !placer.Free(box)) continue;
        placer.Take(box);
        canvas.TextOut(box.X, box.Y, text);
    }
}

TColor ConditionColor(std::size_t i) {
    static constexpr TColor palette[] = {RGB(0, 0, 160),  RGB(160, 0, 160), RGB(0, 110, 110),
                                         RGB(150, 70, 0), RGB(200, 0, 90),  RGB(90, 90, 0),
                                         RGB(0, 120, 0),  RGB(90, 0, 200)};
    return palette[i % 8];
}

int ConditionDash(std::size_t i) {
    static constexpr int dashes[] = {0, 6, 2};
    return dashes[(i / 8) % 3];
}

void DashedLine(TCanvas& canvas, TPoint a, TPoint b, int dash) {
    canvas.DashedLine(a, b, dash);
}

void DrawConditionLines(TCanvas& canvas, const TFrame& f, std::span<const TCondition> conds,
                        TLabelPlacer& placer) {
    const TCanvasSaver saver(canvas);
    canvas.Brush.SetStyle(TBrushStyle::Clear); // the numbers stand on the picture without a box
    const int th = canvas.TextHeight("0");
    const TPixelPoint origin{double(f.Ox), double(f.AxisY())};
    // Once many numbers in a row have found no free place the picture is full of them: the
    // rest of the lines are drawn without looking for room in vain.
    int missed = 0;
    for (std::size_t i = 0; i < conds.size(); ++i) {
        const auto seg = ConditionLineAcross(conds[i], f);
        if (!seg) continue;
        const TPoint p = Nearest(seg->first), q = Nearest(seg->second);
        canvas.Pen.Color = ConditionColor(i);
        DashedLine(canvas, p, q, ConditionDash(i));
        // The number at the end farther from the origin, pulled into the picture, on the side
        // of the picture's middle.
        auto dist = [&](TPixelPoint x) { return std::hypot(x.X - origin.X, x.Y - origin.Y); };
        TPixelPoint end = dist(seg->first) > dist(seg->second) ? seg->first : seg->second;
        end.X = std::clamp(end.X, 2.0, f.W - 3.0);
        end.Y = std::clamp(end.Y, 2.0, f.H - 3.0);
        // Where the lines crowd, a number with no free place is left out rather than drawn
        // over another.
        if (missed >= 32) continue;
        const std::string text = std::to_string(i + 1);
        const auto box = placer.PlaceIfFree(text, canvas.TextWidth(text), th, end,
                                            {f.W / 2.0 - end.X, f.H / 2.0 - end.Y});
        missed = box ? 0 : missed + 1;
        if (!box) continue;
        canvas.Font.Color = ConditionColor(i);
        canvas.TextOut(box->X, box->Y, text);
    }
}

} // namespace tesselo
