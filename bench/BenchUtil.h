#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace tesselo::bench {

// The best of several timed runs of f, in nanoseconds: the least disturbed one.
template <typename F> double BestNs(int runs, F&& f) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count());
    }
    return best;
}

// The median of several timed runs of f, in nanoseconds: what a person meets most often.
template <typename F> double MedianNs(int runs, F&& f) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const auto t1 = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
    }
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

inline std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// The process's resident memory in MiB, after the allocator gave back what it could: what the
// program holds, on every thread's heap.
inline double ResidentMiB() {
    malloc_trim(0);
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// How many figures missed their targets so far in this program.
inline int& Missed() {
    static int missed = 0;
    return missed;
}

inline void Report(const char* what, double value, const char* unit, double target,
                   bool below = true) {
    const bool met = below ? value < target : value > target;
    if (!met) ++Missed();
    std::printf("%-58s %12.2f %-8s target %s %g: %s\n", what, value, unit, below ? "<" : ">",
                target, met ? "met" : "NOT MET");
}

// The program's exit status: 1 when any target was missed, so that scripts/bench.sh fails.
inline int Verdict() {
    return Missed() == 0 ? 0 : 1;
}

} // namespace tesselo::bench
