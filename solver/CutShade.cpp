// Detail mode's stop: what the new condition keeps and what it removes, over the picture as it
// stands.
#include "Decorations.h"
#include "Picture.h"
#include "Renderer.h"
#include "Sider.h"
#include "Translate.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace tesselo {

namespace {

// The side kept: light green diagonals one way, far apart; the side removed: dark red
// cross-hatching, both ways and close. In greyscale, and to a reader who does not tell red
// from green, the two still differ in pattern and weight; the words on each side say it too.
constexpr TColor KeptShade = RGB(110, 200, 110);
constexpr TColor RemovedHatch = RGB(170, 40, 40);
constexpr int KeptSpacing = 7;  // pixels between the kept side's diagonals
constexpr int HatchSpacing = 6; // ... the removed side's, each way

} // namespace

// The side of a pixel is read from X1·x1 + X2·x2 - Rhs at its problem coordinates, in doubles:
// it only places pixels, the region itself was decided exactly. Each side is covered with
// diagonals through the canvas (so that the stop's picture is shapes like any other): along a
// diagonal the side's value is linear, so the part on one side is one stretch of it.
void TRenderer::DrawCutShade(const TCondition& c, std::size_t index) {
    const int w = picture_.Width(), h = picture_.Height();
    if (w <= 0 || h <= 0) return;
    const double unit = frame_.Units(1); // problem units a pixel
    // The side's value at pixel (x, y).
    auto side = [&](double x, double y) {
        return double(c.X1) * (x - frame_.Ox) * unit +
               double(c.X2) * (double(frame_.OriginY()) - y) * unit - double(c.Rhs);
    };
    const TCanvasSaver saver(canvas_);
    // Diagonals y = k - x (down == -1) or y = x - k (down == +1), k a multiple of spacing, each
    // drawn where the side's value has the sign wanted (+1: >= 0, -1: <= 0).
    auto hatch = [&](int down, int spacing, int wanted, TColor color) {
        canvas_.Pen.Color = color;
        const int from = down < 0 ? 0 : -(h - 1), to = down < 0 ? w + h - 2 : w - 1;
        for (int k = from - from % spacing; k <= to; k += spacing) {
            // x runs where the diagonal lies inside the picture.
            double x0 = down < 0 ? std::max(0, k - (h - 1)) : std::max(0, k);
            double x1 = down < 0 ? std::min(w - 1, k) : std::min(w - 1, k + h - 1);
            auto yAt = [&](double x) { return down < 0 ? k - x : x - k; };
            const double v0 = side(x0, yAt(x0)), v1 = side(x1, yAt(x1));
            const double slope = x1 > x0 ? (v1 - v0) / (x1 - x0) : 0;
            if (slope * wanted > 0)
                x0 = std::max(x0, x0 - v0 / slope);
            else if (slope * wanted < 0)
                x1 = std::min(x1, x0 - v0 / slope);
            else if (v0 * wanted < 0)
                continue;
            if (x0 > x1) continue;
            const int a = int(std::ceil(x0)), b = int(std::floor(x1));
            if (a > b) continue;
            canvas_.Line({a, int(yAt(a))}, {b + 1, int(yAt(b + 1))}); // the last pixel is left out
        }
    };
    const int keptSign = c.Rel == RelGreaterEqual ? 1 : -1;
    if (c.Rel != RelEqual) {
        hatch(+1, KeptSpacing, keptSign, KeptShade);
        hatch(-1, HatchSpacing, -keptSign, RemovedHatch);
        hatch(+1, HatchSpacing, -keptSign, RemovedHatch);
    } else { // only the line is kept: both sides go
        for (const int sign : {1, -1}) {
            hatch(-1, HatchSpacing, sign, RemovedHatch);
            hatch(+1, HatchSpacing, sign, RemovedHatch);
        }
    }
    // The words: "kept" on the side kept, "removed" on the other, each on a white box at the
    // first place a step away from the line's middle that lies on its side and in the picture.
    {
        const TCanvasSaver words(canvas_);
        const std::string kept = Tr("Picture", "kept"), removed = Tr("Picture", "removed");
        const double a = c.X1, b = c.X2, norm = std::hypot(a, b);
        // The line's point nearest the middle of the quadrant shown, in pixels.
        const double mx = frame_.Units(std::int64_t((frame_.W + frame_.AxisX()) / 2) - frame_.Ox),
                     my = frame_.Units(std::int64_t{frame_.OriginY()} - frame_.AxisY() +
                                       std::int64_t(frame_.AxisY() / 2));
        if (norm > 0) {
            const double k = (double(c.Rhs) - a * mx - b * my) / (norm * norm);
            const double px = frame_.PixelX(mx + k * a), py = frame_.PixelY(my + k * b);
            // The normal (a, b) points where the side's value grows: up is -y in pixels.
            const double nx = a / norm, ny = -b / norm;
            canvas_.Brush.SetColor(clWhite);
            auto say = [&](const std::string& text, int sign, TColor color) {
                const int tw = canvas_.TextWidth(text), th = canvas_.TextHeight(text);
                for (const double d : {40.0, 80.0, 20.0, 120.0}) {
                    const double cx = px + sign * nx * (d + tw / 2.0),
                                 cy = py + sign * ny * (d + th / 2.0);
                    const int x = int(std::lround(cx - tw / 2.0)),
                              y = int(std::lround(cy - th / 2.0));
                    if (x < 0 || y < 0 || x + tw > w || y + th > h) continue;
                    canvas_.Font.Color = color;
                    canvas_.TextOut(x, y, text);
                    return;
                }
            };
            if (c.Rel != RelEqual) {
                say(kept, keptSign, RGB(0, 100, 0));
                say(removed, -keptSign, RemovedHatch);
            } else {
                say(removed, 1, RemovedHatch);
                say(removed, -1, RemovedHatch);
            }
        }
    }
    const auto line = ConditionLineInPicture(c, frame_);
    if (!line) return;
    const TColor color = ConditionColor(index);
    canvas_.Pen.Color = color;
    // Two pixels wide, so that the line stands out of the shading.
    canvas_.Line(line->first, line->second);
    const bool steep =
        std::abs(line->second.Y - line->first.Y) > std::abs(line->second.X - line->first.X);
    // A cut with both intercepts is drawn to its intercepts, which may lie at the ends of the
    // pixel range: the neighbour is taken in 64 bits and held in the range.
    auto beside = [&](TPoint p) {
        return TPoint{RoundToPixel(double(p.X) + (steep ? 1 : 0)),
                      RoundToPixel(double(p.Y) + (steep ? 0 : 1))};
    };
    canvas_.Line(beside(line->first), beside(line->second));
    // The condition's number beside the middle of its line, on a white box, inside the picture
    // (the line's ends meet the axes' names).
    const std::int64_t middleX = (std::int64_t{line->first.X} + line->second.X) / 2,
                       middleY = (std::int64_t{line->first.Y} + line->second.Y) / 2;
    const std::string text = ConditionNumberText(index); // "(3)", as the list and legend say
    canvas_.Font.Color = color;
    canvas_.Brush.SetColor(clWhite);
    const int tw = canvas_.TextWidth(text), th = canvas_.TextHeight(text);
    auto inside = [](std::int64_t v, int room) {
        return int(std::clamp<std::int64_t>(v, 0, std::max(0, room)));
    };
    canvas_.TextOut(inside(middleX + 6, w - tw), inside(middleY - th / 2, h - th), text);
}

std::size_t TRenderer::ShapeCount() const {
    return canvas_.Recorder ? canvas_.Recorder->size() : 0;
}

void TRenderer::RestorePicture(const TBitmap& copy, std::size_t shapes) {
    picture_.Assign(copy);
    if (canvas_.Recorder && canvas_.Recorder->size() > shapes) canvas_.Recorder->resize(shapes);
}

TRenderer::TRebind& TRenderer::TRebind::operator=(const TRebind& other) {
    const TRenderer& from = *other.Owner;
    TRenderer& to = *Owner;
    auto own = [&](std::vector<TShape>* list) {
        if (list == &from.stillShapes_) return &to.stillShapes_;
        if (list == &from.markShapes_) return &to.markShapes_;
        if (list == &from.overShapes_) return &to.overShapes_;
        return list;
    };
    to.canvas_.Recorder = own(from.canvas_.Recorder);
    to.backgroundCanvas_.Recorder = own(from.backgroundCanvas_.Recorder);
    return *this;
}

} // namespace tesselo
