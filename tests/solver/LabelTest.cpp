// The labels of a picture with extras, checked from its pixels: no line runs through a label,
// no two labels meet, every label lies within the picture, a vertex's number stands near its
// vertex, and the words and numbers say what the solution is.
#include "Cases.h"
#include "Decorations.h"
#include "SolverFixture.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

constexpr TColor Brick = RGB(198, 255, 198), Mortar = RGB(254, 166, 1);

bool Background(TColor c) {
    return c == clWhite || c == Brick || c == Mortar;
}

// c lies between a and b, channel by channel in one proportion (within rounding): a glyph's
// soft edge, the text's colour blended into what lies under it.
bool Blend(TColor c, TColor a, TColor b) {
    auto channel = [](TColor v, int shift) { return int((v >> shift) & 0xFF); };
    int widest = 0;
    for (int shift : {0, 8, 16})
        if (std::abs(channel(a, shift) - channel(b, shift)) >
            std::abs(channel(a, widest) - channel(b, widest)))
            widest = shift;
    const int span = channel(a, widest) - channel(b, widest);
    if (span == 0) return c == a;
    const double t = double(channel(c, widest) - channel(b, widest)) / span;
    if (t < 0 || t > 1) return false;
    for (int shift : {0, 8, 16}) {
        const double want = channel(b, shift) + t * (channel(a, shift) - channel(b, shift));
        if (std::abs(channel(c, shift) - want) > 3) return false;
    }
    return true;
}

// Conditions tangent to the circle of radius 40 round (50, 50), evenly round it, their
// normals scale long (more sides want longer normals to stay apart).
std::vector<TCondition> TangentsRound(int sides, int scale) {
    std::vector<TCondition> conds;
    for (int k = 0; k < sides; ++k) {
        const double t = 2 * 3.14159265358979 * k / sides;
        const auto a = std::int32_t(std::lround(scale * std::cos(t)));
        const auto b = std::int32_t(std::lround(scale * std::sin(t)));
        conds.push_back(Le(a, b, 40 * scale + 50 * a + 50 * b));
    }
    return conds;
}

struct LabelTest : ::testing::Test, SolverFixture {
    // Draws the conditions with every extra on (the fan aside) and runs the sweep out.
    void Draw(const std::vector<TCondition>& conds, TTarget target, int w, int h,
              bool presentation) {
        Host.Goal = target;
        Host.Extras = {};
        Host.Extras.Presentation = presentation;
        Solver.SetPictureSize(w, h);
        Solver.SolveDrawAndSweep(Host.Inputs(conds));
        RunSweep();
    }

    // Every fault of the labels on the finished picture, one line each.
    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        const TBitmap& p = Solver.Picture();
        const std::vector<TLabelBox> labels = Solver.Labels();
        auto inAnother = [&](int x, int y, const TLabelBox& self) {
            for (const TLabelBox& o : labels)
                if (&o != &self && x >= o.X && x < o.X + o.W && y >= o.Y && y < o.Y + o.H)
                    return true;
            return false;
        };
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const TLabelBox& b = labels[i];
            const std::string name = "\"" + b.Text + "\"";
            if (b.X < 0 || b.Y < 0 || b.X + b.W > p.Width() || b.Y + b.H > p.Height()) {
                faults.push_back(name + " leaves the picture");
                continue;
            }
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                if (b.Overlaps(labels[j]))
                    faults.push_back(name + " meets \"" + labels[j].Text + "\"");
            // Within the box: the background or the label's own colour; a box of its own
            // has a border (the legend's gray). The legend writes each condition in its
            // colour, on white, over everything.
            const bool legend = b.Text.starts_with("Max z") || b.Text.starts_with("Min z");
            // The optimum's value is written smooth: its glyphs' edges blend into the ground.
            const bool smooth = b.Text.starts_with("z = ");
            auto soft = [&](TColor c) {
                if (!smooth) return false;
                for (TColor ground : {clWhite, Brick, Mortar})
                    if (Blend(c, b.Color, ground)) return true;
                return false;
            };
            for (int y = legend ? b.Y + b.H : b.Y; y < b.Y + b.H; ++y)
                for (int x = b.X; x < b.X + b.W; ++x) {
                    const TColor c = p.Pixel(x, y);
                    const bool edge =
                        x == b.X || y == b.Y || x == b.X + b.W - 1 || y == b.Y + b.H - 1;
                    if (c == b.Color || soft(c) ||
                        (b.Boxed ? c == clWhite || (edge && c == clGray) : Background(c)))
                        continue;
                    faults.push_back(name + " has a foreign pixel at (" + std::to_string(x) + ", " +
                                     std::to_string(y) + ")");
                    y = b.Y + b.H;
                    break;
                }
            // Round a free label, one pixel out: nothing but background, so that no line
            // (whatever its colour) runs into it. A boxed label hides what it covers.
            if (b.Boxed) continue;
            for (int y = b.Y - 1; y <= b.Y + b.H; ++y)
                for (int x = b.X - 1; x <= b.X + b.W; ++x) {
                    const bool ring =
                        y == b.Y - 1 || y == b.Y + b.H || x == b.X - 1 || x == b.X + b.W;
                    if (!ring || !p.Contains(x, y) || inAnother(x, y, b)) continue;
                    if (Background(p.Pixel(x, y))) continue;
                    faults.push_back(name + " is touched by a line at (" + std::to_string(x) +
                                     ", " + std::to_string(y) + ")");
                    y = b.Y + b.H + 1;
                    break;
                }
        }
        return faults;
    }

    std::set<std::string> Texts() const {
        std::set<std::string> t;
        for (const TLabelBox& b : Solver.Labels())
            t.insert(b.Text);
        return t;
    }
};

struct Problem {
    const char* name;
    std::vector<TCondition> conds;
    TTarget target;
    const char* value; // the optimum's label, or the picture's words
};

const Problem Problems[] = {
    {"textbook", {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)}, Max(3, 5), "z = 36"},
    {"equality", {Eq(1, 0, 3), Le(1, 1, 5)}, Max(3, 1), "z = 11"},
    {"optimal edge",
     {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)},
     Max(3, 2),
     "z = 18 on the whole edge"},
    {"ten conditions",
     {Le(1, 0, 9), Le(0, 1, 8), Le(1, 1, 14), Le(2, 1, 24), Le(1, 2, 22), Le(3, 1, 33),
      Le(1, 3, 30), Ge(1, 1, 2), Le(-1, 1, 6), Le(1, -1, 7)},
     Max(2, 3),
     nullptr},
    {"unbounded", {Ge(1, 1, 4), Le(1, -1, 2)}, Max(1, 1), "unbounded"},
    {"infeasible", {Le(1, 1, 2), Ge(1, 1, 5)}, Max(1, 1), "no feasible point"},
    {"long value", {Le(3, 7, 20), Le(11, 2, 30)}, Max(1, 1), "z = 300/71 \u2248 4.23"},
};

TEST_F(LabelTest, NoLineRunsThroughALabelAndNoLabelMeetsAnother) {
    struct Size {
        int w, h;
        bool presentation;
    } sizes[] = {{418, 282, false}, {800, 600, false}, {1280, 720, true}};
    for (const Problem& k : Problems)
        for (const Size& s : sizes) {
            Draw(k.conds, k.target, s.w, s.h, s.presentation);
            const std::string where =
                std::string(k.name) + " at " + std::to_string(s.w) + "x" + std::to_string(s.h);
            for (const std::string& f : Faults())
                ADD_FAILURE() << where << ": " << f;
            if (k.value) {
                EXPECT_TRUE(Texts().contains(k.value)) << where;
            }
            // Every vertex's number (all have room here) within 40 pixels of its vertex.
            const std::vector<TPoint> v = VertexPixels(Solver.Exact(), Solver.Frame());
            EXPECT_TRUE(Solver.VerticesLeftOut().empty()) << where;
            for (const TLabelBox& b : Solver.Labels()) {
                if (b.Color != LabelRed || b.Text.empty() ||
                    !std::all_of(b.Text.begin(), b.Text.end(), ::isdigit))
                    continue;
                const TPoint at = v.at(std::stoul(b.Text));
                const int dx = std::max({b.X - at.X, 0, at.X - (b.X + b.W)});
                const int dy = std::max({b.Y - at.Y, 0, at.Y - (b.Y + b.H)});
                EXPECT_LE(std::hypot(dx, dy), 40) << where << ": vertex " << b.Text;
            }
        }
}

// The condition numbers are written apart from the vertex numbers, and the legend writes the
// problem out.
TEST_F(LabelTest, ConditionNumbersAndLegend) {
    Draw({Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)}, Max(3, 5), 800, 600, false);
    const std::set<std::string> t = Texts();
    for (const char* want : {"(1)", "(2)", "(3)", "0", "1", "2", "3", "4"})
        EXPECT_TRUE(t.contains(want)) << want;
    EXPECT_TRUE(t.contains("Max z = 3x1 + 5x2"));
}

// Axis numbers below one unit, written exactly: a region 0.003 across still gets them.
TEST_F(LabelTest, AxisNumbersOfATinyRegion) {
    Draw({Le(1000, 1000, 3)}, Max(1, 1), 800, 600, false);
    const std::set<std::string> t = Texts();
    for (const char* want : {"0.001", "0.002", "0.003"})
        EXPECT_TRUE(t.contains(want)) << want;
    for (const std::string& s : t)
        EXPECT_EQ(s.find("0.0029999"), std::string::npos) << s;
}

// A region of 200 sides on a small picture: a vertex number goes only where it has room near
// its vertex; every other vertex is named in the report instead, none twice, none forgotten.
TEST_F(LabelTest, CrowdedVertexNumbersLeftOutAreReported) {
    const std::vector<TCondition> conds = TangentsRound(200, 1000);
    Draw(conds, Max(1, 1), 418, 282, false);
    const std::vector<std::size_t>& out = Solver.VerticesLeftOut();
    ASSERT_FALSE(out.empty());
    std::vector<int> seen(Solver.Exact().Vertices.size(), 0);
    for (std::size_t i : out)
        ++seen.at(i);
    for (const TLabelBox& b : Solver.Labels())
        if (b.Color == LabelRed && !b.Text.empty() &&
            std::all_of(b.Text.begin(), b.Text.end(), ::isdigit))
            ++seen.at(std::stoul(b.Text));
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], 1) << "vertex " << i;
    const std::string line = "Vertex numbers without room on the picture: " + RangesText(out);
    EXPECT_NE(std::find(Host.Report.begin(), Host.Report.end(), line), Host.Report.end());
    for (const std::string& f : Faults())
        ADD_FAILURE() << f;
}

// 3,000 sides on a small picture put many vertices on each pixel of the region's rim: one
// number to a pixel at most, plain or with extras (the first vertex there), and with extras
// every vertex without a number is in the report.
TEST_F(LabelTest, CrowdedVerticesOnOnePixelHaveOneNumber) {
    const std::vector<TCondition> conds = TangentsRound(3000, 100000);
    for (const bool extras : {false, true}) {
        Draw(conds, Max(1, 1), 418, 282, false);
        if (!extras) {
            Host.Extras = TShowOptions::None();
            Solver.SolveDrawAndSweep(Host.Inputs(conds));
            RunSweep();
        }
        const std::vector<TPoint> pixels = VertexPixels(Solver.Exact(), Solver.Frame());
        ASSERT_GT(pixels.size(), 1000u);
        std::map<std::pair<int, int>, std::size_t> numbered; // pixel: the vertex numbered
        for (const TLabelBox& b : Solver.Labels())
            if ((!extras || b.Color == LabelRed) && !b.Text.empty() &&
                std::all_of(b.Text.begin(), b.Text.end(), ::isdigit)) { // not the axes' numbers
                const std::size_t i = std::stoul(b.Text);
                ASSERT_LT(i, pixels.size());
                EXPECT_TRUE(numbered.insert({{pixels[i].X, pixels[i].Y}, i}).second)
                    << "two numbers on the pixel of vertex " << i << (extras ? " (extras)" : "");
            }
        ASSERT_FALSE(numbered.empty());
        std::set<std::pair<int, int>> seen;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const auto at = numbered.find({pixels[i].X, pixels[i].Y});
            // The first vertex on a pixel is the one numbered there.
            if (seen.insert({pixels[i].X, pixels[i].Y}).second && at != numbered.end()) {
                EXPECT_EQ(at->second, i);
            }
            // The plain picture numbers the first vertex of every pixel.
            if (!extras && Solver.Picture().Contains(pixels[i].X, pixels[i].Y)) {
                EXPECT_NE(at, numbered.end()) << "vertex " << i;
            }
        }
        if (extras) {
            EXPECT_EQ(Solver.VerticesLeftOut().size() + numbered.size(), pixels.size());
        }
    }
}

// A grid of points held against a polygon in one pass a row says what InsidePoly says point by
// point, on convex, star-shaped and self-crossing polygons, boxes inside, across and outside.
TEST(AnyInsidePolyTest, SaysWhatEveryPointSays) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coord(-20, 220);
    const TPoly fixed[] = {{{10, 10}, {150, 20}, {120, 160}, {20, 120}},
                           {{100, 0}, {130, 190}, {0, 60}, {200, 60}, {40, 190}}, // a star
                           {{50, 50}, {60, 50}}};                                 // no area
    std::vector<TPoly> polys(std::begin(fixed), std::end(fixed));
    for (int k = 0; k < 30; ++k) {
        TPoly p;
        for (int i = 0; i < 3 + k % 9; ++i)
            p.push_back({coord(random), coord(random)});
        polys.push_back(p);
    }
    for (const TPoly& p : polys)
        for (int k = 0; k < 40; ++k) {
            const int x0 = coord(random), y0 = coord(random);
            const int x1 = x0 + k % 7 * 9, y1 = y0 + k % 5 * 11, step = 1 + k % 4;
            bool want = false;
            for (int y = y0; y < y1; y += step)
                for (int x = x0; x < x1; x += step)
                    want = want || InsidePoly(p, x, y);
            EXPECT_EQ(AnyInsidePoly(p, x0, x1, y0, y1, step), want)
                << p.size() << " sides, box " << x0 << " " << y0 << " " << x1 << " " << y1;
        }
}

// Ink taken a row at a time is the ink taken pixel by pixel: every small box is free in one
// placer exactly when it is free in the other, rows of any width and pixels at word edges.
TEST(LabelPlacerTest, RowsOfInkAsPixelByPixel) {
    const int w = 200, h = 12;
    TLabelPlacer rows(w, h), pixels(w, h);
    std::mt19937 random(3);
    std::vector<std::uint32_t> row(w + 5);
    for (int y = 0; y < h; ++y) {
        for (std::uint32_t& p : row)
            p = 0xFF000000u | (random() % 6 == 0 ? clBlack : clWhite);
        row[63] = row[64] = row[127] = row[128] = 0xFF000000u | clBlack; // at the words' edges
        const int width = y == 3 ? 70 : w + 5; // a row shorter than the picture, one longer
        rows.TakeRow(y, row.data(), width, [](TColor c) { return c != clWhite; });
        for (int x = 0; x < width; ++x)
            if ((row[std::size_t(x)] & 0xFFFFFFu) != clWhite) pixels.TakePixel(x, y);
    }
    for (int y = -2; y < h + 2; ++y)
        for (int x = -3; x < w + 3; ++x)
            ASSERT_EQ(rows.Free({"", x, y, 1, 1}), pixels.Free({"", x, y, 1, 1})) << x << ", " << y;
}

TEST(RangesTextTest, RunsOfNumbers) {
    struct Case {
        std::vector<std::size_t> numbers;
        const char* text;
    } cases[] = {{{}, ""},
                 {{3}, "3"},
                 {{3, 4}, "3, 4"},
                 {{3, 4, 5, 9}, "3-5, 9"},
                 {{0, 2, 3, 4, 5, 7, 8}, "0, 2-5, 7, 8"}};
    for (const Case& k : cases)
        EXPECT_EQ(RangesText(k.numbers), k.text) << k.text;
}

// Text with extras: 2% of the shorter side, never below the plain picture's 11 pixels on the
// screen, which are 22 of the picture's pixels on a screen of pixel ratio 2; the person's text
// size scales that, rounded to the pixel, and Presentation doubles the result.
TEST(LabelSizeTest, FollowsThePictureAndTheScreen) {
    struct Case {
        int w, h;
        bool presentation;
        double ratio;
        int percent;
        int height;
    } cases[] = {{418, 282, false, 1, 100, 11},   {800, 600, false, 1, 100, 12},
                 {1920, 1080, false, 1, 100, 22}, {1920, 1080, true, 1, 100, 44},
                 {836, 564, false, 2, 100, 22},   {3840, 2160, false, 2, 100, 43},
                 {418, 282, false, 1, 150, 17},   {800, 600, true, 1, 125, 30},
                 {418, 282, false, 1, 80, 9},     {418, 282, false, 1, 1, 1}};
    for (const Case& k : cases)
        EXPECT_EQ(LabelTextHeight(k.w, k.h, k.presentation, k.ratio, k.percent), k.height)
            << k.w << "x" << k.h << " ratio " << k.ratio << " percent " << k.percent;
}

TEST(AxisStepTest, NumbersAreExactDecimals) {
    struct Case {
        TAxisStep step;
        std::int64_t i;
        const char* text;
    } cases[] = {{{1, -3}, 3, "0.003"},
                 {{5, -1}, 3, "1.5"},
                 {{2, -1}, 5, "1"},
                 {{2, 0}, 3, "6"},
                 {{5, 1}, 2, "100"},
                 {{5, -4}, 7, "0.0035"},
                 {{1, -18}, 1, "0.000000000000000001"},
                 {{2, -2}, 60, "1.2"}};
    for (const Case& k : cases)
        EXPECT_EQ(k.step.Text(k.i, '.'), k.text) << k.text;
    EXPECT_EQ((TAxisStep{5, -1}.Text(3, ',')), "1,5");
}

} // namespace

namespace {

// The segment a-b meets the box (grown by margin pixels on every side): sampled every half
// pixel, which is finer than any label.
bool SegmentMeets(TPixelPoint a, TPixelPoint b, const TLabelBox& box, int margin) {
    const double len = std::hypot(b.X - a.X, b.Y - a.Y);
    const int n = std::max(1, int(len * 2));
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n, x = a.X + t * (b.X - a.X), y = a.Y + t * (b.Y - a.Y);
        if (x >= box.X - margin && x < box.X + box.W + margin && y >= box.Y - margin &&
            y < box.Y + box.H + margin)
            return true;
    }
    return false;
}

} // namespace

// What a class is meant to see is never under a label, at the opening sizes and a projector's,
// with and without Presentation: the optimum's value never covers the optimal vertex, the
// optimal edge or its ends; no label covers the unbounded arrow, and the legend keeps off the
// word at its head; every condition's line carries its number; a long value keeps its decimal.
TEST_F(LabelTest, NoLabelCoversTheAnswer) {
    const Problem cases[] = {
        {"textbook", {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)}, Max(3, 5), nullptr},
        {"alternative optima", {Le(1, 2, 8), Le(1, 0, 6), Le(0, 1, 3)}, Max(2, 4), nullptr},
        {"unbounded", {Le(1, -1, 2), Le(-1, 1, 3)}, Max(1, 1), nullptr},
        {"diet", {Ge(2, 1, 8), Ge(1, 3, 9), Ge(1, 1, 6)}, Min(3, 2), nullptr},
        {"equality", {Eq(1, 1, 5), Le(0, 1, 3)}, Max(2, 3), nullptr},
        {"degenerate", {Le(1, 1, 6), Le(1, 2, 6), Le(1, 0, 6)}, Max(1, 1), nullptr},
        {"long fraction",
         {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18), Le(1000, 0, 5), Le(4, 7, 14),
          Le(1, 1000000000, 1000000000)},
         Max(3, 5),
         "\u2248 5.01"},
        {"infeasible", {Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18), Ge(1, 0, 10)}, Max(3, 5), nullptr},
    };
    struct Size {
        int w, h;
    } sizes[] = {{418, 282}, {320, 280}, {800, 600}, {1280, 800}};
    for (const Problem& k : cases)
        for (const Size& s : sizes)
            for (const bool presentation : {false, true}) {
                Draw(k.conds, k.target, s.w, s.h, presentation);
                const std::string where = std::string(k.name) + " at " + std::to_string(s.w) + "x" +
                                          std::to_string(s.h) + (presentation ? " presenting" : "");
                const TSolution& solution = Solver.Solution();
                const TFrame& frame = Solver.Frame();
                const std::vector<TPoint> v = VertexPixels(solution.Region, frame);
                const std::vector<TLabelBox> labels = Solver.Labels();
                auto px = [](TPoint p) { return TPixelPoint{double(p.X), double(p.Y)}; };
                const TLabelBox* value = nullptr;
                const TLabelBox* legend = nullptr;
                for (const TLabelBox& b : labels) {
                    if (b.Text.starts_with("z ")) value = &b;
                    if (b.Text.starts_with("Max z") || b.Text.starts_with("Min z")) legend = &b;
                    EXPECT_TRUE(b.X >= 0 && b.Y >= 0 && b.X + b.W <= s.w && b.Y + b.H <= s.h)
                        << where << ": \"" << b.Text << "\" leaves the picture";
                }
                const TExactOptimum& o = solution.Optimum;
                // Every label, and first the value and the legend, off the optimal vertices
                // (their squares reach 3 pixels) and the optimal edge (3 pixels wide, more
                // when presenting).
                for (const TLabelBox& b : labels) {
                    for (std::size_t i : o.Optimal)
                        EXPECT_FALSE(SegmentMeets(px(v[i]), px(v[i]), b, 3))
                            << where << ": \"" << b.Text << "\" covers optimal vertex " << i;
                    if (o.Kind == TOptimumKind::Edge && o.Optimal.size() > 1) {
                        EXPECT_FALSE(
                            SegmentMeets(px(v[o.Optimal.front()]), px(v[o.Optimal.back()]), b, 1))
                            << where << ": \"" << b.Text << "\" covers the optimal edge";
                    }
                }
                if (o.Value) {
                    ASSERT_NE(value, nullptr) << where;
                    if (k.value) {
                        EXPECT_NE(value->Text.find(k.value), std::string::npos) << where;
                    }
                }
                if (o.Kind == TOptimumKind::Unbounded) {
                    // The ray along which the target grows, from its vertex, as far as the arrow
                    // reaches (a quarter of the picture at most).
                    const TExactRegion& r = solution.Region;
                    const auto gain = [&](const TDirection& d) {
                        return double(k.target.C1) * double(d.DX1) +
                               double(k.target.C2) * double(d.DX2);
                    };
                    const bool out = gain(r.OutRay) > 0;
                    const TDirection d = out ? r.OutRay : r.InRay;
                    const TPoint from = out ? v.back() : v.front();
                    const double len = std::hypot(double(d.DX1), double(d.DX2));
                    const double reach = std::min(frame.W, frame.H) / 4.0;
                    const TPixelPoint to{from.X + reach * double(d.DX1) / len,
                                         from.Y - reach * double(d.DX2) / len};
                    const TLabelBox* word = nullptr;
                    for (const TLabelBox& b : labels)
                        if (b.Text == "unbounded") word = &b;
                    ASSERT_NE(word, nullptr) << where;
                    for (const TLabelBox& b : labels)
                        EXPECT_FALSE(SegmentMeets(px(from), to, b, 0))
                            << where << ": \"" << b.Text << "\" covers the unbounded arrow";
                    if (legend) {
                        EXPECT_FALSE(legend->Overlaps(*word)) << where;
                    }
                }
                // Every condition's number, on its line or at the frame's edge.
                for (std::size_t i = 0; i < k.conds.size(); ++i)
                    EXPECT_TRUE(Texts().contains(ConditionNumberText(i)))
                        << where << ": no " << ConditionNumberText(i);
            }
}
