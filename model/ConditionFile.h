#pragma once
// The condition file (.tsc): 16-byte records, one condition each, and nothing else.
#include "Condition.h"
#include "FileIo.h"
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace tesselo {

constexpr std::size_t RecordSize = 16;
using TRecord = std::array<std::uint8_t, RecordSize>;

// The 16-byte little-endian record: X2 at 0, X1 at 4, Rel at 8, three reserved bytes (9, 10,
// 11) that are always 0, Rhs at 12.
TRecord EncodeRecord(const TCondition& c);
TCondition DecodeRecord(const std::uint8_t* bytes);

// The most memory one condition of a file takes at the peak of loading and solving it in
// tesselo-solve (the file read in pieces, the conditions, their intercept form and the exact
// region; bench/LoadBench measures it). A file whose conditions would need more than the memory
// available is refused before it is read, and so is one with more conditions than the list can
// count.
constexpr std::uint64_t BytesPerCondition = 200;
constexpr std::uint64_t MostConditions = INT_MAX;

// The conditions of a condition file, in file order, and how many of them have a relation byte
// that is none of the three (kept as they are: such a condition cuts as "<=").
struct TConditionRead {
    std::vector<TCondition> Conds;
    std::size_t UnknownRelations = 0;
    // For the message line: "2 conditions with an unknown relation read as <=", or nothing.
    std::vector<std::string> Notes() const;
};

// Reads a condition file. Throws TIoError when the name is no existing regular file, when it
// cannot be read, when its size is not a whole number of records, when any record has a
// reserved byte that is not 0, or when its conditions would need more than memory bytes
// (BytesPerCondition each). Records that CheckCondition drops (both coefficients 0, always
// true) are left out without a word.
// A stream (standard input, a pipe, /proc) is read whole first, then as ConditionsOf.
TConditionRead ReadConditions(const std::string& name, std::uint64_t memory = AvailableMemory());
// The conditions of a condition file's bytes, refused as ReadConditions refuses a file.
TConditionRead ConditionsOf(std::string_view bytes, std::uint64_t memory = AvailableMemory());

// The file name the Save button writes to: the chosen name when its lower-case form contains
// ".tsc" anywhere, otherwise the name followed by ".tsc".
std::string SaveFileName(const std::string& chosen);

// Writes the records of conds to path as one step (TSafeFile): on any failure the earlier
// file of that name is untouched, and TIoError is thrown.
void SaveConditions(const std::vector<TCondition>& conds, const std::string& path);

} // namespace tesselo
