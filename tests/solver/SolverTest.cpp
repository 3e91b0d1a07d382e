#include "IntegerReport.h"
#include "NumberText.h"
#include "SolverFixture.h"
#include <algorithm>
#include <climits>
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
    " z = 18",
};

// 3x1 + 2x2 <= 12 meets the axes at 4 and 6: the sweep's golden example, tick by tick.
TEST_F(SolverTest, SingleConditionTriangleAndSweep) {
    Commit({Cond(3, 2, 1, 12)});
    SolveDrawAndSweep();
    EXPECT_EQ(Solver.Frame().Scale, 43);
    EXPECT_EQ(Solver.Region(), (TPoly{{10, 272}, {182, 272}, {10, 14}}));
    EXPECT_TRUE(Host.Ticking);
    EXPECT_DOUBLE_EQ(Solver.Sweep().StepX, 1);
    EXPECT_DOUBLE_EQ(Solver.Sweep().StepY, 2.0 / 3);
    // the vertex circles, inside the brick pattern
    EXPECT_EQ(Solver.Picture().Pixel(182, 269), clBlack);
    EXPECT_EQ(Solver.Picture().Pixel(184, 269), clWhite); // the box's corner, outside the circle
    EXPECT_EQ(Solver.Picture().Pixel(185, 271), clWhite); // right of the box

    Solver.Tick(); // tick 1: only the closing edge meets the line
    EXPECT_TRUE(Solver.Sweep().Approaching);
    EXPECT_EQ(Solver.Sweep().Touch, (TPoint{10, 272}));
    Solver.Tick(); // tick 2: the bottom edge is met
    EXPECT_FALSE(Solver.Sweep().Approaching);

    // The last drawn line runs from (399, 272): the x1 end started at OX + 1 and moved one
    // pixel a tick, so the sweep ends on tick 399 - 10 = 389, two of which ran above.
    EXPECT_EQ(RunSweep(), 389 - 2);
    EXPECT_EQ(Solver.Sweep().Touch, (TPoint{10, 14}));
    EXPECT_EQ(Host.Report, TriangleReport);
    // the red square on the optimal vertex, the last drawn line from (399, 272) to (10, 14)
    EXPECT_EQ(Solver.Picture().Pixel(10, 14), clRed);
    EXPECT_EQ(Solver.Picture().Pixel(399, 272), clRed);
}

TEST_F(SolverTest, HeadlessTicksGiveTheSamePicture) {
    Commit({Cond(3, 2, 1, 12), Cond(1, 1, 1, 5)});
    SolveDrawAndSweep();
    RunSweep();
    const TBitmap drawn = Solver.Picture();
    const auto report = Host.Report;
    Solver.SetDrawEveryTick(false);
    SolveDrawAndSweep();
    RunSweep();
    EXPECT_EQ(Solver.Picture(), drawn);
    EXPECT_EQ(Host.Report, report);
}

TEST_F(SolverTest, PauseResumeAtTheEndAppendsASecondReport) {
    Commit({Cond(3, 2, 1, 12)});
    SolveDrawAndSweep();
    RunSweep();
    Solver.TogglePause();
    EXPECT_TRUE(Host.Ticking);
    RunSweep();
    std::vector<std::string> twice = TriangleReport;
    twice.insert(twice.end(), TriangleReport.begin(), TriangleReport.end());
    EXPECT_EQ(Host.Report, twice);
}

TEST_F(SolverTest, CommaSeparatorInReportAndStepLabel) {
    Host.Separator = ',';
    Commit({Cond(3, 2, 1, 12)});
    // the step label's number, as the window writes it
    EXPECT_EQ(FixedText(Solver.SetStep(1), 2, Host.Separator), "0,01");
    EXPECT_EQ(FixedText(Solver.SetStep(200), 2, Host.Separator), "2,00");
    EXPECT_EQ(FixedText(Solver.SetStep(100), 2, Host.Separator), "1,00");
    SolveDrawAndSweep();
    RunSweep();
    EXPECT_EQ(Host.Report[Host.Report.size() - 2], " {x1=0.00   ;   x2=6.00}"); // a point still
}

// Under a comma separator the report's vertex lines, the report window's cells and the
// clipboard's decimals write each vertex alike, an exact tie included: x1 = 9/8 is 1,12 in
// each of them.
// The report and its table write a point whatever separator the host's fields use, and their
// two decimals are the exact halves rounded away from zero: 9/8 = 1.125 is 1.13 (through a
// double it printed 1.12).
TEST_F(SolverTest, ReportAndTableAgreeWithAPointUnderACommaHost) {
    Host.Separator = ',';
    Host.Goal = {2, 3, false};
    Commit({Cond(8, 0, 1, 9), Cond(0, 8, 1, 27)});
    SolveDrawAndSweep();
    RunSweep();
    // (9/8, 27/8) is optimal, z = 99/8
    ASSERT_GE(Host.Report.size(), 2u);
    EXPECT_EQ(Host.Report[Host.Report.size() - 2], " {x1=1.13   ;   x2=3.38}");
    EXPECT_EQ(Host.Report.back(), " z = 99/8 (12.38)");
    ASSERT_EQ(Host.Table.size(), 4u);
    const TReportRow& best = Host.Table[2];
    EXPECT_EQ(ReportCellText(best.X1, best.X1Shown), "9/8  (1.13)");
    EXPECT_EQ(ReportCellText(best.X2, best.X2Shown), "27/8  (3.38)");
    EXPECT_EQ(ReportCellText(best.Z, best.ZShown), "99/8  (12.38)");
    EXPECT_EQ(ReportCellText("4", "4.00"), "4"); // a whole number stands alone
    EXPECT_EQ(ReportTableText({best}, ','),
              "vertex\tx1\tx2\tz\tx1 (decimal)\tx2 (decimal)\tz (decimal)\toptimal\n"
              "0\t9/8\t27/8\t99/8\t1,125\t3,375\t12,375\tyes\n");
}

// The x1 end moves c2 / max(c1, c2) steps a tick and the x2 end c1 / max(c1, c2), until the
// slower end would need more than 10,000 ticks to cross the picture: then both grow alike.
TEST_F(SolverTest, StepsFollowTheCoefficients) {
    Commit({Cond(3, 2, 1, 12)});
    struct Case {
        int c1, c2, position;
        double stepX, stepY;
    } cases[] = {{2, 3, 100, 1, 2.0 / 3},
                 {5, 5, 50, 0.5, 0.5},
                 // 272 pixels of x2 axis in 10,000 ticks; the slope stays 1 : 1,000,000
                 {1, 1000000, 100, 1e6 * 0.0272, 0.0272},
                 {1000000, 1, 200, 0.0408, 0.0408 * 1e6}};
    for (const auto& k : cases) {
        Host.Goal = {k.c1, k.c2, false};
        SolveDrawAndSweep();
        Solver.SetStep(k.position);
        EXPECT_DOUBLE_EQ(Solver.Sweep().StepX, k.stepX) << k.c1 << " " << k.c2;
        EXPECT_DOUBLE_EQ(Solver.Sweep().StepY, k.stepY) << k.c1 << " " << k.c2;
    }
    // A lopsided target ends in ten thousand ticks or so, on the optimal vertex (4, 0).
    Host.Goal = {1000000, 1, false};
    Solver.SetStep(100);
    SolveDrawAndSweep();
    EXPECT_LE(RunSweep(), 10001);
    EXPECT_EQ(Host.Report[Host.Report.size() - 2], " {x1=4.00   ;   x2=0.00}");
}

TEST_F(SolverTest, DetailModePausesOncePerCondition) {
    Commit({Cond(3, 2, 1, 12), Cond(1, 1, 1, 5), Cond(1, 3, 0, 3)});
    SolveDrawAndSweep();
    const TBitmap plain = Solver.Picture();
    const TPoly region = Solver.Region();

    Host.Detail = true;
    // Each stop draws the condition's line in the condition's own colour.
    std::vector<bool> colourSeen;
    Host.OnPause = [&] {
        const TColor own = ConditionColor(colourSeen.size());
        bool seen = false;
        for (int y = 0; y < 282 && !seen; ++y)
            for (int x = 0; x < 418; ++x)
                if (Solver.Picture().Pixel(x, y) == own) seen = true;
        colourSeen.push_back(seen);
        return true;
    };
    SolveDrawAndSweep();
    EXPECT_EQ(Host.Pauses, 3);
    EXPECT_EQ(Host.PauseTexts, (std::vector<std::string>{"Condition 1 of 3: 3x1 + 2x2 <= 12",
                                                         "Condition 2 of 3: x1 + x2 <= 5",
                                                         "Condition 3 of 3: x1 + 3x2 >= 3"}));
    EXPECT_EQ(colourSeen, std::vector<bool>(3, true));
    EXPECT_EQ(Solver.Region(), region);
    EXPECT_EQ(Solver.Picture(), plain); // nothing of detail mode stays

    // Finishing at the first stop draws the same picture without further stops.
    Host.Pauses = 0;
    Host.OnPause = [] { return false; };
    SolveDrawAndSweep();
    EXPECT_EQ(Host.Pauses, 1);
    EXPECT_EQ(Solver.Picture(), plain);
}

// A stop that nobody sees (the tool without a folder for the step pictures) draws no shading
// of its condition's sides; seen or not, the stops and the finished picture are the same.
TEST_F(SolverTest, UnseenStopsDrawNoShading) {
    Commit({Cond(3, 2, 1, 12), Cond(1, 1, 1, 5), Cond(1, 3, 0, 3)});
    constexpr TColor Kept = RGB(110, 200, 110); // the kept side's diagonals
    std::vector<TBitmap> finished;
    for (const bool seen : {true, false}) {
        Host.Detail = true;
        Host.StopsSeen = seen;
        Host.Pauses = 0;
        int shaded = 0;
        Host.OnPause = [&] {
            bool any = false;
            for (int y = 0; y < Solver.Picture().Height() && !any; ++y)
                for (int x = 0; x < Solver.Picture().Width(); ++x)
                    if (Solver.Picture().Pixel(x, y) == Kept) any = true;
            shaded += any;
            return true;
        };
        SolveDrawAndSweep();
        EXPECT_EQ(Host.Pauses, 3) << seen;
        EXPECT_EQ(shaded, seen ? 3 : 0) << seen;
        finished.push_back(Solver.Picture());
    }
    EXPECT_EQ(finished[0], finished[1]);
}

// A cut whose intercepts lie far beyond the picture is drawn to the ends of the pixel range; its
// stop widens the line by a pixel and sets the number beside it without leaving that range (the
// sanitizer build traps the overflow) and with the number inside the picture.
TEST_F(SolverTest, DetailStopForCutFarBeyondThePicture) {
    Commit({Cond(1, 1, 1, 5), Cond(1, 1, 1, INT_MAX)});
    Host.Detail = true;
    bool numberSeen = false;
    Host.OnPause = [&] {
        const TColor own = ConditionColor(1);
        for (int y = 0; y < 282; ++y)
            for (int x = 0; x < 418; ++x)
                if (Solver.Picture().Pixel(x, y) == own) numberSeen = true;
        return true;
    };
    SolveDrawAndSweep();
    EXPECT_EQ(Host.Pauses, 2);
    EXPECT_TRUE(numberSeen);
}

// The report names exact vertices, in counterclockwise order from the origin; the optimum is
// decided exactly, whatever the sweep's pixels say.
TEST_F(SolverTest, ReportsForEveryKindOfAnswer) {
    struct Case {
        std::vector<TCondition> conds;
        TTarget target;
        std::vector<std::string> report;
    } cases[] = {
        // maximise 3x1 + 5x2: the textbook problem, optimum (2, 6)
        {{Cond(1, 0, 1, 4), Cond(0, 2, 1, 12), Cond(3, 2, 1, 18)},
         {3, 5, false},
         {"Lehetséges megoldások:", " {x1=0.00   ;   x2=0.00}", " {x1=4.00   ;   x2=0.00}",
          " {x1=4.00   ;   x2=3.00}", " {x1=2.00   ;   x2=6.00}", " {x1=0.00   ;   x2=6.00}", "",
          "Optimális megoldás:", " {x1=2.00   ;   x2=6.00}", " z = 36"}},
        // the corners (2, 3) and (3/2, 7/2), not what the pixels would say
        {{Cond(3, 2, 1, 12), Cond(1, 1, 1, 5), Cond(1, 3, 1, 12)},
         {1, 2, false},
         {"Lehetséges megoldások:", " {x1=0.00   ;   x2=0.00}", " {x1=4.00   ;   x2=0.00}",
          " {x1=2.00   ;   x2=3.00}", " {x1=1.50   ;   x2=3.50}", " {x1=0.00   ;   x2=4.00}", "",
          "Optimális megoldás:", " {x1=1.50   ;   x2=3.50}", " z = 17/2 (8.50)"}},
        // an optimal edge: both ends
        {{Cond(1, 1, 1, 4)},
         {1, 1, false},
         {"Lehetséges megoldások:", " {x1=0.00   ;   x2=0.00}", " {x1=4.00   ;   x2=0.00}",
          " {x1=0.00   ;   x2=4.00}", "", "Optimális megoldás:", " {x1=4.00   ;   x2=0.00}",
          " {x1=0.00   ;   x2=4.00}", " z = 4 on the whole optimal edge"}},
        // a minimum on an unbounded region
        {{Cond(1, 1, 0, 2), Cond(1, 3, 0, 3)},
         {2, 1, true},
         {"Lehetséges megoldások:", " {x1=0.00   ;   x2=2.00}", " {x1=1.50   ;   x2=0.50}",
          " {x1=3.00   ;   x2=0.00}",
          "The region goes on without end: from the first vertex in the direction (0, 1), and from "
          "the last in the direction (1, 0).",
          "", "Optimális megoldás:", " {x1=0.00   ;   x2=2.00}", " z = 2"}},
        {{Cond(1, 1, 0, 2), Cond(1, 3, 0, 3)},
         {2, 3, false},
         {"Lehetséges megoldások:", " {x1=0.00   ;   x2=2.00}", " {x1=1.50   ;   x2=0.50}",
          " {x1=3.00   ;   x2=0.00}",
          "The region goes on without end: from the first vertex in the direction (0, 1), and from "
          "the last in the direction (1, 0).",
          "", UnboundedText}},
        {{Cond(1, -1, 1, 2)},
         {-1, 0, true},
         {"Lehetséges megoldások:", " {x1=0.00   ;   x2=0.00}", " {x1=2.00   ;   x2=0.00}",
          "The region goes on without end: from the first vertex in the direction (0, 1), and "
          "from the last in the direction (1, 1).",
          "", UnboundedMinText}},
        // "=": the segment from (3, 0) to (1, 2)
        {{Cond(1, 1, 2, 3), Cond(0, 1, 1, 2)},
         {0, 1, true},
         {"Lehetséges megoldások:", " {x1=3.00   ;   x2=0.00}", " {x1=1.00   ;   x2=2.00}", "",
          "Optimális megoldás:", " {x1=3.00   ;   x2=0.00}", " z = 0"}},
        {{Cond(1, 1, 1, 2), Cond(1, 1, 0, 10)}, {2, 3, false}, {NoFeasibleText}},
        // both coefficients 0 and never true: no feasible point, and the report names it
        {{Cond(1, 1, 1, 4), Cond(0, 0, 0, 5), Cond(0, 0, 2, -1)},
         {2, 3, false},
         {NoFeasibleText, "Condition 2 (0x1 + 0x2 >= 5) can never hold.",
          "1 other condition without coefficients can never hold either."}},
        {{Cond(0, 0, 7, -3)}, // an unknown relation byte cuts as "<="
         {2, 3, true},
         {NoFeasibleText, "Condition 1 (0x1 + 0x2 <= -3) can never hold."}},
        // a single point has no sweep
        {{Cond(1, 1, 1, 0)},
         {2, 3, false},
         {"Lehetséges megoldások:", " {x1=0.00   ;   x2=0.00}", "",
          "Optimális megoldás:", " {x1=0.00   ;   x2=0.00}", " z = 0"}},
    };
    for (const auto& k : cases) {
        Store.DeleteAll();
        Store.AddCommitted(k.conds);
        Host.Goal = k.target;
        SolveDrawAndSweep();
        const std::int64_t ticks = RunSweep(1'000'000);
        EXPECT_LT(ticks, 1'000'000);
        EXPECT_FALSE(Host.Ticking);
        EXPECT_EQ(Host.Report, k.report) << ConditionLine(k.conds.front());
    }
}

// The picture's optimum is the exact one: the red square stands on the optimal vertex's pixel.
TEST_F(SolverTest, SweepEndsOnTheOptimalVertex) {
    Commit({Cond(1, 0, 1, 4), Cond(0, 2, 1, 12), Cond(3, 2, 1, 18)});
    for (const TTarget t : {TTarget{3, 5, false}, TTarget{-1, 2, false}, TTarget{1, 1, true}}) {
        Host.Goal = t;
        SolveDrawAndSweep();
        RunSweep();
        const std::size_t best = Solver.Optimum().Optimal.front();
        const TExactPoint& v = Solver.Exact().Vertices[best];
        const TPoint p{Solver.Frame().X(v.X1.ToDouble()), Solver.Frame().Y(v.X2.ToDouble())};
        EXPECT_EQ(Solver.Sweep().Touch, p);
        EXPECT_EQ(Solver.Picture().Pixel(p.X, p.Y), clRed) << t.C1 << " " << t.C2;
    }
}

// A region small next to its farthest intercept is drawn large, the far line out of sight.
TEST_F(SolverTest, SmallRegionIsFittedNotLost) {
    Commit({Cond(2147483647, 1, 1, 2147483647), Cond(1, 1, 1, 6)});
    SolveDrawAndSweep();
    EXPECT_EQ(Solver.Frame().Scale, 34); // 262 pixels for 6 units and a quarter to spare
    RunSweep();
    EXPECT_EQ(Host.Report[Host.Report.size() - 2], " {x1=0.00   ;   x2=6.00}");
}

TEST_F(SolverTest, TooSmallPictureStaysWhite) {
    Commit({Cond(3, 2, 1, 12)});
    Solver.SetPictureSize(20, 300);
    SolveDrawAndSweep();
    EXPECT_FALSE(Host.Ticking);
    EXPECT_EQ(Solver.Picture(), TBitmap(20, 300));
}

// A segment along the level line is never crossed by it; the sweep still ends once its line
// has passed it, and the whole segment is optimal.
TEST_F(SolverTest, SweepEndsWhenLinePassedEveryVertex) {
    Commit({Cond(1, 1, 2, 4)});
    Host.Goal = {1, 1, false};
    SolveDrawAndSweep();
    EXPECT_EQ(Solver.Region().size(), 2u);
    EXPECT_LT(RunSweep(100000), 100000);
    EXPECT_FALSE(Host.Ticking);
    EXPECT_EQ(Host.Report,
              (std::vector<std::string>{
                  "Lehetséges megoldások:", " {x1=4.00   ;   x2=0.00}", " {x1=0.00   ;   x2=4.00}",
                  "", "Optimális megoldás:", " {x1=4.00   ;   x2=0.00}", " {x1=0.00   ;   x2=4.00}",
                  " z = 4 on the whole optimal edge"}));
}

// Ten conditions crowd the picture: every label still has a place of its own, each vertex
// has its number, and the optimum its value.
TEST_F(SolverTest, LabelsDoNotOverlapOnACrowdedProblem) {
    Host.Extras = {};
    Commit({Cond(1, 0, 1, 8), Cond(0, 1, 1, 7), Cond(1, 1, 1, 12), Cond(2, 1, 1, 20),
            Cond(1, 2, 1, 18), Cond(3, 1, 1, 27), Cond(1, 3, 1, 24), Cond(-1, 1, 1, 5),
            Cond(1, -1, 1, 6), Cond(1, 1, 0, 1)});
    Host.Goal = {2, 3, false};
    SolveDrawAndSweep();
    RunSweep();
    const std::vector<TLabelBox> labels = Solver.Labels();
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].Overlaps(labels[j]))
                << labels[i].Text << " at " << labels[i].X << "," << labels[i].Y << " and "
                << labels[j].Text << " at " << labels[j].X << "," << labels[j].Y;
    const std::size_t vertices = Solver.Exact().Vertices.size();
    ASSERT_GE(vertices, 8u);
    for (std::size_t v = 0; v < vertices; ++v)
        EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                                [&](const TLabelBox& b) { return b.Text == std::to_string(v); }) >=
                      1,
                  true)
            << v;
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                            [](const TLabelBox& b) { return b.Text.rfind("z = ", 0) == 0; }),
              1);
    // the optimum's line stays drawn, in red, through the optimal vertex: 2x1 + 3x2 = z runs
    // three pixels right for every two down
    const TExactPoint& best = Solver.Exact().Vertices[Solver.Optimum().Optimal.front()];
    const int x = Solver.Frame().X(best.X1.ToDouble()) + 30,
              y = Solver.Frame().Y(best.X2.ToDouble()) + 20;
    bool red = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            red = red || Solver.Picture().Pixel(x + dx, y + dy) == clRed;
    EXPECT_TRUE(red);
}

TEST(ReportTest, TableOfExactValues) {
    TCondition a, b, c;
    a = Cond(3, 2, 1, 12);
    b = Cond(1, 1, 1, 5);
    c = Cond(1, 3, 1, 12);
    const TExactRegion region = ExactRegion({a, b, c});
    const auto rows = ReportRows(region, ExactOptimum(region, {2, 3, false}));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[3],
              (TReportRow{"3/2", "7/2", "27/2", 1.5, 3.5, 13.5, "1.50", "3.50", "13.50", true}));
    EXPECT_FALSE(rows[2].Optimal);
    EXPECT_EQ(ReportTableText({rows[3]}, '.'),
              "vertex\tx1\tx2\tz\tx1 (decimal)\tx2 (decimal)\tz (decimal)\toptimal\n"
              "0\t3/2\t7/2\t27/2\t1.5\t3.5\t13.5\tyes\n");
}

// max 1.5 x1 + 2 x2, held as 3 and 4 over 2: the table, the level line's label and the
// optimum's label in the picture give the target's own values; whole targets keep their label.
TEST_F(SolverTest, FractionalTargetInTableAndPicture) {
    TTarget t;
    t.C1 = 3;
    t.C2 = 4;
    t.Den = 2;
    Commit({Cond(1, 1, 1, 4), Cond(1, 3, 1, 6)});
    const TSolution s = Solve(Store.Conds, t);
    const auto rows = ReportRows(s.Region, s.Optimum);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], (TReportRow{"3", "1", "13/2", 3, 1, 6.5, "3.00", "1.00", "6.50", true}));
    EXPECT_EQ(rows[1].Z, "6");
    EXPECT_EQ(ReportTableText({rows[2]}, ','),
              "vertex\tx1\tx2\tz\tx1 (decimal)\tx2 (decimal)\tz (decimal)\toptimal\n"
              "0\t3\t1\t13/2\t3\t1\t6,5\tyes\n");
    EXPECT_EQ(LevelLineLabel(t), "{(3/2)x1 + 2x2}");
    EXPECT_EQ(LevelLineLabel(TTarget{}), "{2x1 + 3x2}");

    Host.Goal = t;
    Host.Extras = {true, true, true};
    SolveDrawAndSweep();
    RunSweep();
    std::vector<std::string> texts;
    for (const TLabelBox& b : Solver.Labels())
        texts.push_back(b.Text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "z = 13/2"), texts.end());
    const TExactPoint& best = Solver.Exact().Vertices[Solver.Optimum().Optimal.front()];
    EXPECT_EQ(best, (TExactPoint{{3, 1}, {1, 1}}));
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
    std::vector<TCondition> conds = {Cond(1, 1, 1, 5000)};
    for (int i = 0; i < 24; ++i)
        conds.push_back(Cond(50 + i, 60, 0, 1));
    Store.AddCommitted(conds);
    SolveDrawAndSweep();
    EXPECT_LE(Solver.Region().size(), 8u);
    for (std::size_t i = 0; i + 1 < Solver.Region().size(); ++i)
        EXPECT_NE(Solver.Region()[i], Solver.Region()[i + 1]);
    RunSweep();
    EXPECT_FALSE(Host.Ticking);
}

} // namespace

namespace {

// Delete all empties the region; a sweep resumed after that stops at its next tick.
TEST_F(SolverTest, ResumeAfterDeleteAllStopsQuietly) {
    Store.OnDeleteAll = [&] { Solver.ClearRegion(); };
    Commit({Cond(3, 2, 1, 12)});
    SolveDrawAndSweep();
    Solver.TogglePause(); // pause
    Store.DeleteAll();
    Solver.TogglePause(); // resume
    Solver.Tick();
    EXPECT_FALSE(Host.Ticking);
    EXPECT_TRUE(Host.Report.empty());
}

} // namespace

// ---- Whole numbers -----------------------------------------------------------------------

namespace {

// max 5x1 + 8x2; x1 + x2 <= 6, 5x1 + 9x2 <= 45: LP optimum (9/4, 15/4), z = 165/4; integer
// optimum (0, 5), z = 40; integer hull (0, 0), (6, 0), (3, 3), (0, 5).
class IntegerPictureTest : public SolverTest {
  protected:
    IntegerPictureTest() {
        Commit({Cond(1, 1, 1, 6), Cond(5, 9, 1, 45)});
        Host.Goal = {5, 8, false, true};
    }
    TPoint At(double x1, double x2) const {
        return Nearest(ToPixels(
            {MakeFraction(TInt128(x1 * 4), 4), MakeFraction(TInt128(x2 * 4), 4)}, Solver.Frame()));
    }
    TColor PixelAt(double x1, double x2) const {
        const TPoint p = At(x1, x2);
        return Solver.Picture().Pixel(p.X, p.Y);
    }
    int Count(TColor c) const {
        int n = 0;
        const TBitmap& b = Solver.Picture();
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                n += b.Pixel(x, y) == c;
        return n;
    }
};

// The final picture: a dot on each integer point, the hull's sides, the integer optimum
// ringed beside the LP optimum's red square; none of it without whole numbers.
TEST_F(IntegerPictureTest, DotsHullAndBothOptima) {
    SolveDrawAndSweep();
    RunSweep();
    ASSERT_GE(Solver.Frame().PixelDistance(1), IntegerDotSpacing);
    for (const auto& [x1, x2] : {std::pair{1, 1}, {2, 3}, {4, 1}, {1, 4}})
        EXPECT_EQ(PixelAt(x1, x2), IntegerColor) << x1 << ", " << x2;
    EXPECT_EQ(PixelAt(1.5, 4), IntegerColor); // the hull's side from (3, 3) to (0, 5)
    const TPoint best = At(0, 5);
    EXPECT_EQ(Solver.Picture().Pixel(best.X + 6, best.Y), IntegerColor); // the ring
    EXPECT_EQ(PixelAt(2.25, 3.75), clRed);                               // the LP optimum kept

    Host.Goal.Integer = false;
    SolveDrawAndSweep();
    RunSweep();
    EXPECT_EQ(Count(IntegerColor), 0);
    EXPECT_EQ(PixelAt(2.25, 3.75), clRed);
}

// Integer points closer than 6 pixels are not drawn.
TEST_F(SolverTest, NoDotsWhenTooDense) {
    Commit({Cond(1, 1, 1, 100), Cond(1, 0, 1, 60)});
    Host.Goal = {1, 2, false, true};
    SolveDrawAndSweep();
    RunSweep();
    ASSERT_LT(Solver.Frame().PixelDistance(1), IntegerDotSpacing);
    const auto at = [&](int x1, int x2) {
        return Solver.Picture().Pixel(Solver.Frame().X(x1), Solver.Frame().Y(x2));
    };
    for (const auto& [x1, x2] : {std::pair{10, 10}, {20, 30}, {40, 7}})
        EXPECT_NE(at(x1, x2), IntegerColor) << x1 << ", " << x2;
}

// Detail mode: after the conditions, one stop per branch-and-bound node with its text, its
// sub-region shaded; the final picture is the one drawn without stops.
TEST_F(IntegerPictureTest, DetailStopsAtEveryNode) {
    SolveDrawAndSweep();
    RunSweep();
    const TBitmap last = Solver.Picture();
    const std::vector<TBranchNode> nodes = Solver.Solution().Integer->Nodes;
    ASSERT_GT(nodes.size(), 2u);

    Host.Detail = true;
    std::vector<int> shaded;
    Host.OnPause = [&] {
        shaded.push_back(Count(BranchShade));
        return true;
    };
    SolveDrawAndSweep();
    RunSweep();
    ASSERT_EQ(Host.PauseTexts.size(), 2 + nodes.size());
    EXPECT_EQ(Host.PauseTexts[2], "Node 1 of " + std::to_string(nodes.size()) +
                                      ": the whole region; LP optimum (9/4, 15/4), z = 165/4: "
                                      "branched, x1 <= 2 | x1 >= 3");
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(Host.PauseTexts[2 + i], NodeText(nodes, i));
        // Every node with a sub-region of some area shades it; no condition stop does.
        std::vector<TCondition> sub = Store.Conds;
        for (const TCondition& c : BoundConditions(nodes[i]))
            sub.push_back(c);
        if (ExactRegion(sub).Kind == TRegionKind::Polygon) {
            EXPECT_GT(shaded[2 + i], 0) << Host.PauseTexts[2 + i];
        }
    }
    EXPECT_EQ(shaded[0], 0);
    const auto newBest =
        std::count_if(Host.PauseTexts.begin(), Host.PauseTexts.end(),
                      [](const std::string& t) { return t.ends_with(": integer, new best"); });
    EXPECT_GE(newBest, 1);
    EXPECT_EQ(Solver.Picture(), last);
}

// The report: the integer optimum beside the LP optimum with the gap, then the tree indented
// by depth; a tree cut at the node limit says where the answer came from.
TEST(IntegerReportTest, OptimumGapTreeAndCut) {
    const std::vector<TCondition> conds = {Cond(1, 1, 1, 6), Cond(5, 9, 1, 45)};
    const TTarget t{5, 8, false, true};
    const TSolution s = Solve(conds, t);
    const std::vector<std::string> lines = IntegerReportLines(s, t, ',');
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              (std::vector<std::string>{"", "Integer optimum:", " {x1=0,00   ;   x2=5,00}   z = 40",
                                        " LP optimum z = 165/4 (41,25), integrality gap 5/4 (1,25)",
                                        "", "Branch and bound:"}));
    for (std::size_t i = 0; i < s.Integer->Nodes.size(); ++i)
        EXPECT_EQ(lines[6 + i], std::string(std::size_t(1 + 2 * s.Integer->Nodes[i].Depth), ' ') +
                                    NodeText(s.Integer->Nodes, i));
    EXPECT_EQ(IntegerReportLines(Solve(conds, {5, 8, false, false}), t, '.'),
              std::vector<std::string>{});

    // A strip 1 <= 3x1 - 3x2 <= 2 that branch and bound cannot close within 1,000 nodes.
    const TTarget up{0, 1, false, true};
    const TSolution thin =
        Solve(std::vector{Cond(3, -3, 0, 1), Cond(3, -3, 1, 2), Cond(1, 0, 1, INT32_MAX)}, up);
    const std::vector<std::string> cut = IntegerReportLines(thin, up, '.');
    EXPECT_EQ(cut[1], "No point with whole numbers lies in the region.");
    EXPECT_EQ(cut.back(),
              " The tree is shown up to its first 1000 nodes; the answer above came from the "
              "integer hull.");
}

// The final picture at once (the what-if panel's) is the swept one where the sweep leaves no
// marks of contact (every target but a Max with both coefficients at least 1), and the report is
// the swept one for every target, the integer answer's included; detail mode does not stop it
// and the timer stays off.
TEST_F(SolverTest, FinalAtOnceIsTheSweptEnd) {
    Commit({Cond(1, 0, 1, 4), Cond(0, 2, 1, 12), Cond(3, 2, 1, 18)});
    Host.Extras = {true, true, true};
    const struct {
        const char* what;
        TTarget target;
        bool samePicture;
    } cases[] = {
        {"min", {1, 1, true, false}, true},
        {"max, a negative coefficient", {-1, 3, false, false}, true},
        {"max whole numbers, negative", {-1, 3, false, true}, true},
        {"max classic: contact marks differ", {3, 5, false, false}, false},
        {"unbounded min", {-1, -1, true, false}, true},
    };
    for (const auto& k : cases) {
        Host.Goal = k.target;
        Host.Detail = false;
        SolveDrawAndSweep();
        RunSweep();
        const TBitmap swept = Solver.Picture();
        const auto report = Host.Report;
        const auto table = Host.Table;
        Host.Detail = true; // no stop at once
        Host.Pauses = 0;
        Solver.SolveAndDrawFinal(Host.Inputs(Store.Conds));
        EXPECT_EQ(Host.Pauses, 0) << k.what;
        EXPECT_FALSE(Host.Ticking) << k.what;
        EXPECT_EQ(Host.Report, report) << k.what;
        EXPECT_EQ(Host.Table, table) << k.what;
        if (k.samePicture) {
            EXPECT_TRUE(Solver.Picture() == swept) << k.what;
        }
        // The optimal vertex's red square is there either way (the integer optimum's level line
        // may cross it).
        if (const auto& o = Solver.Optimum(); o.Value && !k.target.Integer) {
            const TPoint v = VertexPixels(Solver.Exact(), Solver.Frame())[o.Optimal.front()];
            EXPECT_EQ(Solver.Picture().Pixel(v.X, v.Y), clRed) << k.what;
        }
    }
}

} // namespace
