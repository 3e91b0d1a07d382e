// The window while a long drawing is made: Next >>> on 100,000 conditions that are all sides of
// their region, in the real main window (offscreen), from the press to the report written. A
// 10 ms timer records how late each of its turns comes: the longest lateness is the longest
// time the window did not answer.
#include "BenchUtil.h"
#include "Tangents.h"
#include "Tesselo.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <cstdlib>
#include <unistd.h>

using namespace tesselo;
using namespace tesselo::bench;

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char folder[] = "/tmp/window-bench-XXXXXX"; // no def.tsc there: the list starts empty
    if (!mkdtemp(folder) || chdir(folder) != 0) return 1;
    QApplication app(argc, argv);
    const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
    TQtPrompts prompts; // asks nothing: no pending conditions, a usable target
    TTesselo tesselo(prompts);
    tesselo.MainWindow.resize(1280, 760);
    tesselo.MainWindow.show();
    tesselo.Store.AddCommitted(AllRound(count));

    constexpr int Period = 10;
    QElapsedTimer sinceTurn, sincePress;
    qint64 longest = 0, firstPicture = -1, total = -1;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 late = sinceTurn.restart() - Period;
        longest = std::max(longest, late);
        TMainWindow& w = tesselo.MainWindow;
        if (late > 50 && std::getenv("WINDOW_BENCH_STALLS"))
            std::printf("stall %lld ms at %lld ms: %s, %s\n", static_cast<long long>(late),
                        static_cast<long long>(sincePress.elapsed()),
                        w.Drawing() ? "drawing" : "drawn",
                        w.Timer.isActive() ? "sweeping" : "not sweeping");
        if (firstPicture < 0 && !w.Drawing()) firstPicture = sincePress.elapsed();
        if (!w.Drawing() && !w.Timer.isActive() &&
            tesselo.ReportWindow.Memo->document()->blockCount() > 1) {
            total = sincePress.elapsed();
            app.quit();
        }
        if (sincePress.elapsed() > 600'000) app.quit(); // a stuck drawing ends the run
    });
    QTimer::singleShot(0, [&] {
        sincePress.start();
        sinceTurn.start();
        probe.start(Period);
        tesselo.MainWindow.NextClicked();
    });
    app.exec();
    std::printf("%zu conditions: first picture after %lld ms, report written after %lld ms\n",
                count, static_cast<long long>(firstPicture), static_cast<long long>(total));
    char name[96];
    std::snprintf(name, sizeof name, "Longest stall of the window, Next on %zu sides", count);
    Report(name, double(longest), "ms", 100);
    return total < 0 ? 1 : Verdict();
}
