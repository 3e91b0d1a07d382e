#include "GlpkRun.h"
#include "CNumbers.h"
#include <csetjmp>
#include <glpk.h>

namespace tesselo {

namespace {

struct TJump {
    std::jmp_buf Buffer;
};

int Collect(void* info, const char* s) {
    try {
        static_cast<std::string*>(info)->append(s);
    } catch (...) {
        // A message too large to keep is lost; GLPK must not see the exception.
    }
    return 1; // nothing reaches the terminal
}

void Escape(void* info) {
    std::longjmp(static_cast<TJump*>(info)->Buffer, 1);
}

// GLPK silent between runs: no hooks into a finished run's frame, and no terminal output.
void Silence() {
    glp_error_hook(nullptr, nullptr);
    glp_term_hook(nullptr, nullptr);
    glp_term_out(GLP_OFF);
}

// Only trivial objects live in this frame: it is the target of the longjmp.
bool RunGlpkHere(int (*call)(void*), void* arg, int& result, std::string& output) {
    TJump jump;
    // Terminal output stays on so that the hook sees every message; the hook prints none.
    glp_term_out(GLP_ON);
    glp_term_hook(Collect, &output);
    glp_error_hook(Escape, &jump);
    if (setjmp(jump.Buffer) != 0) {
        // After a fatal error GLPK's state can only be freed (its manual's own advice); the next
        // call starts a fresh one.
        glp_free_env();
        Silence();
        return false;
    }
    result = call(arg);
    Silence();
    return true;
}

} // namespace

bool RunGlpk(int (*call)(void*), void* arg, int& result, std::string& output) {
    // GLPK reads and writes numbers with strtod and printf: in the C form, whatever the locale.
    const TCNumbers numbers;
    return RunGlpkHere(call, arg, result, output);
}

void EndGlpkOnThisThread() {
    glp_free_env();
}

} // namespace tesselo
