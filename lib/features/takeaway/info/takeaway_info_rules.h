#pragma once
// What the takeaway order's information page and headers show of the current takeaway order.

#include <QString>
#include <optional>

#include "app_export.h"
#include "order_model.h"

namespace takeaway_info {

// "-" stands for every fact the order does not carry.
APP_EXPORT QString callNameText(const OrderModel &order);
APP_EXPORT QString orderNumberText(const OrderModel &order);
APP_EXPORT QString dailyNumberText(const OrderModel &order);
// Lines, not units; an order without a line list has none.
APP_EXPORT int productCount(const OrderModel &order);
APP_EXPORT QString totalText(const OrderModel &order);
// The total before discounts, struck through beside the total: only when above 0 and not the total.
APP_EXPORT std::optional<QString> struckTotalText(const OrderModel &order);
// "last first"; "" without a customer.
APP_EXPORT QString customerName(const OrderModel &order);
// DESTROY ORDER and ABANDON ORDER only while nothing is paid.
APP_EXPORT bool offersLifecycle(const OrderModel &order);
// The comments card and the headers' comments card are coloured for any text, also a blank; only absent
// comments and "" count as none.
APP_EXPORT bool hasComments(const OrderModel &order);

} // namespace takeaway_info
