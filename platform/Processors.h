#pragma once
// How many threads long work is shared out among.

namespace tesselo {

// The processors this process may run on, at least 1: those of its affinity mask (a process
// pinned to 2 of 15 processors counts 2), where std::thread::hardware_concurrency counts the
// machine's.
unsigned UsableProcessors();

} // namespace tesselo
