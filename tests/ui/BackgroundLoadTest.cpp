// A large file is read off the window's thread: what it puts in the document, the list, the
// target's fields, the message line and the history is what a load on the window's thread
// puts there; Cancel while it is read leaves everything as it was.
#include "Fakes.h"
#include "UiFixture.h"
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <fstream>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// Enough rows that each file is over the size read off the thread.
constexpr int Rows = 20000;

std::string LargeLp(bool threeVariables) {
    std::string text = "\\ a large workshop\nMaximize\n profit: 3 chairs + 5 tables\nSubject To\n";
    for (int i = 0; i < Rows; ++i)
        text += " r" + std::to_string(i) + ": " + std::to_string(1 + i % 97) + " chairs + " +
                std::to_string(1 + i % 89) + " tables <= " + std::to_string(1000 + i) + "\n";
    if (threeVariables) text += " odd: chairs + tables + stools <= 5\n";
    return text + "General\n chairs\nEnd\n";
}

// What a load leaves in the window.
struct Loaded {
    std::vector<TCondition> Conds;
    std::vector<std::string> Lines;
    std::string C1, C2, Name1, Name2, MessageLine;
    int Sense;
    friend bool operator==(const Loaded&, const Loaded&) = default;
};

class BackgroundLoadTest : public UiTest {
  protected:
    const std::vector<std::uint8_t> Def = Records({{3, 2, 1, 18}, {1, 0, 1, 4}});

    Loaded Now() {
        return {App->Store.Conds,
                Lines(),
                Main().C1Edit->Edit()->text().toStdString(),
                Main().C2Edit->Edit()->text().toStdString(),
                Main().Name1(),
                Main().Name2(),
                Main().StatusBar->toolTip().toStdString(),
                Main().SenseBox->currentIndex()};
    }
    void StartLoad(const std::string& path) {
        Prompts.OpenAnswers.push_back(path);
        Main().Document.Open();
    }
    // Until the read thread has ended and what it sent has arrived.
    void WaitForReads() {
        QTRY_VERIFY_WITH_TIMEOUT(!Main().Document.Loading() && !Main().Document.StillReading(),
                                 120000);
        QApplication::processEvents();
    }
    // Whether the window's controls take input; Cancel and the bar show while a file is read.
    bool Usable() { return Main().Notebook->isEnabled() && Main().NextButton->isEnabled(); }
    bool BusyShown() {
        return Main().Progress->isVisibleTo(&Main()) && Main().CancelButton->isVisibleTo(&Main());
    }
};

// Each format, and a file refused: the load off the thread ends as the load on the window's
// thread of the same file (made here on a second window), the same undo step included.
TEST_F(BackgroundLoadTest, SameDocumentAndUndoAsALoadOnTheWindowsThread) {
    std::ofstream(Dir.File("large.lp")) << LargeLp(false);
    std::ofstream(Dir.File("three.lp")) << LargeLp(true);
    {
        TDocument doc;
        ASSERT_TRUE(doc.Load(Dir.File("large.lp")).Ok());
        ASSERT_TRUE(doc.Save(Dir.File("large.mps")).Ok());
        std::vector<TCondition> conds;
        for (int i = 0; i < Rows; ++i) {
            TCondition c;
            c.X1 = 1 + i % 97;
            c.X2 = 1 + i % 89;
            c.Rel = std::uint8_t(i % 2);
            c.Rhs = 1000 + i;
            conds.push_back(c);
        }
        SaveConditions(conds, Dir.File("large.tsc"));
    }
    struct Case {
        const char* file;
        bool refused;
    };
    const Case cases[] = {
        {"large.tsc", false}, {"large.lp", false}, {"large.mps", false}, {"three.lp", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        const std::string path = Dir.File(k.file);
        ASSERT_TRUE(TDocumentActions::Large(path)) << "too small to be read off the thread";

        // The same file loaded on the window's thread, as before.
        Loaded expected, expectedUndone;
        std::vector<std::string> expectedErrors;
        {
            Start(&Def);
            Main().Document.ReadOffThreadFrom = UINTMAX_MAX;
            Type(Main().C1Edit, "2");
            Type(Main().C2Edit, "abc"); // no number: undo brings back the text as it was
            StartLoad(path);
            EXPECT_FALSE(Main().Document.Loading());
            expected = Now();
            Main().Document.Undo();
            expectedUndone = Now();
            expectedErrors = std::move(Prompts.Errors);
            Prompts.Errors.clear();
            App.reset();
        }

        Start(&Def);
        Type(Main().C1Edit, "2");
        Type(Main().C2Edit, "abc");
        const Loaded before = Now();
        StartLoad(path);
        EXPECT_TRUE(Main().Document.Loading());
        EXPECT_TRUE(BusyShown());
        EXPECT_FALSE(Usable());
        WaitForReads();
        EXPECT_FALSE(BusyShown());
        EXPECT_TRUE(Usable());
        // Shown as the load on the window's thread would have.
        EXPECT_EQ(Prompts.Errors, expectedErrors);
        Prompts.Errors.clear();
        if (k.refused) {
            ASSERT_EQ(expectedErrors.size(), 1u);
            EXPECT_TRUE(Now() == before);
            EXPECT_FALSE(App->Doc.History().CanUndo());
            App.reset();
            continue;
        }
        EXPECT_EQ(int(Now().Conds.size()), Rows);
        EXPECT_TRUE(Now() == expected);
        EXPECT_FALSE(App->Doc.Changed());
        Main().Document.Undo();
        EXPECT_TRUE(Now() == expectedUndone);
        EXPECT_TRUE(Now() == before);
        EXPECT_FALSE(App->Doc.History().CanUndo()) << "the load is one step";
        Main().Document.Redo();
        EXPECT_TRUE(Now() == expected);
        App.reset();
    }
}

// Cancel while the file is read: the conditions, the list, the fields, the message line, the
// history and the changed state stay as they were, also once the reading has ended; the
// window takes input again.
TEST_F(BackgroundLoadTest, CancelLeavesEverythingAsItWas) {
    std::ofstream(Dir.File("large.lp")) << LargeLp(false);
    Start(&Def);
    Type(Main().C1Edit, "7");
    App->Doc.DeleteAll(); // a change to be asked about, and undone afterwards
    App->Doc.Undo();
    const Loaded before = Now();
    const bool changed = App->Doc.Changed();
    StartLoad(Dir.File("large.lp"));
    ASSERT_TRUE(Main().Document.Loading());
    Main().CancelButton->click();
    EXPECT_FALSE(Main().Document.Loading());
    EXPECT_FALSE(BusyShown());
    EXPECT_TRUE(Usable());
    WaitForReads();
    EXPECT_TRUE(Now() == before);
    EXPECT_EQ(App->Doc.Changed(), changed);
    EXPECT_TRUE(App->Doc.History().CanRedo()) << "the history is untouched";
    EXPECT_TRUE(Prompts.Errors.empty());
    // The same file loads afterwards.
    StartLoad(Dir.File("large.lp"));
    WaitForReads();
    EXPECT_EQ(int(App->Store.Conds.size()), Rows);
}

// A large def.tsc is read off the thread too: the window comes up at once with the bar, and
// the conditions arrive with nothing to undo and nothing changed.
TEST_F(BackgroundLoadTest, LargeStartFileReadWhileTheWindowShows) {
    std::vector<TCondition> conds;
    for (int i = 0; i < Rows; ++i)
        conds.push_back(Cond(1 + i % 97, 1 + i % 89, RelLessEqual, 1000 + i));
    SaveConditions(conds, Dir.File("def.tsc"));
    ASSERT_TRUE(TDocumentActions::Large(Dir.File("def.tsc")));
    Start();
    EXPECT_TRUE(Main().Document.Loading());
    EXPECT_TRUE(BusyShown());
    EXPECT_TRUE(App->Store.Conds.empty());
    WaitForReads();
    EXPECT_FALSE(BusyShown());
    EXPECT_TRUE(Usable());
    EXPECT_EQ(App->Store.Conds, conds);
    EXPECT_FALSE(App->Doc.Changed());
    EXPECT_FALSE(App->Doc.History().CanUndo());
    EXPECT_TRUE(Main().Document.CurrentFile().isEmpty()) << "Save asks for a name first";
}

// A large save is written off the thread: meanwhile the event loop turns (the window paints),
// the bar shows without Cancel and nothing that could change the document takes input; the
// file is the one a save on the window's thread writes, and the document counts as saved.
TEST_F(BackgroundLoadTest, LargeSaveWrittenWhileTheWindowAnswers) {
    std::ofstream(Dir.File("large.lp")) << LargeLp(false);
    Start(&Def);
    StartLoad(Dir.File("large.lp"));
    WaitForReads();
    ASSERT_EQ(int(App->Store.Conds.size()), Rows);
    Main().Document.KeepShownTarget();
    for (const char* name : {"there.lp", "there.tsc"}) {
        SCOPED_TRACE(name);
        App->Doc.Delete(0); // a change to save
        ASSERT_TRUE(App->Doc.Changed());
        const std::string here = Dir.File(std::string("here-") + name);
        ASSERT_TRUE(App->Doc.Write(here).Ok()); // as written on the window's thread
        Main().Document.SaveOffThreadFrom = 1;
        bool turned = false, saving = false, busy = false, usable = true, cancel = true;
        QTimer::singleShot(0, &Main(), [&] {
            turned = true;
            saving = Main().Document.Saving();
            busy = Main().Progress->isVisibleTo(&Main());
            cancel = Main().CancelButton->isVisibleTo(&Main());
            usable = Usable() || Main().EditMenu->menuAction()->isEnabled();
        });
        Prompts.SaveAnswers.push_back(Dir.File(name));
        EXPECT_TRUE(Main().Document.SaveAs());
        EXPECT_TRUE(turned) << "the event loop did not turn while the file was written";
        EXPECT_TRUE(saving);
        EXPECT_TRUE(busy);
        EXPECT_FALSE(cancel);
        EXPECT_FALSE(usable);
        EXPECT_FALSE(Main().Document.Saving());
        EXPECT_TRUE(Usable());
        EXPECT_FALSE(App->Doc.Changed());
        EXPECT_EQ(ReadBytes(Dir.File(name)), ReadBytes(here));
    }
    EXPECT_TRUE(Prompts.Errors.empty());
}

} // namespace
