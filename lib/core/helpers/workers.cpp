#include "workers.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace workers {

namespace {
// Set on a thread while it runs a part: work started from a part runs there whole, as its helpers could wait
// behind the part that waits for them.
thread_local bool inPart = false;

void relax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Waits until ready() holds: spinning for up to `spin`, then asleep on `word` until it changes from what
// `current()` last read. A large piece of work comes in steps (the structural pass, then the entries) a few
// microseconds apart; a thread still spinning takes the next step at once, where waking a sleeping one costs
// tens of microseconds on a virtual machine.
template <class Ready>
void await(std::atomic<int> &word, Ready ready, std::chrono::microseconds spin) {
    const auto until = std::chrono::steady_clock::now() + spin;
    for (int i = 0;; ++i) {
        const int seen = word.load(std::memory_order_acquire);
        if (ready(seen))
            return;
        if (i % 64 != 63 || std::chrono::steady_clock::now() < until) {
            relax();
            continue;
        }
        word.wait(seen, std::memory_order_acquire);
    }
}

constexpr std::chrono::microseconds kSpin{500};

// The threads, kept for the life of the program (never freed: a pool destroyed among the other statics at
// exit could wait on threads already gone). One piece of work holds them at a time.
class Pool {
public:
    static Pool &instance() {
        static Pool *pool = new Pool;
        return *pool;
    }

    // Runs work on the calling thread and up to `helpers` of the pool's, and returns once all have returned.
    void run(int helpers, const std::function<void()> &work) {
        const std::lock_guard hold(busy_);
        start(helpers);
        work_ = &work;
        finished_.store(0, std::memory_order_relaxed);
        open_.store(helpers, std::memory_order_release);
        generation_.fetch_add(1, std::memory_order_release);
        generation_.notify_all();

        work();

        // The slots no thread took in time are withdrawn; those taken are waited for.
        const int taken = helpers - open_.exchange(0, std::memory_order_acq_rel);
        await(finished_, [taken](int finished) { return finished == taken; }, kSpin);
    }

    // Sets the threads spinning for a while, with nothing to take yet; nothing to do while they are in use.
    void wake(int helpers) {
        const std::unique_lock hold(busy_, std::try_to_lock);
        if (!hold.owns_lock())
            return;
        start(helpers);
        generation_.fetch_add(1, std::memory_order_release);
        generation_.notify_all();
    }

private:
    void start(int helpers) {
        for (; started_ < helpers; ++started_)
            std::thread([this, seen = generation_.load()] { serve(seen); }).detach();
    }

    // seen: the generation of the work before the thread started.
    [[noreturn]] void serve(int seen) {
        for (;;) {
            await(generation_, [&seen](int generation) { return generation != seen; }, kSpin);
            seen = generation_.load(std::memory_order_acquire);
            // A slot taken holds the work in place: its caller waits for every slot taken.
            int open = open_.load(std::memory_order_acquire);
            while (open > 0 && !open_.compare_exchange_weak(open, open - 1, std::memory_order_acq_rel))
                ;
            if (open <= 0)
                continue;
            inPart = true;
            (*work_)();
            inPart = false;
            finished_.fetch_add(1, std::memory_order_release);
            finished_.notify_one();
        }
    }

    std::mutex busy_;
    int started_ = 0;
    const std::function<void()> *work_ = nullptr;
    std::atomic<int> generation_{0}, open_{0}, finished_{0};
};
} // namespace

namespace {
int helpersFor(int count) {
    return inPart ? 0 : std::clamp(count, 1, std::clamp(QThread::idealThreadCount(), 1, kMaxWorkers)) - 1;
}
} // namespace

void wake() {
    if (const int helpers = helpersFor(kMaxWorkers))
        Pool::instance().wake(helpers);
}

void run(int count, const std::function<void()> &work) {
    const int helpers = helpersFor(count);
    std::exception_ptr failure;
    std::mutex failureLock;
    const std::function<void()> guarded = [&] {
        try {
            work();
        } catch (...) {
            const std::lock_guard lock(failureLock);
            if (!failure)
                failure = std::current_exception();
        }
    };
    if (helpers == 0) {
        guarded();
    } else {
        // The calling thread runs a part too: work it starts from there runs inline, as on the pool's threads.
        inPart = true;
        Pool::instance().run(helpers, guarded);
        inPart = false;
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace workers
