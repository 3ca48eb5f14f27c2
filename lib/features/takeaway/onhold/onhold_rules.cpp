/*
 * Turns an order into the texts of its held-orders card and sorts orders between the held and
 * pending tabs. The functions keep no state: each result follows from the order and the arguments
 * passed in, with the current time supplied by the caller. Optional fields are tested before they
 * are read, and kNone stands in for a missing fact.
 */
#include "onhold_rules.h"

#include "format_helpers.h"

namespace onhold {

namespace {
const QString kNone = QStringLiteral("-");

// An absent or unparsable start gives an invalid QDateTime, which elapsedText must test before it
// computes a difference.
QDateTime startOf(const OrderModel &order) {
    if (!order.dtInitial) return {};
    return QDateTime::fromString(order.dtInitial->trimmed(), Qt::ISODateWithMs);
}
} // namespace

bool isPending(const OrderModel &order) {
    return order.takeAwayData && order.takeAwayData->callName == QStringLiteral("PENDING");
}

Split split(const std::vector<OrderModelPtr> &orders) {
    Split out;
    for (const auto &order : orders) {
        // Null entries are dropped, so the two tabs together can hold fewer orders than came in.
        if (!order) continue;
        (isPending(*order) ? out.pending : out.held).push_back(order);
    }
    return out;
}

QString numberText(const OrderModel &order) {
    const bool known = order.takeAwayData && order.takeAwayData->orderNumber;
    return QStringLiteral("#") + (known ? QString::number(*order.takeAwayData->orderNumber) : kNone);
}

QString startText(const OrderModel &order, const QString &localeCode) {
    if (!order.dtInitial) return kNone;
    const QString text = string_helper::formatDate(*order.dtInitial, QStringLiteral("dayMonthTime"), localeCode);
    return text.isEmpty() ? kNone : text;
}

QString elapsedText(const OrderModel &order, const QDateTime &now) {
    const QDateTime start = startOf(order);
    if (!start.isValid()) return kNone;
    return string_helper::getTimeDifference(now, start, true);
}

QString totalText(const OrderModel &order) {
    return order.totalPrice ? string_helper::formatCurrency(*order.totalPrice) : kNone;
}

QString tint(const OrderModel &order, bool pendingTab) {
    if (pendingTab) return QStringLiteral("pending");
    return order.customer ? QStringLiteral("customer") : QStringLiteral("held");
}

int tileMaxWidth(double windowWidth) { return windowWidth >= 500 ? 200 : 300; }

} // namespace onhold
