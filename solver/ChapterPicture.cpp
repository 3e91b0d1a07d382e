/*
 * Exact solver results become canvas marks here. For the drawings over the method's picture, Pixel
 * turns an exact point into a pixel through the shared TFrame, and Dot and Arrow put the marks
 * there. Later calls paint over earlier ones, so the order of drawing inside each function decides
 * what stays visible. DrawMixedNode builds on DrawWholeLines, while DualPicture runs a complete
 * graphical method on a host of its own and hands back its bitmap. The parametric plot uses no
 * TFrame: PlotPieces brings both kinds of answer to one piece type, and DrawParametricPlot works
 * out its own scale from those pieces.
 */
#include "ChapterPicture.h"
#include "Decorations.h"
#include "HeadlessHost.h"
#include "LatticeMath.h"
#include "Picture.h"
#include "Renderer.h"
#include "Translate.h"
#include <algorithm>
#include <cmath>

namespace tesselo {

namespace {

constexpr TColor PathColor = RGB(20, 60, 170);     // feasible basic solutions and pivots
constexpr TColor OutsideColor = RGB(200, 30, 30);  // Phase I's points outside the region
constexpr TColor CutColor = RGB(150, 40, 150);     // the cut's line and its removed piece
constexpr TColor GradientColor = RGB(200, 120, 0); // the target's gradient

// Different exact points can land on the same pixel, so callers that draw between two results
// compare the pixels, not the fractions.
TPoint Pixel(const TFrame& frame, const TExactPoint& p) {
    return {frame.X(p.X1.ToDouble()), frame.Y(p.X2.ToDouble())};
}

// The box's right and bottom edges are exclusive, hence the + 1: p.X = 10 with r = 3 gives 7 to
// 14, seven pixels with 10 in the middle.
void Dot(TCanvas& canvas, TPoint p, int r, TColor color, bool filled) {
    const TCanvasSaver saver(canvas);
    canvas.Pen.Color = color;
    canvas.Brush.SetColor(color);
    if (!filled) canvas.Brush.SetStyle(TBrushStyle::Clear);
    canvas.Ellipse(p.X - r, p.Y - r, p.X + r + 1, p.Y + r + 1);
}

// A line from a to b with an arrow head at b.
void Arrow(TCanvas& canvas, TPoint a, TPoint b, TColor color) {
    const TCanvasSaver saver(canvas);
    canvas.Pen.Color = color;
    canvas.Brush.SetColor(color);
    canvas.Line(a, b);
    const double dx = b.X - a.X, dy = b.Y - a.Y, len = std::hypot(dx, dy);
    // The ends are whole pixels, so this means a equals b: there is no direction for a head, and
    // the divisions below would be by zero.
    if (len < 1) return;
    // (ux, uy) points along the line and (uy, -ux) across it. The head's base lies 8 pixels back
    // from b and 4 to each side: from (0, 0) to (20, 0) the corners are (20, 0), (12, -4) and (12,
    // 4).
    const double ux = dx / len, uy = dy / len, head = 8, half = 4;
    const TPoint tip[3] = {b,
                           {int(std::lround(b.X - head * ux + half * uy)),
                            int(std::lround(b.Y - head * uy - half * ux))},
                           {int(std::lround(b.X - head * ux - half * uy)),
                            int(std::lround(b.Y - head * uy + half * ux))}};
    canvas.Polygon(tip);
}

} // namespace

void DrawSimplexPath(TCanvas& canvas, const TFrame& frame, std::span<const TSimplexStop> stops,
                     std::size_t upto) {
    if (stops.empty()) return;
    // The empty check has to come first, as size() - 1 would wrap round for no stops. A too large
    // upto shows the whole path.
    upto = std::min(upto, stops.size() - 1);
    for (std::size_t i = 1; i <= upto; ++i) {
        const TPoint a = Pixel(frame, stops[i - 1].Point), b = Pixel(frame, stops[i].Point);
        // A degenerate pivot changes the basis but not the point, so it gets no arrow. The colour
        // goes by the stop arrived at: the step that enters the region is already in PathColor.
        if (!(a == b)) Arrow(canvas, a, b, stops[i].Feasible ? PathColor : OutsideColor);
    }
    // A second pass, so that the dots lie over the arrows' ends; the current stop comes last and
    // covers earlier ones at the same pixel.
    for (std::size_t i = 0; i <= upto; ++i) {
        const bool inside = stops[i].Feasible;
        Dot(canvas, Pixel(frame, stops[i].Point), i == upto ? 5 : 3,
            inside ? PathColor : OutsideColor, inside);
    }
}

void DrawGomoryCut(TCanvas& canvas, const TFrame& frame, std::span<const TCondition> before,
                   const TGomoryCut& cut) {
    // The removed piece: the region before the cut on the cut's far side.
    std::vector<TCondition> beyond(before.begin(), before.end());
    // Only the relation is changed, which relies on the cut being written as less-or-equal: x1 +
    // x2 <= 3 gives the piece where x1 + x2 >= 3, the line itself included.
    TCondition far = cut.Line;
    far.Rel = RelGreaterEqual;
    beyond.push_back(far);
    const TExactRegion piece = ExactRegion(beyond);
    const TCanvasSaver saver(canvas);
    // A piece of another kind, such as an empty one, gets no fill, but the line and the point are
    // still drawn. The fill goes first so that both lie over it.
    if (piece.Kind == TRegionKind::Polygon) {
        std::vector<TPoint> pixels;
        for (const TExactPoint& v : piece.Vertices)
            pixels.push_back(Pixel(frame, v));
        canvas.Pen.Color = CutColor;
        canvas.Brush.SetColor(RGB(235, 200, 235));
        canvas.Polygon(pixels);
    }
    // The line where it meets the picture's edges: two points of it far apart.
    const TCondition& c = cut.Line;
    // Twice the picture's width and height together, in the plane's units, so the second point
    // lies well beyond the picture. For x1 + 2 x2 <= 6 and a span of 20 the points are (0, 3) and
    // (20, -7).
    const double span = frame.Units(frame.W + frame.H) * 2;
    TPixelPoint a{}, b{};
    if (c.X2 != 0) {
        const double y0 = double(c.Rhs) / c.X2, y1 = (double(c.Rhs) - c.X1 * span) / c.X2;
        a = {frame.PixelX(0), frame.PixelY(y0)};
        b = {frame.PixelX(span), frame.PixelY(y1)};
    } else {
        // An upright line has no x2 for a given x1, so it is taken at Rhs / X1: 3 x1 <= 6 stands
        // at 2. X1 must not be zero here.
        const double x = double(c.Rhs) / c.X1;
        a = {frame.PixelX(x), frame.PixelY(0)};
        b = {frame.PixelX(x), frame.PixelY(span)};
    }
    // The ends stay fractional until the visible part is known; rounding them earlier would tilt
    // the line slightly.
    if (const auto part = InQuadrant(a, b, frame)) {
        canvas.Pen.Color = CutColor;
        canvas.Line({int(std::lround(part->first.X)), int(std::lround(part->first.Y))},
                    {int(std::lround(part->second.X)), int(std::lround(part->second.Y))});
    }
    Dot(canvas, Pixel(frame, cut.CutOff), 4, OutsideColor, false);
}

void DrawOptimalityCone(TCanvas& canvas, const TFrame& frame, const TDualAnswer& dual,
                        const TTarget& target) {
    const TPoint at = Pixel(frame, dual.Primal);
    // The gradient 50 pixels long; the weighted normals at the same scale.
    const double c1 = double(target.C1) / target.Den, c2 = double(target.C2) / target.Den;
    const double len = std::hypot(c1, c2);
    // A zero target has no direction, and the scale would divide by zero.
    if (len == 0) return;
    // One scale serves the gradient and the normals, so the arrows can be compared and added by
    // eye. The gradient (3, 4) has length 5 and scale 10, so it ends 30 pixels right and 40 up;
    // normals (1, 0) weighted 3 and (0, 1) weighted 4 are its two sides.
    const double scale = 50 / len;
    auto to = [&](double v1, double v2) {
        // Pixel rows grow downwards, so the second component is subtracted.
        return TPoint{int(std::lround(at.X + v1 * scale)), int(std::lround(at.Y - v2 * scale))};
    };
    // (c1, c2) = the sum of the weighted normals, for a Max and a Min alike (DualAnswer).
    Arrow(canvas, at, to(c1, c2), GradientColor);
    for (const TDualAnswer::TConeTerm& t : dual.Cone) {
        const double w = t.Weight.ToDouble();
        // A zero dual value would give an arrow without length.
        if (w == 0) continue;
        Arrow(canvas, at, to(w * double(t.Normal1), w * double(t.Normal2)), PathColor);
    }
}

void DrawWholeLines(TCanvas& canvas, const TFrame& frame, const TExactRegion& region,
                    int variable) {
    if (region.Kind == TRegionKind::Empty) return;
    const bool across = variable == 2; // lines x2 = k run across the picture
    const lattice::TChains chains = lattice::Chains(region, std::nullopt, across);
    if (chains.Upper.empty() && chains.Lower.empty()) return;
    // The whole values the picture shows, and a step that keeps the lines 3 pixels apart.
    const double far = across ? frame.Units(frame.AxisY()) : frame.Units(frame.W - frame.Ox);
    // Values below zero lie outside the quadrant, and the cap at the picture's edge on the next
    // line keeps the loop short however far the region reaches.
    const lattice::i128 first = std::max<lattice::i128>(chains.First, 0);
    const lattice::i128 last = std::min<lattice::i128>(chains.Last, lattice::i128(std::floor(far)));
    const double apart = frame.PixelDistance(1);
    const auto step = lattice::i128(apart >= 3 ? 1 : std::ceil(3 / std::max(apart, 1e-9)));
    const TCanvasSaver saver(canvas);
    canvas.Pen.Color = IntegerColor;
    const double top = across ? frame.Units(frame.W - frame.Ox) : frame.Units(frame.AxisY());
    // Starts at the first multiple of step not below first, so the lines fall on the same values
    // wherever the region begins: first 7 and step 5 give 10, and first 10 stays 10.
    for (lattice::i128 k = first + (step - first % step) % step; k <= last; k += step) {
        const std::optional<lattice::TSpan> span = lattice::SpanAt(chains, k);
        if (!span) continue;
        const double lo = span->Low.ToDouble();
        // A span without an upper end is open; it is cut one unit beyond the picture's edge, as is
        // a longer closed one.
        const double hi = span->High ? std::min(span->High->ToDouble(), top + 1) : top + 1;
        if (hi < lo) continue;
        const double kd = double(k);
        const TPoint a =
            across ? TPoint{frame.X(lo), frame.Y(kd)} : TPoint{frame.X(kd), frame.Y(lo)};
        const TPoint b =
            across ? TPoint{frame.X(hi), frame.Y(kd)} : TPoint{frame.X(kd), frame.Y(hi)};
        // A span that shrinks to one pixel would be a line without length, so it becomes a dot.
        if (a == b)
            Dot(canvas, a, 1, IntegerColor, true);
        else
            canvas.Line(a, b);
    }
}

void DrawMixedNode(TCanvas& canvas, const TFrame& frame, std::span<const TCondition> conds,
                   const TBranchTree& tree, std::size_t node, int variable) {
    // The node's own bounds narrow only its sub-region; the whole lines below are drawn over the
    // full region of conds. node must be a valid index into the tree.
    std::vector<TCondition> sub(conds.begin(), conds.end());
    const std::vector<TCondition> bounds = BoundConditions(tree.Nodes[node]);
    sub.insert(sub.end(), bounds.begin(), bounds.end());
    DrawBranchNode(canvas, frame, ExactRegion(sub), tree.Nodes[node]);
    DrawWholeLines(canvas, frame, ExactRegion(conds), variable);
    // The best point with x_v whole found up to this node.
    std::optional<TExactPoint> best;
    // Each new best replaces the one before, so the last one up to and including this node is
    // kept, and finds of later nodes do not show.
    for (std::size_t i = 0; i <= node; ++i)
        if (tree.Nodes[i].Status == TBranchStatus::IntegerNewBest) best = tree.Nodes[i].LpOptimum;
    if (best) {
        Dot(canvas, Pixel(frame, *best), 6, IntegerColor, false);
        Dot(canvas, Pixel(frame, *best), 2, IntegerColor, true);
    }
}

std::optional<TBitmap> DualPicture(const TDualPlane& plane, TShowOptions extras,
                                   const std::string& name1, const std::string& name2, int w,
                                   int h) {
    THeadlessHost host;
    host.Goal = plane.Target;
    host.Extras = std::move(extras);
    // The names are set after the move, so they replace those that extras brought.
    host.Extras.Name1 = name1;
    host.Extras.Name2 = name2;
    host.SensitivityShown = false;
    // The method works on host, which therefore is declared first and outlives it.
    TGraphicalMethod dual(host);
    dual.SetDrawEveryTick(false);
    dual.SetPictureSize(w, h);
    dual.SolveAndDrawFinal(host.Inputs(plane.Conds));
    if (!dual.FrameDrawn()) return std::nullopt;
    return dual.Picture();
}

namespace {

// A template, because the two answers' pieces are different types with the same field names. The
// values are filled in by position, so their order must match TPlotPiece's fields.
std::vector<TPlotPiece> Pieces(auto const& answer) {
    std::vector<TPlotPiece> out;
    for (const auto& p : answer.Pieces)
        out.push_back({p.Kind, p.From, p.To, p.Slope, p.Intercept});
    return out;
}

// Meaningful for Vertex pieces only; slope 2 and intercept 3 at t = 4 give 11.
double ValueAt(const TPlotPiece& p, double t) {
    return p.Slope.ToDouble() * t + p.Intercept.ToDouble();
}

} // namespace

std::vector<TPlotPiece> PlotPieces(const TParametricAnswer& answer) {
    return Pieces(answer);
}

std::vector<TPlotPiece> PlotPieces(const TRhsParametricAnswer& answer) {
    return Pieces(answer);
}

// The pieces must run from left to right: the first one's From and the last one's To are taken as
// the plot's range, and the breakpoints' names depend on that order too.
void DrawParametricPlot(TCanvas& canvas, std::span<const TPlotPiece> pieces,
                        const std::string& parameter, std::optional<double> at) {
    TBitmap& b = canvas.Bitmap();
    const TCanvasSaver saver(canvas);
    canvas.Brush.SetColor(clWhite);
    canvas.Pen.Color = clWhite;
    // Cleared before the early returns, so a plot without pieces or without room is plain white.
    canvas.FillRect(0, 0, b.Width(), b.Height());
    if (pieces.empty()) return;
    const int textH = canvas.TextHeight("0");
    const int left = 8 + canvas.TextWidth("-000000"), right = b.Width() - 12;
    const int top = 10 + textH, bottom = b.Height() - 2 * textH - 14;
    if (right - left < 40 || bottom - top < 40) return;
    const double lo = pieces.front().From.ToDouble(), hi = pieces.back().To.ToDouble();
    // The values' range over the pieces that have one, with a margin.
    double vmin = 0, vmax = 0;
    bool any = false;
    for (const TPlotPiece& p : pieces) {
        if (p.Kind != TPieceKind::Vertex) continue;
        // A piece is linear, so its smallest and largest values are at its ends.
        for (const double v : {ValueAt(p, p.From.ToDouble()), ValueAt(p, p.To.ToDouble())}) {
            vmin = any ? std::min(vmin, v) : v;
            vmax = any ? std::max(vmax, v) : v;
            any = true;
        }
    }
    // Equal values, or no Vertex piece at all, would make py divide by zero. A constant 5 gets the
    // range 4 to 6, and 3.84 to 6.16 with the margin.
    if (vmax - vmin < 1e-9) vmin -= 1, vmax += 1;
    const double margin = (vmax - vmin) * 0.08;
    vmin -= margin, vmax += margin;
    // lo falls on left and hi on right, so hi must exceed lo. With left 60, right 460 and a range
    // of 0 to 10, t = 4 lands on 220.
    auto px = [&](double t) {
        return int(std::lround(left + (t - lo) / (hi - lo) * (right - left)));
    };
    auto py = [&](double v) {
        return int(std::lround(bottom - (v - vmin) / (vmax - vmin) * (bottom - top)));
    };
    // Stretches without an optimum first, under everything.
    canvas.Font.Color = RGB(90, 90, 90);
    for (const TPlotPiece& p : pieces) {
        if (p.Kind == TPieceKind::Vertex) continue;
        const int x0 = px(p.From.ToDouble()), x1 = px(p.To.ToDouble());
        canvas.Pen.Color = RGB(225, 225, 225);
        canvas.Brush.SetColor(RGB(238, 238, 238));
        // A very narrow stretch still gets a pixel of width.
        canvas.Rectangle(x0, top, std::max(x1, x0 + 1), bottom);
        const std::string word = p.Kind == TPieceKind::Infeasible
                                     ? Tr("Chapter", "no feasible point")
                                     : Tr("Chapter", "unbounded");
        if (canvas.TextWidth(word) + 4 <= x1 - x0) {
            canvas.Brush.SetStyle(TBrushStyle::Clear);
            canvas.TextOut((x0 + x1 - canvas.TextWidth(word)) / 2, (top + bottom - textH) / 2,
                           word);
        }
    }
    // The axes' box, the value's marks at its ends, the parameter's name.
    canvas.Brush.SetStyle(TBrushStyle::Clear);
    canvas.Pen.Color = clBlack;
    canvas.Font.Color = clBlack;
    canvas.Line({left, top}, {left, bottom});
    canvas.Line({left, bottom}, {right, bottom});
    auto valueText = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4g", v);
        return std::string(text);
    };
    // Taking the margin off again names the range before it was widened: 3 to 7 is plotted as 2.68
    // to 7.32 but named 3 and 7.
    canvas.TextOut(2, top - textH / 2, valueText(vmax - margin));
    canvas.TextOut(2, py(vmin + margin) - textH / 2, valueText(vmin + margin));
    canvas.TextOut(left + 4, 2, "z");
    canvas.TextOut(right - canvas.TextWidth(parameter), bottom + textH + 8, parameter);
    // The breakpoints' names below the axis, where they do not overlap.
    int lastEnd = -1000;
    // Each breakpoint gets its tick, but a name only if it starts more than 4 pixels after the
    // last one written: after an end at 120, a name at 124 is left out and one at 125 is drawn.
    // This needs the calls to go from left to right.
    auto mark = [&](const TFraction& t) {
        const int x = px(t.ToDouble());
        canvas.Line({x, bottom}, {x, bottom + 4});
        const std::string text = t.Text();
        const int w = canvas.TextWidth(text), x0 = std::max(0, x - w / 2);
        if (x0 <= lastEnd + 4) return;
        canvas.TextOut(x0, bottom + 5, text);
        lastEnd = x0 + w;
    };
    // Neighbouring pieces share a breakpoint, so the first From and then every To marks each once.
    mark(pieces.front().From);
    for (const TPlotPiece& p : pieces)
        mark(p.To);
    // The pieces and their ends.
    const TColor curve = RGB(20, 60, 170);
    for (const TPlotPiece& p : pieces) {
        if (p.Kind != TPieceKind::Vertex) continue;
        const double t0 = p.From.ToDouble(), t1 = p.To.ToDouble();
        const TPoint a{px(t0), py(ValueAt(p, t0))}, c{px(t1), py(ValueAt(p, t1))};
        canvas.Pen.Color = curve;
        canvas.Line(a, c);
        // The same line one pixel lower makes the curve thicker.
        canvas.Line({a.X, a.Y + 1}, {c.X, c.Y + 1});
        Dot(canvas, a, 3, curve, true);
        Dot(canvas, c, 3, curve, true);
    }
    if (at && *at >= lo && *at <= hi) {
        const int x = px(*at);
        canvas.Pen.Color = GradientColor;
        canvas.Line({x, top}, {x, bottom});
        // On a breakpoint two pieces contain the value; the first one gives the ring and the loop
        // stops. In a stretch without an optimum there is the line but no ring.
        for (const TPlotPiece& p : pieces)
            if (p.Kind == TPieceKind::Vertex && p.From.ToDouble() <= *at &&
                *at <= p.To.ToDouble()) {
                Dot(canvas, {x, py(ValueAt(p, *at))}, 6, GradientColor, false);
                break;
            }
    }
}

} // namespace tesselo
