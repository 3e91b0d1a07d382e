// The canvas's record of what it drew: replayed it paints the same pixels, a fill over the
// whole bitmap starts it afresh, and a QPainter paints it fitted into any area.
#include "Canvas.h"
#include "ShapePainter.h"
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace tesselo;

namespace {

TBitmap Checker() {
    TBitmap tile(4, 4, RGB(200, 230, 200));
    for (int i = 0; i < 4; ++i)
        tile.SetPixel(i, i, RGB(250, 160, 0));
    return tile;
}

// Each primitive in the pen, brush and font it is drawn with, over what the cases before it
// drew, on a 40 x 30 bitmap.
TEST(ShapesTest, ReplayPaintsTheSamePixels) {
    const TBitmap tile = Checker();
    const struct Case {
        const char* name;
        std::function<void(TCanvas&)> draw;
    } cases[] = {
        {"line",
         [](TCanvas& c) {
             c.Line({1, 2}, {37, 25});
         }},
        {"line far outside",
         [](TCanvas& c) {
             c.Line({-2000000000, 7}, {2000000000, 9});
         }},
        {"move and lines",
         [](TCanvas& c) {
             c.MoveTo(3, 3);
             c.LineTo(20, 5);
             c.LineTo(8, 28);
         }},
        {"dashed",
         [](TCanvas& c) {
             c.DashedLine({0, 29}, {39, 0}, 3);
         }},
        {"dashed solid",
         [](TCanvas& c) {
             c.DashedLine({5, 1}, {5, 20}, 0);
         }},
        {"polyline",
         [](TCanvas& c) {
             c.Polyline(std::vector<TPoint>{{2, 2}, {30, 4}, {9, 17}});
         }},
        {"polygon with a pattern",
         [&](TCanvas& c) {
             c.Brush.SetPattern(tile);
             c.Polygon(std::vector<TPoint>{{4, 4}, {35, 8}, {20, 27}, {2, 20}});
         }},
        {"rectangle",
         [](TCanvas& c) {
             c.Pen.Color = clBlue;
             c.Brush.SetColor(clRed);
             c.Rectangle(10, 10, 18, 16);
         }},
        {"ellipse, clear inside",
         [](TCanvas& c) {
             c.Brush.SetStyle(TBrushStyle::Clear);
             c.Ellipse(20, 5, 33, 14);
         }},
        {"fill",
         [](TCanvas& c) {
             c.Brush.SetColor(clGray);
             c.FillRect(30, 20, 45, 35);
         }},
        {"text on a box",
         [](TCanvas& c) {
             c.Brush.SetColor(RGB(255, 255, 0));
             c.Font.Color = clRed;
             c.Font.Bold = true;
             c.TextOut(3, 12, "z = 36");
         }},
        {"text, no box",
         [](TCanvas& c) {
             c.Brush.SetStyle(TBrushStyle::Clear);
             c.Font.PixelHeight = 14;
             c.TextOut(-4, 18, "(3)");
         }},
        {"tint",
         [](TCanvas& c) {
             c.Tint({20.5, 15, 1, 0, 0, 1}, RGB(64, 160, 255));
         }},
        {"half-plane tint",
         [](TCanvas& c) {
             c.Tint({10, 10, 1, 1, -1, -1}, clBlue);
         }},
    };
    TBitmap drawn(40, 30);
    std::vector<TShape> record;
    TCanvas canvas(drawn, &record);
    for (const Case& k : cases) {
        const TCanvasSaver saver(canvas);
        const std::size_t before = record.size();
        k.draw(canvas);
        EXPECT_GT(record.size(), before) << k.name;
        TBitmap replayed(40, 30);
        TCanvas other(replayed);
        other.Pen.Color = RGB(1, 2, 3);
        other.Replay(record);
        EXPECT_TRUE(replayed == drawn) << "after " << k.name;
        EXPECT_EQ(other.Pen.Color, RGB(1, 2, 3)) << "the canvas's own pen is put back";
    }
}

// An opaque fill over the whole bitmap hides all before it: the record keeps only what is seen.
TEST(ShapesTest, WholeFillStartsTheRecordAgain) {
    const struct {
        const char* name;
        int x1, y1, x2, y2;
        bool clear;
        std::size_t kept; // shapes in the record after the fill
    } cases[] = {
        {"whole", 0, 0, 10, 8, false, 1},           {"beyond every edge", -5, -5, 50, 50, false, 1},
        {"corners swapped", 10, 8, 0, 0, false, 1}, {"one column short", 0, 0, 9, 8, false, 3},
        {"clear brush", 0, 0, 10, 8, true, 3},
    };
    for (const auto& k : cases) {
        TBitmap b(10, 8);
        std::vector<TShape> record;
        TCanvas c(b, &record);
        c.Line({0, 0}, {9, 7});
        c.Ellipse(1, 1, 5, 5);
        if (k.clear) c.Brush.SetStyle(TBrushStyle::Clear);
        c.FillRect(k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(record.size(), k.kept) << k.name;
        EXPECT_EQ(record.back().Kind, TShapeKind::FillRect) << k.name;
    }
}

// Painted on an image, the picture is scaled the same both ways to fit the area and centred
// in it; outside the picture nothing is painted.
TEST(ShapesTest, PainterFitsThePictureIntoTheArea) {
    TShapeList list{40, 30, {}};
    TBitmap b(40, 30);
    TCanvas c(b, &list.Shapes);
    c.Brush.SetColor(clBlue);
    c.FillRect(0, 0, 20, 30); // the left half
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintShapes(painter, list, QRectF(0, 0, 200, 100));
    }
    // scale 100 / 30, so the picture is 133 wide, from x = 33 to 167
    const struct {
        int x, y;
        QRgb want;
    } probes[] = {
        {20, 50, qRgb(255, 255, 255)},  // left of the picture
        {40, 50, qRgb(0, 0, 255)},      // its left half
        {95, 5, qRgb(0, 0, 255)},       // up to its middle
        {105, 50, qRgb(255, 255, 255)}, // its right half, white
        {180, 50, qRgb(255, 255, 255)}, // right of it
    };
    for (const auto& p : probes)
        EXPECT_EQ(image.pixel(p.x, p.y), p.want) << p.x << ", " << p.y;
}

// Among many shapes, those that show: a shape wholly under later ones is left out, and the
// lines that show only here and there give their pixels instead. Replayed, the shapes left and
// those pixels over them are the whole list's picture, pixel for pixel; the lines that stay
// show almost all of themselves, and a text on top stays.
TEST(ShapesTest, ShapesShownAmongManyGiveTheSamePixels) {
    TShapeList list{120, 80, {}};
    TBitmap full(120, 80);
    TCanvas c(full, &list.Shapes);
    c.Brush.SetColor(RGB(240, 240, 200));
    c.Rectangle(10, 10, 50, 40); // wholly under the box drawn last
    const TColor colors[] = {RGB(0, 0, 160), RGB(160, 0, 160), RGB(0, 110, 110)};
    for (int k = 0; k < 2500; ++k) { // lines fanning out over each other, some dashed
        c.Pen.Color = colors[k % 3];
        const TPoint a{(k * 37) % 120, 0}, b{(k * 53) % 120, 79};
        if (k % 2)
            c.DashedLine(a, b, TDash{3});
        else
            c.Line(a, b);
    }
    c.Pen.Color = clBlack;
    c.Line({0, 70}, {119, 70}); // the last line: nothing crosses it
    c.Brush.SetColor(clWhite);
    c.Rectangle(5, 5, 60, 45);
    c.Font.Color = clRed;
    c.TextOut(8, 8, "z = 36");
    std::vector<std::uint32_t> scattered;
    const TShapeList shown = ShapesShown(list, &scattered);
    ASSERT_EQ(scattered.size(), std::size_t(120 * 80));
    EXPECT_LT(shown.Shapes.size(), list.Shapes.size() / 10);
    EXPECT_TRUE(std::any_of(shown.Shapes.begin(), shown.Shapes.end(),
                            [](const TShape& s) { return s.Kind == TShapeKind::Text; }));
    EXPECT_TRUE(std::any_of(shown.Shapes.begin(), shown.Shapes.end(), [](const TShape& s) {
        return s.Kind == TShapeKind::Line && s.A == TPoint{0, 70};
    }));
    EXPECT_FALSE(std::any_of(shown.Shapes.begin(), shown.Shapes.end(), [](const TShape& s) {
        return s.Kind == TShapeKind::Rectangle && s.A == TPoint{10, 10};
    }));
    TBitmap again(120, 80);
    TCanvas(again).Replay(shown.Shapes);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            if (const std::uint32_t p = scattered[std::size_t(y) * 120 + std::size_t(x)])
                again.SetPixel(x, y, p & 0xFFFFFFu);
    int differ = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            differ += again.Pixel(x, y) != full.Pixel(x, y);
    EXPECT_EQ(differ, 0);
    // Without the pixels only the shapes under others are left out; among few shapes, none.
    const TShapeList vector = ShapesShown(list);
    EXPECT_GT(vector.Shapes.size(), shown.Shapes.size());
    EXPECT_FALSE(std::any_of(vector.Shapes.begin(), vector.Shapes.end(), [](const TShape& s) {
        return s.Kind == TShapeKind::Rectangle && s.A == TPoint{10, 10};
    }));
    TShapeList few{list.Width, list.Height, {list.Shapes.begin(), list.Shapes.begin() + 100}};
    EXPECT_EQ(ShapesShown(few, &scattered).Shapes.size(), 100u);
    EXPECT_TRUE(scattered.empty());
}

} // namespace
