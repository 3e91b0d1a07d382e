#include "Bitmap.h"
#include "BitmapImage.h"
#include "GuiRuntime.h"
#include <QBuffer>
#include <algorithm>

namespace tesselo {

TBitmap::TBitmap(int width, int height, TColor fill) {
    SetSize(width, height);
    std::fill(data_.begin(), data_.end(), 0xFF000000u | fill);
}

void TBitmap::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    data_.assign(static_cast<std::size_t>(width_) * height_, 0xFF000000u | clWhite);
}

void TBitmap::Assign(const TBitmap& other) {
    width_ = other.width_;
    height_ = other.height_;
    data_ = other.data_; // reuses the buffer when the sizes agree
}

std::string TBitmap::PngBytes() const {
    if (Empty()) return {};
    EnsureGuiRuntime();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!ImageOf(*this).save(&buffer, "PNG")) return {};
    return bytes.toStdString();
}

} // namespace tesselo
