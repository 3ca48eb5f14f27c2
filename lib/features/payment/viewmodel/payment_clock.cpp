#include "payment_clock.h"

#include <QCoroTimer>
#include <chrono>

QDateTime SystemPaymentClock::now() const { return QDateTime::currentDateTime(); }

QCoro::Task<> SystemPaymentClock::sleep(int milliseconds) {
    co_await QCoro::sleepFor(std::chrono::milliseconds(milliseconds));
}
