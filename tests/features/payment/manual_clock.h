#pragma once
// A payment clock that only moves when the test says so: pauses wait until advance() passes their end.

#include <QDateTime>
#include <algorithm>
#include <coroutine>
#include <utility>
#include <vector>

#include "payment_clock.h"

class ManualClock : public PaymentClock {
public:
    QDateTime now() const override { return m_now; }

    QCoro::Task<> sleep(int milliseconds) override { co_await Pause{this, m_now.addMSecs(milliseconds)}; }

    // Moves time on and resumes every pause that has ended, in the order they were started.
    void advance(int milliseconds) {
        m_now = m_now.addMSecs(milliseconds);
        std::vector<Waiter> ready;
        auto it = std::stable_partition(m_waiting.begin(), m_waiting.end(),
                                        [this](const Waiter &w) { return w.until > m_now; });
        ready.assign(it, m_waiting.end());
        m_waiting.erase(it, m_waiting.end());
        for (auto &w : ready) w.handle.resume();
    }

    void endPauses() override {
        for (auto &w : std::exchange(m_waiting, {})) w.handle.resume();
    }

    // Pauses under way.
    int waiting() const { return int(m_waiting.size()); }

private:
    struct Waiter {
        QDateTime until;
        std::coroutine_handle<> handle;
    };
    struct Pause {
        ManualClock *clock;
        QDateTime until;
        bool await_ready() const { return clock->m_now >= until; }
        void await_suspend(std::coroutine_handle<> h) { clock->m_waiting.push_back({until, h}); }
        void await_resume() const {}
    };

    QDateTime m_now = QDateTime(QDate(2024, 5, 1), QTime(12, 0));
    std::vector<Waiter> m_waiting;
};
