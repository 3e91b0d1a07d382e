#pragma once
// The drawing page's drawing: the solve and the picture, detail mode's stops, the sweep on the
// window's timer and its pace, the picture made again as it stood (the Show menu, a new size, a
// language), a change drawn at once (undo, the integer box, the what-if panel), and the large
// drawings made off the window's thread. The window shell owns the controls; this owns what
// they start.
#include "GraphicalMethod.h"
#include "OffThread.h"
#include "SensitivityReport.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSize>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tesselo {

class TDocument;
class TConditionStore;
class TMainWindow;
struct TStillJob;

// What a drawing does with the problem: the one entry point, TDrawingController::Draw, makes
// every kind, here and now or off the window's thread.
enum class TDrawKind {
    Sweep,   // detail mode's stops, then the sweep on the timer (Next >>>, Repaint, detail)
    Replay,  // the sweep's picture made again as it stood (extras, size, language)
    AtOnce,  // the final picture and the report, no stops, no sweep (a step of the history)
    Preview, // ... of a dragged slider's problem, which is no step of the history
    View,    // the same solution in another view (zoomed, moved, fitted): the picture alone
};

// Where the drawing shown stands; one state, whatever made it.
enum class TDrawingState {
    None,         // nothing drawn yet (or the list's page)
    AtStop,       // a stop of detail mode waits for the person
    AtStopPaused, // ... and Pause was pressed meanwhile: the sweep waits after the last stop
    Sweeping,     // the level line moves on the timer
    Paused,       // the person paused the sweep
    Swept,        // the sweep reached its end, the report written
    Final,        // the final picture drawn at once, the report written
    OffThread,    // being drawn off the window's thread; the picture before stays shown
};

// A drawing asked for: what it is made of and what becomes of it.
struct TDrawing {
    TDrawKind Kind = TDrawKind::Sweep;
    TDrawingInputs In;
    QSize Pixels;           // the picture's size in its own pixels
    qreal Ratio = 1;        // ... per pixel of the window (a high-DPI screen draws finer)
    std::int64_t Ticks = 0; // Replay: the sweep's ticks to run again (INT64_MAX: to its end)
    // The conditions when the drawing owns them (off the thread, or a dragged slider's); In's
    // span then points into them.
    std::shared_ptr<const std::vector<TCondition>> Owned;
};

class TDrawingController : public TMethodHost {
    Q_DECLARE_TR_FUNCTIONS(TDrawingController)

  public:
    // From this many conditions on, a drawing without detail stops is made off the window's
    // thread (the solve and the still picture, and the ticks a replayed sweep had run), the
    // window answering meanwhile.
    static constexpr int BackgroundFrom = 5000;

    TDrawingController(TMainWindow& window, TDocument& doc);
    ~TDrawingController() override;

    TGraphicalMethod Method{*this};
    // A tick a frame of the screen; the sweep's pace comes from the clock.
    QTimer Timer;
    // The sweep's clock, in milliseconds: the time since the controller was made. A test that
    // must not depend on the machine's speed keeps its own.
    std::function<std::int64_t()> Clock;

    // The one entry point: every drawing, of whatever kind, goes through here. While a detail
    // stop waits, only the drawing under way draws; it is drawn again when it ends.
    void Draw(TDrawing drawing);
    // The drawing of the committed conditions with the document's target, the window's
    // extras and the picture's size as they stand; conds: a dragged slider's instead, target:
    // a dragged slider's target.
    TDrawing Ask(TDrawKind kind, std::shared_ptr<const std::vector<TCondition>> conds = nullptr,
                 const std::optional<TTarget>& target = std::nullopt) const;
    // Detail's stops and then the sweep, anew.
    void DrawSweep() { Draw(Ask(TDrawKind::Sweep)); }
    // Next >>> has turned to the drawing page: the sweep of a problem that has no optimum
    // before it to compare with; made off the thread, Cancel goes back to the list.
    void DrawFromNext();
    // The picture in another view (none: the whole problem), the solution and the report kept
    // (TGraphicalMethod::ShowView); from BackgroundFrom conditions on, drawn at once off the
    // thread.
    void ShowView(const std::optional<TViewWindow>& view);
    // A step of the history (a change, undo, redo) while the drawing page is shown: the new
    // problem drawn at once, as the final picture with its report, without a new sweep; a step
    // that leaves no condition to draw goes back to the list. A stop of detail mode waits: the
    // drawing under way ends first, then draws what the document holds.
    void DocumentChanged();
    // The final picture and the report at once; the what-if panel says what became of the
    // optimal vertex.
    void DrawAtOnce() { Draw(Ask(TDrawKind::AtOnce)); }
    // The picture as it stands, made again with the extras, size and words chosen now: a
    // picture drawn at once is drawn at once again; a sweep's picture by the same ticks,
    // without the timer and without detail stops, so that the level line, its marks of
    // contact, a pause, the end and the report are where they were.
    void DrawAsItStood();

    TDrawingState State() const { return state_; }
    bool AtStop() const {
        return state_ == TDrawingState::AtStop || state_ == TDrawingState::AtStopPaused;
    }
    // The person paused the sweep (also at a detail stop, before it starts).
    bool Paused() const {
        return state_ == TDrawingState::Paused || state_ == TDrawingState::AtStopPaused;
    }
    // A drawing is being made off the window's thread.
    bool OffThread() const { return state_ == TDrawingState::OffThread; }
    // Waits until the drawing under way off the thread is made; it is taken over at the
    // event loop's next turn.
    void WaitOffThread() const { offThread_.WaitUntilDone(); }
    // The ticks the sweep shown has run.
    std::int64_t SweepTicks() const { return ticks_; }
    // The conditions of the drawing shown (the committed ones, or a dragged slider's).
    const std::vector<TCondition>& Drawn() const;

    // A tick of the timer: as many ticks of the sweep as the clock asks for.
    void TimerTicked();
    // Pause/Resume; nothing sweeps before the picture is there.
    void TogglePause();
    // The step slider moved: the level line's step, the sweep on from where it stands.
    double SetStep(int position);
    // Back at a detail stop: the drawing ends without stops, then the page turns.
    void BackAtStop();
    // Drops the drawing off the thread: true when Next >>> started it (the window goes back
    // to the list). Otherwise the picture stays as it was, a sweep stopped for the drawing
    // running on; a change that is not drawn is said.
    bool Cancel();
    // The drawing page is left: the sweep stops, a drawing off the thread is dropped.
    void Leave();
    // The picture got another size: drawn again as it stands (after a detail stop, once the
    // drawing under way ends).
    void Resized();
    // A what-if change: while a slider is dragged only drawn; at the end a step of the
    // document.
    void WhatIfChanged(int which, int condition, std::int32_t value, bool final);
    // The what-if panel's values and ranges from the problem drawn; new ranges when ranges.
    void PutWhatIf(bool ranges);
    // The report's sensitivity part for the problem just drawn: why there is none when there
    // is none.
    TSensitivityTable ReportSensitivity() const;

    // TMethodHost
    void SetTimerEnabled(bool enabled) override;
    bool TimerEnabled() const override;
    bool DetailChecked() const override;
    bool ShowNextCondition(const std::string& text) override;
    char DecimalSeparator() const override;
    void ClearReport() override;
    void AppendReport(const std::string& line) override;
    void AppendReportLines(std::shared_ptr<const std::vector<std::string>> lines) override;
    void ReportTable(std::shared_ptr<const std::vector<TReportRow>> rows) override;
    void ReportWritten() override;

  private:
    // What comes after a detail stop, once the drawing under way has ended.
    enum class TAfterStop {
        Nothing,
        DrawAgain, // the window was resized, or the document changed, meanwhile
        Back,      // Back was pressed: the page turns (this wins over DrawAgain)
    };
    void DrawHere(const TDrawing& drawing);
    void DrawOffThread(TDrawing drawing);
    void TakeOver(std::shared_ptr<TStillJob> still);
    // The sweep's clock from now on: the ticks it runs per millisecond, for the crossing the
    // slider's position lasts.
    void PaceSweep();
    void DropOffThread();

    TMainWindow& window_;
    TDocument& doc_;
    TConditionStore& store_;
    TDrawingState state_ = TDrawingState::None;
    TAfterStop afterStop_ = TAfterStop::Nothing;
    // The kind of the drawing being made or taken over, for the host's questions meanwhile.
    TDrawKind kind_ = TDrawKind::Sweep;
    std::int64_t ticks_ = 0;      // the sweep's ticks since the drawing started
    QElapsedTimer since_;         // Clock's time, unless a test keeps its own
    std::int64_t sweepStart_ = 0; // Clock's time when the sweep's pace was last set
    std::int64_t sweepBase_ = 0;  // the ticks run then
    double ticksPerMs_ = 1;
    double crossing_ = 0; // the ticks to cross the picture at the size drawn
    // The conditions of the drawing shown, when it owns them (a dragged slider's).
    std::shared_ptr<const std::vector<TCondition>> drawn_;
    // The optimal vertex before the last what-if change, to say when it moved.
    std::optional<TExactPoint> lastVertex_;
    // The drawing off the thread: what it was asked for, the state shown before it (Cancel
    // goes back to it), and whether Next >>> started it.
    TBackgroundJob<std::shared_ptr<TStillJob>> offThread_;
    std::shared_ptr<const TDrawing> asked_;
    TDrawingState before_ = TDrawingState::None;
    bool fromNext_ = false;
    // The sensitivity part written off the thread for the drawing taken over, until the report
    // of its sweep takes it.
    std::optional<TSensitivityTable> written_;
};

} // namespace tesselo
