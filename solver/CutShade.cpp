// Detail mode's stop: what the new condition keeps and what it removes, over the picture as it
// stands.
#include "Decorations.h"
#include "Picture.h"
#include "Renderer.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace tesselo {

namespace {

constexpr TColor KeptTint = RGB(120, 210, 120);   // the side kept: a light green wash
constexpr TColor RemovedHatch = RGB(200, 90, 90); // the side removed: red hatching, faded
constexpr int HatchSpacing = 8;                   // pixels between the hatching's diagonals

// c blended toward tint by parts out of 8.
std::uint32_t Blend(std::uint32_t c, TColor tint, std::uint32_t parts) {
    auto channel = [&](int shift) {
        const std::uint32_t a = (c >> shift) & 0xFFu, b = (tint >> shift) & 0xFFu;
        return ((a * (8 - parts) + b * parts) / 8) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

} // namespace

// The side of a pixel's centre is read from X1·x1 + X2·x2 - Rhs at its problem coordinates, in
// doubles: it only colours pixels, the region itself was decided exactly.
void TRenderer::DrawCutShade(const TCondition& c, std::size_t index) {
    const int w = picture_.Width(), h = picture_.Height();
    const double unit = frame_.Units(1); // problem units a pixel
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = picture_.Row(y);
        const double x2 = double(std::int64_t{frame_.AxisY()} - y) * unit;
        for (int x = 0; x < w; ++x) {
            const double x1 = double(std::int64_t{x} - frame_.Ox) * unit;
            const double s = double(c.X1) * x1 + double(c.X2) * x2 - double(c.Rhs);
            const bool kept = c.Rel == RelGreaterEqual ? s >= 0
                              : c.Rel == RelEqual      ? false
                                                       : s <= 0;
            if (kept)
                row[x] = Blend(row[x], KeptTint, 3);
            else if ((x + y) % HatchSpacing < 2)
                row[x] = Blend(row[x], RemovedHatch, 5);
            else
                row[x] = Blend(row[x], clWhite, 4);
        }
    }
    const auto line = ConditionLineInPicture(c, frame_);
    if (!line) return;
    const TCanvasSaver saver(canvas_);
    const TColor color = ConditionColor(index);
    canvas_.Pen.Color = color;
    // Two pixels wide, so that the line stands out of the wash.
    canvas_.Line(line->first, line->second);
    const bool steep =
        std::abs(line->second.Y - line->first.Y) > std::abs(line->second.X - line->first.X);
    canvas_.Line({line->first.X + (steep ? 1 : 0), line->first.Y + (steep ? 0 : 1)},
                 {line->second.X + (steep ? 1 : 0), line->second.Y + (steep ? 0 : 1)});
    // The condition's number beside the middle of its line, on a white box, inside the picture
    // (the line's ends meet the axes' names).
    const TPoint middle{int((std::int64_t{line->first.X} + line->second.X) / 2),
                        int((std::int64_t{line->first.Y} + line->second.Y) / 2)};
    const std::string text = std::to_string(index + 1);
    canvas_.Font.Color = color;
    canvas_.Brush.SetColor(clWhite);
    const int tw = canvas_.TextWidth(text), th = canvas_.TextHeight(text);
    canvas_.TextOut(std::clamp(middle.X + 6, 0, std::max(0, w - tw)),
                    std::clamp(middle.Y - th / 2, 0, std::max(0, h - th)), text);
}

} // namespace tesselo
