#pragma once
// Reading a fuzzer's bytes as values, front to back.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tesselo::fuzz {

// The next sizeof(T) bytes as a T, or T{} once the bytes run out.
template <typename T> T Take(const std::uint8_t*& d, std::size_t& n) {
    T v{};
    if (n >= sizeof(T)) {
        std::memcpy(&v, d, sizeof(T));
        d += sizeof(T);
        n -= sizeof(T);
    }
    return v;
}

} // namespace tesselo::fuzz
