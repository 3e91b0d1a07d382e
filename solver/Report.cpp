#include "Decimal.h"
#include "Solver.h"
#include <cmath>

namespace tesselo {

const char* const NoFeasibleText = "Nincs lehetséges megoldás.";
const char* const UnboundedText = "A célfüggvény felülről nem korlátos, nincs optimális megoldás.";

std::string VertexLine(TPoint v, const TFrame& frame, char separator) {
    const double x1 = std::fabs(frame.Units(std::int64_t{OX} - v.X));
    const double x2 = std::fabs(frame.Units(std::int64_t{v.Y} - frame.H + OY));
    std::string s = " {x1=";
    s += FormatFixed2(x1, separator);
    s += "   ;   x2=";
    s += FormatFixed2(x2, separator);
    s += "}";
    return s;
}

std::vector<std::string> ReportLines(const TPoly& region, TPoint touch, const TFrame& frame,
                                     char separator) {
    std::vector<std::string> lines{"Lehetséges megoldások:"};
    for (const TPoint& v : region)
        lines.push_back(VertexLine(v, frame, separator));
    lines.emplace_back();
    // The vertex nearest to the last contact point; the first of equally near ones. Squared
    // distances in 64 bits order the vertices as the distances do.
    auto dist2 = [&](TPoint v) {
        const std::int64_t dx = std::int64_t{touch.X} - v.X, dy = std::int64_t{touch.Y} - v.Y;
        return dx * dx + dy * dy;
    };
    std::size_t best = 0;
    for (std::size_t j = 1; j < region.size(); ++j)
        if (dist2(region[best]) > dist2(region[j])) best = j;
    lines.emplace_back("Optimális megoldás:");
    if (!region.empty()) lines.push_back(VertexLine(region[best], frame, separator));
    return lines;
}

TBitmap MakeBrickPattern() {
    constexpr TColor mortar = RGB(254, 166, 1), brick = RGB(198, 255, 198);
    TBitmap b(16, 16, brick);
    for (int y = 0; y < 16; ++y) {
        if (y % 4 == 3) {
            for (int x = 0; x < 16; ++x)
                b.SetPixel(x, y, mortar);
            continue;
        }
        // The joints shift from course to course: columns 0, 4, 1, 5 (and 8 further on).
        static constexpr int joint[4] = {0, 4, 1, 5};
        const int c = joint[y / 4];
        b.SetPixel(c, y, mortar);
        b.SetPixel(c + 8, y, mortar);
    }
    return b;
}

} // namespace tesselo
