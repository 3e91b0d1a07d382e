#pragma once
#include <cstdint>

namespace tesselo {

// An RGB triple packed as 0xRRGGBB.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (r & 0xFFu) << 16 | (g & 0xFFu) << 8 | (b & 0xFFu);
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clGray = RGB(128, 128, 128);

} // namespace tesselo
