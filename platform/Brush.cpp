#include "Brush.h"
#include <algorithm>
#include <cstring>

namespace tesselo {

void TBrush::SetColor(TColor c) {
    pattern_.reset();
    color_ = c;
    style_ = TBrushStyle::Solid;
}

void TBrush::SetStyle(TBrushStyle s) {
    pattern_.reset();
    style_ = s;
}

void TBrush::SetPattern(const TBitmap& tile) {
    color_ = clWhite;
    style_ = TBrushStyle::Solid;
    if (tile.Empty()) {
        pattern_.reset();
        return;
    }
    auto p = std::make_shared<Pattern>();
    p->Tile.Assign(tile);
    p->Width = tile.Width();
    const int repeats = std::max(1, 256 / p->Width);
    p->StripWidth = p->Width * repeats;
    p->Strips.resize(static_cast<std::size_t>(p->StripWidth) * tile.Height());
    for (int y = 0; y < tile.Height(); ++y)
        for (int r = 0; r < repeats; ++r)
            std::memcpy(&p->Strips[static_cast<std::size_t>(y) * p->StripWidth + r * p->Width],
                        tile.Row(y), sizeof(std::uint32_t) * p->Width);
    pattern_ = std::move(p);
}

static int Mod(int v, int m) {
    const int r = v % m;
    return r < 0 ? r + m : r;
}

TColor TBrush::ColorAt(int x, int y) const {
    if (!pattern_) return color_;
    return pattern_->Tile.Pixel(Mod(x, pattern_->Width), Mod(y, pattern_->Tile.Height()));
}

void TBrush::FillSpan(std::uint32_t* row, int y, int x0, int x1) const {
    if (x1 <= x0 || !Fills()) return;
    if (!pattern_) {
        std::fill(row + x0, row + x1, 0xFF000000u | color_);
        return;
    }
    const Pattern& p = *pattern_;
    const std::uint32_t* strip =
        p.Strips.data() + static_cast<std::size_t>(Mod(y, p.Tile.Height())) * p.StripWidth;
    // The strip is a whole number of tiles wide, so it can restart at the same phase.
    int x = x0;
    int phase = Mod(x, p.Width);
    while (x < x1) {
        const int n = std::min(x1 - x, p.StripWidth - phase);
        std::memcpy(row + x, strip + phase, sizeof(std::uint32_t) * n);
        x += n;
        phase = 0;
    }
}

} // namespace tesselo
