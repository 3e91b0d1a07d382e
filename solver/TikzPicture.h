#pragma once
// The picture of the graphical method as TikZ/pgfplots code for a LaTeX handout, drawn from
// the exact problem rather than from pixels: the axes with their numbers, each condition's
// line in the colour and dash the picture gives it (ConditionColor, ConditionDash), the
// feasible region filled with bricks, its vertices numbered, the level line through the
// optimum with its value, the legend, and with whole numbers the integer points, their hull
// and the integer optimum. Coordinates are in problem units, printed as decimals; the region
// is clipped to the axes' box exactly, so its edges are the region's own.
#include "Decorations.h"
#include "Frame.h"
#include "Solve.h"
#include <optional>
#include <span>
#include <string>

namespace tesselo {

struct TTikzOptions {
    TShowOptions Show;
    // The picture's proportions and the part of the plane it shows: those of a w x h picture,
    // as ChooseFrame fits the problem into it.
    int W = 418, H = 282;
    // A zoomed or panned view's part of the plane instead (Frame.h): the axes show the part of
    // the first quadrant in it, as the picture drawn in that view does.
    std::optional<TViewWindow> View;
    double WidthCm = 11; // the axes' width on the page
};

// \begin{tikzpicture} ... \end{tikzpicture}; it needs TikzPreamble's packages.
std::string TikzPicture(std::span<const TCondition> conds, const TTarget& target,
                        const TSolution& solution, const TVariableNames& names,
                        const TTikzOptions& options);

// The packages and settings the picture needs, one \usepackage a line, and the settings that
// make pdflatex's output the same bytes on every run (no date, no random trailer id).
std::string TikzPreamble();

// A document of its own: the preamble, the body, the end. Hungarian and other accents are
// written as UTF-8 (T1 fonts, Latin Modern).
std::string LatexDocument(const std::string& body);

// The handout: the problem, its picture and the worked solution, one standalone document.
std::string HandoutDocument(std::span<const TCondition> conds, const TTarget& target,
                            const TSolution& solution, const TVariableNames& names,
                            const TTikzOptions& picture, bool sensitivity);

// An empty grid for a student to draw on, scaled to the problem as its picture would be.
std::string TikzGrid(std::span<const TCondition> conds, const TSolution& solution,
                     const TVariableNames& names, const TTikzOptions& options);

// The last condition drawn with its line; beyond it a picture would be a wall of lines.
constexpr std::size_t TikzLineLimit = 500;
// Conditions named in the legend; the rest are counted in its last row.
constexpr std::size_t TikzLegendLimit = 8;

} // namespace tesselo
