// The keyboard: a whole problem typed, solved, read and saved with keys alone; Tab through every
// control; the keys each button's tooltip and the Keys page name. And what a key or a change
// leaves on the drawing page: changes drawn at once, the Show menu redrawing the picture as it
// stands, a problem file's target changed in its fields counting as a change.
#include "Keys.h"
#include "LanguageMenu.h"
#include "SensitivityPart.h"
#include "TeacherPart.h"
#include "UiFixture.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <cstring>
#include <fstream>
#include <sstream>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

class KeysTest : public UiTest {
  protected:
    const std::vector<std::uint8_t> Textbook =
        Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});

    // A key as the keyboard sends it: to the widget that has the keyboard, in the window that
    // is active.
    void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* to = QApplication::focusWidget();
        if (!to) to = QApplication::activeWindow();
        ASSERT_NE(to, nullptr) << "no window has the keyboard";
        QTest::keyClick(to, Qt::Key(key), mods);
        QApplication::processEvents();
    }
    void Press(const QKeySequence& key) {
        ASSERT_FALSE(key.isEmpty());
        Press(key[0].key(), key[0].keyboardModifiers());
    }
    void Press(QKeySequence::StandardKey key) { Press(StandardKeys(key).value(0)); }
    void TypeText(const char* text) {
        QWidget* to = QApplication::focusWidget();
        ASSERT_NE(to, nullptr);
        QTest::keyClicks(to, QString::fromUtf8(text));
    }
    // Tab until w has the keyboard; false when a whole round of Tab does not reach it.
    bool TabTo(const QWidget* w) {
        for (int n = 0; n < 40 && QApplication::focusWidget() != w; ++n) {
            Press(Qt::Key_Tab);
            if (HasFatalFailure()) return false;
        }
        return QApplication::focusWidget() == w;
    }
    void Activate(QWidget* w) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Optimum() {
        const std::string text = Report().Text();
        const std::string heading = "Optimális megoldás:\n";
        const auto at = text.find(heading);
        if (at == std::string::npos) return text;
        const std::size_t from = at + heading.size();
        return text.substr(from, text.find('\n', from) - from); // the vertex's line
    }
};

// The textbook problem from an empty start to the saved report and problem, keys only: Insert
// opens the Add Condition window, the typed line takes the three conditions (Return each), Tab
// and Space reach Ok; Tab reaches the target's fields, Return there draws; Tab reaches the step
// slider (End: the fastest sweep); Ctrl+E saves the report, Ctrl+S the problem; Escape goes
// back, F1 shows the keys, Ctrl+Q ends the program without a question, all being saved.
TEST_F(KeysTest, TextbookProblemByKeyboardAlone) {
    Start();
    Activate(&Main());
    Press(Qt::Key_Insert);
    ASSERT_TRUE(Conditions().isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Conditions()));
    ASSERT_TRUE(TabTo(Conditions().TypedLine));
    for (const char* line : {"x1 <= 4", "2x2 <= 12", "3x1 + 2x2 <= 18"}) {
        TypeText(line);
        Press(Qt::Key_Return);
    }
    EXPECT_EQ(App->Store.NewCount(), 3);
    ASSERT_TRUE(TabTo(Conditions().OkButton));
    Press(Qt::Key_Space);
    EXPECT_FALSE(Conditions().isVisible());
    ASSERT_EQ(App->Store.CondCount(), 3);

    Activate(&Main()); // the window manager gives it back as the other closes
    ASSERT_TRUE(TabTo(Main().C1Edit));
    Press(Qt::Key_A, Qt::ControlModifier);
    TypeText("3");
    ASSERT_TRUE(TabTo(Main().C2Edit));
    Press(Qt::Key_A, Qt::ControlModifier);
    TypeText("5");
    Press(Qt::Key_Return);
    ASSERT_TRUE(Main().OnDrawingPage());
    ASSERT_TRUE(TabTo(Main().StepSlider));
    Press(Qt::Key_End);
    EXPECT_EQ(Main().StepSlider->value(), Main().StepSlider->maximum());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Main().Drawing.Timer.isActive(); }, 30000));

    EXPECT_EQ(Optimum(), " {x1=2.00   ;   x2=6.00}");
    const std::string table = Report().ClipboardText();
    EXPECT_NE(table.find("\t2\t6\t36\t"), std::string::npos) << table;
    Prompts.SaveAnswers = {Dir.File("textbook-report.txt"), Dir.File("textbook.lp")};
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(Dir.File("textbook-report.txt")), table);
    Press(QKeySequence::Save);
    const std::string lp = ReadFile(Dir.File("textbook.lp"));
    EXPECT_NE(lp.find("3 x1 + 5 x2"), std::string::npos) << lp;
    EXPECT_FALSE(App->Doc.Changed());

    Press(Qt::Key_Escape);
    EXPECT_FALSE(Main().OnDrawingPage());
    Press(Qt::Key_F1);
    ASSERT_NE(Main().KeysPage, nullptr);
    EXPECT_TRUE(Main().KeysPage->isVisible());
    Main().KeysPage->close();
    Activate(&Main());
    Press(QKeySequence::Quit);
    EXPECT_FALSE(Main().isVisible());
    EXPECT_EQ(Prompts.SaveChangesAsked, 0);
}

// Tab goes through every control of the page shown, in the order they are read, and comes
// round again; Shift+Tab goes back the same way.
TEST_F(KeysTest, TabReachesEveryControlInOrder) {
    Start(&Textbook);
    Activate(&Main());
    auto round = [&](QWidget* from) {
        std::vector<QWidget*> seen;
        from->setFocus(Qt::TabFocusReason);
        for (int n = 0; n < 40; ++n) {
            seen.push_back(QApplication::focusWidget());
            Press(Qt::Key_Tab);
            if (QApplication::focusWidget() == from) break;
        }
        return seen;
    };
    TMainWindow& m = Main();
    // On the drawing page the report's parts are tabs: Tab reaches the one shown.
    QWidget* tabs = Report().Parts->tabBar();
    const struct {
        const char* page;
        std::vector<QWidget*> order;
        int part = 0; // the report's tab shown
    } pages[] = {
        {"list",
         {m.ListBox, m.AddButton, m.EditButton, m.DeleteButton, m.DeleteAllButton, m.LoadButton,
          m.SaveButton, m.SenseBox, m.C1Edit, m.C2Edit, m.IntegerBox, m.DetailBox, m.ExamplesButton,
          m.NextButton, m.ExitButton}},
        {"drawing",
         {m.RepaintButton, m.PauseButton, m.StepSlider, m.ShowButton, m.SavePicture, m.PrintButton,
          m.Picture, m.IntegerBox, m.DetailBox, m.NextButton, m.ExitButton, Report().Memo, tabs,
          Report().Table, Report().CopyButton, Report().SaveButton, Report().CloseButton}},
        {"drawing, sensitivity",
         {Report().Memo, tabs, Report().Sensitivity->Table, Report().CopyButton,
          Report().SaveButton, Report().CloseButton, m.RepaintButton, m.PauseButton, m.StepSlider,
          m.ShowButton, m.SavePicture, m.PrintButton, m.Picture, m.IntegerBox, m.DetailBox,
          m.NextButton, m.ExitButton},
         1},
        {"drawing, worked solution",
         {Report().Memo, tabs, Report().Teacher->Worked, Report().Teacher->Claim,
          Report().CopyButton, Report().SaveButton, Report().CloseButton, m.RepaintButton,
          m.PauseButton, m.StepSlider, m.ShowButton, m.SavePicture, m.PrintButton, m.Picture,
          m.IntegerBox, m.DetailBox, m.NextButton, m.ExitButton},
         2},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        if (std::string(p.page) == "drawing") {
            Press(Qt::Key_F5);
            ASSERT_TRUE(Main().OnDrawingPage());
        }
        // Ctrl+Tab in the pane goes to the next part, as in any tabs.
        for (int n = 0; n < 3 && Report().Parts->currentIndex() != p.part; ++n) {
            tabs->setFocus(Qt::TabFocusReason);
            Press(Qt::Key_Tab, Qt::ControlModifier);
        }
        ASSERT_EQ(Report().Parts->currentIndex(), p.part);
        EXPECT_EQ(round(p.order.front()), p.order);
        // and back: Shift+Tab from the first reaches the last
        p.order.front()->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), p.order.back());
    }
}

// Each key on the page where it acts, pressed where the keyboard is: what it did.
TEST_F(KeysTest, EachKeyDoesWhatItSays) {
    const struct {
        const char* what;
        bool drawing;                 // pressed on the drawing page (after F5)
        QWidget* (*at)(TMainWindow&); // where the keyboard is
        QKeySequence key;
        std::function<bool()> done;
    } cases[] = {
        {"Insert: Add", false, [](TMainWindow& m) -> QWidget* { return m.NextButton; },
         QKeySequence(Qt::Key_Insert), [this] { return this->Conditions().isVisible(); }},
        {"Return on a line: Edit", false, [](TMainWindow& m) -> QWidget* { return m.ListBox; },
         QKeySequence(Qt::Key_Return),
         [this] { return this->Conditions().isVisible() && !this->Conditions().AddMode(); }},
        {"Delete on a line", false, [](TMainWindow& m) -> QWidget* { return m.ListBox; },
         QKeySequence(Qt::Key_Delete), [this] { return this->App->Store.CondCount() == 3; }},
        {"F5 on the list: Next", false, [](TMainWindow& m) -> QWidget* { return m.ListBox; },
         QKeySequence(Qt::Key_F5), [this] { return this->Main().OnDrawingPage(); }},
        {"Return in c2: Next", false, [](TMainWindow& m) -> QWidget* { return m.C2Edit; },
         QKeySequence(Qt::Key_Return), [this] { return this->Main().OnDrawingPage(); }},
        {"Return on Max/Min: Next", false, [](TMainWindow& m) -> QWidget* { return m.SenseBox; },
         QKeySequence(Qt::Key_Return), [this] { return this->Main().OnDrawingPage(); }},
        {"Return on Next", false, [](TMainWindow& m) -> QWidget* { return m.NextButton; },
         QKeySequence(Qt::Key_Return), [this] { return this->Main().OnDrawingPage(); }},
        {"Escape: Back", true, [](TMainWindow& m) -> QWidget* { return m.StepSlider; },
         QKeySequence(Qt::Key_Escape), [this] { return !this->Main().OnDrawingPage(); }},
        {"F5 on the drawing page: Repaint", true,
         [](TMainWindow& m) -> QWidget* { return m.PauseButton; }, QKeySequence(Qt::Key_F5),
         [this] { return this->Main().Drawing.Timer.isActive() && this->Report().Text().empty(); }},
        {"Open: Load", false, [](TMainWindow& m) -> QWidget* { return m.ListBox; },
         QKeySequence(QKeySequence::Open),
         [this] { return this->Prompts.OpenAnswers.empty() && this->App->Store.CondCount() == 1; }},
        {"Save", false, [](TMainWindow& m) -> QWidget* { return m.ListBox; },
         QKeySequence(QKeySequence::Save),
         [this] { return std::filesystem::exists(this->Dir.File("saved.tsc")); }},
        {"Save As", true, [](TMainWindow& m) -> QWidget* { return m.RepaintButton; },
         StandardKeys(QKeySequence::SaveAs).value(0),
         [this] { return std::filesystem::exists(this->Dir.File("saved.tsc")); }},
        {"Undo on the list", false, [](TMainWindow& m) -> QWidget* { return m.ListBox; },
         QKeySequence(QKeySequence::Undo), [this] { return this->App->Store.CondCount() == 3; }},
        {"F1: Keys", true, [](TMainWindow& m) -> QWidget* { return m.RepaintButton; },
         QKeySequence(Qt::Key_F1),
         [this] { return this->Main().KeysPage && this->Main().KeysPage->isVisible(); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Start(&Textbook);
        // one change to undo: a fourth condition
        App->Doc.Store().AddPending(1, 1, 100, 1);
        App->Doc.CommitPending();
        WriteBytes(Dir.File("one.tsc"), Records({{1, 1, 1, 5}}));
        Prompts.OpenAnswers = {Dir.File("one.tsc")};
        Prompts.SaveAnswers = {Dir.File("saved.tsc")};
        Activate(&Main());
        Type(Main().C1Edit, "3");
        Type(Main().C2Edit, "5");
        Select(0);
        if (k.drawing) {
            Main().NextButton->setFocus();
            Press(Qt::Key_F5);
            ASSERT_TRUE(FinishSweep());
        }
        k.at(Main())->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), k.at(Main()));
        Press(k.key);
        if (!k.key.toString().contains("F5") || k.drawing) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return k.done(); }, 2000));
        } else {
            EXPECT_TRUE(k.done());
        }
        if (Main().KeysPage) Main().KeysPage->close();
        Conditions().hide();
        App.reset();
        std::filesystem::current_path(OldDir);
        std::filesystem::remove(Dir.File("saved.tsc"));
    }
}

// Every key the main window answers is on the Keys page, and a button that has a key names it
// in its tooltip.
TEST_F(KeysTest, KeysPageAndTooltipsNameEveryKey) {
    Start(&Textbook);
    Main().ShowKeys();
    ASSERT_NE(Main().KeysPage, nullptr);
    const QString page = Main().KeysPage->Text();
    for (const QAction* a : Main().actions())
        for (const QKeySequence& key : a->shortcuts())
            EXPECT_TRUE(page.contains(KeyText(key)))
                << KeyText(key).toStdString() << " is not on the page:\n"
                << page.toStdString();
    const struct {
        const char* what;
        QWidget* button;
        QString key;
    } buttons[] = {
        {"Next", Main().NextButton, KeyText(QKeySequence(Qt::Key_F5))},
        {"Exit", Main().ExitButton, KeyText(QKeySequence::Quit)},
        {"Add", Main().AddButton, KeyText(QKeySequence(Qt::Key_Insert))},
        {"Delete", Main().DeleteButton, KeyText(QKeySequence(Qt::Key_Delete))},
        {"Load", Main().LoadButton, KeyText(QKeySequence::Open)},
        {"Save", Main().SaveButton, KeyText(QKeySequence::Save)},
        {"Repaint", Main().RepaintButton, KeyText(QKeySequence(Qt::Key_F5))},
    };
    for (const auto& b : buttons)
        EXPECT_TRUE(b.button->toolTip().endsWith("(" + b.key + ")"))
            << b.what << ": " << b.button->toolTip().toStdString();
    Main().NextClicked();
    EXPECT_TRUE(
        Main().ExitButton->toolTip().endsWith("(" + KeyText(QKeySequence(Qt::Key_Escape)) + ")"))
        << Main().ExitButton->toolTip().toStdString();
}

// A change of the conditions or the target while the drawing page is shown is drawn at once:
// the final picture and its report, no sweep, no stops of detail mode.
TEST_F(KeysTest, ChangesOnTheDrawingPageAreDrawnAtOnce) {
    const struct {
        const char* what;
        std::function<void()> change;
        const char* optimum;
    } cases[] = {
        {"Ok in the Add window",
         [this] {
             Main().AddClicked();
             Conditions().TypedLine->setText("x1 + x2 <= 5");
             ASSERT_TRUE(Conditions().AddClicked());
             Conditions().OkClicked();
         },
         " {x1=0.00   ;   x2=5.00}"},
        {"Ok in the Edit window",
         [this] {
             Select(2);
             Main().EditClicked();
             Type(Conditions().RhsEdit, "12");
             Conditions().OkClicked();
         },
         " {x1=0.67   ;   x2=5.00}"},
        {"undo", [this] { Main().Document.Undo(); }, " {x1=2.00   ;   x2=6.00}"},
        {"undo, redo",
         [this] {
             Main().Document.Undo();
             Main().Document.Redo();
         },
         " {x1=2.67   ;   x2=5.00}"},
        {"the integer box", [this] { Main().IntegerBox->click(); }, " {x1=2.67   ;   x2=5.00}"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Start(&Textbook);
        // one step to undo: x2 <= 5 added, which moves the optimum to (8/3, 5)
        App->Doc.Store().AddPending(0, 1, 5, 1);
        App->Doc.CommitPending();
        Main().DetailBox->setChecked(true);
        Type(Main().C1Edit, "3");
        Type(Main().C2Edit, "5");
        Main().NextClicked();
        ASSERT_TRUE(FinishSweep());
        ASSERT_EQ(Optimum(), " {x1=2.67   ;   x2=5.00}");
        const TBitmap before = Main().Drawing.Method.Picture();
        const std::size_t stops = Prompts.NextTexts.size();
        k.change();
        EXPECT_TRUE(Main().OnDrawingPage());
        EXPECT_FALSE(Main().Drawing.Timer.isActive()); // no sweep started
        EXPECT_EQ(Prompts.NextTexts.size(), stops);    // no stops again
        EXPECT_EQ(Optimum().substr(0, std::strlen(k.optimum)), k.optimum) << Report().Text();
        EXPECT_NE(Main().Drawing.Method.Picture(), before);
        App.reset();
        std::filesystem::current_path(OldDir);
    }
}

// Turning an extra of the Show menu on or off redraws the picture as it stands: no new sweep,
// no stops of detail mode again, the report kept; a paused sweep stays paused where it was, and
// turning the extra back gives the same picture again.
TEST_F(KeysTest, ShowMenuRedrawsThePictureAsItStands) {
    Start(&Textbook);
    Type(Main().C1Edit, "3");
    Type(Main().C2Edit, "5");
    Main().DetailBox->setChecked(true);
    Main().NextClicked();
    ASSERT_EQ(Prompts.NextTexts.size(), 3u);
    FinishSweep(20); // part of the way
    Main().PauseClicked();
    ASSERT_FALSE(Main().Drawing.Timer.isActive());
    QAction* extras[] = {Main().ShowNumbers, Main().ShowLines, Main().ShowOptimum, Main().ShowFan};
    const TBitmap paused = Main().Drawing.Method.Picture();
    Main().ShowLines->toggle();
    EXPECT_FALSE(Main().Drawing.Timer.isActive()) << "the pause was lost";
    EXPECT_TRUE(Report().Text().empty());
    EXPECT_NE(Main().Drawing.Method.Picture(), paused);
    Main().ShowLines->toggle();
    EXPECT_EQ(Main().Drawing.Method.Picture(), paused) << "the line did not stand where it stood";
    Main().PauseClicked();
    ASSERT_TRUE(FinishSweep());
    const std::string report = Report().Text();
    ASSERT_FALSE(report.empty());
    const TBitmap finished = Main().Drawing.Method.Picture();
    for (QAction* extra : extras) {
        SCOPED_TRACE(extra->text().toStdString());
        extra->toggle();
        EXPECT_FALSE(Main().Drawing.Timer.isActive());
        EXPECT_EQ(Prompts.NextTexts.size(), 3u);
        EXPECT_EQ(Report().Text(), report);
        EXPECT_NE(Main().Drawing.Method.Picture(), finished);
        extra->toggle();
        EXPECT_EQ(Main().Drawing.Method.Picture(), finished);
    }
}

// When the document holds a problem file's target, a changed coefficient or sense is a change:
// Exit asks, undo takes it back. A condition file's target is the window's only, as before; a
// field entered and left as it was changes nothing.
TEST_F(KeysTest, AProblemFilesTargetChangedIsAChange) {
    std::ofstream(Dir.File("plan.lp"))
        << "Maximize\n z: 3 x1 + 5 x2\nSubject To\n a: x1 <= 4\n b: 2 x2 <= 12\n"
           " c: 3 x1 + 2 x2 <= 18\nEnd\n";
    WriteBytes(Dir.File("plan.tsc"), Textbook);
    const struct {
        const char* what;
        const char* file;
        std::function<void()> change;
        bool changed;
    } cases[] = {
        {"c1 typed", "plan.lp",
         [this] {
             this->Main().C1Edit->setFocus();
             this->Press(Qt::Key_A, Qt::ControlModifier);
             this->TypeText("7");
             this->Press(Qt::Key_Tab);
         },
         true},
        {"Min chosen", "plan.lp",
         [this] {
             this->Main().SenseBox->setFocus();
             this->Press(Qt::Key_Down);
         },
         true},
        {"c1 entered and left", "plan.lp",
         [this] {
             this->Main().C1Edit->setFocus();
             this->Press(Qt::Key_Tab);
         },
         false},
        {"c1 typed, condition file", "plan.tsc",
         [this] {
             this->Main().C1Edit->setFocus();
             this->Press(Qt::Key_A, Qt::ControlModifier);
             this->TypeText("7");
             this->Press(Qt::Key_Tab);
         },
         false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Start();
        Prompts.OpenAnswers = {Dir.File(k.file)};
        Main().Document.Open();
        ASSERT_EQ(App->Store.CondCount(), 3);
        Activate(&Main());
        const QString c1 = Main().C1Edit->Edit()->text();
        const int sense = Main().SenseBox->currentIndex();
        k.change();
        EXPECT_EQ(App->Doc.Changed(), k.changed);
        Prompts.SaveChangesAsked = 0;
        Main().close(); // Cancel when asked
        EXPECT_EQ(Prompts.SaveChangesAsked, k.changed ? 1 : 0);
        if (k.changed) {
            EXPECT_TRUE(Main().isVisible());
            Main().Document.Undo();
            EXPECT_FALSE(App->Doc.Changed());
            EXPECT_EQ(Main().C1Edit->Edit()->text(), c1);
            EXPECT_EQ(Main().SenseBox->currentIndex(), sense);
        }
        App.reset();
        std::filesystem::current_path(OldDir);
    }
}

} // namespace
