// Pointing at the picture without a window: the vertex or line under the pointer, the readout
// in the problem's units, a zoomed or panned view as another frame, the picture in words.
#include "Pointing.h"
#include "Cases.h"
#include "Picture.h"
#include "Solve.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

const std::vector<TCondition> Textbook = {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)};

struct PointingTest : ::testing::Test {
    TSolution Solution = Solve(Textbook, Max(3, 5));
    TFrame Frame;
    PointingTest() { ChooseViewFrame({0, 10, 0, 10}, 400, 400, Frame); }
    TPixelPoint At(double x1, double x2) const { return {Frame.PixelX(x1), Frame.PixelY(x2)}; }
};

// Near (2, 6) the readout snaps to the vertex and says it exactly; near line (3) away from
// the vertices it names the condition; elsewhere the point in the problem's units.
TEST_F(PointingTest, SnapsToAVertexAndNamesALine) {
    const struct {
        double x1, x2;
        const char* says;
    } cases[] = {
        {2.05, 6.05, "vertex 3: (2, 6), z = 36"},
        {4, 3, "vertex 2: (4, 3), z = 27"},
        {3, 4.52, "line (3): 3x1 + 2x2 = 18 at (3.00, 4.52)"},
        {1, 1, "(1.00, 1.00)"},
    };
    for (const auto& k : cases) {
        const TPointed p = PointAt(Solution, Textbook, Frame, At(k.x1, k.x2), 6);
        EXPECT_EQ(PointedText(p, Solution, Textbook, PlainNames(), '.'), k.says)
            << k.x1 << ", " << k.x2;
    }
    // A vertex wins over the lines through it; nothing within the radius, no snap.
    const TPointed onVertex = PointAt(Solution, Textbook, Frame, At(4, 3), 6);
    ASSERT_TRUE(onVertex.Vertex);
    EXPECT_FALSE(onVertex.Condition);
    const TPointed far = PointAt(Solution, Textbook, Frame, At(1, 1), 6);
    EXPECT_FALSE(far.Vertex);
    EXPECT_FALSE(far.Condition);
    // The file's names in the readout.
    const TPointed line = PointAt(Solution, Textbook, Frame, At(4, 1), 6);
    ASSERT_TRUE(line.Condition);
    EXPECT_EQ(*line.Condition, 0u);
    EXPECT_EQ(PointedText(line, Solution, Textbook, {"chairs", "tables"}, ','),
              "line (1): chairs = 4 at (4,00; 1,00)");
}

// A view is the same picture in another frame: the window it shows comes back from it,
// zooming about a pixel keeps the problem's point under that pixel, and zooming back and
// panning there and back return the view.
TEST_F(PointingTest, ZoomAndPanAreFrames) {
    TFrame f;
    ASSERT_TRUE(ChooseViewFrame({1, 5, 2, 4}, 800, 400, f));
    const TViewWindow v = ViewOf(f);
    EXPECT_NEAR(v.X1Low, 1, 0.01);
    EXPECT_NEAR(v.X1High, 5, 0.01);
    EXPECT_NEAR(v.X2Low, 2, 0.01);
    EXPECT_NEAR(v.X2High, 4, 0.01);
    EXPECT_FALSE(ChooseViewFrame({1, 1, 2, 4}, 800, 400, f)) << "an empty window";
    EXPECT_FALSE(ChooseViewFrame({1, 5, 2, 4}, 0, 400, f)) << "an empty picture";

    const TPixelPoint pointer{130, 270};
    const TPointed before = PointAt(Solution, Textbook, Frame, pointer, 0);
    for (const double factor : {1.25, 2.0, 0.8, 10.0}) {
        const TFrame z = ZoomedAbout(Frame, pointer, factor);
        const TPointed after = PointAt(Solution, Textbook, z, pointer, 0);
        // Within half a pixel of the old frame: the origin stays on whole pixels.
        EXPECT_NEAR(after.X1, before.X1, Frame.Units(1)) << factor;
        EXPECT_NEAR(after.X2, before.X2, Frame.Units(1)) << factor;
        EXPECT_NEAR(z.PixelDistance(1), Frame.PixelDistance(1) * factor, 1e-9);
        const TFrame back = ZoomedAbout(z, pointer, 1 / factor);
        EXPECT_NEAR(back.Ox, Frame.Ox, 1);
        EXPECT_NEAR(back.Oy, Frame.Oy, 1);
    }
    // A drag right and down moves the picture with it: the point under the pointer is the one
    // that was up and left of it.
    const TFrame moved = Panned(Frame, 40, 20);
    const TPointed dragged =
        PointAt(Solution, Textbook, moved, {pointer.X + 40, pointer.Y + 20}, 0);
    EXPECT_NEAR(dragged.X1, before.X1, 1e-9);
    EXPECT_NEAR(dragged.X2, before.X2, 1e-9);
    const TFrame there = Panned(moved, -40, -20);
    EXPECT_EQ(there.Ox, Frame.Ox);
    EXPECT_EQ(there.Oy, Frame.Oy);
}

// The picture in words says the problem's answer exactly, whatever kind it is.
TEST(PictureDescriptionTest, SaysTheAnswer) {
    const struct {
        std::vector<TCondition> conds;
        TTarget target;
        const char* says;
    } cases[] = {
        {Textbook, Max(3, 5),
         "Max z = 3x1 + 5x2 under 3 conditions. The feasible region has 5 vertices. The optimum "
         "is vertex 3 at (2, 6), z = 36."},
        {{Le(1, 2, 8), Le(1, 0, 6), Le(0, 1, 3)},
         Max(2, 4),
         "Max z = 2x1 + 4x2 under 3 conditions. The feasible region has 5 vertices. Every point "
         "of the edge from vertex 2 at (6, 1) to vertex 3 at (2, 3) is optimal, z = 16."},
        {{Le(1, -1, 2), Le(-1, 1, 3)},
         Max(1, 1),
         "Max z = x1 + x2 under 2 conditions. The feasible region is unbounded, with 3 "
         "vertices. The target grows without bound: there is no optimum."},
        {{Le(1, 1, 2), Ge(1, 1, 5)},
         Min(1, 1),
         "Min z = x1 + x2 under 2 conditions. No point satisfies every condition: there is no "
         "feasible point."},
    };
    for (const auto& k : cases)
        EXPECT_EQ(PictureDescription(Solve(k.conds, k.target), k.conds, k.target, PlainNames()),
                  k.says);
}

} // namespace

// Dragging a line moves its right-hand side by the pointer's travel across it, in whole steps
// from where it was grabbed; travel along the line changes nothing, and the value stays within
// the 32-bit range however far the pointer goes.
TEST_F(PointingTest, DraggingALineMovesItsRightHandSide) {
    const TCondition three = Textbook[2]; // 3x1 + 2x2 <= 18
    const struct {
        double fromX1, fromX2, toX1, toX2;
        std::int32_t step, rhs;
    } cases[] = {
        {2, 6, 8.0 / 3, 6, 1, 20}, // right by 2/3: 3 · 2/3 = 2
        {2, 6, 2, 6.5, 1, 19},     // up by 1/2: 2 · 1/2 = 1
        {2, 6, 2.1, 6, 1, 18},     // 0.3 rounds to no step
        {2, 6, 4, 3, 1, 18},       // along the line itself
        {2, 6, 1, 6, 1, 15},       // left by 1
        {2, 6, 2.6, 6, 5, 18},     // 1.8, less than half a step of 5
        {2, 6, 3.5, 6, 5, 23},     // 4.5 is nearest one step of 5
        {2, 6, 2 + 1e9, 6, 1, INT32_MAX},
        {2, 6, 2 - 1e9, 6, 1, INT32_MIN},
    };
    for (const auto& k : cases) {
        const std::int32_t rhs =
            DraggedRhs(three, Frame, At(k.fromX1, k.fromX2), At(k.toX1, k.toX2), k.step);
        EXPECT_EQ(rhs, k.rhs) << k.toX1 << ", " << k.toX2;
    }
}
