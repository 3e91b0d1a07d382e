#pragma once
#include "Bitmap.h"
#include "Brush.h"
#include "Point.h"
#include "Shapes.h"
#include <span>
#include <string>
#include <string_view>

namespace tesselo {

// The drawing surface of one bitmap. Pen, brush and font keep their settings between calls.
// Pixel conventions:
//  - a line from P to Q paints P and the pixels up to Q, but not Q;
//  - rectangles and ellipses are given by two corners and cover the box between them, the
//    right and bottom edges of the box excluded: outline with the pen, inside with the brush;
//  - polygons are filled under the even-odd rule, then outlined with the pen;
//  - text has its top-left corner at the given point, on an opaque box in the brush colour
//    unless the brush is clear.
// With a recorder, every primitive is also appended to it as a shape (TShape), so that the
// same picture can be painted again elsewhere; a fill that covers the whole bitmap opaquely
// hides everything before it, and the record starts again from it.
class TCanvas {
  public:
    explicit TCanvas(TBitmap& bitmap, std::vector<TShape>* recorder = nullptr)
        : Recorder(recorder), bitmap_(&bitmap) {}

    TPen Pen;
    TBrush Brush;
    TFont Font;
    std::vector<TShape>* Recorder;

    TBitmap& Bitmap() { return *bitmap_; }

    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);
    void Line(TPoint from, TPoint to);
    void Polyline(std::span<const TPoint> points);
    void Polygon(std::span<const TPoint> points);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2);
    // A line from a to b, both ends painted, in the dash's pattern (solid without runs): step
    // k along the longer axis is painted when k mod the pattern's period falls in a painted
    // run (a whole number n: when k mod 2n < n).
    void DashedLine(TPoint a, TPoint b, TDash dash);
    // Every pixel whose corner (x, y) lies in the double cone becomes three parts of its colour
    // and one part of shade: a light tint that leaves the picture readable below.
    void Tint(const TCone& cone, TColor shade);

    void TextOut(int x, int y, std::string_view text);
    // Texts one after another, as TextOut draws each, in the same pen, brush and font. Width:
    // the text's width as TextWidth measures it, or -1 to measure it here.
    struct TTextAt {
        int X = 0, Y = 0;
        std::string_view Text;
        int Width = -1;
    };
    void TextOut(std::span<const TTextAt> texts);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

    // Draws each shape as it was drawn, with its own pen, brush and font; the canvas's own
    // are put back afterwards. The shapes are not the canvas's own recorder, which grows.
    void Replay(const std::vector<TShape>& shapes);
    // Draws the shape's figure (its points, box, text or cone) with the canvas's own pen,
    // brush and font, not the shape's.
    void Draw(const TShape& shape);

  private:
    void Record(TShape shape);
    TShape Shape(TShapeKind kind, TPoint a = {}, TPoint b = {}) const;
    void PaintLine(TPoint from, TPoint to);
    void PaintFillRect(int x1, int y1, int x2, int y2);
    void PlotPen(int x, int y) {
        if (bitmap_->Contains(x, y)) bitmap_->SetPixel(x, y, Pen.Color);
    }
    void PlotBrush(int x, int y) {
        if (bitmap_->Contains(x, y)) bitmap_->SetPixel(x, y, Brush.ColorAt(x, y));
    }

    TBitmap* bitmap_;
    TPoint penPos_;
};

// Puts the canvas's pen, brush and font back as they were when it goes out of scope, so that a
// routine sets what it draws with and leaves the canvas as it found it on every way out.
class TCanvasSaver {
  public:
    explicit TCanvasSaver(TCanvas& canvas)
        : canvas_(canvas), pen_(canvas.Pen), brush_(canvas.Brush), font_(canvas.Font) {}
    ~TCanvasSaver() {
        canvas_.Pen = pen_;
        canvas_.Brush = brush_;
        canvas_.Font = font_;
    }
    TCanvasSaver(const TCanvasSaver&) = delete;
    TCanvasSaver& operator=(const TCanvasSaver&) = delete;

  private:
    TCanvas& canvas_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
};

} // namespace tesselo
