#pragma once
// The graphical method on a picture: the solve step decides, the renderer draws, the sweep
// moves the target function's line until it leaves the region, and the report follows. What
// it needs from the window that shows it comes through TMethodHost.
#include "Renderer.h"
#include "Report.h"
#include "Solve.h"
#include "Sweep.h"
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tesselo {

// What the solver needs from the window that shows it (or from a headless driver).
class TMethodHost {
  public:
    virtual ~TMethodHost() = default;
    virtual void SetTimerEnabled(bool enabled) = 0;
    virtual bool TimerEnabled() const = 0;
    virtual bool DetailChecked() const = 0;
    // Shows the picture as it stands, then waits for the person: true to stop again at the
    // next condition, false to finish the drawing without further stops. text names the
    // condition just cut: "Condition 3 of 12: 3x1 + 2x2 <= 18".
    virtual bool ShowNextCondition(const std::string& text) = 0;
    // Whether anyone sees the picture at a stop (a window, a folder of step pictures). Without
    // them a stop draws no shading of its condition's sides: the stops of 100,000 conditions
    // would each paint the whole picture and copy it back for nobody.
    virtual bool SeesStops() const { return true; }
    virtual char DecimalSeparator() const = 0;
    virtual void ClearReport() = 0;
    virtual void AppendReport(const std::string& line) = 0;
    // Many lines at once, shared, not copied (a report of 100,000 vertices written off the
    // window's thread).
    virtual void AppendReportLines(std::shared_ptr<const std::vector<std::string>> lines) {
        for (const std::string& line : *lines)
            AppendReport(line);
    }
    // The vertices as a table, written with the report (none when it is cleared). Shared, not
    // copied: a window takes 100,000 rows in one turn of its event loop.
    virtual void ReportTable(std::shared_ptr<const std::vector<TReportRow>>) {}
    // The report of the drawing is complete (the solution is in place): also when the region
    // is empty and there is no table.
    virtual void ReportWritten() {}
    // Whether anything shows or prints the sensitivity besides the fan (which asks for it
    // itself): a window's report does; a tool that prints the plain report does not.
    virtual bool ShowsSensitivity() const { return true; }
    // Whether anything shows the report's table (ReportTable): a window does; a tool that
    // prints the report's lines does not, and the table of 1,000,000 vertices took 740 MB.
    virtual bool ShowsReportTable() const { return true; }
};

// What a drawing is made from, fixed when it is asked for: the solver reads none of it back
// from its host.
struct TDrawingInputs {
    // The conditions, kept as they are until the drawing returns (detail stops included).
    std::span<const TCondition> Conds;
    TTarget Target;
    TShowOptions Show; // the picture's extras
    // Parts of the picture that the window's own controls cover: no label goes there.
    std::vector<TLabelBox> Covered;
};

// Ascending numbers as runs: "3, 5-9, 12".
std::string RangesText(const std::vector<std::size_t>& numbers);

class TGraphicalMethod {
  public:
    explicit TGraphicalMethod(TMethodHost& host);
    TGraphicalMethod(const TGraphicalMethod&) = delete;
    TGraphicalMethod& operator=(const TGraphicalMethod&) = delete;

    // The picture shown by the drawing page; its size is the page's.
    const TBitmap& Picture() const { return renderer_.Picture(); }
    // The same picture as the shapes that drew it, for SVG, PDF and the printer.
    TShapeList PictureShapes() const { return renderer_.Shapes(); }
    // Whether the shapes are kept for PictureShapes (TRenderer::SetRecording).
    void SetRecordingShapes(bool on) { renderer_.SetRecording(on); }
    // ratio: the picture's pixels per pixel of the screen (TRenderer::SetPictureSize).
    void SetPictureSize(int w, int h, double ratio = 1) { renderer_.SetPictureSize(w, h, ratio); }
    const TBitmap& Brick() const { return renderer_.Brick(); }
    const TFrame& Frame() const { return renderer_.Frame(); }
    // The part of the plane the pictures show from the next drawing on; none: the whole
    // problem. A solver drawing off the thread is given the window's before DrawStill.
    void SetView(const std::optional<TViewWindow>& view) { renderer_.SetView(view); }
    const std::optional<TViewWindow>& View() const { return renderer_.View(); }
    // The condition picked on the picture (TRenderer::SetSelected), from the next drawing on.
    void SetSelected(std::optional<std::size_t> condition) { renderer_.SetSelected(condition); }
    std::optional<std::size_t> Selected() const { return renderer_.Selected(); }
    // False when the last drawing found no room for a frame and left the picture white.
    bool FrameDrawn() const { return renderer_.FrameDrawn(); }
    // The region in pixels, clipped to the picture, and the exact region and optimum.
    const TPoly& Region() const { return renderer_.Region(); }
    const TSolution& Solution() const { return solution_; }
    const TExactRegion& Exact() const { return solution_.Region; }
    const TExactOptimum& Optimum() const { return solution_.Optimum; }
    const TTarget& Target() const { return target_; }
    // The variables' names of the last drawing (its TShowOptions'), for every text of it.
    TVariableNames Names() const { return renderer_.Show().Names(); }
    // The extras of the picture drawn.
    const TShowOptions& Extras() const { return renderer_.Show(); }
    // Every label of the finished picture: axes' names and numbers, the conditions' numbers,
    // the optimum's value and the vertex numbers.
    std::vector<TLabelBox> Labels() const { return renderer_.Labels(); }
    // The vertices whose numbers found no room near them on the last picture with extras.
    const std::vector<std::size_t>& VerticesLeftOut() const { return renderer_.VerticesLeftOut(); }
    // The sweep as it stands.
    TSweepState Sweep() const { return sweep_.State(); }
    // The ticks the sweep needs to cross the picture (TSweep::CrossingTicks).
    double SweepCrossingTicks() const { return sweep_.CrossingTicks(); }
    // Detail mode's stop under way: condition At of Of (from 1), or node At of Of of the
    // branch-and-bound tree; what the window's box is titled with.
    struct TDetailStop {
        std::size_t At = 0, Of = 0;
        bool Node = false;
    };
    const TDetailStop& Stop() const { return stop_; }

    // When false, a tick draws on the picture only when the sweep ends: a headless driver
    // that shows no intermediate picture gets the same final picture sooner.
    void SetDrawEveryTick(bool every) { drawEveryTick_ = every; }

    // Solves the conditions for the target, draws them and starts the sweep. The caller stops
    // the timer first.
    void SolveDrawAndSweep(const TDrawingInputs& in);
    // The final picture and the report at once, without detail stops or a sweep: what the
    // what-if panel shows after each change (the level line stands through the optimum, no
    // marks of contact). The timer stays off.
    void SolveAndDrawFinal(const TDrawingInputs& in);
    // Long drawings on a thread of their own, in two halves. First, on a solver of that
    // thread's own, with copies of everything: the solve and the still picture (backdrop,
    // region, lines, labels) of these inputs, at the picture's size set before; the host is
    // not asked anything. The report's lines and rows are written then too, with this decimal
    // separator, so that the sweep's end only hands them over.
    void SolveAndDrawStill(const TDrawingInputs& in, char separator);
    // Then, for a picture made again as a sweep had left it (the Show menu's extras changed),
    // still on that thread: starts the sweep and runs up to `ticks` of its ticks as RunTicks
    // does. Returns the ticks run.
    std::int64_t RunSweepOnStill(std::span<const TCondition> conds, std::int64_t ticks);
    // Then, on the window's solver: takes that solver's solution and picture, drawn for these
    // conditions, and goes on as SolveDrawAndSweep (stepByStep) or SolveAndDrawFinal would after
    // them: the report, the sweep. A sweep run there goes on from where it stands, or has its
    // report written when it ended. `still` is left with this solver's solution and picture before.
    void TakeOverStill(TGraphicalMethod&& still, std::span<const TCondition> conds,
                       bool stepByStep);
    // The same problem in another view (a zoom, a pan, the whole problem again): the solution
    // kept, the picture drawn again in the view's frame as the sweep's end leaves it (the
    // level line through the optimum, the optimal edge and vertices, the integer optimum), the
    // report left as it stands. A sweep under way or paused ends there, with its report: its
    // line's place was in pixels of the old frame. conds: those of the last drawing.
    void ShowView(std::span<const TCondition> conds, const std::optional<TViewWindow>& view);
    // The same off the window's thread for many conditions: on a solver of that thread's own,
    // the window's solution (a copy) for these inputs drawn in the view set before, nothing
    // reported; then the window's solver takes the picture alone (TakePicture), its solution
    // and report staying as they are, and `still` is left with the picture replaced.
    void DrawViewOf(TSolution solution, const TDrawingInputs& in);
    void TakePicture(TGraphicalMethod&& still);
    // One tick of the timer: the sweep's line moves one step; the last tick writes the report.
    void Tick();
    // Up to `ticks` ticks at once (INT64_MAX: to the sweep's end), as the timer would run them,
    // drawing the line only where they stop; returns the ticks run.
    std::int64_t RunTicks(std::int64_t ticks);
    // Sets the step from the track bar's position, in hundredths of a pixel a tick, and
    // returns the step in pixels.
    double SetStep(int position);
    // Stops a running sweep and runs a stopped one on (after its end: once more).
    void TogglePause();
    // Empties the region (the store's Delete all); a tick after that stops the timer.
    void ClearRegion();

  private:
    // stepByStep: detail mode's stops, then the sweep on the timer; otherwise the end at once.
    void Draw(const TDrawingInputs& in, bool stepByStep);
    // The still picture once the frame is laid out, and what follows it.
    void DrawStillPicture(std::span<const TCondition> conds, const std::vector<TLabelBox>& covered);
    void StartSweepOrReport(std::span<const TCondition> conds, bool stepByStep);
    bool DrawDetail(std::span<const TCondition> conds);
    void DrawBranchStops(std::span<const TCondition> conds);
    void EndSweep(bool report = true);
    // The solution in place drawn again as the sweep's end leaves it, in the renderer's view.
    void DrawAgain(std::span<const TCondition> conds, const TShowOptions& show);
    void WriteReport();

    TMethodHost& host_;
    TRenderer renderer_;
    TSolution solution_;
    TTarget target_;
    TSweep sweep_{renderer_.Frame(), renderer_.Region(), solution_, target_};
    bool drawEveryTick_ = true;
    bool reported_ = false; // the report of the solution in place is written
    TDetailStop stop_;
    std::vector<TLabelBox> covered_; // the drawing's, for the stops of branch and bound
    bool stillDrawn_ = false;        // DrawStill found room for a frame
    bool swept_ = false;             // ... and RunSweepOnStill started the sweep on it
    bool sweepEnded_ = false;        // ... and ran it to its end
    // The report written by DrawStill for the solution in place; none after Draw.
    struct TWrittenReport {
        std::shared_ptr<const std::vector<std::string>> Lines;
        std::shared_ptr<const std::vector<TReportRow>> Rows;
    };
    std::optional<TWrittenReport> written_;
};

} // namespace tesselo
