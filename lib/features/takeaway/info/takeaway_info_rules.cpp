/*
 * Derives the texts and flags that describe one takeaway order, as plain functions of the order
 * without state or store access. Absent optional parts are handled here, so a caller needs only a
 * valid order.
 */
#include "takeaway_info_rules.h"

#include "format_helpers.h"

namespace takeaway_info {

namespace {
const QString kNone = QStringLiteral("-");

// Only absence gives the dash; a number of 0 is shown as "0".
QString numberOr(const std::optional<qint64> &value) { return value ? QString::number(*value) : kNone; }
} // namespace

QString callNameText(const OrderModel &order) {
    return order.takeAwayData && order.takeAwayData->callName ? *order.takeAwayData->callName : kNone;
}

QString orderNumberText(const OrderModel &order) {
    return order.takeAwayData ? numberOr(order.takeAwayData->orderNumber) : kNone;
}

QString dailyNumberText(const OrderModel &order) {
    return order.takeAwayData ? numberOr(order.takeAwayData->dailyOrderNumber) : kNone;
}

int productCount(const OrderModel &order) { return order.orderProducts ? int(order.orderProducts->size()) : 0; }

QString totalText(const OrderModel &order) {
    return order.totalPrice ? string_helper::formatCurrency(*order.totalPrice) : kNone;
}

std::optional<QString> struckTotalText(const OrderModel &order) {
    const double before = order.totalPriceBeforeDiscounts.value_or(0.0);
    // Zero, negative and absent amounts all end here, since absent was read as 0.
    if (!(before > 0)) return std::nullopt;
    // Before 50 and total 45 gives a struck 50; 50 and 50 gives none. With no total to compare, a
    // positive earlier amount is still returned.
    if (order.totalPrice && *order.totalPrice == before) return std::nullopt;
    return string_helper::formatCurrency(before);
}

QString customerName(const OrderModel &order) {
    if (!order.customer) return QString();
    return order.customer->lastName + QLatin1Char(' ') + order.customer->firstName.value_or(QString());
}

// An order without a paid amount counts as unpaid.
bool offersLifecycle(const OrderModel &order) { return order.paidAmount.value_or(0.0) == 0.0; }

bool hasComments(const OrderModel &order) { return order.comments && !order.comments->isEmpty(); }

} // namespace takeaway_info
