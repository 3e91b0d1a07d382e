// The file module under every format: the kind of a failure kept apart from the system's error
// number, the true reason in plain words, a condition file too large to hold refused before it
// is read, and records of an unknown relation counted.
#include "FileIo.h"
#include "Document.h"
#include "Fakes.h"
#include "Records.h"
#include "TempDir.h"
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

const char* const Network = "the network that holds it cannot be reached";

// The numbers that the old numbered codes shared (5 "access denied", 100 "read beyond end",
// 101 "disk full") are the system's EIO, ENETDOWN and ENETUNREACH: each keeps its own reason.
TEST(FileIoTest, EachErrorNumberHasItsKindAndReason) {
    struct Case {
        int err;
        TIoKind kind;
        std::string text, open, save;
    } cases[] = {
        {ENOENT, TIoKind::NotFound, "File not found", "it does not exist",
         "its folder does not exist"},
        {ENOTDIR, TIoKind::NotFound, "File not found", "a part of its path is not a folder",
         "a part of its path is not a folder"},
        {EACCES, TIoKind::AccessDenied, "File access denied", "you may not read it",
         "the folder is read-only or you may not write in it"},
        {EROFS, TIoKind::AccessDenied, "File access denied", "the disk is read-only",
         "the disk is read-only"},
        {ENOSPC, TIoKind::DiskFull, "Disk full", "no space is left on the disk",
         "no space is left on the disk"},
        {EDQUOT, TIoKind::DiskFull, "Disk full", "your share of the disk (quota) is used up",
         "your share of the disk (quota) is used up"},
        {EIO, TIoKind::Other, "", "the disk or device reported a read or write error",
         "the disk or device reported a read or write error"},
        {ELOOP, TIoKind::Other, "",
         "its path has too many symbolic links (one may point to itself)",
         "its path has too many symbolic links (one may point to itself)"},
        {EISDIR, TIoKind::Other, "", "it is a folder", "a folder of that name is in the way"},
        {ENETDOWN, TIoKind::Other, "", Network, Network},
        {ENETUNREACH, TIoKind::Other, "", Network, Network},
        {ETIMEDOUT, TIoKind::Other, "", Network, Network},
    };
    for (const auto& k : cases) {
        const TIoError e = IoErrorFromErrno(k.err);
        EXPECT_EQ(e.Kind(), k.kind) << k.err;
        EXPECT_EQ(e.Errno(), k.err);
        // A failure of no kind of its own is its meaning in words, never a bare number.
        EXPECT_EQ(e.what(), k.text.empty() ? k.open : k.text);
        EXPECT_EQ(e.Reason(TFileAction::Open), k.open) << k.err;
        EXPECT_EQ(e.Reason(TFileAction::Save), k.save) << k.err;
    }
}

// Real failures of each format through the document: the error box names the file, the true
// reason and the short text; the tool's line keeps the path and puts the reason after the
// short text. Nothing changes, and no stray file is left.
TEST(FileIoTest, RealFailuresSayWhy) {
    TempDir dir;
    ASSERT_EQ(::symlink("loop.tsc", dir.File("loop.tsc").c_str()), 0);     // a link to itself
    ASSERT_EQ(::symlink("/proc/self/mem", dir.File("mem.lp").c_str()), 0); // reading it: EIO
    WriteBytes(dir.File("17.tsc"), std::vector<std::uint8_t>(17, 0));      // a record and a byte
    WriteBytes(dir.File("file.tsc"), {});                                  // a file, not a folder
    ::mkfifo(dir.File("pipe.tsc").c_str(), 0644);                          // opening would wait
    std::filesystem::create_directories(dir.File("taken.lp/inside"));      // a folder in the way
    std::filesystem::create_directories(dir.File("taken.tsc"));
    struct Case {
        TFileAction action;
        std::string name; // under the folder
        std::string text; // the box
        std::string line; // the tool's line, after the path
    } cases[] = {
        {TFileAction::Open, "17.tsc",
         "Cannot open 17.tsc: its size is not a whole number of 16-byte records. (Read beyond "
         "end of file)",
         "Read beyond end of file (its size is not a whole number of 16-byte records)"},
        {TFileAction::Open, "loop.tsc",
         "Cannot open loop.tsc: its path has too many symbolic links (one may point to itself).",
         "its path has too many symbolic links (one may point to itself)"},
        {TFileAction::Open, "mem.lp",
         "Cannot open mem.lp: the disk or device reported a read or write error.",
         "the disk or device reported a read or write error"},
        {TFileAction::Open, "file.tsc/x.lp",
         "Cannot open x.lp: a part of its path is not a folder. (File not found)",
         "File not found (a part of its path is not a folder)"},
        {TFileAction::Open, "pipe.tsc", "Cannot open pipe.tsc: it is a pipe. (not a regular file)",
         "not a regular file (it is a pipe)"},
        {TFileAction::Open, "taken.lp",
         "Cannot open taken.lp: it is a folder. (not a regular file)",
         "not a regular file (it is a folder)"},
        {TFileAction::Save, "taken.tsc",
         "Cannot save taken.tsc: it is a folder. (not a regular file)",
         "not a regular file (it is a folder)"},
        {TFileAction::Save, "taken.lp",
         "Cannot save taken.lp: it is a folder. (not a regular file)",
         "not a regular file (it is a folder)"},
        {TFileAction::Save, "nowhere/x.mps",
         "Cannot save x.mps: its folder does not exist. (File not found)",
         "File not found (its folder does not exist)"},
    };
    for (const auto& k : cases) {
        DocumentFixture f;
        f.Store.AddCommitted(std::vector{Cond(1, 1, 1, 4)});
        const std::string path = dir.File(k.name);
        const TFileResult r = k.action == TFileAction::Open ? f.Doc.Load(path) : f.Doc.Save(path);
        ASSERT_TRUE(r.Failure && r.Failure->Io()) << k.name;
        EXPECT_EQ(r.Failure->Text(), k.text);
        EXPECT_EQ(r.Failure->Line(), path + ": " + k.line);
        EXPECT_EQ(f.Store.Conds, std::vector{Cond(1, 1, 1, 4)}) << k.name;
        EXPECT_EQ(f.Doc.History().Count(), 0) << k.name;
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"17.tsc", "file.tsc", "loop.tsc", "mem.lp",
                                               "pipe.tsc", "taken.lp", "taken.tsc"}));
}

// A file is refused before it is read when its conditions would need more memory than there
// is (200 bytes each), or are more than a list can count; the refusal names the file and its
// number of conditions. Sparse files give the sizes without the disk space.
TEST(FileIoTest, FileTooLargeToHoldIsRefusedUpFront) {
    TempDir dir;
    struct Case {
        std::uint64_t records, memory;
        const char* reason; // nullptr: it loads
    } cases[] = {
        {1000, 200000, nullptr},
        {1000, 199999,
         "its 1000 conditions need about 200.0 kB of memory, more than the 200.0 kB free; split "
         "it into smaller files"},
        {10'000'000, 1'600'000'000,
         "its 10000000 conditions need about 2.0 GB of memory, more than the 1.6 GB free; split "
         "it into smaller files"},
        {std::uint64_t(INT_MAX) + 1, UINT64_MAX,
         "its 2147483648 conditions are more than the 2147483647 that a list can hold; split "
         "it into smaller files"},
    };
    for (const auto& k : cases) {
        const std::string path = dir.File("big.tsc");
        WriteBytes(path, Records({{1, 1, 1, 4}}));
        if (::truncate(path.c_str(), off_t(k.records * RecordSize)) != 0)
            GTEST_SKIP() << "no sparse file of " << k.records << " records here";
        try {
            const TConditionRead read = ReadConditions(path, k.memory);
            EXPECT_FALSE(k.reason) << k.records;
            EXPECT_EQ(read.Conds.size(), 1u); // the other records have no line
        } catch (const TIoError& e) {
            ASSERT_TRUE(k.reason) << e.Reason(TFileAction::Open);
            EXPECT_EQ(e.Kind(), TIoKind::OutOfMemory);
            EXPECT_EQ(e.Reason(TFileAction::Open), k.reason);
            EXPECT_EQ(FileErrorText(TFileAction::Open, path, e),
                      "Cannot open big.tsc: " + std::string(k.reason) + ". (Out of memory)");
        }
    }
    // With the memory the computer has: a file of 2 * 10^9 records (32 GB) needs 400 GB, and
    // the document says so before it reads a byte.
    const std::uint64_t records = 2'000'000'000;
    if (AvailableMemory() >= records * BytesPerCondition)
        GTEST_SKIP() << "a computer that holds it";
    const std::string huge = dir.File("huge.tsc");
    WriteBytes(huge, {});
    if (::truncate(huge.c_str(), off_t(records * RecordSize)) != 0)
        GTEST_SKIP() << "no sparse file of 32 GB here";
    DocumentFixture f;
    const TFileResult r = f.Doc.Load(huge);
    ASSERT_FALSE(r.Ok());
    EXPECT_EQ(r.Failure->Text().rfind("Cannot open huge.tsc: its 2000000000 conditions need "
                                      "about 400.0 GB of memory, more than the ",
                                      0),
              0u)
        << r.Failure->Text();
}

// Records whose relation byte is none of the three are kept as they are (they cut as "<="),
// and the load says how many there were; a record left out for its two zero coefficients
// counts for nothing.
TEST(FileIoTest, UnknownRelationsAreKeptAndCounted) {
    TempDir dir;
    struct Case {
        std::vector<std::uint8_t> file;
        std::vector<std::uint8_t> rels; // of the conditions loaded
        std::vector<std::string> notes;
    } cases[] = {
        {Records({{1, 1, 1, 4}, {1, 0, 0, 1}, {0, 1, 2, 3}}), {1, 0, 2}, {}},
        {Records({{1, 1, 7, 4}}), {7}, {"1 condition with an unknown relation read as <="}},
        {Records({{1, 1, 3, 4}, {1, 1, 255, 5}, {0, 1, 2, 3}, {2, 1, 9, 1}}),
         {3, 255, 2, 9},
         {"3 conditions with an unknown relation read as <="}},
        {Records({{0, 0, 7, 4}, {1, 1, 1, 4}}), {1}, {}},
    };
    for (const auto& k : cases) {
        WriteBytes(dir.File("odd.tsc"), k.file);
        DocumentFixture f;
        const TFileResult r = f.Doc.Load(dir.File("odd.tsc"));
        ASSERT_TRUE(r.Ok());
        std::vector<std::uint8_t> rels;
        for (const TCondition& c : f.Store.Conds)
            rels.push_back(c.Rel);
        EXPECT_EQ(rels, k.rels);
        EXPECT_EQ(r.Notes, k.notes);
        EXPECT_EQ(f.Doc.Loaded().MessageLine(), JoinNotes(k.notes));
    }
}

} // namespace
