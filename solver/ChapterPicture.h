#pragma once
// The next chapter's drawings over the picture of the method: the simplex path (its basic
// solutions as points, the pivots as arrows, Phase I's points outside the region hollow and
// red), a Gomory cut's line with the piece of the region it removes, and the optimality cone
// (the target's gradient beside the binding conditions' normals weighted by the dual values).
// Drawn through the canvas, so that a stop's picture is shapes like any other; the positions
// are the exact points turned into pixels, nothing is decided here.
#include "Canvas.h"
#include "Cuts.h"
#include "Decorations.h"
#include "Frame.h"
#include "Integer.h"
#include "Parametric.h"
#include "Simplex.h"
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tesselo {

// The path up to and including stop `upto`: earlier points small, the current one large.
void DrawSimplexPath(TCanvas& canvas, const TFrame& frame, std::span<const TSimplexStop> stops,
                     std::size_t upto);

// The cut's line across the quadrant and the part of region (the conditions before the cut)
// that it removes, hatched; the point it cuts off marked.
void DrawGomoryCut(TCanvas& canvas, const TFrame& frame, std::span<const TCondition> before,
                   const TGomoryCut& cut);

// At the optimal vertex: the target's gradient and each binding line's normal times its dual
// value, as arrows from the vertex (scaled to the same pixel length for the gradient).
void DrawOptimalityCone(TCanvas& canvas, const TFrame& frame, const TDualAnswer& dual,
                        const TTarget& target);

// One variable alone whole: the lines x_v = k (k whole) where they cross the region, in place
// of the lattice's dots; where they stand closer than a few pixels, every so many of them.
void DrawWholeLines(TCanvas& canvas, const TFrame& frame, const TExactRegion& region, int variable);

// A stop of branch and bound on one variable: the lines, then the node (its sub-region, its
// bounds, its LP optimum) as detail mode draws a node, and the best point found so far.
void DrawMixedNode(TCanvas& canvas, const TFrame& frame, std::span<const TCondition> conds,
                   const TBranchTree& tree, std::size_t node, int variable);

// The dual's own picture (DualPlane) by the same graphical method, w x h pixels, its final
// picture with the extras given and the axes named name1 and name2 (-y1 where the picture's
// variable is the dual one's negative); empty when no frame fits.
std::optional<TBitmap> DualPicture(const TDualPlane& plane, TShowOptions extras,
                                   const std::string& name1, const std::string& name2, int w,
                                   int h);

// A parametric answer's pieces for the plot: c1 (c2) or a right-hand side against the optimal
// value. The exact numbers name the plot's marks; the doubles are only where they go.
struct TPlotPiece {
    TPieceKind Kind = TPieceKind::Vertex;
    TFraction From, To;
    TFraction Slope, Intercept; // Vertex: the value is Slope·t + Intercept
};
std::vector<TPlotPiece> PlotPieces(const TParametricAnswer& answer);
std::vector<TPlotPiece> PlotPieces(const TRhsParametricAnswer& answer);

// The plot over the whole bitmap: the parameter across, the optimal value up, each piece a
// segment and each breakpoint a dot with its value named below the axis; stretches without a
// point or without an optimum shaded and named. `at`: where the what-if slider stands, a
// vertical line with a ring on the value there.
void DrawParametricPlot(TCanvas& canvas, std::span<const TPlotPiece> pieces,
                        const std::string& parameter, std::optional<double> at = std::nullopt);

} // namespace tesselo
