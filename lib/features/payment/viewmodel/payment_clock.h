#pragma once
// Time as the payment store sees it: the current local time and pauses. The store waits only through its
// clock, so tests drive the card-payment polling by hand (see tests/features/payment/manual_clock.h).

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <coroutine>
#include <utility>
#include <vector>

#include "app_export.h"

class APP_EXPORT PaymentClock {
public:
    virtual ~PaymentClock() = default;
    virtual QDateTime now() const = 0;
    virtual QCoro::Task<> sleep(int milliseconds) = 0;
    // Resumes every pause under way at once, the earliest started first: a store that goes ends its waits
    // instead of leaving them to resume into it later, or never.
    virtual void endPauses() = 0;
};

// The wall clock and timer pauses.
class APP_EXPORT SystemPaymentClock : public PaymentClock {
public:
    QDateTime now() const override;
    QCoro::Task<> sleep(int milliseconds) override;
    void endPauses() override;

private:
    struct Pause {
        quint64 id;
        std::coroutine_handle<> handle;
    };
    struct Awaiter {
        SystemPaymentClock *clock;
        quint64 id;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { clock->m_pauses.push_back({id, handle}); }
        void await_resume() const noexcept {}
    };
    void wake(quint64 id);

    // The context of the pauses' timers: a timer whose pause has ended finds nothing to wake, and none fires
    // once the clock is gone.
    QObject m_timers;
    quint64 m_lastId = 0;
    std::vector<Pause> m_pauses;
};
