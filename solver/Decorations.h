#pragma once
// What the picture shows besides the region and the sweep: the axes' numbers and the lines of
// the conditions, each with its number.
#include "Canvas.h"
#include "Condition.h"
#include "Frame.h"
#include "Labels.h"
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tesselo {

// Which extras the picture shows; all of them unless the person turns them off. With none,
// the picture is the plain one of the method.
struct TShowOptions {
    bool AxisNumbers = true;
    bool ConditionLines = true;
    bool OptimumLine = true;
    // At the optimal vertex: its binding conditions bold and the fan of level lines that keep
    // it optimal. Off unless asked for; the method's own picture has none.
    bool SensitivityFan = false;
    // The problem written on the picture: the target and each condition, numbered, in its
    // line's colour and dash.
    bool Legend = true;
    // For a projector or the back row: text and lines twice as large.
    bool Presentation = false;
    // The person's text size, in percent of the usual (View's Larger text and Smaller text),
    // before Presentation doubles it; the report and the list follow the same size.
    int TextPercent = 100;
    // The axes' names: the variables' names when a problem file brought them.
    std::string Name1 = "x1", Name2 = "x2";
    // The same names for every text of the picture and the report.
    TVariableNames Names() const { return {Name1, Name2}; }
    bool Any() const {
        return AxisNumbers || ConditionLines || OptimumLine || Legend || Presentation;
    }
    // The plain picture of the method: every extra off.
    static constexpr TShowOptions None() { return {false, false, false, false, false, false}; }
    friend bool operator==(const TShowOptions&, const TShowOptions&) = default;
};

// The units between two numbered ticks: a multiple of the ticks' own spacing from 1, 2, 5,
// 10, 20, 50, ..., the first whose numbers stand gap pixels apart.
double NumberUnits(const TFrame& frame, double gap);

// The step between two axis numbers as Mantissa · 10^Exponent (Mantissa 1, 2 or 5), so that
// every number i · step is written exactly: 0.003 stays "0.003".
struct TAxisStep {
    std::int64_t Mantissa = 1;
    int Exponent = 0;
    double Units() const;
    // i · step as digits, with separator before the decimals.
    std::string Text(std::int64_t i, char separator) const;
};
// The step for numbers at least gap pixels apart, where the widest number the axis needs
// (up to the units of length pixels) is measured with width; below one unit when a unit
// spans more pixels than that (0.1, 0.2, 0.5, 0.01, ...), else NumberUnits's step.
TAxisStep AxisStep(const TFrame& frame, std::int64_t length, const TCanvas& canvas, int extra,
                   bool vertical);

// The text height of labels and axis numbers on a w x h picture with extras: about 2% of its
// shorter side, never below the 11 pixels of the plain picture (times ratio, the picture's
// pixels per pixel of the screen); twice that for presentation.
int LabelTextHeight(int w, int h, bool presentation, double ratio = 1, int percent = 100);
// Room for the axes' numbers: the origin moves right past the widest number of the x2 axis and
// up past the height of a number under the x1 axis.
void MakeRoomForNumbers(const TCanvas& canvas, TFrame& frame);

// The boxes of the axes' names "x1" and "x2", where DrawCoord writes them.
std::vector<TLabelBox> AxisNameBoxes(const TCanvas& canvas, const TFrame& frame,
                                     const std::string& name1 = "x1",
                                     const std::string& name2 = "x2");

// The numbers under the x1 ticks and beside the x2 ticks, as many as fit without touching
// each other or the axes' names (already taken in placer).
void DrawAxisNumbers(TCanvas& canvas, const TFrame& frame, TLabelPlacer& placer);

// How a line of the picture is drawn: its colour, its dash pattern (steps along the line's
// longer axis) and how many pixels wide it is at the picture's own line width 1. Every line
// a reader must tell apart has a pattern of its own, so that the picture reads in greyscale
// and to a reader who does not tell red from green; the TikZ writer takes the same styles.
struct TLineStyle {
    TColor Color = clBlack;
    TDash Dash;
    int Width = 1; // at the picture's line width 1; times the line width otherwise
};

// Condition i's line: eight dark colours that read on the brick fill, and eight dash patterns
// (solid, dashes, dots, dash-dots, ...), paired so that no two of the first 64 conditions
// look alike and the first eight differ in colour and pattern both.
TLineStyle ConditionStyle(std::size_t i);
TColor ConditionColor(std::size_t i);
TDash ConditionDash(std::size_t i);
// The level line (the sweep's line and the optimum's): red, one pixel wider than a condition,
// in long dashes no condition uses.
TLineStyle LevelLineStyle();
// The optimal edge: red, solid, two pixels wider than a condition.
TLineStyle OptimalEdgeStyle();
// The integer hull: dotted, twice a condition's width, in a blue of its own; the level line
// through the integer optimum in short dashes, one pixel wider than a condition.
TLineStyle IntegerHullStyle();
TLineStyle IntegerLevelStyle();

// A line from a to b, both ends painted, in the dash's pattern.
void DashedLine(TCanvas& canvas, TPoint a, TPoint b, TDash dash);
// The same line width pixels wide: again, moved across its run by a pixel each time.
void StyledLine(TCanvas& canvas, TPoint a, TPoint b, TDash dash, int width);

// Each condition's line across the picture's first quadrant (the axes' numbers keep their
// margins), in its own colour and dash, width pixels wide.
void DrawConditionLines(TCanvas& canvas, const TFrame& frame, std::span<const TCondition> conds,
                        int width);

// A condition's number as the picture and the legend write it, set apart from the vertex
// numbers: "(3)".
std::string ConditionNumberText(std::size_t i);

// Each condition's number at its line's far end inside the picture, placed by placer (which
// knows the lines' pixels by then), or elsewhere along the line; past the first
// AlwaysNumbered conditions a number with no free place is left out. The boxes are
// kept in numbers, with the condition's index in colors' order.
struct TColoredLabel {
    TLabelBox Box;
    TColor Color = clBlack;
};
// The first conditions whose numbers are always written, in a crowded picture too.
constexpr std::size_t AlwaysNumbered = 16;
std::vector<TColoredLabel> PlaceConditionNumbers(const TCanvas& canvas, const TFrame& frame,
                                                 std::span<const TCondition> conds,
                                                 TLabelPlacer& placer);

// The light ground under a free label's text.
constexpr TColor LabelHalo = RGB(255, 255, 255);
// The red of the vertex numbers and the notes: darker than the optimum's red, so that small
// text keeps a contrast of about 6:1 on its halo.
constexpr TColor LabelRed = RGB(200, 0, 0);

// A label's text within its box (two pixels in from the sides, one from the top, and pad more
// for a label that keeps clear space round its text): on the picture as it is, or, Boxed, on
// white within a thin border of its colour.
void DrawLabel(TCanvas& canvas, const TLabelBox& box, TColor color, int pad = 0);
// The box a label of this text needs: the text and the border's room.
inline int LabelWidth(const TCanvas& canvas, const std::string& text) {
    return canvas.TextWidth(text) + 4;
}
inline int LabelHeight(const TCanvas& canvas) {
    return canvas.TextHeight("0") + 2;
}

// The part of a line within the picture's first quadrant (the x2 axis's column and the x1
// axis's row included), or nothing.
std::optional<std::pair<TPixelPoint, TPixelPoint>> InQuadrant(TPixelPoint a, TPixelPoint b,
                                                              const TFrame& frame);

} // namespace tesselo
