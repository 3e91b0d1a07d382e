#pragma once
// What the LP and MPS reader targets share: the fuzzer's bytes as a file, a watch on the
// terminal, and the checks every read must pass.
#include "ConditionFile.h"
#include "ProblemFile.h"
#include <cstdio>
#include <cstdlib>
#include <sanitizer/common_interface_defs.h>
#include <set>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesselo::fuzz {

// Where findings are told: the real standard error, also while the terminal is watched.
inline int ReportFd = 2;

inline void Check(bool ok, const char* what, const std::string& detail = {}) {
    if (ok) return;
    ::dprintf(ReportFd, "check failed: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// The bytes as a file with a name, in memory.
class TBytesFile {
  public:
    TBytesFile()
        : fd_(::memfd_create("fuzz-input", 0)), path_("/proc/self/fd/" + std::to_string(fd_)) {
        Check(fd_ >= 0, "memfd for the input");
    }
    const std::string& Put(const std::uint8_t* data, std::size_t size) {
        Check(::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, data, size, 0) == ssize_t(size),
              "writing the input");
        return path_;
    }

  private:
    int fd_;
    std::string path_;
};

// Everything written to standard output or standard error while a watch runs goes into a memory
// file, which must stay empty: GLPK's messages are for its hook, never for the terminal. A
// sanitizer's report still reaches the real standard error.
class TTerminalWatch {
  public:
    TTerminalWatch() : out_(::dup(1)), err_(::dup(2)), sink_(::memfd_create("fuzz-terminal", 0)) {
        Check(out_ >= 0 && err_ >= 0 && sink_ >= 0, "descriptors for the terminal watch");
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(err_)));
        ReportFd = err_;
    }
    void Begin() {
        std::fflush(stdout);
        std::fflush(stderr);
        Check(::ftruncate(sink_, 0) == 0 && ::dup2(sink_, 1) == 1 && ::dup2(sink_, 2) == 2,
              "watching the terminal");
    }
    // Restores the terminal; aborts, showing what was written, when anything was.
    void End() {
        std::fflush(stdout);
        std::fflush(stderr);
        Check(::dup2(out_, 1) == 1 && ::dup2(err_, 2) == 2, "restoring the terminal");
        struct stat st {};
        Check(::fstat(sink_, &st) == 0, "size of the terminal output");
        if (st.st_size == 0) return;
        std::string text(std::size_t(st.st_size), '\0');
        const ssize_t n = ::pread(sink_, text.data(), text.size(), 0);
        Check(false, "nothing written to the terminal", text.substr(0, std::size_t(n > 0 ? n : 0)));
    }

  private:
    int out_, err_, sink_;
};

// A problem as a read may give it: two named variables, conditions that CheckCondition keeps,
// a target that CheckTarget accepts.
inline void CheckProblem(const TProblem& p) {
    Check(!p.Name1.empty() && !p.Name2.empty(), "both variables named");
    for (const TCondition& c : p.Conds) {
        Check(c.Rel == RelGreaterEqual || c.Rel == RelLessEqual || c.Rel == RelEqual,
              "a relation of the three");
        Check(CheckCondition(c.X1, c.X2, c.Rhs, c.Rel) != TAddResult::Dropped,
              "no condition that always holds");
    }
    Check(CheckTarget(p.Target.C1, p.Target.C2, p.Target.Den).empty(), "a usable target");
}

// A refusal names the file and gives a reason of its own.
inline void CheckRefusal(const TProblemError& e, const std::string& path) {
    Check(e.File() == path, "the refusal names the file", e.what());
    Check(!e.Reason().empty() && e.Reason() != "GLPK gave no reason", "the refusal has a reason",
          e.what());
    Check(std::string(e.what()) == path + ": " + e.Reason(), "the message is file: reason",
          e.what());
}

// A folder of its own for one round of written files: in memory where the system has such a
// folder, since every written file is flushed to its disk. Removed with its last file.
class TWriteFolder {
  public:
    TWriteFolder() {
        const char* base = std::getenv("TMPDIR");
        const std::string root = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                                 : base && *base                 ? base
                                                                 : "/tmp";
        path_ = root + "/tesselo-fuzz-XXXXXX";
        Check(::mkdtemp(path_.data()) != nullptr, "a folder for written files");
    }
    ~TWriteFolder() { ::rmdir(path_.c_str()); }
    std::string File(const char* name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// A problem that was read is written again in each format, with the rows' names read, and read
// back the same (WriteProblem compares it); a refusal may only be of a name the format cannot
// keep or of a problem without conditions, never of a file that reads back differently. Every
// row is written under a name of its own, its name from the file unless a note says otherwise.
inline void CheckWrittenBack(const TProblem& problem, const std::vector<std::string>& rowNames) {
    const TWriteFolder folder;
    const std::string path = folder.File("back");
    for (const TProblemFormat format :
         {TProblemFormat::Lp, TProblemFormat::FreeMps, TProblemFormat::FixedMps}) {
        try {
            const std::vector<std::string> notes = WriteProblem(problem, path, format, rowNames);
            const TProblemRead back = ReadProblem(path, format);
            // What WriteProblem leaves out (conditions that always hold) a read never gives.
            Check(back.Problem == problem, "written and read back the same", path);
            if (!rowNames.empty()) {
                Check(back.RowNames.size() == problem.Conds.size(), "a name for every row", path);
                const std::set<std::string> unique(back.RowNames.begin(), back.RowNames.end());
                Check(unique.size() == back.RowNames.size() && unique.count("") == 0,
                      "the rows' names written are unique", path);
                bool changed = false;
                for (std::size_t i = 0; i < rowNames.size(); ++i)
                    changed = changed || (!rowNames[i].empty() && rowNames[i] != back.RowNames[i]);
                Check(!changed || !notes.empty(), "a row's name not kept is noted", path);
            }
        } catch (const TProblemError& e) {
            CheckRefusal(e, path);
            const std::string& why = e.Reason();
            Check(why.find("would not read back the same") == std::string::npos,
                  "no file that reads back differently", e.what());
        }
        ::unlink(path.c_str());
    }
}

} // namespace tesselo::fuzz
