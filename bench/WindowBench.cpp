// The window while long work is done, in the real main window (offscreen). A 10 ms timer
// records how late each of its turns comes: the longest lateness is the longest time the
// window did not answer.
//   window_bench [COUNT]       Next >>> on COUNT conditions that are all sides of their region
//                              (100,000 unless given), from the press to the report written;
//                              then Repaint, the Show menu's replay of the finished sweep, an
//                              edit of a condition on the drawing page and its undo (both drawn
//                              at once), the Show menu on that picture, then the picture's
//                              wheel step, a drag step of its background and a condition's
//                              line dragged a step and let go.
//   window_bench load [COUNT]  Load of a condition file of COUNT such conditions (1,000,000
//                              unless given) that the bench writes itself, from the press to
//                              the list shown; then its undo and redo.
//   window_bench save [COUNT]  Save As of COUNT such conditions (1,000,000 unless given) as an LP
//                              file, from the press to the file written.
//   window_bench sweep         The textbook problem's sweep, from Next >>> to its report, at the
//                              slider's middle and at its slow end, in a small window and a
//                              1920 x 1080 one: the same time at both sizes. Then the finished
//                              picture at the slow end made larger, as maximising does: the
//                              finished picture and its report again.
// Both first measure the probe alone for three seconds: the lateness that the machine's load
// causes by itself. WINDOW_BENCH_STALLS=1 prints every lateness over 50 ms with what the window was
// doing.
#include "BenchUtil.h"
#include "FractionEdit.h"
#include "PictureView.h"
#include "Problems.h"
#include "Tangents.h"
#include "Tesselo.h"
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSlider>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unistd.h>

using namespace tesselo;
using namespace tesselo::bench;

namespace {

// Asks nothing: no pending conditions, a usable target; Load opens the bench's own file.
class TBenchPrompts : public TQtPrompts {
  public:
    std::string File;
    std::optional<std::string> AskOpenFile(QWidget*) override { return File; }
    std::string SaveFile;
    std::optional<std::string> AskSaveFile(QWidget*) override { return SaveFile; }
    // The bench's own changes are not kept.
    TSaveAnswer AskSaveChanges(QWidget*, TChangesAt) override { return TSaveAnswer::Discard; }
    void ShowError(std::string_view text) override {
        std::printf("error: %.*s\n", int(text.size()), text.data());
    }
};

// Runs the event loop from start() until done() holds, and gives the longest lateness of a
// 10 ms timer meanwhile (-1 when done() never held within two minutes).
qint64 LongestStall(QApplication& app, TMainWindow& w, const char* what,
                    const std::function<void()>& start, const std::function<bool()>& done) {
    constexpr int Period = 10;
    QElapsedTimer sinceTurn, sinceStart;
    qint64 longest = 0;
    bool finished = false;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 late = sinceTurn.restart() - Period;
        longest = std::max(longest, late);
        if (late > 50 && std::getenv("WINDOW_BENCH_STALLS"))
            std::printf("%s: stall %lld ms at %lld ms: %s, %s\n", what,
                        static_cast<long long>(late), static_cast<long long>(sinceStart.elapsed()),
                        w.Drawing.OffThread() || w.Document.Loading() ? "busy" : "not busy",
                        w.Drawing.Timer.isActive() ? "sweeping" : "not sweeping");
        if (done()) {
            finished = true;
            app.exit(0); // not quit(), which would close the windows as well
        }
        if (sinceStart.elapsed() > 120'000) app.exit(0); // stuck work ends the run
    });
    QTimer::singleShot(0, [&] {
        sinceStart.start();
        sinceTurn.start();
        probe.start(Period);
        start();
    });
    app.exec();
    std::printf("%s: done after %lld ms\n", what, static_cast<long long>(sinceStart.elapsed()));
    return finished ? longest : -1;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char folder[] = "/tmp/window-bench-XXXXXX"; // no def.tsc there: the list starts empty
    if (!mkdtemp(folder) || chdir(folder) != 0) return 1;
    QApplication app(argc, argv);
    // The window's settings (its size, the language) go to the bench's folder, not the person's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    const bool load = argc > 1 && std::strcmp(argv[1], "load") == 0;
    const bool save = argc > 1 && std::strcmp(argv[1], "save") == 0;
    const bool sweep = argc > 1 && std::strcmp(argv[1], "sweep") == 0;
    const int countAt = load || save ? 2 : 1;
    const char* countArg = argc > countAt ? argv[countAt] : nullptr;
    const std::size_t count = countArg       ? std::strtoul(countArg, nullptr, 10)
                              : load || save ? 1'000'000
                                             : 100'000;
    TBenchPrompts prompts;
    TTesselo tesselo(prompts);
    TMainWindow& w = tesselo.MainWindow;
    w.resize(1280, 760);
    w.show();
    char name[128];
    bool allDone = true;
    auto report = [&](const char* what, qint64 longest) {
        std::snprintf(name, sizeof name, "Longest stall of the window, %s, %zu sides", what, count);
        Report(name, double(longest < 0 ? 120'000 : longest), "ms", 100);
        allDone = allDone && longest >= 0;
    };

    // The window's first showing is not measured; then the machine's own noise: the probe alone
    // for three seconds, nothing else to do.
    QElapsedTimer idle;
    LongestStall(
        app, w, "Showing", [&] { idle.start(); }, [&] { return idle.elapsed() > 1000; });
    report("Idle",
           LongestStall(
               app, w, "Idle", [&] { idle.start(); }, [&] { return idle.elapsed() > 3000; }));

    if (sweep) {
        // max 3x1 + 5x2; x1 <= 4, 2x2 <= 12, 3x1 + 2x2 <= 18: (2, 6), z = 36.
        const std::vector<TCondition> textbook = {bench::Make(1, 0, RelLessEqual, 4),
                                                  bench::Make(0, 2, RelLessEqual, 12),
                                                  bench::Make(3, 2, RelLessEqual, 18)};
        tesselo.Store.AddCommitted(textbook);
        w.C1Edit->SetValue(3);
        w.C2Edit->SetValue(5);
        TReportWindow& reportWindow = tesselo.ReportWindow;
        auto written = [&] {
            return !w.Drawing.Timer.isActive() && !reportWindow.Feeding() &&
                   reportWindow.Text().find("x2=6.00") != std::string::npos;
        };
        QElapsedTimer took;
        auto timed = [&](const char* what, const std::function<void()>& start) {
            LongestStall(
                app, w, what,
                [&] {
                    took.start();
                    start();
                },
                written);
            return double(took.elapsed());
        };
        std::vector<double> seconds;
        for (const int position : {100, 1})
            for (const QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
                if (w.OnDrawingPage()) w.ExitOrBackClicked();
                w.StepSlider->setValue(position);
                w.resize(size);
                QApplication::processEvents();
                const double ms = timed("Sweep", [&] { w.NextClicked(); });
                std::printf("Sweep at slider %d, window %dx%d (picture %dx%d, report %dx%d): "
                            "%.2f s\n",
                            position, w.width(), w.height(), w.Picture->width(),
                            w.Picture->height(), w.ReportDock->width(), w.ReportDock->height(),
                            ms / 1000);
                seconds.push_back(ms / 1000);
            }
        Report("Sweep of the textbook problem, slider's middle, 800x600", seconds[0], "s", 5.0);
        Report("... the same, 1920x1080", seconds[1], "s", 5.0);
        Report("Ratio of the two sizes' times, slider's middle",
               std::max(seconds[0], seconds[1]) / std::min(seconds[0], seconds[1]), "", 1.25);
        Report("Ratio of the two sizes' times, slow end",
               std::max(seconds[2], seconds[3]) / std::min(seconds[2], seconds[3]), "", 1.25);
        // Finished at the slow end in the small window, then made large.
        if (w.OnDrawingPage()) w.ExitOrBackClicked();
        w.resize(800, 600);
        QApplication::processEvents();
        timed("Sweep", [&] { w.NextClicked(); });
        const double grown = timed("Grown", [&] { w.resize(1920, 1080); });
        Report("Finished picture and report again at 1920x1080, slow end", grown, "ms", 1000);
        return Verdict();
    }

    if (save) {
        tesselo.Store.AddCommitted(AllRound(count));
        prompts.SaveFile = std::string(folder) + "/sides.lp";
        bool saved = false;
        report("Save as LP", LongestStall(
                                 app, w, "Save as LP", [&] { saved = w.Document.SaveAs(); },
                                 [&] { return saved; }));
        return allDone ? Verdict() : 1;
    }

    if (load) {
        prompts.File = std::string(folder) + "/sides.tsc";
        SaveConditions(AllRound(count), prompts.File);
        QElapsedTimer loaded;
        std::printf("Resident before the load: %.0f MiB\n", ResidentMiB());
        report("Load", LongestStall(
                           app, w, "Load", [&] { w.Document.Open(); },
                           [&] {
                               // Loaded, and a second more while the list lays out a long
                               // list a part at a time.
                               if (w.Document.Loading() ||
                                   tesselo.Store.CondCount() != static_cast<int>(count))
                                   return false;
                               if (!loaded.isValid()) loaded.start();
                               return loaded.elapsed() > 1000;
                           }));
        std::printf("Resident after the load: %.0f MiB\n", ResidentMiB());
        // The load undone and done again: the list emptied, then laid out anew. Undone, the
        // history holds the load's conditions with their lines, for a redo that writes none.
        auto listed = [&](int rows) {
            return [&, rows] {
                if (tesselo.Store.CondCount() != rows) return false;
                if (!loaded.isValid()) loaded.start();
                return loaded.elapsed() > 1000;
            };
        };
        loaded.invalidate();
        report("Undo of the load",
               LongestStall(
                   app, w, "Undo of the load", [&] { w.Document.Undo(); }, listed(0)));
        loaded.invalidate();
        std::printf("Resident after its undo: %.0f MiB\n", ResidentMiB());
        report("Redo of the load", LongestStall(
                                       app, w, "Redo of the load", [&] { w.Document.Redo(); },
                                       listed(static_cast<int>(count))));
        std::printf("Resident after its redo: %.0f MiB\n", ResidentMiB());
        return allDone ? Verdict() : 1;
    }

    tesselo.Store.AddCommitted(AllRound(count));
    TReportWindow& reportWindow = tesselo.ReportWindow;
    auto written = [&] {
        return !w.Drawing.OffThread() && !w.Drawing.Timer.isActive() && !reportWindow.Feeding() &&
               reportWindow.Memo->document()->blockCount() > 1;
    };
    report("Next", LongestStall(
                       app, w, "Next", [&] { w.NextClicked(); }, written));
    report("Repaint", LongestStall(
                          app, w, "Repaint", [&] { w.RepaintClicked(); }, written));
    // The Show menu on the finished sweep: the picture made again with the condition lines off.
    report("Show menu", LongestStall(
                            app, w, "Show menu", [&] { w.ShowLines->toggle(); }, written));
    // A condition edited on the drawing page, its undo, and the Show menu again: the problem
    // as it now stands drawn at once, without a sweep.
    TCondition moved = tesselo.Store.Conds[0];
    moved.Rhs -= 1;
    report("Edit", LongestStall(
                       app, w, "Edit", [&] { tesselo.Doc.Replace(0, moved); }, written));
    report("Undo", LongestStall(
                       app, w, "Undo", [&] { w.Document.Undo(); }, written));
    report("Show menu at once",
           LongestStall(
               app, w, "Show menu at once", [&] { w.ShowLines->toggle(); }, written));
    // The picture's pointer: a wheel step about the picture's middle, a drag step of the
    // background, and a step of a condition's line dragged (drawn as it moves, then let go);
    // each from the step to its picture shown, the window answering meanwhile.
    TPictureView& view = *w.Picture;
    const TPixelPoint middle{view.width() * view.PixelRatio() / 2,
                             view.height() * view.PixelRatio() / 2};
    QElapsedTimer took;
    auto timed = [&](const char* what, const std::function<void()>& step) {
        report(what, LongestStall(
                         app, w, what,
                         [&] {
                             took.start();
                             step();
                         },
                         written));
        std::printf("%-58s %12.2f ms\n", "  from the step to the picture shown",
                    double(took.elapsed()));
    };
    timed("Wheel step", [&] { view.ZoomAbout(middle, TPictureView::ZoomStep); });
    timed("Drag step", [&] { view.Pan(12, -8); });
    const std::int32_t rhs = tesselo.Store.Conds[0].Rhs;
    timed("Line dragged a step", [&] { w.MoveCondition(0, rhs - 1, false); });
    timed("Line let go", [&] { w.MoveCondition(0, rhs - 1, true); });
    return allDone ? Verdict() : 1;
}
