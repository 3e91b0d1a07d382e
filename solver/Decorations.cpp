#include "Decorations.h"
#include "NumberText.h"
#include "Picture.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

// The pixels from the origin to the far end of an axis, for its widest number: a view's axis
// ends where the picture does, wherever the origin lies.
std::int64_t AxisLength(const TFrame& f, bool vertical) {
    if (!f.View) return vertical ? f.H : f.W;
    return std::max<std::int64_t>(0, vertical ? f.OriginY() : std::int64_t{f.W} - f.Ox);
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

std::vector<TLabelBox> AxisNameBoxes(const TCanvas& canvas, const TFrame& f,
                                     const std::string& name1, const std::string& name2) {
    const int w1 = canvas.TextWidth(name1), h1 = canvas.TextHeight(name1);
    return {{name2, f.AxisX() + 7, 0, canvas.TextWidth(name2), canvas.TextHeight(name2)},
            {name1, f.W - w1, f.AxisY() - h1 - 7, w1, h1}};
}

void MakeRoomForNumbers(const TCanvas& canvas, TFrame& f) {
    // One more digit than the top of the axis needs: the scale chosen with the wider margin
    // may show a little more. Numbers below one unit need their decimals' room.
    int wide = canvas.TextWidth(AxisNumberText(TopUnits(f) * 10 + 10));
    const TAxisStep step = AxisStep(f, AxisLength(f, true), canvas, 2, true);
    if (step.Exponent < 0) {
        const auto last = std::int64_t(TopUnits(f) / step.Units()) + 1;
        wide = std::max(wide, canvas.TextWidth(step.Text(last, UserDecimalSeparator()) + "0"));
    }
    const int ox = OX + wide + 2, oy = OY + canvas.TextHeight("0");
    // A view keeps its origin: the room is the margin its axes keep to.
    if (f.View) {
        f.MinOx = ox;
        f.MinOy = oy;
    } else {
        f.Ox = ox;
        f.Oy = oy;
    }
}

double TAxisStep::Units() const {
    return double(Mantissa) * std::pow(10.0, Exponent);
}

std::string TAxisStep::Text(std::int64_t i, char separator) const {
    if (Exponent >= 0) return AxisNumberText(double(i) * Units());
    // i · Mantissa with the point Exponent digits from the right: |i · Mantissa| stays within
    // 5 · 2^31 as a picture holds at most 2^31 pixels of numbers.
    std::string digits = std::to_string(i * Mantissa);
    const std::size_t decimals = std::size_t(-Exponent);
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, separator);
    while (digits.back() == '0')
        digits.pop_back();
    if (digits.back() == separator) digits.pop_back();
    return digits;
}

TAxisStep AxisStep(const TFrame& f, std::int64_t length, const TCanvas& canvas, int extra,
                   bool vertical) {
    const char sep = UserDecimalSeparator();
    const int need = vertical ? canvas.TextHeight("0") + extra
                              : canvas.TextWidth(AxisNumberText(f.Units(length))) + extra;
    // Below one unit only where one unit spans more than the axis's length: whole steps
    // otherwise, as they have always been. A view zoomed in goes below one unit once a unit
    // holds three whole numbers' room: its axes show a part of the plane, and the numbers of
    // a picture just grabbed (a line's drag holds its frame as a view) stay whole.
    if ((f.View && f.PixelDistance(1) >= 3.0 * need) || f.PixelDistance(1) > double(length)) {
        for (int e = -18; e < 0; ++e)
            for (std::int64_t m : {1, 2, 5}) {
                const TAxisStep step{m, e};
                const double u = step.Units();
                // The widest number near the axis's end: of two neighbours one has every
                // decimal (the other may end in zeros, which are not written: 7.2, then 7).
                const auto last = std::int64_t(f.Units(length) / u);
                const int need =
                    vertical ? canvas.TextHeight("0") + extra
                             : std::max(canvas.TextWidth(step.Text(last, sep)),
                                        canvas.TextWidth(
                                            step.Text(std::max<std::int64_t>(last - 1, 1), sep))) +
                                   extra;
                if (f.PixelDistance(u) >= need) return step;
            }
    }
    const double units = NumberUnits(f, need);
    int e = 0;
    double decade = 1;
    while (decade * 10 <= units && e < 18)
        decade *= 10, ++e;
    return {std::int64_t(std::llround(units / decade)), e};
}

int LabelTextHeight(int w, int h, bool presentation, double ratio, int percent) {
    const int usual =
        std::max(int(std::lround(11 * ratio)), int(std::lround(0.02 * std::min(w, h))));
    // Rounded to the nearest pixel; a picture's text is some hundred pixels at most and the
    // percent a few hundred, so the product is far from overflowing.
    const int base = std::max(1, (usual * std::max(percent, 1) + 50) / 100);
    return presentation ? 2 * base : base;
}

void DrawAxisNumbers(TCanvas& canvas, const TFrame& f, TLabelPlacer& placer) {
    const TCanvasSaver saver(canvas);
    const int th = canvas.TextHeight("0");
    const char sep = UserDecimalSeparator();
    canvas.Font.Color = clBlack;
    canvas.Pen.Color = clBlack;
    canvas.Brush.SetStyle(TBrushStyle::Clear);
    // x1: centred under the tick, below its lower end; a number that would run into the one
    // before it, or out of the picture, is left out. A step below the ticks' own gets its ticks.
    const double tick = f.TickUnits();
    // The axes where DrawCoord drew them; a view's numbers start where its axes do.
    const int ax = f.AxisX(), ay = f.AxisY();
    const TAxisStep stepX = AxisStep(f, AxisLength(f, false), canvas, 6, false);
    for (auto i = std::int64_t(FirstMultiple(f, std::int64_t{ax} - f.Ox, stepX.Units()));; ++i) {
        const double u = double(i) * stepX.Units();
        const std::int64_t x = std::int64_t{f.Ox} + f.Pixels(u);
        if (x >= f.W || u > 1e18) break;
        if (x <= ax) continue;
        if (stepX.Exponent < 0 || std::fmod(u, tick) != 0)
            canvas.Line({int(x), f.AxisY() - 3}, {int(x), f.AxisY() + 4});
        const std::string text = stepX.Text(i, sep);
        // A pixel below the tick's end, so that the tick does not touch the number.
        const TLabelBox box{text, int(x) - canvas.TextWidth(text) / 2, f.AxisY() + 6,
                            canvas.TextWidth(text), th};
        if (box.X + box.W > f.W || !placer.Free(box)) continue;
        placer.Take(box);
        canvas.TextOut(box.X, box.Y, text);
    }
    // x2: right-aligned left of the tick, centred on it.
    const TAxisStep stepY = AxisStep(f, AxisLength(f, true), canvas, 2, true);
    for (auto i = std::int64_t(FirstMultiple(f, std::int64_t{f.OriginY()} - ay, stepY.Units()));;
         ++i) {
        const double u = double(i) * stepY.Units();
        const std::int64_t y = std::int64_t{f.OriginY()} - f.Pixels(u);
        if (y < 0 || u > 1e18) break;
        if (y >= ay) continue;
        if (stepY.Exponent < 0 || std::fmod(u, tick) != 0)
            canvas.Line({ax - 3, int(y)}, {ax + 4, int(y)});
        const std::string text = stepY.Text(i, sep);
        const int w = canvas.TextWidth(text);
        const TLabelBox box{text, ax - 6 - w, int(y) - th / 2, w, th};
        if (box.X < 0 || box.Y < 0 || !placer.Free(box)) continue;
        placer.Take(box);
        canvas.TextOut(box.X, box.Y, text);
    }
}

namespace {

// The conditions' patterns, and none of them is the level line's, the hull's or the integer
// level line's below.
constexpr TDash ConditionDashes[] = {
    {},                  // solid
    {8, 4},              // dashes
    {2, 3},              // dots
    {9, 3, 2, 3},        // dash and dot
    {4, 4},              // short dashes
    {12, 3, 5, 3},       // long and short
    {2, 7},              // far dots
    {12, 3, 2, 3, 2, 3}, // dash and two dots
};
constexpr TDash LevelDash{24, 6};
constexpr TDash HullDash{1, 2};
constexpr TDash IntegerLevelDash{6, 2};

} // namespace

TColor ConditionColor(std::size_t i) {
    static constexpr TColor palette[] = {RGB(0, 0, 160),  RGB(160, 0, 160), RGB(0, 110, 110),
                                         RGB(150, 70, 0), RGB(200, 0, 90),  RGB(90, 90, 0),
                                         RGB(0, 120, 0),  RGB(90, 0, 200)};
    return palette[i % 8];
}

TDash ConditionDash(std::size_t i) {
    // The pattern moves on by one after every eight colours: the pairs repeat after 64.
    return ConditionDashes[(i + i / 8) % 8];
}

TLineStyle ConditionStyle(std::size_t i) {
    return {ConditionColor(i), ConditionDash(i), 1};
}

TLineStyle LevelLineStyle() {
    return {clRed, LevelDash, 2};
}

TLineStyle OptimalEdgeStyle() {
    return {clRed, {}, 3};
}

TLineStyle IntegerHullStyle() {
    return {RGB(0, 90, 230), HullDash, 2};
}

TLineStyle IntegerLevelStyle() {
    return {RGB(0, 0, 160), IntegerLevelDash, 2};
}

void DashedLine(TCanvas& canvas, TPoint a, TPoint b, TDash dash) {
    canvas.DashedLine(a, b, dash);
}

void StyledLine(TCanvas& canvas, TPoint a, TPoint b, TDash dash, int width) {
    const bool steep = std::abs(b.Y - a.Y) > std::abs(b.X - a.X);
    for (int d = 0; d < width; ++d) {
        const TPoint o = steep ? TPoint{d, 0} : TPoint{0, d};
        DashedLine(canvas, {a.X + o.X, a.Y + o.Y}, {b.X + o.X, b.Y + o.Y}, dash);
    }
}

std::optional<std::pair<TPixelPoint, TPixelPoint>> InQuadrant(TPixelPoint a, TPixelPoint b,
                                                              const TFrame& f) {
    // Liang and Barsky against x >= AxisX, x <= W + 2, y >= -2, y <= AxisY.
    double t0 = 0, t1 = 1;
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.X - f.AxisX(), f.W + 2.0 - a.X, a.Y + 2.0, double(f.AxisY()) - a.Y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return std::nullopt;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return std::pair{TPixelPoint{a.X + t0 * dx, a.Y + t0 * dy},
                     TPixelPoint{a.X + t1 * dx, a.Y + t1 * dy}};
}

void DrawConditionLines(TCanvas& canvas, const TFrame& f, std::span<const TCondition> conds,
                        int width) {
    const TCanvasSaver saver(canvas);
    struct TDrawn {
        TPoint P, Q;
        std::size_t Index;
    };
    std::vector<TDrawn> lines;
    lines.reserve(conds.size());
    for (std::size_t i = 0; i < conds.size(); ++i) {
        const auto across = ConditionLineAcross(conds[i], f);
        if (!across) continue;
        const auto seg = InQuadrant(across->first, across->second, f);
        if (!seg) continue;
        lines.push_back({Nearest(seg->first), Nearest(seg->second), i});
    }
    // A line on the same pixels in the same style as a later one is left out: the later one
    // paints the same pixels over whatever lay between, so the picture is the same pixel for
    // pixel. 1,000,000 sides at 800 x 600 have about 200,000 different ones, and drawing every
    // line was a fifth of the picture's time. The later lines are looked up in a table of
    // their places, open addressing with linear probing (a set of nodes took as long as
    // drawing the lines it saved).
    auto same = [&](const TDrawn& a, const TDrawn& b) {
        const TLineStyle sa = ConditionStyle(a.Index), sb = ConditionStyle(b.Index);
        return a.P == b.P && a.Q == b.Q && sa.Color == sb.Color && sa.Dash == sb.Dash &&
               sa.Width == sb.Width;
    };
    auto hash = [&](const TDrawn& d) {
        const TLineStyle st = ConditionStyle(d.Index);
        std::uint64_t h = 0xcbf29ce484222325u;
        auto mix = [&](std::uint64_t v) { h = (h ^ v) * 0x100000001B3u; };
        mix(std::uint64_t(std::uint32_t(d.P.X)) << 32 | std::uint32_t(d.P.Y));
        mix(std::uint64_t(std::uint32_t(d.Q.X)) << 32 | std::uint32_t(d.Q.Y));
        mix(std::uint64_t(st.Color) << 8 | std::uint32_t(st.Width));
        for (int r = 0; r < st.Dash.Count; ++r)
            mix(std::uint64_t(std::uint32_t(st.Dash.Runs[r])));
        return h ^ h >> 31;
    };
    std::vector<bool> drawn(lines.size(), true);
    if (lines.size() > 1) {
        std::size_t size = 2;
        while (size < 2 * lines.size())
            size *= 2;
        constexpr std::size_t empty = SIZE_MAX;
        std::vector<std::size_t> table(size, empty);
        for (std::size_t k = lines.size(); k-- > 0;) {
            std::size_t at = hash(lines[k]) & (size - 1);
            while (table[at] != empty && !same(lines[table[at]], lines[k]))
                at = (at + 1) & (size - 1);
            if (table[at] == empty)
                table[at] = k;
            else
                drawn[k] = false;
        }
    }
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!drawn[k]) continue;
        const TLineStyle style = ConditionStyle(lines[k].Index);
        canvas.Pen.Color = style.Color;
        StyledLine(canvas, lines[k].P, lines[k].Q, style.Dash, width * style.Width);
    }
}

std::string ConditionNumberText(std::size_t i) {
    return "(" + std::to_string(i + 1) + ")";
}

std::vector<TColoredLabel> PlaceConditionNumbers(const TCanvas& canvas, const TFrame& f,
                                                 std::span<const TCondition> conds,
                                                 TLabelPlacer& placer) {
    std::vector<TColoredLabel> numbers;
    const int th = LabelHeight(canvas);
    const TPixelPoint origin{double(f.AxisX()), double(f.AxisY())};
    // Once many numbers in a row have found no free place the picture is full of them: the
    // rest of the lines go without looking for room in vain.
    int missed = 0;
    for (std::size_t i = 0; i < conds.size() && missed < 32; ++i) {
        const std::string text = ConditionNumberText(i);
        placer.SetColor(ConditionColor(i));
        // The first conditions always carry their numbers: where no free place is found, on a
        // box where it overlaps least; a line that misses the quadrant is named at the frame's
        // edge nearest to it.
        const bool always = i < AlwaysNumbered;
        const TPixelPoint middle{(f.AxisX() + f.W) / 2.0, f.AxisY() / 2.0};
        const auto across = ConditionLineAcross(conds[i], f);
        const auto seg = across ? InQuadrant(across->first, across->second, f) : std::nullopt;
        if (!seg) {
            if (!always || (conds[i].X1 == 0 && conds[i].X2 == 0)) continue;
            // The line's point nearest the quadrant's middle, in pixels, held at the edge.
            const double a = conds[i].X1, b = conds[i].X2, r = conds[i].Rhs;
            const double mx = f.Units(std::int64_t(middle.X) - f.Ox),
                         my = f.Units(f.OriginY() - std::int64_t(middle.Y));
            const double k = (r - a * mx - b * my) / (a * a + b * b);
            TPixelPoint near{f.PixelX(mx + k * a), f.PixelY(my + k * b)};
            if (!std::isfinite(near.X) || !std::isfinite(near.Y)) continue;
            near.X = std::clamp(near.X, f.AxisX() + 2.0, f.W - 3.0);
            near.Y = std::clamp(near.Y, 2.0, f.AxisY() - 3.0);
            if (const auto box = placer.PlaceBoxed(text, LabelWidth(canvas, text), th, near,
                                                   {middle.X - near.X, middle.Y - near.Y}))
                numbers.push_back({*box, ConditionColor(i)});
            continue;
        }
        // The number at the end farther from the origin, pulled into the picture, on the side
        // of the picture's middle.
        auto dist = [&](TPixelPoint x) { return std::hypot(x.X - origin.X, x.Y - origin.Y); };
        const bool farFirst = dist(seg->first) > dist(seg->second);
        TPixelPoint end = farFirst ? seg->first : seg->second;
        end.X = std::clamp(end.X, 2.0, f.W - 3.0);
        end.Y = std::clamp(end.Y, 2.0, f.H - 3.0);
        auto box = placer.PlaceIfFree(text, LabelWidth(canvas, text), th, end,
                                      {f.W / 2.0 - end.X, f.H / 2.0 - end.Y});
        // Else on a box of its own, which stays readable whatever is drawn near it later
        // (the sweep's line and its label).
        if (!box && always) {
            box = placer.PlaceBoxed(text, LabelWidth(canvas, text), th, end,
                                    {f.W / 2.0 - end.X, f.H / 2.0 - end.Y});
        }
        missed = box ? 0 : missed + 1;
        if (box) numbers.push_back({*box, ConditionColor(i)});
    }
    return numbers;
}

void DrawLabel(TCanvas& canvas, const TLabelBox& box, TColor color, int pad) {
    const TCanvasSaver saver(canvas);
    if (box.Boxed) {
        canvas.Pen.Color = color;
        canvas.Brush.SetColor(clWhite);
        canvas.Rectangle(box.X, box.Y, box.X + box.W, box.Y + box.H);
    }
    // A free label's text stands on a light halo of its own box: it reads over a line or the
    // brick fill that passes close, in colour and in greyscale alike.
    if (box.Boxed)
        canvas.Brush.SetStyle(TBrushStyle::Clear);
    else
        canvas.Brush.SetColor(LabelHalo);
    canvas.Font.Color = color;
    canvas.TextOut(box.X + 2 + pad, box.Y + 1 + pad, box.Text);
}

} // namespace tesselo
