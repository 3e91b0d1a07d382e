// SegmentCross, HalfPlaneTest and ClipPoly on any coordinates within a picture's range: no
// crash, and ClipPoly keeps no vertex from the dropped side (a crossing point may lie within
// a pixel of the line on either side).
#include "Sider.h"
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace tesselo;

namespace {

struct Reader {
    const std::uint8_t* Data;
    std::size_t Size;
    std::int32_t Coord() { // -20 to 4020: a picture of up to 4000 pixels and a little beyond
        std::uint16_t v = 0;
        if (Size >= 2) {
            std::memcpy(&v, Data, 2);
            Data += 2;
            Size -= 2;
        }
        return std::int32_t(v % 4041) - 20;
    }
};

double Distance(const std::int32_t l[4], TPoint v) {
    const double dx = double(l[2]) - l[0], dy = double(l[3]) - l[1];
    const double len = std::hypot(dx, dy);
    if (len == 0) return std::hypot(double(v.X) - l[0], double(v.Y) - l[1]);
    return std::fabs((double(v.X) - l[0]) * dy - (double(v.Y) - l[1]) * dx) / len;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader r{data, size};
    std::int32_t s[8];
    for (auto& v : s)
        v = r.Coord();
    double x, y;
    SegmentCross(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], x, y);
    if (!(x == NoCross && y == NoCross)) {
        // a crossing lies within both boxes widened by one pixel
        if (!(x > std::min(s[0], s[2]) - 1 && x < std::max(s[0], s[2]) + 1)) std::abort();
        if (!(y > std::min(s[5], s[7]) - 1 && y < std::max(s[5], s[7]) + 1)) std::abort();
    }
    (void)HalfPlaneTest(s[0], s[1], s[2], s[3], s[4], s[5]);

    const std::int32_t line[4] = {s[0], s[1], s[2], s[3]};
    const bool keepBelow = (size % 2) == 0;
    TPoly poly;
    while (r.Size >= 4 && poly.size() < 64)
        AddVertex(poly, {r.Coord(), r.Coord()});
    TPoly clipped = poly;
    ClipPoly(clipped, line[0], line[1], line[2], line[3], keepBelow);
    if (clipped.size() > 2 * poly.size() + 2) std::abort();
    for (const TPoint& v : clipped) {
        const bool kept = HalfPlaneTest(line[0], line[1], line[2], line[3], v.X, v.Y) != keepBelow;
        if (!kept && Distance(line, v) > 1.5) std::abort();
    }
    return 0;
}
