#pragma once
// The finished picture as a file: PNG from the raster picture, byte for byte as shown; SVG and
// PDF from the same picture's shapes, with lines and text kept.
#include "Bitmap.h"
#include "Condition.h"
#include "Shapes.h"
#include "VectorFile.h"
#include <string>

namespace tesselo {

// The title an SVG or PDF picture carries: the target, "Max z = 3x1 + 5x2".
std::string PictureTitle(const TTarget& target, const TVariableNames& names = PlainNames());

// Writes the picture in the format given; false when the file cannot be written.
// The title names the variables by names.
bool SavePictureFile(const std::string& path, TPictureFormat format, const TBitmap& picture,
                     const TShapeList& shapes, const TTarget& target,
                     const TVariableNames& names = PlainNames());

} // namespace tesselo
