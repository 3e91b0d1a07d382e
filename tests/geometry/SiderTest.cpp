#include "PolyDraw.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace tesselo;

namespace {

TEST(PolyTest, FillPolyLeavesPatternInBrushEvenWhenEmpty) {
    TBitmap tile(1, 1, clRed);
    TBitmap b(10, 10);
    TCanvas c(b);
    FillPoly({}, c, tile);
    EXPECT_EQ(b, TBitmap(10, 10));
    c.Rectangle(0, 0, 5, 5); // patterned without a brush change
    EXPECT_EQ(b.Pixel(2, 2), clRed);
    c.Brush.SetColor(clWhite);
    c.Rectangle(0, 0, 5, 5);
    EXPECT_EQ(b.Pixel(2, 2), clWhite);
}

TEST(PolyTest, OutlineDrawsEdgesAndVertexSquares) {
    TBitmap b(20, 20);
    TCanvas c(b);
    DrawPolyOutline({{10, 10}}, c); // one vertex: its square only
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool border =
                x >= 8 && x < 12 && y >= 8 && y < 12 && (x == 8 || x == 11 || y == 8 || y == 11);
            EXPECT_EQ(b.Pixel(x, y) == clBlack, border) << x << "," << y;
        }
    TBitmap two(20, 20);
    TCanvas c2(two);
    DrawPolyOutline({{3, 5}, {16, 5}}, c2);
    // the segment between the squares, whose insides take the (white) brush
    for (int x = 5; x <= 13; ++x)
        EXPECT_EQ(two.Pixel(x, 5), clBlack) << x;
    EXPECT_EQ(two.Pixel(2, 5), clWhite);
    EXPECT_EQ(two.Pixel(1, 5), clBlack);
    EXPECT_EQ(two.Pixel(17, 5), clBlack);
}

TEST(PolyTest, VertexNumbersStartFiveRightOfVertex) {
    TBitmap b(80, 40);
    TCanvas c(b);
    c.Brush.SetColor(clRed);
    DrawVertexNumbers({{5, 5}, {40, 5}, {5, 20}}, c);
    EXPECT_EQ(b.Pixel(10, 5), clRed); // the opaque box's corner at (X + 5, Y)
    EXPECT_EQ(b.Pixel(9, 5), clWhite);
    EXPECT_EQ(b.Pixel(45, 5), clRed);
    EXPECT_EQ(b.Pixel(10, 20), clRed);
    EXPECT_EQ(b.Pixel(10, 4), clWhite);
}

TEST(HalfPlaneTestTest, RulesInOrder) {
    struct Case {
        double lx1, ly1, lx2, ly2, px, py;
        bool above;
    } cases[] = {
        {0, 100, 100, 0, 50, 40, true},  {0, 100, 100, 0, 50, 60, false},
        {0, 100, 100, 0, 50, 50, false}, {0, 100, 100, 0, 0, 99, true},
        {0, 100, 100, 0, 100, 0, false}, {0, 100, 100, 0, 200, -150, true},
        {10, 0, 10, 100, 10, -5, true},  {10, 0, 10, 100, 10, 50, false},
        {10, 0, 10, 100, 5, 50, false},  {10, 0, 10, 100, 15, 50, false},
    };
    for (const auto& k : cases)
        EXPECT_EQ(HalfPlaneTest(k.lx1, k.ly1, k.lx2, k.ly2, k.px, k.py), k.above)
            << k.px << "," << k.py;
}

TEST(SegmentCrossTest, CrossingsAndTheOnePixelSlack) {
    struct Case {
        int a[4], b[4];
        double x, y; // NoCross when they do not meet
    } cases[] = {
        {{0, 0, 10, 10}, {0, 10, 10, 0}, 5, 5},
        {{0, 0, 10, 0}, {10, -5, 10, 5}, 10, 0},              // end points touching
        {{0, 0, 10, 0}, {10, -2, 11, 2}, 10.5, 0},            // half a pixel beyond A's end
        {{0, 0, 10, 0}, {11, -5, 11, 5}, NoCross, NoCross},   // a full pixel beyond
        {{0, 0, 10, 0}, {0, 5, 10, 5}, NoCross, NoCross},     // parallel
        {{0, 0, 10, 0}, {5, 0, 15, 0}, NoCross, NoCross},     // collinear overlap
        {{3, 0, 3, 10}, {7, 0, 7, 10}, NoCross, NoCross},     // two verticals
        {{0, 0, 10, 10}, {20, 0, 30, -10}, NoCross, NoCross}, // lines meet outside both
    };
    for (const auto& k : cases) {
        double x = 123, y = 456;
        SegmentCross(k.a[0], k.a[1], k.a[2], k.a[3], k.b[0], k.b[1], k.b[2], k.b[3], x, y);
        if (k.x == NoCross) {
            EXPECT_EQ(x, NoCross);
            EXPECT_EQ(y, NoCross);
        } else {
            EXPECT_NEAR(x, k.x, 1e-9);
            EXPECT_NEAR(y, k.y, 1e-9);
        }
    }
}

TEST(RoundToPixelTest, TiesToEvenAndSaturates) {
    EXPECT_EQ(RoundToPixel(129.502), 130);
    EXPECT_EQ(RoundToPixel(2.5), 2);
    EXPECT_EQ(RoundToPixel(3.5), 4);
    EXPECT_EQ(RoundToPixel(-2.5), -2);
    EXPECT_EQ(RoundToPixel(1e300), INT32_MAX);
    EXPECT_EQ(RoundToPixel(-1e300), INT32_MIN);
    EXPECT_EQ(RoundToPixel(std::nan("")), 0);
}

} // namespace
