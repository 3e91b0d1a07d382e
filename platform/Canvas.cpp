#include "Canvas.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tesselo {

namespace {

__extension__ typedef __int128 Int128;

struct Box {
    int Left, Top, Right, Bottom; // right and bottom excluded
};

Box NormalBox(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The points without those that repeat the point before them (and, round a polygon, the last
// one that repeats the first): a line from a point to itself paints nothing and bounds
// nothing, so the picture is the same. A region of 1,000,000 vertices at 800 x 600 has a few
// thousand different pixels among them. The span is the points themselves when none repeats.
std::span<const TPoint> WithoutRepeats(std::span<const TPoint> points, bool closed,
                                       std::vector<TPoint>& kept) {
    std::size_t n = points.size();
    while (closed && n > 1 && points[n - 1] == points[0])
        --n;
    bool repeats = n < points.size();
    for (std::size_t i = 1; i < n && !repeats; ++i)
        repeats = points[i] == points[i - 1];
    if (!repeats) return points;
    kept.clear();
    for (std::size_t i = 0; i < n; ++i)
        if (kept.empty() || points[i] != kept.back()) kept.push_back(points[i]);
    return kept;
}

} // namespace

// A line steps along its major axis; the minor coordinate at step i is the exact one rounded
// half up, minor0 + s * floor((2 i dMinor + dMajor) / (2 dMajor)). Written in closed form so
// that the steps outside the bitmap can be skipped: a line is never walked pixel by pixel
// beyond the picture, however far away its end points lie.
void TCanvas::PaintLine(TPoint from, TPoint to) {
    const std::int64_t dx = std::int64_t{to.X} - from.X;
    const std::int64_t dy = std::int64_t{to.Y} - from.Y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t dMajor = xMajor ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t dMinor = xMajor ? std::llabs(dy) : std::llabs(dx);
    if (dMajor == 0) return; // P = Q: nothing to paint, Q itself is left out
    const int sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t major0 = xMajor ? from.X : from.Y;
    const std::int64_t minor0 = xMajor ? from.Y : from.X;
    const std::int64_t majorSize = xMajor ? bitmap_->Width() : bitmap_->Height();
    const std::int64_t minorSize = xMajor ? bitmap_->Height() : bitmap_->Width();
    if (majorSize <= 0 || minorSize <= 0) return;

    auto minorAt = [&](std::int64_t i) {
        const Int128 num = Int128{2} * i * dMinor + dMajor;
        return minor0 + sMinor * static_cast<std::int64_t>(num / (Int128{2} * dMajor));
    };
    // Steps whose major coordinate lies inside the bitmap: 0 <= major0 + sMajor * i < size.
    std::int64_t lo = 0, hi = dMajor - 1;
    if (sMajor > 0) {
        lo = std::max(lo, -major0);
        hi = std::min(hi, majorSize - 1 - major0);
    } else {
        lo = std::max(lo, major0 - (majorSize - 1));
        hi = std::min(hi, major0);
    }
    if (lo > hi) return;
    // The minor coordinate is monotone in i: find the first step at which it is inside.
    auto inside = [&](std::int64_t m) { return m >= 0 && m < minorSize; };
    auto before = [&](std::int64_t m) { return sMinor > 0 ? m < 0 : m >= minorSize; };
    std::int64_t a = lo, b = hi + 1;
    while (a < b) { // first i in [lo, hi] with minor not before the bitmap
        const std::int64_t mid = a + (b - a) / 2;
        if (before(minorAt(mid)))
            a = mid + 1;
        else
            b = mid;
    }
    if (a > hi) return;
    // From the first step on, the quotient of minorAt grows by the remainder's carries alone
    // (dMinor <= dMajor: at most one a step), so no division is needed per pixel. The
    // remainder stays below 2·dMajor <= 2^33.
    const Int128 first = Int128{2} * a * dMinor + dMajor;
    std::int64_t quotient = static_cast<std::int64_t>(first / (Int128{2} * dMajor));
    std::int64_t remainder = static_cast<std::int64_t>(first % (Int128{2} * dMajor));
    for (std::int64_t i = a; i <= hi; ++i) {
        const std::int64_t minor = minor0 + sMinor * quotient;
        remainder += 2 * dMinor;
        if (remainder >= 2 * dMajor) remainder -= 2 * dMajor, ++quotient;
        if (!inside(minor)) break;
        const std::int64_t major = major0 + sMajor * i;
        if (xMajor)
            bitmap_->SetPixel(static_cast<int>(major), static_cast<int>(minor), Pen.Color);
        else
            bitmap_->SetPixel(static_cast<int>(minor), static_cast<int>(major), Pen.Color);
    }
}

TShape TCanvas::Shape(TShapeKind kind, TPoint a, TPoint b) const {
    TShape s;
    s.Kind = kind;
    s.A = a;
    s.B = b;
    s.Pen = Pen;
    s.Brush = Brush;
    return s;
}

void TCanvas::Record(TShape shape) {
    if (Recorder != nullptr) Recorder->push_back(std::move(shape));
}

void TCanvas::Line(TPoint from, TPoint to) {
    if (Recorder != nullptr) Record(Shape(TShapeKind::Line, from, to));
    PaintLine(from, to);
}

void TCanvas::LineTo(int x, int y) {
    Line(penPos_, {x, y});
    penPos_ = {x, y};
}

void TCanvas::Polyline(std::span<const TPoint> input) {
    if (input.empty()) return;
    std::vector<TPoint> kept;
    const std::span<const TPoint> points = WithoutRepeats(input, false, kept);
    if (Recorder != nullptr) {
        TShape s = Shape(TShapeKind::Polyline);
        s.Points.assign(points.begin(), points.end());
        Record(std::move(s));
    }
    for (std::size_t i = 1; i < points.size(); ++i)
        PaintLine(points[i - 1], points[i]);
    penPos_ = points.back();
}

// Even-odd fill sampled at pixel centres, then the outline with the pen. A row's centre line
// y + 0.5 crosses the edge from a to b (a.Y != b.Y) when min(a.Y, b.Y) <= y < max(a.Y, b.Y):
// the edges are taken in order of their top row and dropped past their bottom one, so that a
// row looks at the edges that cross it, not at every edge of a polygon of thousands.
void TCanvas::Polygon(std::span<const TPoint> input) {
    if (input.empty()) return;
    std::vector<TPoint> kept;
    const std::span<const TPoint> points = WithoutRepeats(input, true, kept);
    if (Recorder != nullptr) {
        TShape s = Shape(TShapeKind::Polygon);
        s.Points.assign(points.begin(), points.end());
        Record(std::move(s));
    }
    const std::size_t n = points.size();
    if (Brush.Fills() && n >= 3) {
        struct Edge {
            TPoint A, B; // as the polygon runs: the crossing is computed from a, as always
            int Top, Bottom;
        };
        std::vector<Edge> edges;
        edges.reserve(n);
        std::int64_t minY = points[0].Y, maxY = points[0].Y;
        for (std::size_t i = 0; i < n; ++i) {
            const TPoint a = points[i], b = points[(i + 1) % n];
            minY = std::min<std::int64_t>(minY, a.Y);
            maxY = std::max<std::int64_t>(maxY, a.Y);
            if (a.Y != b.Y) edges.push_back({a, b, std::min(a.Y, b.Y), std::max(a.Y, b.Y)});
        }
        std::sort(edges.begin(), edges.end(),
                  [](const Edge& e, const Edge& f) { return e.Top < f.Top; });
        const int y0 = static_cast<int>(std::max<std::int64_t>(minY, 0));
        const int y1 = static_cast<int>(std::min<std::int64_t>(maxY, bitmap_->Height()));
        std::vector<const Edge*> active;
        std::size_t next = 0;
        std::vector<double> xs;
        for (int y = y0; y < y1; ++y) {
            const double yc = y + 0.5;
            for (; next < edges.size() && edges[next].Top <= y; ++next)
                active.push_back(&edges[next]);
            std::erase_if(active, [y](const Edge* e) { return e->Bottom <= y; });
            xs.clear();
            for (const Edge* e : active) {
                const TPoint a = e->A, b = e->B;
                const double ya = a.Y, yb = b.Y;
                xs.push_back(a.X + (yc - ya) * (double(b.X) - a.X) / (yb - ya));
            }
            std::sort(xs.begin(), xs.end());
            std::uint32_t* row = bitmap_->Row(y);
            const double w = bitmap_->Width();
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
                // pixels whose centre x + 0.5 lies in [xs[k], xs[k+1])
                const double from = std::clamp(std::ceil(xs[k] - 0.5), 0.0, w);
                const double to = std::clamp(std::ceil(xs[k + 1] - 0.5), 0.0, w);
                Brush.FillSpan(row, y, static_cast<int>(from), static_cast<int>(to));
            }
        }
    }
    for (std::size_t i = 1; i < n; ++i)
        PaintLine(points[i - 1], points[i]);
    PaintLine(points[n - 1], points[0]);
    penPos_ = points[0];
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (Recorder != nullptr) Record(Shape(TShapeKind::Rectangle, {x1, y1}, {x2, y2}));
    const Box b = NormalBox(x1, y1, x2, y2);
    if (b.Right <= b.Left || b.Bottom <= b.Top) return;
    if (b.Right - b.Left > 2 && b.Bottom - b.Top > 2)
        PaintFillRect(b.Left + 1, b.Top + 1, b.Right - 1, b.Bottom - 1);
    for (int x = b.Left; x < b.Right; ++x) {
        PlotPen(x, b.Top);
        PlotPen(x, b.Bottom - 1);
    }
    for (int y = b.Top; y < b.Bottom; ++y) {
        PlotPen(b.Left, y);
        PlotPen(b.Right - 1, y);
    }
}

// The ellipse inscribed in the box; a pixel is inside when its centre is. Inside pixels with
// a neighbour outside form the outline (pen), the rest the interior (brush).
void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (Recorder != nullptr) Record(Shape(TShapeKind::Ellipse, {x1, y1}, {x2, y2}));
    const Box b = NormalBox(x1, y1, x2, y2);
    if (b.Right <= b.Left || b.Bottom <= b.Top) return;
    const double cx = (double(b.Left) + b.Right) / 2, cy = (double(b.Top) + b.Bottom) / 2;
    const double rx = (double(b.Right) - b.Left) / 2, ry = (double(b.Bottom) - b.Top) / 2;
    auto in = [&](int x, int y) {
        if (x < b.Left || x >= b.Right || y < b.Top || y >= b.Bottom) return false;
        const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
        return u * u + v * v <= 1.0 + 1e-9;
    };
    const int top = std::max(b.Top, 0), bottom = std::min(b.Bottom, bitmap_->Height());
    const int left = std::max(b.Left, 0), right = std::min(b.Right, bitmap_->Width());
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            if (!in(x, y)) continue;
            if (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1))
                PlotPen(x, y);
            else if (Brush.Fills())
                PlotBrush(x, y);
        }
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2) {
    if (Recorder != nullptr) {
        const Box b = NormalBox(x1, y1, x2, y2);
        if (Brush.Fills() && b.Left <= 0 && b.Top <= 0 && b.Right >= bitmap_->Width() &&
            b.Bottom >= bitmap_->Height())
            Recorder->clear(); // all that was drawn before lies under it
        Record(Shape(TShapeKind::FillRect, {x1, y1}, {x2, y2}));
    }
    PaintFillRect(x1, y1, x2, y2);
}

void TCanvas::PaintFillRect(int x1, int y1, int x2, int y2) {
    const Box b = NormalBox(x1, y1, x2, y2);
    const int top = std::max(b.Top, 0), bottom = std::min(b.Bottom, bitmap_->Height());
    const int left = std::max(b.Left, 0), right = std::min(b.Right, bitmap_->Width());
    for (int y = top; y < bottom; ++y)
        Brush.FillSpan(bitmap_->Row(y), y, left, right);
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

void TCanvas::DashedLine(TPoint a, TPoint b, TDash dash) {
    // Runs of no length and negative ones paint nothing: a pattern without a painted step
    // is a solid line, as a dash of 0 always was.
    for (int i = 0; i < dash.Count; ++i)
        dash.Runs[i] = std::max(dash.Runs[i], 0);
    const std::int64_t period = dash.Period();
    if (period <= 0 ||
        dash.Runs[0] + (dash.Count > 2 ? dash.Runs[2] : 0) + (dash.Count > 4 ? dash.Runs[4] : 0) ==
            0)
        dash = TDash();
    if (Recorder != nullptr) {
        TShape s = Shape(TShapeKind::DashedLine, a, b);
        s.Dash = dash;
        Record(std::move(s));
    }
    if (dash.Solid()) {
        PaintLine(a, b);
        PaintLine(b, {b.X + 1, b.Y}); // the end pixel as well
        return;
    }
    // One pass along the longer axis, painting the steps that fall in a painted run.
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
    const auto steps = std::int64_t(std::max(std::fabs(dx), std::fabs(dy)));
    constexpr std::int32_t near = 1 << 20;
    auto small = [&](TPoint p) { return std::abs(p.X) <= near && std::abs(p.Y) <= near; };
    const bool exact = steps > 0 && small(a) && small(b);
    // Along the longer axis the coordinate moves by one a step, exactly (a + d·k/steps with
    // |d| = steps): only the other one is kept as a quotient and remainder.
    const bool xMajor = std::fabs(dx) >= std::fabs(dy);
    const std::int64_t major0 = xMajor ? a.X : a.Y;
    const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    TDashAxis minor(xMajor ? a.Y : a.X, xMajor ? std::int64_t{b.Y} - a.Y : std::int64_t{b.X} - a.X,
                    std::max<std::int64_t>(steps, 1));
    // The gaps are stepped over, not tested.
    for (std::int64_t from = 0; from <= steps;) {
        for (int r = 0; r < dash.Count && from <= steps; from += dash.Runs[r], ++r) {
            if (r % 2 != 0) continue;
            if (exact) minor.Start(from);
            for (std::int64_t k = from; k < from + dash.Runs[r] && k <= steps; ++k) {
                if (exact) {
                    const auto along = static_cast<int>(major0 + majorStep * k);
                    const int across = minor.At(k);
                    if (xMajor)
                        PlotPen(along, across);
                    else
                        PlotPen(across, along);
                    minor.Next();
                } else {
                    const double t = steps > 0 ? double(k) / double(steps) : 0;
                    PlotPen(RoundHalfAway(a.X + dx * t), RoundHalfAway(a.Y + dy * t));
                }
            }
        }
    }
}

namespace {

double Cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

} // namespace

void TCanvas::Tint(const TCone& cone, TColor shade) {
    if (Recorder != nullptr) {
        TShape s = Shape(TShapeKind::Tint);
        s.Cone = cone;
        s.Shade = shade;
        Record(std::move(s));
    }
    const double ax = cone.FromX, ay = cone.FromY, bx = cone.ToX, by = cone.ToY;
    const double turn = Cross(ax, ay, bx, by);
    const bool half = turn == 0 && ax * bx + ay * by < 0; // a straight angle
    auto inCone = [&](double px, double py) {
        if (half) return Cross(ax, ay, px, py) >= 0;
        if (turn == 0) return Cross(ax, ay, px, py) == 0 && ax * px + ay * py >= 0;
        if (turn > 0) return Cross(ax, ay, px, py) >= 0 && Cross(px, py, bx, by) >= 0;
        return Cross(ax, ay, px, py) >= 0 || Cross(px, py, bx, by) >= 0; // beyond half
    };
    // Three parts of the pixel's colour and one of the shade's.
    auto tinted = [&](TColor c) {
        auto mix = [&](int shift) {
            return (((c >> shift) & 0xFFu) * 3 + ((shade >> shift) & 0xFFu)) / 4 << shift;
        };
        return mix(16) | mix(8) | mix(0);
    };
    for (int y = 0; y < bitmap_->Height(); ++y)
        for (int x = 0; x < bitmap_->Width(); ++x) {
            const double px = x - cone.ApexX, py = cone.ApexY - y;
            if (inCone(px, py) || inCone(-px, -py))
                bitmap_->SetPixel(x, y, tinted(bitmap_->Pixel(x, y)));
        }
}

void TCanvas::Replay(const std::vector<TShape>& shapes) {
    const TCanvasSaver saver(*this);
    for (const TShape& s : shapes) {
        Pen = s.Pen;
        Brush = s.Brush;
        if (s.Kind == TShapeKind::Text) Font = s.Font;
        Draw(s);
    }
}

void TCanvas::Draw(const TShape& s) {
    switch (s.Kind) {
    case TShapeKind::Line:
        Line(s.A, s.B);
        break;
    case TShapeKind::DashedLine:
        DashedLine(s.A, s.B, s.Dash);
        break;
    case TShapeKind::Polyline:
        Polyline(s.Points);
        break;
    case TShapeKind::Polygon:
        Polygon(s.Points);
        break;
    case TShapeKind::Rectangle:
        Rectangle(s.A.X, s.A.Y, s.B.X, s.B.Y);
        break;
    case TShapeKind::Ellipse:
        Ellipse(s.A.X, s.A.Y, s.B.X, s.B.Y);
        break;
    case TShapeKind::FillRect:
        FillRect(s.A.X, s.A.Y, s.B.X, s.B.Y);
        break;
    case TShapeKind::Text:
        TextOut(s.A.X, s.A.Y, s.Text);
        break;
    case TShapeKind::Tint:
        Tint(s.Cone, s.Shade);
        break;
    }
}

} // namespace tesselo
