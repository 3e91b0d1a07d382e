// What a class meets in its first minutes: the keyboard after Back, a space in a number
// field, buttons that say why they do nothing, the questions before work is replaced or
// dropped, pending conditions that look pending, a changed target that counts as a change, and
// the picture's extras turned on and off without starting again.
#include "UiFixture.h"
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolTip>
#include <fstream>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

class LessonTest : public UiTest {
  protected:
    const std::vector<std::uint8_t> Def = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    void Activate(QWidget* w) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    QString Status() { return Main().StatusBar->currentMessage(); }
};

// Back turns its button into Exit under the mouse; the keyboard goes to the list (or to
// Next >>> when nothing is left in it), so that the next Space neither ends the program nor
// loses the target typed in.
TEST_F(LessonTest, BackLeavesTheKeyboardAwayFromExit) {
    struct Case {
        const char* what;
        bool emptyList; // an undo on the drawing page takes the last condition away
    };
    const Case cases[] = {{"back", false}, {"undo emptied the list", true}};
    for (const Case& k : cases) {
        std::filesystem::remove(Dir.File("def.tsc"));
        Start(k.emptyList ? nullptr : &Def);
        if (k.emptyList) { // one condition added, so that an undo takes it away
            Main().AddClicked();
            Conditions().X1Edit->SetValue(1);
            Conditions().X2Edit->SetValue(1);
            Conditions().RhsEdit->SetValue(5);
            Conditions().OkClicked();
        }
        Activate(&Main());
        Main().C1Edit->SetValue(7);
        Main().NextClicked();
        ASSERT_TRUE(Main().OnDrawingPage()) << k.what;
        if (k.emptyList) {
            Main().ShowWhatIf->setChecked(true); // undo works on the drawing page with it
            Main().Document.Undo();
        } else {
            QTest::mouseClick(Main().ExitButton, Qt::LeftButton);
        }
        ASSERT_FALSE(Main().OnDrawingPage()) << k.what;
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, Main().ExitButton) << k.what;
        EXPECT_EQ(focus, k.emptyList ? static_cast<QWidget*>(Main().NextButton)
                                     : static_cast<QWidget*>(Main().ListBox))
            << k.what;
        Key(focus, Qt::Key_Space);
        EXPECT_TRUE(Main().isVisible()) << k.what;
        EXPECT_EQ(Main().C1Edit->Number(), 7) << k.what;
        App.reset();
        std::filesystem::current_path(OldDir);
    }
}

// A space in a number field commits nothing half-typed: it is refused like a letter, and the
// tooltip points to the typed line. Where the fields hold nothing but what Add leaves there (or
// the condition being edited, unchanged), Space is still Ok.
TEST_F(LessonTest, SpaceInANumberFieldCommitsNothingHalfTyped) {
    struct Case {
        const char* what;
        bool edit;         // the Edit window for the first condition instead of Add
        const char* typed; // left in the typed line
        TSpinEdit* TConditionWindow::*field;
        const char* keys;  // typed into the field, from its text as opened
        const char* shown; // the field's text afterwards
        bool open;         // the window still open
        int committed;
    };
    const Case cases[] = {
        {"condition typed in X1", false, "", &TConditionWindow::X1Edit, "3x1 + 2x2 <= 18", "312218",
         true, 3},
        {"thousands in the rhs", false, "", &TConditionWindow::RhsEdit, "10 000", "10000", true, 3},
        {"a line waits in the typed line", false, "x1 <= 2", &TConditionWindow::X2Edit, " ", "0",
         true, 3},
        {"fields as Add leaves them", false, "", &TConditionWindow::X2Edit, " ", "0", false, 3},
        {"edit: rhs retyped", true, "", &TConditionWindow::RhsEdit, "10 000", "10000", true, 3},
        {"edit: nothing changed", true, "", &TConditionWindow::X1Edit, " ", "1", false, 3},
    };
    for (const Case& k : cases) {
        Start(&Def);
        if (k.edit) {
            Select(0);
            Main().EditClicked();
        } else {
            Main().AddClicked();
        }
        Activate(&Conditions());
        Conditions().TypedLine->setText(k.typed);
        TSpinEdit* field = Conditions().*k.field;
        field->setFocus();
        field->Edit()->selectAll();
        QTest::keyClicks(field, k.keys);
        EXPECT_EQ(field->Edit()->text().toStdString(), k.shown) << k.what;
        EXPECT_EQ(Conditions().isVisible(), k.open) << k.what;
        EXPECT_EQ(App->Store.CondCount(), k.committed) << k.what;
        EXPECT_EQ(App->Store.NewCount(), 0) << k.what;
        TCondition first;
        first.X1 = 1;
        first.Rel = RelLessEqual;
        first.Rhs = 4;
        EXPECT_EQ(App->Store.Conds[0], first) << k.what; // an edit left unfinished changes nothing
        if (k.open) {
            EXPECT_TRUE(QToolTip::text().contains("typed line below")) << k.what;
        }
        EXPECT_TRUE(Prompts.Messages.empty()) << k.what;
        App.reset();
        std::filesystem::current_path(OldDir);
    }
}

// Next >>> with nothing to draw, and Edit or Delete with nothing to work on, say why on the
// message line; the line's own text (what the load said) comes back when the reason goes.
TEST_F(LessonTest, ButtonsThatCannotActSayWhy) {
    struct Case {
        const char* what;
        bool empty; // start with no conditions
        int select; // the row selected first (-1: none; 3: the pending one)
        void (TMainWindow::*press)();
        const char* says;
    };
    const Case cases[] = {
        {"next, empty list", true, -1, &TMainWindow::NextClicked,
         "Nothing to draw yet: add a condition with Add, or load a file with Load."},
        {"edit, nothing selected", false, -1, &TMainWindow::EditClicked,
         "Select a condition in the list first, then Edit changes it."},
        {"delete, nothing selected", false, -1, &TMainWindow::DeleteClicked,
         "Select a condition in the list first, then Delete removes it."},
        {"edit, a pending row", false, 3, &TMainWindow::EditClicked,
         "That condition is still pending: Ok in the Add Condition window commits it, then it "
         "can be edited."},
        {"delete, a pending row", false, 3, &TMainWindow::DeleteClicked,
         "That condition is still pending: Cancel in the Add Condition window drops it."},
    };
    const std::string lp = Dir.File("shop.lp");
    std::ofstream(lp)
        << "Maximize\n profit: 3 chairs + 5 tables\nSubject To\n"
           " a: chairs <= 4\n b: 2 tables <= 12\n c: 3 chairs + 2 tables <= 18\nEnd\n";
    for (const Case& k : cases) {
        Start();
        if (!k.empty) {
            Prompts.OpenAnswers.push_back(lp);
            Main().Document.Open();
        }
        const QString own = Status();
        EXPECT_EQ(own.isEmpty(), k.empty) << k.what; // "x1 is chairs, x2 is tables"
        if (k.select == 3) {                         // a condition added but not committed
            Main().AddClicked();
            Conditions().X1Edit->SetValue(1);
            Conditions().AddClicked();
        }
        if (k.select >= 0) Select(k.select);
        const auto conds = App->Store.Conds;
        (Main().*k.press)();
        EXPECT_EQ(Status().toStdString(), k.says) << k.what;
        EXPECT_EQ(App->Store.Conds, conds) << k.what;
        EXPECT_FALSE(Main().OnDrawingPage()) << k.what;
        EXPECT_TRUE(Prompts.Messages.empty()) << k.what;
        Main().StatusBar->clearMessage(); // as the reason's time runs out
        EXPECT_EQ(Status(), own) << k.what;
        Conditions().hide();
        App.reset();
        std::filesystem::current_path(OldDir);
    }
}

// Load asks about changes not saved as Exit does: Save writes them first (and the load goes on
// only when that worked), Discard loads, Cancel keeps everything, the file dialog unasked.
TEST_F(LessonTest, LoadAsksAboutChangesLikeExit) {
    struct Case {
        const char* what;
        bool change;
        std::optional<TSaveAnswer> answer;
        std::optional<std::string> saveAs; // what the save dialog answers
        int asked;
        bool loaded;
    };
    const Case cases[] = {
        {"unchanged", false, {}, {}, 0, true},
        {"cancel", true, TSaveAnswer::Cancel, {}, 1, false},
        {"discard", true, TSaveAnswer::Discard, {}, 1, true},
        {"save", true, TSaveAnswer::Save, "kept", 1, true},
        {"save dialog cancelled", true, TSaveAnswer::Save, std::nullopt, 1, false},
    };
    const std::vector<std::uint8_t> other = Records({{5, 5, 1, 9}});
    for (const Case& k : cases) {
        Start(&Def);
        WriteBytes(Dir.File("other.tsc"), other);
        if (k.change) {
            Select(0);
            Main().DeleteClicked();
        }
        const auto before = App->Store.Conds;
        Prompts.SaveChangesAsked = 0;
        Prompts.SaveChangesAt.clear();
        if (k.answer) Prompts.SaveChangesAnswers.assign(1, *k.answer);
        Prompts.SaveAnswers.assign(1, k.saveAs ? std::optional(Dir.File(*k.saveAs)) : k.saveAs);
        Prompts.OpenAnswers.assign(1, Dir.File("other.tsc"));
        Main().Document.Open();
        EXPECT_EQ(Prompts.SaveChangesAsked, k.asked) << k.what;
        if (k.asked > 0) {
            EXPECT_EQ(Prompts.SaveChangesAt.back(), TChangesAt::Loading) << k.what;
        }
        EXPECT_EQ(FileOf(App->Store.Conds), k.loaded ? other : FileOf(before)) << k.what;
        EXPECT_EQ(Prompts.OpenAnswers.empty(), k.loaded) << k.what; // no dialog after Cancel
        if (k.saveAs == "kept") {
            EXPECT_EQ(ReadBytes(Dir.File("kept.tsc")), FileOf(before)) << k.what;
        }
        App.reset();
        std::filesystem::current_path(OldDir);
    }
}

// Escape, Cancel and closing the Add window drop pending conditions that undo cannot bring
// back: with more than one, the person is asked first, and "keep" leaves them and the window
// as they were.
TEST_F(LessonTest, DroppingSeveralPendingConditionsAsks) {
    enum TWay { Escape, CancelButton, CloseWindow };
    struct Case {
        const char* what;
        int pending;
        TWay way;
        bool drop; // the answer, when asked
        bool asked;
    };
    const Case cases[] = {
        {"one, escape, keep", 1, Escape, false, true},
        {"one, escape, drop", 1, Escape, true, true},
        {"three, escape, keep", 3, Escape, false, true},
        {"three, escape, drop", 3, Escape, true, true},
        {"two, cancel, keep", 2, CancelButton, false, true},
        {"two, window closed, keep", 2, CloseWindow, false, true},
        {"two, window closed, drop", 2, CloseWindow, true, true},
    };
    for (const Case& k : cases) {
        Start(&Def);
        Main().AddClicked();
        for (int i = 1; i <= k.pending; ++i) {
            Conditions().X1Edit->SetValue(i);
            Conditions().AddClicked();
        }
        Prompts.DropAsked.clear();
        Prompts.DropAnswer = k.drop;
        switch (k.way) {
        case Escape:
            Key(Conditions().X1Edit, Qt::Key_Escape);
            break;
        case CancelButton:
            QTest::mouseClick(Conditions().CancelButton, Qt::LeftButton);
            break;
        case CloseWindow:
            Conditions().close();
            break;
        }
        const bool dropped = !k.asked || k.drop;
        EXPECT_EQ(Prompts.DropAsked, k.asked ? std::vector<int>{k.pending} : std::vector<int>{})
            << k.what;
        EXPECT_EQ(App->Store.NewCount(), dropped ? 0 : k.pending) << k.what;
        EXPECT_EQ(Lines().size(), std::size_t(3 + (dropped ? 0 : k.pending))) << k.what;
        EXPECT_EQ(Conditions().isVisible(), !dropped) << k.what;
        EXPECT_EQ(App->Store.CondCount(), 3) << k.what;
        if (!dropped) { // what was kept can still be committed
            Conditions().OkClicked();
            EXPECT_EQ(App->Store.CondCount(), 3 + k.pending) << k.what;
        }
        App.reset();
        std::filesystem::current_path(OldDir);
    }
}

// A pending row looks pending: the word, italics and another colour, and a tooltip, and no
// number yet; Ok makes it look committed at once, with the number its line has on the picture.
TEST_F(LessonTest, PendingRowsLookPending) {
    Start(&Def);
    Main().AddClicked();
    Conditions().TypedLine->setText("x1 + x2 <= 5");
    ASSERT_TRUE(Conditions().AddClicked());
    const TConditionListModel& list = App->List;
    auto at = [&](int row, int role) { return list.data(list.index(row), role); };
    EXPECT_EQ(at(2, Qt::DisplayRole).toString(), "(3)   3x1   +   2x2   <=   18");
    EXPECT_EQ(at(3, Qt::DisplayRole).toString(), "x1   +   x2   <=   5   (pending)");
    EXPECT_FALSE(at(2, Qt::FontRole).isValid());
    EXPECT_TRUE(at(3, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(at(2, Qt::ForegroundRole).isValid());
    EXPECT_NE(at(3, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_TRUE(at(3, Qt::ToolTipRole).toString().startsWith("Not yet committed"));

    QSignalSpy shown(&App->List, &QAbstractItemModel::dataChanged);
    Conditions().OkClicked();
    EXPECT_GE(shown.count(), 1); // the view draws the row anew
    EXPECT_EQ(at(3, Qt::DisplayRole).toString(), "(4)   x1   +   x2   <=   5");
    EXPECT_FALSE(at(3, Qt::FontRole).isValid());
}

// Next >>> with pending conditions asks first: Commit draws them with the others (the Add
// window closes as after Ok), Leave out draws without them (they stay pending), Cancel draws
// nothing.
TEST_F(LessonTest, NextWithPendingConditionsAsks) {
    struct Case {
        const char* what;
        bool committedToo; // the textbook's three conditions besides the pending one
        TPendingAnswer answer;
        bool drawn;
        int committed, pending;
        const char* says;
    };
    const Case cases[] = {
        {"commit", true, TPendingAnswer::Commit, true, 4, 0, ""},
        {"leave out", true, TPendingAnswer::LeaveOut, true, 3, 1, ""},
        {"cancel", true, TPendingAnswer::Cancel, false, 3, 1, ""},
        {"commit, nothing else", false, TPendingAnswer::Commit, true, 1, 0, ""},
        {"leave out, nothing else", false, TPendingAnswer::LeaveOut, false, 0, 1,
         "Nothing to draw yet: the new conditions are still pending."},
    };
    for (const Case& k : cases) {
        std::filesystem::remove(Dir.File("def.tsc"));
        Start(k.committedToo ? &Def : nullptr);
        Main().AddClicked();
        Conditions().TypedLine->setText("x1 + x2 <= 5");
        ASSERT_TRUE(Conditions().AddClicked());
        Prompts.PendingAsked.clear();
        Prompts.PendingAnswers.assign(1, k.answer);
        Main().NextClicked();
        EXPECT_EQ(Prompts.PendingAsked, std::vector<int>{1}) << k.what;
        EXPECT_EQ(Main().OnDrawingPage(), k.drawn) << k.what;
        EXPECT_EQ(App->Store.CondCount(), k.committed) << k.what;
        EXPECT_EQ(App->Store.NewCount(), k.pending) << k.what;
        EXPECT_EQ(Conditions().isVisible(), k.pending > 0) << k.what;
        EXPECT_EQ(Conditions().PendingLabel->text().toStdString(),
                  "Pending: " + std::to_string(k.pending))
            << k.what;
        EXPECT_EQ(Status().toStdString(), k.says) << k.what;
        if (k.answer == TPendingAnswer::Commit) { // one step: undo takes the commit back
            EXPECT_TRUE(App->Doc.Changed()) << k.what;
        }
        Conditions().hide();
        App.reset();
        std::filesystem::current_path(OldDir);
    }
}

} // namespace
