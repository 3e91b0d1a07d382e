#include "Frame.h"
#include <gtest/gtest.h>

using namespace tesselo;

namespace {

TEST(FrameTest, ScaleChoice) {
    struct Case {
        double maxIntercept;
        int w, h;
        double scale;
        std::int64_t div;
    } cases[] = {
        {8, 418, 282, 32, 1},
        {262, 418, 282, 1, 1},
        {100, 418, 282, 2, 1},
        {6, 418, 282, 43, 1},
        {8, 282, 418, 32, 1}, // taller than wide: the width
        {263, 418, 282, 0.5, 2},
        {1000, 418, 282, 0.25, 4}, // 1000 / 4 = 250 fits 262
        {524, 418, 282, 0.5, 2},
        {525, 418, 282, 1.0 / 3, 3},
        {2147483647.0, 418, 282, 1.0 / 8196503, 8196503},
    };
    for (const auto& k : cases) {
        TFrame f;
        ASSERT_TRUE(ChooseScale(k.maxIntercept, k.w, k.h, f)) << k.maxIntercept;
        EXPECT_DOUBLE_EQ(f.Scale, k.scale) << k.maxIntercept;
        EXPECT_EQ(f.ScaleDiv, k.div) << k.maxIntercept;
        EXPECT_LE(f.Pixels(k.maxIntercept), std::min(k.w, k.h) - 20) << k.maxIntercept;
    }
    TFrame f;
    EXPECT_FALSE(ChooseScale(5, 20, 400, f)); // no room for a frame
    EXPECT_FALSE(ChooseScale(0, 400, 400, f));
}

TEST(FrameTest, TickSpacing) {
    struct Case {
        double scale;
        std::int64_t div;
        double units;
    } cases[] = {{32, 1, 1}, {4, 1, 1},    {3, 1, 2},     {2, 1, 2},
                 {1, 1, 5},  {0.5, 2, 10}, {0.25, 4, 20}, {1.0 / 30, 30, 200}};
    for (const auto& k : cases) {
        TFrame f;
        f.Scale = k.scale;
        f.ScaleDiv = k.div;
        EXPECT_EQ(f.TickUnits(), k.units) << k.scale;
    }
}

// The x1 ticks: short vertical runs crossing the axis at H - OY (the arrow head's slanted
// lines touch each of these rows at a different column).
std::vector<int> TicksOnX1(const TBitmap& b) {
    std::vector<int> xs;
    const int y = b.Height() - OY;
    for (int x = OX + 1; x < b.Width(); ++x)
        if (b.Pixel(x, y - 4) == clBlack && b.Pixel(x, y - 2) == clBlack &&
            b.Pixel(x, y + 4) == clBlack)
            xs.push_back(x);
    return xs;
}

std::vector<int> TicksOnX2(const TBitmap& b) {
    std::vector<int> ys;
    for (int y = 1; y < b.Height() - OY; ++y)
        if (b.Pixel(OX - 4, y) == clBlack && b.Pixel(OX - 2, y) == clBlack &&
            b.Pixel(OX + 4, y) == clBlack)
            ys.push_back(y);
    return ys;
}

TEST(FrameTest, DrawCoordTicksAndRepeatability) {
    TBitmap b(418, 282);
    TCanvas c(b);
    TFrame f;
    ASSERT_TRUE(ChooseScale(8, 418, 282, f));
    DrawCoord(c, f);
    std::vector<int> xs, ys;
    for (int i = 1; i <= 12; ++i)
        xs.push_back(10 + 32 * i);
    for (int i = 8; i >= 1; --i)
        ys.push_back(272 - 32 * i);
    EXPECT_EQ(TicksOnX1(b), xs);
    EXPECT_EQ(TicksOnX2(b), ys);
    EXPECT_EQ(b.Pixel(OX, 0), clBlack);     // the x2 axis reaches the top edge
    EXPECT_EQ(b.Pixel(417, 272), clBlack);  // the x1 axis reaches the right edge
    EXPECT_EQ(b.Pixel(OX - 5, 5), clWhite); // an arrow head's end is not painted
    EXPECT_EQ(b.Pixel(OX - 4, 4), clBlack);
    EXPECT_EQ(c.Brush.Color(), clWhite);
    EXPECT_EQ(c.Font.Color, clBlack);

    const TBitmap first = b;
    c.Pen.Color = clBlack;
    c.Brush.SetColor(clRed);
    c.Rectangle(50, 50, 200, 200);
    DrawCoord(c, f);
    EXPECT_EQ(b, first);
}

TEST(FrameTest, TicksStopBeforeTheEdges) {
    struct Case {
        int w, h;
        double scale;
        std::size_t x1Ticks, x2Ticks;
    } cases[] = {{410, 600, 25, 15, 23}, {600, 260, 25, 23, 9}};
    for (const auto& k : cases) {
        TBitmap b(k.w, k.h);
        TCanvas c(b);
        TFrame f;
        f.W = k.w;
        f.H = k.h;
        f.Scale = k.scale;
        DrawCoord(c, f);
        EXPECT_EQ(TicksOnX1(b).size(), k.x1Ticks);
        EXPECT_EQ(TicksOnX2(b).size(), k.x2Ticks);
    }
}

TEST(FrameTest, PixelsBackToUnits) {
    TFrame f;
    ASSERT_TRUE(ChooseScale(1000, 418, 282, f)); // a quarter pixel per unit
    EXPECT_EQ(f.X(1000), OX + 250);
    EXPECT_EQ(f.Y(1000), 282 - OY - 250);
    EXPECT_DOUBLE_EQ(f.Units(250), 1000);
    TFrame g;
    ASSERT_TRUE(ChooseScale(8, 418, 282, g));
    EXPECT_DOUBLE_EQ(g.Units(40), 40.0 / 32);
}

} // namespace

namespace {

// A condition's far intercept lands beyond the 32-bit range of pixels: held at its edge, with
// the origin moved right for the axes' numbers.
TEST(FrameTest, FarPointsAreHeldInRange) {
    TFrame f;
    f.H = 282;
    f.Ox = 24;
    f.Oy = 23;
    f.Scale = 43;
    EXPECT_EQ(f.X(4), 24 + 172);
    EXPECT_EQ(f.X(1e12), INT32_MAX);
    EXPECT_EQ(f.X(-1e12), 24 + INT32_MIN); // the distance is held first, then moved
    EXPECT_EQ(f.Y(1e12), 282 - 23 - INT32_MAX);
    EXPECT_EQ(f.Y(-1e12), INT32_MAX);
}

} // namespace
