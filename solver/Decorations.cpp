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

namespace {

// One coordinate of a dashed line at step k: a + d·k/steps rounded half away from zero, as
// RoundHalfAway(a + d * (double(k) / steps)) rounds it. Kept exactly as the quotient q and
// remainder r of d·k by steps (0 <= r < steps), so that a step costs additions, not a
// division. The exact value a + q + r/steps lies 1/(2·steps) or more from the nearest
// half-integer unless it is one (2r = steps); the doubles stray from it by less than 2^-30
// for ends within 2^20 (so steps within 2^21): elsewhere both round to the same pixel, and a
// half-integer is computed in doubles as always.
struct TDashAxis {
    std::int64_t A, D, Steps; // |A|, |D|, Steps <= 2^21
    std::int64_t Q = 0, R = 0;
    std::int64_t StepQ = 0, StepR = 0; // D = StepQ·Steps + StepR, 0 <= StepR < Steps

    TDashAxis(std::int64_t a, std::int64_t d, std::int64_t steps) : A(a), D(d), Steps(steps) {
        StepQ = d >= 0 ? d / steps : -((-d + steps - 1) / steps);
        StepR = d - StepQ * steps;
    }
    void Start(std::int64_t k) { // |D·k| <= 2^42
        const std::int64_t n = D * k;
        Q = n >= 0 ? n / Steps : -((-n + Steps - 1) / Steps);
        R = n - Q * Steps;
    }
    void Next() {
        Q += StepQ;
        R += StepR;
        if (R >= Steps) R -= Steps, ++Q;
    }
    int At(std::int64_t k) const {
        if (2 * R < Steps) return static_cast<int>(A + Q);
        if (2 * R > Steps) return static_cast<int>(A + Q + 1);
        return RoundHalfAway(double(A) + double(D) * (double(k) / double(Steps)));
    }
};

} // namespace

void DashedLine(TCanvas& canvas, TPoint a, TPoint b, int dash) {
    if (dash <= 0) {
        canvas.Line(a, b);
        canvas.Line(b, {b.X + 1, b.Y}); // the end pixel as well
        return;
    }
    // One pass along the longer axis, painting the steps that fall in a dash.
    TBitmap& bitmap = canvas.Bitmap();
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
    const auto steps = std::int64_t(std::max(std::fabs(dx), std::fabs(dy)));
    constexpr std::int32_t near = 1 << 20;
    auto small = [&](TPoint p) { return std::abs(p.X) <= near && std::abs(p.Y) <= near; };
    if (steps > 0 && small(a) && small(b)) {
        TDashAxis x(a.X, std::int64_t{b.X} - a.X, steps), y(a.Y, std::int64_t{b.Y} - a.Y, steps);
        for (std::int64_t from = 0; from <= steps; from += 2 * dash) {
            x.Start(from);
            y.Start(from);
            for (std::int64_t k = from; k < from + dash && k <= steps; ++k) {
                const int px = x.At(k), py = y.At(k);
                if (bitmap.Contains(px, py)) bitmap.SetPixel(px, py, canvas.Pen.Color);
                x.Next();
                y.Next();
            }
        }
        return;
    }
    // Step k is painted when k mod 2·dash < dash: the gaps are stepped over, not tested.
    for (std::int64_t from = 0; from <= steps; from += 2 * dash)
        for (std::int64_t k = from; k < from + dash && k <= steps; ++k) {
            const double t = steps > 0 ? double(k) / double(steps) : 0;
            const int x = RoundHalfAway(a.X + dx * t), y = RoundHalfAway(a.Y + dy * t);
            if (bitmap.Contains(x, y)) bitmap.SetPixel(x, y, canvas.Pen.Color);
        }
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
