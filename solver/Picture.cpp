#include "Picture.h"
#include "Decorations.h"
#include <algorithm>
#include <cmath>

namespace tesselo {

TPixelPoint ToPixels(const TExactPoint& p, const TFrame& frame) {
    return {frame.PixelX(p.X1.ToDouble()), frame.PixelY(p.X2.ToDouble())};
}

TPoint Nearest(TPixelPoint p) {
    return {RoundToPixel(p.X), RoundToPixel(p.Y)};
}

namespace {

// One side of the clip box: keeps the points with Side(p) <= 0 (Sutherland and Hodgman).
template <typename F>
std::vector<TPixelPoint> ClipSide(const std::vector<TPixelPoint>& in, F side) {
    std::vector<TPixelPoint> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const TPixelPoint& a = in[(i + in.size() - 1) % in.size()];
        const TPixelPoint& b = in[i];
        const double sa = side(a), sb = side(b);
        if ((sa <= 0) != (sb <= 0)) {
            const double t = sa / (sa - sb);
            out.push_back({a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)});
        }
        if (sb <= 0) out.push_back(b);
    }
    return out;
}

constexpr double Spare = 2;

} // namespace

TPoly RegionPixels(const TExactRegion& region, const TFrame& frame) {
    std::vector<TPixelPoint> p;
    for (const TExactPoint& v : region.Vertices)
        p.push_back(ToPixels(v, frame));
    if (region.Kind == TRegionKind::Unbounded) {
        // Far enough along both rays that the closing edge between them lies beyond the
        // picture: the rays point into the first quadrant, at most a right angle apart.
        double reach = 4.0 * (frame.W + frame.H);
        for (const TPixelPoint& v : p)
            reach = std::max(reach, 4.0 * (std::fabs(v.X) + std::fabs(v.Y)));
        auto far = [&](TPixelPoint from, TDirection d) {
            const double len = std::hypot(double(d.DX1), double(d.DX2));
            return TPixelPoint{from.X + reach * double(d.DX1) / len,
                               from.Y - reach * double(d.DX2) / len};
        };
        const TPixelPoint in = far(p.front(), region.InRay), out = far(p.back(), region.OutRay);
        p.insert(p.begin(), in);
        p.push_back(out);
    }
    const double right = frame.W - 1 + Spare, bottom = frame.H - 1 + Spare;
    // A view's axes may stand at its margins, inside the plane's quadrant: the region ends at
    // them, off the axes' numbers.
    const double left = frame.View ? frame.AxisX() : -Spare,
                 axis = frame.View ? frame.AxisY() : bottom;
    p = ClipSide(p, [&](TPixelPoint q) { return q.X - right; });
    p = ClipSide(p, [&](TPixelPoint q) { return left - q.X; });
    p = ClipSide(p, [&](TPixelPoint q) { return q.Y - axis; });
    p = ClipSide(p, [&](TPixelPoint q) { return -Spare - q.Y; });
    TPoly poly;
    for (const TPixelPoint& q : p)
        poly.push_back(Nearest(q));
    DropRepeatedVertices(poly);
    return poly;
}

std::optional<std::pair<TPixelPoint, TPixelPoint>> LineInPicture(TPixelPoint p, TPixelPoint d,
                                                                 const TFrame& frame) {
    // Liang and Barsky: the range of t for which p + t·d stays within every side.
    double lo = -INFINITY, hi = INFINITY;
    auto side = [&](double q, double dq, double min, double max) {
        if (dq == 0) return q >= min && q <= max;
        double a = (min - q) / dq, b = (max - q) / dq;
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
        return lo <= hi;
    };
    if (!side(p.X, d.X, -Spare, frame.W - 1 + Spare) ||
        !side(p.Y, d.Y, -Spare, frame.H - 1 + Spare))
        return std::nullopt;
    return std::pair{TPixelPoint{p.X + lo * d.X, p.Y + lo * d.Y},
                     TPixelPoint{p.X + hi * d.X, p.Y + hi * d.Y}};
}

std::optional<std::pair<TPixelPoint, TPixelPoint>> ConditionLineAcross(const TCondition& c,
                                                                       const TFrame& frame) {
    const double a = c.X1, b = c.X2, r = c.Rhs, norm = a * a + b * b;
    if (norm == 0) return std::nullopt;
    // The line's point nearest the origin, and its direction, in pixels (y downward).
    const TPixelPoint on{frame.PixelX(a * r / norm), frame.PixelY(b * r / norm)};
    return LineInPicture(on, {b, a}, frame);
}

std::optional<std::pair<TPoint, TPoint>> ConditionLineInPicture(const TCondition& c,
                                                                const TFrame& frame) {
    const double a = c.X1, b = c.X2, r = c.Rhs;
    if (frame.View) { // a view's quadrant is the part of the picture its axes bound
        const auto across = ConditionLineAcross(c, frame);
        const auto seg = across ? InQuadrant(across->first, across->second, frame) : std::nullopt;
        if (!seg) return std::nullopt;
        TPoint p = Nearest(seg->first), q = Nearest(seg->second);
        if (q.Y > p.Y || (q.Y == p.Y && q.X < p.X)) std::swap(p, q);
        return std::pair{p, q};
    }
    if (a > 0 && b > 0 && r > 0) // both intercepts on the axes: the cut as always drawn
        return std::pair{TPoint{frame.X(r / a), frame.H - frame.Oy},
                         TPoint{frame.Ox, frame.Y(r / b)}};
    // Any other line: across the picture, then clipped to the quadrant.
    const auto seg = ConditionLineAcross(c, frame);
    if (!seg) return std::nullopt;
    TPixelPoint s = seg->first, e = seg->second;
    // Only the first quadrant: x from frame.Ox, y up to the x1 axis.
    auto clip = [&](TPixelPoint& from, const TPixelPoint& to) {
        if (from.X < frame.Ox && to.X != from.X) {
            const double t = (frame.Ox - from.X) / (to.X - from.X);
            from = {double(frame.Ox), from.Y + t * (to.Y - from.Y)};
        }
        const double axis = frame.H - frame.Oy;
        if (from.Y > axis && to.Y != from.Y) {
            const double t = (axis - from.Y) / (to.Y - from.Y);
            from = {from.X + t * (to.X - from.X), axis};
        }
    };
    clip(s, e);
    clip(e, s);
    if (s.X < frame.Ox - 0.5 || e.X < frame.Ox - 0.5 || s.Y > frame.H - frame.Oy + 0.5 ||
        e.Y > frame.H - frame.Oy + 0.5)
        return std::nullopt; // the line misses the quadrant
    TPoint p = Nearest(s), q = Nearest(e);
    if (q.Y > p.Y || (q.Y == p.Y && q.X < p.X)) std::swap(p, q);
    return std::pair{p, q};
}

} // namespace tesselo
