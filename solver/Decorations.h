#pragma once
// What the picture shows besides the region and the sweep: the axes' numbers and the lines of
// the conditions, each with its number.
#include "Canvas.h"
#include "Condition.h"
#include "Frame.h"
#include "Labels.h"
#include <span>
#include <string>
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
    // The axes' names: the variables' names when a problem file brought them.
    std::string Name1 = "x1", Name2 = "x2";
    bool Any() const { return AxisNumbers || ConditionLines || OptimumLine; }
    friend bool operator==(const TShowOptions&, const TShowOptions&) = default;
};

// The units between two numbered ticks: a multiple of the ticks' own spacing from 1, 2, 5,
// 10, 20, 50, ..., the first whose numbers stand gap pixels apart.
double NumberUnits(const TFrame& frame, double gap);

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

// The colour and dash of condition i's line: dark colours that read on the brick fill, and
// after every eight a new dash, so that no two of the first 24 look alike.
TColor ConditionColor(std::size_t i);
int ConditionDash(std::size_t i); // 0 solid, else the length of the dashes and the gaps

// A line from a to b, both ends painted, in dashes of the given length (0: solid).
void DashedLine(TCanvas& canvas, TPoint a, TPoint b, int dash);

// Each condition's line across the whole picture, thin, in its own colour and dash, with its
// number in the list (from 1) at the line's far end inside the picture.
void DrawConditionLines(TCanvas& canvas, const TFrame& frame, std::span<const TCondition> conds,
                        TLabelPlacer& placer);

} // namespace tesselo
