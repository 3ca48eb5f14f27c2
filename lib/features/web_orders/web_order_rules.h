#pragma once
// The web-orders page's sample orders and everything worked out from them: the filters, the sort, the badge
// counts, the elapsed labels and the moves between states. The page has no server: its orders are made when
// the page is made and every change stays on this device until the page is left.
//
// Amounts are whole cents, so a line's total (quantity x unit price) is exact.

#include <QColor>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

#include "app_export.h"

namespace web_orders {

// In the order of the filter pills.
enum class WebOrderSource { wolt, efood, eshop, app };
enum class WebOrderStatus { awaitingAcceptance, accepted, ready, rejected, canceled };

inline size_t qHash(WebOrderSource key, size_t seed = 0) { return ::qHash(int(key), seed); }
inline size_t qHash(WebOrderStatus key, size_t seed = 0) { return ::qHash(int(key), seed); }

inline constexpr WebOrderSource kSources[] = {WebOrderSource::wolt, WebOrderSource::efood, WebOrderSource::eshop,
                                              WebOrderSource::app};
inline constexpr WebOrderStatus kStatuses[] = {WebOrderStatus::awaitingAcceptance, WebOrderStatus::accepted,
                                               WebOrderStatus::ready, WebOrderStatus::rejected,
                                               WebOrderStatus::canceled};

struct MockWebOrderItem {
    QString name;
    int quantity = 0;
    qint64 unitPriceCents = 0;

    qint64 lineTotalCents() const { return quantity * unitPriceCents; }
};

struct MockWebOrder {
    QString id;
    QString orderNumber;
    WebOrderSource source = WebOrderSource::wolt;
    QDateTime dateTime;
    qint64 totalCents = 0; // as stored, not the sum of the lines
    WebOrderStatus status = WebOrderStatus::awaitingAcceptance;
    std::vector<MockWebOrderItem> items;
    QString customerName;
    std::optional<int> prepTimeMinutes;
};

// Value names ("wolt", "awaitingAcceptance"), labels and colours; "WebOrderSource.wolt" when printed.
APP_EXPORT QString sourceName(WebOrderSource source);
APP_EXPORT QString sourceLabel(WebOrderSource source);
APP_EXPORT QColor sourceColor(WebOrderSource source);
APP_EXPORT std::optional<WebOrderSource> sourceFromName(const QString &name);
APP_EXPORT QString statusName(WebOrderStatus status);
APP_EXPORT QString statusLabel(WebOrderStatus status);
APP_EXPORT QColor statusColor(WebOrderStatus status);
APP_EXPORT std::optional<WebOrderStatus> statusFromName(const QString &name);
APP_EXPORT QString printed(WebOrderSource source);
APP_EXPORT QString printed(WebOrderStatus status);

// The eight sample orders, in their stored order, arriving at `now` minus each one's age.
APP_EXPORT std::vector<MockWebOrder> sampleOrders(const QDateTime &now);

// The date keys of the "Date" filter, in pill order, and their labels.
APP_EXPORT QStringList dateKeys();
APP_EXPORT QString dateKeyLabel(const QString &key);
// Whether an order arriving at `dateTime` falls under `key` on the local calendar day of `now`: "today",
// "yesterday" (the calendar day before, whatever its length) or "thisWeek" (strictly after Monday 00:00 of
// the current week). Any other key matches nothing.
APP_EXPORT bool matchesDateKey(const QDateTime &dateTime, const QString &key, const QDateTime &now);

struct WebOrderFilter {
    QSet<WebOrderStatus> statuses; // empty: all
    QSet<WebOrderSource> sources;  // empty: all
    QSet<QString> dates;           // empty: all; otherwise any one of the keys
    QString sort = QStringLiteral("date");

    // What "Clear all" undoes.
    bool isActive() const { return !statuses.isEmpty() || !sources.isEmpty() || !dates.isEmpty() || sort != QLatin1String("date"); }
};

// The orders the grid shows: kept by the filter, newest first (sort "date") or highest total first; equal
// ones keep their stored order.
APP_EXPORT std::vector<MockWebOrder> filteredOrders(const std::vector<MockWebOrder> &orders,
                                                    const WebOrderFilter &filter, const QDateTime &now);
// Badge counts over all orders, whatever the filters.
APP_EXPORT int countWithStatus(const std::vector<MockWebOrder> &orders, WebOrderStatus status);
APP_EXPORT int countWithSource(const std::vector<MockWebOrder> &orders, WebOrderSource source);
APP_EXPORT int countWithDateKey(const std::vector<MockWebOrder> &orders, const QString &key, const QDateTime &now);
// Orders still to be dealt with: awaiting acceptance or accepted.
APP_EXPORT int activeCount(const std::vector<MockWebOrder> &orders);

// "Τώρα" under a minute (and for a time still to come), "5m", "1h 10m ago", "2h", and from a day on the
// arrival as "d MMM HH:mm".
APP_EXPORT QString elapsedLabel(const QDateTime &dateTime, const QDateTime &now);

// "€24.50".
APP_EXPORT QString formatEuros(qint64 cents);

// The buttons of the details panel.
enum class WebOrderAction { accept, reject, ready, cancel };
struct WebOrderTransition {
    WebOrderStatus to;
    bool staysOpen;
};
// The move an action makes from a state; none where the panel offers no such button.
APP_EXPORT std::optional<WebOrderTransition> transition(WebOrderStatus from, WebOrderAction action);
// Whether the details panel shows the preparation chips and the buttons.
APP_EXPORT bool hasActions(WebOrderStatus status);
// The accepted order's main button: "Call Delivery" for the platforms that bring the order themselves.
APP_EXPORT QString readyActionLabel(WebOrderSource source);
APP_EXPORT bool callsDelivery(WebOrderSource source);
// The preparation times offered: 10 to 60 minutes in steps of 5.
APP_EXPORT QList<int> prepTimeChoices();

} // namespace web_orders
