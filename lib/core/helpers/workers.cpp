#include "workers.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <exception>
#include <latch>
#include <mutex>

namespace workers {

namespace {
// Set on the pool's threads while they run a part: work started from a part runs there whole, as its
// helpers could wait behind the part that waits for them.
thread_local bool inPart = false;

QThreadPool *pool() {
    // Never freed: a pool destroyed among the other statics at exit could wait on threads already gone.
    static QThreadPool *threads = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(kMaxWorkers - 1);
        return p;
    }();
    return threads;
}
} // namespace

void run(int count, const std::function<void()> &work) {
    const int helpers =
        inPart ? 0 : std::clamp(count, 1, std::clamp(QThread::idealThreadCount(), 1, kMaxWorkers)) - 1;
    std::latch done(helpers);
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto guarded = [&] {
        try {
            work();
        } catch (...) {
            const std::lock_guard lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    for (int i = 0; i < helpers; ++i)
        pool()->start([&] {
            inPart = true;
            guarded();
            inPart = false;
            done.count_down();
        });
    guarded();
    done.wait();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace workers
