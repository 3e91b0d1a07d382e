// Where the report window and the detail box go, and the stops of detail mode.
#include "Layout.h"
#include "UiFixture.h"
#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

const TRect Screen{0, 0, 1280, 1000};

TEST(PlacementTest, BoxBesideTheMainWindowNeverOverIt) {
    const TRect report{526, 50, 323, 435};
    struct Case {
        const char* what;
        TRect main;
        std::vector<TRect> avoid;
        TCorner at;
    } cases[] = {
        {"right", {100, 50, 426, 368}, {}, {526, 50}},
        {"left, the report being right", {400, 50, 426, 368}, {{826, 50, 323, 435}}, {150, 50}},
        {"below, no room at either side", {100, 50, 426, 368}, {report}, {100, 418}},
        {"above", {100, 860, 426, 100}, {{526, 500, 754, 500}, {0, 500, 100, 500}}, {100, 760}},
        // nowhere free: inside the screen, covering the least of the main window
        {"main leaves a strip", {0, 0, 1280, 960}, {}, {0, 900}},
    };
    for (const auto& k : cases) {
        const TCorner at = PlaceBeside(k.main, 250, 100, Screen, k.avoid);
        EXPECT_EQ(at.Left, k.at.Left) << k.what;
        EXPECT_EQ(at.Top, k.at.Top) << k.what;
        const TRect box{at.Left, at.Top, 250, 100};
        EXPECT_TRUE(Screen.Contains(box)) << k.what;
    }
}

// After solving, the report is a pane of the main window beside the picture: inside the
// window, over neither the picture nor its controls, at every size from 800 x 600 up and
// maximised; the optimum can be read in it and on the picture at once. Closed, F6 brings it
// back.
TEST_F(UiTest, ReportBesideThePictureAndAgainWithF6) {
    const auto def = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    Start(&def);
    Type(Main().C1Edit, "3");
    Type(Main().C2Edit, "5");
    struct Case {
        const char* what;
        std::function<void()> place;
    } cases[] = {
        {"800x600", [&] { Main().resize(800, 600); }},
        {"1280x800", [&] { Main().resize(1280, 800); }},
        {"maximised", [&] { Main().showMaximized(); }},
    };
    auto inWindow = [&](const QWidget* w) {
        return QRect(w->mapTo(&Main(), QPoint(0, 0)), w->size());
    };
    for (const auto& k : cases) {
        k.place();
        QApplication::processEvents();
        Main().NextClicked();
        ASSERT_TRUE(FinishSweep()) << k.what;
        ASSERT_TRUE(Report().isVisible()) << k.what;
        EXPECT_EQ(Report().window(), &Main()) << k.what;
        const QRect report = inWindow(Main().ReportDock), picture = inWindow(Main().Picture),
                    bar = inWindow(Main().ControlBar);
        EXPECT_TRUE(Main().rect().contains(report)) << k.what;
        EXPECT_FALSE(report.intersects(picture)) << k.what;
        EXPECT_FALSE(report.intersects(bar)) << k.what;
        EXPECT_GE(Report().width(), 200) << k.what;
        EXPECT_GE(picture.width(), 200) << k.what;
        EXPECT_NE(Report().Text().find("x1=2.00   ;   x2=6.00"), std::string::npos) << k.what;

        Report().CloseClicked();
        EXPECT_FALSE(Report().isVisible()) << k.what;
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
        QTest::keyClick(&Main(), Qt::Key_F6);
        EXPECT_TRUE(Report().isVisible()) << k.what << ": F6";
        Main().ExitOrBackClicked();
        EXPECT_FALSE(Report().isVisible()) << k.what << ": back on the list";
        Main().showNormal();
    }
    // On the list's page there is no report to show: F6 says so.
    QTest::keyClick(&Main(), Qt::Key_F6);
    EXPECT_FALSE(Report().isVisible());
    EXPECT_FALSE(Main().StatusBar->currentMessage().isEmpty());
}

// Every dialog is a window of the main window's, so that no window manager puts another of
// the program's windows over it.
TEST_F(UiTest, DialogsAreTheMainWindowsOwn) {
    Start();
    Main().AddClicked();
    EXPECT_EQ(Conditions().parentWidget(), &Main());
    EXPECT_TRUE(Conditions().isWindow());
    ASSERT_NE(Conditions().windowHandle(), nullptr);
    EXPECT_EQ(Conditions().windowHandle()->transientParent(), Main().windowHandle());
    Conditions().CancelClicked();
}

// Every stop shows the condition just cut; "Finish" ends the stops, and the drawing goes on to
// its report. A resize during a stop waits for the drawing, then draws at the new size.
TEST_F(UiTest, DetailStopsUntilFinish) {
    const auto def = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    Start(&def);
    Main().DetailBox->setChecked(true);
    int stops = 0;
    Prompts.OnNext = [&] {
        if (++stops == 1) Main().resize(Main().width() + 40, Main().height() + 30);
        return stops < 2;
    };
    Main().NextClicked();
    EXPECT_EQ(Prompts.NextTexts,
              (std::vector<std::string>{"Condition 1 of 3: x1 <= 4", "Condition 2 of 3: 2x2 <= 12",
                                        "Condition 1 of 3: x1 <= 4"}));
    EXPECT_EQ(Main().Drawing.Method.Picture().Width(), Main().Picture->width());
    EXPECT_EQ(Main().Drawing.Method.Picture().Height(), Main().Picture->height());
    ASSERT_TRUE(FinishSweep());
    EXPECT_NE(Report().Text().find("Optimális megoldás:\n {x1=2.00   ;   x2=6.00}"),
              std::string::npos)
        << Report().Text();
}

// The program's own box: its buttons, Escape, closing and an end from the main window (Back),
// its title, its place beside the main window, and no modality: the main window stays usable.
TEST_F(UiTest, DetailBoxAnswersAndStandsBeside) {
    Start();
    Main().move(0, 0);
    TQtPrompts prompts;
    struct Case {
        const char* what;
        std::function<void(QDialog&)> answer;
        bool goOn;
    } cases[] = {
        {"Next condition", [](QDialog& d) { d.findChildren<QPushButton*>()[0]->click(); }, true},
        {"Finish", [](QDialog& d) { d.findChildren<QPushButton*>()[1]->click(); }, false},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        {"closed", [](QDialog& d) { d.close(); }, false},
        {"ended by Back", [&](QDialog&) { prompts.EndNextCondition(); }, false},
    };
    for (const auto& k : cases) {
        QString shown, title;
        QRect at;
        QStringList buttons;
        bool modal = true;
        QTimer::singleShot(0, [&] {
            // The box is the main window's one dialog shown (the exercise sheet's is there,
            // hidden).
            QDialog* box = nullptr;
            for (QDialog* d : Main().findChildren<QDialog*>())
                if (d->isVisible()) box = d;
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisible());
            modal = box->isModal() || QApplication::activeModalWidget() != nullptr;
            shown = box->findChild<QLabel*>()->text();
            title = box->windowTitle();
            for (auto* b : box->findChildren<QPushButton*>())
                buttons << b->text();
            at = box->frameGeometry();
            k.answer(*box);
        });
        EXPECT_EQ(prompts.AskNextCondition(&Main(), "Detail: condition 3 of 12",
                                           "Condition 3 of 12: 3x1 + 2x2 <= 18"),
                  k.goOn)
            << k.what;
        EXPECT_FALSE(modal) << k.what;
        EXPECT_EQ(title, "Detail: condition 3 of 12") << k.what;
        EXPECT_EQ(shown, "Condition 3 of 12: 3x1 + 2x2 <= 18");
        EXPECT_EQ(buttons, (QStringList{"Next condition", "Finish"}));
        EXPECT_FALSE(at.intersects(Main().frameGeometry())) << k.what;
        EXPECT_TRUE(Main().screen()->availableGeometry().contains(at)) << k.what;
    }
}

} // namespace
