/*
 * Pure rules behind the takeaway order panel: they take an order or plain flags and return what to
 * show, the amounts and whether a button is enabled. They touch no store, so the caller gathers
 * the flags first. The order of the tests in each rule decides which case wins.
 */
#include "takeaway_order_rules.h"

namespace takeaway_order {

View view(const ViewInputs &in) {
    // With no order, a running order action alone still gives Empty; only order loading brings up
    // the loader.
    if (!in.orderLoading && !in.hasOrder) return View::Empty;
    if (in.orderLoading || in.settingsLoading) return View::Loading;
    if (!in.hasLines) return View::Empty;
    if (in.showOnHold) return View::OnHold;
    return View::Lines;
}

double orderTotal(const OrderModel &order) {
    // A stored total wins even when it is 0; the calculated price serves only when the total is
    // absent.
    if (order.totalPrice) return *order.totalPrice;
    return order.calculatedPrice.value_or(0.0);
}

double orderDue(const OrderModel &order, bool cardPaymentStatusSet, bool isCalculating) {
    if (cardPaymentStatusSet || isCalculating || !order.remainingPrice) return 0.0;
    if (!order.totalPrice && !order.calculatedPrice) return 0.0;
    return *order.remainingPrice;
}

double paid(const OrderModel &order) { return order.paidAmount.value_or(0.0); }

bool isReHold(const OrderModel &order) {
    // Linking a customer names an order the server has never seen: only an id says that it holds it.
    return order.id && !order.id->isEmpty() && order.takeAwayData && order.takeAwayData->callName &&
           *order.takeAwayData->callName != QLatin1String("PENDING");
}

std::optional<QString> customerCallName(const OrderModel &order) {
    if (!order.customerId || !order.customer) return std::nullopt;
    return order.customer->lastName + QLatin1Char(' ') + order.customer->firstName.value_or(QString());
}

bool holdEnabled(bool isHolding, bool orderLoading, bool cardPaymentBusy) {
    return !isHolding && !orderLoading && !cardPaymentBusy;
}

bool paymentEnabled(bool isHolding, bool cardPaymentBusy) { return !isHolding && !cardPaymentBusy; }

} // namespace takeaway_order
