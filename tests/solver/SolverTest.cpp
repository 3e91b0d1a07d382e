#include "SolverFixture.h"
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

class SolverTest : public ::testing::Test, public SolverFixture {};

const std::vector<std::string> TriangleReport = {
    "Lehetséges megoldások:",
    " {x1=0.00   ;   x2=0.00}",
    " {x1=4.00   ;   x2=0.00}",
    " {x1=0.00   ;   x2=6.00}",
    "",
    "Optimális megoldás:",
    " {x1=0.00   ;   x2=6.00}",
};

// 3x1 + 2x2 <= 12 meets the axes at 4 and 6.
TEST_F(SolverTest, SingleConditionTriangleAndSweep) {
    Commit({Cond(3, 2, 1, 12)});
    Solver.DrawLines();
    EXPECT_EQ(Solver.Frame.Scale, 43);
    EXPECT_EQ(Solver.Region, (TPoly{{10, 272}, {182, 272}, {10, 14}}));
    EXPECT_TRUE(Host.Timer);
    EXPECT_DOUBLE_EQ(Solver.StepX, 1);
    EXPECT_DOUBLE_EQ(Solver.StepY, 2.0 / 3);
    // the vertex circles, inside the brick pattern
    EXPECT_EQ(Solver.Picture.Pixel(182, 269), clBlack);
    EXPECT_EQ(Solver.Picture.Pixel(184, 269), clWhite); // the box's corner, outside the circle
    EXPECT_EQ(Solver.Picture.Pixel(185, 271), clWhite); // right of the box

    Solver.TimerTimer(); // tick 1: only the closing edge meets the line
    EXPECT_TRUE(Solver.Approaching);
    EXPECT_EQ(Solver.TouchX, 10);
    EXPECT_EQ(Solver.TouchY, 272);
    Solver.TimerTimer(); // tick 2: the bottom edge is met
    EXPECT_FALSE(Solver.Approaching);

    EXPECT_EQ(RunSweep() + 2, 389);
    EXPECT_EQ(Solver.TouchX, 10);
    EXPECT_EQ(Solver.TouchY, 14);
    EXPECT_EQ(Host.Report, TriangleReport);
    // the red square on the last contact, the last drawn line from (399, 272) to (10, 14)
    EXPECT_EQ(Solver.Picture.Pixel(10, 14), clRed);
    EXPECT_EQ(Solver.Picture.Pixel(399, 272), clRed);
}

TEST_F(SolverTest, HeadlessTicksGiveTheSamePicture) {
    Commit({Cond(3, 2, 1, 12), Cond(1, 1, 1, 5)});
    Solver.DrawLines();
    RunSweep();
    const TBitmap drawn = Solver.Picture;
    const auto report = Host.Report;
    Solver.DrawEveryTick = false;
    Solver.DrawLines();
    RunSweep();
    EXPECT_EQ(Solver.Picture, drawn);
    EXPECT_EQ(Host.Report, report);
}

TEST_F(SolverTest, PauseResumeAtTheEndAppendsASecondReport) {
    Commit({Cond(3, 2, 1, 12)});
    Solver.DrawLines();
    RunSweep();
    Solver.SpeedButton2Click();
    EXPECT_TRUE(Host.Timer);
    RunSweep();
    std::vector<std::string> twice = TriangleReport;
    twice.insert(twice.end(), TriangleReport.begin(), TriangleReport.end());
    EXPECT_EQ(Host.Report, twice);
}

TEST_F(SolverTest, CommaSeparatorInReportAndStepLabel) {
    Host.Separator = ',';
    Commit({Cond(3, 2, 1, 12)});
    EXPECT_EQ(Solver.TrackBar1Change(1), "Step: 0,01");
    EXPECT_EQ(Solver.TrackBar1Change(200), "Step: 2,00");
    EXPECT_EQ(Solver.TrackBar1Change(100), "Step: 1,00");
    Solver.DrawLines();
    RunSweep();
    EXPECT_EQ(Host.Report.back(), " {x1=0,00   ;   x2=6,00}");
}

TEST_F(SolverTest, StepsFollowTheCoefficients) {
    struct Case {
        int c1, c2, position;
        double stepX, stepY;
    } cases[] = {{2, 3, 100, 1, 2.0 / 3},
                 {5, 5, 50, 0.5, 0.5},
                 {1, 1000000, 100, 1, 1e-6},
                 {1000000, 1, 200, 2e-6, 2}};
    for (const auto& k : cases) {
        Host.c1 = k.c1;
        Host.c2 = k.c2;
        Solver.TrackBar1Change(k.position);
        EXPECT_DOUBLE_EQ(Solver.StepX, k.stepX);
        EXPECT_DOUBLE_EQ(Solver.StepY, k.stepY);
    }
}

TEST_F(SolverTest, DetailModePausesOncePerCondition) {
    Commit({Cond(3, 2, 1, 12), Cond(1, 1, 1, 5), Cond(1, 3, 0, 3)});
    Solver.DrawLines();
    const TBitmap plain = Solver.Picture;
    const TPoly region = Solver.Region;

    Host.Detail = true;
    bool blueSeen = false;
    Host.OnPause = [&] {
        for (int y = 0; y < 282 && !blueSeen; ++y)
            for (int x = 0; x < 418; ++x)
                if (Solver.Picture.Pixel(x, y) == clBlue) blueSeen = true;
    };
    Solver.DrawLines();
    EXPECT_EQ(Host.Pauses, 3);
    EXPECT_TRUE(blueSeen);
    EXPECT_EQ(Solver.Region, region);
    EXPECT_EQ(Solver.Picture, plain); // nothing of detail mode stays
}

// A ">=" condition first: the region starts from the first "<=" condition's triangle.
TEST_F(SolverTest, RegionStartsFromFirstLessEqualCondition) {
    Commit({Cond(1, 1, 0, 2), Cond(1, 1, 1, 6)});
    Solver.DrawLines();
    for (const TPoint& v : Solver.Region) {
        const double x1 = Solver.Frame.Units(v.X - OX), x2 = Solver.Frame.Units(272 - v.Y);
        EXPECT_GE(x1 + x2, 2 - 0.1) << v.X << "," << v.Y;
        EXPECT_LE(x1 + x2, 6 + 0.1) << v.X << "," << v.Y;
    }
    RunSweep();
    EXPECT_EQ(Host.Report.back(), " {x1=0.00   ;   x2=6.00}");
}

TEST_F(SolverTest, RegionsWithoutASweep) {
    struct Case {
        std::vector<TCondition> conds;
        std::vector<std::string> report;
    } cases[] = {
        {{Cond(1, 1, 1, 2), Cond(1, 1, 0, 10)}, {NoFeasibleText}},
        {{Cond(1, 1, 0, 2), Cond(1, 3, 0, 3)}, {UnboundedText}},
    };
    for (const auto& k : cases) {
        Store.DeleteAll();
        for (const auto& c : k.conds)
            Store.AddPoint(c.X1, c.X2, c.Rhs, c.Rel);
        Store.FixPoints();
        Store.ClearPending();
        Solver.DrawLines();
        EXPECT_FALSE(Host.Timer);
        EXPECT_EQ(Host.Report, k.report);
    }
}

TEST_F(SolverTest, TooSmallPictureStaysWhite) {
    Commit({Cond(3, 2, 1, 12)});
    Solver.Picture.SetSize(20, 300);
    Solver.DrawLines();
    EXPECT_FALSE(Host.Timer);
    EXPECT_EQ(Solver.Picture, TBitmap(20, 300));
}

// A two-vertex region whose one edge lies along the level line is never crossed; the sweep
// still ends once the line has passed it, at the vertex of the larger target value.
TEST_F(SolverTest, SweepEndsWhenLinePassedEveryVertex) {
    Solver.Region = {{10, 100}, {60, 100}};
    Solver.Frame.H = 282;
    Solver.Frame.Scale = 10;
    Host.c1 = 1;
    Host.c2 = 1;
    Solver.TrackBar1Change(100);
    Solver.LineX = OX + 1;
    Solver.LineY = 272 + 1;
    Solver.Approaching = true;
    Host.Timer = true;
    const std::int64_t ticks = RunSweep(100000);
    EXPECT_FALSE(Host.Timer);
    EXPECT_LT(ticks, 100000);
    EXPECT_EQ(Host.Report.back(), " {x1=5.00   ;   x2=17.20}");
}

TEST(ReportTest, NearestVertexFirstOnTies) {
    TFrame f;
    f.H = 282;
    f.Scale = 43;
    const TPoly region{{10, 272}, {182, 272}, {10, 14}, {182, 14}};
    const auto lines = ReportLines(region, {96, 14}, f, '.');
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines.back(), " {x1=0.00   ;   x2=6.00}");
}

TEST(BrickTest, PatternRows) {
    const TBitmap b = MakeBrickPattern();
    int mortar = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            mortar += b.Pixel(x, y) == RGB(254, 166, 1);
    EXPECT_EQ(mortar, 88);
    EXPECT_EQ(b.Pixel(8, 0), RGB(254, 166, 1));
    EXPECT_EQ(b.Pixel(12, 5), RGB(254, 166, 1));
    EXPECT_EQ(b.Pixel(9, 9), RGB(254, 166, 1));
    EXPECT_EQ(b.Pixel(13, 13), RGB(254, 166, 1));
    EXPECT_EQ(b.Pixel(2, 2), RGB(198, 255, 198));
}

} // namespace

namespace {

// Lines crowding the origin cut through the same vertex again and again; the region must not
// grow with every cut.
TEST_F(SolverTest, CrowdedCutsKeepTheRegionSmall) {
    Store.AddPoint(1, 1, 5000, 1);
    for (int i = 0; i < 24; ++i)
        Store.AddPoint(50 + i, 60, 1, 0);
    Store.FixPoints();
    Store.ClearPending();
    Solver.DrawLines();
    EXPECT_LE(Solver.Region.size(), 8u);
    for (std::size_t i = 0; i + 1 < Solver.Region.size(); ++i)
        EXPECT_NE(Solver.Region[i], Solver.Region[i + 1]);
    RunSweep();
    EXPECT_FALSE(Host.Timer);
}

} // namespace

namespace {

// Delete all empties the region; a sweep resumed after that stops at its next tick.
TEST_F(SolverTest, ResumeAfterDeleteAllStopsQuietly) {
    Store.OnDeleteAll = [&] { Solver.ClearRegion(); };
    Commit({Cond(3, 2, 1, 12)});
    Solver.DrawLines();
    Solver.SpeedButton2Click(); // pause
    Store.DeleteAll();
    Solver.SpeedButton2Click(); // resume
    Solver.TimerTimer();
    EXPECT_FALSE(Host.Timer);
    EXPECT_TRUE(Host.Report.empty());
}

} // namespace
