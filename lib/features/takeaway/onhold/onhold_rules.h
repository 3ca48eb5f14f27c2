#pragma once
// What the held-orders list decides: which tab an order goes to, what its card reads and how wide the
// cards may grow. A held order the server sends without its takeaway part, number, start time or total
// still gets a card: the missing facts read "-".

#include <QDateTime>
#include <QString>
#include <vector>

#include "app_export.h"
#include "order_model.h"

namespace onhold {

// The call name a payment gives an order that was never held.
APP_EXPORT bool isPending(const OrderModel &order);

struct Split {
    std::vector<OrderModelPtr> held;
    std::vector<OrderModelPtr> pending;
};
// The server's order is kept within each tab.
APP_EXPORT Split split(const std::vector<OrderModelPtr> &orders);

// "#12", or "#-" without a number.
APP_EXPORT QString numberText(const OrderModel &order);
// The start time as "d/M HH:mm" in the language given; "-" when absent or unreadable.
APP_EXPORT QString startText(const OrderModel &order, const QString &localeCode);
// Time since the start, with whole days ("1d - 01:05"); "-" when absent or unreadable.
APP_EXPORT QString elapsedText(const OrderModel &order, const QDateTime &now);
APP_EXPORT QString totalText(const OrderModel &order);

// The card's colour: "pending" in the PENDING tab; in the held tab "customer" with a linked customer,
// "held" without.
APP_EXPORT QString tint(const OrderModel &order, bool pendingTab);

// Cards are at most 200 px wide on a window of 500 px and more, 300 px on a narrower one.
APP_EXPORT int tileMaxWidth(double windowWidth);

} // namespace onhold
