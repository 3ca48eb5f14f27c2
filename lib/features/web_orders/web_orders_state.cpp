/*
 * Holds the orders of one page in m_orders and derives the rest from them. Filter and sort calls
 * change m_filter, and rebuild then filters the orders into the tile model and recounts the pills.
 * The open order is kept as an id in m_openId and looked up when needed, so its details reflect
 * the current record. Actions change the record in m_orders first and refresh the models
 * afterwards, because the models hold copies made by rebuild.
 */
#include "web_orders_state.h"

using namespace web_orders;

namespace {
// Shared by the tile role and openOrder, so both show the same letter; an empty label gives an
// empty letter.
QString letterOf(WebOrderSource source) { return sourceLabel(source).left(1); }
} // namespace

WebOrderListModel::WebOrderListModel(std::function<QDateTime()> now, std::function<QString()> openId, QObject *parent)
    : RecordListModel(parent) {
    using O = MockWebOrder;
    // The lambdas copy `now` and `openId`, since the constructor's parameters are gone by the time
    // a row is read.
    setRoles({
        {IdRole, "orderId", [](const O &o) { return QVariant(o.id); }},
        {OrderNumberRole, "orderNumber", [](const O &o) { return QVariant(o.orderNumber); }},
        {SourceRole, "source", [](const O &o) { return QVariant(sourceName(o.source)); }},
        {SourceLabelRole, "sourceLabel", [](const O &o) { return QVariant(sourceLabel(o.source)); }},
        {SourceLetterRole, "sourceLetter", [](const O &o) { return QVariant(letterOf(o.source)); }},
        {SourceColorRole, "sourceColor", [](const O &o) { return QVariant(sourceColor(o.source)); }},
        {StatusRole, "status", [](const O &o) { return QVariant(statusName(o.status)); }},
        {StatusLabelRole, "statusLabel", [](const O &o) { return QVariant(statusLabel(o.status)); }},
        {StatusColorRole, "statusColor", [](const O &o) { return QVariant(statusColor(o.status)); }},
        {TotalTextRole, "totalText", [](const O &o) { return QVariant(formatEuros(o.totalCents)); }},
        {ArrivalTextRole, "arrivalText",
         [](const O &o) { return QVariant(o.dateTime.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))); }},
        {ElapsedLabelRole, "elapsedLabel", [now](const O &o) { return QVariant(elapsedLabel(o.dateTime, now())); }},
        {IsAwaitingRole, "isAwaiting",
         [](const O &o) { return QVariant(o.status == WebOrderStatus::awaitingAcceptance); }},
        {IsOpenRole, "isOpen", [openId](const O &o) { return QVariant(o.id == openId()); }},
    }, OrderNumberRole);
}

void WebOrderListModel::setOrders(std::vector<MockWebOrder> orders) {
    // Kept by id, so a tile that stays (the one under the finger) is not remade.
    mergeItems(std::move(orders), [](const MockWebOrder &o) { return o.id; });
}

WebOrderPillModel::WebOrderPillModel(QObject *parent) : RecordListModel(parent) {
    using P = WebOrderPill;
    setRoles({
        {ValueRole, "value", [](const P &p) { return QVariant(p.value); }},
        {LabelRole, "label", [](const P &p) { return QVariant(p.label); }},
        {ColorRole, "pillColor", [](const P &p) { return QVariant(p.color); }},
        {CountRole, "count", [](const P &p) { return QVariant(p.count); }},
        {SelectedRole, "selected", [](const P &p) { return QVariant(p.selected); }},
    }, LabelRole);
}

// Keyed by value, so toggling a pill changes the count and selection of an existing row instead of
// replacing it. Values must therefore be unique within one group.
void WebOrderPillModel::setPills(std::vector<WebOrderPill> pills) {
    mergeItems(std::move(pills), [](const WebOrderPill &p) { return p.value; });
}

WebOrderLineModel::WebOrderLineModel(QObject *parent) : RecordListModel(parent) {
    using L = MockWebOrderItem;
    setRoles({
        {NameRole, "name", [](const L &l) { return QVariant(l.name); }},
        {QuantityRole, "quantity", [](const L &l) { return QVariant(l.quantity); }},
        {LineTotalTextRole, "lineTotalText", [](const L &l) { return QVariant(formatEuros(l.lineTotalCents())); }},
    }, NameRole);
}

// Replaces all rows at once, without the key that orders and pills are matched by: another order's
// lines have nothing in common with the previous ones.
void WebOrderLineModel::setLines(std::vector<MockWebOrderItem> lines) { resetItems(std::move(lines)); }

// The two callbacks capture this and read m_clock and m_openId later, so a new clock or open order
// needs no new model. The models are children of this object and are deleted with it.
WebOrdersState::WebOrdersState(QObject *parent)
    : QObject(parent),
      m_list(new WebOrderListModel([this] { return now(); }, [this] { return m_openId; }, this)),
      m_statusPills(new WebOrderPillModel(this)),
      m_sourcePills(new WebOrderPillModel(this)),
      m_datePills(new WebOrderPillModel(this)),
      m_lines(new WebOrderLineModel(this)) {
    m_filter.statuses = {WebOrderStatus::awaitingAcceptance, WebOrderStatus::accepted};
    restart(QDateTime::currentDateTime());
}

// The clock is set before rebuild, which already asks it for the time. An empty clock makes now()
// fall back to the machine's.
void WebOrdersState::restart(const QDateTime &now, std::function<QDateTime()> clock) {
    m_clock = std::move(clock);
    m_orders = sampleOrders(now);
    m_filter = WebOrderFilter{};
    m_filter.statuses = {WebOrderStatus::awaitingAcceptance, WebOrderStatus::accepted};
    // Cleared directly, not through setOpen, which returns early when nothing is open;
    // openOrderChanged has to go out here in either case, as the orders themselves are new.
    m_openId.clear();
    m_lines->setLines({});
    rebuild();
    emit filtersChanged();
    emit openOrderChanged();
}

QDateTime WebOrdersState::now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

// The pointer leads into m_orders, so changes through it reach the stored order; it must not be
// kept past a restart, which replaces the vector. Null when no order has the id.
MockWebOrder *WebOrdersState::findOrder(const QString &id) {
    for (MockWebOrder &order : m_orders)
        if (order.id == id) return &order;
    return nullptr;
}

// Counts the tiles now in the list, not m_orders, so the result follows the filters.
int WebOrdersState::shownActiveCount() const { return activeCount(m_list->items()); }

void WebOrdersState::rebuild() {
    // One moment serves both the filter and the date badges, so an order cannot change its date
    // group between the two.
    const QDateTime at = now();
    // Both numbers are taken before setOrders replaces what they count. A change in either is
    // enough to signal: going from 4 shown with 2 active to 4 shown with 1 active still emits.
    const int before = m_list->count();
    const int activeBefore = shownActiveCount();
    m_list->setOrders(filteredOrders(m_orders, m_filter, at));
    if (before != m_list->count() || activeBefore != shownActiveCount()) emit shownChanged();

    // Badges count over m_orders, not the filtered list, so a pill shows how many orders it stands
    // for even while it is not selected.
    std::vector<WebOrderPill> statuses;
    for (WebOrderStatus s : kStatuses)
        statuses.push_back({statusName(s), statusLabel(s), statusColor(s), countWithStatus(m_orders, s),
                            m_filter.statuses.contains(s)});
    m_statusPills->setPills(std::move(statuses));
    std::vector<WebOrderPill> sources;
    for (WebOrderSource s : kSources)
        sources.push_back({sourceName(s), sourceLabel(s), sourceColor(s), countWithSource(m_orders, s),
                           m_filter.sources.contains(s)});
    m_sourcePills->setPills(std::move(sources));
    std::vector<WebOrderPill> dates;
    // The date pills take the theme's primary colour on the screen.
    for (const QString &key : dateKeys())
        dates.push_back({key, dateKeyLabel(key), QColor(), countWithDateKey(m_orders, key, at),
                         m_filter.dates.contains(key)});
    m_datePills->setPills(std::move(dates));
}

// Opens an order, or closes the open one when given an empty id. An id that is already current
// does nothing, so callers may close without checking, but a change inside the open order needs
// its own openOrderChanged.
void WebOrdersState::setOpen(const QString &id) {
    if (m_openId == id) return;
    // Set before the refresh, because the isOpen role compares each row with m_openId as it is
    // read. Only that role is refreshed; the other tile data is unaffected.
    m_openId = id;
    const MockWebOrder *order = findOrder(id);
    m_lines->setLines(order ? order->items : std::vector<MockWebOrderItem>{});
    m_list->refresh({WebOrderListModel::IsOpenRole});
    emit openOrderChanged();
}

QVariantMap WebOrdersState::openOrder() const {
    // The cast is needed only because findOrder is not const; the order is just read here.
    const MockWebOrder *order = const_cast<WebOrdersState *>(this)->findOrder(m_openId);
    if (!order) return {};
    QVariantMap map;
    map[QStringLiteral("orderId")] = order->id;
    map[QStringLiteral("orderNumber")] = order->orderNumber;
    map[QStringLiteral("source")] = sourceName(order->source);
    map[QStringLiteral("sourceLabel")] = sourceLabel(order->source);
    map[QStringLiteral("sourceLetter")] = letterOf(order->source);
    map[QStringLiteral("sourceColor")] = sourceColor(order->source);
    map[QStringLiteral("status")] = statusName(order->status);
    map[QStringLiteral("statusLabel")] = statusLabel(order->status);
    map[QStringLiteral("statusColor")] = statusColor(order->status);
    map[QStringLiteral("arrivalText")] = order->dateTime.toLocalTime().toString(QStringLiteral("dd/MM HH:mm"));
    map[QStringLiteral("customerName")] = order->customerName;
    // An unset time becomes an invalid QVariant, which QML sees as undefined, so it stays distinct
    // from 0 minutes.
    map[QStringLiteral("prepTimeMinutes")] = order->prepTimeMinutes ? QVariant(*order->prepTimeMinutes) : QVariant();
    map[QStringLiteral("totalText")] = formatEuros(order->totalCents);
    map[QStringLiteral("hasActions")] = hasActions(order->status);
    map[QStringLiteral("isAwaiting")] = order->status == WebOrderStatus::awaitingAcceptance;
    map[QStringLiteral("isAccepted")] = order->status == WebOrderStatus::accepted;
    map[QStringLiteral("readyLabel")] = readyActionLabel(order->source);
    map[QStringLiteral("callsDelivery")] = callsDelivery(order->source);
    return map;
}

// An unknown group or value returns before setOpen, leaving the filters and the open order
// untouched.
void WebOrdersState::toggleFilter(const QString &group, const QString &value) {
    if (group == QLatin1String("status")) {
        const auto status = statusFromName(value);
        if (!status) return;
        // remove returns true if the value was in the set, so one line does both directions: with
        // awaiting and accepted chosen, toggling accepted leaves awaiting, and toggling it again
        // puts accepted back.
        if (!m_filter.statuses.remove(*status)) m_filter.statuses.insert(*status);
    } else if (group == QLatin1String("source")) {
        const auto source = sourceFromName(value);
        if (!source) return;
        if (!m_filter.sources.remove(*source)) m_filter.sources.insert(*source);
    } else if (group == QLatin1String("date")) {
        if (!dateKeys().contains(value)) return;
        if (!m_filter.dates.remove(value)) m_filter.dates.insert(value);
    } else {
        return;
    }
    setOpen({});
    rebuild();
    emit filtersChanged();
}

// An emptied group is what allStatuses, allSources and allDates report as "all".
void WebOrdersState::clearGroup(const QString &group) {
    if (group == QLatin1String("status")) m_filter.statuses.clear();
    else if (group == QLatin1String("source")) m_filter.sources.clear();
    else if (group == QLatin1String("date")) m_filter.dates.clear();
    else return;
    setOpen({});
    rebuild();
    emit filtersChanged();
}

void WebOrdersState::setSort(const QString &sort) {
    if (sort != QLatin1String("date") && sort != QLatin1String("total")) return;
    // Choosing the current sort again skips the rebuild and the signal.
    if (m_filter.sort == sort) return;
    m_filter.sort = sort;
    rebuild();
    emit filtersChanged();
}

void WebOrdersState::clearAll() {
    // Unlike restart, this does not select the awaiting and accepted statuses again.
    m_filter = WebOrderFilter{};
    setOpen({});
    rebuild();
    emit filtersChanged();
}

void WebOrdersState::openOrderById(const QString &id) {
    // An unknown id is ignored, so the order already open stays open; setOpen itself would accept
    // it and show no lines.
    if (!findOrder(id)) return;
    setOpen(id);
}

void WebOrdersState::closeOrder() { setOpen({}); }

// Takes effect only for an open order whose status has actions, and only with one of the offered
// choices.
void WebOrdersState::setPrepTime(int minutes) {
    MockWebOrder *order = findOrder(m_openId);
    if (!order || !hasActions(order->status) || !prepTimeChoices().contains(minutes)) return;
    order->prepTimeMinutes = minutes;
    // No rebuild is needed, as no tile role shows the preparation time.
    emit openOrderChanged();
}

// Maps the button name to an action and lets transition decide whether the current status allows
// it. An unknown name or a disallowed move leaves everything as it was.
void WebOrdersState::act(const QString &action) {
    MockWebOrder *order = findOrder(m_openId);
    if (!order) return;
    std::optional<WebOrderAction> which;
    if (action == QLatin1String("accept")) which = WebOrderAction::accept;
    else if (action == QLatin1String("reject")) which = WebOrderAction::reject;
    else if (action == QLatin1String("ready")) which = WebOrderAction::ready;
    else if (action == QLatin1String("cancel")) which = WebOrderAction::cancel;
    if (!which) return;
    const auto move = transition(order->status, *which);
    if (!move) return;
    order->status = move->to;
    // If the order stays open its id is unchanged, so setOpen would return early and the new
    // status must be announced here. Otherwise setOpen sends the signal while closing.
    if (move->staysOpen) {
        emit openOrderChanged();
    } else {
        setOpen({});
    }
    // Runs after the status change, so the tile shows the new status or drops out if the filter
    // excludes it, and the badges are recounted.
    rebuild();
}
