#include "Renderer.h"
#include "PolyDraw.h"
#include "Target.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace tesselo {

TBitmap MakeBrickPattern() {
    constexpr TColor mortar = RGB(254, 166, 1), brick = RGB(198, 255, 198);
    TBitmap b(16, 16, brick);
    for (int y = 0; y < 16; ++y) {
        if (y % 4 == 3) {
            for (int x = 0; x < 16; ++x)
                b.SetPixel(x, y, mortar);
            continue;
        }
        // The joints shift from course to course: columns 0, 4, 1, 5 (and 8 further on).
        static constexpr int joint[4] = {0, 4, 1, 5};
        const int c = joint[y / 4];
        b.SetPixel(c, y, mortar);
        b.SetPixel(c + 8, y, mortar);
    }
    return b;
}

std::string LevelLineLabel(const TTarget& t) {
    std::string s = "{";
    // Both coefficients positive and whole: the label as the sweep has always written it.
    if (t.Den != 1) {
        s += TargetText(t);
    } else if (t.C1 > 0 && t.C2 > 0) {
        s += std::to_string(t.C1);
        s += "x1 + ";
        s += std::to_string(t.C2);
        s += "x2";
    } else {
        s += LinearText(t.C1, t.C2);
    }
    s += "}";
    return s;
}

std::vector<TPoint> VertexPixels(const TExactRegion& region, const TFrame& frame) {
    std::vector<TPoint> v;
    for (const TExactPoint& p : region.Vertices)
        v.push_back(Nearest(ToPixels(p, frame)));
    return v;
}

TRenderer::TRenderer() {
    backgroundCanvas_.Recorder = &markShapes_;
}

TShapeList TRenderer::Shapes() const {
    TShapeList list{picture_.Width(), picture_.Height(), stillShapes_};
    list.Shapes.insert(list.Shapes.end(), markShapes_.begin(),
                       markShapes_.begin() + std::ptrdiff_t(shownMarks_));
    list.Shapes.insert(list.Shapes.end(), overShapes_.begin(), overShapes_.end());
    return list;
}

void TRenderer::SetPictureSize(int w, int h) {
    picture_.SetSize(w, h); // white: no shapes
    stillShapes_.clear();
    markShapes_.clear();
    overShapes_.clear();
    shownMarks_ = 0;
    canvas_.Recorder = &stillShapes_;
}

// The picture becomes the background again, and so do its shapes.
void TRenderer::CopyBackground() {
    picture_.Assign(background_);
    overShapes_.clear();
    shownMarks_ = markShapes_.size();
}

bool TRenderer::Layout(std::span<const TCondition> conds, const TSolution& solution,
                       TShowOptions show) {
    show_ = show;
    region_.clear();
    // A new picture: what the canvas draws from here on is the still picture.
    stillShapes_.clear();
    markShapes_.clear();
    overShapes_.clear();
    shownMarks_ = 0;
    canvas_.Recorder = &stillShapes_;
    const int w = picture_.Width(), h = picture_.Height();
    std::vector<double> extents;
    for (const TExactPoint& v : solution.Region.Vertices)
        extents.push_back(std::max(v.X1.ToDouble(), v.X2.ToDouble()));
    const TRegionKind kind = solution.Region.Kind;
    const bool bounded = kind == TRegionKind::Polygon || kind == TRegionKind::Segment;
    frame_.Ox = OX;
    frame_.Oy = OY;
    frameDrawn_ = ChooseFrame(conds, extents, bounded, w, h, frame_);
    if (frameDrawn_ && show_.AxisNumbers) {
        MakeRoomForNumbers(canvas_, frame_);
        // A picture too small for the numbers' margins is drawn without them.
        if (!ChooseFrame(conds, extents, bounded, w, h, frame_)) {
            show_.AxisNumbers = false;
            frame_.Ox = OX;
            frame_.Oy = OY;
            ChooseFrame(conds, extents, bounded, w, h, frame_);
        }
    }
    if (!frameDrawn_) {
        // Too small a picture for a frame: the picture stays white.
        const TCanvasSaver saver(canvas_);
        canvas_.Brush.SetColor(clWhite);
        canvas_.FillRect(0, 0, w, h);
    }
    return frameDrawn_;
}

void TRenderer::DrawBackdrop(const std::vector<TLabelBox>& covered) {
    DrawCoord(canvas_, frame_);
    placer_.Reset(frame_.W, frame_.H);
    for (const TLabelBox& b : AxisNameBoxes(canvas_, frame_))
        placer_.Take(b);
    if (show_.Any())
        for (const TLabelBox& b : covered)
            placer_.Block(b.X, b.Y, b.W, b.H);
    if (show_.AxisNumbers) DrawAxisNumbers(canvas_, frame_, placer_);
}

void TRenderer::DrawCutRegion(const TExactRegion& cut) {
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = clBlack;
    canvas_.Brush.SetColor(clWhite);
    DrawPolyOutline(RegionPixels(cut, frame_), canvas_);
}

void TRenderer::DrawCutLine(const TCondition& c, TColor color) {
    const auto line = ConditionLineInPicture(c, frame_);
    if (!line) return;
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = color;
    canvas_.Line(line->first, line->second);
}

void TRenderer::DrawCutSide(const TCondition& c, const TNewSide& side) {
    const auto line = ConditionLineInPicture(c, frame_);
    if (!line || (!side.From && !side.To)) return;
    // Where the side runs to infinity it ends at the end of the condition's line that lies
    // that way: the one further along (To) or further back (From) in the side's travel.
    auto along = [&](TPoint p) {
        // Pixels run downward, so x2's direction is turned over.
        return double(p.X) * double(side.Travel.DX1) - double(p.Y) * double(side.Travel.DX2);
    };
    const TPoint ahead = along(line->first) > along(line->second) ? line->first : line->second;
    const TPoint behind = ahead == line->first ? line->second : line->first;
    const TPoint from = side.From ? Nearest(ToPixels(*side.From, frame_)) : behind;
    const TPoint to = side.To ? Nearest(ToPixels(*side.To, frame_)) : ahead;
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = clBlack;
    canvas_.Line(from, to);
}

void TRenderer::DrawRegion(std::span<const TCondition> conds, const TSolution& solution) {
    region_ = RegionPixels(solution.Region, frame_);
    {
        const TCanvasSaver saver(canvas_);
        canvas_.Pen.Color = clBlack;
        FillPoly(region_, canvas_, brick_);
    }
    if (show_.ConditionLines) {
        DrawConditionLines(canvas_, frame_, conds, placer_);
        DrawRegionSides();
    }
    DrawVertexCircles(VertexPixels(solution.Region, frame_));
    if (show_.Any()) DrawAxisNames();
    // The binding conditions are found now, while the conditions are at hand: one O(1) row
    // per condition.
    bindingLines_.clear();
    if (show_.SensitivityFan && solution.Sensitivity)
        for (std::size_t i = 0; i < conds.size(); ++i)
            if (solution.Sensitivity->Condition(i).Binding)
                if (const auto line = ConditionLineAcross(conds[i], frame_))
                    bindingLines_.emplace_back(Nearest(line->first), Nearest(line->second));
}

// The region's own sides over the conditions' lines, two pixels wide.
void TRenderer::DrawRegionSides() {
    if (region_.empty()) return;
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = clBlack;
    for (const TPoint d : {TPoint{0, 0}, TPoint{1, 0}, TPoint{0, 1}}) {
        TPoly shifted = region_;
        for (TPoint& p : shifted)
            p = {p.X + d.X, p.Y + d.Y};
        canvas_.Polyline(shifted);
        canvas_.Line(shifted.back(), shifted.front());
    }
}

void TRenderer::DrawVertexCircles(const std::vector<TPoint>& vertices) {
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = clBlack;
    // On the plain picture of the method a circle is filled with the region's own pattern, so
    // only its rim shows; over the conditions' lines it is white.
    if (show_.ConditionLines)
        canvas_.Brush.SetColor(clWhite);
    else
        canvas_.Brush.SetPattern(brick_);
    for (const TPoint& v : vertices)
        canvas_.Ellipse(v.X - 3, v.Y - 3, v.X + 3, v.Y + 3);
}

// The axes' names again, on white, so that they stay readable over a region that reaches them.
void TRenderer::DrawAxisNames() {
    const TCanvasSaver saver(canvas_);
    canvas_.Brush.SetColor(clWhite);
    canvas_.Font.Color = clBlack;
    for (const TLabelBox& b : AxisNameBoxes(canvas_, frame_))
        canvas_.TextOut(b.X, b.Y, b.Text);
}

// Where the optimum's value and the vertex numbers go. With no extras shown, each number
// stands where the method has always put it, right of its vertex; otherwise it goes outside
// the region, where no other label or vertex is.
void TRenderer::PlaceLabels(const TSolution& solution, const TTarget& target) {
    const TExactRegion& exact = solution.Region;
    const TExactOptimum& optimum = solution.Optimum;
    const std::vector<TPoint> vertices = VertexPixels(exact, frame_);
    vertexLabels_.clear();
    valueLabel_ = {};
    const int th = canvas_.TextHeight("0");
    if (!show_.Any()) {
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const std::string t = std::to_string(i);
            vertexLabels_.push_back({t, Held(std::int64_t{vertices[i].X} + 5), vertices[i].Y,
                                     canvas_.TextWidth(t), th});
        }
        return;
    }
    for (const TPoint& v : vertices)
        placer_.Block(v.X - 3, v.Y - 3, 7, 7);
    if (show_.OptimumLine && optimum.Value) {
        const TPixelPoint n = Improving(target);
        TPixelPoint at = ToPixels(exact.Vertices[optimum.Optimal.front()], frame_);
        if (optimum.Optimal.size() > 1) { // the middle of an optimal edge
            const TPixelPoint b = ToPixels(exact.Vertices[optimum.Optimal.back()], frame_);
            at = {(at.X + b.X) / 2, (at.Y + b.Y) / 2};
        }
        const std::string t = "z = " + optimum.Value->Text();
        valueLabel_ = placer_.Place(t, canvas_.TextWidth(t), th, at, n, region_);
    }
    double cx = 0, cy = 0;
    for (const TPoint& p : region_)
        cx += p.X, cy += p.Y;
    if (!region_.empty()) cx /= double(region_.size()), cy /= double(region_.size());
    // A region of many vertices has more numbers than room: each number then goes only where
    // it is free, outward from the middle, and the ones that find no room are left out.
    const bool crowded = vertices.size() > 64;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const std::string t = std::to_string(i);
        const TPixelPoint v{double(vertices[i].X), double(vertices[i].Y)};
        const TPixelPoint out{v.X - cx, v.Y - cy};
        if (!crowded) {
            vertexLabels_.push_back(placer_.Place(t, canvas_.TextWidth(t), th, v, out, region_));
        } else if (const auto b = placer_.PlaceIfFree(t, canvas_.TextWidth(t), th, v, out)) {
            vertexLabels_.push_back(*b);
        }
    }
}

std::vector<TLabelBox> TRenderer::Labels() const {
    if (!show_.Any()) {
        std::vector<TLabelBox> all = AxisNameBoxes(canvas_, frame_);
        all.insert(all.end(), vertexLabels_.begin(), vertexLabels_.end());
        return all;
    }
    return placer_.Labels();
}

void TRenderer::StartSweep(const TTarget& target) {
    levelLabel_ = LevelLineLabel(target);
    pictureIsBackground_ = false;
    background_.Assign(picture_);
    lastMark_ = {INT32_MIN, INT32_MIN};
    // Whatever the picture holds is the still picture from here on.
    if (!markShapes_.empty() || !overShapes_.empty()) stillShapes_ = Shapes().Shapes;
    backgroundCanvas_ = TCanvas(background_, &markShapes_);
    backgroundCanvas_.Brush.SetColor(clBlack);
    // From here on the picture is the background with the sweep over it.
    markShapes_.clear();
    overShapes_.clear();
    shownMarks_ = 0;
    canvas_.Recorder = &overShapes_;
}

// The vertex numbers in red, on the picture without a box.
void TRenderer::DrawVertexLabels() {
    const TCanvasSaver saver(canvas_);
    canvas_.Font.Color = clRed;
    canvas_.Brush.SetStyle(TBrushStyle::Clear);
    for (const TLabelBox& b : vertexLabels_)
        canvas_.TextOut(b.X, b.Y, b.Text);
}

void TRenderer::EndWithoutSweep(bool optimumLineFollows) {
    // Copying the background back over an unchanged picture would cost a whole bitmap.
    pictureIsBackground_ = optimumLineFollows;
    if (!optimumLineFollows) DrawVertexLabels();
}

void TRenderer::DrawSweepLine(const TSweep& sweep) {
    pictureIsBackground_ = false;
    CopyBackground();
    {
        const TCanvasSaver saver(canvas_);
        canvas_.Pen.Color = clRed;
        canvas_.Font.Color = clRed;
        canvas_.Brush.SetStyle(TBrushStyle::Clear);
        const std::string& label = levelLabel_;
        if (sweep.Classic()) {
            const TPoint d = sweep.Drawn();
            canvas_.Line({d.X, frame_.AxisY()}, {frame_.Ox, d.Y});
            canvas_.TextOut(frame_.Ox + 10, d.Y - 10, label);
        } else {
            const TPixelPoint n = sweep.Direction();
            if (const auto seg = LineInPicture(sweep.LevelPoint(), {-n.Y, n.X}, frame_)) {
                const TPoint a = Nearest(seg->first), b = Nearest(seg->second);
                canvas_.Line(a, b);
                // The label beside the line's upper end, kept within the picture.
                const TPoint top = a.Y < b.Y ? a : b;
                const int x =
                    std::clamp(top.X + 10, 0, std::max(0, frame_.W - canvas_.TextWidth(label)));
                const int y = std::clamp(top.Y + 4, 0, std::max(0, frame_.AxisY() - 14));
                canvas_.TextOut(x, y, label);
            }
        }
    }
    DrawVertexLabels();
}

void TRenderer::MarkContacts(const std::vector<TPoint>& marks) {
    pictureIsBackground_ = pictureIsBackground_ && marks.empty();
    for (const TPoint& m : marks) {
        if (m == lastMark_) continue; // the same square again would change nothing
        backgroundCanvas_.Rectangle(m.X - 2, m.Y - 2, m.X + 2, m.Y + 2);
        lastMark_ = m;
    }
}

void TRenderer::DrawOptimumLine(const TSolution& solution, TPixelPoint improving) {
    const TExactOptimum& optimum = solution.Optimum;
    const TPixelPoint at = ToPixels(solution.Region.Vertices[optimum.Optimal.front()], frame_);
    if (!std::exchange(pictureIsBackground_, false)) CopyBackground();
    {
        const TCanvasSaver saver(canvas_);
        if (const auto seg = LineInPicture(at, {-improving.Y, improving.X}, frame_)) {
            canvas_.Pen.Color = clRed;
            DashedLine(canvas_, Nearest(seg->first), Nearest(seg->second), 0);
        }
        canvas_.Font.Color = clRed;
        canvas_.Brush.SetStyle(TBrushStyle::Clear);
        canvas_.TextOut(valueLabel_.X, valueLabel_.Y, valueLabel_.Text);
    }
    DrawVertexLabels();
}

void TRenderer::DrawOptimalEdge(const TSolution& solution) {
    const TExactOptimum& optimum = solution.Optimum;
    const std::vector<TPoint> vertices = VertexPixels(solution.Region, frame_);
    const TPoint a = vertices[optimum.Optimal.front()];
    TPoint b = optimum.Optimal.size() > 1 ? vertices[optimum.Optimal.back()] : a;
    if (optimum.Ray) {
        const auto seg =
            LineInPicture(ToPixels(solution.Region.Vertices[optimum.Optimal.front()], frame_),
                          {double(optimum.Ray->DX1), -double(optimum.Ray->DX2)}, frame_);
        if (seg) b = Nearest(seg->second);
    }
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = clRed;
    for (int d = -1; d <= 1; ++d) {
        canvas_.Line({a.X + d, a.Y}, {b.X + d, b.Y});
        canvas_.Line({a.X, a.Y + d}, {b.X, b.Y + d});
    }
}

void TRenderer::DrawOptimalVertices(const TSolution& solution) {
    const std::vector<TPoint> vertices = VertexPixels(solution.Region, frame_);
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = clBlack;
    canvas_.Brush.SetColor(clRed);
    for (std::size_t i : solution.Optimum.Optimal)
        canvas_.Rectangle(vertices[i].X - 2, vertices[i].Y - 2, vertices[i].X + 2,
                          vertices[i].Y + 2);
}

namespace {

// The integer hull in the region's own conventions, so that it is drawn as a region is.
TExactRegion HullRegion(const TIntegerHull& hull) {
    TExactRegion r;
    r.Kind = hull.Kind;
    r.Vertices = hull.Vertices;
    r.InRay = hull.InRay;
    r.OutRay = hull.OutRay;
    return r;
}

// The most points the picture gathers to draw: at 6 pixels apart, more than an 8000 x 8000
// picture holds.
constexpr std::size_t IntegerDotCap = 2000000;

} // namespace

void TRenderer::DrawIntegerPoints(const TSolution& solution) {
    if (!solution.Integer || !frameDrawn_) return;
    const TCanvasSaver saver(canvas_);
    if (frame_.PixelDistance(1) >= IntegerDotSpacing) {
        // The whole points of the box the picture shows, from the origin to its far edges.
        const auto x1hi = std::int64_t(std::floor(frame_.Units(frame_.W - frame_.Ox)));
        const auto x2hi = std::int64_t(std::floor(frame_.Units(frame_.AxisY())));
        const TLatticePoints dots =
            IntegerPointsIn(solution.Region, 0, x1hi, 0, x2hi, IntegerDotCap);
        canvas_.Pen.Color = IntegerColor;
        canvas_.Brush.SetColor(IntegerColor);
        for (const TLatticePoint& p : dots.Points) {
            const TPoint at{frame_.X(double(p.X1)), frame_.Y(double(p.X2))};
            canvas_.Ellipse(at.X - 2, at.Y - 2, at.X + 2, at.Y + 2);
        }
    }
    const TIntegerHull& hull = solution.Integer->Hull;
    if (hull.Kind == TRegionKind::Empty) return;
    const TPoly outline = RegionPixels(HullRegion(hull), frame_);
    if (outline.empty()) return;
    canvas_.Pen.Color = IntegerColor;
    // Two pixels wide, as the region's sides.
    for (const TPoint d : {TPoint{0, 0}, TPoint{1, 1}}) {
        TPoly shifted = outline;
        for (TPoint& p : shifted)
            p = {p.X + d.X, p.Y + d.Y};
        canvas_.Polyline(shifted);
        if (shifted.size() > 2) canvas_.Line(shifted.back(), shifted.front());
    }
}

void TRenderer::DrawIntegerOptimum(const TSolution& solution, const TTarget& target) {
    if (!solution.Integer || !solution.Integer->Point || !frameDrawn_) return;
    const TPixelPoint at = ToPixels(*solution.Integer->Point, frame_);
    const TPoint c = Nearest(at);
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = IntegerColor;
    const TPixelPoint n = Improving(target);
    if (const auto seg = LineInPicture(at, {-n.Y, n.X}, frame_))
        DashedLine(canvas_, Nearest(seg->first), Nearest(seg->second), 3);
    canvas_.Brush.SetStyle(TBrushStyle::Clear);
    for (int r : {6, 7})
        canvas_.Ellipse(c.X - r, c.Y - r, c.X + r, c.Y + r);
    const std::string t = "z = " + solution.Integer->Value->Text();
    const int th = canvas_.TextHeight("0");
    // Beside the ring, on the side away from the improving direction (the LP optimum's value
    // lies the other way).
    const TLabelBox box =
        placer_.Place(t, canvas_.TextWidth(t), th, {double(c.X), double(c.Y)}, {-n.X, -n.Y}, {});
    canvas_.Font.Color = IntegerColor;
    canvas_.TextOut(box.X, box.Y, box.Text);
}

void TRenderer::DrawBranchNode(const TExactRegion& sub, const TBranchNode& node) {
    const TCanvasSaver saver(canvas_);
    if (sub.Kind != TRegionKind::Empty) {
        canvas_.Pen.Color = IntegerColor;
        canvas_.Brush.SetColor(BranchShade);
        const TPoly shade = RegionPixels(sub, frame_);
        if (!shade.empty()) canvas_.Polygon(shade);
    }
    for (const TCondition& c : BoundConditions(node))
        if (const auto line = ConditionLineAcross(c, frame_)) {
            canvas_.Pen.Color = clRed;
            DashedLine(canvas_, Nearest(line->first), Nearest(line->second), 0);
        }
    if (node.LpOptimum) {
        const TPoint p = Nearest(ToPixels(*node.LpOptimum, frame_));
        canvas_.Pen.Color = clBlack;
        canvas_.Brush.SetColor(clRed);
        canvas_.Rectangle(p.X - 3, p.Y - 3, p.X + 3, p.Y + 3);
    }
}

} // namespace tesselo

namespace tesselo {

namespace {

constexpr TColor FanLineColor = RGB(0, 96, 192);
constexpr TColor FanShade = RGB(64, 160, 255);

} // namespace

void TRenderer::DrawSensitivityFan(const TSolution& solution) {
    if (!solution.Sensitivity) return;
    const TSensitivity& s = *solution.Sensitivity;
    const TPixelPoint at = ToPixels(solution.Region.Vertices[s.Vertex], frame_);
    // A target (c1, c2) has the level lines along (-c2, c1): the fan is the cone of targets
    // turned a quarter, and its lines run both ways from the vertex. The directions are in
    // problem units with x2 up; doubles, as they only choose pixels.
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (s.Cone) {
        ax = -double(s.Cone->From.DX2), ay = double(s.Cone->From.DX1);
        bx = -double(s.Cone->To.DX2), by = double(s.Cone->To.DX1);
        // Three parts of each pixel's colour and one of the shade's: the picture stays
        // readable below.
        canvas_.Tint({at.X, at.Y, ax, ay, bx, by}, FanShade);
    }
    {
        const TCanvasSaver saver(canvas_);
        canvas_.Pen.Color = clBlack;
        for (const auto& [a, b] : bindingLines_)
            for (int d = -1; d <= 1; ++d) {
                canvas_.Line({a.X + d, a.Y}, {b.X + d, b.Y});
                canvas_.Line({a.X, a.Y + d}, {b.X, b.Y + d});
            }
    }
    // At a vertex that is not degenerate the extreme level lines lie along the binding
    // conditions: their dashes go over the bold lines so that both show.
    if (!s.Cone) return;
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = FanLineColor;
    for (const auto& [dx, dy] : {std::pair{ax, ay}, std::pair{bx, by}})
        if (const auto seg = LineInPicture(at, {dx, -dy}, frame_))
            DashedLine(canvas_, Nearest(seg->first), Nearest(seg->second), 6);
}

} // namespace tesselo
