/*
 * Supplies the web-orders page with its sample orders and the rules applied to them. Enum values
 * map to names, labels and colours, and names map back by searching the same tables.
 * sampleOrders() makes the list, filteredOrders() derives the visible part as a sorted copy, and
 * the count functions read the list they are given without filtering it. The functions share no
 * mutable state, and the current time is a parameter, so calls given the same `now` agree with
 * each other.
 */
#include "web_order_rules.h"

#include <QLocale>
#include <algorithm>

namespace web_orders {

// These names are also the lookup keys of sourceFromName() and the tail of printed(), so changing
// one changes all three. The return after the switch is reached only by a value outside the enum.
QString sourceName(WebOrderSource source) {
    switch (source) {
    case WebOrderSource::wolt: return QStringLiteral("wolt");
    case WebOrderSource::efood: return QStringLiteral("efood");
    case WebOrderSource::eshop: return QStringLiteral("eshop");
    case WebOrderSource::app: return QStringLiteral("app");
    }
    return {};
}

QString sourceLabel(WebOrderSource source) {
    switch (source) {
    case WebOrderSource::wolt: return QStringLiteral("Wolt");
    case WebOrderSource::efood: return QStringLiteral("Efood");
    case WebOrderSource::eshop: return QStringLiteral("Eshop");
    case WebOrderSource::app: return QStringLiteral("App");
    }
    return {};
}

QColor sourceColor(WebOrderSource source) {
    switch (source) {
    case WebOrderSource::wolt: return QColor(0x00, 0x9D, 0xE0);
    case WebOrderSource::efood: return QColor(0xFB, 0x5E, 0x5D);
    case WebOrderSource::eshop: return QColor(0xF1, 0x6A, 0x26);
    case WebOrderSource::app: return QColor(0x51, 0xCF, 0x67);
    }
    // A default QColor is invalid, which callers can detect with isValid().
    return {};
}

// Reverses sourceName() by trying each entry of kSources. The match is exact and case-sensitive:
// "wolt" is found, while the label "Wolt" gives nullopt. A new source must be added to kSources as
// well as to the switch, or its name will not be found here.
std::optional<WebOrderSource> sourceFromName(const QString &name) {
    for (WebOrderSource source : kSources)
        if (sourceName(source) == name) return source;
    return std::nullopt;
}

QString statusName(WebOrderStatus status) {
    switch (status) {
    case WebOrderStatus::awaitingAcceptance: return QStringLiteral("awaitingAcceptance");
    case WebOrderStatus::accepted: return QStringLiteral("accepted");
    case WebOrderStatus::ready: return QStringLiteral("ready");
    case WebOrderStatus::rejected: return QStringLiteral("rejected");
    case WebOrderStatus::canceled: return QStringLiteral("canceled");
    }
    return {};
}

QString statusLabel(WebOrderStatus status) {
    switch (status) {
    case WebOrderStatus::awaitingAcceptance: return QStringLiteral("Awaiting");
    case WebOrderStatus::accepted: return QStringLiteral("Accepted");
    case WebOrderStatus::ready: return QStringLiteral("Ready");
    case WebOrderStatus::rejected: return QStringLiteral("Rejected");
    case WebOrderStatus::canceled: return QStringLiteral("Canceled");
    }
    return {};
}

// A colour does not identify a value across the two enums: ready shares its green with the app
// source, and rejected shares its red with efood.
QColor statusColor(WebOrderStatus status) {
    switch (status) {
    case WebOrderStatus::awaitingAcceptance: return QColor(0xED, 0x86, 0x09);
    case WebOrderStatus::accepted: return QColor(0x13, 0x83, 0xF1);
    case WebOrderStatus::ready: return QColor(0x51, 0xCF, 0x67);
    case WebOrderStatus::rejected: return QColor(0xFB, 0x5E, 0x5D);
    case WebOrderStatus::canceled: return QColor(0x9E, 0x9E, 0x9E); // Material grey 500
    }
    return {};
}

// Works like sourceFromName(), with kStatuses as the table to extend when a status is added.
std::optional<WebOrderStatus> statusFromName(const QString &name) {
    for (WebOrderStatus status : kStatuses)
        if (statusName(status) == name) return status;
    return std::nullopt;
}

QString printed(WebOrderSource source) { return QStringLiteral("WebOrderSource.") + sourceName(source); }
QString printed(WebOrderStatus status) { return QStringLiteral("WebOrderStatus.") + statusName(status); }

std::vector<MockWebOrder> sampleOrders(const QDateTime &now) {
    using S = WebOrderSource;
    using T = WebOrderStatus;
    // Captures `now` by reference, which is valid because the lambda is used only before
    // sampleOrders() returns. The text arguments are read as Latin-1, so a name in Greek letters
    // would need a different conversion.
    auto order = [&now](const char *id, const char *number, S source, int ageMinutes, qint64 totalCents, T status,
                        std::optional<int> prep, const char *customer, std::vector<MockWebOrderItem> items) {
        MockWebOrder o;
        o.id = QString::fromLatin1(id);
        o.orderNumber = QString::fromLatin1(number);
        o.source = source;
        // The age is widened to 64 bits before the multiplication and subtracted as seconds: an
        // age of 70 with `now` at 14:00 gives an arrival at 12:50.
        o.dateTime = now.addSecs(-qint64(ageMinutes) * 60);
        // The total is taken as given. The first order's lines add up to 2900 cents while its
        // stored total is 2450, so editing the items does not move the total.
        o.totalCents = totalCents;
        o.status = status;
        o.prepTimeMinutes = prep;
        o.customerName = QString::fromLatin1(customer);
        o.items = std::move(items);
        return o;
    };
    auto item = [](const char *name, int quantity, qint64 unitCents) {
        return MockWebOrderItem{QString::fromLatin1(name), quantity, unitCents};
    };
    return {
        order("1", "#2401", S::wolt, 5, 2450, T::awaitingAcceptance, std::nullopt, "Eleni Markou",
              {item("Margherita", 1, 1200), item("Coca Cola", 2, 250), item("Garlic Bread", 1, 550),
               item("Tiramisu", 1, 650)}),
        order("2", "#2402", S::efood, 18, 3100, T::accepted, 20, "Nikos Papadakis",
              {item("Burger Classic", 2, 1000), item("Fries Large", 2, 400), item("Sprite", 1, 300)}),
        order("3", "#2403", S::eshop, 35, 1580, T::ready, std::nullopt, "Sofia Andreou",
              {item("Caesar Salad", 1, 900), item("Lemonade", 2, 340)}),
        order("4", "#2404", S::app, 12, 4200, T::awaitingAcceptance, std::nullopt, "Giorgos Lambrou",
              {item("Pepperoni Pizza L", 1, 1600), item("BBQ Wings", 1, 1200), item("Onion Rings", 1, 600),
               item("Ice Cream", 2, 400)}),
        order("5", "#2400", S::wolt, 70, 1950, T::rejected, std::nullopt, "Katerina Vlachou",
              {item("Pasta Carbonara", 1, 1350), item("Bread Sticks", 2, 300)}),
        order("6", "#2399", S::efood, 120, 5620, T::canceled, std::nullopt, "Dimitris Karras",
              {item("Mixed Grill", 2, 1800), item("Greek Salad", 2, 700), item("Beer 500ml", 2, 310)}),
        order("7", "#2398", S::eshop, 22, 2800, T::accepted, 15, "Maria Stathopoulou",
              {item("Club Sandwich", 2, 900), item("Sweet Potato Fries", 2, 500)}),
        order("8", "#2397", S::app, 45, 850, T::ready, std::nullopt, "Petros Alexiou",
              {item("Espresso Double", 1, 350), item("Croissant", 1, 250), item("Orange Juice", 1, 250)}),
    };
}

// The same key strings are compared in dateKeyLabel() and matchesDateKey(). A new key has to be
// added to all three, as an unknown one gets an empty label and matches no order.
QStringList dateKeys() { return {QStringLiteral("today"), QStringLiteral("yesterday"), QStringLiteral("thisWeek")}; }

QString dateKeyLabel(const QString &key) {
    if (key == QLatin1String("today")) return QStringLiteral("Today");
    if (key == QLatin1String("yesterday")) return QStringLiteral("Yesterday");
    if (key == QLatin1String("thisWeek")) return QStringLiteral("This week");
    return {};
}

// Both times are converted to local time before their dates are compared, so their original time
// zones do not matter. With `now` at 01:00, an order 120 minutes old arrived at 23:00 and counts
// as "yesterday", though only two hours have passed.
bool matchesDateKey(const QDateTime &dateTime, const QString &key, const QDateTime &now) {
    // Calendar days of the local time: a day of 23 or 25 hours (a daylight-saving change) is still one day.
    const QDate today = now.toLocalTime().date();
    const QDateTime local = dateTime.toLocalTime();
    if (key == QLatin1String("today")) return local.date() == today;
    if (key == QLatin1String("yesterday")) return local.date() == today.addDays(-1);
    if (key == QLatin1String("thisWeek")) {
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so Monday goes back 0 days,
        // Wednesday 2 and Sunday 6. startOfDay() gives the first valid moment of that date, which
        // also covers a day whose midnight is skipped by a clock change.
        const QDateTime monday = today.addDays(-(today.dayOfWeek() - 1)).startOfDay();
        return local > monday;
    }
    return false;
}

// An order must pass all three groups, while within a group one match is enough. Statuses {ready}
// with sources {wolt, app} keeps ready orders from either source. The input list is left
// untouched, and the result holds copies, so changing a returned order does not change the
// original.
std::vector<MockWebOrder> filteredOrders(const std::vector<MockWebOrder> &orders, const WebOrderFilter &filter,
                                         const QDateTime &now) {
    std::vector<MockWebOrder> kept;
    for (const MockWebOrder &order : orders) {
        if (!filter.statuses.isEmpty() && !filter.statuses.contains(order.status)) continue;
        if (!filter.sources.isEmpty() && !filter.sources.contains(order.source)) continue;
        if (!filter.dates.isEmpty()) {
            bool any = false;
            // The keys overlap, as an order from today can also belong to this week. They are
            // joined into one flag so that such an order is added once.
            for (const QString &key : filter.dates) any = any || matchesDateKey(order.dateTime, key, now);
            if (!any) continue;
        }
        kept.push_back(order);
    }
    // Any sort value other than "date" means by total. The comparisons must stay strict: with >=,
    // equal orders would each sort before the other, which breaks the ordering that
    // std::stable_sort requires.
    if (filter.sort == QLatin1String("date"))
        std::stable_sort(kept.begin(), kept.end(),
                         [](const MockWebOrder &a, const MockWebOrder &b) { return a.dateTime > b.dateTime; });
    else
        std::stable_sort(kept.begin(), kept.end(),
                         [](const MockWebOrder &a, const MockWebOrder &b) { return a.totalCents > b.totalCents; });
    return kept;
}

int countWithStatus(const std::vector<MockWebOrder> &orders, WebOrderStatus status) {
    return int(std::count_if(orders.begin(), orders.end(), [status](const auto &o) { return o.status == status; }));
}

int countWithSource(const std::vector<MockWebOrder> &orders, WebOrderSource source) {
    return int(std::count_if(orders.begin(), orders.end(), [source](const auto &o) { return o.source == source; }));
}

// The date counts need not add up to the number of orders: one from today usually counts under
// "thisWeek" too, and on a Monday "yesterday" lies outside the current week.
int countWithDateKey(const std::vector<MockWebOrder> &orders, const QString &key, const QDateTime &now) {
    return int(std::count_if(orders.begin(), orders.end(),
                             [&](const auto &o) { return matchesDateKey(o.dateTime, key, now); }));
}

// An order has a single status, so the two counts cannot overlap. The sample list starts with two
// awaiting and two accepted orders, which makes 4. These are the same two statuses that
// hasActions() accepts.
int activeCount(const std::vector<MockWebOrder> &orders) {
    return countWithStatus(orders, WebOrderStatus::awaitingAcceptance) +
           countWithStatus(orders, WebOrderStatus::accepted);
}

QString elapsedLabel(const QDateTime &dateTime, const QDateTime &now) {
    // Integer division drops the started minute: 119 seconds count as 1 minute and 59 as 0. An
    // arrival after `now` gives zero or a negative number, so the next test catches it as well.
    const qint64 minutes = dateTime.secsTo(now) / 60;
    if (minutes < 1) return QStringLiteral("Τώρα");
    if (minutes < 60) return QStringLiteral("%1m").arg(minutes);
    const qint64 hours = minutes / 60;
    // This must come before the remainder is used, or an arrival 25 hours ago would read as hours
    // instead of a date. The C locale keeps the month name in English whatever the system language
    // is.
    if (hours >= 24) return QLocale::c().toString(dateTime.toLocalTime(), QStringLiteral("d MMM HH:mm"));
    const qint64 rest = minutes % 60;
    // 120 minutes give "2h", while 70 minutes leave a remainder of 10 and give "1h 10m ago".
    if (rest == 0) return QStringLiteral("%1h").arg(hours);
    return QStringLiteral("%1h %2m ago").arg(hours).arg(rest);
}

// The sign is taken off first because / and % on a negative number would put a minus into both
// parts. For -1205 the absolute value splits into 12 and 05, giving "€-12.05"; the zero padding
// keeps the 5 from reading as 50 cents.
QString formatEuros(qint64 cents) {
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 whole = qAbs(cents);
    return QStringLiteral("€%1%2.%3").arg(sign).arg(whole / 100).arg(whole % 100, 2, 10, QLatin1Char('0'));
}

// The whole state machine: awaiting leads to accepted or rejected, and accepted leads to ready or
// canceled. The last three have no way out, so any action on them gives nullopt, as does an action
// from the wrong state, such as ready on an awaiting order. Only accepting sets staysOpen, since
// the accepted order still has buttons to offer.
std::optional<WebOrderTransition> transition(WebOrderStatus from, WebOrderAction action) {
    if (from == WebOrderStatus::awaitingAcceptance) {
        if (action == WebOrderAction::accept) return WebOrderTransition{WebOrderStatus::accepted, true};
        if (action == WebOrderAction::reject) return WebOrderTransition{WebOrderStatus::rejected, false};
    } else if (from == WebOrderStatus::accepted) {
        if (action == WebOrderAction::ready) return WebOrderTransition{WebOrderStatus::ready, false};
        if (action == WebOrderAction::cancel) return WebOrderTransition{WebOrderStatus::canceled, false};
    }
    return std::nullopt;
}

// Must name exactly the states from which transition() can move; otherwise the panel would show
// buttons that do nothing or hide usable ones.
bool hasActions(WebOrderStatus status) {
    return status == WebOrderStatus::awaitingAcceptance || status == WebOrderStatus::accepted;
}

bool callsDelivery(WebOrderSource source) { return source == WebOrderSource::wolt || source == WebOrderSource::efood; }

// Only the label depends on the source: transition() takes no source, so both texts stand for the
// same move from accepted to ready.
QString readyActionLabel(WebOrderSource source) {
    return callsDelivery(source) ? QStringLiteral("Call Delivery") : QStringLiteral("Ready");
}

QList<int> prepTimeChoices() {
    QList<int> choices;
    // The upper bound is inclusive, which gives 11 choices. The prep times in the sample orders,
    // 20 and 15, are both among them.
    for (int minutes = 10; minutes <= 60; minutes += 5) choices << minutes;
    return choices;
}

} // namespace web_orders
