#include "Solver.h"
#include "Decimal.h"
#include <algorithm>
#include <cmath>

namespace tesselo {

TSolver::TSolver(const TConditionStore& store, TSolverHost& host) : store_(store), host_(host) {}

// The drawable conditions in the order they cut: first the one whose triangle starts the region
// (the first that reads "<="), then the others in list order. A ">=" condition's region lies
// above its line, so its triangle cannot start the region; with no "<=" condition at all the
// start is the visible part of the first quadrant and every condition cuts it.
std::vector<TSolver::TCut> TSolver::Cuts() const {
    std::vector<TCut> cuts;
    const int h = Frame.H;
    for (const TIntercept& c : store_.Intercepts) {
        if (!Drawable(c)) continue;
        cuts.push_back({{Frame.X(c.AtX1), h - OY}, {OX, Frame.Y(c.AtX2)}, c.Rel != RelGreaterEqual});
    }
    const auto start =
        std::find_if(cuts.begin(), cuts.end(), [](const TCut& c) { return c.KeepBelow; });
    if (start != cuts.end()) std::rotate(cuts.begin(), start, start + 1);
    return cuts;
}

void TSolver::DrawDetail(const TCut& cut, const TPoly& poly) {
    if (!host_.DetailChecked()) return;
    DrawPolyOutline(poly, Canvas);
    Canvas.Pen.Color = clBlue;
    Canvas.Line(cut.OnX1, cut.OnX2);
    Canvas.Pen.Color = clBlack;
    host_.ShowNextCondition();
    Canvas.Pen.Color = clGray;
    Canvas.Line(cut.OnX1, cut.OnX2);
    Canvas.Pen.Color = clBlack;
}

void TSolver::DrawLines() {
    Approaching = true;
    host_.ClearReport();
    ClearPoly(Region);
    const int w = Picture.Width(), h = Picture.Height();
    FrameDrawn = ChooseScale(MaxIntercept(store_.Intercepts), w, h, Frame);
    if (!FrameDrawn) {
        // Too small a picture for a frame, or nothing to draw: the picture stays white.
        Canvas.Brush.SetColor(clWhite);
        Canvas.FillRect(0, 0, w, h);
        return;
    }
    DrawCoord(Canvas, Frame);

    const std::vector<TCut> cuts = Cuts();
    const TPoint origin{OX, h - OY};
    const bool bounded = !cuts.empty() && cuts.front().KeepBelow;
    TPoly p;
    if (!bounded) { // the visible part of the first quadrant
        p = {origin, {w - 1, h - OY}, {w - 1, 0}, {OX, 0}};
    }
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        const TCut& cut = cuts[k];
        if (k == 0 && bounded) {
            p = {origin, cut.OnX1, cut.OnX2};
        } else {
            // The line's x1 end lies one pixel below the x1 axis.
            ClipPoly(p, cut.OnX1.X, cut.OnX1.Y + 1, cut.OnX2.X, cut.OnX2.Y, cut.KeepBelow);
            // A cut through a vertex puts in its crossing next to the vertex itself. Kept, such
            // repeats would be cut again by every further line near them, and a list of lines
            // that crowd one corner would double the region's vertices with each cut.
            DropRepeatedVertices(p);
        }
        DrawDetail(cut, p);
    }
    Region = p;

    DrawCoord(Canvas, Frame); // wipes what detail mode drew
    FillPoly(p, Canvas, Brick);
    for (const TPoint& v : p)
        Canvas.Ellipse(v.X - 3, v.Y - 3, v.X + 3, v.Y + 3);

    if (Region.empty()) {
        host_.AppendReport(NoFeasibleText);
    } else if (!bounded) {
        host_.AppendReport(UnboundedText);
    } else if (Region.size() == 1) {
        // A single point is the only possible and so the optimal solution: nothing to sweep.
        TouchX = Region[0].X;
        TouchY = Region[0].Y;
        WriteReport();
    } else {
        SetUpSweep();
    }
}

void TSolver::ComputeSteps() {
    const double c1 = host_.C1(), c2 = host_.C2();
    const double d = std::max(c1, c2);
    StepX = c2 / (d / Step);
    StepY = c1 / (d / Step);
}

void TSolver::SetUpSweep() {
    ComputeSteps();
    LineX = OX + StepX;
    LineY = (Frame.H - OY) + StepY;
    // Contact points belong to one sweep.
    TouchX = TouchY = 0;
    Background.Assign(Picture);
    lastMark_ = {INT32_MIN, INT32_MIN};
    BackgroundCanvas = TCanvas(Background);
    BackgroundCanvas.Brush.SetColor(clBlack);
    Canvas.Brush.SetStyle(TBrushStyle::Clear);
    Canvas.Font.Color = clRed;
    host_.SetTimerEnabled(true);
}

// True when every vertex lies strictly on the origin's side of the line from (lineX, H - OY)
// to (OX, lineY).
bool TSolver::PassedEveryVertex(std::int32_t lineX, std::int32_t lineY) const {
    const std::int64_t a = std::int64_t{lineX} - OX, b = std::int64_t{Frame.H} - OY - lineY;
    if (a <= 0 || b <= 0 || Region.empty()) return false;
    for (const TPoint& v : Region) {
        const long double u = std::int64_t{v.X} - OX, w = std::int64_t{Frame.H} - OY - v.Y;
        if (u * b + w * a >= static_cast<long double>(a) * b) return false;
    }
    return true;
}

// The vertex of the largest target value; the first of equal ones. One scale serves both axes,
// so pixel distances from the origin compare as problem units do.
TPoint TSolver::BestVertex() const {
    const long double c1 = host_.C1(), c2 = host_.C2();
    auto value = [&](TPoint v) {
        return c1 * (std::int64_t{v.X} - OX) + c2 * (std::int64_t{Frame.H} - OY - v.Y);
    };
    TPoint best = Region.front();
    for (const TPoint& v : Region)
        if (value(v) > value(best)) best = v;
    return best;
}

void TSolver::TimerTimer() {
    // The region is emptied by Delete all; a tick resumed after that has nothing to sweep.
    if (Region.empty()) {
        host_.SetTimerEnabled(false);
        return;
    }
    const int h = Frame.H;
    const std::int32_t drawnX = RoundToPixel(LineX), drawnY = RoundToPixel(LineY);
    LineX += StepX;
    LineY -= StepY;
    const std::int32_t testX = RoundToPixel(LineX), testY = RoundToPixel(LineY);

    // The edge tests come first and only collect their marks: the picture of this tick is the
    // background as it stood before them, so the order of drawing is unchanged.
    std::vector<TPoint>& marks = marks_; // reused from tick to tick
    marks.clear();
    const std::size_t n = Region.size();
    bool contact = Approaching;
    auto test = [&](TPoint a, TPoint b, bool mark) {
        double x, y;
        SegmentCross(a.X, a.Y, b.X, b.Y, testX, h - OY, OX, testY, x, y);
        if (x == NoCross && y == NoCross) return false;
        TouchX = RoundToPixel(x);
        TouchY = RoundToPixel(y);
        if (mark) marks.push_back({TouchX, TouchY});
        return true;
    };
    const bool wasApproaching = Approaching;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (!test(Region[i], Region[i + 1], !wasApproaching)) continue;
        if (wasApproaching)
            Approaching = false;
        else
            contact = true;
    }
    if (n > 2 && test(Region[n - 1], Region[0], true)) contact = true;

    // A sweep whose line never meets an edge (an edge parallel to it gives no crossing) ends
    // once its line has passed every vertex; the contact is the vertex of largest value.
    bool ending = !contact;
    if (!ending && Approaching && PassedEveryVertex(testX, testY)) {
        const TPoint best = BestVertex();
        TouchX = best.X;
        TouchY = best.Y;
        ending = true;
    }

    if (DrawEveryTick || ending) {
        Picture.Assign(Background);
        Canvas.Pen.Color = clRed;
        Canvas.Line({drawnX, h - OY}, {OX, drawnY});
        Canvas.Pen.Color = clBlack;
        // The target function c1·x1 + c2·x2 that the level line belongs to.
        Canvas.TextOut(OX + 10, drawnY - 10, LevelLineLabel(host_.C1(), host_.C2()));
        DrawVertexNumbers(Region, Canvas);
    }
    for (const TPoint& m : marks) {
        if (m == lastMark_) continue; // the same square again would change nothing
        BackgroundCanvas.Rectangle(m.X - 2, m.Y - 2, m.X + 2, m.Y + 2);
        lastMark_ = m;
    }
    if (ending) EndSweep();
}

std::string LevelLineLabel(int c1, int c2) {
    std::string s = "{";
    s += std::to_string(c1);
    s += "x1 + ";
    s += std::to_string(c2);
    s += "x2}";
    return s;
}

void TSolver::EndSweep() {
    host_.SetTimerEnabled(false);
    Canvas.Brush.SetColor(clRed);
    Canvas.Rectangle(TouchX - 2, TouchY - 2, TouchX + 2, TouchY + 2);
    WriteReport();
}

void TSolver::WriteReport() {
    for (const std::string& line :
         ReportLines(Region, {TouchX, TouchY}, Frame, host_.DecimalSeparator()))
        host_.AppendReport(line);
}

std::string TSolver::TrackBar1Change(int position) {
    Step = position / 100.0;
    ComputeSteps();
    return "Step: " + FormatFixed2(Step, host_.DecimalSeparator());
}

void TSolver::SpeedButton2Click() {
    host_.SetTimerEnabled(!host_.TimerEnabled());
}

} // namespace tesselo
