/*
 * Answers questions about the open dine-in orders: which belongs to the active table, which lines
 * it has and which of them are selected. The values build on each other, from the order to its
 * lines to the selection, and are computed from the stored fields on each call.
 */
#include "dine_in_order_state.h"

DineInOrderState::DineInOrderState(QObject *parent) : QObject(parent) {}

OrderModelPtr DineInOrderState::currentTableOrder() const {
    // With no active table there is no match, not even with an order whose table id is null too.
    if (m_activeTableId.isNull()) return nullptr;
    // The first order found for the table wins.
    for (const auto &order : m_currentOrders)
        if (order->dineInData && order->dineInData->tableId == m_activeTableId) return order;
    return nullptr;
}

double DineInOrderState::totalTableAmount() const {
    double total = 0.0;
    // Adds up the orders of all tables, whichever is active: 20, no price and 5.5 give 25.5.
    for (const auto &order : m_currentOrders) total += order->totalPrice.value_or(0.0);
    return total;
}

std::vector<OrderProductModelPtr> DineInOrderState::currentTableProducts() const {
    const auto order = currentTableOrder();
    if (!order || !order->orderProducts) return {};
    // The vector is copied, but its pointers still share the order's lines.
    return *order->orderProducts;
}

std::vector<OrderProductModelPtr> DineInOrderState::selectedProducts() const {
    std::vector<OrderProductModelPtr> out;
    for (const auto &line : currentTableProducts())
        if (line->cartId && m_selectedCartItems.contains(*line->cartId)) out.push_back(line);
    return out;
}

QString DineInOrderState::toString() const {
    TextForm::Builder b;
    b.add("currentOrders", m_currentOrders)
        .add("totalTableItems", m_totalTableItems)
        .add("activeTableId", m_activeTableId)
        .add("isSelectMode", m_isSelectMode)
        .add("isGroupMode", m_isGroupMode)
        .add("groupType", m_groupType)
        .add("isCalculating", m_isCalculating)
        .add("selectedCartItems", m_selectedCartItems)
        .add("currentTableOrder", currentTableOrder())
        .add("totalOrdersCount", totalOrdersCount())
        .add("totalTableAmount", totalTableAmount())
        .add("currentTableProducts", currentTableProducts())
        .add("selectedProducts", selectedProducts())
        .add("hasSelectedItems", hasSelectedItems());
    return b.text();
}
