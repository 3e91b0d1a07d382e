// The sensitivity fan on the finished picture, read from its pixels: the wedge of level lines
// that keep the optimal vertex optimal, shaded; the binding conditions bold; nothing else moved.
#include "SolverFixture.h"
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

class SensitivityFanTest : public ::testing::Test, public SolverFixture {
  protected:
    TBitmap Finished(bool fan) {
        Host.Extras = {false, false, false};
        Host.Extras.SensitivityFan = fan;
        SolveDrawAndSweep();
        RunSweep();
        return Solver.Picture();
    }
    TPoint At(double x1, double x2) const { return {Solver.Frame().X(x1), Solver.Frame().Y(x2)}; }
};

bool Bluish(TColor c) {
    return (c & 0xFFu) > (c >> 16 & 0xFFu);
}

// max 3x1 + 5x2; x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= 18: optimal at (2, 6) for targets from
// 0 : 1 to 3 : 2, so the fan lies between the lines x2 = 6 and 3x1 + 2x2 = 18, outside the
// region on both sides of the vertex.
TEST_F(SensitivityFanTest, TextbookWedgeAndBindingLines) {
    Commit({Cond(1, 0, 1, 4), Cond(0, 2, 1, 12), Cond(3, 2, 1, 18)});
    Host.Goal = {3, 5, false};
    const TBitmap off = Finished(false);
    const TBitmap on = Finished(true);
    struct Probe {
        double x1, x2;
        enum { Shaded, Same, Bold } want;
    } probes[] = {
        {1, 7, Probe::Shaded},     // up and left of the vertex, within the fan
        {3.5, 5.5, Probe::Shaded}, // down and right, the fan's other half
        {5, 7, Probe::Same},       // above both lines: a level line through it misses the fan
        {1, 3, Probe::Same},       // inside the region
        {0.5, 0.5, Probe::Same},   {3.5, 6, Probe::Bold}, // on 2x2 = 12 beyond the region
        {5, 1.5, Probe::Bold},                            // on 3x1 + 2x2 = 18 beyond the region
    };
    for (const Probe& p : probes) {
        const TPoint px = At(p.x1, p.x2);
        const TColor was = off.Pixel(px.X, px.Y), is = on.Pixel(px.X, px.Y);
        switch (p.want) {
        case Probe::Shaded:
            EXPECT_NE(is, was) << p.x1 << ", " << p.x2;
            EXPECT_TRUE(Bluish(is)) << p.x1 << ", " << p.x2;
            break;
        case Probe::Same:
            EXPECT_EQ(is, was) << p.x1 << ", " << p.x2;
            break;
        case Probe::Bold:
            // Three pixels across: the line's own, and one either side of it.
            for (int d = -1; d <= 1; ++d) {
                const TColor c = p.x2 == 6 ? on.Pixel(px.X, px.Y + d) : on.Pixel(px.X + d, px.Y);
                EXPECT_TRUE(c == clBlack || Bluish(c)) << p.x1 << ", " << p.x2 << " " << d;
            }
            EXPECT_NE(off.Pixel(px.X, px.Y - 1), clBlack) << p.x1 << ", " << p.x2;
            break;
        }
    }
}

// No optimum, no fan: an empty region and an unbounded target draw the same picture with the
// fan asked for as without it.
TEST_F(SensitivityFanTest, NothingWithoutAnOptimum) {
    struct Case {
        std::initializer_list<TCondition> conds;
        const char* name;
    } cases[] = {
        {{Cond(1, 1, 1, 2), Cond(1, 1, 0, 5)}, "empty"},
        {{Cond(1, -1, 1, 2)}, "unbounded"},
    };
    for (const Case& k : cases) {
        Store.Conds.clear();
        Commit(k.conds);
        Host.Goal = {1, 1, false};
        const TBitmap off = Finished(false);
        EXPECT_TRUE(Finished(true) == off) << k.name;
    }
}

} // namespace
