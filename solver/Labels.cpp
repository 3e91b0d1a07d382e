#include "Labels.h"
#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace tesselo {

TLabelPlacer::TLabelPlacer(int w, int h)
    : w_(w), h_(h), cols_(std::max(1, (w + Cell - 1) / Cell)),
      rows_(std::max(1, (h + Cell - 1) / Cell)), cells_(std::size_t(cols_) * rows_),
      labelCells_(cells_.size()), stride_((std::size_t(std::max(w, 0)) + 2 * Margin + 63) / 64),
      taken_(stride_ * (std::size_t(std::max(h, 0)) + 2 * Margin)) {}

// Bits x0 .. x1 - 1 of the row (in the taken area's own columns) as a run of words.
template <typename F> static void ForRowWords(int x0, int x1, F f) {
    for (int x = x0; x < x1;) {
        const int word = x / 64, bit = x % 64, n = std::min(64 - bit, x1 - x);
        const std::uint64_t mask = (n == 64 ? ~std::uint64_t(0) : ((std::uint64_t(1) << n) - 1))
                                   << bit;
        if (!f(std::size_t(word), mask)) return;
        x += n;
    }
}

void TLabelPlacer::Reset(int w, int h) {
    if (w != w_ || h != h_) {
        *this = TLabelPlacer(w, h);
        return;
    }
    // The same picture again: the lists and the bits are emptied, their memory kept.
    labels_.clear();
    boxes_.clear();
    forbidden_.clear();
    color_ = clBlack;
    for (auto& cell : cells_)
        cell.clear();
    for (auto& cell : labelCells_)
        cell.clear();
    std::fill(taken_.begin(), taken_.end(), 0);
}

void TLabelPlacer::MarkTaken(const TLabelBox& box) {
    // The part of the box within the taken area; the rest is kept in the cells' lists.
    const int x0 = std::max(box.X, -Margin) + Margin,
              x1 = std::min(box.X + box.W, w_ + Margin) + Margin;
    const int y0 = std::max(box.Y, -Margin) + Margin,
              y1 = std::min(box.Y + box.H, h_ + Margin) + Margin;
    for (int y = y0; y < y1; ++y)
        ForRowWords(x0, x1, [&](std::size_t word, std::uint64_t mask) {
            taken_[std::size_t(y) * stride_ + word] |= mask;
            return true;
        });
}

bool TLabelPlacer::AnyTaken(const TLabelBox& b) const {
    // Every row of the box has the same words and masks: at most three for a label (a box
    // wider than 128 pixels takes the general way).
    std::size_t words[3];
    std::uint64_t masks[3];
    int n = 0;
    ForRowWords(b.X + Margin, b.X + b.W + Margin, [&](std::size_t word, std::uint64_t mask) {
        if (n < 3) words[n] = word, masks[n] = mask;
        return ++n <= 3;
    });
    if (n > 3) {
        bool any = false;
        for (int y = b.Y + Margin; y < b.Y + b.H + Margin && !any; ++y)
            ForRowWords(b.X + Margin, b.X + b.W + Margin,
                        [&](std::size_t word, std::uint64_t mask) {
                            any = (taken_[std::size_t(y) * stride_ + word] & mask) != 0;
                            return !any;
                        });
        return any;
    }
    for (int y = b.Y + Margin; y < b.Y + b.H + Margin; ++y) {
        const std::uint64_t* row = taken_.data() + std::size_t(y) * stride_;
        for (int i = 0; i < n; ++i)
            if (row[words[i]] & masks[i]) return true;
    }
    return false;
}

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
    if (box.W > 0 && box.H > 0) MarkTaken(box);
    ForCells(box, [&](std::size_t cell) { cells_[cell].push_back(boxes_.size() - 1); });
    if (label)
        ForCells(box, [&](std::size_t cell) { labelCells_[cell].push_back(labels_.size() - 1); });
}

// The taken pixels within the box: boxes and lines' pixels alike.
long TLabelPlacer::TakenPixels(const TLabelBox& b) const {
    long n = 0;
    for (int y = b.Y + Margin; y < b.Y + b.H + Margin; ++y)
        ForRowWords(b.X + Margin, b.X + b.W + Margin, [&](std::size_t word, std::uint64_t mask) {
            n += std::popcount(taken_[std::size_t(y) * stride_ + word] & mask);
            return true;
        });
    return n;
}

// Boxes are held two pixels apart sideways and one up and down, so that no two labels touch.
long TLabelPlacer::Overlap(const TLabelBox& box) const {
    const TLabelBox b{box.Text, box.X - 2, box.Y - 1, box.W + 4, box.H + 2};
    if (InTaken(b)) return TakenPixels(b);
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
    if (InTaken(b)) return !AnyTaken(b);
    // Stops at the first box met: where thousands of vertex circles share a cell, a taken
    // place is known after a few of them.
    bool hit = false;
    ForCells(b, [&](std::size_t cell) {
        for (std::size_t i = 0; i < cells_[cell].size() && !hit; ++i)
            hit = b.Overlaps(boxes_[cells_[cell][i]]);
    });
    return !hit;
}

bool TLabelPlacer::MeetsLabel(const TLabelBox& box) const {
    const TLabelBox b{box.Text, box.X - 2, box.Y - 1, box.W + 4, box.H + 2};
    bool hit = false;
    ForCells(b, [&](std::size_t cell) {
        for (std::size_t i = 0; i < labelCells_[cell].size() && !hit; ++i)
            hit = b.Overlaps(labels_[labelCells_[cell][i]]);
    });
    return hit;
}

std::optional<TLabelBox> TLabelPlacer::PlaceBoxed(const std::string& text, int w, int h,
                                                  TPixelPoint anchor, TPixelPoint dir) {
    // The places round the anchor as Place tries them, then the whole picture four pixels
    // apart; the first, and then the least inked, that meets no label and nothing forbidden.
    TLabelBox best{text, 0, 0, w, h, true, color_};
    long bestInk = -1;
    double bestDistance = 0;
    auto consider = [&](int x, int y) {
        const TLabelBox b{text, x, y, w, h, true, color_};
        if (!Inside(b) || Forbidden(b) || MeetsLabel(b)) return;
        const long ink = Overlap(b);
        const double distance = std::hypot(x + w / 2.0 - anchor.X, y + h / 2.0 - anchor.Y);
        if (bestInk < 0 || ink < bestInk || (ink == bestInk && distance < bestDistance))
            best = b, bestInk = ink, bestDistance = distance;
    };
    const double base = std::atan2(dir.Y, dir.X);
    // Further rings before the whole picture: a number beside a legend or in a corner keeps
    // near its line, and the scan of the whole picture (a 1920 x 1080 picture of 1,000 lines
    // spent 30 of its 42 ms there, for one number) is left for a picture with no room near.
    for (const double r : {4.0, 9.0, 16.0, 26.0, 40.0, 60.0, 90.0, 135.0, 200.0}) {
        for (int k = 0; k < 12; ++k) {
            const double a = base + k * std::numbers::pi / 6;
            consider(RoundHalfAway(anchor.X + std::cos(a) * (r + w / 2.0) - w / 2.0),
                     RoundHalfAway(anchor.Y + std::sin(a) * (r + h / 2.0) - h / 2.0));
        }
        if (bestInk >= 0 && r >= 40) break; // as before where the near rings hold a place
    }
    if (bestInk < 0)
        for (int y = 0; y + h <= h_; y += 4)
            for (int x = 0; x + w <= w_; x += 4)
                consider(x, y);
    if (bestInk < 0) return std::nullopt;
    File(best, true);
    return best;
}

bool AnyInsidePoly(const TPoly& poly, int x0, int x1, int y0, int y1, int step) {
    if (poly.empty() || step <= 0) return false;
    std::vector<double> xs;
    for (int y = y0; y < y1; y += step) {
        // The crossings InsidePoly counts on this row, each computed as it computes them: a
        // point is inside when an odd number of them lie right of it.
        xs.clear();
        for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
            const double xi = poly[i].X, yi = poly[i].Y, xj = poly[j].X, yj = poly[j].Y;
            if ((yi > y) != (yj > y)) xs.push_back((xj - xi) * (y - yi) / (yj - yi) + xi);
        }
        if (xs.empty()) continue;
        std::sort(xs.begin(), xs.end());
        for (int x = x0; x < x1; x += step) {
            const auto right = xs.end() - std::upper_bound(xs.begin(), xs.end(), double(x));
            if (right % 2 == 1) return true;
        }
    }
    return false;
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
    // The 13 directions are the same at every distance: each one's cosine and sine are
    // computed when it is first tried, and only then, as most labels find a place early.
    double cosA[13], sinA[13];
    // An anchor far off the picture (an optimum beyond its edge) keeps lround's own result.
    auto round = [](double v) {
        return std::fabs(v) < 2147483648.0 ? RoundHalfAway(v) : int(std::lround(v));
    };
    int known = 0;
    for (const double r : {4.0, 9.0, 16.0, 26.0}) {
        for (int k = 0; k <= 12; ++k) {
            if (k == known) {
                const int turn = (k + 1) / 2 * (k % 2 ? 1 : -1);
                const double a = base + turn * std::numbers::pi / 6;
                cosA[k] = std::cos(a);
                sinA[k] = std::sin(a);
                ++known;
            }
            const double cx = anchor.X + cosA[k] * (r + w / 2.0);
            const double cy = anchor.Y + sinA[k] * (r + h / 2.0);
            const TLabelBox b{text, round(cx - w / 2.0), round(cy - h / 2.0), w, h, false, color_};
            if (!Inside(b)) continue;
            // A place that is not free is of no use unless overlaps are weighed: known first,
            // from the taken pixels' words, it spares the look at the labels near it (a fifth
            // of a what-if update's time, where a thousand vertices look for room).
            const bool free = Free(b);
            if (!free && !weigh) continue;
            // No label over the answer or over another label, however crowded.
            if (Forbidden(b) || MeetsLabel(b)) continue;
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
    TLabelBox best{text, 0, 0, w, h, false, color_};
    long bestOverlap = -1;
    if (const auto b = Search(text, w, h, anchor, dir, avoid, true, best, bestOverlap)) {
        File(*b, true);
        return *b;
    }
    if (bestOverlap < 0) {
        // Nowhere near the anchor: the place of the picture, four pixels apart, that covers
        // nothing forbidden and overlaps least, nearest the anchor among equals; at the
        // anchor, held inside, only when the whole picture is forbidden.
        best.X = std::max(0, std::min(int(anchor.X) + 5, w_ - w));
        best.Y = std::max(0, std::min(int(anchor.Y), h_ - h));
        double bestDistance = 0;
        for (int y = 0; y + h <= h_; y += 4)
            for (int x = 0; x + w <= w_; x += 4) {
                const TLabelBox b{text, x, y, w, h, false, color_};
                if (Forbidden(b) || MeetsLabel(b)) continue;
                const long overlap = Overlap(b);
                const double distance = std::hypot(x + w / 2.0 - anchor.X, y + h / 2.0 - anchor.Y);
                if (bestOverlap < 0 || overlap < bestOverlap ||
                    (overlap == bestOverlap && distance < bestDistance))
                    bestOverlap = overlap, best = b, bestDistance = distance;
            }
    }
    best.Boxed = bestOverlap != 0;
    File(best, true);
    return best;
}

std::optional<TLabelBox> TLabelPlacer::PlaceIfFree(const std::string& text, int w, int h,
                                                   TPixelPoint anchor, TPixelPoint dir,
                                                   const TPoly& avoid) {
    TLabelBox best;
    long bestOverlap = -1;
    auto b = Search(text, w, h, anchor, dir, avoid, false, best, bestOverlap);
    // A free place inside the polygon to avoid is no place.
    if (!b && bestOverlap == 0 && avoid.size() < 3) b = best;
    if (b) File(*b, true);
    return b;
}

} // namespace tesselo
