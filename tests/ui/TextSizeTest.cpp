// View's Larger text and Smaller text, and Presentation: the text of the widgets that follow
// the size grows and shrinks together, stops at the ends, and comes back at the next start.
#include "TextSize.h"
#include <QAction>
#include <QLabel>
#include <QListView>
#include <QSettings>
#include <gtest/gtest.h>

using namespace tesselo;

namespace {

// The settings start and end without a text size of an earlier test.
class TextSizeTest : public ::testing::Test {
  protected:
    void SetUp() override { QSettings("Tesselo", "Tesselo").remove("view"); }
    void TearDown() override { QSettings("Tesselo", "Tesselo").remove("view"); }
};

} // namespace

TEST_F(TextSizeTest, FollowersGrowTogetherAndComeBackAtTheNextStart) {
    QLabel report;
    QListView list;
    int changes = 0;
    {
        TTextSize size(nullptr);
        size.OnChanged = [&] { ++changes; };
        size.Follow(&report);
        size.Follow(&list);
        EXPECT_EQ(report.font().pixelSize(), 11);
        // Each step as the person takes it: the size of the text, then with Presentation.
        const struct {
            const char* what;
            void (*take)(TTextSize&);
            int pixels;
        } steps[] = {
            {"Larger", [](TTextSize& s) { s.LargerAction->trigger(); }, 13},
            {"Larger", [](TTextSize& s) { s.LargerAction->trigger(); }, 14},
            {"Presentation", [](TTextSize& s) { s.SetPresentation(true); }, 28},
            {"Smaller", [](TTextSize& s) { s.SmallerAction->trigger(); }, 26},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.what);
            s.take(size);
            EXPECT_EQ(report.font().pixelSize(), s.pixels);
            EXPECT_EQ(list.font().pixelSize(), s.pixels);
        }
        EXPECT_EQ(changes, 3); // the steps; Presentation's own toggle draws the picture
    }
    // The next start: the same size, on the widgets that follow it then.
    TTextSize again(nullptr);
    EXPECT_EQ(again.Step(), TTextSize::Usual + 1);
    EXPECT_TRUE(again.Presentation());
    QLabel shown;
    again.Follow(&shown);
    EXPECT_EQ(shown.font().pixelSize(), 26);
}

TEST_F(TextSizeTest, StopsAtEitherEnd) {
    QLabel report;
    TTextSize size(nullptr);
    size.Follow(&report);
    int changes = 0;
    size.OnChanged = [&] { ++changes; };
    for (int n = 0; n < TTextSize::StepCount + 2; ++n)
        size.LargerAction->trigger();
    EXPECT_EQ(size.Step(), TTextSize::StepCount - 1);
    EXPECT_EQ(report.font().pixelSize(), 33); // 300% of 11
    EXPECT_FALSE(size.LargerAction->isEnabled());
    EXPECT_EQ(changes, TTextSize::StepCount - 1 - TTextSize::Usual);
    for (int n = 0; n < TTextSize::StepCount + 2; ++n)
        size.SmallerAction->trigger();
    EXPECT_EQ(size.Step(), 0);
    EXPECT_EQ(report.font().pixelSize(), 9); // 80% of 11
    EXPECT_FALSE(size.SmallerAction->isEnabled());
    EXPECT_TRUE(size.LargerAction->isEnabled());
}
