#include "Sider.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace tesselo {

void AddVertex(TPoly& poly, TPoint pt) {
    // pt is a copy already, so a vertex of poly itself may be appended.
    poly.push_back(pt);
}

void ClearPoly(TPoly& poly) {
    poly.clear();
}

namespace {

// The side test for one line, with its slope and offset worked out once for many points.
struct THalfPlane {
    double lx1, ly1, lx2, ly2;
    bool vertical;
    double k = 0, b = 0;

    THalfPlane(double x1, double y1, double x2, double y2)
        : lx1(x1), ly1(y1), lx2(x2), ly2(y2), vertical(x2 - x1 == 0) {
        if (!vertical) {
            k = (ly2 - ly1) / (lx2 - lx1);
            b = ly1 - static_cast<long double>(k) * lx1;
        }
    }

    // The rules in order: a point at an end's X is judged against that end; a vertical line
    // has nothing strictly above it; otherwise compare with the line's Y at extended precision.
    bool Above(double px, double py) const {
        if (px == lx1) return py < ly1;
        if (px == lx2) return py < ly2;
        if (vertical) return false;
        return static_cast<long double>(k) * px + b > py;
    }
};

} // namespace

bool HalfPlaneTest(double lx1, double ly1, double lx2, double ly2, double px, double py) {
    return THalfPlane(lx1, ly1, lx2, ly2).Above(px, py);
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
    const THalfPlane plane(lx1, ly1, lx2, ly2);
    auto kept = [&](TPoint v) { return plane.Above(v.X, v.Y) != keepBelow; };
    // An edge whose two ends lie on one side of the line, each more than three pixels from it,
    // meets the line more than two pixels beyond its nearer end, outside its box widened by one
    // pixel: SegmentCross would find nothing, so it is not asked. (For a vertex V the signed
    // distance is side(V) / |line|.)
    const double ldx = double(lx2) - lx1, ldy = double(ly2) - ly1;
    const double lineLength2 = ldx * ldx + ldy * ldy;
    auto side = [&](TPoint v) { return ldx * (double(v.Y) - ly1) - ldy * (double(v.X) - lx1); };
    auto farApart = [&](double a, double b) {
        return lineLength2 > 0 && ((a > 0 && b > 0) || (a < 0 && b < 0)) &&
               a * a > 9 * lineLength2 && b * b > 9 * lineLength2;
    };
    TPoly clipped;
    clipped.reserve(poly.size() + 2);
    std::ptrdiff_t lastAdded = -1;
    const std::ptrdiff_t n = std::ptrdiff_t(poly.size()) - 1;
    // Each vertex is tested once: the end of one edge is the start of the next.
    double sideFrom = side(poly[0]);
    bool fromKept = kept(poly[0]);
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        const TPoint from = poly[i], to = poly[i + 1];
        const double sideTo = side(to);
        const bool toKept = kept(to);
        double cx = NoCross, cy = NoCross;
        if (!farApart(sideFrom, sideTo))
            SegmentCross(lx1, ly1, lx2, ly2, from.X, from.Y, to.X, to.Y, cx, cy);
        if (cx == NoCross && cy == NoCross) {
            if (fromKept && i != lastAdded) AddVertex(clipped, from);
        } else {
            const TPoint q{RoundToPixel(cx), RoundToPixel(cy)};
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
        sideFrom = sideTo;
        fromKept = toKept;
    }
    ClearPoly(poly);
    if (!clipped.empty() && clipped.back() == clipped.front()) clipped.pop_back();
    poly = std::move(clipped);
}

} // namespace tesselo
