#include "CountingHeap.h"
#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace tesselo::bench {
std::size_t InUse = 0, Peak = 0;
} // namespace tesselo::bench

using tesselo::bench::InUse;
using tesselo::bench::Peak;

void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    InUse += malloc_usable_size(p);
    Peak = std::max(Peak, InUse);
    return p;
}
void operator delete(void* p) noexcept {
    if (p) InUse -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
