#pragma once
// Linking CountingHeap.cpp into a benchmark replaces operator new and delete so that every
// allocation is counted: the heap in use, and its peak, are known exactly.
#include <cstddef>

namespace tesselo::bench {

extern std::size_t InUse; // bytes allocated and not yet freed
extern std::size_t Peak;  // the most InUse has been; set it to InUse to measure from now

} // namespace tesselo::bench
