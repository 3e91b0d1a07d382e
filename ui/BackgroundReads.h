#pragma once
// Files read off the window's thread: a condition, LP or MPS file large enough that reading it
// would leave the window without an answer for more than about a tenth of a second is read on
// a thread of its own, and what was read is handed back on the window's thread to be put in
// the document there.
#include "Document.h"
#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tesselo {

class TBackgroundReads {
  public:
    // From this many bytes on, a file is read off the window's thread: a condition file of
    // about 16,000 conditions, read in some 20 ms on a lightly loaded machine, or an MPS file
    // of about 4,000, leaving room for a machine several times slower.
    static constexpr std::uintmax_t From = 256 * 1024;
    // Whether the file at path has at least from bytes (false for a name that is no file: its
    // failure is quick to say).
    static bool Worth(const std::string& path, std::uintmax_t from = From);

    TBackgroundReads() = default;
    TBackgroundReads(const TBackgroundReads&) = delete;
    TBackgroundReads& operator=(const TBackgroundReads&) = delete;
    // Waits for reads still under way (dropped ones too): their result goes nowhere.
    ~TBackgroundReads();

    // Reads path as TDocument::Read does, on a thread of its own; done(read) is called on the
    // thread of receiver, which must outlive this object, once the reading is done, unless the
    // read was dropped or another started meanwhile.
    void Start(QObject* receiver, const std::string& path, bool withLines,
               std::function<void(TFileRead&&)> done);
    // The read under way is forgotten: its thread ends by itself, dropping what it read there
    // (a million lines freed on the window's thread would stall it again).
    void Drop() { wanted_ = 0; }
    // A read is under way whose result is wanted.
    bool Busy() const { return wanted_ != 0; }
    // A thread is still reading, wanted or dropped.
    bool Running() const;

  private:
    struct TReader {
        std::uint64_t Id;
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> Ended;
    };
    void Arrived(std::uint64_t id, TFileRead&& read);
    // Joins the threads that have ended (at once: they have only to return).
    void Reap();
    std::vector<TReader> threads_;
    std::atomic<std::uint64_t> wanted_ = 0;
    std::uint64_t last_ = 0;
    std::function<void(TFileRead&&)> done_;
};

} // namespace tesselo
