// The drawing page: the controls in their own bar beside the picture, Pause/Resume and the
// step's direction.
#include "HeadlessHost.h"
#include "OffThread.h"
#include "UiFixture.h"
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QThreadPool>
#include <QToolButton>
#include <mutex>
#include <thread>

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
        const QRect picture = InWindow(Main().Picture, &Main());
        ASSERT_FALSE(picture.isEmpty()) << at;
        for (const QWidget* c : controls) {
            const QRect r = InWindow(c, &Main());
            EXPECT_FALSE(r.intersects(picture)) << c->metaObject()->className() << " at " << at;
            EXPECT_TRUE(InWindow(Main().Notebook, &Main()).contains(r))
                << c->metaObject()->className() << " at " << at;
        }
        EXPECT_EQ(Main().Drawing.Method.Picture().Width(), Main().Picture->width()) << at;
        EXPECT_EQ(Main().Drawing.Method.Picture().Height(), Main().Picture->height()) << at;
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
        EXPECT_EQ(Main().Drawing.Timer.isActive(), steps[i].running) << steps[i].what;
        EXPECT_EQ(Main().PauseButton->text().toStdString(), steps[i].text) << steps[i].what;
    }
    Main().RepaintClicked(); // a new drawing sweeps anew
    EXPECT_TRUE(Main().Drawing.Timer.isActive());
    EXPECT_EQ(Main().PauseButton->text().toStdString(), "Pause");

    EXPECT_LT(Main().SlowerLabel->x(), Main().FasterLabel->x());
    auto ticks = [&](int position) {
        Main().StepSlider->setValue(position);
        Main().RepaintClicked();
        std::int64_t n = 0;
        for (; Main().Drawing.Timer.isActive() && n < 10'000'000; ++n)
            Main().Drawing.TimerTicked();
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
    const TBitmap plain = Main().Drawing.Method.Picture();
    Main().ExitOrBackClicked();

    // Problem points on each side of each condition: (kept, removed).
    struct Side {
        double keptX1, keptX2, removedX1, removedX2;
    } sides[] = {{2, 2, 5.5, 2}, {2, 2, 2, 7.5}, {1, 1, 5, 5}};
    // Whether the 9 x 9 pixels round a problem point hold any green of the shading.
    auto green = [&](double x1, double x2) {
        const TFrame& f = Main().Drawing.Method.Frame();
        const TBitmap& picture = Main().Drawing.Method.Picture();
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
    EXPECT_TRUE(Main().Drawing.Method.Picture() == plain);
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
    EXPECT_FALSE(Main().Drawing.Timer.isActive());
    EXPECT_EQ(Main().PauseButton->text().toStdString(), "Resume");
    Main().PauseClicked();
    EXPECT_TRUE(Main().Drawing.Timer.isActive());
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
    EXPECT_FALSE(Main().Drawing.Timer.isActive());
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
    const auto def = ManyConditions(TDrawingController::BackgroundFrom + 1000);
    Start(&def);
    Main().NextClicked();
    ASSERT_TRUE(Main().Drawing.OffThread());
    EXPECT_EQ(Main().Notebook->currentIndex(), 1);
    EXPECT_TRUE(Main().Progress->isVisible());
    EXPECT_TRUE(Main().CancelButton->isVisible());
    EXPECT_FALSE(Main().Drawing.Timer.isActive());
    ASSERT_TRUE(WaitFor([&] { return !Main().Drawing.OffThread(); }));
    EXPECT_FALSE(Main().Progress->isVisible());
    ASSERT_TRUE(FinishSweep());
    const TBitmap drawn = Main().Drawing.Method.Picture();
    const std::string report = Report().Text();
    EXPECT_NE(report.find("x2="), std::string::npos);
    // The same problem drawn here and now, with detail (which never goes off the thread) and
    // Finish at the first stop.
    Prompts.OnNext = [] { return false; };
    Main().DetailBox->setChecked(true);
    Main().RepaintClicked();
    EXPECT_FALSE(Main().Drawing.OffThread());
    ASSERT_TRUE(FinishSweep());
    EXPECT_TRUE(Main().Drawing.Method.Picture() == drawn);
    EXPECT_EQ(Report().Text(), report);
    Main().DetailBox->setChecked(false);

    // Cancel after Repaint: nothing changes, nothing comes later.
    Main().RepaintClicked();
    ASSERT_TRUE(Main().Drawing.OffThread());
    Main().CancelClicked();
    EXPECT_FALSE(Main().Drawing.OffThread());
    EXPECT_FALSE(Main().Progress->isVisible());
    EXPECT_EQ(Main().Notebook->currentIndex(), 1);
    QTest::qWait(3000); // long enough for the dropped work to end and be ignored
    EXPECT_TRUE(Main().Drawing.Method.Picture() == drawn);
    EXPECT_EQ(Report().Text(), report);

    // Cancel after Next >>>: back to the list, as Back does.
    Main().ExitOrBackClicked();
    Main().NextClicked();
    ASSERT_TRUE(Main().Drawing.OffThread());
    Main().CancelClicked();
    EXPECT_EQ(Main().Notebook->currentIndex(), 0);
    EXPECT_FALSE(Report().isVisible());
    EXPECT_EQ(Lines().size(), std::size_t(TDrawingController::BackgroundFrom + 1000));
}

namespace {

// The window's problem drawn here and now by a solver of its own, with the window's target,
// extras, step and picture size: the sweep run `ticks` ticks, or (none) drawn at once.
TBitmap DrawnHere(const TMainWindow& w, const TTarget& target, const std::vector<TCondition>& conds,
                  std::optional<std::int64_t> ticks) {
    THeadlessHost host;
    host.Goal = target;
    host.Extras = w.Show();
    TGraphicalMethod here(host);
    here.SetPictureSize(w.Drawing.Method.Picture().Width(), w.Drawing.Method.Picture().Height(),
                        w.Picture->PixelRatio());
    here.SetStep(w.StepSlider->value());
    if (ticks) {
        here.SolveDrawAndSweep(host.Inputs(conds));
        RunSweep(here, host, *ticks);
    } else {
        here.SolveAndDrawFinal(host.Inputs(conds));
    }
    return here.Picture();
}

} // namespace

// With many conditions, the Show menu's replay and a change drawn at once go off the window's
// thread too, and the picture taken over is the one drawn here and now: a paused sweep stands
// where it stood, stays paused and goes on from there, a finished one ends again with its
// report, an edit and its undo are drawn at once. Cancel keeps the picture, the menu's extras as
// it shows them, a running sweep running, and says when the picture is of the problem before a
// change.
TEST_F(UiTest, ShowMenuAndChangesOnManyConditionsDrawnOffTheThread) {
    const auto def = ManyConditions(TDrawingController::BackgroundFrom + 1000);
    Start(&def);
    Main().resize(800, 600);
    const std::vector<TCondition> conds = App->Store.Conds;
    auto taken = [&] { return WaitFor([&] { return !Main().Drawing.OffThread(); }); };
    Main().NextClicked();
    ASSERT_TRUE(taken());
    FinishSweep(20);
    Main().PauseClicked();
    ASSERT_FALSE(Main().Drawing.Timer.isActive());
    ASSERT_GE(Main().Drawing.SweepTicks(), 20); // and the timer's own, while the event loop turned
    const TBitmap paused = Main().Drawing.Method.Picture();

    // The axis numbers take room: the frame changes, and the sweep goes on from where the
    // replay left it in the new frame.
    const std::int64_t ticks = Main().Drawing.SweepTicks();
    Main().ShowNumbers->toggle();
    EXPECT_TRUE(Main().Drawing.OffThread());
    ASSERT_TRUE(taken());
    EXPECT_FALSE(Main().Drawing.Timer.isActive()) << "the pause was lost";
    EXPECT_EQ(Main().Drawing.SweepTicks(), ticks);
    EXPECT_TRUE(Main().Drawing.Method.Picture() ==
                DrawnHere(Main(), App->Doc.Target(), conds, ticks));
    Main().PauseClicked();
    Main().Drawing.TimerTicked();
    Main().PauseClicked();
    EXPECT_TRUE(Main().Drawing.Method.Picture() ==
                DrawnHere(Main(), App->Doc.Target(), conds, ticks + 1));
    Main().ShowNumbers->toggle();
    ASSERT_TRUE(taken());
    EXPECT_TRUE(Main().Drawing.Method.Picture() ==
                DrawnHere(Main(), App->Doc.Target(), conds, ticks + 1));
    EXPECT_FALSE(Main().Drawing.Method.Picture() == paused);

    Main().PauseClicked();
    ASSERT_TRUE(FinishSweep());
    const std::string report = Report().Text();
    ASSERT_NE(report.find("x2="), std::string::npos);
    const TBitmap finished = Main().Drawing.Method.Picture();
    Main().ShowFan->toggle();
    ASSERT_TRUE(taken());
    EXPECT_FALSE(Main().Drawing.Timer.isActive());
    EXPECT_EQ(Report().Text(), report);
    EXPECT_TRUE(Main().Drawing.Method.Picture() ==
                DrawnHere(Main(), App->Doc.Target(), conds, INT64_MAX));
    EXPECT_FALSE(Main().Drawing.Method.Picture() == finished);
    Main().ShowFan->toggle();
    ASSERT_TRUE(taken());
    EXPECT_TRUE(Main().Drawing.Method.Picture() == finished);
    EXPECT_EQ(Report().Text(), report);

    // Cancel of a running sweep's replay.
    Main().RepaintClicked();
    ASSERT_TRUE(taken());
    FinishSweep(5);
    ASSERT_TRUE(Main().Drawing.Timer.isActive());
    const TBitmap running = Main().Drawing.Method.Picture();
    Main().ShowLegend->toggle();
    ASSERT_TRUE(Main().Drawing.OffThread());
    EXPECT_FALSE(Main().Drawing.Timer.isActive());
    Main().CancelClicked();
    EXPECT_TRUE(Main().ShowLegend->isChecked());
    EXPECT_TRUE(Main().Drawing.Timer.isActive());
    EXPECT_TRUE(Main().Drawing.Method.Picture() == running);
    ASSERT_TRUE(FinishSweep());

    // An edit on the drawing page, and its undo, drawn at once.
    TCondition moved = conds[0];
    moved.Rhs = 50; // x1 + x2 <= 50 cuts the region
    App->Doc.Replace(0, moved);
    EXPECT_TRUE(Main().Drawing.OffThread());
    ASSERT_TRUE(taken());
    EXPECT_FALSE(Main().Drawing.Timer.isActive());
    EXPECT_TRUE(Main().Drawing.Method.Picture() ==
                DrawnHere(Main(), App->Doc.Target(), App->Store.Conds, std::nullopt));
    EXPECT_NE(Report().Text(), report);
    Main().Document.Undo();
    ASSERT_TRUE(taken());
    const TBitmap undone = Main().Drawing.Method.Picture();
    EXPECT_TRUE(undone == DrawnHere(Main(), App->Doc.Target(), conds, std::nullopt));
    EXPECT_EQ(Report().Text(), report);

    // Cancel of an edit's drawing: the picture stays, and the message line says what it shows.
    App->Doc.Replace(0, moved);
    ASSERT_TRUE(Main().Drawing.OffThread());
    Main().CancelClicked();
    EXPECT_TRUE(Main().OnDrawingPage());
    EXPECT_TRUE(Main().Drawing.Method.Picture() == undone);
    EXPECT_TRUE(Main().StatusBar->currentMessage().contains("before the last change"))
        << Main().StatusBar->currentMessage().toStdString();
}

// What the window is done with is freed on a thread of the pool, never the caller's, and all of
// it by the time the pool has done its work.
TEST(DisposalTest, FreesOffTheCallersThreadAndAllBeforeThePoolEnds) {
    std::mutex m;
    std::vector<std::thread::id> freedOn;
    for (int i = 0; i < 100; ++i)
        DisposeOffThread(std::shared_ptr<int>(new int(i), [&](int* p) {
            const std::lock_guard lock(m);
            freedOn.push_back(std::this_thread::get_id());
            delete p;
        }));
    QThreadPool::globalInstance()->waitForDone();
    const std::lock_guard lock(m);
    ASSERT_EQ(freedOn.size(), 100u);
    for (const std::thread::id id : freedOn)
        EXPECT_NE(id, std::this_thread::get_id());
}
