/*
 * Component completion, selection changes and reload() all meet in schedule(), which posts one
 * zero-delay timer whose callback asks OrderViewModel to start the fetch.
 */
#include "selected_table_order.h"

#include <QTimer>

#include "order_viewmodel.h"
#include "service_locator.h"
#include "table_category_viewmodel.h"

SelectedTableOrder::SelectedTableOrder(QObject *parent) : QObject(parent) {
    if (auto *tables = ServiceLocator::get<TableCategoryViewModel>())
        connect(tables, &TableCategoryViewModel::selectedTableChanged, this, [this, tables] {
            // Clearing the selection (after a send, on the way to the plan) needs no load.
            if (m_complete && !tables->selectedTable().isEmpty()) schedule();
        });
}

void SelectedTableOrder::componentComplete() {
    m_complete = true;
    schedule();
}

void SelectedTableOrder::setActive(bool active) {
    if (m_active == active) return;
    m_active = active;
    emit activeChanged();
}

void SelectedTableOrder::reload() { schedule(); }

void SelectedTableOrder::schedule() {
    if (!m_active || m_pending) return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the load starts, so a later request gets a timer of its own. The active
        // flag is tested again because it may have changed since the timer was posted.
        m_pending = false;
        if (!m_active) return;
        if (auto *orders = ServiceLocator::get<OrderViewModel>()) orders->startGetOrder();
    });
}
