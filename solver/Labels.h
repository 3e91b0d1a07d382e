#pragma once
// Text on the picture that must stay readable: each label gets a box that overlaps no other.
#include "Canvas.h"
#include "Picture.h"
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tesselo {

struct TLabelBox {
    std::string Text;
    int X = 0, Y = 0, W = 0, H = 0; // top-left corner and size, in pixels
    // No free place was found: the label stands on an opaque white box with a thin border in
    // its own colour, which hides whatever lies under it.
    bool Boxed = false;
    TColor Color = clBlack; // the text's colour
    bool Overlaps(const TLabelBox& o) const {
        return X < o.X + o.W && o.X < X + W && Y < o.Y + o.H && o.Y < Y + H;
    }
};

// Keeps the boxes already taken on a picture of w x h pixels, and finds room for new labels.
// The boxes are filed in square cells of the picture, so that a new box is held against the
// few boxes near it, not against every one: a picture of thousands of lines stays quick.
class TLabelPlacer {
  public:
    TLabelPlacer(int w, int h);
    // As a new placer of w x h pixels, with nothing taken.
    void Reset(int w, int h);

    // A box no label may ever cover, however crowded the picture: the answer itself (the
    // optimal vertex, the optimal edge, the unbounded arrow and its word). Place and
    // PlaceIfFree pass over every place that overlaps one.
    void Forbid(const TLabelBox& box) {
        forbidden_.push_back(box);
        Block(box.X, box.Y, box.W, box.H);
    }
    bool Forbidden(const TLabelBox& box) const {
        for (const TLabelBox& f : forbidden_)
            if (f.Overlaps(box)) return true;
        return false;
    }
    const std::vector<TLabelBox>& ForbiddenBoxes() const { return forbidden_; }
    // True when the box meets a label already placed (held two pixels apart sideways and one
    // up and down, as labels are).
    bool MeetsLabel(const TLabelBox& box) const;
    // Marks a box as taken without being a label (a vertex's circle, say).
    void Block(int x, int y, int w, int h) { File({"", x, y, w, h}, false); }
    // Takes the box as it is, whether or not it is free (the axes' names).
    void Take(const TLabelBox& box) { File(box, true); }
    bool Free(const TLabelBox& box) const;
    // Marks one pixel of the picture as ink (a line's pixel): no label is placed over it.
    void TakePixel(int x, int y) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        const std::size_t bx = std::size_t(x) + Margin;
        taken_[(std::size_t(y) + Margin) * stride_ + bx / 64] |= std::uint64_t(1) << (bx % 64);
    }
    // Marks as ink each pixel x of row y (0 <= x < width) whose colour ink(colour) holds for,
    // 64 pixels to a word of the taken bits: a picture of 1920 x 1080 pixels one by one took
    // a fifth of a what-if update.
    template <typename F> void TakeRow(int y, const std::uint32_t* row, int width, F ink) {
        static_assert(Margin % 64 == 0); // pixel x is bit x % 64 of word x / 64 + Margin / 64
        if (y < 0 || y >= h_) return;
        std::uint64_t* words = taken_.data() + (std::size_t(y) + Margin) * stride_ + Margin / 64;
        const int n = std::min(width, w_);
        for (int x0 = 0; x0 < n; x0 += 64) {
            // A byte for each pixel (a loop the compiler does several pixels at a time), then
            // eight bytes of 0 or 1 into eight bits at once: byte i (bit 8i) times the factor's
            // bit 56 - 7i lands on bit 56 + i, and no other product reaches bits 56 to 63
            // (checked for all 256 bytes).
            std::uint8_t flags[64] = {};
            const int end = std::min(64, n - x0);
            for (int i = 0; i < end; ++i)
                flags[i] = ink(row[x0 + i] & 0xFFFFFFu) ? 1 : 0;
            std::uint64_t bits = 0;
            for (int b = 0; b < 8; ++b) {
                std::uint64_t eight = 0; // byte j of it is pixel 8b + j, whatever the endianness
                for (int j = 0; j < 8; ++j)
                    eight |= std::uint64_t(flags[8 * b + j]) << (8 * j);
                bits |= ((eight * 0x0102040810204080u) >> 56) << (8 * b);
            }
            words[x0 / 64] |= bits;
        }
    }
    // A box for text of w x h pixels near anchor, tried first in the direction dir (pixels, any
    // length) and then turning away from it step by step, at growing distances: the first that
    // lies within the picture, is free, and (when avoid is not empty) keeps its centre out of
    // that polygon. When none is, the one within the picture that overlaps least, Boxed.
    TLabelBox Place(const std::string& text, int w, int h, TPixelPoint anchor, TPixelPoint dir,
                    const TPoly& avoid = {});
    // The same, the label on its own box wherever it goes.
    // It never meets another label: nothing when no such place is left.
    std::optional<TLabelBox> PlaceBoxed(const std::string& text, int w, int h, TPixelPoint anchor,
                                        TPixelPoint dir);
    // The same, but only a free place will do: nothing when there is none.
    std::optional<TLabelBox> PlaceIfFree(const std::string& text, int w, int h, TPixelPoint anchor,
                                         TPixelPoint dir, const TPoly& avoid = {});
    const std::vector<TLabelBox>& Labels() const { return labels_; }
    // The colour of the labels Place and PlaceIfFree give from now on.
    void SetColor(TColor color) { color_ = color; }

  private:
    static constexpr int Cell = 16;
    bool Inside(const TLabelBox& b) const {
        return b.X >= 0 && b.Y >= 0 && b.X + b.W <= w_ && b.Y + b.H <= h_;
    }
    void File(const TLabelBox& box, bool label);
    template <typename F> void ForCells(const TLabelBox& b, F f) const;
    long Overlap(const TLabelBox& b) const;
    long TakenPixels(const TLabelBox& b) const;
    std::optional<TLabelBox> Search(const std::string& text, int w, int h, TPixelPoint anchor,
                                    TPixelPoint dir, const TPoly& avoid, bool weigh,
                                    TLabelBox& best, long& bestOverlap) const;
    // The pixels some box covers, one bit each, over the picture and a margin round it: a box
    // within that area is free exactly when none of its pixels is taken, however many boxes
    // are near. Boxes that reach beyond it are held against the cells' lists instead.
    static constexpr int Margin = 64;
    bool InTaken(const TLabelBox& b) const {
        return b.X >= -Margin && b.Y >= -Margin && b.X + b.W <= w_ + Margin &&
               b.Y + b.H <= h_ + Margin;
    }
    void MarkTaken(const TLabelBox& b);
    bool AnyTaken(const TLabelBox& b) const;
    int w_, h_, cols_, rows_;
    std::vector<TLabelBox> labels_, boxes_;       // the labels; every box, labels included
    std::vector<std::vector<std::size_t>> cells_; // indices into boxes_, per cell
    // Indices into labels_, per cell: a label is held against the labels alone, and where a
    // hundred thousand vertex circles share the cells (10^5 sides with every extra) scanning
    // every box for the few labels among them took 95% of the picture's time (24 s, now 1 s).
    std::vector<std::vector<std::size_t>> labelCells_;
    std::size_t stride_; // 64-bit words per row of taken_
    std::vector<std::uint64_t> taken_;
    std::vector<TLabelBox> forbidden_;
    TColor color_ = clBlack;
};

// True when the point lies inside the polygon (even-odd rule).
bool InsidePoly(const TPoly& poly, double x, double y);
// True when InsidePoly holds for a point (x0 + k step, y0 + l step) with x < x1 and y < y1:
// one pass over the polygon for each row of points, not one for each point (a legend's box
// held against a region of 1,000 sides took 3 ms a corner).
bool AnyInsidePoly(const TPoly& poly, int x0, int x1, int y0, int y1, int step);

} // namespace tesselo
