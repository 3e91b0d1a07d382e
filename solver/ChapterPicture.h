#pragma once
// The next chapter's drawings over the picture of the method: the simplex path (its basic
// solutions as points, the pivots as arrows, Phase I's points outside the region hollow and
// red), a Gomory cut's line with the piece of the region it removes, and the optimality cone
// (the target's gradient beside the binding conditions' normals weighted by the dual values).
// Drawn through the canvas, so that a stop's picture is shapes like any other; the positions
// are the exact points turned into pixels, nothing is decided here.
#include "Canvas.h"
#include "Cuts.h"
#include "Frame.h"
#include "Simplex.h"
#include <span>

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

} // namespace tesselo
