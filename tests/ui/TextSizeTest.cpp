// View's Larger text and Smaller text, and Presentation: the text of the widgets that follow
// the size grows and shrinks together, stops at the ends, and comes back at the next start.
#include "TextSize.h"
#include "UiFixture.h"
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableView>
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

namespace {

class TextSizeInWindowTest : public tesselo::testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        QSettings("Tesselo", "Tesselo").remove("view");
    }
    void TearDown() override {
        UiTest::TearDown();
        QSettings("Tesselo", "Tesselo").remove("view");
    }
    int ListPixels() { return Main().ListBox->font().pixelSize(); }
    int ReportPixels() { return Report().Memo->font().pixelSize(); }
    void Press(QKeySequence key) {
        QTest::keyClick(&Main(), key[0].key(), key[0].keyboardModifiers());
    }
};

} // namespace

// Ctrl+= and Ctrl+- in the main window grow and shrink the list and the report together (the
// report's rows too) and the picture's labels; Presentation doubles them; the next start comes
// back at the size left.
TEST_F(TextSizeInWindowTest, ListAndReportGrowTogetherAndComeBackAfterARestart) {
    SolveTextbook();
    const auto textbook = tesselo::testing::Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    EXPECT_EQ(ListPixels(), 11);
    EXPECT_EQ(ReportPixels(), 11);
    const int rowBefore = Report().Table->verticalHeader()->defaultSectionSize();
    Press(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    Press(QKeySequence(Qt::CTRL | Qt::Key_Equal));
    EXPECT_EQ(ListPixels(), 14);
    EXPECT_EQ(ReportPixels(), 14);
    EXPECT_GT(Report().Table->verticalHeader()->defaultSectionSize(), rowBefore);
    EXPECT_EQ(Main().Show().TextPercent, 130);
    Main().ShowPresentation->trigger();
    EXPECT_EQ(ListPixels(), 28);
    EXPECT_EQ(ReportPixels(), 28);
    // The picture is drawn again and stays finished with its report.
    EXPECT_NE(Report().Text().find("z = 36"), std::string::npos) << Report().Text();

    // The next start: the same size and Presentation, before anything is drawn.
    App.reset();
    Start(&textbook);
    EXPECT_TRUE(Main().ShowPresentation->isChecked());
    EXPECT_EQ(ListPixels(), 28);
    EXPECT_EQ(ReportPixels(), 28);
    Main().ShowPresentation->trigger();
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    Press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    Press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(ListPixels(), 11);
    EXPECT_EQ(ReportPixels(), 11);
    App.reset();
    Start(&textbook);
    EXPECT_FALSE(Main().ShowPresentation->isChecked());
    EXPECT_EQ(ListPixels(), 11);
    EXPECT_EQ(ReportPixels(), 11);
}
