// The "integer" box and the what-if panel in the main window: both change the document, so
// that Undo and Redo take them back like any other change, and the picture and the report
// follow at once.
#include "UiFixture.h"
#include "WhatIfPanel.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTableWidget>
#include <QTextDocument>
#include <fstream>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// max 3x1 + 5x2; x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= 18: optimum (2, 6), z = 36, and the vertex
// stays optimal for c1 in [0, 15/2] and for the third right-hand side in [12, 24].
const auto Textbook = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});

class WhatIfTest : public UiTest {
  protected:
    TWhatIfPanel& Panel() { return *Main().WhatIf; }
    std::string News() { return Panel().News->text().toStdString(); }
    bool ReportHas(const std::string& text) {
        return Report().Text().find(text) != std::string::npos;
    }
    // The textbook problem drawn, its sweep run out, and the panel shown.
    void SolveTextbookWithPanel() {
        SolveTextbook();
        Main().ShowWhatIf->setChecked(true);
        ASSERT_TRUE(FinishSweep()); // shown, the picture is drawn again at its smaller size
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }
};

// Alt+I ticks the box; each tick is one step of the history, taken back by undo, and on the
// drawing page the drawing starts again with the integer answer in the report.
TEST_F(WhatIfTest, IntegerBoxIsAChangeOfTheDocument) {
    const auto def = Records({{1, 1, 1, 6}, {5, 9, 1, 45}});
    Start(&def);
    Type(Main().C1Edit, "5");
    Type(Main().C2Edit, "8");
    EXPECT_FALSE(Main().IntegerBox->isChecked());
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    QTest::keyClick(&Main(), Qt::Key_I, Qt::AltModifier);
    // A button's mnemonic presses it the way a click shows it, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Main().IntegerBox->isChecked(); }));
    EXPECT_TRUE(App->Doc.Target().Integer);
    EXPECT_EQ(App->Doc.History().Count(), 1);
    EXPECT_TRUE(App->Doc.Changed());
    Main().Document.Undo();
    EXPECT_FALSE(Main().IntegerBox->isChecked());
    EXPECT_FALSE(App->Doc.Target().Integer);
    Main().Document.Redo();
    EXPECT_TRUE(Main().IntegerBox->isChecked());
    EXPECT_EQ(Main().C1Edit->Edit()->text(), "5");

    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    EXPECT_TRUE(ReportHas("Integer optimum:\n {x1=0.00   ;   x2=5.00}   z = 40"))
        << Report().Text();
    EXPECT_TRUE(ReportHas("LP optimum z = 165/4 (41.25), integrality gap 5/4 (1.25)"))
        << Report().Text();
    // Unticked on the drawing page, the problem without it is drawn at once.
    Main().IntegerBox->click();
    EXPECT_FALSE(Main().Drawing.Timer.isActive());
    EXPECT_FALSE(ReportHas("Integer optimum")) << Report().Text();
    EXPECT_TRUE(ReportHas("Optimális megoldás:")) << Report().Text();
    EXPECT_FALSE(App->Doc.Target().Integer);
}

// The report of a whole-number problem ends with its branch-and-bound tree; the pane opens at
// the answer above it, "Integer optimum:" and its z = 40 in view, in a window of 800x600 as in
// one of the room's size.
TEST_F(WhatIfTest, IntegerReportOpensAtItsAnswer) {
    const auto def = Records({{1, 1, 1, 6}, {5, 9, 1, 45}});
    Start(&def);
    Type(Main().C1Edit, "5");
    Type(Main().C2Edit, "8");
    Main().IntegerBox->click();
    for (const QSize size : {QSize(800, 600), QSize(1280, 800)}) {
        SCOPED_TRACE(size.width());
        Main().resize(size);
        Main().NextClicked();
        ASSERT_TRUE(FinishSweep());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Report().Feeding(); }));
        QApplication::processEvents();
        QPlainTextEdit* memo = Report().Memo;
        ASSERT_TRUE(ReportHas("Branch and bound:")) << Report().Text();
        for (const char* text : {"Integer optimum:", "z = 40"}) {
            const QTextCursor at = memo->document()->find(text);
            ASSERT_FALSE(at.isNull()) << text;
            EXPECT_TRUE(memo->viewport()->rect().contains(memo->cursorRect(at)))
                << text << " at " << memo->cursorRect(at).y() << " of "
                << memo->viewport()->height();
        }
        Main().ExitOrBackClicked();
    }
}

// An LP or MPS file that marks both variables whole ticks the box; undoing the load unticks it,
// and a condition file, which holds no target, leaves it as it is.
TEST_F(WhatIfTest, LoadingIntegerMarkersTicksTheBox) {
    Start();
    const struct {
        const char* name;
        const char* text;
        bool integer;
    } files[] = {
        {"both.lp",
         "Maximize\n z: 5 x1 + 8 x2\nSubject To\n c1: x1 + x2 <= 6\nGeneral\n x1 x2\nEnd\n", true},
        {"binary.lp", "Maximize\n z: x1 + x2\nSubject To\n c1: x1 + x2 <= 1\nBinary\n x1 x2\nEnd\n",
         true},
        {"one.lp", "Maximize\n z: x1 + x2\nSubject To\n c1: x1 + x2 <= 6\nGeneral\n x1\nEnd\n",
         false},
        {"intorg.mps",
         "NAME T\nROWS\n N z\n L c1\nCOLUMNS\n M1 'MARKER' 'INTORG'\n x1 z -5 c1 1\n"
         " x2 z -8 c1 1\n M2 'MARKER' 'INTEND'\nRHS\n RHS c1 6\nENDATA\n",
         true},
    };
    for (const auto& f : files) {
        std::ofstream(Dir.File(f.name)) << f.text;
        Main().IntegerBox->setChecked(!f.integer); // the opposite, outside the history
        Prompts.OpenAnswers.push_back(Dir.File(f.name));
        Main().Document.Open();
        ASSERT_TRUE(Prompts.Errors.empty()) << f.name << ": " << Prompts.Errors.front();
        EXPECT_EQ(Main().IntegerBox->isChecked(), f.integer) << f.name;
        EXPECT_EQ(App->Doc.Target().Integer, f.integer) << f.name;
        Main().Document.Undo();
        EXPECT_EQ(Main().IntegerBox->isChecked(), !f.integer) << f.name;
        Main().Document.Redo();
        EXPECT_EQ(Main().IntegerBox->isChecked(), f.integer) << f.name;
    }
    WriteBytes(Dir.File("plain.tsc"), Records({{1, 1, 1, 3}}));
    Prompts.OpenAnswers.push_back(Dir.File("plain.tsc"));
    Main().Document.Open();
    EXPECT_TRUE(Main().IntegerBox->isChecked()); // kept from the MPS file before
}

// The arrow keys move c1 one whole number a step: each is drawn at once (no sweep) and is one
// step of the history. Passing 15/2 the optimum jumps from (2, 6) to (4, 3), and the panel says
// so; undo takes the last step back, the field and the optimum with it.
TEST_F(WhatIfTest, ArrowKeysMoveC1PastItsRange) {
    SolveTextbookWithPanel();
    EXPECT_EQ(News(), "optimal vertex (2, 6), z = 36");
    EXPECT_EQ(Panel().C1Slider->value(), 3);
    // Around the range [0, 15/2], at least 5 beyond each end.
    EXPECT_EQ(Panel().C1Slider->minimum(), -5);
    EXPECT_EQ(Panel().C1Slider->maximum(), 13);
    const int before = App->Doc.History().Count();
    const struct {
        int c1;
        const char* news;
    } steps[] = {
        {4, "optimal vertex (2, 6), z = 38"},
        {5, "optimal vertex (2, 6), z = 40"},
        {6, "optimal vertex (2, 6), z = 42"},
        {7, "optimal vertex (2, 6), z = 44"},
        {8, "optimal vertex changed: (2, 6) -> (4, 3)"},
        {9, "optimal vertex (4, 3), z = 51"},
    };
    for (const auto& k : steps) {
        QTest::keyClick(Panel().C1Slider, Qt::Key_Right);
        EXPECT_FALSE(Main().Drawing.Timer.isActive()) << k.c1; // drawn at once
        EXPECT_EQ(Main().C1Edit->Edit()->text().toInt(), k.c1);
        EXPECT_EQ(Panel().C1Field->Edit()->text().toInt(), k.c1);
        EXPECT_EQ(News(), k.news) << k.c1;
        EXPECT_EQ(App->Doc.Target().C1, k.c1);
    }
    EXPECT_EQ(App->Doc.History().Count(), before + 6);
    EXPECT_TRUE(ReportHas("{x1=4.00   ;   x2=3.00}")) << Report().Text();
    EXPECT_EQ(Report().Sensitivity->Heading->text(), "Sensitivity at the vertex (4, 3)");

    QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier); // back to 8
    QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier); // back to 7
    EXPECT_EQ(App->Doc.Target().C1, 7);
    EXPECT_EQ(Panel().C1Slider->value(), 7);
    EXPECT_EQ(Main().C1Edit->Edit()->text(), "7");
    EXPECT_EQ(News(), "optimal vertex changed: (4, 3) -> (2, 6)");
    EXPECT_EQ(Report().Sensitivity->Heading->text(), "Sensitivity at the vertex (2, 6)");
    Main().Document.Redo();
    EXPECT_EQ(News(), "optimal vertex changed: (2, 6) -> (4, 3)");
    // Back on the list page the fields hold what the panel left.
    Main().ExitOrBackClicked();
    EXPECT_EQ(Main().C1Edit->Edit()->text(), "8");
}

// A drag draws every position at once but is one step of the history, made where the slider is
// let go; the change of vertex is said from where the drag began.
TEST_F(WhatIfTest, DragIsOneStep) {
    SolveTextbookWithPanel();
    const int before = App->Doc.History().Count();
    QSlider* s = Panel().C1Slider;
    s->setSliderDown(true);
    for (int v = 4; v <= 10; ++v) {
        s->setValue(v);
        EXPECT_EQ(App->Doc.History().Count(), before) << v;
        EXPECT_EQ(Main().Drawing.Method.Target().C1, v);
    }
    s->setValue(9);
    s->setSliderDown(false); // let go
    EXPECT_EQ(App->Doc.History().Count(), before + 1);
    EXPECT_EQ(App->Doc.Target().C1, 9);
    EXPECT_EQ(News(), "optimal vertex changed: (2, 6) -> (4, 3)");
    Main().Document.Undo();
    EXPECT_EQ(App->Doc.Target().C1, 3);
    EXPECT_EQ(Main().Drawing.Method.Target().C1, 3);
    EXPECT_EQ(News(), "optimal vertex changed: (4, 3) -> (2, 6)");
}

// The right-hand side of the chosen condition: a typed number is one edit of the condition,
// the list shows it, and passing the end of its range [12, 24] moves the vertex.
TEST_F(WhatIfTest, RightHandSideOfTheChosenCondition) {
    SolveTextbookWithPanel();
    Panel().ConditionField->Edit()->selectAll();
    QTest::keyClicks(Panel().ConditionField, "3");
    QTest::keyClick(Panel().ConditionField, Qt::Key_Return);
    EXPECT_EQ(Panel().ConditionText->text(), "3x1 + 2x2 <=");
    EXPECT_EQ(Panel().RhsSlider->value(), 18);
    EXPECT_LE(Panel().RhsSlider->minimum(), 12 - 6);
    EXPECT_GE(Panel().RhsSlider->maximum(), 24 + 6);
    const int before = App->Doc.History().Count();
    Panel().RhsField->Edit()->setText("26");
    QTest::keyClick(Panel().RhsField, Qt::Key_Return);
    EXPECT_EQ(App->Doc.History().Count(), before + 1);
    EXPECT_EQ(App->Store.Conds[2].Rhs, 26);
    EXPECT_EQ(Lines()[2], "3x1   +   2x2   <=   26");
    EXPECT_EQ(Panel().RhsSlider->value(), 26);
    EXPECT_EQ(News(), "optimal vertex changed: (2, 6) -> (4, 6)");
    EXPECT_EQ(Report().Sensitivity->Cell(2, 1), "3x1 + 2x2 <= 26");
    Main().Document.Undo();
    EXPECT_EQ(App->Store.Conds[2].Rhs, 18);
    EXPECT_EQ(Panel().RhsSlider->value(), 18);
    EXPECT_EQ(News(), "optimal vertex changed: (4, 6) -> (2, 6)");
}

// The report's sensitivity part says why there is none, in the tool's words, on the window and
// in what Copy takes.
TEST_F(WhatIfTest, NoSensitivitySaysWhy) {
    const struct {
        const char* what;
        std::vector<std::uint8_t> file;
        const char* reason;
    } cases[] = {
        {"infeasible", Records({{1, 1, 1, 2}, {1, 1, 0, 5}}),
         "no sensitivity: the problem has no feasible point"},
        {"unbounded", Records({{1, -1, 1, 2}}), "no sensitivity: the target grows without bound"},
    };
    Start();
    for (const auto& k : cases) {
        WriteBytes(Dir.File("case.tsc"), k.file);
        Prompts.OpenAnswers.push_back(Dir.File("case.tsc"));
        Main().Document.Open();
        Main().NextClicked();
        ASSERT_TRUE(FinishSweep()) << k.what;
        // the reason alone, from a capital: "Sensitivity: no sensitivity: ..." said it twice
        std::string heading = k.reason;
        heading[0] = 'N';
        EXPECT_EQ(Report().Sensitivity->Heading->text().toStdString(), heading) << k.what;
        EXPECT_NE(Report().ClipboardText().find(std::string("Sensitivity:\n ") + k.reason),
                  std::string::npos)
            << k.what << "\n"
            << Report().ClipboardText();
        Main().ExitOrBackClicked();
    }
}

} // namespace

// Long variables' names make the condition beside the right-hand side's slider long; in a
// picture's width at 800x600 the slider still gets room to point at a value, the condition is
// cut with "..." and is whole in its tooltip. Shown whole, it left the slider some 15 pixels.
TEST(WhatIfPanelTest, SlidersKeepAUsableWidth) {
    const TVariableNames longNames{"wooden_chairs_from_the_workshop",
                                   "oak_tables_from_the_workshop"};
    const struct {
        const char* what;
        TVariableNames names;
        int width;
        const char* condition; // as the panel writes it
    } cases[] = {
        {"plain names, the picture's width at 800x600", {}, 418, "3x1 + 2x2 <="},
        {"long names, 800x600", longNames, 418,
         "3 wooden_chairs_from_the_workshop + 2 oak_tables_from_the_workshop <="},
        {"long names, a narrow window", longNames, 340,
         "3 wooden_chairs_from_the_workshop + 2 oak_tables_from_the_workshop <="},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        TWhatIfPanel panel(nullptr);
        TTarget target;
        target.C1 = 3;
        target.C2 = 5;
        const std::vector<TCondition> conds = {{0, 1, 1, 4}, {2, 0, 1, 12}, {2, 3, 1, 18}};
        panel.Put(target, conds, 2, TSolution{}, false, k.names);
        panel.resize(k.width, panel.sizeHint().height());
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        const int usable = 10 * panel.fontMetrics().averageCharWidth();
        for (const QSlider* s : {panel.C1Slider, panel.C2Slider, panel.RhsSlider})
            EXPECT_GE(s->width(), usable) << s->width() << " px of " << k.width;
        EXPECT_LE(panel.RhsField->geometry().right(), panel.contentsRect().right());
        EXPECT_EQ(panel.ConditionText->text().toStdString(), k.condition);
        EXPECT_EQ(panel.ConditionText->toolTip().toStdString(), k.condition);
    }
}
