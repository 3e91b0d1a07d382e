#include "DrawingController.h"
#include "Document.h"
#include "HeadlessHost.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "PictureView.h"
#include "ReportWindow.h"
#include "WhatIf.h"
#include "WhatIfPanel.h"
#include <QCheckBox>
#include <QScopeGuard>
#include <QSlider>
#include <cmath>
#include <limits>

namespace tesselo {

// What a thread draws for the window: its own solver and host, for its drawing; nothing of it
// is the window's until TakeOver takes it on the window's thread.
struct TStillJob {
    THeadlessHost Host;
    TGraphicalMethod Method{Host};
    std::shared_ptr<const TDrawing> Asked;
    std::int64_t Ticks = 0;        // the ticks RunSweepOnStill ran
    TSensitivityTable Sensitivity; // the report's part, written with the rest
};

TDrawingController::TDrawingController(TMainWindow& window, TDocument& doc)
    : window_(window), doc_(doc), store_(doc.Store()) {
    since_.start();
    Clock = [this] { return since_.elapsed(); };
    Timer.setInterval(15);
    Timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&Timer, &QTimer::timeout, &Timer, [this] { TimerTicked(); });
}

// A drawing still being made off the thread is waited for (offThread_): its result goes
// nowhere.
TDrawingController::~TDrawingController() = default;

TDrawing TDrawingController::Ask(TDrawKind kind,
                                 std::shared_ptr<const std::vector<TCondition>> conds,
                                 const std::optional<TTarget>& target) const {
    TDrawing drawing;
    drawing.Kind = kind;
    drawing.Owned = std::move(conds);
    drawing.In.Conds = drawing.Owned ? std::span<const TCondition>(*drawing.Owned)
                                     : std::span<const TCondition>(store_.Conds);
    drawing.In.Target = target ? *target : doc_.Target();
    drawing.In.Show = window_.Show();
    drawing.In.Covered = window_.CoveredAreas();
    // The picture at the screen's own resolution, as large as the layout makes its place.
    const qreal dpr = window_.devicePixelRatioF();
    const QSize area = window_.Picture->size();
    drawing.Pixels =
        QSize(int(std::lround(area.width() * dpr)), int(std::lround(area.height() * dpr)));
    drawing.Ratio = dpr;
    return drawing;
}

const std::vector<TCondition>& TDrawingController::Drawn() const {
    return drawn_ ? *drawn_ : store_.Conds;
}

// Every drawing stops the sweep first: a modal box of detail mode runs its own event loop, in
// which the timer would otherwise tick on a half-built picture.
void TDrawingController::Draw(TDrawing drawing) {
    if (!window_.OnDrawingPage()) return;
    if (AtStop()) { // only the drawing under way draws; it is drawn again when it ends
        if (afterStop_ == TAfterStop::Nothing) afterStop_ = TAfterStop::DrawAgain;
        return;
    }
    if (drawing.In.Conds.empty()) return;
    Timer.stop();
    // Many conditions: off the thread, taken over as if drawn here and now. It supersedes a
    // drawing under way there, still as started by Next >>> if it was (Cancel goes back).
    // Detail mode's stops are the person's to wait for: those are drawn here.
    const bool stops = drawing.Kind == TDrawKind::Sweep && window_.DetailBox->isChecked();
    if (!stops && drawing.In.Conds.size() >= std::size_t(BackgroundFrom)) {
        DrawOffThread(std::move(drawing));
        return;
    }
    DropOffThread();
    DrawHere(drawing);
}

void TDrawingController::DrawFromNext() {
    lastVertex_.reset();
    // A new drawing from the list shows the whole problem, nothing picked.
    Method.SetView(std::nullopt);
    Method.SetSelected(std::nullopt);
    Timer.stop();
    DrawSweep();
    fromNext_ = OffThread();
}

void TDrawingController::ShowView(const std::optional<TViewWindow>& view) {
    if (!window_.OnDrawingPage() || AtStop()) return;
    // Off the thread only the picture is made again, so the sweep of many conditions ends
    // first, with its report.
    const bool sweeping = state_ == TDrawingState::Sweeping || state_ == TDrawingState::Paused;
    if (sweeping && store_.CondCount() >= BackgroundFrom) {
        window_.SayWhy(tr("The picture zooms and moves once the sweep has ended."));
        return;
    }
    Method.SetView(view);
    // The conditions of the picture shown, its target: only the frame changes.
    Draw(Ask(TDrawKind::View, drawn_, Method.Target()));
}

void TDrawingController::DocumentChanged() {
    if (!window_.OnDrawingPage()) return;
    if (AtStop()) {
        if (afterStop_ == TAfterStop::Nothing) afterStop_ = TAfterStop::DrawAgain;
        return;
    }
    if (store_.CondCount() == 0) {
        window_.ExitOrBackClicked();
        return;
    }
    DrawAtOnce();
}

void TDrawingController::DrawHere(const TDrawing& drawing) {
    written_.reset();
    const auto size = [this](const TDrawing& d) {
        window_.Picture->SetPixelRatio(d.Ratio);
        Method.SetPictureSize(d.Pixels.width(), d.Pixels.height(), d.Ratio);
    };
    size(drawing);
    kind_ = drawing.Kind;
    const auto kind = qScopeGuard([this] { kind_ = TDrawKind::Sweep; }); // the timer's ticks
    switch (drawing.Kind) {
    case TDrawKind::Sweep:
        state_ = TDrawingState::Sweeping; // a new drawing sweeps anew
        ticks_ = 0;
        drawn_.reset();
        window_.ShowPauseState();
        Method.SolveDrawAndSweep(drawing.In);
        // Resized or changed at a stop: drawn again, from the start, as it now stands.
        while (afterStop_ == TAfterStop::DrawAgain && window_.OnDrawingPage()) {
            afterStop_ = TAfterStop::Nothing;
            Timer.stop();
            const TDrawing again = Ask(TDrawKind::Sweep);
            size(again);
            Method.SolveDrawAndSweep(again.In);
        }
        if (afterStop_ == TAfterStop::DrawAgain) afterStop_ = TAfterStop::Nothing;
        if (!window_.OnDrawingPage()) Timer.stop();
        break;
    case TDrawKind::Replay: {
        // The replay runs the timer's ticks itself, also for a paused sweep, which pauses
        // again where it stood.
        const TDrawingState was = state_;
        const double crossing = crossing_;
        state_ = TDrawingState::Sweeping;
        drawn_.reset();
        Method.SolveDrawAndSweep(drawing.In);
        // A sweep under way stands as far across the picture as it stood, at any size.
        const std::int64_t at =
            was == TDrawingState::Swept || crossing <= 0
                ? drawing.Ticks
                : std::llround(double(drawing.Ticks) * Method.SweepCrossingTicks() / crossing);
        ticks_ = Method.RunTicks(at);
        if (was == TDrawingState::Sweeping) {
            PaceSweep();
        } else {
            Timer.stop(); // a paused sweep stays paused
            if (state_ == TDrawingState::Sweeping) state_ = TDrawingState::Paused;
        }
        break;
    }
    case TDrawKind::AtOnce:
    case TDrawKind::Preview:
        state_ = TDrawingState::Final;
        drawn_ = drawing.Owned;
        Method.SolveAndDrawFinal(drawing.In);
        break;
    case TDrawKind::View:
        // A sweep under way or paused ends in the view, its report written (ReportWritten).
        Method.ShowView(drawing.In.Conds, Method.View());
        break;
    }
    window_.ShowPauseState();
    window_.ShowDrawn();
    if (afterStop_ == TAfterStop::Back) {
        afterStop_ = TAfterStop::Nothing;
        window_.ExitOrBackClicked();
    }
}

void TDrawingController::DrawOffThread(TDrawing drawing) {
    if (!drawing.Owned) { // the store goes on changing meanwhile: the thread draws a copy
        drawing.Owned = std::make_shared<const std::vector<TCondition>>(drawing.In.Conds.begin(),
                                                                        drawing.In.Conds.end());
        drawing.In.Conds = *drawing.Owned;
    }
    if (!OffThread()) before_ = state_;
    state_ = TDrawingState::OffThread;
    auto asked = std::make_shared<const TDrawing>(std::move(drawing));
    asked_ = asked;
    window_.ShowBusy(true);
    offThread_.Start(
        [asked, step = window_.StepSlider->value(), separator = ReportSeparator,
         view = Method.View(), picked = Method.Selected(),
         solution = asked->Kind == TDrawKind::View
                        ? std::make_shared<const TSolution>(Method.Solution())
                        : nullptr] {
            auto still = std::make_shared<TStillJob>();
            still->Asked = asked;
            TGraphicalMethod& solver = still->Method;
            solver.SetPictureSize(asked->Pixels.width(), asked->Pixels.height(), asked->Ratio);
            solver.SetStep(step); // a replayed sweep moves as the window's does
            solver.SetView(view); // ... in the view shown, the picked condition standing out
            solver.SetSelected(picked);
            if (solution) { // another view: the window's solution drawn again, no report
                solver.DrawViewOf(*solution, asked->In);
                return still;
            }
            solver.SolveAndDrawStill(asked->In, separator);
            if (asked->Kind == TDrawKind::Replay)
                still->Ticks = solver.RunSweepOnStill(asked->In.Conds, asked->Ticks);
            const TSolution& s = solver.Solution();
            still->Sensitivity = SensitivityTable(*asked->Owned, s.Region, s.Optimum, s.Sensitivity,
                                                  solver.Target(), separator, solver.Names());
            return still;
        },
        [this](std::shared_ptr<TStillJob>&& still) { TakeOver(std::move(still)); });
}

void TDrawingController::TakeOver(std::shared_ptr<TStillJob> still) {
    // What the job holds at the end, the drawing it replaced (TakeOverStill hands that over), is
    // freed off the window's thread.
    const auto dispose = qScopeGuard([&] { DisposeOffThread(std::move(still)); });
    asked_.reset();
    fromNext_ = false;
    state_ = before_;
    window_.ShowBusy(false);
    if (!window_.OnDrawingPage()) return;
    if (still->Asked->Kind == TDrawKind::View) { // the picture alone: the report stands
        Method.TakePicture(std::move(still->Method));
        window_.ShowDrawn();
        return;
    }
    written_ = std::move(still->Sensitivity);
    const TDrawing& asked = *still->Asked;
    window_.Picture->SetPixelRatio(asked.Ratio);
    kind_ = asked.Kind;
    const auto kind = qScopeGuard([this] { kind_ = TDrawKind::Sweep; });
    if (asked.Kind == TDrawKind::AtOnce || asked.Kind == TDrawKind::Preview) {
        // As drawn here and now: the what-if panel says what became of the optimum, a dragged
        // slider's problem drawn, not kept.
        state_ = TDrawingState::Final;
        drawn_ = asked.Kind == TDrawKind::Preview ? asked.Owned : nullptr;
        Method.TakeOverStill(std::move(still->Method), asked.In.Conds, false);
    } else {
        const TDrawingState was = before_;
        state_ = TDrawingState::Sweeping;
        drawn_.reset();
        ticks_ = still->Ticks;
        Method.TakeOverStill(std::move(still->Method), asked.In.Conds, true);
        if (asked.Kind == TDrawKind::Replay && was != TDrawingState::Sweeping &&
            state_ == TDrawingState::Sweeping) { // stays paused
            Timer.stop();
            state_ = TDrawingState::Paused;
        }
    }
    window_.ShowPauseState();
    window_.ShowDrawn();
}

void TDrawingController::DropOffThread() {
    offThread_.Drop();
    asked_.reset();
    fromNext_ = false;
    if (!OffThread()) return;
    state_ = before_;
    window_.ShowBusy(false);
}

bool TDrawingController::Cancel() {
    if (!OffThread()) return false;
    const bool back = fromNext_;
    const std::shared_ptr<const TDrawing> asked = asked_;
    DropOffThread();
    if (!window_.OnDrawingPage()) return false;
    if (back) return true;
    // The picture stays as it was drawn: the Show menu says what it shows, a sweep stopped for
    // the drawing runs on, and a change that is not drawn is said.
    window_.ShowExtrasDrawn();
    if (asked->Kind == TDrawKind::Replay && state_ == TDrawingState::Sweeping)
        SetTimerEnabled(true);
    if (asked->Kind == TDrawKind::AtOnce)
        window_.SayWhy(tr("Drawing cancelled: the picture and the report show the problem before "
                          "the last change. Repaint (F5) draws it as it stands."));
    return false;
}

void TDrawingController::Leave() {
    Timer.stop();
    DropOffThread();
    state_ = TDrawingState::None;
}

void TDrawingController::BackAtStop() {
    afterStop_ = TAfterStop::Back;
}

void TDrawingController::Resized() {
    if (!window_.OnDrawingPage()) return;
    const TDrawing now = Ask(TDrawKind::Replay);
    if (Method.Picture().Width() == now.Pixels.width() &&
        Method.Picture().Height() == now.Pixels.height() &&
        window_.Picture->PixelRatio() == now.Ratio)
        return;
    // The drawing waits at a stop of detail mode: the picture keeps its size until the drawing
    // ends, then it is drawn again at the new size.
    if (AtStop()) {
        if (afterStop_ == TAfterStop::Nothing) afterStop_ = TAfterStop::DrawAgain;
        return;
    }
    DrawAsItStood();
}

void TDrawingController::DrawAsItStood() {
    if (!window_.OnDrawingPage() || store_.CondCount() == 0 || AtStop()) return;
    if (OffThread()) { // the drawing under way is made again with these extras and this size
        TDrawing again = Ask(asked_->Kind);
        again.Owned = asked_->Owned;
        again.In.Conds = *again.Owned;
        again.In.Target = asked_->In.Target;
        again.Ticks = asked_->Ticks;
        Draw(std::move(again));
        return;
    }
    if (state_ == TDrawingState::Final) {
        DrawAtOnce();
        return;
    }
    // The extras may change the frame (the axis numbers take room), and with it the number of
    // ticks to the end: a finished sweep is run to its end again, one under way as far as it
    // had come.
    TDrawing replay = Ask(TDrawKind::Replay);
    replay.Ticks =
        state_ == TDrawingState::Swept ? std::numeric_limits<std::int64_t>::max() : ticks_;
    Draw(std::move(replay));
}

// The sweep runs on the drawing page only. Paused at a detail stop, the sweep waits after the
// last stop instead of starting.
void TDrawingController::TogglePause() {
    if (!window_.OnDrawingPage() || OffThread()) return; // nothing sweeps before the picture
    if (state_ == TDrawingState::AtStop) {
        state_ = TDrawingState::AtStopPaused;
    } else if (state_ == TDrawingState::AtStopPaused) {
        state_ = TDrawingState::AtStop;
    } else if (Timer.isActive()) {
        state_ = TDrawingState::Paused;
        Method.TogglePause();
    } else {
        state_ = TDrawingState::Sweeping;
        Method.TogglePause(); // a paused sweep goes on; an ended one runs once more
    }
}

double TDrawingController::SetStep(int position) {
    const double step = Method.SetStep(position);
    if (Timer.isActive()) PaceSweep(); // on from where it stands, at the new pace
    return step;
}

// As many ticks as the time since the sweep started asks for, drawn once: the sweep lasts
// what the slider says however large the picture and however long a tick takes to draw.
void TDrawingController::TimerTicked() {
    const std::int64_t due = sweepBase_ + std::llround(double(Clock() - sweepStart_) * ticksPerMs_);
    ticks_ += Method.RunTicks(std::max<std::int64_t>(1, due - ticks_));
    window_.ShowDrawn();
}

void TDrawingController::PaceSweep() {
    crossing_ = Method.SweepCrossingTicks();
    ticksPerMs_ = crossing_ / (SweepSeconds(window_.StepSlider->value()) * 1000.0);
    sweepBase_ = ticks_;
    sweepStart_ = Clock();
}

void TDrawingController::SetTimerEnabled(bool enabled) {
    if (enabled && Paused()) return; // paused at a detail stop: the sweep waits for Resume
    if (enabled) {
        Timer.start();
        PaceSweep();
    } else {
        Timer.stop();
    }
}

bool TDrawingController::TimerEnabled() const {
    return Timer.isActive();
}

bool TDrawingController::DetailChecked() const {
    return window_.DetailBox->isChecked() && kind_ != TDrawKind::Replay;
}

bool TDrawingController::ShowNextCondition(const std::string& text) {
    window_.ShowDrawn();
    state_ = state_ == TDrawingState::Paused ? TDrawingState::AtStopPaused : TDrawingState::AtStop;
    window_.ShowPauseState();
    const bool goOn = window_.AskAtStop(Method.Stop(), text);
    state_ =
        state_ == TDrawingState::AtStopPaused ? TDrawingState::Paused : TDrawingState::Sweeping;
    // Back while the box waited finishes the drawing without stops; the page turns once the
    // drawing is done (DrawHere), and the sweep does not start.
    return goOn && afterStop_ != TAfterStop::Back && window_.OnDrawingPage();
}

char TDrawingController::DecimalSeparator() const {
    return UserDecimalSeparator();
}

void TDrawingController::ClearReport() {
    if (TReportWindow* report = window_.Report()) {
        report->ClearReport();
        report->Teacher->Clear();
    }
}

void TDrawingController::AppendReport(const std::string& line) {
    if (TReportWindow* report = window_.Report()) report->AppendReport(line);
}

void TDrawingController::AppendReportLines(std::shared_ptr<const std::vector<std::string>> lines) {
    if (TReportWindow* report = window_.Report()) report->AppendLines(std::move(lines));
}

void TDrawingController::ReportTable(std::shared_ptr<const std::vector<TReportRow>> rows) {
    TReportWindow* report = window_.Report();
    if (!report) return;
    const bool afresh = !rows || rows->empty();
    report->SetTable(std::move(rows), ReportSeparator, Method.Names());
    if (afresh) report->SetSensitivity({}); // the report starts afresh
}

// The drawing is complete: the report's sensitivity part, and the what-if panel with what
// became of the optimal vertex. A change drawn at once is compared with the vertex before it;
// while a slider is dragged, with the vertex where the drag began, so that the change stays
// said when the slider is let go.
void TDrawingController::ReportWritten() {
    const bool atOnce = kind_ == TDrawKind::AtOnce || kind_ == TDrawKind::Preview;
    state_ = atOnce ? TDrawingState::Final : TDrawingState::Swept;
    TReportWindow* report = window_.Report();
    if (report) {
        if (written_) // written off the thread, taken once
            report->SetSensitivity(std::move(*written_));
        else
            report->SetSensitivity(ReportSensitivity());
    }
    written_.reset(); // a drawing here and now writes its own
    const TSolution& s = Method.Solution();
    // The worked solution and the answer check of the problem just solved.
    if (report) report->Teacher->SetProblem(Drawn(), Method.Target(), s, Method.Names());
    const std::optional<TExactPoint> vertex = OptimalVertex(s);
    const TWhatIfNews news = OptimumNews(atOnce ? lastVertex_ : vertex, s, Method.Target());
    if (kind_ != TDrawKind::Preview) lastVertex_ = vertex;
    PutWhatIf(!atOnce);
    window_.WhatIf->ShowNews(news);
    // A screen reader says what the picture shows: the problem, the region and the answer.
    window_.Picture->setAccessibleDescription(
        QString::fromStdString(PictureDescription(s, Drawn(), Method.Target(), Method.Names())));
}

// The what-if panel's values from the problem drawn: the target, the conditions drawn and the
// solution's ranges.
void TDrawingController::PutWhatIf(bool ranges) {
    TWhatIfPanel& panel = *window_.WhatIf;
    panel.Put(Method.Target(), Drawn(), panel.Condition() < 0 ? 0 : panel.Condition(),
              Method.Solution(), ranges, doc_.Names());
}

// A dragged slider draws the problem as it would be, without a step of the history; its
// release, a key or a typed number makes the change a step (a target's as the integer box's,
// or the condition's edit) and draws it.
void TDrawingController::WhatIfChanged(int which, int condition, std::int32_t value, bool final) {
    if (!window_.OnDrawingPage() || AtStop() || store_.CondCount() < 1) return;
    using TWhich = TWhatIfPanel::TWhich;
    const int step = doc_.History().Index(); // a change made is a step of the history
    if (TWhich(which) == TWhich::Rhs) {
        if (!store_.IsCommittedIndex(condition)) return;
        TCondition c = store_.Conds[std::size_t(condition)];
        c.Rhs = value;
        if (!final) {
            auto dragged = std::make_shared<std::vector<TCondition>>(store_.Conds);
            (*dragged)[std::size_t(condition)] = c;
            Draw(Ask(TDrawKind::Preview, std::move(dragged)));
            return;
        }
        doc_.Replace(condition, c);
        if (doc_.History().Index() == step) DrawAtOnce(); // the slider let go where it started
        return;
    }
    // The slider's whole number for one coefficient, the other as it is (a fraction stays one).
    const TTarget drawn = doc_.Target();
    TTarget t = drawn;
    const bool first = TWhich(which) == TWhich::C1;
    const TRational moved{value, 1};
    if (const std::string wrong = CommonTarget(first ? moved : Coefficient(drawn, 1),
                                               first ? Coefficient(drawn, 2) : moved, t);
        !wrong.empty()) {
        window_.WhatIf->ShowNews({true, wrong});
        return;
    }
    if (!final) {
        Draw(Ask(TDrawKind::Preview, nullptr, t));
        return;
    }
    doc_.ChangeTarget(t, std::string("What if: c") + (first ? "1" : "2") + " = " +
                             std::to_string(value));
    if (doc_.History().Index() == step) DrawAtOnce();
}

// The report's sensitivity part for the problem just solved; nothing while a drawing starts
// (the report is cleared then) or when the conditions changed since.
TSensitivityTable TDrawingController::ReportSensitivity() const {
    if (written_) return *written_; // written off the thread with the picture
    const TSolution& s = Method.Solution();
    const std::vector<TCondition>& conds = Drawn();
    if (s.Sensitivity && s.Sensitivity->ConditionCount() != conds.size()) return {};
    return SensitivityTable(conds, s.Region, s.Optimum, s.Sensitivity, Method.Target(),
                            ReportSeparator, Method.Names());
}

} // namespace tesselo
