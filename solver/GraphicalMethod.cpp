#include "GraphicalMethod.h"
#include "IntegerReport.h"
#include "Translate.h"

namespace tesselo {

TGraphicalMethod::TGraphicalMethod(TMethodHost& host) : host_(host) {}

void TGraphicalMethod::ClearRegion() {
    renderer_.ClearRegion();
    solution_ = {};
}

// Detail mode: the exact region after each condition, with that condition's line in blue,
// and a stop until the person goes on. The person may finish without further stops: then
// false.
//
// A stop redraws the whole outline of the region so far while it has at most this many
// vertices. Past that a stop draws only the side its condition added (nothing when the
// condition cut nothing), so that each stop costs O(log n) and not O(n): a region with
// 100,000 sides would otherwise make detail mode quadratic. The outline then keeps the gray of
// earlier condition lines where they crossed it, which a small region never shows.
constexpr std::size_t FullOutlineVertices = 256;

namespace {

// The report's lines: the vertices and the optimum, then the whole-number part.
std::vector<std::string> AllReportLines(const TSolution& solution, const TTarget& target,
                                        char separator, const TVariableNames& names) {
    std::vector<std::string> lines =
        ReportLines(solution.Region, solution.Optimum, target, separator, names);
    for (std::string& line : IntegerReportLines(solution, target, separator, names))
        lines.push_back(std::move(line));
    return lines;
}

} // namespace

bool TGraphicalMethod::DrawDetail(std::span<const TCondition> conds) {
    TRegionBuilder region;
    for (std::size_t k = 0; k < conds.size(); ++k) {
        if (!host_.DetailChecked()) return false;
        const TCondition& c = conds[k];
        region.Add(c);
        if (region.VertexCount() <= FullOutlineVertices)
            renderer_.DrawCutRegion(region.Region());
        else if (region.LastEffect() == TClipEffect::Cut && region.NewSide())
            renderer_.DrawCutSide(c, *region.NewSide());
        const bool seen = host_.SeesStops();
        TBitmap cut; // the picture without the stop's shading, put back after the stop
        std::size_t cutShapes = 0;
        if (seen) {
            cut = renderer_.Picture();
            cutShapes = renderer_.ShapeCount();
            renderer_.DrawCutShade(c, k);
        }
        const std::string text = Fill(Tr("Report", "Condition %1 of %2: %3"),
                                      {std::to_string(k + 1), std::to_string(conds.size()),
                                       LinearText(c.X1, c.X2, " ", renderer_.Show().Names()) + " " +
                                           RelationText(c.Rel) + " " + std::to_string(c.Rhs)});
        stop_ = {k + 1, conds.size(), false};
        const bool goOn = host_.ShowNextCondition(text);
        if (seen) renderer_.RestorePicture(cut, cutShapes);
        renderer_.DrawCutLine(c, clGray);
        if (!goOn) return false;
    }
    return true;
}

// Detail mode with whole numbers, once the region stands: a stop at every node of the
// branch-and-bound tree, in the order it was solved, showing the node's sub-region over the
// region, its bounds' lines and its LP optimum, with why it was pruned or branched.
void TGraphicalMethod::DrawBranchStops(std::span<const TCondition> conds) {
    const std::vector<TBranchNode>& nodes = solution_.Integer->Nodes;
    std::vector<TCondition> sub(conds.begin(), conds.end());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!host_.DetailChecked()) return;
        const std::vector<TCondition> bounds = BoundConditions(nodes[i]);
        sub.resize(conds.size());
        sub.insert(sub.end(), bounds.begin(), bounds.end());
        renderer_.DrawBackdrop(covered_);
        renderer_.DrawRegion(conds, solution_);
        renderer_.DrawBranchNode(ExactRegion(sub), nodes[i]);
        renderer_.DrawIntegerPoints(solution_);
        stop_ = {i + 1, nodes.size(), true};
        if (!host_.ShowNextCondition(NodeText(nodes, i, renderer_.Show().Names()))) return;
    }
}

void TGraphicalMethod::SolveDrawAndSweep(const TDrawingInputs& in) {
    Draw(in, true);
}

// The sweep's end without its ticks: the still picture becomes the background, and EndSweep
// draws over it what the last tick would have left (the level line through the optimum, the
// optimal edge and vertices, the integer optimum) and writes the report.
void TGraphicalMethod::SolveAndDrawFinal(const TDrawingInputs& in) {
    host_.SetTimerEnabled(false);
    Draw(in, false);
}

void TGraphicalMethod::Draw(const TDrawingInputs& in, bool stepByStep) {
    const std::span<const TCondition> conds = in.Conds;
    written_.reset();
    reported_ = false;
    sweep_.Approach();
    host_.ClearReport();
    host_.ReportTable(nullptr);
    target_ = in.Target;
    covered_ = in.Covered;
    solution_ = Solve(conds, target_, {host_.ShowsSensitivity() || in.Show.SensitivityFan});
    if (!renderer_.Layout(conds, solution_, in.Show, target_)) return;
    if (stepByStep) {
        renderer_.DrawBackdrop(covered_);
        if (DrawDetail(conds) && solution_.Integer) DrawBranchStops(conds);
    }
    DrawStillPicture(conds, covered_); // wipes what detail mode drew
    StartSweepOrReport(conds, stepByStep);
}

void TGraphicalMethod::DrawStillPicture(std::span<const TCondition> conds,
                                        const std::vector<TLabelBox>& covered) {
    renderer_.DrawBackdrop(covered);
    renderer_.DrawRegion(conds, solution_);
    renderer_.DrawIntegerPoints(solution_);
    renderer_.PlaceLabels(solution_, target_);
}

void TGraphicalMethod::SolveAndDrawStill(const TDrawingInputs& in, char separator) {
    const std::span<const TCondition> conds = in.Conds;
    target_ = in.Target;
    covered_ = in.Covered;
    solution_ = Solve(conds, target_);
    stillDrawn_ = renderer_.Layout(conds, solution_, in.Show, target_);
    if (!stillDrawn_) return;
    DrawStillPicture(conds, covered_);
    TWrittenReport report;
    report.Lines = std::make_shared<const std::vector<std::string>>(
        AllReportLines(solution_, target_, separator, in.Show.Names()));
    report.Rows = std::make_shared<const std::vector<TReportRow>>(
        ReportRows(solution_.Region, solution_.Optimum));
    written_ = std::move(report);
}

void TGraphicalMethod::TakeOverStill(TGraphicalMethod&& still, std::span<const TCondition> conds,
                                     bool stepByStep) {
    if (!stepByStep) host_.SetTimerEnabled(false);
    sweep_.Approach();
    host_.ClearReport();
    host_.ReportTable(nullptr);
    target_ = still.target_;
    covered_ = still.covered_;
    // Swapped, not moved: the solution and picture replaced go to `still`, for its owner to
    // free where freeing a million vertices holds nobody up.
    std::swap(solution_, still.solution_);
    TRenderer replaced; // a renderer is moved by assignment only: its canvases keep their bitmaps
    replaced = std::move(renderer_);
    renderer_ = std::move(still.renderer_);
    still.renderer_ = std::move(replaced);
    std::swap(written_, still.written_);
    reported_ = false;
    if (!still.stillDrawn_) return;
    if (!still.swept_) {
        StartSweepOrReport(conds, stepByStep);
        return;
    }
    sweep_.TakePosition(still.sweep_);
    if (!still.sweepEnded_) {
        host_.SetTimerEnabled(true);
        return;
    }
    host_.SetTimerEnabled(false);
    WriteReport();
}

std::int64_t TGraphicalMethod::RunSweepOnStill(std::span<const TCondition> conds,
                                               std::int64_t ticks) {
    swept_ = false;
    sweepEnded_ = false;
    const TRegionKind kind = solution_.Region.Kind;
    // Nothing sweeps an empty region or a single point: taken over, they go on as drawn.
    if (!stillDrawn_ || kind == TRegionKind::Empty || kind == TRegionKind::Point) return 0;
    StartSweepOrReport(conds, true);
    swept_ = true;
    const std::int64_t n = RunTicks(ticks);
    sweepEnded_ = !host_.TimerEnabled();
    return n;
}

void TGraphicalMethod::StartSweepOrReport(std::span<const TCondition> conds, bool stepByStep) {
    switch (solution_.Region.Kind) {
    case TRegionKind::Empty:
        host_.AppendReport(Tr("Report", NoFeasibleText));
        for (const std::string& line : NeverHoldsLines(conds, renderer_.Show().Names()))
            host_.AppendReport(line);
        reported_ = true;
        host_.ReportWritten();
        break;
    case TRegionKind::Point:
        // A single point is the only possible and so the optimal solution: nothing to sweep.
        sweep_.SetTouch(VertexPixel(solution_.Region, 0, renderer_.Frame()));
        renderer_.DrawIntegerOptimum(solution_, target_);
        WriteReport();
        break;
    default:
        sweep_.Start();
        renderer_.StartSweep(target_);
        if (stepByStep) {
            host_.SetTimerEnabled(true);
        } else {
            renderer_.EndWithoutSweep(renderer_.Show().OptimumLine &&
                                      solution_.Optimum.Value.has_value());
            EndSweep();
        }
    }
}

void TGraphicalMethod::Tick() {
    // The region is emptied by Delete all; a tick resumed after that has nothing to sweep.
    if (solution_.Region.Kind == TRegionKind::Empty) {
        host_.SetTimerEnabled(false);
        return;
    }
    const bool ending = sweep_.Tick();
    if (drawEveryTick_ || ending) renderer_.DrawSweepLine(sweep_);
    renderer_.MarkContacts(sweep_.Marks());
    if (ending) EndSweep();
}

// A slow sweep's thousands of ticks would each draw the whole picture again; the line drawn by
// the last is all that is seen.
std::int64_t TGraphicalMethod::RunTicks(std::int64_t ticks) {
    const bool every = drawEveryTick_;
    drawEveryTick_ = false;
    std::int64_t n = 0;
    for (; n + 1 < ticks && host_.TimerEnabled(); ++n)
        Tick();
    drawEveryTick_ = true;
    if (n < ticks && host_.TimerEnabled()) {
        Tick();
        ++n;
    }
    drawEveryTick_ = every;
    return n;
}

void TGraphicalMethod::ShowView(std::span<const TCondition> conds,
                                const std::optional<TViewWindow>& view) {
    renderer_.SetView(view);
    host_.SetTimerEnabled(false);
    stop_ = {};
    // The extras and covered parts of the drawing it shows again.
    DrawAgain(conds, TShowOptions(renderer_.Show()));
}

void TGraphicalMethod::DrawViewOf(TSolution solution, const TDrawingInputs& in) {
    target_ = in.Target;
    solution_ = std::move(solution);
    covered_ = in.Covered;
    reported_ = true; // the window's report stands
    DrawAgain(in.Conds, in.Show);
}

void TGraphicalMethod::TakePicture(TGraphicalMethod&& still) {
    // As Adopt swaps them: a renderer is moved by assignment only.
    TRenderer replaced;
    replaced = std::move(renderer_);
    renderer_ = std::move(still.renderer_);
    still.renderer_ = std::move(replaced);
    sweep_.Start(); // the sweep's end in the new frame, as ShowView leaves it
    if (const TExactOptimum& o = solution_.Optimum; o.Value && !o.Optimal.empty())
        sweep_.SetTouch(VertexPixels(solution_.Region, renderer_.Frame())[o.Optimal.front()]);
}

void TGraphicalMethod::DrawAgain(std::span<const TCondition> conds, const TShowOptions& show) {
    if (!renderer_.Layout(conds, solution_, show, target_)) return;
    DrawStillPicture(conds, covered_);
    switch (solution_.Region.Kind) {
    case TRegionKind::Empty:
        if (!reported_) StartSweepOrReport(conds, false);
        break;
    case TRegionKind::Point:
        renderer_.DrawIntegerOptimum(solution_, target_);
        if (!reported_) WriteReport();
        break;
    default:
        sweep_.Start();
        renderer_.StartSweep(target_);
        renderer_.EndWithoutSweep(renderer_.Show().OptimumLine &&
                                  solution_.Optimum.Value.has_value());
        EndSweep(!reported_);
    }
}

void TGraphicalMethod::EndSweep(bool report) {
    host_.SetTimerEnabled(false);
    const TExactOptimum& optimum = solution_.Optimum;
    if (renderer_.Show().OptimumLine && optimum.Value)
        renderer_.DrawOptimumLine(solution_, sweep_.Direction());
    if (renderer_.Show().SensitivityFan) renderer_.DrawSensitivityFan(solution_);
    if (optimum.Kind == TOptimumKind::Edge) renderer_.DrawOptimalEdge(solution_);
    if (optimum.Value) {
        renderer_.DrawOptimalVertices(solution_);
        sweep_.SetTouch(VertexPixel(solution_.Region, optimum.Optimal.front(), renderer_.Frame()));
    }
    renderer_.DrawIntegerOptimum(solution_, target_);
    if (report) WriteReport();
}

// Ascending numbers as runs: "3, 5-9, 12".
std::string RangesText(const std::vector<std::size_t>& numbers) {
    std::string s;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
            ++j;
        if (!s.empty()) s += ", ";
        s += std::to_string(numbers[i]);
        if (j > i) s += (j == i + 1 ? ", " : "-") + std::to_string(numbers[j]);
        i = j + 1;
    }
    return s;
}

void TGraphicalMethod::WriteReport() {
    reported_ = true;
    const TExactRegion& region = solution_.Region;
    const TExactOptimum& optimum = solution_.Optimum;
    if (written_) {
        host_.AppendReportLines(written_->Lines);
    } else {
        for (const std::string& line :
             AllReportLines(solution_, target_, ReportSeparator, renderer_.Show().Names()))
            host_.AppendReport(line);
    }
    if (!renderer_.VerticesLeftOut().empty())
        host_.AppendReport(Fill(Tr("Report", "Vertex numbers without room on the picture: %1"),
                                {RangesText(renderer_.VerticesLeftOut())}));
    if (host_.ShowsReportTable())
        host_.ReportTable(written_ ? written_->Rows
                                   : std::make_shared<const std::vector<TReportRow>>(
                                         ReportRows(region, optimum)));
    host_.ReportWritten();
}

double TGraphicalMethod::SetStep(int position) {
    const double step = position / 100.0;
    sweep_.SetStep(step);
    return step;
}

void TGraphicalMethod::TogglePause() {
    host_.SetTimerEnabled(!host_.TimerEnabled());
}

} // namespace tesselo
