// The Add Condition window and the target's fields: what may be typed, what Add and Ok refuse,
// the keys of every field, the tab order, and the Delete and Enter keys of the condition list.
#include "UiFixture.h"
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolTip>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

class FieldsTest : public UiTest {
  protected:
    // The Add Condition window, shown and holding the keyboard.
    void OpenAdd() {
        Main().AddClicked();
        Conditions().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Conditions()));
    }
    void Clear(TSpinEdit* s) {
        s->setFocus();
        s->selectAll();
        Key(s, Qt::Key_Backspace);
    }
};

// Keys that would make something other than a whole number within the field's limits do
// nothing; what is typed is never clipped into another number.
TEST_F(FieldsTest, OnlyNumbersWithinLimitsCanBeTyped) {
    Start();
    OpenAdd();
    struct Case {
        TSpinEdit* field;
        const char* keys;
        const char* shown;
    } cases[] = {
        {Conditions().X1Edit, "abc", ""},
        {Conditions().X1Edit, "1e5", "15"},
        {Conditions().X2Edit, "99999999999", "999999999"},
        {Conditions().X2Edit, "2147483648", "214748364"},
        {Conditions().RhsEdit, "2147483647", "2147483647"},
        {Conditions().RhsEdit, "-2147483648", "-2147483648"},
        {Conditions().RhsEdit, "-2147483649", "-214748364"},
        {Conditions().X1Edit, "--7,1.0", "-710"},
        {Main().C1Edit, "1000001", "100000"},
        {Main().C2Edit, "-1000000", "-1000000"},
        {Main().C2Edit, "+5 0", "50"},
    };
    for (const auto& k : cases) {
        Clear(k.field);
        QTest::keyClicks(k.field, k.keys);
        EXPECT_EQ(k.field->Edit()->text().toStdString(), k.shown) << k.keys;
    }
    // a refused key says what fits
    Clear(Conditions().X1Edit);
    QTest::keyClicks(Conditions().X1Edit, "x");
    EXPECT_EQ(QToolTip::text().toStdString(),
              "Only a whole number from -2147483648 to 2147483647 fits here");
    // numbers are shown as they are typed: no group separators
    Main().C1Edit->SetValue(-1000000);
    Conditions().RhsEdit->SetValue(-2147483647 - 1);
    EXPECT_EQ(Main().C1Edit->Edit()->text(), "-1000000");
    EXPECT_EQ(Conditions().RhsEdit->Edit()->text(), "-2147483648");
}

// The target's fields also take a decimal or a fraction: keys that would make anything else are
// refused with the hint, the arrows add or take 1 in the form typed (whole numbers as before),
// and Next solves what is typed.
TEST_F(FieldsTest, TargetFieldsTakeDecimalsAndFractions) {
    const auto def = Records({{1, 1, 1, 4}, {1, 3, 1, 6}});
    Start(&def);
    const QString point(QChar(Main().DecimalSeparator()));
    struct Case {
        const char* keys;
        QString shown;
    } cases[] = {
        {"3/2", "3/2"},
        {"-1.25", "-1" + point + "25"}, // the person's separator, or '.'
        {"-0.25", "-0" + point + "25"},
        {"1/0", "1/"},
        {"1/2/3", "1/23"},
        {"2000001/2", "200000/2"},
        {"1.5.", "1" + point + "5"},
        {"0.0000000012", "0" + point + "000000001"}, // a tenth decimal place is too fine
        {"x1", "1"},
    };
    for (const auto& k : cases) {
        Clear(Main().C1Edit);
        QString keys = k.keys;
        keys.replace('.', point);
        QTest::keyClicks(Main().C1Edit, keys);
        EXPECT_EQ(Main().C1Edit->Edit()->text(), k.shown) << k.keys;
    }
    Clear(Main().C1Edit);
    QTest::keyClicks(Main().C1Edit, "1/0");
    EXPECT_EQ(QToolTip::text().toStdString(), "Only a whole number, decimal or fraction (such as "
                                              "3/2) from -1000000 to 1000000 fits here");

    struct Step {
        const char* text;
        Qt::Key key;
        QString after;
    } steps[] = {
        {"3/2", Qt::Key_Up, "5/2"},
        {"1.5", Qt::Key_Up, "2" + point + "5"},
        {"-0.5", Qt::Key_Down, "-1" + point + "5"},
        {"2", Qt::Key_Up, "3"},
        {"-1000000", Qt::Key_Down, "-1000000"},
        {"1999999/2", Qt::Key_Up, "1999999/2"}, // 1000000.5 would be beyond the limit
    };
    for (const auto& k : steps) {
        QString text = k.text;
        text.replace('.', point);
        Type(Main().C1Edit, text.toUtf8().constData());
        Main().C1Edit->setFocus();
        Key(Main().C1Edit, k.key);
        EXPECT_EQ(Main().C1Edit->Edit()->text(), k.after) << k.text;
    }

    // What is typed is solved: max 1.5 x1 + 2 x2 is worth 13/2 at (3, 1), and the fields keep
    // their text through the drawing page and back.
    Type(Main().C1Edit, ("1" + point + "5").toUtf8().constData());
    Type(Main().C2Edit, "2");
    Main().C1Edit->setFocus();
    Key(Main().C1Edit, Qt::Key_Tab);
    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    EXPECT_EQ(App->Doc.Target().Den, 2);
    ASSERT_TRUE(Main().Drawing.Method.Optimum().Value);
    EXPECT_EQ(*Main().Drawing.Method.Optimum().Value, (TFraction{13, 2}));
    Main().ExitOrBackClicked();
    EXPECT_EQ(Main().C1Edit->Edit()->text(), "1" + point + "5");
    Type(Main().C1Edit, "1/3");
    Type(Main().C2Edit, "1/7");
    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    EXPECT_EQ(*Main().Drawing.Method.Optimum().Value, (TFraction{4, 3}));
    Main().ExitOrBackClicked();
    EXPECT_EQ(Main().C2Edit->Edit()->text(), "1/7");

    // An LP file's decimals come into the fields as the person would type them.
    const std::string lp = "Maximize\n obj: 1.5 a + 2 b\nSubject To\n c: a + b <= 4\nEnd\n";
    WriteBytes(Dir.File("p.lp"), std::vector<std::uint8_t>(lp.begin(), lp.end()));
    Prompts.OpenAnswers.push_back(Dir.File("p.lp"));
    Main().Document.Open();
    EXPECT_EQ(Main().C1Edit->Edit()->text(), "1" + point + "5");
    EXPECT_EQ(Main().C2Edit->Edit()->text(), "2");
}

// A field that holds no number is refused by name, with what it allows; the fields keep what
// was typed, nothing is added, and the cursor waits in that field.
TEST_F(FieldsTest, AddAndOkRefuseFieldsWithoutANumber) {
    Start();
    OpenAdd();
    struct Case {
        TSpinEdit* field;
        const char* text; // put there as a paste or a program would, past the typing rules
        std::function<void()> press;
        const char* message;
    } cases[] = {
        {Conditions().X1Edit, "", [&] { Key(Conditions().X1Edit, Qt::Key_Return); },
         "The coefficient of x1 must be a whole number from -2147483648 to 2147483647."},
        {Conditions().X2Edit, "-", [&] { Key(Conditions().RhsEdit, Qt::Key_Return); },
         "The coefficient of x2 must be a whole number from -2147483648 to 2147483647."},
        {Conditions().RhsEdit, "99999999999",
         [&] { QTest::mouseClick(Conditions().AddButton, Qt::LeftButton); },
         "The right-hand side must be a whole number from -2147483648 to 2147483647."},
        {Conditions().RhsEdit, "1e5",
         [&] { QTest::mouseClick(Conditions().OkButton, Qt::LeftButton); },
         "The right-hand side must be a whole number from -2147483648 to 2147483647."},
    };
    for (const auto& k : cases) {
        Conditions().ResetFields();
        Conditions().X1Edit->SetValue(3);
        Conditions().X2Edit->SetValue(2);
        Type(k.field, k.text);
        k.field->setFocus();
        Prompts.Messages.clear();
        k.press();
        EXPECT_EQ(Prompts.Messages, std::vector<std::string>{k.message}) << k.text;
        EXPECT_EQ(k.field->Edit()->text().toStdString(), k.text);
        EXPECT_TRUE(k.field->hasFocus()) << k.text;
        EXPECT_TRUE(Conditions().isVisible());
        EXPECT_EQ(App->Store.NewCount(), 0);
        EXPECT_EQ(App->Store.CondCount(), 0);
    }
    // The target's fields are checked by Next the same way.
    const auto def = Records({{3, 2, 1, 12}});
    WriteBytes(Dir.File("t.tsc"), def);
    App->Doc.Load(Dir.File("t.tsc"));
    Prompts.Messages.clear();
    Type(Main().C2Edit, "");
    Main().NextClicked();
    EXPECT_EQ(Prompts.Messages,
              std::vector<std::string>{"The target's coefficient c2 must be a whole number, "
                                       "decimal or fraction (such as 3/2) from -1000000 to "
                                       "1000000."});
    EXPECT_EQ(Main().Notebook->currentIndex(), 0);
    EXPECT_EQ(Main().C2Edit->Edit()->text(), "");
}

// Leaving an unfinished field, by the mouse or by Tab, keeps its text: the spin box would put
// its last number back.
TEST_F(FieldsTest, LeavingAFieldKeepsWhatWasTyped) {
    Start();
    OpenAdd();
    Clear(Conditions().X2Edit);
    ASSERT_EQ(Conditions().X2Edit->Edit()->text(), "");
    Key(Conditions().X2Edit, Qt::Key_Tab);
    EXPECT_FALSE(Conditions().X2Edit->hasFocus());
    EXPECT_EQ(Conditions().X2Edit->Edit()->text(), "");
    QTest::mouseClick(Conditions().AddButton, Qt::LeftButton);
    EXPECT_EQ(Conditions().X2Edit->Edit()->text(), "");
    EXPECT_EQ(App->Store.NewCount(), 0);
    EXPECT_EQ(Prompts.Messages.size(), 1u);
}

// The relation is one of three fixed choices, whose index is the stored byte.
TEST_F(FieldsTest, RelationBoxIsAFixedChoice) {
    Start();
    OpenAdd();
    QComboBox* box = Conditions().RelationBox;
    EXPECT_FALSE(box->isEditable());
    ASSERT_EQ(box->count(), 3);
    for (int i = 0; i < 3; ++i) {
        box->setCurrentIndex(i);
        Conditions().X1Edit->SetValue(i + 1);
        Key(Conditions().X1Edit, Qt::Key_Return);
        ASSERT_EQ(App->Store.NewCount(), i + 1);
        EXPECT_EQ(App->Store.NewConds.back().Rel, i);
        EXPECT_EQ(box->itemText(i).toStdString(), RelationText(std::uint8_t(i)));
    }
}

// Enter adds, Escape cancels and Space commits from every field, the relation box included;
// Space only while the fields hold nothing half-typed (as Add leaves them), and is refused
// otherwise.
TEST_F(FieldsTest, KeysWorkInEveryField) {
    Start();
    struct Case {
        Qt::Key key;
        bool halfTyped; // x2 = 4 typed into the fields Add left
        int committed, pending;
        bool open;
    } keys[] = {{Qt::Key_Return, true, 0, 2, true},
                {Qt::Key_Enter, true, 0, 2, true},
                {Qt::Key_Escape, true, 0, 0, false},
                {Qt::Key_Space, true, 0, 1, true},
                {Qt::Key_Space, false, 1, 0, false}};
    for (const auto& k : keys) {
        for (QWidget* field :
             std::initializer_list<QWidget*>{Conditions().X1Edit, Conditions().X2Edit,
                                             Conditions().RhsEdit, Conditions().RelationBox}) {
            App->Store.DeleteAll();
            OpenAdd();
            Conditions().X1Edit->SetValue(1);
            Conditions().AddClicked(); // one pending condition already
            if (k.halfTyped) Conditions().X2Edit->SetValue(4);
            field->setFocus();
            Key(field, k.key);
            const char* name = field->metaObject()->className();
            EXPECT_EQ(App->Store.CondCount(), k.committed) << k.key << name;
            EXPECT_EQ(App->Store.NewCount(), k.pending) << k.key << name;
            EXPECT_EQ(Conditions().isVisible(), k.open) << k.key << name;
            EXPECT_EQ(Lines().size(), std::size_t(k.committed + k.pending));
            Conditions().CancelClicked();
        }
    }
    EXPECT_TRUE(Prompts.Messages.empty());
}

TEST_F(FieldsTest, TabVisitsEveryControlInOrder) {
    Start();
    OpenAdd();
    const std::vector<QWidget*> order = {
        Conditions().X1Edit,    Conditions().X2Edit,       Conditions().RelationBox,
        Conditions().RhsEdit,   Conditions().TypedLine,    Conditions().OkButton,
        Conditions().AddButton, Conditions().CancelButton, Conditions().X1Edit};
    ASSERT_EQ(QApplication::focusWidget(), Conditions().X1Edit);
    for (std::size_t i = 1; i < order.size(); ++i) {
        Key(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "after " << i << " tabs";
    }
    // Escape on a button cancels too; Enter presses the button that has the focus.
    Conditions().CancelButton->setFocus();
    Key(Conditions().CancelButton, Qt::Key_Return);
    EXPECT_FALSE(Conditions().isVisible());
    OpenAdd();
    Conditions().OkButton->setFocus();
    Key(Conditions().OkButton, Qt::Key_Escape);
    EXPECT_FALSE(Conditions().isVisible());
}

// The title tells the mode; add mode counts the conditions waiting for Ok, whatever changed
// them.
TEST_F(FieldsTest, TitleAndPendingCount) {
    const auto def = Records({{1, 1, 1, 5}});
    Start(&def);
    OpenAdd();
    EXPECT_EQ(Conditions().windowTitle(), "Add Condition");
    EXPECT_TRUE(Conditions().PendingLabel->isVisible());
    EXPECT_EQ(Conditions().PendingLabel->text(), "Pending: 0");
    for (int x1 : {2, 3}) {
        Conditions().X1Edit->SetValue(x1);
        Key(Conditions().X1Edit, Qt::Key_Return);
    }
    EXPECT_EQ(Conditions().PendingLabel->text(), "Pending: 2");
    Main().DeleteAllClicked(); // Delete all takes the pending conditions too
    EXPECT_EQ(Conditions().PendingLabel->text(), "Pending: 0");
    Conditions().X1Edit->SetValue(4);
    Key(Conditions().X1Edit, Qt::Key_Return);
    EXPECT_EQ(Conditions().PendingLabel->text(), "Pending: 1");
    // an edit while conditions wait for Ok does not drop them
    Main().Document.Undo();
    ASSERT_EQ(App->Store.CondCount(), 1);
    Select(0);
    Main().EditClicked();
    EXPECT_EQ(Conditions().windowTitle(), "Add Condition");
    EXPECT_EQ(App->Store.NewCount(), 1);
    EXPECT_EQ(Prompts.Messages.size(), 1u);
    Conditions().CancelClicked();

    Main().EditClicked();
    EXPECT_EQ(Conditions().windowTitle(), "Edit Condition");
    EXPECT_FALSE(Conditions().PendingLabel->isVisible());
    EXPECT_FALSE(Conditions().AddButton->isVisible());
    // Enter in edit mode finishes the edit of the condition it was opened for, even when
    // another line has been selected meanwhile
    Conditions().X1Edit->SetValue(9);
    Main().ListBox->clearSelection();
    Key(Conditions().RhsEdit, Qt::Key_Return);
    EXPECT_FALSE(Conditions().isVisible());
    EXPECT_EQ(Lines(), std::vector<std::string>{"9x1   +   x2   <=   5"});
}

// In the condition list, Delete removes the selected line and selects the next; Enter edits.
TEST_F(FieldsTest, ListKeysDeleteAndEdit) {
    const auto def = Records({{1, 1, 1, 5}, {2, 2, 1, 6}, {3, 3, 1, 7}});
    Start(&def);
    Select(1);
    Key(Main().ListBox, Qt::Key_Delete);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"x1   +   x2   <=   5", "3x1   +   3x2   <=   7"}));
    EXPECT_EQ(Main().SelectedLine(), 1);
    Key(Main().ListBox, Qt::Key_Delete); // the last line: the one above it is selected
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Main().SelectedLine(), 0);
    Key(Main().ListBox, Qt::Key_Return);
    EXPECT_TRUE(Conditions().isVisible());
    EXPECT_FALSE(Conditions().AddMode());
    EXPECT_EQ(Conditions().RhsEdit->Number(), 5);
}

} // namespace
