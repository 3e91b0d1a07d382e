#pragma once
#include <string>

namespace tesselo {

// Runs call(arg), a function that calls GLPK, with GLPK's terminal output collected in output
// instead of printed, and returns true with call's result in result. GLPK ends the process on a
// fatal error (a bad argument, a failed internal check, no memory); here such an error returns
// false instead, with GLPK's message in output. GLPK's state of this thread is freed after one,
// with every problem object in it: call keeps none beyond its return. Since a fatal error leaves
// call by longjmp, call holds no object with a destructor while it calls GLPK. GLPK reads and
// writes numbers in the C form (TCNumbers) during the call, whatever the locale.
bool RunGlpk(int (*call)(void*), void* arg, int& result, std::string& output);

// Frees GLPK's state of this thread (nothing when it has none). GLPK keeps its state per
// thread: a worker of a thread pool that used it calls this at the end of its job, since the
// state of a pool thread is lost, not freed, when the thread ends (LeakSanitizer shows it).
void EndGlpkOnThisThread();

} // namespace tesselo
