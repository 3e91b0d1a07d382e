#pragma once
#include <cstdint>

namespace tesselo {

// A pixel position: X to the right, Y downward.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// std::lround for |v| < 2^31, without the library call that pixel loops would make at every
// step: the truncation is exact, and so is v - i, the fraction that the integer part leaves
// (both below 2^52), so the tie goes away from zero exactly as lround's.
inline int RoundHalfAway(double v) {
    auto i = static_cast<std::int64_t>(v);
    const double fraction = v - static_cast<double>(i);
    if (fraction >= 0.5)
        ++i;
    else if (fraction <= -0.5)
        --i;
    return static_cast<int>(i);
}

} // namespace tesselo
