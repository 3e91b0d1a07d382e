// The main window's minimum size: at it, on either page, every control stands whole inside its
// parent and no two buttons meet; the number fields show their longest number whole.
#include "ConditionWindow.h"
#include "UiFixture.h"
#include <QAbstractButton>
#include <QStackedWidget>
#include <QStatusBar>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// Every shown widget under top that sticks out of its parent, and every two shown buttons of
// one parent that overlap, in words.
std::vector<std::string> Broken(QWidget* top) {
    std::vector<std::string> broken;
    auto name = [](const QWidget* w) {
        const QString text = w->property("text").toString();
        return std::string(w->metaObject()->className()) +
               (text.isEmpty() ? "" : " \"" + text.toStdString() + "\"");
    };
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || w->isWindow()) continue;
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            broken.push_back(
                name(w) + " sticks out of " + name(parent) + ": " +
                std::to_string(w->geometry().x()) + "," + std::to_string(w->geometry().y()) + " " +
                std::to_string(w->width()) + "x" + std::to_string(w->height()) + " in " +
                std::to_string(parent->width()) + "x" + std::to_string(parent->height()));
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button) continue;
        for (QAbstractButton* other :
             parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (other < button && other->isVisibleTo(top) &&
                other->geometry().intersects(button->geometry()))
                broken.push_back(name(button) + " meets " + name(other));
    }
    return broken;
}

TEST_F(UiTest, AtTheMinimumSizeEveryControlIsWhole) {
    const auto conds = Records({{1, 0, 1, 4}, {0, 2, 1, 12}});
    Start(&conds);
    const struct {
        const char* page;
        bool drawing;
    } pages[] = {{"list", false}, {"drawing", true}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        if (p.drawing) {
            Main().NextClicked();
            ASSERT_TRUE(Main().OnDrawingPage());
        }
        QApplication::processEvents();
        const QSize least = Main().minimumSize();
        ASSERT_GT(least.width(), 0);
        ASSERT_GT(least.height(), 0);
        // A projector's 800 x 600 holds the whole window, the report beside the picture.
        EXPECT_LE(least.width(), 800);
        EXPECT_LE(least.height(), 560);
        Main().resize(1, 1); // held at the minimum
        QApplication::processEvents();
        EXPECT_EQ(Main().size(), least);
        for (const std::string& b : Broken(&Main()))
            ADD_FAILURE() << b;
        // one pixel less in either direction is refused
        Main().resize(least.width() - 1, least.height() - 1);
        EXPECT_EQ(Main().size(), least);
    }
}

// The Add Condition window's fields take any 32-bit number, the target's fields any
// coefficient, shown whole; and that window too keeps every control whole.
TEST_F(UiTest, NumberFieldsShowTheirLongestNumberWhole) {
    Start();
    const struct {
        const char* what;
        TSpinEdit* field;
        const char* longest;
    } fields[] = {
        {"x1", Conditions().X1Edit, "-2147483648"},
        {"x2", Conditions().X2Edit, "-2147483648"},
        {"right-hand side", Conditions().RhsEdit, "-2147483648"},
        {"c1", Main().C1Edit, "-1000000"},
        {"c2", Main().C2Edit, "-1000000"},
    };
    Main().AddClicked();
    for (const auto& f : fields) {
        SCOPED_TRACE(f.what);
        f.field->Edit()->setText(f.longest);
        const QLineEdit* edit = f.field->Edit();
        const int room =
            edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right();
        EXPECT_GE(room, edit->fontMetrics().horizontalAdvance(f.longest))
            << "room " << room << " in a field " << f.field->width() << " wide";
    }
    for (const std::string& b : Broken(&Conditions()))
        ADD_FAILURE() << b;
}

} // namespace
