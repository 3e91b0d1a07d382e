#include "Sider.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace tesselo {

void AddVertex(TPoly& poly, TPoint pt) {
    // pt is a copy already, so a vertex of poly itself may be appended.
    poly.push_back(pt);
}

void ClearPoly(TPoly& poly) { poly.clear(); }

void FillPoly(const TPoly& poly, TCanvas& canvas, const TBitmap& pattern) {
    canvas.Brush.SetPattern(pattern);
    canvas.Polygon(poly);
}

void DrawPolyOutline(const TPoly& poly, TCanvas& canvas) {
    if (poly.empty()) return;
    canvas.Polyline(poly);
    canvas.Line(poly.back(), poly.front());
    for (const TPoint& v : poly) canvas.Rectangle(v.X - 2, v.Y - 2, v.X + 2, v.Y + 2);
}

void DrawVertexNumbers(const TPoly& poly, TCanvas& canvas) {
    for (std::size_t i = 0; i < poly.size(); ++i)
        canvas.TextOut(poly[i].X + 5, poly[i].Y, std::to_string(i));
}

bool HalfPlaneTest(double lx1, double ly1, double lx2, double ly2, double px, double py) {
    if (px == lx1) return py < ly1;
    if (px == lx2) return py < ly2;
    if (lx2 - lx1 == 0) return false;
    const double k = (ly2 - ly1) / (lx2 - lx1);
    const double b = ly1 - static_cast<long double>(k) * lx1;
    return static_cast<long double>(k) * px + b > py;
}

namespace {

// Slope of a segment, with 1e10 standing in for a vertical one.
double Slope(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if (x2 == x1) return 1e10;
    return (double(y2) - y1) / (double(x2) - x1);
}

bool WithinWidened(double v, std::int32_t e1, std::int32_t e2) {
    const double lo = double(std::min(e1, e2)) - 1, hi = double(std::max(e1, e2)) + 1;
    return lo < v && v < hi;
}

} // namespace

void SegmentCross(std::int32_t ax1, std::int32_t ay1, std::int32_t ax2, std::int32_t ay2,
                  std::int32_t bx1, std::int32_t by1, std::int32_t bx2, std::int32_t by2,
                  double& crossX, double& crossY) {
    crossX = crossY = NoCross;
    // Each segment's line as y = k x + c.
    const double kA = Slope(ax1, ay1, ax2, ay2);
    const double kB = Slope(bx1, by1, bx2, by2);
    const double cA = ay1 - static_cast<long double>(kA) * ax1;
    const double cB = by1 - static_cast<long double>(kB) * bx1;
    const double d = kB - kA;
    if (d == 0) return;
    const double r = 1 / d;
    // Cramer's rule for the two lines.
    const double x = (static_cast<long double>(cA) - cB) * r;
    const double y = (static_cast<long double>(kB) * cA - static_cast<long double>(kA) * cB) * r;
    if (WithinWidened(x, ax1, ax2) && WithinWidened(y, ay1, ay2) && WithinWidened(x, bx1, bx2) &&
        WithinWidened(y, by1, by2)) {
        crossX = x;
        crossY = y;
    }
}

void DropRepeatedVertices(TPoly& poly) {
    poly.erase(std::unique(poly.begin(), poly.end()), poly.end());
    if (poly.size() > 1 && poly.back() == poly.front()) poly.pop_back();
}

std::int32_t RoundToPixel(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(v); // the default rounding mode: nearest, ties to even
    if (r <= double(INT32_MIN)) return INT32_MIN;
    if (r >= double(INT32_MAX)) return INT32_MAX;
    return static_cast<std::int32_t>(r);
}

// One walk over the edges. Vertices on the kept side are taken once each (LastAdded guards the
// vertex shared by two edges); a crossing edge puts in its crossing point, rounded.
//
// The walk must never take a vertex from the dropped side, so an edge that crosses the line
// with both ends on the same side (the line passes through an end or within a pixel of it) is
// routed by its ends, not by the direction of the crossing: both ends kept, it is treated like
// a leaving edge (vertex i, then the crossing, whichever side is kept); both ends dropped, only
// the crossing point is taken.
void ClipPoly(TPoly& poly, std::int32_t lx1, std::int32_t ly1, std::int32_t lx2, std::int32_t ly2,
              bool keepBelow) {
    if (poly.empty()) return;
    AddVertex(poly, poly[0]);
    auto kept = [&](TPoint v) {
        return HalfPlaneTest(lx1, ly1, lx2, ly2, v.X, v.Y) != keepBelow;
    };
    TPoly clipped;
    clipped.reserve(poly.size() + 2);
    std::ptrdiff_t lastAdded = -1;
    const std::ptrdiff_t n = std::ptrdiff_t(poly.size()) - 1;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const TPoint from = poly[i], to = poly[i + 1];
        double cx, cy;
        SegmentCross(lx1, ly1, lx2, ly2, from.X, from.Y, to.X, to.Y, cx, cy);
        const bool fromKept = kept(from);
        if (cx == NoCross && cy == NoCross) {
            if (fromKept && i != lastAdded) AddVertex(clipped, from);
            continue;
        }
        const TPoint q{RoundToPixel(cx), RoundToPixel(cy)};
        const bool toKept = kept(to);
        if (fromKept) { // leaving, or both kept
            if (i != lastAdded) {
                AddVertex(clipped, from);
                lastAdded = i;
            }
            AddVertex(clipped, q);
        } else {
            AddVertex(clipped, q);
            if (toKept && i + 1 != lastAdded) { // entering
                AddVertex(clipped, to);
                lastAdded = i + 1;
            }
        }
    }
    ClearPoly(poly);
    if (!clipped.empty() && clipped.back() == clipped.front()) clipped.pop_back();
    poly = std::move(clipped);
}

} // namespace tesselo
