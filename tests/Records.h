#pragma once
// Condition files as bytes, for tests that write them.
#include "ConditionFile.h"
#include <array>
#include <initializer_list>
#include <vector>

namespace tesselo::testing {

inline std::vector<std::uint8_t> FileOf(const std::vector<TCondition>& conds) {
    std::vector<std::uint8_t> bytes;
    for (const auto& c : conds) {
        const TRecord r = EncodeRecord(c);
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return bytes;
}

// Records given as {x1, x2, rel, rhs}.
inline std::vector<std::uint8_t> Records(std::initializer_list<std::array<int, 4>> conds) {
    std::vector<TCondition> list;
    for (const auto& [x1, x2, rel, rhs] : conds) {
        TCondition c;
        c.X1 = x1;
        c.X2 = x2;
        c.Rel = std::uint8_t(rel);
        c.Rhs = rhs;
        list.push_back(c);
    }
    return FileOf(list);
}

} // namespace tesselo::testing
