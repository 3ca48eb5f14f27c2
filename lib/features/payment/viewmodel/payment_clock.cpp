/*
 * Parks each sleeping coroutine in m_pauses until its timer, or endPauses() before that, takes it
 * out and resumes it.
 */
#include "payment_clock.h"

#include <QTimer>
#include <algorithm>

QDateTime SystemPaymentClock::now() const { return QDateTime::currentDateTime(); }

QCoro::Task<> SystemPaymentClock::sleep(int milliseconds) {
    const quint64 id = ++m_lastId;
    QTimer::singleShot(milliseconds, &m_timers, [this, id] { wake(id); });
    // A named awaiter: this compiler destroys a temporary one twice across the suspension.
    Awaiter pause{this, id};
    co_await pause;
}

void SystemPaymentClock::wake(quint64 id) {
    const auto it = std::find_if(m_pauses.begin(), m_pauses.end(), [id](const Pause &p) { return p.id == id; });
    if (it == m_pauses.end()) return;
    const std::coroutine_handle<> handle = it->handle;
    // Removed before resuming, since the coroutine may sleep again and change the list.
    m_pauses.erase(it);
    handle.resume();
}

void SystemPaymentClock::endPauses() {
    // Emptied first, so pauses begun by resumed code are not ended here.
    for (const Pause &pause : std::exchange(m_pauses, {})) pause.handle.resume();
}
