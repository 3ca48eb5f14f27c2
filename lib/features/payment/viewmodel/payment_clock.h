#pragma once
// Time as the payment store sees it: the current local time and pauses. The store waits only through its
// clock, so tests drive the card-payment polling by hand (see tests/features/payment/manual_clock.h).

#include <QCoroTask>
#include <QDateTime>

#include "app_export.h"

class APP_EXPORT PaymentClock {
public:
    virtual ~PaymentClock() = default;
    virtual QDateTime now() const = 0;
    virtual QCoro::Task<> sleep(int milliseconds) = 0;
};

// The wall clock and QTimer pauses.
class APP_EXPORT SystemPaymentClock : public PaymentClock {
public:
    QDateTime now() const override;
    QCoro::Task<> sleep(int milliseconds) override;
};
