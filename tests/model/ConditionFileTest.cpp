#include "ConditionFile.h"
#include "Fakes.h"
#include "Records.h"
#include "TempDir.h"
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

class ConditionFileTest : public ::testing::Test, public DocumentFixture {
  protected:
    TempDir Dir;
    const TCondition A = Cond(2, 3, 1, 12), B = Cond(1, 1, 0, 2), C = Cond(5, 4, 7, 20);

    // A state that every failed load must leave alone: one committed, one pending condition.
    void CommittedAndPending() {
        Store.AddCommitted(std::vector{Cond(9, 9, 1, 9)});
        Store.AddPending(8, 8, 8, 0);
    }
    void ExpectCommittedAndPending() {
        EXPECT_EQ(Store.Conds, std::vector<TCondition>{Cond(9, 9, 1, 9)});
        EXPECT_EQ(Store.NewConds, std::vector<TCondition>{Cond(8, 8, 0, 8)});
        EXPECT_TRUE(Consistent());
    }
};

TEST(RecordTest, LittleEndianLayoutWithZeroReservedBytes) {
    const TRecord r = EncodeRecord(Cond(0x01020304, -2, 7, 0x7FFFFFFF));
    const TRecord expected = {0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01,
                              7,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0x7F};
    EXPECT_EQ(r, expected);
    EXPECT_EQ(DecodeRecord(expected.data()), Cond(0x01020304, -2, 7, 0x7FFFFFFF));
}

TEST(SaveFileNameTest, AppendsExtensionUnlessTscAppearsAnywhere) {
    struct Case {
        const char *in, *out;
    } cases[] = {{"plan", "plan.tsc"},
                 {"plan.tsc", "plan.tsc"},
                 {"Plan.Tsc", "Plan.Tsc"},
                 {"plan.TSC", "plan.TSC"},
                 {"plan.tsc.old", "plan.tsc.old"},
                 {"plan.ts", "plan.ts.tsc"},
                 {"/a.TSC/b", "/a.TSC/b"},
                 {"", ".tsc"}};
    for (const auto& k : cases)
        EXPECT_EQ(SaveFileName(k.in), k.out) << k.in;
}

TEST_F(ConditionFileTest, RoundTripKeepsOrderAndOddRelations) {
    const std::string path = Dir.File("plan.tsc");
    Store.AddCommitted(std::vector{A, B, C});
    Store.AddPending(6, 6, 6, 1); // pending: not saved
    SaveConditions(Store.Conds, path);
    EXPECT_EQ(ReadBytes(path), FileOf({A, B, C}));

    Store.DeleteAll();
    ASSERT_TRUE(Doc.Load(path).Ok());
    EXPECT_EQ(Store.Conds, (std::vector<TCondition>{A, B, C}));
    EXPECT_EQ(Store.NewCount(), 0);
    EXPECT_EQ(List.Lines[2], "5x1   +   4x2      20");
    EXPECT_TRUE(Consistent());
}

// A record whose reserved bytes are not all 0 makes the whole file no condition file: nothing
// of it is loaded, whichever byte and whichever record it is.
TEST_F(ConditionFileTest, NonZeroReservedByteRefusesTheFile) {
    for (const std::size_t at : {9u, 10u, 11u, 16u + 9u, 32u + 11u}) {
        std::vector<std::uint8_t> bytes = FileOf({A, B, C});
        bytes[at] = 1;
        WriteBytes(Dir.File("in.tsc"), bytes);
        Store.DeleteAll();
        CommittedAndPending();
        const TFileResult r = Doc.Load(Dir.File("in.tsc"));
        ASSERT_TRUE(r.Failure && r.Failure->Io()) << "loaded with byte " << at << " set";
        EXPECT_STREQ(r.Failure->Io()->what(), "Not a condition file");
        EXPECT_EQ(r.Failure->Io()->Kind(), TIoKind::NotConditionFile);
        ExpectCommittedAndPending();
    }
}

// Every record with a line is a condition, whatever its signs; only two zero coefficients
// are left out, without a word.
TEST_F(ConditionFileTest, LoadReplacesEverythingAndSkipsLinelessRecords) {
    CommittedAndPending();
    const TCondition negative = Cond(-1, 2, 1, -3), axis = Cond(0, 5, 2, 10);
    WriteBytes(Dir.File("f.tsc"),
               FileOf({A, axis, Cond(0, 0, 1, 3), negative, B, Cond(0, 0, 0, -1), C}));
    ASSERT_TRUE(Doc.Load(Dir.File("f.tsc")).Ok());
    EXPECT_EQ(Store.Conds, (std::vector<TCondition>{A, axis, negative, B, C}));
    EXPECT_EQ(Store.NewCount(), 0);
    EXPECT_TRUE(Consistent());
}

TEST_F(ConditionFileTest, NothingChangesWithoutAWholeFile) {
    std::filesystem::create_directory(Dir.File("folder.tsc"));
    WriteBytes(Dir.File("short.tsc"), std::vector<std::uint8_t>(40, 1));
    WriteBytes(Dir.File("tiny.tsc"), std::vector<std::uint8_t>(15, 1));
    struct Case {
        std::string name;
        const char* error; // nullptr: no file of that name, which the window passes over
    } cases[] = {{Dir.File("missing.tsc"), nullptr},
                 {Dir.File("folder.tsc"), nullptr},
                 {"", nullptr},
                 {"/dev/zero", nullptr}, // not a regular file: never read
                 {Dir.File("short.tsc"), "Read beyond end of file"},
                 {Dir.File("tiny.tsc"), "Read beyond end of file"}};
    for (const auto& k : cases) {
        Store.DeleteAll();
        CommittedAndPending();
        const TFileResult r = Doc.Load(k.name);
        ASSERT_TRUE(r.Failure && r.Failure->Io()) << "no error for " << k.name;
        if (k.error) {
            EXPECT_STREQ(r.Failure->Io()->what(), k.error);
            EXPECT_EQ(r.Failure->Io()->Kind(), TIoKind::BadSize);
        } else {
            EXPECT_TRUE(r.Failure->NoFile()) << k.name;
        }
        ExpectCommittedAndPending();
    }
}

TEST_F(ConditionFileTest, EmptyFileRemovesEverything) {
    CommittedAndPending();
    WriteBytes(Dir.File("empty.tsc"), {});
    ASSERT_TRUE(Doc.Load(Dir.File("empty.tsc")).Ok());
    EXPECT_EQ(Store.CondCount(), 0);
    EXPECT_EQ(Store.NewCount(), 0);
    EXPECT_TRUE(List.Lines.empty());
}

TEST_F(ConditionFileTest, ReadOnlyFileLoads) {
    const std::string path = Dir.File("ro.tsc");
    WriteBytes(path, FileOf({A, B}));
    ::chmod(path.c_str(), 0444);
    ASSERT_TRUE(Doc.Load(path).Ok());
    EXPECT_EQ(Store.Conds, (std::vector<TCondition>{A, B}));
}

TEST_F(ConditionFileTest, UnreadableFileReportsAccessDenied) {
    const std::string path = Dir.File("secret.tsc");
    WriteBytes(path, FileOf({A}));
    ::chmod(path.c_str(), 0);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        DocumentFixture f;
        f.Store.AddCommitted(std::vector{Cond(9, 9, 1, 9)});
        const TFileResult r = f.Doc.Load(path);
        return r.Failure && r.Failure->Io() &&
               std::string(r.Failure->Io()->what()) == "File access denied" &&
               f.Store.CondCount() == 1 && f.Consistent();
    }));
}

// Saving that fails part way leaves the earlier file byte for byte and no stray file.
TEST_F(ConditionFileTest, FailedSaveKeepsEarlierFile) {
    const std::string path = Dir.File("keep.tsc");
    const std::vector<std::uint8_t> earlier = FileOf({B});
    WriteBytes(path, earlier);
    const std::vector<TCondition> many(10000, A); // 160 000 bytes

    // A file size limit makes the kernel refuse the write half way (EFBIG).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    try {
        SaveConditions(many, path);
        ADD_FAILURE() << "the save did not fail";
    } catch (const TIoError& e) {
        EXPECT_EQ(std::string(e.what()), "it would be larger than the system lets a file grow");
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(ReadBytes(path), earlier);

    // A folder where the file should go: the final step fails.
    std::filesystem::create_directory(Dir.File("dir.tsc"));
    EXPECT_THROW(SaveConditions(many, Dir.File("dir.tsc")), TIoError);
    // A folder that does not exist: nothing can be created.
    try {
        SaveConditions(many, Dir.File("nowhere/x.tsc"));
        ADD_FAILURE();
    } catch (const TIoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Dir.Path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"dir.tsc", "keep.tsc"}));
}

TEST_F(ConditionFileTest, SaveIntoReadOnlyFolderKeepsEarlierFile) {
    const std::string path = Dir.File("keep.tsc");
    WriteBytes(path, FileOf({B}));
    ::chmod(path.c_str(), 0666);
    ::chmod(Dir.Path.c_str(), 0555);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        try {
            SaveConditions({A}, path);
            return false;
        } catch (const TIoError& e) {
            return std::string(e.what()) == "File access denied";
        }
    }));
    EXPECT_EQ(ReadBytes(path), FileOf({B}));
}

TEST(IoErrorTest, MessagesNameTheFileAndAReason) {
    struct Case {
        TFileAction action;
        TIoError error;
        std::string text;
    } cases[] = {
        {TFileAction::Save, IoErrorFromErrno(EACCES),
         "Cannot save plan.tsc: the folder is read-only or you may not write in it. (File access "
         "denied)"},
        {TFileAction::Open, IoErrorFromErrno(EACCES),
         "Cannot open plan.tsc: you may not read it. (File access denied)"},
        {TFileAction::Open, ReadBeyondEnd(),
         "Cannot open plan.tsc: its size is not a whole number of 16-byte records. (Read beyond "
         "end of file)"},
        {TFileAction::Open, NotConditionFile(),
         "Cannot open plan.tsc: the reserved bytes of its records are not 0. (Not a condition "
         "file)"},
        {TFileAction::Save, IoErrorFromErrno(ENOENT),
         "Cannot save plan.tsc: its folder does not exist. (File not found)"},
        {TFileAction::Save, IoErrorFromErrno(ENOSPC),
         "Cannot save plan.tsc: no space is left on the disk. (Disk full)"},
        {TFileAction::Save, IoErrorFromErrno(EFBIG),
         "Cannot save plan.tsc: it would be larger than the system lets a file grow."},
        {TFileAction::Save, IoErrorFromErrno(EXDEV),
         "Cannot save plan.tsc: the system says: " + std::string(std::strerror(EXDEV)) + "."},
    };
    for (const auto& k : cases)
        EXPECT_EQ(FileErrorText(k.action, "/home/u/plan.tsc", k.error), k.text);
}

TEST(IoErrorTest, TextsForErrnoValues) {
    struct Case {
        int err;
        const char* text;
    } cases[] = {{ENOENT, "File not found"},
                 {EACCES, "File access denied"},
                 {EROFS, "File access denied"},
                 {ENOSPC, "Disk full"},
                 {EIO, "the disk or device reported a read or write error"}};
    for (const auto& k : cases)
        EXPECT_STREQ(IoErrorFromErrno(k.err).what(), k.text);
}

} // namespace
