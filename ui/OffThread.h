#pragma once
// Work off the window's thread, one mechanism for all of it (the large drawings, the large
// loads and saves, the freeing of what they replace): a job runs on Qt's global thread pool
// (QtConcurrent::run) and its result comes back on the window's thread through a
// QFutureWatcher.
#include "GlpkRun.h"
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tesselo {

// Frees what it is given on a thread of the pool: the solution, picture and report of a
// million conditions take the better part of a second to free, which the window must not wait
// for. The object must hold nothing that belongs to a thread (no Qt object); it is freed
// before the application's pool ends.
inline void DisposeOffThread(std::shared_ptr<const void> garbage) {
    if (!garbage) return;
    (void)QtConcurrent::run([garbage = std::move(garbage)]() mutable { garbage.reset(); });
}

// One kind of work done off the window's thread, whose result is wanted from the last Start
// only. A Start while a wanted job runs waits until it ends (its result, out of date by then,
// is dropped): resizing a window of 100,000 conditions asks for a drawing at every step of the
// mouse, and only one of them is made at a time. A job dropped runs out on its own, its result
// freed off the window's thread; the next Start does not wait for it.
template <class T> class TBackgroundJob {
  public:
    using TWork = std::function<T()>;
    using TDone = std::function<void(T&&)>;

    TBackgroundJob() = default;
    TBackgroundJob(const TBackgroundJob&) = delete;
    TBackgroundJob& operator=(const TBackgroundJob&) = delete;
    // Waits for the jobs still running (dropped ones too): their results go nowhere.
    ~TBackgroundJob() {
        queued_.reset();
        wanted_ = nullptr;
        for (QFutureWatcher<T>* w : running_) {
            QObject::disconnect(w, nullptr, nullptr, nullptr);
            w->waitForFinished();
            delete w;
        }
    }

    // Runs work() off the thread; done(result) is called on the window's thread once it ends,
    // unless the job was dropped or another started meanwhile.
    void Start(TWork work, TDone done) {
        if (wanted_) { // the one under way ends first; this one starts then
            queued_.emplace(std::move(work), std::move(done));
            return;
        }
        Launch(std::move(work), std::move(done));
    }
    // The job under way, and one waiting to start, are forgotten.
    void Drop() {
        wanted_ = nullptr;
        queued_.reset();
    }
    // A job is under way, or waiting, whose result is wanted.
    bool Busy() const { return wanted_ != nullptr || queued_.has_value(); }
    // A job is still running, wanted or dropped.
    bool Running() const { return !running_.empty(); }
    // Waits until the jobs under way are done; their results still come back through the
    // event loop, at its next turn (so that a test decides when).
    void WaitUntilDone() const {
        for (QFutureWatcher<T>* w : running_)
            w->waitForFinished();
    }

  private:
    void Launch(TWork work, TDone done) {
        auto* watcher = new QFutureWatcher<T>;
        running_.push_back(watcher);
        wanted_ = watcher;
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                         [this, watcher, done = std::move(done)] { Ended(watcher, done); });
        // GLPK's state of the pool thread (the LP and MPS files read or written there) is freed
        // with the job: a pool thread's own is lost, not freed, when the thread ends.
        watcher->setFuture(QtConcurrent::run([work = std::move(work)] {
            T result = work();
            EndGlpkOnThisThread();
            return result;
        }));
    }
    void Ended(QFutureWatcher<T>* watcher, const TDone& done) {
        std::erase(running_, watcher);
        watcher->deleteLater();
        T result = watcher->future().takeResult();
        if (watcher != wanted_) { // dropped: freed where freeing holds nobody up
            Free(std::move(result));
            return;
        }
        wanted_ = nullptr;
        if (queued_) { // asked for again meanwhile: what was made is out of date
            auto [work, next] = std::move(*queued_);
            queued_.reset();
            Free(std::move(result));
            Launch(std::move(work), std::move(next));
            return;
        }
        done(std::move(result));
    }
    static void Free(T&& result) { DisposeOffThread(std::make_shared<T>(std::move(result))); }

    std::vector<QFutureWatcher<T>*> running_;
    QFutureWatcher<T>* wanted_ = nullptr;
    std::optional<std::pair<TWork, TDone>> queued_;
};

} // namespace tesselo
