// The method pane as a student uses it: the menu runs a method on the problem, Next and Back
// (F8, Shift+F8) go through its stops, the text holds the stop's tableau or words and the
// picture gets the stop's path, cut or lines; the dual's own picture and the parametric plot
// appear in the second view.
#include "ChapterPane.h"
#include "Cases.h"
#include "ChapterDock.h"
#include "ChapterPicture.h"
#include "PictureView.h"
#include "SpinEdit.h"
#include "UiFixture.h"
#include "WhatIfPanel.h"
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

const std::vector<TCondition> Textbook{Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)};

class ChapterPaneTest : public ::testing::Test {
  protected:
    QMainWindow window;
    TChapterPane* pane = new TChapterPane(&window);

    void SetUp() override {
        window.setCentralWidget(pane);
        window.menuBar()->addMenu(pane->Menu());
        window.resize(700, 700);
        window.show();
        QApplication::processEvents();
    }
    void Put(const std::vector<TCondition>& conds, const TTarget& target) {
        pane->SetProblem(conds, target, {}, PlainNames());
    }
    // The menu's action with this text (its & left out).
    QAction* Action(const QString& text) {
        for (QAction* a : pane->Menu()->actions())
            if (a->text().remove('&') == text) return a;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }
    std::string Text() {
        QTextDocument d;
        d.setHtml(pane->StopHtml());
        return d.toPlainText().toStdString();
    }
    bool Has(const std::string& what) { return Text().find(what) != std::string::npos; }
};

TEST_F(ChapterPaneTest, TextbookGoesThroughItsThreeTableauxByKeyAndByMouse) {
    Put(Textbook, Max(3, 5));
    Action("Simplex method (Dantzig's rule)")->trigger();
    ASSERT_EQ(pane->Stops(), 3u);
    EXPECT_EQ(pane->StopLabel->text(), "Stop 1 of 3");
    EXPECT_FALSE(pane->BackButton->isEnabled());
    // Stop by stop: the point, the pivot, the ratio test, the tableau's last row.
    struct TWant {
        const char* Heading;
        const char* Pivot;
        const char* Cell; // a piece of the tableau's text
    };
    const TWant want[] = {
        {"Stop 1: basic solution (0, 0), z = 0", "x2 enters, s2 leaves", "ratio test: s2 6, s3 9"},
        {"Stop 2: basic solution (0, 6), z = 30", "x1 enters, s3 leaves", "ratio test: s1 4, s3 2"},
        {"Stop 3: basic solution (2, 6), z = 36", "Optimal after 2 pivots: (2, 6), z = 36.",
         "-3/2"}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(pane->Stop(), k);
        for (const char* w : {want[k].Heading, want[k].Pivot, want[k].Cell})
            EXPECT_TRUE(Has(w)) << w << "\n" << Text();
        if (k == 0) QTest::keyClick(&window, Qt::Key_F8);
        if (k == 1) QTest::mouseClick(pane->NextButton, Qt::LeftButton);
    }
    EXPECT_FALSE(pane->NextButton->isEnabled());
    QTest::keyClick(&window, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(pane->Stop(), 1u);
    // The dictionary form of the same stop.
    pane->Form->setCurrentIndex(1);
    emit pane->Form->activated(1);
    EXPECT_TRUE(Has("x2 = 6")) << Text();
    EXPECT_EQ(pane->Stop(), 1u);
}

TEST_F(ChapterPaneTest, TheStopsPathIsDrawnOverThePicture) {
    // Phase I of a Min with ">=": its first point lies outside the region, hollow and red.
    Put({Ge(1, 1, 4), Ge(1, 3, 6)}, Min(2, 3));
    Action("Simplex method (Dantzig's rule)")->trigger();
    EXPECT_TRUE(Has("outside the region")) << Text();
    TFrame frame;
    frame.W = 300, frame.H = 300, frame.Ox = 20, frame.Oy = 20, frame.Scale = 20;
    // The origin's point is a red ring of 5 pixels while it is the stop shown, of 3 after.
    const TColor red = RGB(200, 30, 30);
    for (std::size_t k = 0; k < 2; ++k) {
        pane->GoTo(k);
        TBitmap b(frame.W, frame.H);
        TCanvas canvas(b);
        pane->DrawOver(canvas, frame);
        const int x = frame.X(0), y = frame.Y(0);
        EXPECT_EQ(b.Pixel(x + 5, y), k == 0 ? red : clWhite) << k;
        EXPECT_EQ(b.Pixel(x + 3, y), k == 0 ? clWhite : red) << k;
        if (k == 0) {
            EXPECT_EQ(b.Pixel(x, y), clWhite); // hollow: outside the region
        }
    }
}

TEST_F(ChapterPaneTest, TheDualWithItsSlacknessAndItsOwnPictureForTwoConditions) {
    Put(Textbook, Max(3, 5));
    Action("The dual and complementary slackness")->trigger();
    for (const char* w : {"Min 4 y1 + 12 y2 + 18 y3", "y1 = 0, y2 = 3/2, y3 = 1; value 36",
                          "needs exactly two conditions"})
        EXPECT_TRUE(Has(w)) << w << "\n" << Text();
    EXPECT_FALSE(pane->SecondView->isVisible());
    Put({Le(1, 1, 4), Le(1, 3, 6)}, Max(3, 2));
    EXPECT_TRUE(pane->SecondView->isVisible());
    EXPECT_TRUE(Has("the dual's own picture")) << Text();
}

TEST_F(ChapterPaneTest, CutsMixedAndParametricEndWhereTheToolDoes) {
    const std::vector<TCondition> example{Le(1, 1, 6), Le(5, 9, 45)};
    Put(example, Max(5, 8));
    Action("Gomory's cutting planes")->trigger();
    pane->GoTo(pane->Stops() - 1);
    EXPECT_TRUE(Has("Whole optimum (0, 5), z = 40")) << Text();
    Action("Mixed integer: x1 whole")->trigger();
    EXPECT_EQ(pane->Stops(), 4u); // the lines, then three nodes
    pane->GoTo(3);
    EXPECT_TRUE(Has("Optimum with x1 whole: (2, 35/9), z = 370/9.")) << Text();
    Put(Textbook, Max(3, 5));
    Action("Parametric analysis of c1")->trigger();
    EXPECT_TRUE(pane->SecondView->isVisible());
    EXPECT_TRUE(Has("15/2")) << Text();
    // A range typed in: the right-hand side of condition 3 from 0 to 30.
    pane->Parameter->setCurrentIndex(2);
    emit pane->Parameter->activated(2);
    pane->RowField->SetValue(3);
    pane->FromField->SetValue(0);
    pane->ToField->SetValue(30);
    emit pane->ToField->editingFinished();
    EXPECT_EQ(pane->Title->text().toStdString(),
              "Parametric analysis: the right-hand side b3 of condition 3 from 0 to 30:");
    EXPECT_TRUE(Has("Breakpoints: 12, 24")) << Text();
}

class ChapterWindowTest : public tesselo::testing::UiTest {};

// In the main window: the Method menu opens the pane beside the picture, F8 goes on, the
// picture shown carries the stop's path over the solver's own, and closing the method leaves
// the plain picture again.
TEST_F(ChapterWindowTest, MethodMenuDrawsEachStopOverThePicture) {
    SolveTextbook();
    TChapterDock& chapter = *Main().Chapter;
    EXPECT_FALSE(chapter.Dock->isVisible());
    QAction* simplex = chapter.Pane->Menu()->actions().front();
    simplex->trigger();
    EXPECT_TRUE(chapter.Dock->isVisible());
    ASSERT_EQ(chapter.Pane->Stops(), 3u);
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    QTest::keyClick(&Main(), Qt::Key_F8);
    EXPECT_EQ(chapter.Pane->Stop(), 1u);
    const TGraphicalMethod& solver = Main().Drawing.Method;
    const TBitmap* shown = Main().Picture->Shown();
    ASSERT_NE(shown, &solver.Picture());
    // The current point (0, 6) is a blue dot on the picture shown, not on the solver's.
    const TFrame& f = solver.Frame();
    const int x = f.X(0) + 2, y = f.Y(6);
    EXPECT_EQ(shown->Pixel(x, y), RGB(20, 60, 170));
    EXPECT_NE(solver.Picture().Pixel(x, y), RGB(20, 60, 170));
    // A what-if change runs the method again on the problem drawn: with c1 = 1 the path ends
    // at (2, 6) with z = 32.
    Main().ShowWhatIf->setChecked(true);
    ASSERT_TRUE(FinishSweep());
    Main().WhatIf->OnChange({TWhatIfPanel::TWhich::C1, 0, 1}, true);
    QApplication::processEvents();
    chapter.Pane->GoTo(chapter.Pane->Stops() - 1);
    QTextDocument d;
    d.setHtml(chapter.Pane->StopHtml());
    EXPECT_NE(d.toPlainText().toStdString().find("(2, 6), z = 32"), std::string::npos)
        << d.toPlainText().toStdString();
    chapter.Pane->Close();
    EXPECT_FALSE(chapter.Dock->isVisible());
    EXPECT_EQ(Main().Picture->Shown(), &solver.Picture());
}

// From the list's page the menu draws the problem first, then runs the method on it.
TEST_F(ChapterWindowTest, FromTheListTheProblemIsDrawnFirst) {
    const auto textbook = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    Start(&textbook);
    Type(Main().C1Edit, "3");
    Type(Main().C2Edit, "5");
    ASSERT_FALSE(Main().OnDrawingPage());
    Main().Chapter->Pane->Menu()->actions().front()->trigger();
    EXPECT_TRUE(Main().OnDrawingPage());
    EXPECT_EQ(Main().Chapter->Pane->Stops(), 3u);
}

} // namespace
