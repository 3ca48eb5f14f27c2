/*
 * Looks up the active takeaway order, sums the orders' totals and lists the state as text. The
 * constructor feeds two loading signals into the one that the combined flag notifies with.
 */
#include "takeaway_order_state.h"

TakeawayOrderState::TakeawayOrderState(QObject *parent) : QObject(parent) {
    // Both flags make up isLoading; without either connection, bindings on it would miss half of
    // its changes.
    connect(this, &TakeawayOrderState::isLoadingOrderChanged, this, &TakeawayOrderState::isLoadingChanged);
    connect(this, &TakeawayOrderState::loadingOrderChanged, this, &TakeawayOrderState::isLoadingChanged);
}

OrderModelPtr TakeawayOrderState::activeOrder() const {
    if (m_activeOrderId.isNull()) return nullptr;
    for (const auto &order : m_currentTakeawayOrders)
        if (order->id == m_activeOrderId) return order;
    return nullptr;
}

double TakeawayOrderState::totalTakeawayAmount() const {
    double total = 0.0;
    // An order not priced yet adds 0: totals of 12.5, none and 3 give 15.5.
    for (const auto &order : m_currentTakeawayOrders) total += order->totalPrice.value_or(0.0);
    return total;
}

QString TakeawayOrderState::toString() const {
    TextForm::Builder b;
    b.add("currentTakeawayOrders", m_currentTakeawayOrders)
        .add("onHoldOrders", m_onHoldOrders)
        .add("totalTakeawayItems", m_totalTakeawayItems)
        .add("activeOrderId", m_activeOrderId)
        .add("isLoadingOrder", m_isLoadingOrder)
        .add("loadingOrder", m_loadingOrder)
        .add("showOnHold", m_showOnHold)
        .add("updateCounter", m_updateCounter)
        .add("activeOrder", activeOrder())
        .add("onHoldCount", onHoldCount())
        .add("totalTakeawayAmount", totalTakeawayAmount())
        .add("hasCurrentOrders", hasCurrentOrders())
        .add("isLoading", isLoading());
    return b.text();
}
