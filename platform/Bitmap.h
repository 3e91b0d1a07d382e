#pragma once
#include "Color.h"
#include <cstdint>
#include <string>
#include <vector>

namespace tesselo {

// A bitmap of 32-bit RGB pixels, stored row by row from the top-left corner. Each pixel is
// kept as 0xFFRRGGBB so that the glyph and PNG code can wrap the buffer without a copy.
class TBitmap {
  public:
    TBitmap() = default;
    TBitmap(int width, int height, TColor fill = clWhite);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    // Sizes below zero count as zero. The content after a resize is white.
    void SetSize(int width, int height);
    void Assign(const TBitmap& other);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    TColor Pixel(int x, int y) const { return data_[Index(x, y)] & 0xFFFFFFu; }
    void SetPixel(int x, int y, TColor c) { data_[Index(x, y)] = 0xFF000000u | c; }

    std::uint32_t* Row(int y) { return data_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* Row(int y) const {
        return data_.data() + static_cast<std::size_t>(y) * width_;
    }

    // The bitmap as the bytes of a PNG file, encoded in memory (a file is written whole by the
    // file module, never by the encoder in place); empty for an empty bitmap.
    std::string PngBytes() const;

    friend bool operator==(const TBitmap& a, const TBitmap& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.data_ == b.data_;
    }

  private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> data_;
};

} // namespace tesselo
