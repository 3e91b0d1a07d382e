#pragma once
#include "Bitmap.h"
#include <memory>

namespace tesselo {

enum class TBrushStyle { Solid, Clear };

// A brush answers "what colour at (x, y)?": a plain colour, or a pattern bitmap tiled from the
// top-left corner of the bitmap being painted (not from the shape).
class TBrush {
  public:
    TColor Color() const { return color_; }
    TBrushStyle Style() const { return style_; }
    bool HasPattern() const { return pattern_ != nullptr; }
    // The pattern's tile, for a device that tiles it itself; nothing for a plain brush.
    const TBitmap* PatternTile() const { return pattern_ ? &pattern_->Tile : nullptr; }
    // Nothing is filled with a clear brush.
    bool Fills() const { return style_ != TBrushStyle::Clear; }

    // A colour removes the pattern and makes a clear brush solid.
    void SetColor(TColor c);
    // A style removes the pattern.
    void SetStyle(TBrushStyle s);
    // A pattern brings the colour and style back to white and solid; the pattern is copied.
    void SetPattern(const TBitmap& pattern);

    TColor ColorAt(int x, int y) const;

    // The same colour, style and pattern tile.
    friend bool operator==(const TBrush& a, const TBrush& b) {
        return a.color_ == b.color_ && a.style_ == b.style_ &&
               (a.pattern_ == b.pattern_ ||
                (a.pattern_ && b.pattern_ && a.pattern_->Tile == b.pattern_->Tile));
    }
    // Paints the pixels x0 <= x < x1 of a row y of the target (already clipped to the target).
    void FillSpan(std::uint32_t* row, int y, int x0, int x1) const;

  private:
    struct Pattern {
        TBitmap Tile;
        int Width = 0;
        // Each tile row repeated to a wider strip, so that a span is a few block copies.
        std::vector<std::uint32_t> Strips;
        int StripWidth = 0;
    };

    TColor color_ = clWhite;
    TBrushStyle style_ = TBrushStyle::Solid;
    std::shared_ptr<const Pattern> pattern_;
};

} // namespace tesselo
