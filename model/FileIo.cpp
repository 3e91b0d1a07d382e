#include "FileIo.h"
#include "Translate.h"
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesselo {

namespace {

constexpr std::size_t ConditionRecordSize = 16; // the record of a condition file

// The plain reason for a system error number that has no kind of its own.
std::string ErrnoReason(TFileAction action, int err) {
    const bool saving = action == TFileAction::Save;
    switch (err) {
    case EIO:
        return Tr("Files", "the disk or device reported a read or write error");
    case ELOOP:
        return Tr("Files", "its path has too many symbolic links (one may point to itself)");
    case EISDIR:
        return saving ? Tr("Files", "a folder of that name is in the way")
                      : Tr("Files", "it is a folder");
    case ENAMETOOLONG:
        return Tr("Files", "its name is too long");
    case EFBIG:
        return Tr("Files", "it would be larger than the system lets a file grow");
    case EMFILE:
    case ENFILE:
        return Tr("Files", "too many files are open");
    case ENOMEM:
        return Tr("Files", "the system is out of memory");
    case EBUSY:
        return Tr("Files", "the file or its disk is busy");
    case EAGAIN:
        return Tr("Files", "another program holds it locked");
    case EOVERFLOW:
        return Tr("Files", "it is too large for the system to open");
    case ENXIO:
    case ENODEV:
        return Tr("Files", "its device is not there");
    case ESTALE:
        return Tr("Files",
                  "the network share no longer has it (it was changed or removed elsewhere)");
    case ENETDOWN:
    case ENETUNREACH:
    case ENETRESET:
    case ECONNABORTED:
    case ECONNRESET:
    case ECONNREFUSED:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENOLINK:
    case ECOMM:
    case EREMOTEIO:
        return Tr("Files", "the network that holds it cannot be reached");
    default:
        return err > 0 ? Fill(Tr("Files", "the system says: %1"), {std::strerror(err)})
                       : Tr("Files", "the system refused");
    }
}

// "1.6 GB", "750.0 MB": a size for a person, to a tenth of the largest unit it reaches.
std::string SizeText(std::uint64_t bytes) {
    static const char* const units[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
    double value = double(bytes) / 1e3;
    std::size_t unit = 0;
    while (value >= 1e3 && unit + 1 < std::size(units)) {
        value /= 1e3;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    return text;
}

} // namespace

std::string TIoError::Reason(TFileAction action) const {
    if (!detail_.empty()) return detail_;
    const bool saving = action == TFileAction::Save;
    switch (kind_) {
    case TIoKind::NotFound:
        if (errno_ == ENOTDIR) return Tr("Files", "a part of its path is not a folder");
        return saving ? Tr("Files", "its folder does not exist") : Tr("Files", "it does not exist");
    case TIoKind::AccessDenied:
        if (errno_ == EROFS) return Tr("Files", "the disk is read-only");
        if (errno_ == ETXTBSY) return Tr("Files", "a running program is using it");
        // A save writes a new file beside the old one, so it is the folder that refuses.
        return saving ? Tr("Files", "the folder is read-only or you may not write in it")
                      : Tr("Files", "you may not read it");
    case TIoKind::DiskFull:
        return errno_ == EDQUOT ? Tr("Files", "your share of the disk (quota) is used up")
                                : Tr("Files", "no space is left on the disk");
    case TIoKind::BadSize:
        return Fill(Tr("Files", "its size is not a whole number of %1-byte records"),
                    {std::to_string(ConditionRecordSize)});
    case TIoKind::NotConditionFile:
        return Tr("Files", "the reserved bytes of its records are not 0");
    case TIoKind::NotRegular:
        return Tr("Files", "it is not a regular file");
    case TIoKind::OutOfMemory:
        return saving ? Tr("Files", "the memory ran out while it was written")
                      : Tr("Files", "the memory ran out while it was read");
    case TIoKind::Other:
        break;
    }
    return ErrnoReason(action, errno_);
}

TIoError IoErrorFromErrno(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return TIoError(TIoKind::NotFound, err, Tr("Files", "File not found"));
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return TIoError(TIoKind::AccessDenied, err, Tr("Files", "File access denied"));
    case ENOSPC:
    case EDQUOT:
        return TIoError(TIoKind::DiskFull, err, Tr("Files", "Disk full"));
    default:
        // The meaning is the whole text: a number tells a person nothing.
        return TIoError(TIoKind::Other, err, ErrnoReason(TFileAction::Open, err));
    }
}

TIoError ReadBeyondEnd() {
    return TIoError(TIoKind::BadSize, 0, Tr("Files", "Read beyond end of file"));
}

TIoError NotConditionFile() {
    return TIoError(TIoKind::NotConditionFile, 0, Tr("Files", "Not a condition file"));
}

TIoError NotRegularFile(unsigned mode) {
    const std::string what = S_ISDIR(mode)    ? Tr("Files", "it is a folder")
                             : S_ISFIFO(mode) ? Tr("Files", "it is a pipe")
                             : S_ISSOCK(mode) ? Tr("Files", "it is a socket")
                             : S_ISBLK(mode)  ? Tr("Files", "it is a disk device")
                                              : Tr("Files", "it is a device");
    return TIoError(TIoKind::NotRegular, 0, Tr("Files", "not a regular file"), what);
}

TIoError TooLargeToHold(std::uint64_t count, std::uint64_t most, std::uint64_t need,
                        std::uint64_t available) {
    return TIoError(
        TIoKind::OutOfMemory, 0, Tr("Files", "Out of memory"),
        count > most
            ? Fill(Tr("Files", "its %1 conditions are more than the %2 that a list can hold; "
                               "split it into smaller files"),
                   {std::to_string(count), std::to_string(most)})
            : Fill(Tr("Files", "its %1 conditions need about %2 of memory, more than the %3 free; "
                               "split it into smaller files"),
                   {std::to_string(count), SizeText(need), SizeText(available)}));
}

TIoError OutOfMemory() {
    return TIoError(TIoKind::OutOfMemory, ENOMEM, Tr("Files", "Out of memory"));
}

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ShownName(TFileAction action, const std::string& path, bool whole) {
    if (path == StandardStream)
        return action == TFileAction::Save ? Tr("Files", "standard output")
                                           : Tr("Files", "standard input");
    return whole ? path : BaseName(path);
}

std::string FileErrorText(TFileAction action, const std::string& path, const TIoError& error) {
    const std::string name = ShownName(action, path, false);
    if (error.Kind() == TIoKind::Other)
        return Fill(action == TFileAction::Save ? Tr("Files", "Cannot save %1: %2.")
                                                : Tr("Files", "Cannot open %1: %2."),
                    {name, error.Reason(action)});
    return Fill(action == TFileAction::Save ? Tr("Files", "Cannot save %1: %2. (%3)")
                                            : Tr("Files", "Cannot open %1: %2. (%3)"),
                {name, error.Reason(action), error.what()});
}

std::string FileErrorReason(TFileAction action, const TIoError& error) {
    if (error.Kind() == TIoKind::Other) return error.Reason(action);
    return error.what() + std::string(" (") + error.Reason(action) + ")";
}

std::string FileErrorLine(TFileAction action, const std::string& path, const TIoError& error) {
    return ShownName(action, path, true) + ": " + FileErrorReason(action, error);
}

// ---- Reading ----

namespace {

std::atomic<bool> streamsReadable{false};

bool IsStream(unsigned mode) {
    return S_ISFIFO(mode) || S_ISSOCK(mode);
}

} // namespace

void ReadStreams(bool allowed) {
    streamsReadable = allowed;
}

TInputFile::TInputFile(const std::string& path) {
    struct stat opened {};
    if (path == StandardStream) {
        // Whatever standard input is: a file, a pipe, a terminal (read to its end, as glpsol
        // reads it).
        fd_ = STDIN_FILENO;
        ownsFd_ = false;
        if (::fstat(fd_, &opened) != 0) throw IoErrorFromErrno(errno);
        stream_ = !S_ISREG(opened.st_mode) || opened.st_size == 0;
        size_ = stream_ ? 0 : std::uint64_t(opened.st_size);
        return;
    }
    // The name is looked at first, so that a folder or a device is never opened (opening a
    // pipe would wait for a writer); the descriptor is looked at again, as the name may have
    // changed in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw IoErrorFromErrno(errno);
    const bool stream = IsStream(st.st_mode) && streamsReadable;
    if (!S_ISREG(st.st_mode) && !stream) throw NotRegularFile(st.st_mode);
    // A pipe is opened waiting for its writer, as a reader of a pipe expects.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (stream ? 0 : O_NONBLOCK));
    if (fd_ < 0) throw IoErrorFromErrno(errno);
    if (::fstat(fd_, &opened) != 0) {
        const int err = errno;
        ::close(fd_);
        throw IoErrorFromErrno(err);
    }
    if (!S_ISREG(opened.st_mode) && !(stream && IsStream(opened.st_mode))) {
        ::close(fd_);
        throw NotRegularFile(opened.st_mode);
    }
    // The system's own files (/proc) say 0 and hold more: read to the end like a stream.
    stream_ = !S_ISREG(opened.st_mode) || opened.st_size == 0;
    size_ = stream_ ? 0 : std::uint64_t(opened.st_size);
}

TInputFile::~TInputFile() {
    if (fd_ >= 0 && ownsFd_) ::close(fd_);
}

void TInputFile::ReadExactly(void* bytes, std::size_t n) {
    auto* at = static_cast<std::uint8_t*>(bytes);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::read(fd_, at + done, n - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw IoErrorFromErrno(errno);
        }
        if (got == 0) throw ReadBeyondEnd(); // the file shrank while it was read
        done += std::size_t(got);
    }
}

std::string TInputFile::ReadRest() {
    std::string text;
    // A regular file's size is known: held at once, rather than copied each time the text
    // grows (a 62 MB file was copied 11 times, in twice its size at the end).
    if (!stream_ && size_ > 0 && size_ < std::uint64_t(std::numeric_limits<std::ptrdiff_t>::max()))
        text.reserve(std::size_t(size_));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw IoErrorFromErrno(errno);
        }
        if (got == 0) return text;
        text.append(buffer, std::size_t(got));
    }
}

std::string ReadFileText(const std::string& path) {
    TInputFile file(path);
    return file.ReadRest();
}

// ---- Writing ----

namespace {

void WriteAll(int fd, const void* bytes, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t put = ::write(fd, p + done, n - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            throw IoErrorFromErrno(errno);
        }
        if (put == 0) throw IoErrorFromErrno(EIO);
        done += std::size_t(put);
    }
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Where path's symbolic links lead: each link of the last part followed in turn (a relative one
// from its own folder), up to the system's own limit of 40; the folders on the way are left as
// they are, since the file is renamed within its folder, whatever the folder is called.
std::string FollowLinks(const std::string& path) {
    std::string at = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        if (hops == 40) throw IoErrorFromErrno(ELOOP);
        std::string to(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(at.c_str(), to.data(), to.size());
        if (n < 0) throw IoErrorFromErrno(errno);
        to.resize(std::size_t(n));
        at = to.empty() || to[0] == '/' ? to : FolderOf(at) + "/" + to;
    }
}

// The end of every new file's name: a hidden name ".<name>.tesselo-XXXXXX" (mkstemp's six
// characters) tells a person what it is, and RemoveLeftoverSaves removes only such names.
constexpr std::string_view NewMark = ".tesselo-";

bool IsNewFileName(const std::string& name) {
    const std::size_t n = name.size();
    if (n < NewMark.size() + 7 || name[0] != '.') return false;
    if (name.compare(n - 6 - NewMark.size(), NewMark.size(), NewMark) != 0) return false;
    return std::all_of(name.end() - 6, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// The new file's name beside target: ".<name>.tesselo-XXXXXX", the name shortened (at a whole
// UTF-8 character) so that the whole fits the folder's limit on a name; a 255-byte name thus
// still gets a new file beside it.
std::string NewFileTemplate(const std::string& target) {
    const std::string folder = FolderOf(target);
    long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (most <= 0) most = 255;
    const std::size_t room = std::size_t(most);
    const std::size_t fixed = 1 + NewMark.size() + 6;
    std::string name = BaseName(target);
    if (room < fixed + 1) throw IoErrorFromErrno(ENAMETOOLONG);
    if (name.size() > room - fixed) {
        std::size_t keep = room - fixed;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep; // not inside a character
        name.resize(keep);
    }
    const std::string prefix = folder == "/" ? "/" : folder + "/";
    return prefix + "." + name + std::string(NewMark) + "XXXXXX";
}

// The reason a save is refused before anything is written: its folder may not be written in
// (or is on a read-only disk), or the earlier file may not be written.
void CheckWritable(const std::string& target, bool exists) {
    const std::string folder = FolderOf(target);
    struct stat dir {};
    if (::stat(folder.c_str(), &dir) != 0) throw IoErrorFromErrno(errno);
    if (!S_ISDIR(dir.st_mode)) throw IoErrorFromErrno(ENOTDIR);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        const int err = errno;
        if (err == EACCES || err == EPERM)
            throw TIoError(TIoKind::AccessDenied, err, Tr("Files", "File access denied"),
                           Tr("Files", "you may not write in its folder"));
        throw IoErrorFromErrno(err);
    }
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        const int err = errno;
        if (err == EACCES || err == EPERM)
            throw TIoError(TIoKind::AccessDenied, err, Tr("Files", "File access denied"),
                           Tr("Files", "you may not write it (it is read-only)"));
        throw IoErrorFromErrno(err);
    }
}

// The state folder of this user: $XDG_STATE_HOME, or ~/.local/state.
std::string StateHome() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/') return state;
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : "/") + "/.local/state";
}

void MakeFolders(const std::string& path) {
    for (std::size_t at = 1; at <= path.size(); ++at)
        if (at == path.size() || path[at] == '/') ::mkdir(path.substr(0, at).c_str(), 0700);
}

} // namespace

std::atomic<int> standardOutput{STDOUT_FILENO};

void SetStandardOutput(int fd) {
    standardOutput = fd;
}

void CheckSavable(const std::string& path) {
    if (path == StandardStream) return;
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) throw IoErrorFromErrno(errno);
    if (exists && !S_ISREG(st.st_mode)) {
        if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode)) throw NotRegularFile(st.st_mode);
        return; // written directly: whether it takes the bytes shows only when written
    }
    CheckWritable(FollowLinks(path), exists);
}

std::string SaveRecordFolder() {
    return StateHome() + "/tesselo/saving";
}

TSafeFile::TSafeFile(const std::string& path) {
    if (path == StandardStream) {
        target_ = path;
        fd_ = standardOutput;
        ownsFd_ = false;
        direct_ = true;
        return;
    }
    // The system follows every link first: a device or a pipe is opened by the name given,
    // which also works for the system's own links (/dev/stdout to a pipe, whose "target"
    // names no file).
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) throw IoErrorFromErrno(errno);
    target_ = exists && !S_ISREG(st.st_mode) ? path : FollowLinks(path);
    if (exists && !S_ISREG(st.st_mode)) {
        // A character device or a pipe takes the bytes where it is: renaming over it would
        // put a file in its place (as the superuser, even over /dev/null). A disk device, a
        // socket or a folder is no place for a file.
        if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode)) throw NotRegularFile(st.st_mode);
        // A pipe without a reader would keep the save waiting: refused at once (ENXIO).
        fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0) {
            if (errno == ENXIO && S_ISFIFO(st.st_mode))
                throw TIoError(TIoKind::Other, ENXIO, Tr("Files", "no program reads the pipe"),
                               Tr("Files", "no program reads the pipe"));
            throw IoErrorFromErrno(errno);
        }
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        direct_ = true;
        return;
    }
    CheckWritable(target_, exists);
    if (exists) {
        keep_ = true;
        keepMode_ = st.st_mode;
        keepUid_ = st.st_uid;
        keepGid_ = st.st_gid;
    }
    newPath_ = NewFileTemplate(target_);
    fd_ = ::mkostemp(newPath_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int err = errno;
        newPath_.clear();
        // The folder is there (CheckWritable saw it), yet takes no new file: /proc, /sys.
        if (err == ENOENT)
            throw TIoError(TIoKind::AccessDenied, err, Tr("Files", "File access denied"),
                           Tr("Files", "its folder takes no new files"));
        throw IoErrorFromErrno(err);
    }
    // The new file is recorded before a byte is written: a save killed from here on leaves a
    // record that names it. Recording is best effort: a state folder that cannot be written
    // loses only the cleaning up.
    const std::string folder = SaveRecordFolder();
    MakeFolders(folder);
    std::string record = folder + "/.new-XXXXXX";
    recordFd_ = ::mkostemp(record.data(), O_CLOEXEC);
    if (recordFd_ >= 0) {
        // Locked while the save lasts: the lock goes with the process, however it ends, so a
        // record that can be locked belongs to a save that is over.
        ::flock(recordFd_, LOCK_EX);
        std::string whole = newPath_;
        if (whole[0] != '/') {
            char here[4096];
            if (::getcwd(here, sizeof here)) whole = std::string(here) + "/" + whole;
        }
        const bool written =
            ::write(recordFd_, whole.data(), whole.size()) == ssize_t(whole.size());
        recordPath_ = folder + "/save-" + record.substr(record.size() - 6);
        if (!written || ::rename(record.c_str(), recordPath_.c_str()) != 0) {
            ::unlink(record.c_str());
            ::close(recordFd_);
            recordFd_ = -1;
            recordPath_.clear();
        }
    }
    // The earlier file's mode, owner and group; without one, the mode a new file would have
    // (mkstemp makes it private).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t mode = 0666 & ~mask;
    if (keep_) {
        // Another owner or group only as far as the system allows (the superuser, or a group
        // of one's own); the set-id bits only when both are kept.
        const bool owner = ::fchown(fd_, keepUid_, keepGid_) == 0;
        const bool group = owner || ::fchown(fd_, uid_t(-1), keepGid_) == 0;
        mode = keepMode_ & (owner ? 07777 : group ? 03777 : 01777);
    }
    if (::fchmod(fd_, mode) != 0) {
        const int err = errno;
        Abandon();
        throw IoErrorFromErrno(err);
    }
}

void TSafeFile::Abandon() {
    if (fd_ >= 0 && ownsFd_) ::close(fd_);
    fd_ = -1;
    if (!newPath_.empty()) ::unlink(newPath_.c_str());
    newPath_.clear();
    if (recordFd_ >= 0) {
        ::unlink(recordPath_.c_str());
        ::close(recordFd_);
        recordFd_ = -1;
    }
}

TSafeFile::~TSafeFile() {
    Abandon();
}

void TSafeFile::Write(const void* bytes, std::size_t n) {
    if (fd_ < 0) throw IoErrorFromErrno(EBADF);
    try {
        WriteAll(fd_, bytes, n);
    } catch (...) {
        Abandon();
        throw;
    }
}

void TSafeFile::Commit() {
    if (fd_ < 0) throw IoErrorFromErrno(EBADF);
    try {
        if (direct_) {
            // A device or a pipe: flushed where it can be (a terminal or a pipe cannot).
            if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
                throw IoErrorFromErrno(errno);
            if (ownsFd_) {
                const int fd = fd_;
                fd_ = -1;
                if (::close(fd) != 0) throw IoErrorFromErrno(errno);
            }
            fd_ = -1;
            return;
        }
        // Flushed and closed, each checked: a full disk may only say so here.
        if (::fsync(fd_) != 0) throw IoErrorFromErrno(errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) throw IoErrorFromErrno(errno);
        if (::rename(newPath_.c_str(), target_.c_str()) != 0) throw IoErrorFromErrno(errno);
        newPath_.clear(); // it is the target now: nothing to remove
        // The rename itself on the disk.
        const int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        Abandon(); // the record
    } catch (...) {
        Abandon();
        throw;
    }
}

void SaveBytes(const std::string& path, std::string_view bytes) {
    TSafeFile file(path);
    file.Write(bytes.data(), bytes.size());
    file.Commit();
}

std::vector<std::string> RemoveLeftoverSaves() {
    std::vector<std::string> removed;
    const std::string folder = SaveRecordFolder();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return removed;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, 5, "save-") != 0) continue;
        const std::string record = folder + "/" + name;
        const int fd = ::open(record.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        // A save still under way holds its lock.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        char text[4097];
        const ssize_t n = ::read(fd, text, sizeof text - 1);
        const std::string left(text, std::size_t(n > 0 ? n : 0));
        // Only a regular file of this user with a new file's name: the record is no licence to
        // remove anything else.
        struct stat st {};
        if (!left.empty() && IsNewFileName(BaseName(left)) && ::lstat(left.c_str(), &st) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && ::unlink(left.c_str()) == 0)
            removed.push_back(left);
        ::unlink(record.c_str());
        ::close(fd);
    }
    ::closedir(dir);
    return removed;
}

// ---- Memory ----

std::uint64_t AvailableMemory() {
    std::uint64_t available = UINT64_MAX;
    // MemAvailable: what the kernel can give without swapping, page cache included.
    std::ifstream meminfo("/proc/meminfo");
    for (std::string key; meminfo >> key;) {
        std::uint64_t kb = 0;
        meminfo >> kb;
        if (key == "MemAvailable:") {
            available = kb * 1024;
            break;
        }
        meminfo.ignore(256, '\n');
    }
    // A control group's limit (a container's memory) leaves what the group does not yet use.
    std::ifstream max("/sys/fs/cgroup/memory.max"), current("/sys/fs/cgroup/memory.current");
    std::uint64_t groupMax = 0, groupUsed = 0;
    if (max >> groupMax && current >> groupUsed) // "max" (no limit) fails the first read
        available = std::min(available, groupMax > groupUsed ? groupMax - groupUsed : 0);
    // An address-space limit leaves what is not yet in use.
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        std::uint64_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const std::uint64_t used = pages * std::uint64_t(::sysconf(_SC_PAGESIZE));
        const std::uint64_t left = limit.rlim_cur > used ? limit.rlim_cur - used : 0;
        available = std::min(available, left);
    }
    return available;
}

} // namespace tesselo
