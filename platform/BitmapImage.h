#pragma once
// A bitmap seen as a QImage over the same pixels, without a copy: valid while the bitmap
// lives and keeps its size.
#include "Bitmap.h"
#include <QImage>

namespace tesselo {

inline QImage ImageOf(const TBitmap& b) {
    return QImage(reinterpret_cast<const uchar*>(b.Row(0)), b.Width(), b.Height(), b.Width() * 4,
                  QImage::Format_RGB32);
}

inline QImage ImageOf(TBitmap& b) {
    return QImage(reinterpret_cast<uchar*>(b.Row(0)), b.Width(), b.Height(), b.Width() * 4,
                  QImage::Format_RGB32);
}

} // namespace tesselo
