#pragma once
// The picture's shapes on any QPainter device: an SVG or PDF file, a printer. Lines stay
// lines and text stays text, so the picture reads at any size.
#include "Shapes.h"

class QPainter;
class QRectF;

namespace tesselo {

// Paints the shapes scaled, the same both ways, to fit within area (in the painter's
// coordinates) and centred there. Each pixel of the picture is a unit square: a one-pixel line
// runs through the middle of its pixels, one unit wide.
// dashesAsLines: each dash painted as a line of its own instead of with a dashed pen, for
// devices whose readers may not know dashed strokes (an SVG file).
void PaintShapes(QPainter& painter, const TShapeList& list, const QRectF& area,
                 bool dashesAsLines = false);

} // namespace tesselo
