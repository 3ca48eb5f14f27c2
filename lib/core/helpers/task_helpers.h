// Starting coroutines from synchronous callers (invokables, slots, timers) and pausing inside them.
#pragma once

#include <QTimer>
#include <coroutine>
#include <memory>
#include <qcorotask.h>
#include <utility>
#include <vector>
#include <qcorotimer.h>

namespace task_helpers {

// A task runs up to its first suspension when called; letting go of its handle leaves the rest to the event
// loop, so an invokable can start it and return at once.
template <typename T>
void detach(QCoro::Task<T> &&task) {
    auto started = std::move(task);
}

// Resumes after `ms` milliseconds, the event loop running meanwhile.
inline QCoro::Task<> pause(int ms) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

// Work in progress that a later caller with the same need joins instead of starting it again: the caller
// co_awaits `joined()` and goes on, from the event loop, once the work has called `finish()`. Keep the awaiter
// in a named variable: GCC 12 destroys a temporary awaiter twice across the suspension.
class Joinable {
public:
    void finish() {
        m_done = true;
        for (const auto waiter : std::exchange(m_waiters, {})) QTimer::singleShot(0, [waiter] { waiter.resume(); });
    }
    bool done() const { return m_done; }

    struct Awaiter {
        std::shared_ptr<Joinable> work;
        bool await_ready() const noexcept { return work->m_done; }
        void await_suspend(std::coroutine_handle<> waiter) { work->m_waiters.push_back(waiter); }
        void await_resume() const noexcept {}
    };
    static Awaiter joined(std::shared_ptr<Joinable> work) { return Awaiter{std::move(work)}; }

private:
    bool m_done = false;
    std::vector<std::coroutine_handle<>> m_waiters;
};

} // namespace task_helpers
