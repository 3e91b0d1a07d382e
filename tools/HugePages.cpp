// The tool's big arrays (a million conditions, their half-planes, the region's vertices) on the
// kernel's 2 MB pages. Each such array is a fresh mapping of its own that the tool then fills
// once; in 4 kB pages that is a page fault every 4 kB, which on a million conditions cost more
// than the JSON's formatting. Where the kernel leaves transparent huge pages to the program
// (the usual "madvise" setting), asking for them cuts the faults by 512. Small blocks are as
// malloc gives them.
#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(memory_sanitizer)
#define TESSELO_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TESSELO_SANITIZED 1
#endif

// Under a sanitizer its own operator new stays, with its checks.
#ifndef TESSELO_SANITIZED

namespace {

constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
// From 8 MB up, malloc maps a block on its own (its mapping threshold ends at 32 MB at most, so
// some blocks between come from the heap: advice there only marks pages already in use).
constexpr std::size_t AdviseFrom = 4 * HugePage;

void* Allocate(std::size_t n) {
    void* const p = std::malloc(n != 0 ? n : 1);
    if (p == nullptr) throw std::bad_alloc();
    if (n >= AdviseFrom) {
        // The whole huge pages inside the block; failure only leaves the small pages.
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        const std::uintptr_t first = (at + HugePage - 1) & ~(HugePage - 1);
        const std::uintptr_t last = (at + n) & ~(HugePage - 1);
        if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
    return p;
}

} // namespace

void* operator new(std::size_t n) {
    return Allocate(n);
}
void* operator new[](std::size_t n) {
    return Allocate(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

#endif
