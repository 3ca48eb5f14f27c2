// Starting coroutines from synchronous callers (invokables, slots, timers) and pausing inside them.
#pragma once

#include <QTimer>
#include <qcorotask.h>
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

} // namespace task_helpers
