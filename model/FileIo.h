#pragma once
// The file plumbing of every file Tesselo reads and writes (condition files, LP, MPS, pictures,
// reports): regular files are read (and streams where allowed), a file is written beside its
// name and renamed over it once complete and checked, and a failure says what kind it is and
// why, in plain words.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tesselo {

enum class TFileAction { Open, Save };

// The kind of a failure, apart from the system's error number that may have caused it. Each
// kind has the short text the application's boxes have always shown.
enum class TIoKind {
    NotFound,         // "File not found"
    AccessDenied,     // "File access denied"
    DiskFull,         // "Disk full"
    BadSize,          // "Read beyond end of file": not a whole number of records
    NotConditionFile, // "Not a condition file"
    NotRegular,       // "not a regular file": a folder, a device, a pipe
    OutOfMemory,      // "Out of memory": more than the memory can hold
    Other,            // any other error number: its meaning is the whole text
};

// An input/output failure: what() is the kind's short text (for TIoKind::Other the reason
// itself, in the words of a file being opened); Reason() says why in plain words.
class TIoError : public std::runtime_error {
  public:
    // err is the system's error number behind the failure, 0 when there is none. detail, when
    // not empty, is the plain reason itself (a failure that knows more than its error number).
    TIoError(TIoKind kind, int err, const std::string& text, std::string detail = {})
        : std::runtime_error(text), kind_(kind), errno_(err), detail_(std::move(detail)) {}
    TIoKind Kind() const { return kind_; }
    int Errno() const { return errno_; }
    // Why, for a person: "it does not exist", "the disk reported a read or write error".
    std::string Reason(TFileAction action) const;

  private:
    TIoKind kind_;
    int errno_;
    std::string detail_;
};

// The failure for an errno value: ENOENT and ENOTDIR are "File not found", EACCES, EPERM, EROFS
// and ETXTBSY "File access denied", ENOSPC and EDQUOT "Disk full", any other TIoKind::Other with
// its meaning in words ("its path has too many symbolic links").
TIoError IoErrorFromErrno(int err);
// A file whose size is not a whole number of records.
TIoError ReadBeyondEnd();
// A file of whole records that are not condition records: a reserved byte is not 0.
TIoError NotConditionFile();
// A name that is no regular file; mode is its st_mode.
TIoError NotRegularFile(unsigned mode);
// A condition file of count records that cannot be held: more than most conditions, or need
// bytes of memory against the available ones.
TIoError TooLargeToHold(std::uint64_t count, std::uint64_t most, std::uint64_t need,
                        std::uint64_t available);
// The memory ran out while a file was read or written.
TIoError OutOfMemory();

// What a person reads when opening or saving path failed: the file's name, the plain reason,
// and the short text in brackets, e.g. "Cannot save plan.tsc: the folder is read-only or you
// may not write in it. (File access denied)"; a failure of kind Other has its reason alone.
// StandardStream is named "standard input" or "standard output".
std::string FileErrorText(TFileAction action, const std::string& path, const TIoError& error);
// The same on one line of a command line tool: the path as given, the short text, the reason:
// "plan.tsc: Read beyond end of file (its size is not a whole number of 16-byte records)".
std::string FileErrorLine(TFileAction action, const std::string& path, const TIoError& error);
// FileErrorLine without the path: "Disk full (no space is left on the disk)".
std::string FileErrorReason(TFileAction action, const TIoError& error);

// The last part of a path: "plan.tsc" of "/home/u/plan.tsc".
std::string BaseName(const std::string& path);
// The path as a message names it: whole, or only its last part; StandardStream as "standard
// input" or "standard output".
std::string ShownName(TFileAction action, const std::string& path, bool whole);

// A file open for reading. A regular file is opened by name; a folder, a device or a pipe is
// refused (TIoKind::NotRegular, checked on the descriptor itself, so that the name cannot change
// in between), as it could block or never end, unless ReadStreams allows pipes and sockets.
// StandardStream reads standard input. Every failure throws TIoError.
class TInputFile {
  public:
    explicit TInputFile(const std::string& path);
    ~TInputFile();
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;

    // The size the system gives; for a stream (Stream()) nothing is known before the end.
    std::uint64_t Size() const { return size_; }
    // Whether the size is known only at the end: standard input, a pipe, or a file of the
    // system's that says 0 (/proc).
    bool Stream() const { return stream_; }
    // Fills the whole of [bytes, bytes + n); a file that ends first (it shrank while it was
    // read) is ReadBeyondEnd.
    void ReadExactly(void* bytes, std::size_t n);
    // The rest of the file, however long.
    std::string ReadRest();

  private:
    int fd_ = -1;
    bool ownsFd_ = true;
    bool stream_ = false;
    std::uint64_t size_ = 0;
};

// The whole of a regular file as text (TInputFile).
std::string ReadFileText(const std::string& path);

// The name that stands for standard output when a file is written, and for standard input when
// one is read, as in glpsol and most Unix tools.
inline constexpr const char* StandardStream = "-";

// Whether TInputFile reads a pipe or a socket named by the person (a named pipe, /dev/stdin
// redirected from one) as the command-line tool does; the window reads regular files only, as
// a pipe could keep it waiting. Set once at start. StandardStream is read whatever it is.
void ReadStreams(bool allowed);

// What the person named is written, safely:
//  - a symbolic link is followed (each link in turn) and the file it points to is written, at
//    its own place, so that the link stays a link;
//  - a regular file (or no file yet) is written as a new file in the same folder, under a short
//    hidden name that fits the folder's length limit, and renamed over the name by Commit once
//    every byte is written, flushed and checked; until then (and on any failure, or when the
//    object goes without Commit) the earlier file is untouched and the new one is removed. The
//    new file takes the earlier one's mode, owner and group (where the system allows);
//  - a character device or a pipe (/dev/null, a terminal, a named pipe with a reader,
//    StandardStream) is written directly, never renamed over; a pipe without a reader, a block
//    device (a disk), a socket or a folder is refused with that reason;
//  - a folder that the person may not write in, or a file they may not write, is refused before
//    anything is written.
// A save in progress is recorded in the state folder (SaveRecordFolder), so that the new file
// of a save that never ended (the program killed) is found and removed at the next start
// (RemoveLeftoverSaves). Every failure throws TIoError.
class TSafeFile {
  public:
    explicit TSafeFile(const std::string& path);
    ~TSafeFile();
    TSafeFile(const TSafeFile&) = delete;
    TSafeFile& operator=(const TSafeFile&) = delete;

    // Appends bytes at the end of what this object wrote (unbuffered: each failure is seen).
    void Write(const void* bytes, std::size_t n);
    void Commit();
    // The file written: the path, or where its links lead.
    const std::string& Target() const { return target_; }
    // Whether the file is written directly (a device, a pipe) rather than replaced.
    bool Direct() const { return direct_; }

  private:
    void Abandon();
    std::string target_, newPath_;
    int fd_ = -1;
    bool direct_ = false, ownsFd_ = true;
    int recordFd_ = -1;
    std::string recordPath_;
    bool keep_ = false;     // an earlier file whose mode, owner and group go to the new one
    unsigned keepMode_ = 0; // its st_mode
    unsigned keepUid_ = 0, keepGid_ = 0;
};

// The descriptor that StandardStream writes to: standard output unless the tool moved it (its
// report then goes to standard error). Set once at start.
void SetStandardOutput(int fd);

// Whether path could be saved, checked without writing anything (TSafeFile's refusals before a
// byte is written: a folder or file that may not be written, a socket, a disk device, a folder
// in the way); throws TIoError.
void CheckSavable(const std::string& path);

// The whole of bytes written to path as TSafeFile writes it; throws TIoError.
void SaveBytes(const std::string& path, std::string_view bytes);

// Where saves in progress are recorded: $XDG_STATE_HOME/tesselo/saving, or
// ~/.local/state/tesselo/saving.
std::string SaveRecordFolder();

// Removes the new files of saves that never ended (their program was killed before it could
// remove them) and returns their names; a save still in progress in another program is left
// alone.
std::vector<std::string> RemoveLeftoverSaves();

// The memory this process may still take, in bytes: the smaller of what the system has
// available (MemAvailable) and what the address-space limit leaves; nothing when neither is
// known.
std::uint64_t AvailableMemory();

} // namespace tesselo
