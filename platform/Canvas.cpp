#include "Canvas.h"
#include <algorithm>
#include <cmath>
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

} // namespace

// A line steps along its major axis; the minor coordinate at step i is the exact one rounded
// half up, minor0 + s * floor((2 i dMinor + dMajor) / (2 dMajor)). Written in closed form so
// that the steps outside the bitmap can be skipped: a line is never walked pixel by pixel
// beyond the picture, however far away its end points lie.
void TCanvas::Line(TPoint from, TPoint to) {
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

void TCanvas::LineTo(int x, int y) {
    Line(penPos_, {x, y});
    penPos_ = {x, y};
}

void TCanvas::Polyline(std::span<const TPoint> points) {
    if (points.empty()) return;
    MoveTo(points[0].X, points[0].Y);
    for (std::size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].X, points[i].Y);
}

// Even-odd fill sampled at pixel centres, then the outline with the pen. A row's centre line
// y + 0.5 crosses the edge from a to b (a.Y != b.Y) when min(a.Y, b.Y) <= y < max(a.Y, b.Y):
// the edges are taken in order of their top row and dropped past their bottom one, so that a
// row looks at the edges that cross it, not at every edge of a polygon of thousands.
void TCanvas::Polygon(std::span<const TPoint> points) {
    if (points.empty()) return;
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
    Polyline(points);
    LineTo(points[0].X, points[0].Y);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const Box b = NormalBox(x1, y1, x2, y2);
    if (b.Right <= b.Left || b.Bottom <= b.Top) return;
    if (b.Right - b.Left > 2 && b.Bottom - b.Top > 2)
        FillRect(b.Left + 1, b.Top + 1, b.Right - 1, b.Bottom - 1);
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
    const Box b = NormalBox(x1, y1, x2, y2);
    const int top = std::max(b.Top, 0), bottom = std::min(b.Bottom, bitmap_->Height());
    const int left = std::max(b.Left, 0), right = std::min(b.Right, bitmap_->Width());
    for (int y = top; y < bottom; ++y)
        Brush.FillSpan(bitmap_->Row(y), y, left, right);
}

} // namespace tesselo
