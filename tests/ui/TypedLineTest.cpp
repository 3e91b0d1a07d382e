// The typed line of the Add Condition window: what it adds, how it is refused, and that it
// adds, commits, cancels and edits as the number fields do.
#include "UiFixture.h"
#include <QLabel>
#include <QPushButton>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

class TypedLineTest : public UiTest {
  protected:
    void OpenAdd() {
        Main().AddClicked();
        Conditions().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Conditions()));
    }
    // Types text into the line as keys, as a person would (Space included); characters that
    // are not on a keyboard's plain keys go in as a paste.
    void TypeLine(const char* text) {
        TTypedLine* line = Conditions().TypedLine;
        line->setFocus();
        line->selectAll();
        Key(line, Qt::Key_Backspace);
        const QString t = QString::fromUtf8(text);
        bool plain = true;
        for (const QChar ch : t)
            plain = plain && ch.unicode() < 128;
        if (plain)
            QTest::keyClicks(line, t);
        else
            line->insert(t);
        ASSERT_EQ(line->text(), t);
    }
    // The cursor place under the middle of the caret, and one pixel either side of it.
    std::vector<int> PlacesUnderCaret() {
        const QLabel* caret = Conditions().TypedCaret;
        TTypedLine* line = Conditions().TypedLine;
        const int x = caret->x() + caret->width() / 2 - line->x();
        std::vector<int> places;
        for (int dx : {-1, 0, 1})
            places.push_back(line->cursorPositionAt(QPoint(x + dx, line->height() / 2)));
        return places;
    }
};

// Each line, typed and followed by Enter, is one pending condition shown as the list writes it.
TEST_F(TypedLineTest, GoodLinesBecomeListLines) {
    Start();
    OpenAdd();
    const struct {
        const char* typed;
        const char* line;
    } cases[] = {
        {"3x1 + 2x2 <= 18", "3x1   +   2x2   <=   18"},
        {"x1 <= 4", "x1   <=   4"},
        {"-x1 + x2 >= -2", "-x1   +   x2   >=   -2"},
        {"x1 - x2 = 0", "x1   -   x2   =   0"},
        {"2 x1 + 3.5 x2 <= 7", "4x1   +   7x2   <=   14"},
        {"4 >= X2", "x2   <=   4"},
        {"x1 + x2 \u2265 1", "x1   +   x2   >=   1"},
        {"\u22122x1 \u2264 x2 - 6", "-2x1   -   x2   <=   -6"},
    };
    int pending = 0;
    for (const auto& k : cases) {
        TypeLine(k.typed);
        Key(Conditions().TypedLine, Qt::Key_Return);
        ++pending;
        EXPECT_EQ(App->Store.NewCount(), pending) << k.typed;
        EXPECT_EQ(Lines().back(), k.line) << k.typed;
        EXPECT_TRUE(Conditions().TypedLine->text().isEmpty()) << k.typed;
        EXPECT_TRUE(Conditions().TypedLine->hasFocus()) << k.typed;
        EXPECT_FALSE(Conditions().TypedError->isVisible()) << k.typed;
    }
    EXPECT_EQ(Conditions().PendingLabel->text(), "Pending: " + QString::number(pending));
    EXPECT_TRUE(Conditions().isVisible());
    EXPECT_TRUE(Prompts.Messages.empty());
}

// A line that is not a condition adds nothing: the first character that could not be read is
// selected, the caret stands under it, and the reason names its place. Changing the line
// takes the reason away.
TEST_F(TypedLineTest, BadLinesPointAtTheFirstUnreadCharacter) {
    Start();
    OpenAdd();
    const struct {
        const char* typed;
        int place;          // 0-based, in the line's own units; -1 for the end
        const char* shown;  // the selected text
        const char* reason; // under the caret
    } cases[] = {
        {"3x1 + 2y <= 18", 7, "y", "Character 8: expected x1 or x2."},
        {"3x1 + 2x2 < 18", 10, "<",
         "Character 11: strict < and > are not conditions; use <= or >=."},
        {"x1 + x1 <= 4", 5, "x", "Character 6: x1 appears twice on this side."},
        {"3x1 + 2x2 <=", -1, "", "At the end: expected a number, x1 or x2."},
        {"0x1 + 0x2 <= 5", 0, "0", "Character 1: both coefficients are 0."},
        // a character of two bytes counts as one; one of two UTF-16 units is selected whole
        {"x1 \u2264 4 \u2264 5", 7, "\u2264", "Character 8: only one relation in a condition."},
        {"x1 + \U0001F600 <= 4", 5, "\U0001F600", "Character 6: expected a number, x1 or x2."},
        {"   ", -1, "", "Expected a condition such as 3x1 + 2x2 <= 18."},
    };
    for (const auto& k : cases) {
        TypeLine(k.typed);
        Key(Conditions().TypedLine, Qt::Key_Return);
        TTypedLine* line = Conditions().TypedLine;
        EXPECT_EQ(App->Store.NewCount(), 0) << k.typed;
        EXPECT_EQ(line->text(), QString::fromUtf8(k.typed)); // kept, to be corrected
        EXPECT_TRUE(line->hasFocus()) << k.typed;
        EXPECT_TRUE(Conditions().TypedError->isVisible()) << k.typed;
        EXPECT_EQ(Conditions().TypedError->text().toStdString(), k.reason) << k.typed;
        EXPECT_EQ(line->selectedText(), QString::fromUtf8(k.shown)) << k.typed;
        ASSERT_TRUE(Conditions().TypedCaret->isVisible()) << k.typed;
        const std::vector<int> under = PlacesUnderCaret();
        if (k.place < 0) {
            EXPECT_EQ(line->cursorPosition(), line->text().size()) << k.typed;
            EXPECT_EQ(under[1], line->text().size()) << k.typed;
        } else {
            EXPECT_EQ(line->selectionStart(), k.place) << k.typed;
            // the caret's middle lies within the character: the nearest cursor places are the
            // character's two edges
            const int after = k.place + int(QString::fromUtf8(k.shown).size());
            for (int at : under) {
                EXPECT_GE(at, k.place) << k.typed;
                EXPECT_LE(at, after) << k.typed;
            }
        }
    }
    // Add and Ok refuse the line the same way, and a key typed into the line clears the reason.
    TypeLine("x1 + x2 => 3 4");
    QTest::mouseClick(Conditions().AddButton, Qt::LeftButton);
    EXPECT_EQ(Conditions().TypedError->text().toStdString(),
              "Character 14: unexpected text after the condition.");
    QTest::mouseClick(Conditions().OkButton, Qt::LeftButton);
    EXPECT_TRUE(Conditions().isVisible());
    EXPECT_EQ(App->Store.CondCount(), 0);
    QTest::keyClick(Conditions().TypedLine, Qt::Key_Backspace);
    EXPECT_FALSE(Conditions().TypedError->isVisible());
    EXPECT_FALSE(Conditions().TypedCaret->isVisible());
    EXPECT_TRUE(Prompts.Messages.empty());
}

// What the line adds is pending like what Add adds from the number fields: Ok commits all of
// it as one step to undo, Escape in the line drops it; Add takes the line when it holds text.
// In edit mode, Enter in the line replaces the condition that was opened.
TEST_F(TypedLineTest, LineAddsCommitsCancelsAndEditsAsTheFieldsDo) {
    const auto def = Records({{1, 1, 1, 5}});
    Start(&def);
    OpenAdd();
    TypeLine("x1 <= 4");
    Key(Conditions().TypedLine, Qt::Key_Enter);
    Conditions().X1Edit->SetValue(7); // the fields' condition, by Add
    Conditions().X2Edit->SetValue(1);
    Key(Conditions().X1Edit, Qt::Key_Return);
    TypeLine("x2 >= 1");
    QTest::mouseClick(Conditions().AddButton, Qt::LeftButton); // Add takes the line, not the fields
    EXPECT_EQ(Conditions().PendingLabel->text(), "Pending: 3");
    TypeLine("x1 + x2 = 3");
    QTest::mouseClick(Conditions().OkButton, Qt::LeftButton); // Ok takes it too, then commits
    EXPECT_FALSE(Conditions().isVisible());
    const std::vector<std::string> all = {"x1   +   x2   <=   5", "x1   <=   4",
                                          "7x1   +   x2   <=   1", "x2   >=   1",
                                          "x1   +   x2   =   3"};
    EXPECT_EQ(Lines(), all);
    EXPECT_TRUE(App->Doc.Changed());
    Main().Document.Undo();
    EXPECT_EQ(Lines(), std::vector<std::string>{all.front()});
    Main().Document.Redo();
    EXPECT_EQ(Lines(), all);

    OpenAdd();
    TypeLine("x1 <= 9");
    Key(Conditions().TypedLine, Qt::Key_Return);
    TypeLine("x2 <= 9 ");
    Key(Conditions().TypedLine, Qt::Key_Escape);
    EXPECT_FALSE(Conditions().isVisible());
    EXPECT_EQ(App->Store.NewCount(), 0);
    EXPECT_EQ(Lines(), all);

    // edit mode starts with an empty line; Enter in it replaces the condition opened
    Select(1);
    Main().EditClicked();
    EXPECT_TRUE(Conditions().TypedLine->text().isEmpty());
    TypeLine("2x1 - x2 >= -3");
    Key(Conditions().TypedLine, Qt::Key_Return);
    EXPECT_FALSE(Conditions().isVisible());
    EXPECT_EQ(Lines()[1], "2x1   -   x2   >=   -3");
    EXPECT_EQ(Lines().size(), all.size());
    Main().Document.Undo();
    EXPECT_EQ(Lines(), all);
    EXPECT_TRUE(Prompts.Messages.empty());
}

} // namespace
