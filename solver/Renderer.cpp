#include "Renderer.h"
#include "NumberText.h"
#include "PolyDraw.h"
#include "Target.h"
#include "Translate.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>
#include <utility>

namespace tesselo {

TBitmap MakeBrickPattern() {
    constexpr TColor mortar = MortarColor, brick = BrickColor;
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

std::string LevelLineLabel(const TTarget& t, const TVariableNames& names) {
    std::string s = "{";
    // Both coefficients positive and whole: the label as the sweep has always written it.
    if (t.Den != 1 || !names.Plain()) {
        s += LinearTargetText(t, " ", names);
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

TPoint VertexPixel(const TExactRegion& region, std::size_t i, const TFrame& frame) {
    return Nearest(ToPixels(region.Vertices[i], frame));
}

std::vector<TPoint> VertexPixels(const TExactRegion& region, const TFrame& frame) {
    std::vector<TPoint> v;
    v.reserve(region.Vertices.size());
    for (std::size_t i = 0; i < region.Vertices.size(); ++i)
        v.push_back(VertexPixel(region, i, frame));
    return v;
}

namespace {

// A pixel as one number, for sets of pixels.
std::uint64_t PixelKey(TPoint p) {
    return std::uint64_t(std::uint32_t(p.X)) << 32 | std::uint32_t(p.Y);
}

} // namespace

TRenderer::TRenderer() {
    backgroundCanvas_.Recorder = Recording(markShapes_);
}

TShapeList TRenderer::Shapes() const {
    TShapeList list{picture_.Width(), picture_.Height(), stillShapes_};
    list.Shapes.insert(list.Shapes.end(), markShapes_.begin(),
                       markShapes_.begin() + std::ptrdiff_t(shownMarks_));
    list.Shapes.insert(list.Shapes.end(), overShapes_.begin(), overShapes_.end());
    return list;
}

void TRenderer::SetRecording(bool on) {
    recording_ = on;
    canvas_.Recorder = Recording(stillShapes_);
    backgroundCanvas_.Recorder = Recording(markShapes_);
}

void TRenderer::SetPictureSize(int w, int h, double ratio) {
    ratio_ = std::max(ratio, 1.0);
    picture_.SetSize(w, h); // white: no shapes
    stillShapes_.clear();
    markShapes_.clear();
    overShapes_.clear();
    shownMarks_ = 0;
    canvas_.Recorder = Recording(stillShapes_);
}

// The picture becomes the background again, and so do its shapes.
void TRenderer::CopyBackground() {
    picture_.Assign(background_);
    overShapes_.clear();
    shownMarks_ = markShapes_.size();
}

bool TRenderer::Layout(std::span<const TCondition> conds, const TSolution& solution,
                       TShowOptions show, const TTarget& target) {
    show_ = show;
    region_.clear();
    // A new picture: what the canvas draws from here on is the still picture.
    stillShapes_.clear();
    markShapes_.clear();
    overShapes_.clear();
    shownMarks_ = 0;
    canvas_.Recorder = Recording(stillShapes_);
    const int w = picture_.Width(), h = picture_.Height();
    // The plain picture keeps its 11 pixels; with extras text grows with the picture.
    canvas_.Font.PixelHeight =
        show_.Any() ? LabelTextHeight(w, h, show_.Presentation, ratio_, show_.TextPercent) : 11;
    lineWidth_ =
        show_.Any() ? std::max(1, int(std::lround(ratio_))) * (show_.Presentation ? 2 : 1) : 1;
    std::vector<double> extents;
    for (const TExactPoint& v : solution.Region.Vertices)
        extents.push_back(std::max(v.X1.ToDouble(), v.X2.ToDouble()));
    const TRegionKind kind = solution.Region.Kind;
    const bool bounded = kind == TRegionKind::Polygon || kind == TRegionKind::Segment;
    frame_ = TFrame{};
    if (view_) {
        // The person's view: its frame as asked, the axes' numbers in margins of their own
        // (none when the picture has no room for them), the legend in a corner.
        frameDrawn_ = ChooseViewFrame(*view_, w, h, frame_);
        if (frameDrawn_ && show_.AxisNumbers) {
            MakeRoomForNumbers(canvas_, frame_);
            if (frame_.MinOx + 20 > w || frame_.MinOy + 20 > h) {
                show_.AxisNumbers = false;
                frame_.MinOx = OX;
                frame_.MinOy = OY;
            }
        }
    } else {
        frameDrawn_ = ChooseFrame(conds, extents, bounded, w, h, frame_);
    }
    if (!view_ && frameDrawn_ && show_.AxisNumbers) {
        MakeRoomForNumbers(canvas_, frame_);
        // A picture too small for the numbers' margins is drawn without them.
        if (!ChooseFrame(conds, extents, bounded, w, h, frame_)) {
            show_.AxisNumbers = false;
            frame_.Ox = OX;
            frame_.Oy = OY;
            ChooseFrame(conds, extents, bounded, w, h, frame_);
        }
    }
    // A legend that would cover the region or the answer (the optimal vertex or edge, the
    // unbounded arrow and its word) in every corner gets a strip of its own beside the region
    // instead: the scale is chosen as for a picture that much narrower. A bounded region ends
    // before the strip; an unbounded one is cut at it, the frame ending where the strip
    // starts. (Looked for only on regions of up to a thousand sides, where the test costs
    // little.)
    if (!view_ && frameDrawn_ && show_.Legend && kind != TRegionKind::Empty &&
        solution.Region.Vertices.size() <= 1000) {
        BuildLegend(conds, target);
        const TPoly poly = RegionPixels(solution.Region, frame_);
        const std::vector<TLabelBox> answer = AnswerBoxes(solution, target, true);
        auto covers = [&](TPoint c) {
            const TLabelBox box{"", c.X, c.Y, legend_.W, legend_.H};
            for (const TLabelBox& a : answer)
                if (a.Overlaps(box)) return true;
            for (const TPoint& p : poly)
                if (p.X >= c.X && p.X < c.X + legend_.W && p.Y >= c.Y && p.Y < c.Y + legend_.H)
                    return true;
            return AnyInsidePoly(poly, c.X, c.X + legend_.W, c.Y, c.Y + legend_.H, 4);
        };
        const std::vector<TPoint> corners = LegendCorners();
        if (poly.size() > 2 && !corners.empty() &&
            std::all_of(corners.begin(), corners.end(), covers)) {
            TFrame narrower = frame_;
            // Only while the problem keeps most of the picture's width.
            if (3 * (w - legend_.W - 8) >= 2 * w &&
                ChooseFrame(conds, extents, bounded, w - legend_.W - 8, h, narrower)) {
                if (bounded) narrower.W = w;
                frame_ = narrower;
            }
        }
        legendRows_.clear();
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
    if (frame_.W < picture_.Width()) { // the legend's strip beside the frame
        const TCanvasSaver saver(canvas_);
        canvas_.Brush.SetColor(clWhite);
        canvas_.FillRect(frame_.W, 0, picture_.Width(), picture_.Height());
    }
    DrawCoord(canvas_, frame_, show_.Name1, show_.Name2);
    placer_.Reset(frame_.W, frame_.H);
    for (TLabelBox b : AxisNameBoxes(canvas_, frame_, show_.Name1, show_.Name2)) {
        b.Boxed = show_.Any(); // written again on white over whatever reaches them
        placer_.Take(b);
    }
    covered_ = show_.Any() ? covered : std::vector<TLabelBox>{};
    for (const TLabelBox& b : covered_)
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
    conds_ = conds;
    if (show_.ConditionLines) {
        DrawConditionLines(canvas_, frame_, conds, lineWidth_);
        DrawSelectedLine(conds);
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

// The condition picked, its line again in its own colour and dash, three times as wide: it
// stands out from the others in colour and in greyscale alike.
void TRenderer::DrawSelectedLine(std::span<const TCondition> conds) {
    if (!selected_ || *selected_ >= conds.size()) return;
    const auto across = ConditionLineAcross(conds[*selected_], frame_);
    const auto seg = across ? InQuadrant(across->first, across->second, frame_) : std::nullopt;
    if (!seg) return;
    const TCanvasSaver saver(canvas_);
    const TLineStyle style = ConditionStyle(*selected_);
    canvas_.Pen.Color = style.Color;
    const TPoint a = Nearest(seg->first), b = Nearest(seg->second);
    // Centred on the line: one width to each side of it.
    const bool steep = std::abs(b.Y - a.Y) > std::abs(b.X - a.X);
    const int w = lineWidth_ * style.Width;
    const TPoint back = steep ? TPoint{-w, 0} : TPoint{0, -w};
    StyledLine(canvas_, {a.X + back.X, a.Y + back.Y}, {b.X + back.X, b.Y + back.Y}, style.Dash,
               3 * w);
}

// The region's own sides over the conditions' lines, two pixels wide.
void TRenderer::DrawRegionSides() {
    if (region_.empty()) return;
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = clBlack;
    std::vector<TPoint> offsets{{0, 0}, {1, 0}, {0, 1}};
    if (show_.Presentation) offsets.insert(offsets.end(), {{1, 1}, {2, 0}, {0, 2}, {2, 1}, {1, 2}});
    for (const TPoint d : offsets) {
        TPoly shifted = region_;
        for (TPoint& p : shifted)
            p = {p.X + d.X, p.Y + d.Y};
        canvas_.Polyline(shifted);
        canvas_.Line(shifted.back(), shifted.front());
    }
}

bool TRenderer::InView(TPoint p) const {
    return picture_.Contains(p.X, p.Y) &&
           (!frame_.View || (p.X >= frame_.AxisX() && p.Y <= frame_.AxisY()));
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
    // A circle on the same pixel as a later one is left out: the later one paints the same
    // pixels over whatever lay between, so the picture stays the same pixel for pixel
    // (1,000,000 vertices at 800 x 600 stand on a few thousand pixels).
    std::unordered_set<std::uint64_t> later;
    std::vector<bool> drawn(vertices.size());
    for (std::size_t i = vertices.size(); i-- > 0;)
        drawn[i] = later.insert(PixelKey(vertices[i])).second;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (drawn[i] && (!frame_.View || InView(vertices[i])))
            canvas_.Ellipse(vertices[i].X - 3, vertices[i].Y - 3, vertices[i].X + 3,
                            vertices[i].Y + 3);
}

// The axes' names again, on white, so that they stay readable over a region that reaches them.
void TRenderer::DrawAxisNames() {
    const TCanvasSaver saver(canvas_);
    canvas_.Brush.SetColor(clWhite);
    canvas_.Font.Color = clBlack;
    for (const TLabelBox& b : AxisNameBoxes(canvas_, frame_, show_.Name1, show_.Name2))
        canvas_.TextOut(b.X, b.Y, b.Text);
}

namespace {

// The optimum's value is the answer: bold, at twice the labels' size and smooth, so that it
// reads first from the back row and a text recogniser reads it off the saved picture too.
void ValueFont(TFont& font) {
    font.Bold = true;
    font.Smooth = true;
    font.PixelHeight *= 2;
}

// Clear space round the value, a quarter of its height: it reads as a word of its own, apart
// from the lines and the vertex numbers near the optimum. A line or a digit touching it turns
// "z = 14" into "z = 141" for a reader at the back, and into nothing for a text recogniser.
int ValuePad(int textHeight) {
    return std::max(2, textHeight / 4);
}

// "z = 36"; a long fraction followed by its decimal, "z = 3190000/54693 ≈ 58.33"; only the
// decimal, "z ≈ 58.33", where the fraction does not fit.
std::string ValueText(const TFraction& value, bool edge, bool decimalOnly) {
    std::string t = "z = " + value.Text();
    // The decimals with a point, exactly, as every picture's numbers.
    if (value.Den != 1 && decimalOnly)
        t = "z \u2248 " + HundredthsText(value);
    else if (value.Den != 1 && value.Text().size() > 5)
        t += " \u2248 " + HundredthsText(value);
    return edge ? Fill(Tr("Picture", "%1 on the whole edge"), {t}) : t;
}

// "3x1 + 2x2 ≤ 18", as a person writes it on paper; "3 chairs + 2 tables ≤ 18" in a file's
// names.
std::string LegendConditionText(const TCondition& c, const TVariableNames& names) {
    std::string rel = RelationText(c.Rel);
    if (rel == "<=")
        rel = "\u2264";
    else if (rel == ">=")
        rel = "\u2265";
    return LinearText(c.X1, c.X2, " ", names) + " " + rel + " " + std::to_string(c.Rhs);
}

// The sign of the target's gain along d: Max as it is, Min turned over. |C| <= 2^31 and the
// ray's components stay within 2^63, so each product is within 2^94.
int Gain(const TTarget& t, const TDirection& d) {
    const TInt128 g = TInt128(t.C1) * d.DX1 + TInt128(t.C2) * d.DX2;
    const int sign = g > 0 ? 1 : g < 0 ? -1 : 0;
    return t.Minimize ? -sign : sign;
}

// A line a to b, width pixels wide across its run.
void WideLine(TCanvas& canvas, TPoint a, TPoint b, int width) {
    StyledLine(canvas, a, b, {}, width);
}

// A line a to b in the style, at the picture's line width.
void LineInStyle(TCanvas& canvas, TPoint a, TPoint b, const TLineStyle& style, int lineWidth) {
    canvas.Pen.Color = style.Color;
    StyledLine(canvas, a, b, style.Dash, style.Width * lineWidth);
}

// A line a to b width pixels wide both across and along its run, centred on it: the optimal
// edge, which reads as a band whatever its slope.
void BandLine(TCanvas& canvas, TPoint a, TPoint b, int width) {
    for (int d = -(width / 2); d <= (width - 1) / 2; ++d) {
        canvas.Line({a.X + d, a.Y}, {b.X + d, b.Y});
        canvas.Line({a.X, a.Y + d}, {b.X, b.Y + d});
    }
}

} // namespace

std::optional<std::pair<TPoint, TPoint>> TRenderer::OptimumLineEnds(const TSolution& solution,
                                                                    TPixelPoint improving) const {
    const TPixelPoint at =
        ToPixels(solution.Region.Vertices[solution.Optimum.Optimal.front()], frame_);
    auto seg = LineInPicture(at, {-improving.Y, improving.X}, frame_);
    // With extras the level line keeps to the quadrant, out of the axes' numbers.
    if (seg && show_.AxisNumbers) seg = InQuadrant(seg->first, seg->second, frame_);
    if (!seg) return std::nullopt;
    return std::pair{Nearest(seg->first), Nearest(seg->second)};
}

std::optional<std::pair<TPoint, TPoint>>
TRenderer::OptimalEdgeEnds(const TSolution& solution) const {
    const TExactOptimum& optimum = solution.Optimum;
    if (optimum.Kind != TOptimumKind::Edge) return std::nullopt;
    const TPoint a = VertexPixel(solution.Region, optimum.Optimal.front(), frame_);
    TPoint b = optimum.Optimal.size() > 1
                   ? VertexPixel(solution.Region, optimum.Optimal.back(), frame_)
                   : a;
    if (optimum.Ray) {
        const auto seg =
            LineInPicture(ToPixels(solution.Region.Vertices[optimum.Optimal.front()], frame_),
                          {double(optimum.Ray->DX1), -double(optimum.Ray->DX2)}, frame_);
        if (seg) b = Nearest(seg->second);
    }
    return std::pair{a, b};
}

void TRenderer::TakeInk(const TSolution& solution, const TTarget& target) {
    // The lines still to come are drawn on a copy of the picture, so that the labels keep off
    // them as they keep off the lines already drawn.
    scratch_.Assign(picture_);
    TCanvas scratch(scratch_);
    scratch.Pen.Color = clBlack;
    const TExactOptimum& optimum = solution.Optimum;
    if (show_.OptimumLine && optimum.Value)
        if (const auto ends = OptimumLineEnds(solution, Improving(target)))
            WideLine(scratch, ends->first, ends->second, LevelLineStyle().Width * lineWidth_);
    if (const auto edge = OptimalEdgeEnds(solution))
        BandLine(scratch, edge->first, edge->second, OptimalEdgeStyle().Width * lineWidth_);
    // The sweep marks where its line meets an edge with a square reaching two pixels from
    // the region's side.
    if (region_.size() > 1)
        for (const TPoint d : {TPoint{-2, 0}, TPoint{-1, 0}, TPoint{1, 0}, TPoint{2, 0},
                               TPoint{0, -2}, TPoint{0, -1}, TPoint{0, 1}, TPoint{0, 2}}) {
            TPoly shifted = region_;
            for (TPoint& p : shifted)
                p = {p.X + d.X, p.Y + d.Y};
            scratch.Polyline(shifted);
            scratch.Line(shifted.back(), shifted.front());
        }
    if (show_.SensitivityFan && solution.Sensitivity) {
        for (const auto& [a, b] : bindingLines_)
            for (int d = -1; d <= 1; ++d) {
                scratch.Line({a.X + d, a.Y}, {b.X + d, b.Y});
                scratch.Line({a.X, a.Y + d}, {b.X, b.Y + d});
            }
        if (const auto& cone = solution.Sensitivity->Cone) {
            const TPixelPoint at =
                ToPixels(solution.Region.Vertices[solution.Sensitivity->Vertex], frame_);
            // The fan's extreme level lines, along (-c2, c1) of each extreme target.
            for (const auto& t : {cone->From, cone->To})
                if (const auto seg = LineInPicture(at, {-double(t.DX2), -double(t.DX1)}, frame_))
                    scratch.Line(Nearest(seg->first), Nearest(seg->second));
        }
    }
    if (solution.Integer && solution.Integer->Point) {
        const TPixelPoint at = ToPixels(*solution.Integer->Point, frame_);
        const TPixelPoint n = Improving(target);
        if (const auto seg = LineInPicture(at, {-n.Y, n.X}, frame_))
            scratch.Line(Nearest(seg->first), Nearest(seg->second));
    }
    for (int y = 0; y < scratch_.Height(); ++y)
        placer_.TakeRow(y, scratch_.Row(y), scratch_.Width(), [](TColor c) {
            return c != clWhite && c != BrickColor && c != MortarColor;
        });
}

// An arrow from the vertex where the ray along which the target grows starts, a quarter of
// the picture long (less where the picture ends first), with "unbounded" at its head.
std::optional<TRenderer::TArrow> TRenderer::UnboundedArrow(const TSolution& solution,
                                                           const TTarget& target) const {
    const TExactRegion& r = solution.Region;
    if (solution.Optimum.Kind != TOptimumKind::Unbounded || r.Vertices.empty()) return {};
    const bool out = Gain(target, r.OutRay) > 0;
    const TDirection ray = out ? r.OutRay : r.InRay;
    const TPixelPoint from = ToPixels(out ? r.Vertices.back() : r.Vertices.front(), frame_);
    const double dx = double(ray.DX1), dy = -double(ray.DX2), len = std::hypot(dx, dy);
    if (len == 0) return {};
    const double ux = dx / len, uy = dy / len;
    const double want = std::min(frame_.W, frame_.H) / 4.0;
    // How far the ray stays within the quadrant, 8 pixels short of its edges.
    double reach = want;
    if (ux > 0) reach = std::min(reach, (frame_.W - 8 - from.X) / ux);
    if (ux < 0) reach = std::min(reach, (frame_.AxisX() + 8 - from.X) / ux);
    if (uy > 0) reach = std::min(reach, (frame_.AxisY() - 8 - from.Y) / uy);
    if (uy < 0) reach = std::min(reach, (8 - from.Y) / uy);
    if (reach < 12) return {}; // the ray leaves the picture at once: no room for an arrow
    TArrow a;
    a.From = Nearest(from);
    a.To = Nearest({from.X + ux * reach, from.Y + uy * reach});
    const double head = 8 + 4 * lineWidth_;
    a.Left = Nearest({a.To.X - head * ux + head / 2 * uy, a.To.Y - head * uy - head / 2 * ux});
    a.Right = Nearest({a.To.X - head * ux - head / 2 * uy, a.To.Y - head * uy + head / 2 * ux});
    a.Direction = {ux, uy};
    return a;
}

void TRenderer::DrawUnboundedArrow(const TSolution& solution, const TTarget& target) {
    const auto a = UnboundedArrow(solution, target);
    if (!a) return;
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = clRed;
    WideLine(canvas_, a->From, a->To, lineWidth_ + 1);
    WideLine(canvas_, a->To, a->Left, lineWidth_ + 1);
    WideLine(canvas_, a->To, a->Right, lineWidth_ + 1);
    arrowHead_ = {{double(a->To.X), double(a->To.Y)}, a->Direction};
}

namespace {

// Boxes of about size pixels along a line from a to b, every half size: what a label must not
// cover of the line.
void ForEachBoxAlong(TPoint a, TPoint b, int size, const std::function<void(TLabelBox)>& f) {
    const double len = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
    const int n = std::max(1, int(std::min(len / std::max(1, size / 2), 4096.0)));
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const int x = RoundHalfAway(a.X + t * (double(b.X) - a.X)),
                  y = RoundHalfAway(a.Y + t * (double(b.Y) - a.Y));
        f({"", x - size / 2, y - size / 2, size, size});
    }
}

} // namespace

std::vector<TLabelBox> TRenderer::AnswerBoxes(const TSolution& solution, const TTarget& target,
                                              bool withArrowWord) const {
    std::vector<TLabelBox> boxes;
    if (!frameDrawn_) return boxes;
    auto add = [&](TLabelBox b) { boxes.push_back(b); };
    const int r = 4 + lineWidth_;
    for (std::size_t i : solution.Optimum.Optimal)
        if (i < solution.Region.Vertices.size()) {
            const TPoint v = VertexPixel(solution.Region, i, frame_);
            add({"", v.X - r, v.Y - r, 2 * r + 1, 2 * r + 1});
        }
    if (const auto edge = OptimalEdgeEnds(solution))
        ForEachBoxAlong(edge->first, edge->second, 2 * r, add);
    if (const auto a = UnboundedArrow(solution, target)) {
        ForEachBoxAlong(a->From, a->To, 2 * r, add);
        for (TPoint end : {a->Left, a->Right})
            ForEachBoxAlong(a->To, end, 2 * r, add);
        if (withArrowWord) {
            // Where the word may go: as far round the head as the placer looks.
            const std::string t = Tr("Picture", "unbounded");
            const int w = LabelWidth(canvas_, t) + 26, h = LabelHeight(canvas_) + 26;
            add({"", a->To.X - w, a->To.Y - h, 2 * w, 2 * h});
        }
    }
    return boxes;
}

// The legend: the target and the conditions, as many as a third of the picture's height
// holds (the rest counted), in a corner of the quadrant where it covers the least of the
// region, on white.
void TRenderer::BuildLegend(std::span<const TCondition> conds, const TTarget& target) {
    legendRows_.clear();
    const std::string sense = target.Minimize ? Tr("Picture", "Min") : Tr("Picture", "Max");
    const TVariableNames names = show_.Names();
    // The target's row has the level line's sample.
    legendRows_.push_back(
        {sense + " z = " + TargetText(target, " ", names), clBlack, true, LevelLineStyle()});
    const int rowH = canvas_.TextHeight("0");
    const auto most = std::size_t(std::max(2, frame_.H / 3 / std::max(rowH, 1)));
    const std::size_t shown = conds.size() + 1 <= most ? conds.size() : most - 2;
    for (std::size_t i = 0; i < shown; ++i)
        legendRows_.push_back({ConditionNumberText(i) + " " + LegendConditionText(conds[i], names),
                               ConditionColor(i), true, ConditionStyle(i), selected_ == i});
    if (shown < conds.size())
        legendRows_.push_back({Fill(Tr("Picture", "... and %1 more conditions"),
                                    {std::to_string(conds.size() - shown)}),
                               clBlack,
                               false,
                               {}});
    const int sample = 3 * rowH; // the line's sample left of each condition
    int textW = 0;
    for (const TLegendRow& r : legendRows_)
        textW = std::max(textW, canvas_.TextWidth(r.Text) + (r.Sample ? sample + 4 : 0));
    // Four pixels of white before the rows and more after them.
    const int w = textW + 14, h = int(legendRows_.size()) * rowH + 6;
    legend_ = {legendRows_.front().Text, 0, 0, w, h, true, clBlack};
}

std::vector<TPoint> TRenderer::LegendCorners() const {
    const int w = legend_.W, h = legend_.H;
    const int top = std::max(canvas_.TextHeight("x2") + 2, 8);
    // A frame narrower than the picture leaves the legend its strip on the right.
    if (frame_.W < picture_.Width()) {
        if (frame_.W + 4 + w > picture_.Width() || top + h > frame_.AxisY()) return {};
        return {{frame_.W + 4, top}};
    }
    const int bottom = frame_.AxisY() - canvas_.TextHeight("x1") - 12 - h;
    std::vector<TPoint> corners;
    for (const TPoint c : {TPoint{frame_.W - w - 4, top}, TPoint{frame_.W - w - 4, bottom},
                           TPoint{frame_.AxisX() + canvas_.TextWidth("x2") + 16, top}}) {
        if (c.X < frame_.AxisX() + 2 || c.X + w > frame_.W || c.Y < 0 || c.Y + h > frame_.AxisY())
            continue;
        const TLabelBox box{"", c.X, c.Y, w, h};
        if (std::any_of(covered_.begin(), covered_.end(),
                        [&](const TLabelBox& b) { return b.Overlaps(box); }))
            continue; // under the window's own controls
        corners.push_back(c);
    }
    return corners;
}

// The legend: the target and the conditions, as many as a third of the picture's height
// holds (the rest counted), in a corner of the quadrant where it covers the least of the
// region (Layout leaves a strip beside the region when no corner is free), on white.
void TRenderer::PlaceLegend(std::span<const TCondition> conds, const TTarget& target) {
    BuildLegend(conds, target);
    const int w = legend_.W, h = legend_.H;
    long best = -1;
    const TLabelBox size = legend_;
    for (const TPoint c : LegendCorners()) {
        // Never over the answer; the region's pixels under it weigh far more than lines and
        // labels.
        if (placer_.Forbidden({"", c.X, c.Y, w, h})) continue;
        long cost = 0;
        for (int y = c.Y; y < c.Y + h; ++y)
            for (int x = c.X; x < c.X + w; ++x) {
                const TColor p = picture_.Pixel(x, y);
                cost += p == BrickColor || p == MortarColor ? 1000 : p != clWhite ? 1 : 0;
            }
        if (best < 0 || cost < best) {
            best = cost;
            legend_ = size;
            legend_.X = c.X;
            legend_.Y = c.Y;
        }
    }
    if (best < 0) { // no corner holds it: the picture is too small for a legend
        legendRows_.clear();
        return;
    }
    placer_.Take(legend_);
    DrawLegend();
}

void TRenderer::DrawLegend() {
    if (legendRows_.empty()) return;
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = clGray;
    canvas_.Brush.SetColor(clWhite);
    canvas_.Rectangle(legend_.X, legend_.Y, legend_.X + legend_.W, legend_.Y + legend_.H);
    canvas_.Brush.SetStyle(TBrushStyle::Clear);
    const int rowH = canvas_.TextHeight("0"), sample = 3 * rowH;
    int y = legend_.Y + 3;
    for (const TLegendRow& r : legendRows_) {
        int x = legend_.X + 4;
        if (r.Selected) { // a light band behind the picked condition's row, framed in its colour
            const TCanvasSaver band(canvas_);
            canvas_.Pen.Color = r.Color;
            canvas_.Brush.SetColor(SelectedRowShade);
            canvas_.Rectangle(legend_.X + 1, y - 1, legend_.X + legend_.W - 1, y + rowH + 1);
        }
        if (r.Sample) {
            const int my = y + rowH / 2;
            LineInStyle(canvas_, {x, my}, {x + sample - 1, my}, r.Style, lineWidth_);
            x += sample + 4;
        }
        canvas_.Font.Color = r.Color;
        canvas_.TextOut(x, y, r.Text);
        y += rowH;
    }
}

// Where the optimum's value and the vertex numbers go. With no extras shown, each number
// stands where the method has always put it, right of its vertex; otherwise it goes outside
// the region, where no other label, line or vertex is, or on a box of its own.
void TRenderer::PlaceLabels(const TSolution& solution, const TTarget& target) {
    const TExactRegion& exact = solution.Region;
    const TExactOptimum& optimum = solution.Optimum;
    const std::vector<TPoint> vertices = VertexPixels(exact, frame_);
    vertexLabels_.clear();
    valueLabel_ = {};
    valuePad_ = 0;
    valueHeight_ = 0;
    conditionNumbers_.clear();
    leftOut_.clear();
    notes_.clear();
    legendRows_.clear();
    const std::span<const TCondition> conds = std::exchange(conds_, {});
    // A region of many vertices has more numbers than room. There, a vertex on the same pixel
    // as one whose number was looked for already goes without: the two are one point on the
    // picture, and the second number could only stand on or beside the first. 1,000,000
    // vertices at 800 x 600 stand on a few thousand pixels; looking for room for every number
    // was a third of the picture's time with extras, and writing 600 numbers over each other
    // on the plain picture two thirds of its time, for a red blot where nothing reads.
    const bool crowded = vertices.size() > 64;
    std::unordered_set<std::uint64_t> tried;
    if (!show_.Any()) {
        const int th = canvas_.TextHeight("0");
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            if (crowded && !tried.insert(PixelKey(vertices[i])).second) continue;
            const std::string t = std::to_string(i);
            vertexLabels_.push_back({t, Held(std::int64_t{vertices[i].X} + 5), vertices[i].Y,
                                     canvas_.TextWidth(t), th});
        }
        return;
    }
    if (!frameDrawn_) return;
    const int th = LabelHeight(canvas_);
    arrowHead_.reset();
    if (optimum.Kind == TOptimumKind::Unbounded) DrawUnboundedArrow(solution, target);
    TakeInk(solution, target);
    // The answer itself: no label goes over the optimal vertex, the optimal edge or the arrow.
    for (const TLabelBox& b : AnswerBoxes(solution, target, false))
        placer_.Forbid(b);
    if (arrowHead_) {
        const std::string t = Tr("Picture", "unbounded");
        placer_.SetColor(LabelRed);
        const TLabelBox word =
            placer_.Place(t, LabelWidth(canvas_, t), th, arrowHead_->first, arrowHead_->second, {});
        notes_.push_back({word, LabelRed});
        placer_.Forbid(word);
    }
    for (const TPoint& v : vertices)
        placer_.Block(v.X - 3, v.Y - 3, 7, 7);
    if (show_.Legend) PlaceLegend(conds, target);
    if (show_.ConditionLines) {
        conditionNumbers_ = PlaceConditionNumbers(canvas_, frame_, conds, placer_);
        for (const TColoredLabel& n : conditionNumbers_)
            DrawLabel(canvas_, n.Box, n.Color);
    }
    if (exact.Kind == TRegionKind::Empty) {
        const std::string t = Tr("Picture", "no feasible point");
        placer_.SetColor(LabelRed);
        const TPixelPoint middle{(frame_.AxisX() + frame_.W) / 2.0, frame_.AxisY() / 2.0};
        notes_.push_back(
            {placer_.Place(t, LabelWidth(canvas_, t), th, middle, {0, -1}, {}), LabelRed});
    }
    for (const auto& [box, color] : notes_)
        DrawLabel(canvas_, box, color);
    if (show_.OptimumLine && optimum.Value) {
        const TPixelPoint n = Improving(target);
        TPixelPoint at = ToPixels(exact.Vertices[optimum.Optimal.front()], frame_);
        if (optimum.Optimal.size() > 1) { // the middle of an optimal edge
            const TPixelPoint b = ToPixels(exact.Vertices[optimum.Optimal.back()], frame_);
            at = {(at.X + b.X) / 2, (at.Y + b.Y) / 2};
        }
        // Out of a view the value goes to the edge the optimum lies beyond, not wherever the
        // region leaves room.
        if (frame_.View) {
            at.X = std::clamp(at.X, frame_.AxisX() + 2.0,
                              std::max(frame_.AxisX() + 2.0, frame_.W - 3.0));
            at.Y = std::clamp(at.Y, 2.0, std::max(2.0, frame_.AxisY() - 3.0));
        }
        PlaceValueLabel(*optimum.Value, optimum.Kind == TOptimumKind::Edge, at, n);
    }
    double cx = 0, cy = 0;
    for (const TPoint& p : region_)
        cx += p.X, cy += p.Y;
    if (!region_.empty()) cx /= double(region_.size()), cy /= double(region_.size());
    // With many vertices each number goes only where it is free, outward from the middle,
    // and the ones that find no room are left out.
    placer_.SetColor(LabelRed);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (crowded && !tried.insert(PixelKey(vertices[i])).second) {
            if (!frame_.View || InView(vertices[i])) leftOut_.push_back(i);
            continue;
        }
        const std::string t = std::to_string(i);
        const TPixelPoint v{double(vertices[i].X), double(vertices[i].Y)};
        const TPixelPoint out{v.X - cx, v.Y - cy};
        // A vertex off the picture has no number on it; out of a view, it is not missed.
        if (!InView(vertices[i])) {
            if (!frame_.View) leftOut_.push_back(i);
        } else if (!crowded) {
            vertexLabels_.push_back(placer_.Place(t, LabelWidth(canvas_, t), th, v, out, region_));
        } else if (const auto b = placer_.PlaceIfFree(t, LabelWidth(canvas_, t), th, v, out)) {
            vertexLabels_.push_back(*b);
        } else {
            leftOut_.push_back(i);
        }
    }
}

// The value at its full size outside the region where it finds a free place; else smaller, a
// step at a time down to the labels' own size, first outside the region, then anywhere free;
// else at the labels' size where it overlaps least. The answer (the optimal vertex and edge)
// is never under it, and a value too long for the picture keeps only its decimal.
void TRenderer::PlaceValueLabel(const TFraction& value, bool edge, TPixelPoint at,
                                TPixelPoint improving) {
    placer_.SetColor(clRed);
    const int labelHeight = canvas_.Font.PixelHeight;
    TFont full = canvas_.Font;
    ValueFont(full);
    // The sizes tried: the full one, then smaller a quarter at a time to the labels' own, and
    // on to the plain picture's 11 pixels as the last resort of a small picture.
    std::vector<int> heights;
    for (int h = full.PixelHeight; h > labelHeight; h = std::max(labelHeight, h * 3 / 4))
        heights.push_back(h);
    heights.push_back(labelHeight);
    if (labelHeight > 11) heights.push_back(11);
    struct TVariant {
        std::string Text;
        int Height, W, H, Pad;
    };
    std::vector<TVariant> variants;
    const TCanvasSaver saver(canvas_);
    // The whole text at every size, then (an optimal edge) the value alone, "z = 16", which
    // the edge drawn in its own style still says is the whole edge's.
    for (const bool brief : {false, true}) {
        if (brief && !edge) break;
        for (const int height : heights) {
            canvas_.Font = full;
            canvas_.Font.PixelHeight = height;
            TVariant v{ValueText(value, edge && !brief, false), height, 0, 0, 0};
            v.Pad = ValuePad(canvas_.TextHeight(v.Text));
            v.W = LabelWidth(canvas_, v.Text) + 2 * v.Pad;
            if (v.W > frame_.W - 4) { // too long for the picture: the decimal alone
                v.Text = ValueText(value, edge && !brief, true);
                v.W = LabelWidth(canvas_, v.Text) + 2 * v.Pad;
            }
            v.H = canvas_.TextHeight(v.Text) + 2 + 2 * v.Pad;
            variants.push_back(v);
        }
    }
    auto take = [&](const TVariant& v, const TLabelBox& b) {
        valueLabel_ = b;
        valuePad_ = v.Pad;
        valueHeight_ = v.Height;
    };
    // Near the optimum first, then further out the way the target improves.
    const double len = std::hypot(improving.X, improving.Y);
    const TPixelPoint unit =
        len > 0 ? TPixelPoint{improving.X / len, improving.Y / len} : TPixelPoint{0.7071, -0.7071};
    std::vector<TPixelPoint> anchors;
    for (const double away : {0.0, 40.0, 80.0, 140.0})
        anchors.push_back({at.X + unit.X * away, at.Y + unit.Y * away});
    // Inside the region, its middle is the roomiest place.
    TPixelPoint middle{0, 0};
    for (const TPoint& p : region_)
        middle.X += p.X / double(region_.size()), middle.Y += p.Y / double(region_.size());
    for (const bool outside : {true, false}) {
        if (!outside && !region_.empty()) anchors.push_back(middle);
        for (const TVariant& v : variants)
            for (const TPixelPoint& anchor : anchors)
                if (const auto b = placer_.PlaceIfFree(v.Text, v.W, v.H, anchor, improving,
                                                       outside ? region_ : TPoly{})) {
                    take(v, *b);
                    return;
                }
    }
    // No free place: on its box where it covers the least, never over the answer.
    for (const TVariant& v : variants)
        if (const auto b = placer_.PlaceBoxed(v.Text, v.W, v.H, at, improving)) {
            take(v, *b);
            return;
        }
    const TVariant& v = variants.back();
    take(v, placer_.Place(v.Text, v.W, v.H, at, improving, region_));
}

void TRenderer::DrawValueLabel() {
    const TCanvasSaver saver(canvas_);
    ValueFont(canvas_.Font);
    if (valueHeight_ > 0) canvas_.Font.PixelHeight = valueHeight_;
    DrawLabel(canvas_, valueLabel_, clRed, valuePad_);
}

std::vector<TLabelBox> TRenderer::Labels() const {
    if (!show_.Any()) {
        std::vector<TLabelBox> all = AxisNameBoxes(canvas_, frame_, show_.Name1, show_.Name2);
        all.insert(all.end(), vertexLabels_.begin(), vertexLabels_.end());
        return all;
    }
    return placer_.Labels();
}

void TRenderer::StartSweep(const TTarget& target) {
    levelLabel_ = LevelLineLabel(target, show_.Names());
    pictureIsBackground_ = false;
    background_.Assign(picture_);
    lastMark_ = {INT32_MIN, INT32_MIN};
    // Whatever the picture holds is the still picture from here on.
    if (!markShapes_.empty() || !overShapes_.empty()) stillShapes_ = Shapes().Shapes;
    backgroundCanvas_ = TCanvas(background_, Recording(markShapes_));
    backgroundCanvas_.Brush.SetColor(clBlack);
    // From here on the picture is the background with the sweep over it.
    markShapes_.clear();
    overShapes_.clear();
    shownMarks_ = 0;
    canvas_.Recorder = Recording(overShapes_);
}

// The vertex numbers in red, on the picture without a box (with extras, on one where they
// found no free place), and the legend over everything else.
void TRenderer::DrawVertexLabels() {
    if (show_.Any()) {
        for (const TLabelBox& b : vertexLabels_)
            DrawLabel(canvas_, b, LabelRed);
        // The numbers on boxes of their own stand where lines pass: over the level line too.
        for (const TColoredLabel& n : conditionNumbers_)
            if (n.Box.Boxed) DrawLabel(canvas_, n.Box, n.Color);
        DrawAxisNames(); // over the level line
        DrawLegend();
        return;
    }
    const TCanvasSaver saver(canvas_);
    canvas_.Font.Color = clRed;
    canvas_.Brush.SetStyle(TBrushStyle::Clear);
    std::vector<TCanvas::TTextAt> texts;
    texts.reserve(vertexLabels_.size());
    for (const TLabelBox& b : vertexLabels_)
        texts.push_back({b.X, b.Y, b.Text, b.W}); // measured in this font when placed
    canvas_.TextOut(texts);
}

void TRenderer::EndWithoutSweep(bool optimumLineFollows) {
    // Copying the background back over an unchanged picture would cost a whole bitmap.
    pictureIsBackground_ = optimumLineFollows;
    if (!optimumLineFollows) DrawVertexLabels();
}

// With extras the moving line's label is left out where it would run over a label of the
// still picture (a condition's number, the legend).
bool TRenderer::HidesALabel(int x, int y, const std::string& text) const {
    return show_.Any() &&
           placer_.MeetsLabel({text, x, y, canvas_.TextWidth(text), canvas_.TextHeight(text)});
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
        // The plain picture's line is the method's thin one; with extras it is the level line
        // in its own style, told apart from every condition's.
        auto level = [&](TPoint a, TPoint b) {
            if (show_.Any())
                LineInStyle(canvas_, a, b, LevelLineStyle(), lineWidth_);
            else
                canvas_.Line(a, b);
        };
        if (sweep.Classic()) {
            const TPoint d = sweep.Drawn();
            level({d.X, frame_.AxisY()}, {frame_.Ox, d.Y});
            // With extras the label stays within the picture's top.
            const int y = show_.Any() ? std::max(0, d.Y - 10) : d.Y - 10;
            if (!HidesALabel(frame_.Ox + 10, y, label)) canvas_.TextOut(frame_.Ox + 10, y, label);
        } else {
            const TPixelPoint n = sweep.Direction();
            if (const auto seg = LineInPicture(sweep.LevelPoint(), {-n.Y, n.X}, frame_)) {
                const TPoint a = Nearest(seg->first), b = Nearest(seg->second);
                level(a, b);
                // The label beside the line's upper end, kept within the picture.
                const TPoint top = a.Y < b.Y ? a : b;
                const int x =
                    std::clamp(top.X + 10, 0, std::max(0, frame_.W - canvas_.TextWidth(label)));
                const int y = std::clamp(top.Y + 4, 0, std::max(0, frame_.AxisY() - 14));
                if (!HidesALabel(x, y, label)) canvas_.TextOut(x, y, label);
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
    if (!std::exchange(pictureIsBackground_, false)) CopyBackground();
    {
        const TCanvasSaver saver(canvas_);
        if (const auto ends = OptimumLineEnds(solution, improving))
            LineInStyle(canvas_, ends->first, ends->second, LevelLineStyle(), lineWidth_);
    }
    DrawValueLabel();
    DrawVertexLabels();
}

void TRenderer::DrawOptimalEdge(const TSolution& solution) {
    const auto ends = OptimalEdgeEnds(solution);
    if (!ends) return;
    const auto [a, b] = *ends;
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = OptimalEdgeStyle().Color;
    BandLine(canvas_, a, b, OptimalEdgeStyle().Width * lineWidth_);
}

void TRenderer::DrawOptimalVertices(const TSolution& solution) {
    const TCanvasSaver saver(canvas_);
    canvas_.Pen.Color = clBlack;
    canvas_.Brush.SetColor(clRed);
    for (std::size_t i : solution.Optimum.Optimal) {
        const TPoint v = VertexPixel(solution.Region, i, frame_);
        canvas_.Rectangle(v.X - 2, v.Y - 2, v.X + 2, v.Y + 2);
    }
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
        // The whole points of the box the picture shows, from its axes to its far edges.
        const auto x1lo = std::max<std::int64_t>(
            0, std::int64_t(std::ceil(frame_.Units(std::int64_t{frame_.AxisX()} - frame_.Ox))));
        const auto x2lo = std::max<std::int64_t>(
            0, std::int64_t(std::ceil(frame_.Units(frame_.OriginY() - frame_.AxisY()))));
        const auto x1hi = std::int64_t(std::floor(frame_.Units(frame_.W - frame_.Ox)));
        const auto x2hi = std::int64_t(std::floor(frame_.Units(frame_.OriginY())));
        const TLatticePoints dots =
            IntegerPointsIn(solution.Region, x1lo, x1hi, x2lo, x2hi, IntegerDotCap);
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
    // Dotted and wide, in a style no condition's line and no side of the region has.
    const TLineStyle style = IntegerHullStyle();
    for (std::size_t i = 0; i + 1 < outline.size() + (outline.size() > 2 ? 1 : 0); ++i)
        LineInStyle(canvas_, outline[i], outline[(i + 1) % outline.size()], style, lineWidth_);
}

void TRenderer::DrawIntegerOptimum(const TSolution& solution, const TTarget& target) {
    if (!solution.Integer || !solution.Integer->Point || !frameDrawn_) return;
    const TPixelPoint at = ToPixels(*solution.Integer->Point, frame_);
    const TPoint c = Nearest(at);
    const TCanvasSaver saver(canvas_);
    const TPixelPoint n = Improving(target);
    if (const auto seg = LineInPicture(at, {-n.Y, n.X}, frame_))
        LineInStyle(canvas_, Nearest(seg->first), Nearest(seg->second), IntegerLevelStyle(),
                    lineWidth_);
    canvas_.Pen.Color = IntegerColor;
    canvas_.Brush.SetStyle(TBrushStyle::Clear);
    for (int r : {6, 7})
        canvas_.Ellipse(c.X - r, c.Y - r, c.X + r, c.Y + r);
    const std::string t = "z = " + solution.Integer->Value->Text();
    // Beside the ring, on the side away from the improving direction (the LP optimum's value
    // lies the other way).
    if (!show_.Any()) {
        const TLabelBox box = placer_.Place(t, canvas_.TextWidth(t), canvas_.TextHeight("0"),
                                            {double(c.X), double(c.Y)}, {-n.X, -n.Y}, {});
        canvas_.Font.Color = IntegerColor;
        canvas_.TextOut(box.X, box.Y, box.Text);
        return;
    }
    placer_.SetColor(IntegerColor);
    DrawLabel(canvas_,
              placer_.Place(t, LabelWidth(canvas_, t), LabelHeight(canvas_),
                            {double(c.X), double(c.Y)}, {-n.X, -n.Y}, {}),
              IntegerColor);
}

void DrawBranchNode(TCanvas& canvas, const TFrame& frame, const TExactRegion& sub,
                    const TBranchNode& node) {
    const TCanvasSaver saver(canvas);
    if (sub.Kind != TRegionKind::Empty) {
        canvas.Pen.Color = IntegerColor;
        canvas.Brush.SetColor(BranchShade);
        const TPoly shade = RegionPixels(sub, frame);
        if (!shade.empty()) canvas.Polygon(shade);
    }
    for (const TCondition& c : BoundConditions(node))
        if (const auto line = ConditionLineAcross(c, frame)) {
            canvas.Pen.Color = clRed;
            DashedLine(canvas, Nearest(line->first), Nearest(line->second), 0);
        }
    if (node.LpOptimum) {
        const TPoint p = Nearest(ToPixels(*node.LpOptimum, frame));
        canvas.Pen.Color = clBlack;
        canvas.Brush.SetColor(clRed);
        canvas.Rectangle(p.X - 3, p.Y - 3, p.X + 3, p.Y + 3);
    }
}

void TRenderer::DrawBranchNode(const TExactRegion& sub, const TBranchNode& node) {
    tesselo::DrawBranchNode(canvas_, frame_, sub, node);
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
    if (s.Cone) {
        const TCanvasSaver saver(canvas_);
        canvas_.Pen.Color = FanLineColor;
        for (const auto& [dx, dy] : {std::pair{ax, ay}, std::pair{bx, by}})
            if (const auto seg = LineInPicture(at, {dx, -dy}, frame_))
                DashedLine(canvas_, Nearest(seg->first), Nearest(seg->second), 6);
    }
    // The labels again over the shade, which would dim them.
    if (show_.Any()) {
        DrawValueLabel();
        DrawVertexLabels();
    }
}

} // namespace tesselo
