// The drawing page: the controls in their own bar beside the picture, Pause/Resume and the
// step's direction.
#include "UiFixture.h"
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// In the main window's own coordinates.
QRect InWindow(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

} // namespace

// At every size, from the design's to a large screen's, with and without the what-if panel,
// no control of the bar lies over the picture, each is whole inside the window, and the
// picture drawn is the size of the space left to it (no part of it hidden under a control).
TEST_F(UiTest, ControlsStandBesideThePicture) {
    const auto def = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    Start(&def);
    Main().NextClicked();
    const QWidget* controls[] = {Main().RepaintButton, Main().PauseButton, Main().StepLabel,
                                 Main().StepSlider,    Main().SlowerLabel, Main().FasterLabel,
                                 Main().ShowButton,    Main().SavePicture, Main().PrintButton};
    struct Case {
        QSize size;
        bool whatIf;
    } cases[] = {{{418, 334}, false},
                 {{800, 600}, false},
                 {{1920, 1080}, false},
                 {{800, 600}, true},
                 {{418, 334}, true}};
    for (const auto& k : cases) {
        Main().ShowWhatIf->setChecked(k.whatIf);
        Main().resize(k.size);
        QApplication::processEvents();
        const std::string at = std::to_string(k.size.width()) + "x" +
                               std::to_string(k.size.height()) + (k.whatIf ? " what-if" : "");
        const QRect picture = InWindow(Main().Image, &Main());
        ASSERT_FALSE(picture.isEmpty()) << at;
        for (const QWidget* c : controls) {
            const QRect r = InWindow(c, &Main());
            EXPECT_FALSE(r.intersects(picture)) << c->metaObject()->className() << " at " << at;
            EXPECT_TRUE(InWindow(Main().Notebook, &Main()).contains(r))
                << c->metaObject()->className() << " at " << at;
        }
        EXPECT_EQ(Main().Solver.Picture().Width(), Main().Image->width()) << at;
        EXPECT_EQ(Main().Solver.Picture().Height(), Main().Image->height()) << at;
        EXPECT_TRUE(Main().CoveredAreas().empty()) << at;
    }
}

// Pause/Resume names what a press does, and the sweep follows; the slider's "faster" end is the
// one whose sweep takes fewer ticks.
TEST_F(UiTest, PauseShowsItsStateAndTheSliderItsDirection) {
    const auto def = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    Start(&def);
    Main().NextClicked();
    struct Step {
        const char* what;
        bool running;
        const char* text;
    } steps[] = {{"drawn", true, "Pause"},
                 {"paused", false, "Resume"},
                 {"resumed", true, "Pause"},
                 {"paused again", false, "Resume"}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        if (i > 0) Main().PauseClicked();
        EXPECT_EQ(Main().Timer.isActive(), steps[i].running) << steps[i].what;
        EXPECT_EQ(Main().PauseButton->text().toStdString(), steps[i].text) << steps[i].what;
    }
    Main().RepaintClicked(); // a new drawing sweeps anew
    EXPECT_TRUE(Main().Timer.isActive());
    EXPECT_EQ(Main().PauseButton->text().toStdString(), "Pause");

    EXPECT_LT(Main().SlowerLabel->x(), Main().FasterLabel->x());
    auto ticks = [&](int position) {
        Main().StepSlider->setValue(position);
        Main().RepaintClicked();
        std::int64_t n = 0;
        for (; Main().Timer.isActive() && n < 10'000'000; ++n)
            Main().TimerTicked();
        return n;
    };
    const std::int64_t slowEnd = ticks(Main().StepSlider->minimum());
    const std::int64_t fastEnd = ticks(Main().StepSlider->maximum());
    EXPECT_GT(slowEnd, fastEnd);
}

// Each stop of detail mode is titled with where it stands; at the stop the side the condition
// keeps is washed green and the side it removes is not; the stops leave no trace: the finished
// picture is the one drawn without them.
TEST_F(UiTest, DetailStopsShadeTheKeptSideAndLeaveNoTrace) {
    const auto def = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    Start(&def);
    Main().NextClicked();
    ASSERT_TRUE(FinishSweep());
    const TBitmap plain = Main().Solver.Picture();
    Main().ExitOrBackClicked();

    // Problem points on each side of each condition: (kept, removed).
    struct Side {
        double keptX1, keptX2, removedX1, removedX2;
    } sides[] = {{2, 2, 5.5, 2}, {2, 2, 2, 7.5}, {1, 1, 5, 5}};
    // Whether the 9 x 9 pixels round a problem point hold any green of the shading.
    auto green = [&](double x1, double x2) {
        const TFrame& f = Main().Solver.Frame();
        const TBitmap& picture = Main().Solver.Picture();
        for (int y = f.Y(x2) - 4; y <= f.Y(x2) + 4; ++y)
            for (int x = f.X(x1) - 4; x <= f.X(x1) + 4; ++x) {
                if (!picture.Contains(x, y)) continue;
                const TColor c = picture.Pixel(x, y);
                const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
                if (g > r + 20 && g > b + 20) return true;
            }
        return false;
    };
    std::vector<std::pair<bool, bool>> seen; // (kept side green, removed side green) a stop
    Prompts.OnNext = [&] {
        const Side& s = sides[seen.size()];
        seen.emplace_back(green(s.keptX1, s.keptX2), green(s.removedX1, s.removedX2));
        return true;
    };
    Main().DetailBox->setChecked(true);
    Main().NextClicked();
    EXPECT_EQ(Prompts.NextTitles,
              (std::vector<std::string>{"Detail: condition 1 of 3", "Detail: condition 2 of 3",
                                        "Detail: condition 3 of 3"}));
    ASSERT_EQ(seen.size(), 3u);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i].first) << "kept side of condition " << i + 1;
        EXPECT_FALSE(seen[i].second) << "removed side of condition " << i + 1;
    }
    ASSERT_TRUE(FinishSweep());
    EXPECT_TRUE(Main().Solver.Picture() == plain);
}

// The stop does not hold the main window: Pause at a stop keeps the sweep waiting after the
// last stop; Back at a stop ends the drawing and turns the page, as Back does at any time.
TEST_F(UiTest, BackAndPauseWorkAtADetailStop) {
    const auto def = Records({{1, 0, 1, 4}, {0, 2, 1, 12}, {3, 2, 1, 18}});
    Start(&def);
    Main().DetailBox->setChecked(true);
    Prompts.OnNext = [&] {
        if (Prompts.NextTexts.size() == 1) Main().PauseClicked();
        return true;
    };
    Main().NextClicked();
    EXPECT_EQ(Prompts.NextTexts.size(), 3u);
    EXPECT_FALSE(Main().Timer.isActive());
    EXPECT_EQ(Main().PauseButton->text().toStdString(), "Resume");
    Main().PauseClicked();
    EXPECT_TRUE(Main().Timer.isActive());
    ASSERT_TRUE(FinishSweep());
    EXPECT_NE(Report().Text().find("x2="), std::string::npos);

    Main().ExitOrBackClicked();
    Prompts.NextTexts.clear();
    Prompts.OnNext = [&] {
        Main().ExitOrBackClicked(); // Back, at the first stop
        return true;
    };
    Main().NextClicked();
    EXPECT_EQ(Prompts.NextTexts.size(), 1u);
    EXPECT_EQ(Main().Notebook->currentIndex(), 0);
    EXPECT_FALSE(Main().Timer.isActive());
    EXPECT_TRUE(Conditions().isEnabled());
}

namespace {

// count conditions x1 + k·x2 <= 1000 + i, each a side of the region near the x1 axis or not.
std::vector<std::uint8_t> ManyConditions(int count) {
    std::vector<TCondition> conds;
    for (int i = 0; i < count; ++i) {
        TCondition c;
        c.X1 = 1 + i % 13;
        c.X2 = 1 + i % 7;
        c.Rel = RelLessEqual;
        c.Rhs = 1000 + i;
        conds.push_back(c);
    }
    return FileOf(conds);
}

// Turns the event loop until done says so or a minute has gone.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60'000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace

// Many conditions are solved and drawn off the window's thread: Next >>> returns at once with
// the progress shown, and the picture and the report come when the work is done, the same as
// drawn on the window's thread. Cancel leaves everything as it was: after Next >>>, the list;
// after Repaint on the drawing page, the picture and the report as they stood.
TEST_F(UiTest, ManyConditionsDrawnOffTheWindowsThreadAndCancelled) {
    const auto def = ManyConditions(TMainWindow::BackgroundFrom + 1000);
    Start(&def);
    Main().NextClicked();
    ASSERT_TRUE(Main().Drawing());
    EXPECT_EQ(Main().Notebook->currentIndex(), 1);
    EXPECT_TRUE(Main().Progress->isVisible());
    EXPECT_TRUE(Main().CancelButton->isVisible());
    EXPECT_FALSE(Main().Timer.isActive());
    ASSERT_TRUE(WaitFor([&] { return !Main().Drawing(); }));
    EXPECT_FALSE(Main().Progress->isVisible());
    ASSERT_TRUE(FinishSweep());
    const TBitmap drawn = Main().Solver.Picture();
    const std::string report = Report().Text();
    EXPECT_NE(report.find("x2="), std::string::npos);
    // The same problem drawn here and now, with detail (which never goes off the thread) and
    // Finish at the first stop.
    Prompts.OnNext = [] { return false; };
    Main().DetailBox->setChecked(true);
    Main().RepaintClicked();
    EXPECT_FALSE(Main().Drawing());
    ASSERT_TRUE(FinishSweep());
    EXPECT_TRUE(Main().Solver.Picture() == drawn);
    EXPECT_EQ(Report().Text(), report);
    Main().DetailBox->setChecked(false);

    // Cancel after Repaint: nothing changes, nothing comes later.
    Main().RepaintClicked();
    ASSERT_TRUE(Main().Drawing());
    Main().CancelClicked();
    EXPECT_FALSE(Main().Drawing());
    EXPECT_FALSE(Main().Progress->isVisible());
    EXPECT_EQ(Main().Notebook->currentIndex(), 1);
    QTest::qWait(3000); // long enough for the dropped work to end and be ignored
    EXPECT_TRUE(Main().Solver.Picture() == drawn);
    EXPECT_EQ(Report().Text(), report);

    // Cancel after Next >>>: back to the list, as Back does.
    Main().ExitOrBackClicked();
    Main().NextClicked();
    ASSERT_TRUE(Main().Drawing());
    Main().CancelClicked();
    EXPECT_EQ(Main().Notebook->currentIndex(), 0);
    EXPECT_FALSE(Report().isVisible());
    EXPECT_EQ(Lines().size(), std::size_t(TMainWindow::BackgroundFrom + 1000));
}
