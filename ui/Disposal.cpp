#include "Disposal.h"

namespace tesselo {

TDisposal::TDisposal() {
    thread_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
            std::vector<std::shared_ptr<const void>> now;
            now.swap(waiting_);
            const bool end = ending_;
            lock.unlock();
            now.clear(); // the freeing, with the lock let go
            lock.lock();
            if (end && waiting_.empty()) return;
        }
    });
}

TDisposal::~TDisposal() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void TDisposal::Drop(std::shared_ptr<const void> garbage) {
    if (!garbage) return;
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(garbage));
    }
    wake_.notify_one();
}

} // namespace tesselo
