#include "UiFixture.h"
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

TEST_F(UiTest, StartUpLoadsDefaultFile) {
    const auto def = Records({{6, 4, 1, 24}, {-1, 2, 1, 3}, {0, 0, 1, 6}, {1, 1, 0, -5}});
    Start(&def);
    EXPECT_TRUE(Prompts.Messages.empty());
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"6x1   +   4x2   <=   24", "-x1   +   2x2   <=   3",
                                        "x1   +   x2   >=   -5"}));
    EXPECT_EQ(App->Store.CondCount(), 3);
    EXPECT_FALSE(Conditions().isVisible());
    EXPECT_FALSE(Report().isVisible());
    EXPECT_EQ(Main().ExitButton->text(), "Exit");
    EXPECT_EQ(Main().Notebook->currentIndex(), 0);
}

TEST_F(UiTest, StartUpGoesOnAfterAFileError) {
    const std::vector<std::uint8_t> shortFile(40, 1);
    Start(&shortFile);
    EXPECT_EQ(Prompts.Errors,
              std::vector<std::string>{"Cannot open def.tsc: its size is not a whole number of "
                                       "16-byte records. (Read beyond end of file)"});
    EXPECT_TRUE(Main().isVisible());
    EXPECT_TRUE(Lines().empty());
}

TEST_F(UiTest, AddFlowWithEnterThenSpace) {
    const auto def = Records({{1, 1, 1, 5}});
    Start(&def);
    Main().AddClicked();
    ASSERT_TRUE(Conditions().isVisible());
    EXPECT_EQ(Conditions().X1Edit->Number(), 0);
    EXPECT_EQ(Conditions().RhsEdit->Number(), 1);
    EXPECT_EQ(Conditions().RelationBox->currentIndex(), 1);
    EXPECT_TRUE(Conditions().AddMode());
    Type(Conditions().X1Edit, "2");
    Type(Conditions().X2Edit, "3");
    Type(Conditions().RhsEdit, "12");
    Key(Conditions().X2Edit, Qt::Key_Return);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"x1   +   x2   <=   5", "2x1   +   3x2   <=   12"}));
    EXPECT_EQ(App->Store.CondCount(), 1);
    EXPECT_EQ(Conditions().X1Edit->Number(), 0);
    EXPECT_EQ(Conditions().X2Edit->Number(), 0);
    EXPECT_EQ(Conditions().RhsEdit->Number(), 1);
    EXPECT_EQ(Conditions().X1Edit->Edit()->selectedText(), "0");

    Key(Conditions().X1Edit, Qt::Key_Space); // Ok: the 0, 0, 1 left by Add is dropped silently
    EXPECT_FALSE(Conditions().isVisible());
    EXPECT_EQ(App->Store.CondCount(), 2);
    EXPECT_EQ(Main().SelectedLine(), -1);
    EXPECT_TRUE(Prompts.Messages.empty());
}

TEST_F(UiTest, EscapeDropsPendingConditions) {
    Start();
    Main().AddClicked();
    for (const char* x1 : {"4", "5"}) {
        Type(Conditions().X1Edit, x1);
        Type(Conditions().X2Edit, "1");
        Type(Conditions().RhsEdit, "9");
        Conditions().AddClicked();
    }
    EXPECT_EQ(Lines().size(), 2u);
    Key(Conditions().X1Edit, Qt::Key_Escape);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(App->Store.NewCount(), 0);
    EXPECT_FALSE(Conditions().isVisible());
}

TEST_F(UiTest, OkChecksFieldsFirst) {
    const auto def = Records({{1, 1, 1, 5}});
    Start(&def);
    // negative values and a right-hand side of 0 are conditions like any other
    Main().AddClicked();
    Type(Conditions().X1Edit, "7");
    Type(Conditions().X2Edit, "-7");
    Type(Conditions().RhsEdit, "-7");
    Conditions().AddClicked();
    Type(Conditions().X1Edit, "2");
    Type(Conditions().X2Edit, "3");
    Type(Conditions().RhsEdit, "0");
    Conditions().OkClicked();
    EXPECT_TRUE(Prompts.Messages.empty());
    EXPECT_FALSE(Conditions().isVisible());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"x1   +   x2   <=   5", "7x1   -   7x2   <=   -7",
                                                 "2x1   +   3x2   <=   0"}));

    // edit mode takes the same test as Add: two zero coefficients are refused, nothing changes
    Prompts.Messages.clear();
    Select(0);
    Main().EditClicked();
    EXPECT_FALSE(Conditions().AddMode());
    Type(Conditions().X1Edit, "0");
    Type(Conditions().X2Edit, "0");
    Conditions().OkClicked();
    EXPECT_EQ(Prompts.Messages, std::vector<std::string>{
                                    "A condition needs a coefficient of x1 or x2 other than 0."});
    EXPECT_TRUE(Conditions().isVisible());
    EXPECT_EQ(App->Store.Conds[0].X1, 1);
    EXPECT_EQ(App->Store.Conds[0].Rhs, 5);
}

// A relation byte that is none of the three shows no choice, and Ok asks for one instead of
// writing some other byte.
TEST_F(UiTest, EditOfUnknownRelationAsksForOne) {
    const auto def = Records({{1, 1, 1, 5}, {2, 3, 7, 12}});
    Start(&def);
    Select(1);
    Main().EditClicked();
    EXPECT_EQ(Conditions().RelationBox->currentIndex(), -1);
    EXPECT_EQ(Conditions().RhsEdit->Number(), 12);
    Conditions().OkClicked();
    EXPECT_EQ(Prompts.Messages, std::vector<std::string>{"Choose the relation: >=, <= or =."});
    EXPECT_TRUE(Conditions().isVisible());
    EXPECT_EQ(App->Store.Conds[1].Rel, 7);
    Conditions().RelationBox->setCurrentIndex(2);
    Conditions().OkClicked();
    EXPECT_EQ(App->Store.Conds[1].Rel, 2);
    EXPECT_FALSE(Conditions().isVisible());
    EXPECT_EQ(Lines()[1], "2x1   +   3x2   =   12");
}

TEST_F(UiTest, EditAndDeleteIgnorePendingOrNoSelection) {
    const auto def = Records({{1, 1, 1, 5}, {2, 2, 1, 6}});
    Start(&def);
    Main().DeleteClicked(); // nothing selected
    EXPECT_EQ(App->Store.CondCount(), 2);
    Main().AddClicked();
    Type(Conditions().X1Edit, "3");
    Type(Conditions().X2Edit, "3");
    Type(Conditions().RhsEdit, "3");
    Conditions().AddClicked();
    Conditions().hide();
    Select(2); // the pending line
    Main().EditClicked();
    EXPECT_FALSE(Conditions().isVisible());
    Main().DeleteClicked();
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_EQ(App->Store.CondCount(), 2);

    Select(0);
    Main().DeleteClicked();
    EXPECT_EQ(App->Store.Conds.front().X1, 2);
    EXPECT_EQ(Lines().size(), 2u);
    Main().DeleteAllClicked();
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(App->Store.NewCount(), 0);
}

TEST_F(UiTest, NextNeedsACommittedCondition) {
    Start();
    Main().NextClicked();
    EXPECT_EQ(Main().Notebook->currentIndex(), 0);
    Main().AddClicked(); // a pending line alone
    Type(Conditions().X1Edit, "3");
    Type(Conditions().X2Edit, "2");
    Type(Conditions().RhsEdit, "12");
    Conditions().AddClicked();
    Conditions().hide();
    Main().NextClicked();
    EXPECT_EQ(Main().Notebook->currentIndex(), 0);
    Main().DetailBox->click(); // on page "1" it only sets the mode
    EXPECT_FALSE(Main().Drawing.Timer.isActive());

    App->Store.CommitPending();
    App->Store.ClearPending();
    Main().NextClicked();
    EXPECT_EQ(Main().Notebook->currentIndex(), 1);
    EXPECT_EQ(Main().ExitButton->text(), "<<< Back");
    EXPECT_TRUE(Report().isVisible());
    EXPECT_EQ(Main().Drawing.Method.Picture().Width(), Main().Picture->width());
    EXPECT_EQ(Main().Drawing.Method.Picture().Height(), Main().Picture->height());
}

// The target box takes Max or Min and coefficients of any sign; a target without a
// coefficient is refused before the drawing page opens.
TEST_F(UiTest, MinimiseAndRefuseAnEmptyTarget) {
    const auto def = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    Start(&def);
    EXPECT_TRUE(Main().SenseBox->isEnabled());
    Type(Main().C1Edit, "0");
    Type(Main().C2Edit, "0");
    Main().NextClicked();
    EXPECT_EQ(Prompts.Messages,
              std::vector<std::string>{"The target needs a coefficient other than 0."});
    EXPECT_EQ(Main().Notebook->currentIndex(), 0);

    // minimise -x1 - 2x2: the corner (2, 6), where the value is -14
    Type(Main().C1Edit, "-1");
    Type(Main().C2Edit, "-2");
    Main().SenseBox->setCurrentIndex(1);
    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    EXPECT_NE(Report().Text().find("Optimális megoldás:\n {x1=2.00   ;   x2=6.00}"),
              std::string::npos)
        << Report().Text();
    EXPECT_EQ(Report().Cell(3, 2), "-14");
}

TEST_F(UiTest, SweepReportCopyBackAndExit) {
    const auto def = Records({{3, 2, 1, 12}});
    Start(&def);
    Main().DetailBox->setChecked(true);
    Main().NextClicked();
    EXPECT_EQ(Prompts.NextTexts, std::vector<std::string>{"Condition 1 of 1: 3x1 + 2x2 <= 12"});
    EXPECT_TRUE(Prompts.Messages.empty());
    ASSERT_TRUE(FinishSweep());
    const std::string report = Report().Text();
    EXPECT_EQ(report.rfind("Lehetséges megoldások:\n", 0), 0u) << report;
    EXPECT_NE(report.find("Optimális megoldás:\n {x1=0.00   ;   x2=6.00}"), std::string::npos);
    Report().CopyClicked();
    // the memo's text, then the table as tab-separated lines for a spreadsheet, then the
    // sensitivity part
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              report + "\n\nvertex\tx1\tx2\tz\tx1 (decimal)\tx2 (decimal)\tz (decimal)\toptimal\n"
                       "0\t0\t0\t0\t0\t0\t0\t\n1\t4\t0\t8\t4\t0\t8\t\n2\t0\t6\t18\t0\t6\t18\tyes\n"
                       "\n\nSensitivity:\n"
                       " at the vertex (0, 6)\n"
                       "     condition        slack  binding  shadow price  rhs range\n"
                       " (1) 3x1 + 2x2 <= 12  0      yes      3/2 (1.50)    [0, ∞)\n"
                       " c1 range (c2 fixed): (-∞, 9/2 (4.50)]\n"
                       " c2 range (c1 fixed): [4/3 (1.33), ∞)\n"
                       " c1 : c2 keeping the vertex optimal: from 3 : 2 to -1 : 0\n"
                       " reduced cost of x1: -5/2 (-2.50); of x2: 0");
    EXPECT_EQ(Report().RowCount(), 3);
    EXPECT_EQ(Report().Cell(2, 2), "18");

    Main().RepaintClicked(); // Repaint starts again and empties the report first
    EXPECT_TRUE(Main().Drawing.Timer.isActive());
    EXPECT_EQ(Report().Text(), "");
    Main().PauseClicked(); // Pause
    EXPECT_FALSE(Main().Drawing.Timer.isActive());
    Main().PauseClicked(); // Resume
    EXPECT_TRUE(Main().Drawing.Timer.isActive());

    Main().ExitOrBackClicked(); // Back stops the sweep at once
    EXPECT_FALSE(Main().Drawing.Timer.isActive());
    EXPECT_EQ(Main().Notebook->currentIndex(), 0);
    EXPECT_EQ(Main().ExitButton->text(), "Exit");
    EXPECT_FALSE(Report().isVisible());
    Main().ExitOrBackClicked(); // Exit
    EXPECT_FALSE(Main().isVisible());
}

TEST_F(UiTest, TrackBarSetsStepLabel) {
    Start();
    Main().StepSlider->setValue(1);
    EXPECT_EQ(Main().StepLabel->text().toStdString(),
              "Step: 0" + std::string(1, Main().DecimalSeparator()) + "01");
    Main().StepSlider->setValue(200);
    EXPECT_DOUBLE_EQ(Main().Drawing.Method.Sweep().Step, 2.0);
}

// Save asks for a name the first time only, then writes to that file; Save As... always asks.
// The title names the file, with a mark while the conditions differ from it, and the version.
TEST_F(UiTest, SaveWritesToTheCurrentFileAndTheTitleSaysIt) {
    const auto def = Records({{1, 1, 1, 5}});
    Start(&def);
    EXPECT_TRUE(Main().Document.CurrentFile().isEmpty());
    EXPECT_NE(Main().windowTitle().indexOf(TESSELO_VERSION), -1)
        << Main().windowTitle().toStdString();
    Prompts.SaveAnswers = {Dir.File("plan")};
    ASSERT_TRUE(Main().Document.Save());
    EXPECT_TRUE(Prompts.SaveAnswers.empty());
    EXPECT_EQ(Main().windowFilePath().toStdString(), Dir.File("plan.tsc"));
    EXPECT_NE(Main().windowTitle().indexOf("plan.tsc"), -1);
    EXPECT_FALSE(Main().isWindowModified());
    App->Doc.Store().AddPending(2, 3, 1, 12);
    App->Doc.CommitPending();
    EXPECT_TRUE(Main().isWindowModified());
    ASSERT_TRUE(Main().Document.Save()); // no question: the file saved to before
    EXPECT_EQ(ReadBytes(Dir.File("plan.tsc")).size(), 2 * 16u);
    EXPECT_FALSE(Main().isWindowModified());
    Prompts.SaveAnswers = {Dir.File("other.tsc")};
    ASSERT_TRUE(Main().Document.SaveAs());
    EXPECT_TRUE(Prompts.SaveAnswers.empty());
    EXPECT_EQ(Main().windowFilePath().toStdString(), Dir.File("other.tsc"));
    // a file opened is the current one too
    Prompts.OpenAnswers = {Dir.File("plan.tsc")};
    Main().Document.Open();
    EXPECT_EQ(Main().windowFilePath().toStdString(), Dir.File("plan.tsc"));
}

TEST_F(UiTest, LoadAndSaveThroughDialogs) {
    const auto def = Records({{1, 1, 1, 5}, {2, 3, 7, 12}});
    Start(&def);
    Prompts.SaveAnswers.push_back(Dir.File("plan"));
    Main().Document.Save();
    EXPECT_EQ(ReadBytes(Dir.File("plan.tsc")), def);
    Prompts.SaveAnswers.push_back(std::nullopt); // cancelled
    Main().Document.SaveAs();
    // "plan" again: the rule's plan.tsc exists, so the user is asked, and "No" keeps it
    Main().DeleteClicked();
    Select(0);
    Main().DeleteClicked();
    Prompts.SaveAnswers.push_back(Dir.File("plan"));
    Main().Document.SaveAs();
    EXPECT_EQ(Prompts.ReplaceAsked, std::vector<std::string>{Dir.File("plan.tsc")});
    EXPECT_EQ(ReadBytes(Dir.File("plan.tsc")), def);
    App->Doc.Load(Dir.File("plan.tsc"));
    Main().DeleteAllClicked();
    Prompts.OpenAnswers.push_back(Dir.File("plan.tsc"));
    Main().Document.Open();
    EXPECT_EQ(Lines().size(), 2u);
    // A name that is not there, a pipe and a device, chosen in Load, say why in a box as an LP
    // file's name does, and change nothing.
    ASSERT_EQ(::mkfifo(Dir.File("pipe.tsc").c_str(), 0644), 0);
    const bool device = MakeDevice(Dir.File("null.tsc"), 1, 3);
    std::vector<std::string> expected = {
        "Cannot open missing.tsc: it does not exist. (File not found)",
        "Cannot open pipe.tsc: it is a pipe. (not a regular file)"};
    if (device) expected.push_back("Cannot open null.tsc: it is a device. (not a regular file)");
    for (const char* name : {"missing.tsc", "pipe.tsc", "null.tsc"}) {
        if (std::string(name) == "null.tsc" && !device) continue;
        Prompts.OpenAnswers.push_back(Dir.File(name));
        Main().Document.Open();
        EXPECT_EQ(Lines().size(), 2u) << name;
    }
    EXPECT_EQ(Prompts.Errors, expected);
}

// Whatever the window's size, each control of the list's page keeps its distance to the edge
// it follows (the window's right edge, the page's right edge or the page's bottom) and stays
// inside what holds it; the Add Condition window opens centred on the main window. (The
// drawing page's: ControlsStandBesideThePicture.)
TEST_F(UiTest, ControlsFollowTheirEdges) {
    Start();
    enum TEdge { WindowRight, PageRight, PageBottom };
    struct Case {
        const char* what;
        QWidget* control;
        TEdge edge;
    } cases[] = {
        {"Next", Main().NextButton, WindowRight},
        {"condition group", Main().ListGroup, WindowRight},
        {"condition group", Main().ListGroup, PageBottom},
        {"operations", Main().OperationsGroup, PageRight},
        {"operations", Main().OperationsGroup, PageBottom},
        {"condition list", Main().ListBox, PageRight},
        {"condition list", Main().ListBox, PageBottom},
        {"target group", Main().TargetGroup, WindowRight},
        {"target group", Main().TargetGroup, PageBottom},
    };
    // In the window's own coordinates, as the page's controls and the bottom panel's share it.
    auto inWindow = [&](const QWidget* w) {
        return QRect(w->mapTo(&Main(), QPoint(0, 0)), w->size());
    };
    auto gap = [&](const Case& k) {
        const QRect r = inWindow(k.control), page = inWindow(Main().Notebook);
        switch (k.edge) {
        case WindowRight:
            return Main().frameGeometry().width() - (r.x() + r.width());
        case PageRight:
            return page.x() + page.width() - (r.x() + r.width());
        default:
            return page.y() + page.height() - (r.y() + r.height());
        }
    };
    // Opened once first: before the Add Condition window has ever been shown its frame is not
    // known, and the first opening is centred by its inner size (a few pixels off).
    Main().AddClicked();
    Conditions().CancelClicked();
    // Whole, at every size from a little below the design up: each control inside what holds
    // it, and the list clear of the operations beside it.
    struct Inside {
        const char* what;
        QWidget *inner, *outer;
    } insides[] = {
        {"list in the condition group", Main().ListBox, Main().ListGroup},
        {"operations in the condition group", Main().OperationsGroup, Main().ListGroup},
        {"condition group on the page", Main().ListGroup, Main().Notebook},
        {"target group on the page", Main().TargetGroup, Main().Notebook},
        {"Next in the bottom panel", Main().NextButton, Main().BottomPanel},
    };
    auto whole = [&](const char* at) {
        for (const auto& k : insides)
            EXPECT_TRUE(inWindow(k.outer).contains(inWindow(k.inner))) << k.what << " at " << at;
        EXPECT_LT(inWindow(Main().ListBox).right(), inWindow(Main().OperationsGroup).left()) << at;
    };
    whole("the design size");
    std::vector<int> atDesign;
    for (const auto& k : cases)
        atDesign.push_back(gap(k));
    for (const QSize size : {QSize(500, 400), QSize(700, 600), QSize(400, 330)}) {
        Main().resize(size);
        QApplication::processEvents();
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        for (std::size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(gap(cases[i]), atDesign[i]) << cases[i].what << " at " << at;
        whole(at.c_str());
        Main().AddClicked();
        EXPECT_LE((Conditions().frameGeometry().center() - Main().frameGeometry().center())
                      .manhattanLength(),
                  2)
            << at;
        Conditions().CancelClicked();
    }
}

// What a person sees when the window grows: the page fills it between the menu bar and the
// buttons, the list widens one for one, Next keeps its distance from the right edge, the
// target group its distance from the page's bottom.
TEST_F(UiTest, ResizeAppliesTheLayout) {
    Start();
    QApplication::processEvents();
    const int list = Main().ListBox->width();
    auto nextGap = [&] {
        return Main().width() -
               (Main().NextButton->mapTo(&Main(), QPoint(0, 0)).x() + Main().NextButton->width());
    };
    auto targetGap = [&] {
        return Main().Notebook->height() - (Main().TargetGroup->y() + Main().TargetGroup->height());
    };
    const int width = Main().width(), next = nextGap(), target = targetGap();
    Main().resize(width + 82, 600);
    QApplication::processEvents();
    EXPECT_EQ(Main().Notebook->height(), 600 - Main().menuBar()->height() -
                                             Main().statusBar()->height() -
                                             Main().BottomPanel->height());
    EXPECT_EQ(Main().ListBox->width() - list, 82);
    EXPECT_EQ(nextGap(), next);
    EXPECT_EQ(targetGap(), target);
    Main().resize(30, 30); // far below: held at the minimum, the list still there
    QApplication::processEvents();
    EXPECT_EQ(Main().size(), Main().minimumSize());
    EXPECT_GT(Main().ListBox->width(), 0);
}

void Move(QWidget* w, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(UiTest, DraggingBothWindows) {
    Start();
    Main().AddClicked();
    struct Case {
        QWidget* window;
        QWidget* control;
    } cases[] = {{&Main(), Main().OpenBraceLabel},
                 {&Main(), Main().C2Edit->Edit()},
                 {&Main(), Main().ListGroup},
                 {&Conditions(), Conditions().EquationPanel},
                 {&Conditions(), Conditions().X1Edit->Edit()}};
    for (const auto& k : cases) {
        const QPoint start = k.window->pos();
        Move(k.control, {5, 5}, Qt::NoButton);
        Move(k.control, {5, 5}, Qt::LeftButton); // the anchor
        Move(k.control, {15, 12}, Qt::LeftButton);
        EXPECT_EQ(k.window->pos(), start + QPoint(10, 7)) << k.control->metaObject()->className();
        Move(k.control, {5, 5}, Qt::NoButton); // released
    }
    // Controls outside the list do not drag.
    const QPoint start = Main().pos();
    Move(Main().ListBox->viewport(), {5, 5}, Qt::LeftButton);
    Move(Main().ListBox->viewport(), {25, 25}, Qt::LeftButton);
    EXPECT_EQ(Main().pos(), start);
}

} // namespace
