// The stores the order actions read and change, and the current orders they act on, for the files that make up
// the order-settings store.
#pragma once

#include <QString>

#include "app_viewmodel.h"
#include "order_viewmodel.h"
#include "service_locator.h"
#include "table_category_viewmodel.h"

namespace order_settings_stores {

inline const QString kDineIn = QStringLiteral("dineIn");
inline const QString kTakeaway = QStringLiteral("Takeaway");

inline AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
inline OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }
inline TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }

inline QString mode() { return app() ? app()->mode() : QString(); }

// The server's order of the selected table, or null.
inline OrderModelPtr selectedTableOrder() {
    auto *t = tables();
    if (!t || !t->selectedTableData()) return nullptr;
    return t->selectedTableData()->dineInOrder;
}

// The takeaway order being worked on, or null.
inline OrderModelPtr currentTakeawayOrder() {
    auto *o = orders();
    if (!o || o->currentTakeawayOrders().empty()) return nullptr;
    return o->currentTakeawayOrders().front();
}

} // namespace order_settings_stores
