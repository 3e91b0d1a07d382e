// The next chapter's drawings where a student looks for them: the lines x_v = k of one whole
// variable stand on the whole columns (or rows) inside the region and nowhere between them.
#include "ChapterPicture.h"
#include "Cases.h"
#include "Renderer.h"
#include <gtest/gtest.h>

namespace tesselo {
namespace {

using namespace tesselo::testing;

TEST(ChapterPictureTest, WholeLinesStandOnWholeValuesInsideTheRegion) {
    // max 5x1 + 8x2; x1 + x2 <= 6; 5x1 + 9x2 <= 45 on a 20-pixel grid.
    const std::vector<TCondition> conds{Le(1, 1, 6), Le(5, 9, 45)};
    const TExactRegion region = ExactRegion(conds);
    TFrame frame;
    frame.W = 400, frame.H = 300, frame.Ox = 20, frame.Oy = 20, frame.Scale = 20;
    struct TCase {
        int Variable;
        double Whole, Between, Inside, Outside; // the line's value; along it, in and out
    };
    const TCase cases[] = {
        {1, 2, 2.5, 3, 4.5}, {1, 5, 4.5, 0.5, 2}, {2, 3, 3.5, 2, 4}, {2, 1, 1.5, 4, 5.5}};
    for (const TCase& c : cases) {
        TBitmap b(frame.W, frame.H);
        TCanvas canvas(b);
        DrawWholeLines(canvas, frame, region, c.Variable);
        auto at = [&](double along, double across) {
            return c.Variable == 1 ? b.Pixel(frame.X(along), frame.Y(across))
                                   : b.Pixel(frame.X(across), frame.Y(along));
        };
        EXPECT_EQ(at(c.Whole, c.Inside), IntegerColor) << c.Variable << " " << c.Whole;
        EXPECT_EQ(at(c.Between, c.Inside), clWhite) << c.Variable << " " << c.Between;
        EXPECT_EQ(at(c.Whole, c.Outside), clWhite) << c.Variable << " " << c.Outside;
    }
}

} // namespace
} // namespace tesselo
