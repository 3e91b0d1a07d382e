#pragma once
#include <cstdint>

namespace tesselo {

// A pixel position: X to the right, Y downward.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

} // namespace tesselo
