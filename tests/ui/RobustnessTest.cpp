// A seeded random walk of clicks, keys, typing and resizes across the three windows, with undo
// and redo, loads and saves, and stops of detail mode that go on, finish, resize or go Back.
// Every box is answered at once by the fake prompts. After every step the store keeps its
// invariants and the Add Condition window counts what is pending; afterwards the whole history
// can be undone and redone, and the program still solves a problem.
#include "Fakes.h"
#include "Keys.h"
#include "UiFixture.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <fstream>
#include <functional>
#include <limits>
#include <random>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

bool StoreConsistent(const TTesselo& app) {
    const TConditionStore& s = app.Store;
    if (s.Intercepts.size() != s.Conds.size()) return false;
    if (!s.RowNames.empty() && s.RowNames.size() != s.Conds.size()) return false;
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < s.Conds.size(); ++i) {
        const TIntercept a = InterceptForm(s.Conds[i]), &b = s.Intercepts[i];
        // 0 / 0 is NaN, which equals nothing, itself included
        auto same = [](double x, double y) { return x == y || (x != x && y != y); };
        if (a.Rel != b.Rel || a.Rhs != b.Rhs || !same(a.AtX1, b.AtX1) || !same(a.AtX2, b.AtX2))
            return false;
        expected.push_back(ConditionLine(s.Conds[i], s.Names()));
    }
    for (const auto& c : s.NewConds)
        expected.push_back(ConditionLine(c, s.Names()));
    return expected == app.List.Lines();
}

TEST_F(UiTest, RandomWalkKeepsTheProgramWhole) {
    const auto def = Records({{6, 4, 1, 24}, {1, 2, 1, 6}, {1, 1, 0, 1}});
    Start(&def);
    auto reserved = Records({{1, 1, 1, 1}});
    reserved[11] = 9;
    WriteBytes(Dir.File("reserved.tsc"), reserved);
    WriteBytes(Dir.File("short.tsc"), std::vector<std::uint8_t>(17, 0));
    std::ofstream(Dir.File("walk.lp"))
        << "Minimize\n obj: x + 2 y\nSubject To\n a: x + y >= 2\n b: 3 x - y <= 9\nEnd\n";
    std::ofstream(Dir.File("three.lp"))
        << "Maximize\n obj: x + y + z\nSubject To\n c: x + y + z <= 4\nEnd\n";
    // Enough conditions for every drawing of them to be made off the window's thread, while the
    // walk goes on clicking.
    std::vector<TCondition> many;
    for (int i = 0; i < TDrawingController::BackgroundFrom + 500; ++i)
        many.push_back(Cond(1 + i % 13, 1 + i % 7, RelLessEqual, 1000 + i));
    WriteBytes(Dir.File("many.tsc"), FileOf(many));
    // The walk does not depend on the machine's speed: the sweep moves only by the walk's own
    // ticks, on a clock of the walk's (15 ms a tick), and a drawing made off the thread is
    // taken over only where the walk waits for it (below), so that one seed is one walk.
    std::int64_t now = 0;
    Main().Drawing.Clock = [&] { return now; };
    Main().Drawing.Timer.setInterval(std::numeric_limits<int>::max());
    // The drawing under way off the thread made and taken over, before the event loop turns.
    auto settle = [&] {
        Main().Drawing.WaitOffThread();
        QApplication::processEvents();
    };
    int historySteps = 0; // moves of the undo history, by changes, undo and redo
    App->Doc.History().OnIndexChanged = [&] { ++historySteps; };
    std::mt19937 rng(4242);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // What the step under way picked (values typed, keys, files, sizes, answers at stops): it
    // goes into the trail with the action's name.
    std::string said;
    auto say = [&](const std::string& what) { said += (said.empty() ? "" : ", ") + what; };
    auto resize = [&] {
        // From far below the window's least size (the report beside the picture) to a large
        // screen's.
        const int w = 40 + pick(1400), h = 40 + pick(1000);
        say("resize " + std::to_string(w) + "x" + std::to_string(h));
        Main().resize(w, h);
    };
    // Detail stops: go on, finish, resize the main window, or go Back, at random.
    Prompts.OnNext = [&] {
        switch (pick(6)) {
        case 0:
            say("stop: Finish");
            return false;
        case 1:
            say("stop:");
            resize();
            return true;
        case 2:
            say("stop: Back");
            if (Main().OnDrawingPage()) Main().ExitOrBackClicked();
            return true;
        default:
            say("stop: Next condition");
            return true;
        }
    };
    const char* keyTexts[] = {"12", "-", "abc", "1e5", "99999999999", "-2147483648", " ", "7"};
    const std::pair<Qt::Key, const char*> formKeys[] = {
        {Qt::Key_Return, "Return"}, {Qt::Key_Escape, "Escape"},       {Qt::Key_Space, "Space"},
        {Qt::Key_Tab, "Tab"},       {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Up, "Up"}};
    const char* values[] = {"0",           "1", "2", "3", "12",  "-1",         "2147483647",
                            "-2147483648", "",  "x", "7", "100", "99999999999"};
    auto typeValue = [&](TSpinEdit* field) {
        const char* v = values[pick(13)];
        say(std::string("\"") + v + "\"");
        Type(field, v);
    };
    auto open = [&](const char* file) {
        say(file);
        Prompts.OpenAnswers.assign(1, Dir.File(file));
        Main().Document.Open();
    };
    auto tick = [&] {
        settle();
        for (int n = 0; n < 50 && Main().Drawing.Timer.isActive(); ++n) {
            now += 15;
            Main().Drawing.TimerTicked();
        }
        settle();
    };
    int problemsLoaded = 0; // loads of an LP or MPS file that Tesselo shows
    int keysPages = 0;      // F1 answered: the keys reach the window's shortcuts
    int offThread = 0;      // steps after which a drawing was under way off the thread
    int cancelled = 0;      // ... and Cancel pressed while it was

    // The walk's actions. Each draw picks one with a chance in proportion to its weight (of 43
    // in all); the order is the draw's, so the seed gives the same walk.
    struct TAction {
        const char* Name;
        int Weight;
        std::function<void()> Run;
    };
    const TAction actions[] = {
        {"main: Add", 1, [&] { Main().AddClicked(); }},
        {"main: Edit", 1, [&] { Main().EditClicked(); }},
        {"condition: Ok", 1, [&] { Conditions().OkClicked(); }},
        {"condition: Add", 1, [&] { Conditions().AddClicked(); }},
        {"condition: Cancel", 1, [&] { Conditions().CancelClicked(); }},
        {"main: Delete", 1, [&] { Main().DeleteClicked(); }},
        {"main: Delete all, now and then", 1,
         [&] {
             if (pick(10) == 0) {
                 say("pressed");
                 Main().DeleteAllClicked();
             }
         }},
        {"main: Next", 1, [&] { Main().NextClicked(); }},
        {"main: Back, never Exit", 1,
         [&] {
             if (Main().OnDrawingPage()) Main().ExitOrBackClicked();
         }},
        {"drawing: Repaint", 1, [&] { Main().RepaintClicked(); }},
        {"drawing: Pause/Resume", 1, [&] { Main().PauseClicked(); }},
        {"main: detail on or off", 1, [&] { Main().DetailBox->click(); }},
        {"drawing: step slider", 1,
         [&] {
             const int v = 1 + pick(200);
             say(std::to_string(v));
             Main().StepSlider->setValue(v);
         }},
        {"condition: type x1", 1, [&] { typeValue(Conditions().X1Edit); }},
        {"condition: type x2", 1, [&] { typeValue(Conditions().X2Edit); }},
        {"condition: type right-hand side", 1, [&] { typeValue(Conditions().RhsEdit); }},
        {"condition: relation", 1,
         [&] {
             const int i = pick(3) - 1;
             say(std::to_string(i));
             Conditions().RelationBox->setCurrentIndex(i);
         }},
        {"main: select a line", 1,
         [&] {
             if (Lines().empty()) return;
             const int row = pick(int(Lines().size()));
             say(std::to_string(row));
             Select(row);
         }},
        {"condition: key in x1 or x2", 1,
         [&] {
             QWidget* field =
                 pick(2) ? static_cast<QWidget*>(Conditions().X1Edit) : Conditions().X2Edit;
             const auto& [key, name] = formKeys[pick(3)]; // Return, Escape or Space
             say(std::string(field == Conditions().X1Edit ? "x1 " : "x2 ") + name);
             Key(field, key);
         }},
        {"main: resize", 1, resize},
        {"report: Copy to clipboard", 1, [&] { Report().CopyClicked(); }},
        {"report: Close", 1, [&] { Report().CloseClicked(); }},
        {"main: type c1", 1, [&] { typeValue(Main().C1Edit); }},
        {"drawing: up to 50 ticks", 1, tick},
        {"main: Undo", 2, [&] { Main().Document.Undo(); }},
        {"main: Redo", 1, [&] { Main().Document.Redo(); }},
        {"main: Delete or Return in the list", 1,
         [&] {
             const bool del = pick(2);
             say(del ? "Delete" : "Return");
             Key(Main().ListBox, del ? Qt::Key_Delete : Qt::Key_Return);
         }},
        {"condition: a key in a field", 1,
         [&] {
             QWidget* fields[] = {Conditions().X1Edit,   Conditions().X2Edit,
                                  Conditions().RhsEdit,  Conditions().RelationBox,
                                  Conditions().OkButton, Conditions().CancelButton};
             const char* names[] = {"x1", "x2", "right-hand side", "relation", "Ok", "Cancel"};
             const int f = pick(6);
             const auto& [key, name] = formKeys[pick(6)];
             say(std::string(names[f]) + " " + name);
             Key(fields[f], key);
         }},
        {"keys typed into a number", 1,
         [&] {
             TSpinEdit* fields[] = {Conditions().X1Edit, Conditions().X2Edit, Conditions().RhsEdit,
                                    Main().C1Edit, Main().C2Edit};
             const char* names[] = {"x1", "x2", "right-hand side", "c1", "c2"};
             const int f = pick(5);
             const bool all = pick(2);
             const char* text = keyTexts[pick(8)];
             say(std::string(names[f]) + (all ? " all selected" : "") + " \"" + text + "\"");
             if (all) fields[f]->selectAll();
             QTest::keyClicks(fields[f], text);
         }},
        {"main: Load a condition file", 1,
         [&] {
             const char* files[] = {"def.tsc", "reserved.tsc", "short.tsc", "saved.tsc", "none"};
             open(files[pick(5)]);
         }},
        {"main: Save As", 1,
         [&] {
             const char* name = pick(3) ? "saved" : "nowhere/saved";
             Prompts.SaveAnswers.assign(1, Dir.File(name));
             Prompts.ReplaceAnswer = pick(2);
             say(std::string(name) + (Prompts.ReplaceAnswer ? ", replace" : ", keep"));
             Main().Document.SaveAs();
         }},
        {"main: Exit or close with changes, kept open", 1,
         [&] {
             if (Main().OnDrawingPage() || !App->Doc.Changed()) return;
             // Save goes to the file opened or saved last without a question, and may end
             // the program: with such a file, the walk cancels.
             const bool cancel = pick(2) || !Main().Document.CurrentFile().isEmpty(),
                        chooseNoFile = pick(2), exit = pick(2);
             Prompts.SaveChangesAnswers.assign(1, cancel ? TSaveAnswer::Cancel : TSaveAnswer::Save);
             Prompts.SaveAnswers.assign(1, chooseNoFile ? std::optional<std::string>()
                                                        : Dir.File("nowhere/x"));
             say(std::string(cancel ? "Cancel" : "Save") +
                 (chooseNoFile ? ", no file" : ", nowhere/x") + (exit ? ", Exit" : ", close"));
             if (exit)
                 Main().ExitOrBackClicked();
             else
                 Main().close();
             ASSERT_TRUE(Main().isVisible()) << "the program ended";
         }},
        {"drawing: Back clicked with the mouse", 1,
         [&] {
             if (Main().OnDrawingPage()) QTest::mouseClick(Main().ExitButton, Qt::LeftButton);
         }},
        {"main: Delete all", 1, [&] { Main().DeleteAllClicked(); }},
        {"drawing: up to 50 ticks", 1, tick},
        {"condition: typed line", 1,
         [&] {
             const char* typed[] = {"3x1 + 2x2 <= 18", "x1 >= 1", "2 x1 + 3.5 x2 <= 7", "x1 <",
                                    "0x1 = 4",         "",        "x1 \u2264 x2",       "y <= 3"};
             const char* text = typed[pick(8)];
             const auto& [key, name] = formKeys[pick(6)];
             say(std::string("\"") + text + "\" " + name);
             Conditions().TypedLine->setText(QString::fromUtf8(text));
             Key(Conditions().TypedLine, key);
         }},
        // the window's keys, where the keyboard is: the page's own (F5, Escape, Insert), the
        // history's, the Keys page, Tab, Enter in a target field, the report saved
        {"main: a key", 2,
         [&] {
             const struct {
                 const char* name;
                 QKeyCombination key;
             } keys[] = {{"F5", QKeyCombination(Qt::Key_F5)},
                         {"Escape", QKeyCombination(Qt::Key_Escape)},
                         {"Insert", QKeyCombination(Qt::Key_Insert)},
                         {"Ctrl+Z", Qt::CTRL | Qt::Key_Z},
                         {"Ctrl+Shift+Z", Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
                         {"F1", QKeyCombination(Qt::Key_F1)},
                         {"Tab", QKeyCombination(Qt::Key_Tab)},
                         {"Ctrl+E", Qt::CTRL | Qt::Key_E},
                         {"Return in c1", QKeyCombination(Qt::Key_Return)}};
             const auto& k = keys[pick(9)];
             say(k.name);
             Prompts.SaveAnswers.assign(1, Dir.File("walk-report.txt"));
             QWidget* to = k.key.key() == Qt::Key_Return ? Main().C1Edit
                           : Main().focusWidget()        ? Main().focusWidget()
                                                         : &Main();
             QTest::keyClick(to, k.key.key(), k.key.keyboardModifiers());
             if (Main().KeysPage && Main().KeysPage->isVisible()) {
                 keysPages += k.key.key() == Qt::Key_F1;
                 Main().KeysPage->close();
             }
         }},
        {"main: Load 5,500 conditions, drawn off the thread", 1, [&] { open("many.tsc"); }},
        {"main: Cancel", 1,
         [&] {
             cancelled += Main().Drawing.OffThread();
             Main().CancelClicked();
         }},
        {"drawing: an extra of the Show menu on or off", 1,
         [&] {
             QAction* extras[] = {Main().ShowNumbers, Main().ShowLines, Main().ShowOptimum,
                                  Main().ShowFan};
             QAction* extra = extras[pick(4)];
             say(extra->text().toStdString());
             extra->toggle();
         }},
        // whole problems in and out: a target that no field holds, names, undo across them
        {"main: Load or Save a problem", 1,
         [&] {
             if (pick(2)) {
                 const char* files[] = {"walk.lp", "three.lp", "saved.mps", "saved.lp"};
                 open(files[pick(4)]);
                 problemsLoaded += Main().Name1() == "x";
             } else {
                 const char* name = pick(2) ? "saved.mps" : "saved.lp";
                 say(std::string("save ") + name);
                 Prompts.SaveAnswers.assign(1, Dir.File(name));
                 Main().Document.SaveAs();
             }
         }},
    };
    int weights = 0;
    for (const auto& a : actions)
        weights += a.Weight;
    // The walk so far, one step a line, for a failure to show how it came about.
    std::vector<std::string> trail;
    auto walked = [&] {
        std::string text = "the walk (seed 4242):\n";
        for (std::size_t i = 0; i < trail.size(); ++i)
            text += std::to_string(i) + " " + trail[i] + "\n";
        return text;
    };
    for (int step = 0; step < 3000; ++step) {
        int draw = pick(weights);
        const TAction* action = actions;
        while (draw >= action->Weight)
            draw -= action++->Weight;
        said.clear();
        action->Run();
        trail.push_back(std::string(action->Name) + (said.empty() ? "" : ": " + said));
        ASSERT_FALSE(HasFatalFailure()) << walked();
        // A drawing off the thread is left under way into the next steps (some eight of them,
        // as a large drawing lasts while the person clicks on), or made and taken over now, as
        // the seed says; the event loop turns only once it is made.
        const bool under = Main().Drawing.OffThread();
        offThread += under;
        if (!under || pick(8) == 0) settle();
        ASSERT_TRUE(StoreConsistent(*App)) << walked();
        ASSERT_EQ(Conditions().PendingLabel->text(),
                  "Pending: " + QString::number(App->Store.NewCount()))
            << walked();
        ASSERT_TRUE(Main().OnDrawingPage() || !Main().Drawing.Timer.isActive()) << walked();
    }
    // The whole history back and forth again, in one piece: as many redos as undos come back
    // to where the walk ended (after its own undos, maybe below the top of the history); the
    // redos beyond go on to the top.
    settle();
    if (Main().OnDrawingPage()) Main().ExitOrBackClicked();
    Conditions().CancelClicked();
    const std::vector<TCondition> reached = App->Store.Conds;
    int undone = 0;
    for (; App->Doc.History().CanUndo(); ++undone) {
        Main().Document.Undo();
        ASSERT_TRUE(StoreConsistent(*App)) << walked();
    }
    for (int i = 0; i < undone; ++i) {
        ASSERT_TRUE(App->Doc.History().CanRedo()) << walked();
        Main().Document.Redo();
        ASSERT_TRUE(StoreConsistent(*App)) << walked();
    }
    EXPECT_EQ(App->Store.Conds, reached) << walked();
    while (App->Doc.History().CanRedo()) {
        Main().Document.Redo();
        ASSERT_TRUE(StoreConsistent(*App)) << walked();
    }
    Prompts.OnNext = nullptr;
    // Still working: back to the first page, one known problem, solved.
    if (Main().OnDrawingPage()) Main().ExitOrBackClicked();
    Main().DeleteAllClicked();
    Main().AddClicked();
    Conditions().RelationBox->setCurrentIndex(1);
    Type(Conditions().X1Edit, "3");
    Type(Conditions().X2Edit, "2");
    Type(Conditions().RhsEdit, "12");
    Conditions().RelationBox->setCurrentIndex(1);
    Conditions().OkClicked();
    Main().DetailBox->setChecked(false);
    Type(Main().C1Edit, "2");
    Type(Main().C2Edit, "3");
    Main().StepSlider->setValue(100);
    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    // Delete all keeps the variables' names of an LP file the walk loaded last.
    EXPECT_NE(Report().Text().find("Optimális megoldás:\n {" + Main().Name1() + "=0"),
              std::string::npos)
        << Report().Text();
    // the walk did reach what it is meant to shake
    EXPECT_GT(historySteps, 100);
    EXPECT_GT(Prompts.NextTexts.size(), 10u);
    EXPECT_GT(problemsLoaded, 10);
    EXPECT_GT(keysPages, 2);
    EXPECT_GT(offThread, 20);
    EXPECT_GT(cancelled, 2);
    for (const auto& m : Prompts.Messages)
        EXPECT_TRUE(m.find(" must be a whole number from ") != std::string::npos ||
                    m == "A condition needs a coefficient of x1 or x2 other than 0." ||
                    m.rfind("The condition being edited is no longer", 0) == 0 ||
                    m == "Choose the relation: >=, <= or =." ||
                    m.rfind("Finish adding first", 0) == 0 || m.rfind("The target", 0) == 0)
            << m;
    for (const auto& e : Prompts.Errors)
        // A name chosen in Load that is not there says so, as an LP file's name does.
        EXPECT_TRUE(e.rfind("Cannot open reserved.tsc: ", 0) == 0 ||
                    e == "Cannot open none: it does not exist. (File not found)" ||
                    e == "Cannot open saved.tsc: it does not exist. (File not found)" ||
                    e.rfind("Cannot open short.tsc: ", 0) == 0 ||
                    e.rfind("Cannot save saved.tsc: ", 0) == 0 ||
                    e.rfind("Cannot save x.tsc: ", 0) == 0 ||
                    e.rfind("Cannot open three.lp: has 3 variables", 0) == 0 ||
                    e == "Cannot open saved.mps: it does not exist. (File not found)" ||
                    e == "Cannot open saved.lp: it does not exist. (File not found)" ||
                    e.find(": no conditions to write.") != std::string::npos)
            << e;
}

} // namespace
