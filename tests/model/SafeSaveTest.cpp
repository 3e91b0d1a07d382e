// Saving writes what the person named: through links to the file they point to, directly into
// devices and pipes (never renaming a file over them), nothing into a folder they may not write,
// the earlier file whole on any failure with its mode, owner and group kept, a name as long as
// the folder allows, and no new file left behind by a save that was killed.
#include "ConditionFile.h"
#include "Document.h"
#include "Fakes.h"
#include "FileIo.h"
#include "Records.h"
#include "TempDir.h"
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

const std::vector<TCondition> Textbook = {Cond(1, 0, 1, 4), Cond(0, 2, 1, 12), Cond(3, 2, 1, 18)};

// A save of the textbook problem to path in the format its name asks for.
TFileResult SaveTextbook(const std::string& path) {
    DocumentFixture f;
    f.Store.AddCommitted(Textbook);
    f.Doc.SetTarget(TTarget{3, 5});
    return f.Doc.Save(path);
}

bool IsCharDevice(const std::string& path, unsigned major, unsigned minor) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode) &&
           st.st_rdev == ::makedev(major, minor);
}

TEST(SafeSaveTest, LinksAreWrittenThrough) {
    TempDir dir;
    WriteBytes(dir.File("real.lp"), {'o', 'l', 'd'});
    std::filesystem::create_directory(dir.File("sub"));
    ASSERT_EQ(::symlink("real.lp", dir.File("link.lp").c_str()), 0);
    ASSERT_EQ(::symlink("../link.lp", dir.File("sub/chain.lp").c_str()), 0); // link to a link
    ASSERT_EQ(::symlink("nothing-yet.tsc", dir.File("dangling.tsc").c_str()), 0);
    for (const char* name : {"link.lp", "sub/chain.lp"}) {
        ASSERT_EQ(::truncate(dir.File("real.lp").c_str(), 0), 0);
        const TFileResult r = SaveTextbook(dir.File(name));
        ASSERT_TRUE(r.Ok()) << r.Failure->Text();
        EXPECT_NE(ReadFileText(dir.File("real.lp")).find("Subject To"), std::string::npos) << name;
    }
    for (const char* link : {"link.lp", "sub/chain.lp", "dangling.tsc"}) {
        struct stat st {};
        ASSERT_EQ(::lstat(dir.File(link).c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
    }
    // A link that leads nowhere yet makes its file.
    ASSERT_TRUE(SaveTextbook(dir.File("dangling.tsc")).Ok());
    EXPECT_EQ(ReadBytes(dir.File("nothing-yet.tsc")), FileOf(Textbook));
    EXPECT_EQ(NamesIn(dir.Path), (std::vector<std::string>{"dangling.tsc", "link.lp",
                                                           "nothing-yet.tsc", "real.lp", "sub"}));
}

TEST(SafeSaveTest, PipeWithReaderGetsTheBytesAndStaysAPipe) {
    TempDir dir;
    const std::string pipe = dir.File("pipe.tsc");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // Without a reader a save would wait for ever: it is refused at once.
    const TFileResult alone = SaveTextbook(pipe);
    ASSERT_FALSE(alone.Ok());
    EXPECT_EQ(alone.Failure->Text(), "Cannot save pipe.tsc: no program reads the pipe.");
    std::string got;
    std::thread reader([&] {
        const int fd = ::open(pipe.c_str(), O_RDONLY);
        char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            got.append(buffer, std::size_t(n));
        ::close(fd);
    });
    // The reader opens the pipe in its own time: the save is tried until it is there.
    TFileResult saved = SaveTextbook(pipe);
    for (int i = 0; i < 500 && !saved.Ok(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        saved = SaveTextbook(pipe);
    }
    reader.join();
    ASSERT_TRUE(saved.Ok());
    const std::vector<std::uint8_t> expected = FileOf(Textbook);
    EXPECT_EQ(got, std::string(expected.begin(), expected.end()));
    struct stat st {};
    ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(NamesIn(dir.Path), std::vector<std::string>{"pipe.tsc"});
}

// Device nodes made in a temporary folder: c 1 3 takes every byte as the null device does, c 1 7
// refuses each as the full device does. Neither is ever replaced by a file, as the superuser
// least of all, and the full one says why the save failed.
TEST(SafeSaveTest, DevicesAreWrittenDirectlyNeverReplaced) {
    TempDir dir;
    const std::string null = dir.File("null.lp"), full = dir.File("full.tsc");
    if (!MakeDevice(null, 1, 3) || !MakeDevice(full, 1, 7))
        GTEST_SKIP() << "device nodes cannot be made here (not the superuser, or not allowed)";
    EXPECT_TRUE(SaveTextbook(null).Ok());
    EXPECT_TRUE(IsCharDevice(null, 1, 3));
    const TFileResult r = SaveTextbook(full);
    ASSERT_FALSE(r.Ok());
    EXPECT_EQ(r.Failure->Text(), "Cannot save full.tsc: no space is left on the disk. (Disk full)");
    EXPECT_TRUE(IsCharDevice(full, 1, 7));
    // A link to the device leads to it, and stays a link.
    ASSERT_EQ(::symlink("full.tsc", dir.File("to-full.tsc").c_str()), 0);
    EXPECT_FALSE(SaveTextbook(dir.File("to-full.tsc")).Ok());
    EXPECT_TRUE(IsCharDevice(full, 1, 7));
    EXPECT_EQ(NamesIn(dir.Path), (std::vector<std::string>{"full.tsc", "null.lp", "to-full.tsc"}));
    // Read as a condition file, a device is refused with its reason.
    DocumentFixture f;
    const TFileResult loaded = f.Doc.Load(null);
    ASSERT_FALSE(loaded.Ok());
    EXPECT_EQ(loaded.Failure->Text(), "Cannot open null.lp: it is a device. (not a regular file)");
}

TEST(SafeSaveTest, SocketsAndFoldersAreRefusedWithTheirReason) {
    TempDir dir;
    const std::string socketPath = dir.File("s.tsc");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::filesystem::create_directory(dir.File("folder.lp"));
    for (const auto& [name, text] :
         {std::pair{"s.tsc", "Cannot save s.tsc: it is a socket. (not a regular file)"},
          std::pair{"folder.lp", "Cannot save folder.lp: it is a folder. (not a regular file)"}}) {
        const TFileResult r = SaveTextbook(dir.File(name));
        ASSERT_FALSE(r.Ok()) << name;
        EXPECT_EQ(r.Failure->Text(), text);
    }
    ::close(fd);
    EXPECT_EQ(NamesIn(dir.Path), (std::vector<std::string>{"folder.lp", "s.tsc"}));
}

// Refused before anything is written: a folder the person may not write in, and a file they may
// not write (replacing it would be easy, and not what its mode says).
TEST(SafeSaveTest, WhatMayNotBeWrittenIsRefusedFirst) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("closed"));
    WriteBytes(dir.File("closed/old.tsc"), FileOf({Cond(1, 1, 1, 1)}));
    ::chmod(dir.File("closed").c_str(), 0555);
    WriteBytes(dir.File("read-only.lp"), {'o', 'l', 'd'});
    ::chmod(dir.File("read-only.lp").c_str(), 0444);
    ::chmod(dir.Path.c_str(), 0777);
    EXPECT_TRUE(AsOrdinaryUser([&] {
        const TFileResult a = SaveTextbook(dir.File("closed/new.tsc"));
        const TFileResult b = SaveTextbook(dir.File("closed/old.tsc"));
        const TFileResult c = SaveTextbook(dir.File("read-only.lp"));
        return !a.Ok() && !b.Ok() && !c.Ok() &&
               a.Failure->Text() ==
                   "Cannot save new.tsc: you may not write in its folder. (File access denied)" &&
               b.Failure->Text() ==
                   "Cannot save old.tsc: you may not write in its folder. (File access denied)" &&
               c.Failure->Text() == "Cannot save read-only.lp: you may not write it (it is "
                                    "read-only). (File access denied)";
    }));
    EXPECT_EQ(NamesIn(dir.File("closed")), std::vector<std::string>{"old.tsc"});
    EXPECT_EQ(ReadBytes(dir.File("closed/old.tsc")), FileOf({Cond(1, 1, 1, 1)}));
    EXPECT_EQ(ReadFileText(dir.File("read-only.lp")), "old");
}

TEST(SafeSaveTest, ModeOwnerAndGroupAreKept) {
    TempDir dir;
    const std::string path = dir.File("private.tsc");
    WriteBytes(path, {});
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 1234, 4321), 0);
    }
    ASSERT_TRUE(SaveTextbook(path).Ok());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (!root) GTEST_SKIP() << "the owner kept is checked as the superuser only";
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 4321u);
    EXPECT_EQ(ReadBytes(path), FileOf(Textbook));
}

// The new file's name fits the folder's limit whatever the name's length: a name of 255 bytes
// (the most most disks take), in ASCII and in two-byte characters, saves and saves again.
TEST(SafeSaveTest, LongestNamesSave) {
    TempDir dir;
    std::string accented;
    while (accented.size() + 2 <= 251)
        accented += "\xc3\xa1"; // á
    for (const std::string& name : {std::string(251, 'n') + ".tsc", accented + "xy.lp"}) {
        ASSERT_EQ(name.size(), 255u);
        for (int twice = 0; twice < 2; ++twice) {
            const TFileResult r = SaveTextbook(dir.File(name));
            EXPECT_TRUE(r.Ok()) << (r.Ok() ? "" : r.Failure->Text());
        }
    }
    EXPECT_EQ(NamesIn(dir.Path).size(), 2u);
}

// On a full disk (a 64 KiB memory disk) every kind of save keeps the earlier file whole, says
// why, and leaves nothing else behind.
TEST(SafeSaveTest, FullDiskKeepsEarlierFile) {
    SmallDisk disk(64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "no memory disk can be mounted here (needs the superuser)";
    const std::string tsc = disk.Dir.File("plan.tsc"), lp = disk.Dir.File("plan.lp");
    ASSERT_TRUE(SaveTextbook(tsc).Ok());
    ASSERT_TRUE(SaveTextbook(lp).Ok());
    const auto tscBefore = ReadBytes(tsc), lpBefore = ReadBytes(lp);
    disk.Fill();
    DocumentFixture f;
    f.Store.AddCommitted(std::vector<TCondition>(5000, Cond(1, 2, 1, 3)));
    f.Doc.SetTarget(TTarget{3, 5});
    for (const std::string& path : {tsc, lp}) {
        const TFileResult r = f.Doc.Save(path);
        ASSERT_FALSE(r.Ok()) << path;
        EXPECT_EQ(r.Failure->Text(),
                  "Cannot save " + BaseName(path) + ": no space is left on the disk. (Disk full)");
    }
    try {
        SaveBytes(disk.Dir.File("report.txt"), std::string(100000, 'r'));
        ADD_FAILURE() << "a report larger than the disk was saved";
    } catch (const TIoError& e) {
        EXPECT_EQ(e.Kind(), TIoKind::DiskFull);
    }
    EXPECT_EQ(ReadBytes(tsc), tscBefore);
    EXPECT_EQ(ReadBytes(lp), lpBefore);
    EXPECT_EQ(NamesIn(disk.Dir.Path), (std::vector<std::string>{"filler", "plan.lp", "plan.tsc"}));
}

// A save killed half way leaves its new file; the next start finds it by its record and removes
// it, and leaves the earlier file and a save still under way alone.
TEST(SafeSaveTest, KilledSaveIsCleanedUpAtNextStart) {
    TempDir dir;
    const std::string path = dir.File("big.tsc");
    WriteBytes(path, FileOf(Textbook));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        TSafeFile file(path);
        const std::string block(1 << 16, '\0');
        file.Write(block.data(), block.size());
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "x", 1); // the parent waits
        ::pause(); // killed here, in the middle of the save
        ::_exit(0);
    }
    char x = 0;
    ASSERT_EQ(::read(ready[0], &x, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    const std::vector<std::string> left = NamesIn(dir.Path);
    ASSERT_EQ(left.size(), 2u); // big.tsc and the new file beside it
    const std::string stray = dir.File(left[0] == "big.tsc" ? left[1] : left[0]);

    TSafeFile underWay(dir.File("other.tsc")); // this program's own save, not yet committed
    const std::vector<std::string> removed = RemoveLeftoverSaves();
    EXPECT_EQ(removed, std::vector<std::string>{stray});
    EXPECT_EQ(NamesIn(dir.Path).size(), 2u); // big.tsc and the new file of the save under way
    EXPECT_EQ(ReadBytes(path), FileOf(Textbook));
    EXPECT_TRUE(RemoveLeftoverSaves().empty());
}

} // namespace
