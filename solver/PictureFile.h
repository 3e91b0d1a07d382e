#pragma once
// The finished picture as a file: PNG from the raster picture, byte for byte as shown; SVG and
// PDF from the same picture's shapes, with lines and text kept.
#include "Bitmap.h"
#include "Condition.h"
#include "FileIo.h"
#include "Shapes.h"
#include "VectorFile.h"
#include <string>

namespace tesselo {

// The title an SVG or PDF picture carries: the target, "Max z = 3x1 + 5x2".
std::string PictureTitle(const TTarget& target, const TVariableNames& names = PlainNames());

// The picture's file in the format given, made in memory: PNG from the raster picture, SVG and
// PDF from its shapes, the title naming the variables by names. Empty when it cannot be made.
std::string PictureBytes(TPictureFormat format, const TBitmap& picture, const TShapeList& shapes,
                         const TTarget& target, const TVariableNames& names = PlainNames());

// Writes the picture in the format given as the file module writes every file (SaveBytes: whole
// or not at all, links followed, devices written directly, StandardStream to standard output).
// Throws TIoError with the reason when it cannot be made or written.
void SavePictureFile(const std::string& path, TPictureFormat format, const TBitmap& picture,
                     const TShapeList& shapes, const TTarget& target,
                     const TVariableNames& names = PlainNames());

} // namespace tesselo
