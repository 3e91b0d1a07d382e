#pragma once
// Runs tesselo-solve and writes condition files for it.
#include "ConditionFile.h"
#include "Records.h"
#include "TempDir.h"
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace tesselo::testing {

struct RunResult {
    int Exit = -1;
    std::string Out, Err;
};

// The tool speaks the locale's language: the tests run it in an English UTF-8 locale of their
// own, whatever the machine's, unless env says otherwise ("LC_ALL=hu_HU.UTF-8").
inline RunResult RunSolve(const std::string& args, const TempDir& dir,
                          const std::string& env = "") {
    const std::string err = dir.File("stderr.txt");
    const std::string cmd = "LC_ALL= LC_MESSAGES= LANG=C.UTF-8 " + env + " " +
                            std::string(TESSELO_SOLVE) + " " + args + " 2>" + err;
    RunResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0)
        r.Out.append(buf.data(), n);
    const int status = ::pclose(p);
    r.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto bytes = ReadBytes(err);
    r.Err.assign(bytes.begin(), bytes.end());
    return r;
}

inline std::string Problem(const TempDir& dir, const std::string& name,
                           std::initializer_list<std::array<int, 4>> conds) {
    WriteBytes(dir.File(name), Records(conds));
    return dir.File(name);
}

} // namespace tesselo::testing
