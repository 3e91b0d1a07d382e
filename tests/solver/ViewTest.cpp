// A zoomed or panned view is the same exact picture in another frame: lines, fill, labels and
// the axes' numbers drawn for it, never the whole picture blown up.
#include "Cases.h"
#include "Picture.h"
#include "SolverFixture.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

struct ViewTest : ::testing::Test, SolverFixture {
    ViewTest() {
        Host.Extras = {};
        Host.Goal = Max(3, 5);
        Commit({Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)});
    }
    const TFrame& F() const { return Solver.Frame(); }
    TPoint At(double x1, double x2) const { return Nearest({F().PixelX(x1), F().PixelY(x2)}); }
    TColor Pixel(TPoint p) const { return Solver.Picture().Pixel(p.X, p.Y) & 0xFFFFFFu; }
    const TLabelBox* Label(const std::string& text) const {
        static std::vector<TLabelBox> labels;
        labels = Solver.Labels();
        for (const TLabelBox& b : labels)
            if (b.Text == text) return &b;
        return nullptr;
    }
    // The axes' numbers as drawn: those under the x1 axis and those left of the x2 axis.
    std::vector<TLabelBox> Numbers(bool x1) const {
        std::vector<TLabelBox> found;
        for (const TLabelBox& b : Solver.Labels()) {
            char* end = nullptr;
            std::strtod(b.Text.c_str(), &end);
            if (b.Text.empty() || *end != '\0') continue;
            if (x1 ? b.Y > F().AxisY() : b.X + b.W < F().AxisX()) found.push_back(b);
        }
        return found;
    }
};

// Zoomed into the textbook problem's optimal corner (2, 6), the origin far out of view: the
// axes stand at the picture's margins with the numbers of the part shown, each at its place;
// the optimal vertex, its number and the value are in view; the lines keep their width.
TEST_F(ViewTest, ZoomedIntoTheOptimumsCorner) {
    Solver.SetView(TViewWindow{1, 3, 5, 7});
    Solver.SolveAndDrawFinal(Host.Inputs(Store.Conds));
    const TFrame& f = F();
    ASSERT_TRUE(f.View);
    EXPECT_LT(f.Ox, 0) << "the origin lies left of the picture";
    EXPECT_LT(f.Oy, 0) << "and below it";
    EXPECT_EQ(f.AxisX(), f.MinOx);
    EXPECT_EQ(f.AxisY(), f.H - f.MinOy);
    EXPECT_GT(f.PixelDistance(1), 100) << "a unit spans more than a hundred pixels";

    // Both axes, black, at the margins (but where a line crosses them).
    int black = 0, all = 0;
    for (int y = 20; y < f.AxisY() - 5; ++y, ++all)
        black += (Solver.Picture().Pixel(f.AxisX(), y) & 0xFFFFFFu) == clBlack;
    for (int x = f.AxisX() + 1; x < f.W - 5; ++x, ++all)
        black += (Solver.Picture().Pixel(x, f.AxisY()) & 0xFFFFFFu) == clBlack;
    EXPECT_GT(black, all * 95 / 100);

    // The numbers are the frame's: each stands at its value, all within the part shown (a
    // little wider than asked, the picture being wider than the window), and below one unit
    // apart where a unit is this wide.
    const TViewWindow shown = ViewOf(f);
    for (const bool x1 : {true, false}) {
        const std::vector<TLabelBox> numbers = Numbers(x1);
        ASSERT_GE(numbers.size(), 3u) << (x1 ? "x1" : "x2");
        for (const TLabelBox& b : numbers) {
            const double v = std::strtod(b.Text.c_str(), nullptr);
            const double at = x1 ? f.PixelX(v) : f.PixelY(v);
            const double middle = x1 ? b.X + b.W / 2.0 : b.Y + b.H / 2.0;
            EXPECT_NEAR(middle, at, 2) << b.Text;
            EXPECT_GT(v, x1 ? shown.X1Low : shown.X2Low) << b.Text;
            EXPECT_LT(v, x1 ? shown.X1High : shown.X2High) << b.Text;
        }
        const double first = std::strtod(numbers[0].Text.c_str(), nullptr),
                     second = std::strtod(numbers[1].Text.c_str(), nullptr);
        EXPECT_LT(std::fabs(second - first), 1) << numbers[0].Text << ", " << numbers[1].Text;
    }

    // The answer in view: the optimal vertex's red mark at (2, 6), its number and the value,
    // neither over the vertex.
    EXPECT_EQ(Pixel(At(2, 6)), clRed);
    const TLabelBox vertexBox{"", At(2, 6).X - 3, At(2, 6).Y - 3, 7, 7};
    for (const char* text : {"3", "z = 36"}) {
        const TLabelBox* b = Label(text);
        ASSERT_NE(b, nullptr) << text;
        EXPECT_GE(b->X, 0) << text;
        EXPECT_LE(b->X + b->W, f.W) << text;
        EXPECT_FALSE(b->Overlaps(vertexBox)) << text;
    }
    // The region's fill inside, white outside it.
    const TColor inside = Pixel(At(1.5, 5.5));
    EXPECT_TRUE(inside == BrickColor || inside == MortarColor);
    EXPECT_EQ(Pixel(At(2.8, 6.8)), clWhite);

    // Line (2), x2 = 6, right of the vertex: one pixel high as in every picture, where a blown
    // up bitmap would be several.
    const TColor line2 = ConditionColor(1);
    const int row = At(2, 6).Y;
    int seen = 0;
    for (int x = At(2.3, 6).X; x < At(2.9, 6).X; ++x)
        for (int y = row - 6; y <= row + 6; ++y)
            if ((Solver.Picture().Pixel(x, y) & 0xFFFFFFu) == line2) {
                EXPECT_EQ(y, row) << x;
                ++seen;
            }
    EXPECT_GT(seen, 0);
}

// The frame functions drive the picture: zooming about the optimal vertex keeps it on its
// pixel, a pan moves it by the drag, and the whole problem again is the first picture, byte
// for byte. None of it solves again or touches the report.
TEST_F(ViewTest, ZoomPanAndFitDrawTheSamePicture) {
    Solver.SolveAndDrawFinal(Host.Inputs(Store.Conds));
    const std::string whole = Solver.Picture().PngBytes();
    const TFrame fit = F();
    const std::vector<std::string> report = Host.Report;
    ASSERT_FALSE(report.empty());
    Host.Report.push_back("kept"); // a report written again would lose it

    const TPoint vertex = At(2, 6);
    const TPixelPoint pointer{double(vertex.X), double(vertex.Y)};
    Solver.ShowView(Store.Conds, ViewOf(ZoomedAbout(F(), pointer, 2.5)));
    EXPECT_NEAR(F().PixelDistance(1), fit.PixelDistance(1) * 2.5, 1e-6);
    EXPECT_NEAR(At(2, 6).X, vertex.X, 1);
    EXPECT_NEAR(At(2, 6).Y, vertex.Y, 1);
    EXPECT_EQ(Pixel(At(2, 6)), clRed);
    const TPoint zoomed = At(2, 6);

    Solver.ShowView(Store.Conds, ViewOf(Panned(F(), 30, -20)));
    EXPECT_NEAR(At(2, 6).X, zoomed.X + 30, 1);
    EXPECT_NEAR(At(2, 6).Y, zoomed.Y - 20, 1);
    EXPECT_EQ(Pixel(At(2, 6)), clRed);

    Solver.ShowView(Store.Conds, std::nullopt);
    EXPECT_FALSE(F().View);
    EXPECT_EQ(F().Ox, fit.Ox);
    EXPECT_EQ(F().Oy, fit.Oy);
    EXPECT_EQ(Solver.Picture().PngBytes(), whole);
    ASSERT_EQ(Host.Report.size(), report.size() + 1);
    EXPECT_EQ(Host.Report.back(), "kept");
}

// A view asked for while the sweep runs ends the sweep there, with its report written once.
TEST_F(ViewTest, AViewEndsASweepUnderWay) {
    Solver.SolveDrawAndSweep(Host.Inputs(Store.Conds));
    ASSERT_TRUE(Host.Ticking);
    Solver.Tick();
    Solver.ShowView(Store.Conds, TViewWindow{0, 5, 0, 8});
    EXPECT_FALSE(Host.Ticking);
    ASSERT_FALSE(Host.Report.empty());
    const std::size_t lines = Host.Report.size();
    EXPECT_EQ(Pixel(At(2, 6)), clRed);
    Solver.ShowView(Store.Conds, TViewWindow{1, 4, 4, 7});
    EXPECT_EQ(Host.Report.size(), lines);
}

} // namespace

namespace {

// A condition picked on the picture stands out: its line several pixels wide in its own
// colour, and its legend row on a band of its own; the others as they were.
TEST_F(ViewTest, APickedConditionStandsOut) {
    auto count = [&](TColor color) {
        long n = 0;
        const TBitmap& b = Solver.Picture();
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                n += (b.Pixel(x, y) & 0xFFFFFFu) == color;
        return n;
    };
    Solver.SolveAndDrawFinal(Host.Inputs(Store.Conds));
    const long three = count(ConditionColor(2)), one = count(ConditionColor(0));
    EXPECT_EQ(count(SelectedRowShade), 0);
    Solver.SetSelected(2);
    Solver.SolveAndDrawFinal(Host.Inputs(Store.Conds));
    EXPECT_GT(count(ConditionColor(2)), 2 * three);
    EXPECT_EQ(count(ConditionColor(0)), one);
    EXPECT_GT(count(SelectedRowShade), 100);
    Solver.SetSelected(std::nullopt);
    Solver.SolveAndDrawFinal(Host.Inputs(Store.Conds));
    EXPECT_EQ(count(ConditionColor(2)), three);
}

// The axes' numbers of a view never run into each other, whatever their decimals: 7.2 is as
// wide as it is written, though its neighbour 7 is narrower.
TEST_F(ViewTest, AViewsNumbersKeepApart) {
    const struct {
        int w, h;
        TViewWindow view;
    } cases[] = {
        {576, 526, {0.8, 7.05, 2.2, 7.8}}, // ends near 7: the widest number is not the last
        {418, 282, {1, 3, 5, 7}},
        {800, 600, {1.9, 2.1, 5.9, 6.1}},
    };
    for (const auto& k : cases) {
        Solver.SetPictureSize(k.w, k.h);
        Solver.SetView(k.view);
        Solver.SolveAndDrawFinal(Host.Inputs(Store.Conds));
        std::vector<TLabelBox> numbers = Numbers(true);
        ASSERT_GE(numbers.size(), 3u) << k.w;
        std::sort(numbers.begin(), numbers.end(),
                  [](const TLabelBox& a, const TLabelBox& b) { return a.X < b.X; });
        for (std::size_t i = 1; i < numbers.size(); ++i)
            EXPECT_GE(numbers[i].X - (numbers[i - 1].X + numbers[i - 1].W), 4)
                << k.w << ": " << numbers[i - 1].Text << " and " << numbers[i].Text;
    }
}

} // namespace
