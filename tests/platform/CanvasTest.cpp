#include "Canvas.h"
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <utility>
#include <vector>

using namespace tesselo;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels of a bitmap that are not white.
Pixels Painted(const TBitmap& b) {
    Pixels p;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != clWhite) p.insert({x, y});
    return p;
}

TEST(CanvasLineTest, PaintsStartButNotEnd) {
    struct Case {
        TPoint from, to;
        Pixels expected;
    } cases[] = {
        {{1, 1}, {4, 1}, {{1, 1}, {2, 1}, {3, 1}}},
        {{4, 1}, {1, 1}, {{4, 1}, {3, 1}, {2, 1}}},
        {{2, 0}, {2, 3}, {{2, 0}, {2, 1}, {2, 2}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
        {{2, 2}, {2, 2}, {}}, // a line to its own start paints nothing
        {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}}, // minor step rounds half up
        {{-5, 1}, {3, 1}, {{0, 1}, {1, 1}, {2, 1}}},        // clipped at the left edge
        {{6, 6}, {9, 9}, {}},                               // entirely outside
    };
    for (const auto& k : cases) {
        TBitmap b(6, 6);
        TCanvas c(b);
        c.Line(k.from, k.to);
        EXPECT_EQ(Painted(b), k.expected)
            << k.from.X << "," << k.from.Y << " -> " << k.to.X << "," << k.to.Y;
    }
}

TEST(CanvasLineTest, FarAwayEndsAreClippedWithoutWalking) {
    TBitmap b(8, 8);
    TCanvas c(b);
    c.Line({-2000000000, 3}, {2000000000, 3});
    Pixels row;
    for (int x = 0; x < 8; ++x)
        row.insert({x, 3});
    EXPECT_EQ(Painted(b), row);
    TBitmap d(8, 8);
    TCanvas cd(d);
    // steep line far outside with a slope that passes through the bitmap
    cd.Line({4, -1000000000}, {4 + 1, 1000000000});
    EXPECT_EQ(Painted(d).size(), 8u);
}

TEST(CanvasShapeTest, RectangleBoxExcludesRightAndBottom) {
    TBitmap b(8, 8);
    TCanvas c(b);
    c.Brush.SetColor(clRed);
    c.Rectangle(5, 5, 1, 1); // corners in any order
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inBox = x >= 1 && x < 5 && y >= 1 && y < 5;
            const bool border = inBox && (x == 1 || x == 4 || y == 1 || y == 4);
            EXPECT_EQ(b.Pixel(x, y), border ? clBlack : inBox ? clRed : clWhite) << x << "," << y;
        }
}

TEST(CanvasShapeTest, EllipseStaysInItsBox) {
    TBitmap b(10, 10);
    TCanvas c(b);
    c.Brush.SetColor(clBlue);
    c.Ellipse(1, 1, 7, 7); // a 6 x 6 circle, as the region's vertex marks
    for (const auto& [x, y] : Painted(b)) {
        EXPECT_GE(x, 1);
        EXPECT_LT(x, 7);
        EXPECT_GE(y, 1);
        EXPECT_LT(y, 7);
    }
    EXPECT_EQ(b.Pixel(1, 1), clWhite); // corners of the box stay clear
    EXPECT_EQ(b.Pixel(6, 6), clWhite);
    EXPECT_EQ(b.Pixel(3, 1), clBlack); // outline at the top
    EXPECT_EQ(b.Pixel(1, 3), clBlack);
    EXPECT_EQ(b.Pixel(6, 4), clBlack);
    EXPECT_EQ(b.Pixel(4, 4), clBlue); // inside
}

TEST(CanvasBrushTest, PatternTilesFromBitmapCorner) {
    TBitmap tile(2, 2, clWhite);
    tile.SetPixel(0, 0, clRed);
    TBitmap b(7, 7);
    TCanvas c(b);
    c.Brush.SetPattern(tile);
    c.FillRect(1, 1, 6, 6); // starts at an odd pixel: the tile phase is the bitmap's
    for (int y = 1; y < 6; ++y)
        for (int x = 1; x < 6; ++x)
            EXPECT_EQ(b.Pixel(x, y), x % 2 == 0 && y % 2 == 0 ? clRed : clWhite) << x << "," << y;
}

TEST(CanvasBrushTest, PatternThenColourThenClear) {
    TBitmap tile(1, 1, clRed);
    TBrush brush;
    brush.SetColor(clBlue);
    brush.SetPattern(tile);
    EXPECT_TRUE(brush.HasPattern());
    EXPECT_EQ(brush.Color(), clWhite);
    EXPECT_EQ(brush.Style(), TBrushStyle::Solid);
    EXPECT_EQ(brush.ColorAt(3, 3), clRed);

    brush.SetColor(clBlue);
    EXPECT_FALSE(brush.HasPattern());
    EXPECT_EQ(brush.ColorAt(3, 3), clBlue);

    brush.SetStyle(TBrushStyle::Clear);
    EXPECT_FALSE(brush.Fills());
    brush.SetColor(clGray); // a colour on a clear brush makes it solid
    EXPECT_EQ(brush.Style(), TBrushStyle::Solid);

    brush.SetPattern(tile);
    brush.SetStyle(TBrushStyle::Solid); // a style change drops the pattern as well
    EXPECT_FALSE(brush.HasPattern());
    EXPECT_EQ(brush.ColorAt(0, 0), clWhite);
}

TEST(CanvasShapeTest, PolygonEvenOddFillAndOutline) {
    TBitmap b(12, 12);
    TCanvas c(b);
    c.Brush.SetColor(clRed);
    const TPoint square[] = {{1, 1}, {9, 1}, {9, 9}, {1, 9}};
    c.Polygon(square);
    EXPECT_EQ(b.Pixel(1, 1), clBlack);
    EXPECT_EQ(b.Pixel(9, 9), clBlack); // closing edges reach every vertex
    EXPECT_EQ(b.Pixel(1, 5), clBlack);
    EXPECT_EQ(b.Pixel(5, 5), clRed);
    EXPECT_EQ(b.Pixel(10, 5), clWhite);

    // A pentagram's inner pentagon is outside under the even-odd rule.
    TBitmap s(40, 40);
    TCanvas cs(s);
    cs.Brush.SetColor(clRed);
    cs.Pen.Color = clRed;
    const TPoint star[] = {{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}};
    cs.Polygon(star);
    EXPECT_EQ(s.Pixel(20, 22), clWhite);
    EXPECT_EQ(s.Pixel(20, 8), clRed);
}

TEST(CanvasTextTest, OpaqueOnSolidBrushAndBareOnClear) {
    TBitmap b(60, 30, clBlue);
    TCanvas c(b);
    c.Font.Color = clBlack;
    c.Brush.SetColor(clRed);
    const int w = c.TextWidth("42"), h = c.TextHeight("42");
    ASSERT_GT(w, 4);
    ASSERT_GT(h, 6);
    c.TextOut(3, 4, "42");
    EXPECT_EQ(b.Pixel(3, 4), clRed); // the box's top-left corner is the given point
    EXPECT_EQ(b.Pixel(2, 4), clBlue);
    EXPECT_EQ(b.Pixel(3, 3), clBlue);
    EXPECT_EQ(b.Pixel(3 + w, 4 + h), clBlue);
    int black = 0;
    for (int y = 4; y < 4 + h; ++y)
        for (int x = 3; x < 3 + w; ++x)
            black += b.Pixel(x, y) == clBlack;
    EXPECT_GT(black, 5); // glyphs in the font colour, no blending

    TBitmap t(60, 30, clBlue);
    TCanvas ct(t);
    ct.Brush.SetStyle(TBrushStyle::Clear);
    ct.Font.Color = clBlack;
    ct.TextOut(3, 4, "42");
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            EXPECT_NE(t.Pixel(x, y), clRed);
    EXPECT_EQ(t.Pixel(3, 4), clBlue);
}

// Text written on two threads at once, each switching between two fonts, as a drawing off the
// window's thread does while the window writes its sweep's label: each thread's text is what
// one thread alone writes.
TEST(CanvasTextTest, TwoThreadsWriteInTheirOwnFonts) {
    struct Text {
        int pixelHeight;
        bool bold;
        const char* text;
    };
    const Text texts[] = {{11, false, "z = 36"}, {24, true, "Condition 3 of 200"}};
    auto write = [](const Text& t) {
        TBitmap b(260, 40);
        TCanvas c(b);
        c.Font.PixelHeight = t.pixelHeight;
        c.Font.Bold = t.bold;
        c.TextOut(2, 2, t.text);
        return std::pair{c.TextWidth(t.text), b};
    };
    const auto alone0 = write(texts[0]), alone1 = write(texts[1]);
    ASSERT_NE(alone0.first, alone1.first);
    bool same[2] = {true, true};
    auto run = [&](int thread) {
        for (int i = 0; i < 300; ++i) {
            const int which = (i + thread) % 2;
            same[thread] = same[thread] && write(texts[which]) == (which ? alone1 : alone0);
        }
    };
    std::thread other(run, 1);
    run(0);
    other.join();
    EXPECT_TRUE(same[0]);
    EXPECT_TRUE(same[1]);
}

// A routine under a saver may change pen, brush and font and leave at any point: the canvas is
// as it was before, a pattern brush included.
TEST(CanvasSaverTest, PutsPenBrushAndFontBack) {
    TBitmap b(4, 4);
    TCanvas c(b);
    c.Brush.SetPattern(TBitmap(2, 2, clRed));
    c.Pen.Color = clBlue;
    c.Font.Color = clGray;
    auto routine = [&](bool early) {
        TCanvasSaver saver(c);
        c.Pen.Color = clRed;
        c.Brush.SetColor(clBlack);
        c.Font.Color = clRed;
        if (early) return;
        c.Brush.SetStyle(TBrushStyle::Clear);
        c.Font.Bold = true;
    };
    for (const bool early : {true, false}) {
        routine(early);
        EXPECT_EQ(c.Pen.Color, clBlue) << early;
        EXPECT_EQ(c.Font.Color, clGray) << early;
        EXPECT_FALSE(c.Font.Bold) << early;
        EXPECT_TRUE(c.Brush.HasPattern()) << early;
        c.FillRect(0, 0, 4, 4);
        EXPECT_EQ(b.Pixel(3, 3), clRed) << early;
    }
}

} // namespace

// Points that repeat the point before them (and a last one that repeats the first) are left
// out of polygons and polylines, in the pixels and in the shape recorded: the pixels are those
// of the points without repeats, and the shape holds those points.
TEST(CanvasShapeTest, RepeatedPointsPaintAsWithoutThem) {
    const std::vector<TPoint> once = {{2, 2}, {17, 3}, {15, 16}, {3, 12}};
    const struct {
        const char* what;
        std::vector<TPoint> points;
    } cases[] = {
        {"a point twice", {{2, 2}, {17, 3}, {17, 3}, {15, 16}, {3, 12}}},
        {"the first again at the end", {{2, 2}, {17, 3}, {15, 16}, {3, 12}, {2, 2}}},
        {"runs of repeats",
         {{2, 2}, {2, 2}, {17, 3}, {17, 3}, {17, 3}, {15, 16}, {3, 12}, {3, 12}}},
    };
    for (const bool polygon : {true, false})
        for (const auto& k : cases) {
            TBitmap want(20, 20), got(20, 20);
            TCanvas w(want), g(got);
            std::vector<TShape> shapes;
            g.Recorder = &shapes;
            for (TCanvas* c : {&w, &g})
                c->Brush.SetColor(clRed);
            if (polygon) {
                w.Polygon(once);
                g.Polygon(k.points);
            } else {
                // A polyline keeps its end even where it is its start.
                std::vector<TPoint> open = once;
                if (k.points.back() == k.points.front()) open.push_back(once.front());
                w.Polyline(open);
                g.Polyline(k.points);
            }
            EXPECT_EQ(Painted(got), Painted(want)) << k.what << (polygon ? " (polygon)" : "");
            EXPECT_TRUE(got == want) << k.what;
            ASSERT_EQ(shapes.size(), 1u);
            for (std::size_t i = 1; i < shapes[0].Points.size(); ++i)
                EXPECT_NE(shapes[0].Points[i], shapes[0].Points[i - 1]) << k.what;
        }
}

// Texts written in one call are the texts written one by one, pixel for pixel and shape for
// shape, whether the width is given or measured, on an opaque box or bare, and off the bitmap.
TEST(CanvasTextTest, ManyTextsAtOnceAsOneByOne) {
    for (const bool boxed : {true, false}) {
        TBitmap one(90, 40, clBlue), many(90, 40, clBlue);
        TCanvas a(one), b(many);
        std::vector<TShape> oneShapes, manyShapes;
        a.Recorder = &oneShapes;
        b.Recorder = &manyShapes;
        for (TCanvas* c : {&a, &b}) {
            c->Font.Color = clRed;
            if (boxed)
                c->Brush.SetColor(RGB(255, 255, 0));
            else
                c->Brush.SetStyle(TBrushStyle::Clear);
        }
        const std::vector<TCanvas::TTextAt> texts = {
            {3, 4, "12", -1}, {10, 6, "345", a.TextWidth("345")}, {-200, 5, "6"}, {60, 30, "789"}};
        for (const TCanvas::TTextAt& t : texts)
            a.TextOut(t.X, t.Y, t.Text);
        b.TextOut(texts);
        EXPECT_TRUE(one == many) << (boxed ? "boxed" : "bare");
        ASSERT_EQ(manyShapes.size(), oneShapes.size());
        for (std::size_t i = 0; i < oneShapes.size(); ++i)
            EXPECT_TRUE(manyShapes[i] == oneShapes[i]) << i;
    }
}
