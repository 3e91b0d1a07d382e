/*
 * Reads files on threads of their own and hands back only the read still wanted. Start numbers
 * each read and puts the number in wanted_; the worker compares it before posting, and Arrived
 * again before calling done_, so a later Start or Drop discards older results. Reap or the
 * destructor joins the threads.
 */
#include "BackgroundReads.h"
#include <QMetaObject>
#include <algorithm>
#include <filesystem>
#include <memory>

namespace tesselo {

bool TBackgroundReads::Worth(const std::string& path, std::uintmax_t from) {
    std::error_code error;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, error)) return false;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A failed file_size returns the largest value, which would pass the size test alone.
    return !error && size >= from;
}

TBackgroundReads::~TBackgroundReads() {
    wanted_ = 0;
    for (TReader& r : threads_)
        r.Thread.join();
}

bool TBackgroundReads::Running() const {
    return std::any_of(threads_.begin(), threads_.end(),
                       [](const TReader& r) { return !*r.Ended; });
}

void TBackgroundReads::Reap() {
    std::erase_if(threads_, [](TReader& r) {
        if (!*r.Ended) return false;
        r.Thread.join();
        return true;
    });
}

void TBackgroundReads::Start(QObject* receiver, const std::string& path, bool withLines,
                             std::function<void(TFileRead&&)> done) {
    Reap();
    // Numbers begin at 1, as 0 in wanted_ means no read is wanted.
    const std::uint64_t id = ++last_;
    wanted_ = id;
    done_ = std::move(done);
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([this, receiver, id, path, withLines, ended] {
        auto read = std::make_shared<TFileRead>(TDocument::Read(path, withLines));
        if (wanted_ == id)
            QMetaObject::invokeMethod(
                receiver, [this, id, read] { Arrived(id, std::move(*read)); },
                Qt::QueuedConnection);
        else
            read.reset(); // dropped meanwhile: freed here, not on the window's thread
        *ended = true;
    });
    threads_.push_back({id, std::move(thread), std::move(ended)});
}

void TBackgroundReads::Arrived(std::uint64_t id, TFileRead&& read) {
    // The posting thread may not have set Ended yet; its entry then waits for a later Reap.
    Reap();
    // Dropped after the thread posted it (rare): freed here after all.
    if (id != wanted_) return;
    // Cleared first, so Busy is already false inside done_.
    wanted_ = 0;
    done_(std::move(read));
}

} // namespace tesselo
