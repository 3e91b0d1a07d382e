#pragma once
// Frees what it is given on a thread of its own. The solution, picture and report of a million
// conditions take the better part of a second to free, which the window must not wait for.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tesselo {

class TDisposal {
  public:
    TDisposal();
    // Frees what is still waiting, then ends the thread.
    ~TDisposal();
    TDisposal(const TDisposal&) = delete;
    TDisposal& operator=(const TDisposal&) = delete;

    // The last owner's share: the object goes with it, on the disposal's thread. It must hold
    // nothing that belongs to a thread (no Qt object).
    void Drop(std::shared_ptr<const void> garbage);

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<const void>> waiting_;
    bool ending_ = false;
    std::thread thread_;
};

} // namespace tesselo
