#pragma once
// The picture of the graphical method: the axes and their numbers, the region's fill, the
// conditions' lines, the vertices and the labels, then the sweep's line and the optimum over
// them. It shows what the solve step decided and where the sweep stands; it decides nothing.
// Each routine sets the pen, brush and font it draws with and leaves them as it found them.
#include "Canvas.h"
#include "Decorations.h"
#include "Frame.h"
#include "Labels.h"
#include "Picture.h"
#include "RegionClip.h"
#include "Solve.h"
#include "Sweep.h"
#include <algorithm>
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tesselo {

// The 16 x 16 brick pattern that fills the feasible region, in these two colours (a handout's
// picture fills with them too).
constexpr TColor MortarColor = RGB(254, 166, 1), BrickColor = RGB(198, 255, 198);
TBitmap MakeBrickPattern();

// The label of the level line: the target function, "{2x1 + 3x2}"; with a file's names
// "{3 chairs + 5 tables}".
std::string LevelLineLabel(const TTarget& target, const TVariableNames& names = PlainNames());

// Whole-number points are drawn only this many pixels apart or more.
constexpr double IntegerDotSpacing = 6;
constexpr TColor IntegerColor = RGB(0, 0, 160);         // dots, hull and the integer optimum
constexpr TColor SelectedRowShade = RGB(255, 240, 170); // the picked condition's legend row
constexpr TColor BranchShade = RGB(200, 210, 255);      // a branch-and-bound node's sub-region

// A node of a branch-and-bound tree over a picture: its sub-region shaded, its bounds' lines
// dashed red, its LP optimum a red square (detail mode's stops, and the mixed-integer ones).
void DrawBranchNode(TCanvas& canvas, const TFrame& frame, const TExactRegion& sub,
                    const TBranchNode& node);

// The region's exact vertices on the picture, each at its nearest pixel.
std::vector<TPoint> VertexPixels(const TExactRegion& region, const TFrame& frame);
// Vertex i's alone: the optimal vertices of a region of 1,000,000 need not the rest.
TPoint VertexPixel(const TExactRegion& region, std::size_t i, const TFrame& frame);

// A canvas on its owner's bitmap: assigned with its owner, it takes the pen, brush and font
// and goes on drawing on its own owner's bitmap.
class TOwnCanvas : public TCanvas {
  public:
    using TCanvas::TCanvas;
    TOwnCanvas(const TOwnCanvas&) = delete;
    TOwnCanvas& operator=(const TOwnCanvas& other) {
        return *this = static_cast<const TCanvas&>(other);
    }
    TOwnCanvas& operator=(const TCanvas& other) {
        Pen = other.Pen;
        Brush = other.Brush;
        Font = other.Font;
        return *this;
    }
};

class TRenderer {
  public:
    TRenderer();
    TRenderer(const TRenderer&) = delete;
    TRenderer& operator=(const TRenderer&) = delete;
    // Takes a picture drawn by another renderer (on another thread), with all it knows of it.
    TRenderer& operator=(TRenderer&&) = default;

    const TBitmap& Picture() const { return picture_; }
    // The picture as it stands, as the shapes that drew it: replayed on a white bitmap of the
    // picture's size they give Picture() again; a vector device paints the same shapes.
    TShapeList Shapes() const;
    // Whether the shapes are kept (on at first). A caller that wants the pixels alone (a PNG)
    // turns it off before drawing: the shapes of 1,000,000 sides took 1.3 GB. Shapes() is then
    // empty.
    void SetRecording(bool on);
    // ratio: the picture's pixels per pixel of the screen it is shown on (a high-DPI screen
    // has 2): text and lines with extras grow by it, the plain picture stays as it is.
    void SetPictureSize(int w, int h, double ratio = 1);
    const TBitmap& Brick() const { return brick_; }
    const TFrame& Frame() const { return frame_; }
    // The part of the plane the pictures from the next Layout on show (ChooseViewFrame), or
    // none: the whole problem, in the frame Layout chooses for it.
    void SetView(const std::optional<TViewWindow>& view) { view_ = view; }
    const std::optional<TViewWindow>& View() const { return view_; }
    // The condition the person picked (its index), drawn from the next Layout on with its line
    // wider than the others and its legend row marked; none: no condition stands out.
    void SetSelected(std::optional<std::size_t> condition) { selected_ = condition; }
    std::optional<std::size_t> Selected() const { return selected_; }
    // The extras as drawn: the axes' numbers are left out when the picture has no room.
    const TShowOptions& Show() const { return show_; }
    // False when the last drawing found no room for a frame and left the picture white.
    bool FrameDrawn() const { return frameDrawn_; }
    // What no label may cover, as small boxes: the optimal vertices, the optimal edge, the
    // unbounded arrow (and, with withArrowWord, the room round its head where its word goes).
    std::vector<TLabelBox> AnswerBoxes(const TSolution& solution, const TTarget& target,
                                       bool withArrowWord) const;
    // The region in pixels, clipped to the picture.
    const TPoly& Region() const { return region_; }
    // Every label of the finished picture: axes' names and numbers, the conditions' numbers,
    // the optimum's value and the vertex numbers.
    std::vector<TLabelBox> Labels() const;

    // The still picture, in this order. Layout chooses the frame for the conditions and the
    // region at the picture's size, with room for the axes' numbers when show asks for them
    // and they fit; false, the picture white, when the picture is too small for a frame.
    // target: for the legend's room.
    bool Layout(std::span<const TCondition> conds, const TSolution& solution, TShowOptions show,
                const TTarget& target);
    // The axes with their numbers on white; the labels start afresh. covered: parts of the
    // picture that the window's controls hide, where no label goes.
    void DrawBackdrop(const std::vector<TLabelBox>& covered);
    // Detail mode: the region the conditions so far cut out, outlined, and a condition's line.
    void DrawCutRegion(const TExactRegion& cut);
    void DrawCutLine(const TCondition& c, TColor color);
    // Only the side a condition put on the region (its line between the side's ends, or to the
    // picture's edge where the side runs to infinity): what a stop adds to a large region.
    void DrawCutSide(const TCondition& c, const TNewSide& side);
    // Detail mode's stop, over the picture as it stands: the side the condition (number index
    // + 1) keeps shaded with green diagonals, the side it removes hatched red, its line in its
    // own colour with its number. The stop's picture only: the caller keeps a copy to put back
    // after it.
    void DrawCutShade(const TCondition& c, std::size_t index);
    // What the caller keeps: the picture and how many shapes drew it.
    std::size_t ShapeCount() const;
    void RestorePicture(const TBitmap& copy, std::size_t shapes);
    // The region filled, the conditions' lines and the region's sides, the vertices, the
    // axes' names; then the places of the vertex numbers and the optimum's value.
    void DrawRegion(std::span<const TCondition> conds, const TSolution& solution);
    void PlaceLabels(const TSolution& solution, const TTarget& target);
    // Empties the region (the store's Delete all).
    void ClearRegion() { region_.clear(); }
    // The vertices whose numbers found no room near them on the last picture with extras,
    // in the region's order.
    const std::vector<std::size_t>& VerticesLeftOut() const { return leftOut_; }

    // The sweep. The still picture becomes the background that every tick starts from.
    void StartSweep(const TTarget& target);
    // Right after StartSweep, the picture being its background: the vertex numbers that every
    // tick draws, for a picture that ends without ticks. When the optimum line follows, which
    // starts again from the background, nothing is drawn, and the line is drawn on the
    // picture as it stands instead of on a fresh copy of the background.
    void EndWithoutSweep(bool optimumLineFollows);
    // The background, the line where the sweep shows it with the target beside it, and the
    // vertex numbers.
    void DrawSweepLine(const TSweep& sweep);
    // A small black square on the background where the line met an edge.
    void MarkContacts(const std::vector<TPoint>& marks);
    // The background with the level line through the optimal vertex, dashed, and the
    // optimum's value; improving is the sweep's direction.
    void DrawOptimumLine(const TSolution& solution, TPixelPoint improving);
    // An optimal edge in red, three pixels wide, or an optimal ray to the picture's edge.
    void DrawOptimalEdge(const TSolution& solution);
    // A red square on each optimal vertex (both ends of an optimal edge).
    void DrawOptimalVertices(const TSolution& solution);
    // At the vertex the sensitivity describes: the wedge of level lines through it that keep
    // it optimal, lightly shaded, its two extreme lines dashed, and the binding conditions'
    // lines (found by DrawRegion) bold. Nothing without a sensitivity.
    void DrawSensitivityFan(const TSolution& solution);

    // Whole numbers (a solution with an integer answer; nothing otherwise). Before the sweep:
    // the region's integer points as dots when neighbours lie at least IntegerDotSpacing pixels
    // apart (none otherwise), and the integer hull outlined.
    void DrawIntegerPoints(const TSolution& solution);
    // At the end: the integer optimum ringed and the level line through it, dashed, with its
    // value.
    void DrawIntegerOptimum(const TSolution& solution, const TTarget& target);
    // Detail mode's stop at a branch-and-bound node: the node's sub-region shaded, the
    // branching lines of its bounds, and its LP optimum marked.
    void DrawBranchNode(const TExactRegion& sub, const TBranchNode& node);

  private:
    // The pixels of every line drawn over the still picture later on (the optimum's level
    // line, the optimal edge, the integer optimum's line) and of the picture itself, as the
    // placer's taken pixels.
    void TakeInk(const TSolution& solution, const TTarget& target);
    std::optional<std::pair<TPoint, TPoint>> OptimumLineEnds(const TSolution& solution,
                                                             TPixelPoint improving) const;
    std::optional<std::pair<TPoint, TPoint>> OptimalEdgeEnds(const TSolution& solution) const;
    struct TArrow {
        TPoint From, To, Left, Right; // the shaft and the head's two strokes from To
        TPixelPoint Direction;
    };
    std::optional<TArrow> UnboundedArrow(const TSolution& solution, const TTarget& target) const;
    void DrawUnboundedArrow(const TSolution& solution, const TTarget& target);
    void BuildLegend(std::span<const TCondition> conds, const TTarget& target);
    std::vector<TPoint> LegendCorners() const; // where the legend may stand, top right first
    void PlaceLegend(std::span<const TCondition> conds, const TTarget& target);
    void DrawLegend();
    void DrawRegionSides();
    void DrawSelectedLine(std::span<const TCondition> conds);
    void DrawVertexCircles(const std::vector<TPoint>& vertices);
    // On the picture, and in a view within the quadrant its axes bound.
    bool InView(TPoint p) const;
    void DrawAxisNames();
    void DrawVertexLabels();
    bool HidesALabel(int x, int y, const std::string& text) const;
    // The optimum's value, bold on its white box.
    void PlaceValueLabel(const TFraction& value, bool edge, TPixelPoint at, TPixelPoint improving);
    void DrawValueLabel();

    // The shapes of the picture are those of the still picture, the first shownMarks_ of the
    // contact marks on the background (the rest reach the picture at its next copy of the
    // background), and what was drawn on the picture since the sweep started.
    std::vector<TShape> stillShapes_;
    std::vector<TShape> markShapes_;
    std::size_t shownMarks_ = 0;
    std::vector<TShape> overShapes_;
    bool recording_ = true;
    std::vector<TShape>* Recording(std::vector<TShape>& list) {
        return recording_ ? &list : nullptr;
    }
    void CopyBackground();

    TBitmap picture_;
    TOwnCanvas canvas_{picture_, &stillShapes_};
    TBitmap brick_ = MakeBrickPattern();
    TFrame frame_;
    std::optional<TViewWindow> view_;
    std::optional<std::size_t> selected_;
    bool frameDrawn_ = false;
    TShowOptions show_;
    TPoly region_;
    TLabelPlacer placer_{0, 0};
    std::vector<TLabelBox> vertexLabels_; // drawn at every tick
    TLabelBox valueLabel_;                // "z = 36", at the end of the sweep
    int valuePad_ = 0;                    // the clear space round it, in pixels
    int valueHeight_ = 0;                 // its text's height, 0: the full size
    std::vector<TColoredLabel> conditionNumbers_;
    std::vector<std::size_t> leftOut_; // vertices without a number
    struct TLegendRow {
        std::string Text;
        TColor Color;
        bool Sample;           // a line's sample before the text
        TLineStyle Style;      // the sample's
        bool Selected = false; // the condition the person picked: its row marked
    };
    std::vector<TLegendRow> legendRows_;
    TLabelBox legend_;
    std::vector<std::pair<TLabelBox, TColor>> notes_; // "unbounded", "no feasible point"
    int lineWidth_ = 1;
    double ratio_ = 1;
    std::optional<std::pair<TPixelPoint, TPixelPoint>> arrowHead_; // its tip and direction
    std::span<const TCondition> conds_; // the conditions of DrawRegion, for the legend
    TBitmap scratch_;
    std::vector<TLabelBox> covered_; // the window's controls over the picture
    std::string levelLabel_;         // the target, "{2x1 + 3x2}", beside the moving line
    // The binding conditions' lines, for the sensitivity fan.
    std::vector<std::pair<TPoint, TPoint>> bindingLines_;
    TBitmap background_;
    TOwnCanvas backgroundCanvas_{background_};
    TPoint lastMark_{INT32_MIN, INT32_MIN};
    bool pictureIsBackground_ = false; // set by EndWithoutSweep, used by DrawOptimumLine
    // Last of the members, so assigned after all of them by operator=(TRenderer&&): it points
    // the canvases' recorders at this renderer's own shape lists wherever the other renderer's
    // pointed at its own.
    struct TRebind {
        TRenderer* Owner;
        TRebind& operator=(const TRebind& other);
    } rebind_{this};
};

} // namespace tesselo
