#include "Labels.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesselo {

TLabelPlacer::TLabelPlacer(int w, int h)
    : w_(w), h_(h), cols_(std::max(1, (w + Cell - 1) / Cell)),
      rows_(std::max(1, (h + Cell - 1) / Cell)), cells_(std::size_t(cols_) * rows_) {}

template <typename F> void TLabelPlacer::ForCells(const TLabelBox& b, F f) const {
    const int c0 = std::clamp(b.X / Cell, 0, cols_ - 1),
              c1 = std::clamp((b.X + b.W) / Cell, 0, cols_ - 1);
    const int r0 = std::clamp(b.Y / Cell, 0, rows_ - 1),
              r1 = std::clamp((b.Y + b.H) / Cell, 0, rows_ - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            f(std::size_t(r) * cols_ + c);
}

void TLabelPlacer::File(const TLabelBox& box, bool label) {
    if (label) labels_.push_back(box);
    boxes_.push_back(box);
    ForCells(box, [&](std::size_t cell) { cells_[cell].push_back(boxes_.size() - 1); });
}

// Boxes are held two pixels apart sideways and one up and down, so that no two labels touch.
long TLabelPlacer::Overlap(const TLabelBox& box) const {
    const TLabelBox b{box.Text, box.X - 2, box.Y - 1, box.W + 4, box.H + 2};
    long area = 0;
    ForCells(b, [&](std::size_t cell) {
        for (std::size_t i : cells_[cell]) {
            const TLabelBox& o = boxes_[i];
            if (b.Overlaps(o))
                area += long(std::min(b.X + b.W, o.X + o.W) - std::max(b.X, o.X)) *
                        (std::min(b.Y + b.H, o.Y + o.H) - std::max(b.Y, o.Y));
        }
    });
    return area; // a box filed in two cells counts twice: only the order matters
}

bool TLabelPlacer::Free(const TLabelBox& box) const {
    const TLabelBox b{box.Text, box.X - 2, box.Y - 1, box.W + 4, box.H + 2};
    bool hit = false;
    ForCells(b, [&](std::size_t cell) {
        if (hit) return; // one box in the way is enough
        for (std::size_t i : cells_[cell])
            if (b.Overlaps(boxes_[i])) {
                hit = true;
                return;
            }
    });
    return !hit;
}

bool InsidePoly(const TPoly& poly, double x, double y) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const double xi = poly[i].X, yi = poly[i].Y, xj = poly[j].X, yj = poly[j].Y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// Turning both ways from the preferred direction, 30 degrees at a time, at four distances:
// near places first, and among those the preferred direction first.
std::optional<TLabelBox> TLabelPlacer::Search(const std::string& text, int w, int h,
                                              TPixelPoint anchor, TPixelPoint dir,
                                              const TPoly& avoid, bool weigh, TLabelBox& best,
                                              long& bestOverlap) const {
    const double len = std::hypot(dir.X, dir.Y);
    const double base = len > 0 ? std::atan2(dir.Y, dir.X) : -std::numbers::pi / 4;
    for (const double r : {4.0, 9.0, 16.0, 26.0}) {
        for (int k = 0; k <= 12; ++k) {
            const int turn = (k + 1) / 2 * (k % 2 ? 1 : -1);
            const double a = base + turn * std::numbers::pi / 6;
            const double cx = anchor.X + std::cos(a) * (r + w / 2.0);
            const double cy = anchor.Y + std::sin(a) * (r + h / 2.0);
            const TLabelBox b{text, int(std::lround(cx - w / 2.0)), int(std::lround(cy - h / 2.0)),
                              w, h};
            if (!Inside(b)) continue;
            const bool free = Free(b);
            // Out of the polygon: its centre and its four corners (a box that reaches over
            // an edge would hide it).
            auto out = [&] {
                if (avoid.size() < 3) return true;
                for (const auto& [x, y] :
                     {std::pair{cx, cy}, std::pair{b.X - 1.0, b.Y - 1.0},
                      std::pair{b.X + b.W + 1.0, b.Y - 1.0}, std::pair{b.X - 1.0, b.Y + b.H + 1.0},
                      std::pair{b.X + b.W + 1.0, b.Y + b.H + 1.0}})
                    if (InsidePoly(avoid, x, y)) return false;
                return true;
            };
            if (free && out()) return b;
            // How much a taken place overlaps matters only when no place is free.
            if (!free && !weigh) continue;
            const long overlap = free ? 0 : Overlap(b);
            if (bestOverlap < 0 || overlap < bestOverlap) bestOverlap = overlap, best = b;
        }
    }
    return std::nullopt;
}

TLabelBox TLabelPlacer::Place(const std::string& text, int w, int h, TPixelPoint anchor,
                              TPixelPoint dir, const TPoly& avoid) {
    TLabelBox best{text, 0, 0, w, h};
    long bestOverlap = -1;
    if (const auto b = Search(text, w, h, anchor, dir, avoid, true, best, bestOverlap)) {
        File(*b, true);
        return *b;
    }
    if (bestOverlap < 0) { // nowhere within the picture: at the anchor, held inside
        best.X = std::max(0, std::min(int(anchor.X) + 5, w_ - w));
        best.Y = std::max(0, std::min(int(anchor.Y), h_ - h));
    }
    File(best, true);
    return best;
}

std::optional<TLabelBox> TLabelPlacer::PlaceIfFree(const std::string& text, int w, int h,
                                                   TPixelPoint anchor, TPixelPoint dir) {
    TLabelBox best;
    long bestOverlap = -1;
    auto b = Search(text, w, h, anchor, dir, {}, false, best, bestOverlap);
    if (!b && bestOverlap == 0) b = best;
    if (b) File(*b, true);
    return b;
}

} // namespace tesselo
