#pragma once
// Polygons and plane routines in pixel coordinates (X to the right, Y downward).
#include "Point.h"
#include <cstdint>
#include <vector>

namespace tesselo {

// An ordered list of vertices, closed implicitly: the edge from the last vertex back to
// vertex 0 is not stored. Repeated vertices are kept and count as vertices of their own.
using TPoly = std::vector<TPoint>;

// The value SegmentCross writes to both outputs when the segments do not meet.
constexpr double NoCross = -1.0;

void AddVertex(TPoly& poly, TPoint pt);
void ClearPoly(TPoly& poly);

// True when (px, py) lies strictly above the line through (lx1, ly1) and (lx2, ly2) on the
// screen, that is at a smaller Y.
bool HalfPlaneTest(double lx1, double ly1, double lx2, double ly2, double px, double py);

// The crossing point of segments A and B, each widened to its bounding box plus one pixel, or
// NoCross in both outputs.
void SegmentCross(std::int32_t ax1, std::int32_t ay1, std::int32_t ax2, std::int32_t ay2,
                  std::int32_t bx1, std::int32_t by1, std::int32_t bx2, std::int32_t by2,
                  double& crossX, double& crossY);

// Replaces poly by its part on one side of the line (lx1, ly1)-(lx2, ly2): with keepBelow, what
// lies on the line or below it on the screen; otherwise what lies strictly above it.
void ClipPoly(TPoly& poly, std::int32_t lx1, std::int32_t ly1, std::int32_t lx2, std::int32_t ly2,
              bool keepBelow);

// Removes every vertex equal to the one before it, and a last vertex equal to the first.
void DropRepeatedVertices(TPoly& poly);

// The nearest whole pixel, ties to even, held within the 32-bit range (NaN gives 0).
std::int32_t RoundToPixel(double v);

} // namespace tesselo
