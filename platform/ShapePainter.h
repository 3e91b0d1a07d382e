#pragma once
// The picture's shapes on any QPainter device: an SVG or PDF file, a printer. Lines stay
// lines and text stays text, so the picture reads at any size.
#include "Shapes.h"
#include <cstdint>
#include <vector>

class QPainter;
class QRectF;

namespace tesselo {

// Paints the shapes scaled, the same both ways, to fit within area (in the painter's
// coordinates) and centred there. Each pixel of the picture is a unit square: a one-pixel line
// runs through the middle of its pixels, one unit wide.
// dashesAsLines: each dash painted as a line of its own instead of with a dashed pen, for
// devices whose readers may not know dashed strokes (an SVG file).
// A shape that comes again later, or (among many shapes) that lies wholly under the shapes
// after it, is left out. allShown: the list is ShapesShown's already.
void PaintShapes(QPainter& painter, const TShapeList& list, const QRectF& area,
                 bool dashesAsLines = false, bool allShown = false);

// The shapes that show on the picture, in order: those PaintShapes paints. With scattered,
// among many shapes the lines that do not show in nine tenths of their pixels (a picture of
// 1,000,000 condition lines) are left out as well, and scattered gets the picture's pixels
// where they show, row by row, each 0xFF000000 | its colour, or 0 where none does (empty
// when no line is left out so).
TShapeList ShapesShown(const TShapeList& list, std::vector<std::uint32_t>* scattered = nullptr);

} // namespace tesselo
