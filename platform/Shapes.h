#pragma once
// The picture as a list of shapes: every primitive a canvas drew, with the pen, brush and font
// it was drawn with. Replayed on a fresh raster canvas the list gives the same pixels; painted
// by a vector device (SVG, PDF, a printer) it keeps lines as lines and text as text.
#include "Brush.h"
#include "Point.h"
#include <initializer_list>
#include <string>
#include <vector>

namespace tesselo {

struct TPen {
    TColor Color = clBlack; // always one pixel wide
    friend bool operator==(const TPen&, const TPen&) = default;
};

// A line's dash pattern: painted and skipped runs in turn, counted in steps along the line's
// longer axis (painted first, then skipped, then painted ...), repeated from the line's start.
// No runs: a solid line. A whole number n stands for n painted, n skipped.
struct TDash {
    static constexpr int MaxRuns = 6;
    int Runs[MaxRuns] = {};
    int Count = 0; // runs in use, even

    constexpr TDash() = default;
    constexpr TDash(int dash) { // NOLINT: a plain length reads as the dash it always was
        if (dash > 0) Runs[0] = Runs[1] = dash, Count = 2;
    }
    constexpr TDash(std::initializer_list<int> runs) {
        for (int r : runs)
            if (Count < MaxRuns) Runs[Count++] = r;
        if (Count % 2) Runs[Count++] = Runs[0]; // a lone dash gets a gap as long
    }
    constexpr bool Solid() const { return Count == 0; }
    constexpr int Period() const {
        int p = 0;
        for (int i = 0; i < Count; ++i)
            p += Runs[i];
        return p;
    }
    friend constexpr bool operator==(const TDash& a, const TDash& b) {
        if (a.Count != b.Count) return false;
        for (int i = 0; i < a.Count; ++i)
            if (a.Runs[i] != b.Runs[i]) return false;
        return true;
    }
};

struct TFont {
    std::string Face = "Liberation Sans"; // stands in for 8-point "MS Sans Serif"
    int PixelHeight = 11;                 // character height in pixels
    bool Bold = false;
    // Glyphs with soft edges, blended into what lies under them. Text is otherwise crisp, in
    // the exact font colour, as on a classic bitmap surface; the answer's large label is
    // smoothed, since large aliased glyphs read worse, by people and text recognisers alike.
    bool Smooth = false;
    TColor Color = clBlack;
    friend bool operator==(const TFont&, const TFont&) = default;
};

enum class TShapeKind {
    Line,       // A to B, B left out
    DashedLine, // A to B, both ends painted, in Dash's pattern (no runs: solid)
    Polyline,   // Points, each segment as a Line
    Polygon,    // Points, filled even-odd with the brush, then outlined with the pen
    Rectangle,  // the box between corners A and B: outline with the pen, inside with the brush
    Ellipse,    // inscribed in the box between A and B
    FillRect,   // the box between A and B with the brush only
    Text,       // Text with its top-left corner at A, on a box in the brush's colour unless clear
    Tint,       // both wedges of a double cone from Apex, mixed one part in four with Shade
};

// The double cone of directions from an apex: the turn from From to To counter-clockwise, x to
// the right and y up, and its mirror through the apex. From and To opposite: a half plane; the
// same direction: a ray, which covers no area.
struct TCone {
    double ApexX = 0, ApexY = 0; // in pixels, y downward
    double FromX = 0, FromY = 0, ToX = 0, ToY = 0;
    friend bool operator==(const TCone&, const TCone&) = default;
};

struct TShape {
    TShapeKind Kind = TShapeKind::Line;
    TPoint A, B;
    std::vector<TPoint> Points; // polylines and polygons
    TDash Dash;
    TPen Pen;
    TBrush Brush;
    // Text: the font, and the box the raster surface measured for it (width, height and the
    // baseline's distance from the top), so that every device puts the words in the same box.
    TFont Font;
    std::string Text;
    int TextWidth = 0, TextHeight = 0, Ascent = 0;
    TCone Cone;
    TColor Shade = clWhite;
    friend bool operator==(const TShape&, const TShape&) = default;
};

// A whole picture: its size in pixels and its shapes, first drawn first.
struct TShapeList {
    int Width = 0;
    int Height = 0;
    std::vector<TShape> Shapes;
};

} // namespace tesselo
