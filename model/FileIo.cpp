#include "FileIo.h"
#include "Translate.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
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
                                : Tr("Files", "the disk is full");
    case TIoKind::BadSize:
        return Fill(Tr("Files", "its size is not a whole number of %1-byte records"),
                    {std::to_string(ConditionRecordSize)});
    case TIoKind::NotConditionFile:
        return Tr("Files",
                  "it is not a condition file (the reserved bytes of its records are not 0)");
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
        return TIoError(TIoKind::Other, err,
                        Fill(Tr("Files", "I/O error %1"), {std::to_string(err)}));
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
                             : S_ISFIFO(mode) ? Tr("Files", "it is a pipe, not a file")
                             : S_ISSOCK(mode) ? Tr("Files", "it is a socket, not a file")
                                              : Tr("Files", "it is a device, not a file");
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

std::string FileErrorText(TFileAction action, const std::string& path, const TIoError& error) {
    return Fill(action == TFileAction::Save ? Tr("Files", "Cannot save %1: %2. (%3)")
                                            : Tr("Files", "Cannot open %1: %2. (%3)"),
                {BaseName(path), error.Reason(action), error.what()});
}

std::string FileErrorLine(TFileAction action, const std::string& path, const TIoError& error) {
    return path + ": " + error.what() + " (" + error.Reason(action) + ")";
}

// ---- Reading ----

TInputFile::TInputFile(const std::string& path) {
    // The name is looked at first, so that a folder or a device is never opened (opening a
    // pipe would wait for a writer); the descriptor is looked at again, as the name may have
    // changed in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw IoErrorFromErrno(errno);
    if (!S_ISREG(st.st_mode)) throw NotRegularFile(st.st_mode);
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) throw IoErrorFromErrno(errno);
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0) {
        const int err = errno;
        ::close(fd_);
        throw IoErrorFromErrno(err);
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd_);
        throw NotRegularFile(opened.st_mode);
    }
    size_ = std::uint64_t(opened.st_size);
}

TInputFile::~TInputFile() {
    if (fd_ >= 0) ::close(fd_);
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

// A new empty file named prefix + six random characters, with the mode a newly created file
// would have (mkstemp makes it private). Returns the descriptor; name receives the name.
int NewFile(const std::string& prefix, std::string& name) {
    name = prefix + ".XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throw IoErrorFromErrno(errno);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(name.c_str());
        throw IoErrorFromErrno(err);
    }
    return fd;
}

void WriteAll(int fd, const void* bytes, std::size_t n, off_t* at = nullptr) {
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t put = at ? ::pwrite(fd, p + done, n - done, *at + off_t(done))
                               : ::write(fd, p + done, n - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            throw IoErrorFromErrno(errno);
        }
        done += std::size_t(put);
    }
}

} // namespace

TAtomicFile::TAtomicFile(const std::string& path) : path_(path) {
    // Only a regular file (or nothing) is replaced: renaming over a folder fails anyway, and
    // renaming over a device such as /dev/null would put a file in its place.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw NotRegularFile(st.st_mode);
    fd_ = NewFile(path, newPath_);
}

TAtomicFile::~TAtomicFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!newPath_.empty()) ::unlink(newPath_.c_str());
}

void TAtomicFile::Write(const void* bytes, std::size_t n) {
    WriteAll(fd_, bytes, n);
}

void TAtomicFile::Rewrite(const std::string& text) {
    if (::ftruncate(fd_, 0) != 0) throw IoErrorFromErrno(errno);
    off_t at = 0;
    WriteAll(fd_, text.data(), text.size(), &at);
}

void TAtomicFile::Commit() {
    if (::fsync(fd_) != 0) throw IoErrorFromErrno(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw IoErrorFromErrno(errno);
    if (::rename(newPath_.c_str(), path_.c_str()) != 0) throw IoErrorFromErrno(errno);
    newPath_.clear(); // it is path now: nothing to remove
}

TScratchFile::TScratchFile(const std::string& prefix, const std::string& text) {
    const int fd = NewFile(prefix, path_);
    try {
        WriteAll(fd, text.data(), text.size());
    } catch (...) {
        ::close(fd);
        ::unlink(path_.c_str());
        throw;
    }
    ::close(fd);
}

TScratchFile::~TScratchFile() {
    ::unlink(path_.c_str());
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
