// Changes to the condition list: undo and redo of each, the changed state they leave, and what
// Exit and closing the window do with changes not saved.
#include "Fakes.h"
#include "UiFixture.h"
#include <QElapsedTimer>
#include <QPushButton>
#include <QStackedWidget>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

class ChangesTest : public UiTest {
  protected:
    const std::vector<std::uint8_t> Def = Records({{1, 1, 1, 5}, {2, 2, 0, 6}, {3, 3, 2, 7}});
    std::vector<TCondition> Conds() { return App->Store.Conds; }
    bool Changed() { return App->Doc.Changed(); }
    void AddTwo() {
        Main().AddClicked();
        for (int x1 : {7, 8}) {
            Conditions().X1Edit->SetValue(x1);
            Conditions().AddClicked();
        }
        Conditions().OkClicked();
    }
};

// Each change is one step back and forth, and the list shows exactly the conditions stored.
TEST_F(ChangesTest, EveryChangeUndoesAndRedoes) {
    Start(&Def);
    WriteBytes(Dir.File("other.tsc"), Records({{5, 5, 1, 9}}));
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"add", [&] { AddTwo(); }},
        {"edit",
         [&] {
             Select(1);
             Main().EditClicked();
             Conditions().RhsEdit->SetValue(-4);
             Conditions().OkClicked();
         }},
        {"delete",
         [&] {
             Select(0);
             Main().DeleteClicked();
         }},
        {"delete all", [&] { Main().DeleteAllClicked(); }},
        {"load",
         [&] {
             Prompts.OpenAnswers.push_back(Dir.File("other.tsc"));
             Main().Document.Open();
         }},
    };
    for (const auto& k : cases) {
        const auto before = Conds();
        const auto linesBefore = Lines();
        k.change();
        const auto after = Conds();
        ASSERT_NE(after, before) << k.what;
        Main().Document.Undo();
        EXPECT_EQ(Conds(), before) << k.what;
        EXPECT_EQ(Lines(), linesBefore) << k.what;
        Main().Document.Redo();
        EXPECT_EQ(Conds(), after) << k.what;
        EXPECT_EQ(Lines().size(), after.size()) << k.what;
    }
    // all the way back to what def.tsc held, which is not the file last loaded, and forward to
    // what that file holds
    while (App->Doc.History().CanUndo())
        Main().Document.Undo();
    EXPECT_EQ(FileOf(Conds()), Def);
    EXPECT_TRUE(Changed());
    while (App->Doc.History().CanRedo())
        Main().Document.Redo();
    EXPECT_EQ(Conds(), (std::vector<TCondition>{Cond(5, 5, 1, 9)}));
    EXPECT_FALSE(Changed());
    EXPECT_TRUE(Prompts.Messages.empty());
}

// The keys are the main window's; on the drawing page they wait.
// The edit window leaves the main window usable: when a delete, an undo or a load puts
// another condition where the edited one stood, Ok replaces nothing and says why.
TEST_F(ChangesTest, EditOfAConditionThatMovedReplacesNothing) {
    Start(&Def);
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
    } cases[] = {
        {"delete before it",
         [&] {
             Select(0);
             Main().DeleteClicked();
         }},
        {"delete all", [&] { Main().DeleteAllClicked(); }},
    };
    for (const auto& k : cases) {
        const auto before = Conds();
        Select(1);
        Main().EditClicked();
        Conditions().RhsEdit->SetValue(-4);
        k.meanwhile();
        const auto after = Conds();
        Prompts.Messages.clear();
        Conditions().OkClicked();
        EXPECT_EQ(Conds(), after) << k.what;
        EXPECT_EQ(Prompts.Messages.size(), 1u) << k.what;
        EXPECT_FALSE(Conditions().isVisible()) << k.what;
        while (App->Doc.History().CanUndo())
            App->Doc.Undo();
        EXPECT_EQ(Conds(), before) << k.what;
    }
}

TEST_F(ChangesTest, UndoAndRedoKeys) {
    Start(&Def);
    Main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    Select(0);
    Main().DeleteClicked();
    ASSERT_EQ(Conds().size(), 2u);
    QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Conds().size(), 3u);
    QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Conds().size(), 2u);
    // On the drawing page too; the problem it leaves is drawn at once.
    Main().NextClicked();
    ASSERT_TRUE(Main().OnDrawingPage());
    Main().activateWindow();
    QTest::keyClick(&Main(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Conds().size(), 3u);
    EXPECT_FALSE(Main().Drawing.Timer.isActive());
}

// Changed means: different from what was last loaded or saved. Undoing back to that point is
// unchanged again.
TEST_F(ChangesTest, LoadAndSaveMarkTheConditionsUnchanged) {
    Start(&Def);
    EXPECT_FALSE(Changed());
    AddTwo();
    EXPECT_TRUE(Changed());
    Prompts.SaveAnswers.push_back(Dir.File("saved"));
    EXPECT_TRUE(Main().Document.Save());
    EXPECT_FALSE(Changed());
    Main().Document.Undo();
    EXPECT_TRUE(Changed());
    Main().Document.Redo();
    EXPECT_FALSE(Changed());

    Prompts.OpenAnswers.push_back(Dir.File("def.tsc"));
    Main().Document.Open();
    EXPECT_FALSE(Changed());
    Main().Document.Undo(); // back before the load: not what any file holds now
    EXPECT_TRUE(Changed());
    EXPECT_EQ(Conds().size(), 5u);

    // a failed load or save changes neither the conditions nor the state
    WriteBytes(Dir.File("bad.tsc"), std::vector<std::uint8_t>(20, 0));
    Prompts.OpenAnswers.push_back(Dir.File("bad.tsc"));
    Main().Document.Open();
    Prompts.SaveAnswers.push_back(Dir.File("nowhere/x"));
    EXPECT_FALSE(Main().Document.SaveAs());
    EXPECT_TRUE(Changed());
    EXPECT_EQ(Conds().size(), 5u);
    EXPECT_EQ(Prompts.Errors,
              (std::vector<std::string>{"Cannot open bad.tsc: its size is not a whole number of "
                                        "16-byte records. (Read beyond end of file)",
                                        "Cannot save x.tsc: its folder does not exist. (File not "
                                        "found)"}));
}

// A file with a reserved byte set is refused by name, and nothing changes, the history
// included.
TEST_F(ChangesTest, LoadRefusesReservedBytes) {
    Start(&Def);
    auto bytes = Records({{4, 4, 1, 4}});
    bytes[10] = 3;
    WriteBytes(Dir.File("odd.tsc"), bytes);
    Prompts.OpenAnswers.push_back(Dir.File("odd.tsc"));
    Main().Document.Open();
    EXPECT_EQ(Prompts.Errors,
              std::vector<std::string>{"Cannot open odd.tsc: the reserved bytes of its records are "
                                       "not 0. (Not a condition file)"});
    EXPECT_EQ(FileOf(Conds()), Def);
    EXPECT_FALSE(App->Doc.History().CanUndo());
    EXPECT_FALSE(Changed());
}

// Exit and closing the window ask about changes not saved: Save writes them (and ends only when
// that worked), Discard ends, Cancel stays.
TEST_F(ChangesTest, EndingAsksAboutChanges) {
    struct Case {
        const char* what;
        bool change;
        std::vector<TSaveAnswer> answers;
        std::optional<std::string> saveAs; // what the save dialog answers
        bool byExit;
        int asked;
        bool ends;
    } cases[] = {
        {"unchanged", false, {}, {}, true, 0, true},
        {"cancel", true, {TSaveAnswer::Cancel}, {}, true, 1, false},
        {"discard", true, {TSaveAnswer::Discard}, {}, false, 1, true},
        {"save", true, {TSaveAnswer::Save}, "kept", true, 1, true},
        {"save dialog cancelled", true, {TSaveAnswer::Save}, std::nullopt, false, 1, false},
        {"save fails", true, {TSaveAnswer::Save}, "nowhere/kept", true, 1, false},
    };
    for (const auto& k : cases) {
        Start(&Def);
        if (k.change) AddTwo();
        Prompts.SaveChangesAsked = 0;
        Prompts.SaveChangesAnswers.assign(k.answers.begin(), k.answers.end());
        Prompts.SaveAnswers.assign(1, k.saveAs ? std::optional(Dir.File(*k.saveAs)) : k.saveAs);
        if (k.byExit)
            Main().ExitOrBackClicked();
        else
            Main().close();
        EXPECT_EQ(Prompts.SaveChangesAsked, k.asked) << k.what;
        EXPECT_EQ(Main().isVisible(), !k.ends) << k.what;
        if (k.saveAs == "kept") {
            EXPECT_EQ(ReadBytes(Dir.File("kept.tsc")).size(), 5u * 16);
        }
        App.reset();
        std::filesystem::current_path(OldDir);
    }
}

// The integer box ticked and ticked back, on either page, leaves the loaded problem as it was:
// the title has no mark and Exit asks nothing; ticked once, it asks.
TEST_F(ChangesTest, IntegerTickedBackIsNoChange) {
    for (const int ticks : {2, 1}) {
        for (const bool drawing : {false, true}) {
            SCOPED_TRACE(std::to_string(ticks) + (drawing ? " on the drawing page" : ""));
            Start(&Def);
            if (drawing) Main().NextClicked();
            for (int i = 0; i < ticks; ++i)
                Main().IntegerBox->click();
            if (drawing) Main().ExitOrBackClicked();
            EXPECT_EQ(Main().isWindowModified(), ticks == 1);
            Prompts.SaveChangesAsked = 0;
            Prompts.SaveChangesAnswers.assign(1, TSaveAnswer::Cancel);
            Main().ExitOrBackClicked();
            EXPECT_EQ(Prompts.SaveChangesAsked, ticks == 1 ? 1 : 0);
            EXPECT_EQ(Main().isVisible(), ticks == 1);
            App.reset();
            std::filesystem::current_path(OldDir);
        }
    }
}

// The second click of a double-click on Back falls where Exit now stands: it is not a press
// of Exit. A click after the double-click time is.
TEST_F(ChangesTest, DoubleClickOnBackDoesNotExit) {
    Start(&Def);
    Main().NextClicked();
    ASSERT_TRUE(Main().OnDrawingPage());
    QTest::mouseClick(Main().ExitButton, Qt::LeftButton);
    EXPECT_FALSE(Main().OnDrawingPage());
    EXPECT_EQ(Main().ExitButton->text(), "Exit");
    QTest::mouseClick(Main().ExitButton, Qt::LeftButton, {}, {}, 20);
    EXPECT_TRUE(Main().isVisible());
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(Main().ExitButton, Qt::LeftButton);
    EXPECT_FALSE(Main().isVisible());
}

} // namespace
