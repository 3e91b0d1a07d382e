// The picture's shapes replayed on a white bitmap give the picture itself, pixel for pixel,
// whichever way the picture came about: so one list of shapes serves the raster picture and
// the vector files alike, and nothing reaches the picture past the canvas.
#include "Cases.h"
#include "Decorations.h"
#include "SolverFixture.h"
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

TBitmap Replayed(const TShapeList& list) {
    TBitmap b(list.Width, list.Height);
    TCanvas(b).Replay(list.Shapes);
    return b;
}

// The first pixel where two pictures of one size differ, for the failure's message.
std::string FirstDifference(const TBitmap& a, const TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return "sizes differ";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "none";
}

class PictureShapesTest : public ::testing::Test, public SolverFixture {
  protected:
    void ExpectReplayed(const std::string& what) {
        const TShapeList list = Solver.PictureShapes();
        EXPECT_EQ(list.Width, Solver.Picture().Width()) << what;
        EXPECT_EQ(list.Height, Solver.Picture().Height()) << what;
        const TBitmap again = Replayed(list);
        EXPECT_TRUE(again == Solver.Picture())
            << what << ": " << FirstDifference(again, Solver.Picture());
    }
};

const TShowOptions Plain{false, false, false};
const TShowOptions All{true, true, true};
const TShowOptions AllWithFan{true, true, true, true};

struct Problem {
    const char* name;
    std::vector<TCondition> conds;
    TTarget target;
};

std::vector<Problem> Problems() {
    return {
        {"triangle", {Cond(3, 2, 1, 12)}, {2, 3}},
        {"textbook", {Cond(1, 0, 1, 4), Cond(0, 2, 1, 12), Cond(3, 2, 1, 18)}, {3, 5}},
        {"equality", {Cond(1, 1, 2, 5), Cond(0, 1, 1, 3)}, {2, 3}},
        {"optimal edge", {Cond(1, 2, 1, 8), Cond(1, 0, 1, 6), Cond(0, 1, 1, 3)}, {2, 4}},
        {"unbounded", {Cond(1, -1, 1, 2), Cond(-1, 1, 1, 3)}, {1, 1}},
        {"infeasible", {Cond(1, 1, 1, 2), Cond(1, 1, 0, 5)}, {1, 1}},
        {"one point", {Cond(1, 0, 2, 2), Cond(0, 1, 2, 3)}, {1, 1}},
        {"min with lower bound",
         {Cond(6, 4, 1, 24), Cond(1, 2, 1, 6), Cond(1, 1, 0, 1)},
         {5, 4, true}},
        {"integer", {Cond(2, 2, 1, 9), Cond(4, -2, 1, 5)}, {1, 1, false, true}},
        {"ten conditions",
         {Cond(1, 0, 1, 9), Cond(0, 1, 1, 8), Cond(1, 1, 1, 12), Cond(2, 1, 1, 20),
          Cond(1, 2, 1, 20), Cond(3, 1, 1, 30), Cond(1, 3, 1, 30), Cond(4, 3, 1, 40),
          Cond(3, 4, 1, 40), Cond(5, 1, 1, 44)},
         {3, 2}},
    };
}

// Every problem with the plain picture, each extra alone, all of them and the fan, at the
// page's size and a large one; the sweep run tick by tick (the background and its contact marks
// copied back at every tick) and at once (the window's final picture).
TEST_F(PictureShapesTest, ReplayGivesTheFinishedPicture) {
    const struct {
        const char* name;
        TShowOptions show;
    } shows[] = {{"plain", Plain},
                 {"axis numbers", {true, false, false}},
                 {"condition lines", {false, true, false}},
                 {"optimum line", {false, false, true}},
                 {"all", All},
                 {"all with the fan", AllWithFan}};
    const struct { int w, h; } sizes[] = {{418, 282}, {800, 600}};
    for (const Problem& p : Problems())
        for (const auto& show : shows)
            for (const auto& size : sizes)
                for (const bool everyTick : {true, false}) {
                    const std::string what = std::string(p.name) + ", " + show.name + ", " +
                                             std::to_string(size.w) + "x" + std::to_string(size.h) +
                                             (everyTick ? ", every tick" : ", at once");
                    Store.Conds = p.conds;
                    Host.Goal = p.target;
                    Host.Extras = show.show;
                    Solver.SetPictureSize(size.w, size.h);
                    if (everyTick) {
                        SolveDrawAndSweep();
                        RunSweep();
                    } else {
                        Solver.SolveAndDrawFinal(Host.Inputs(Store.Conds));
                    }
                    ExpectReplayed(what);
                }
}

// Without recording (a PNG alone) the picture is the same and no shapes are kept; without
// the report's table the report's lines are the same and no table is made.
TEST_F(PictureShapesTest, PixelsAloneAndLinesAlone) {
    for (const Problem& p : Problems())
        for (const TShowOptions& show : {Plain, All}) {
            Store.Conds = p.conds;
            Host.Goal = p.target;
            Host.Extras = show;
            Solver.SetRecordingShapes(true);
            Host.TableShown = true;
            Solver.SolveAndDrawFinal(Host.Inputs(Store.Conds));
            const TBitmap picture = Solver.Picture();
            const std::vector<std::string> report = Host.Report;
            ASSERT_FALSE(Solver.PictureShapes().Shapes.empty()) << p.name;
            Solver.SetRecordingShapes(false);
            Host.TableShown = false;
            Host.Table.clear();
            Solver.SolveAndDrawFinal(Host.Inputs(Store.Conds));
            EXPECT_TRUE(Solver.Picture() == picture)
                << p.name << ": " << FirstDifference(Solver.Picture(), picture);
            EXPECT_TRUE(Solver.PictureShapes().Shapes.empty()) << p.name;
            EXPECT_EQ(Host.Report, report) << p.name;
            EXPECT_TRUE(Host.Table.empty()) << p.name;
        }
    Solver.SetRecordingShapes(true);
}

// Halfway through the sweep the picture is the background, its contact marks up to the last
// copy, and the moving line over them: the shapes follow each step.
TEST_F(PictureShapesTest, ReplayFollowsTheSweep) {
    const Problem p = Problems()[1];
    Store.Conds = p.conds;
    Host.Goal = p.target;
    for (const TShowOptions& show : {Plain, All}) {
        Host.Extras = show;
        Solver.SetStep(50);
        SolveDrawAndSweep();
        ExpectReplayed("before the first tick");
        for (int tick = 1; tick <= 400 && Host.Ticking; ++tick) {
            Solver.Tick();
            if (tick % 40 == 0) ExpectReplayed("tick " + std::to_string(tick));
        }
    }
    // Drawn at the end only: the picture keeps its last copy, the marks since then stay on
    // the background.
    Solver.SetDrawEveryTick(false);
    SolveDrawAndSweep();
    for (int tick = 1; tick <= 30 && Host.Ticking; ++tick)
        Solver.Tick();
    ExpectReplayed("ticks not drawn");
}

// Detail mode's stops draw on the picture before the final one wipes them; whole numbers add
// their branch-and-bound stops.
TEST_F(PictureShapesTest, ReplayAtDetailStopsAndAfterThem) {
    for (const Problem& p : {Problems()[1], Problems()[8]}) {
        Store.Conds = p.conds;
        Host.Goal = p.target;
        Host.Extras = All;
        Host.Detail = true;
        int stops = 0;
        Host.OnPause = [&] {
            ExpectReplayed(std::string(p.name) + ", stop " + std::to_string(++stops));
            return true;
        };
        SolveDrawAndSweep();
        RunSweep();
        EXPECT_GT(stops, 0) << p.name;
        ExpectReplayed(std::string(p.name) + ", after the stops");
        Host.OnPause = nullptr;
        Host.Detail = false;
    }
}

// A new size empties the picture and its shapes; the next drawing fills both again.
TEST_F(PictureShapesTest, NewSizeStartsFromWhite) {
    Store.Conds = Problems()[1].conds;
    Host.Goal = Problems()[1].target;
    SolveDrawAndSweep();
    RunSweep();
    Solver.SetPictureSize(300, 200);
    EXPECT_TRUE(Solver.PictureShapes().Shapes.empty());
    ExpectReplayed("resized");
    SolveDrawAndSweep();
    RunSweep();
    EXPECT_FALSE(Solver.PictureShapes().Shapes.empty());
    ExpectReplayed("drawn again");
}

} // namespace

namespace {

// Condition lines that come again on the same pixels, in the same style (64 conditions on)
// and in another, over one another in every order: drawn once each, the picture is that of
// every line drawn in turn, and a recording keeps fewer shapes where copies were left out.
TEST(ConditionLinesTest, CopiesOnTheSamePixelsDrawAsEveryLine) {
    std::vector<TCondition> conds;
    for (int k = 0; k < 200; ++k) {
        // Three lines, each in many scaled copies (the same line): k % 3 picks the line.
        const int s = 1 + k / 3;
        const TCondition lines[] = {Le(s, s, 6 * s), Le(s, 2 * s, 8 * s), Ge(3 * s, s, 9 * s)};
        conds.push_back(lines[k % 3]);
    }
    TFrame frame;
    ASSERT_TRUE(ChooseFrame(conds, {}, false, 300, 200, frame));
    for (const int width : {1, 2}) {
        TBitmap want(300, 200), got(300, 200);
        TCanvas every(want);
        for (std::size_t i = 0; i < conds.size(); ++i) {
            const auto across = ConditionLineAcross(conds[i], frame);
            ASSERT_TRUE(across);
            const auto seg = InQuadrant(across->first, across->second, frame);
            ASSERT_TRUE(seg);
            const TLineStyle style = ConditionStyle(i);
            every.Pen.Color = style.Color;
            StyledLine(every, Nearest(seg->first), Nearest(seg->second), style.Dash,
                       width * style.Width);
        }
        std::vector<TShape> shapes;
        TCanvas once(got, &shapes);
        DrawConditionLines(once, frame, conds, width);
        EXPECT_TRUE(got == want) << "width " << width << ": " << FirstDifference(got, want);
        EXPECT_LT(shapes.size(), conds.size() * std::size_t(width));
    }
}

} // namespace
