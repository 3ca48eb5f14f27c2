/*
 * Works out which action tiles a table's order gets and publishes them, with a few start values,
 * as state for QML. The free functions hold the conditions and know nothing of the stores;
 * OrderActionsState reads the table store and the app settings, passes them through tiles() into
 * the list model, then announces its own values. Each change of the selected table or of the
 * settings runs the whole calculation again, and the model merges the new list into the old one by
 * tile key.
 */
#include "order_actions_rules.h"

#include "app_viewmodel.h"
#include "order_settings_viewmodel.h"
#include "table_category_viewmodel.h"

namespace order_actions {

// One line with status 3 is enough, whatever the other lines hold, while one payment not marked
// partial is enough to refuse. An order with no payment list at all passes the payment test: with
// lines of status 1 and 3 and no payments the answer is true, and it turns false once a payment
// without the partial mark is recorded.
bool partialPaymentOffered(const OrderModel *order, bool enablePartialPayment) {
    if (!enablePartialPayment || !order || !order->orderProducts) return false;
    bool sent = false;
    for (const auto &line : *order->orderProducts)
        if (line->orderProductStatus == 3) sent = true;
    if (!sent) return false;
    if (order->paymentTypeHistories)
        for (const auto &payment : *order->paymentTypeHistories)
            if (payment.isPartialPayment != true) return false;
    return true;
}

std::vector<Tile> tiles(const std::optional<TableModel> &table, bool enablePartialPayment) {
    // Borrowed from the table, so it is valid only while the table lives; null without a table or
    // without an order on it. The conditions below use it directly as a yes or no.
    const OrderModel *order = table ? table->dineInOrder.get() : nullptr;
    std::vector<Tile> list;
    // The order of the add calls is the order of the tiles. With no table five tiles remain, a
    // table without an order adds tableName for six, and an order can bring the list up to
    // thirteen.
    auto add = [&list](bool shown, const char *key, const char *labelKey, const char *color, const char *icon,
                       int iconSize = 30) {
        if (shown)
            list.push_back({QString::fromLatin1(key), QString::fromLatin1(labelKey), QString::fromLatin1(color),
                            QString::fromLatin1(icon), iconSize});
    };
    add(true, "orderAnalysis", "action_order_analysis", "#A94027", "list");
    add(true, "orderType", "order_type_update", "#008eff", "group");
    add(partialPaymentOffered(order, enablePartialPayment), "partialPayment", "action_partial_payment", "#dd9900",
        "payment");
    add(true, "persons", "action_num_of_persons", "#5BAE70", "group");
    add(order, "comments", "order_comments_caps", "#3E96B6", "group");
    add(table.has_value(), "tableName", "action_table_name", "#6A725A", "group");
    add(true, "linkCustomer", "action_customer_link", "#b66b3e", "link");
    add(true, "createCustomer", "action_customer_create", "#9A9747", "person_add");
    // The null test must come first, since language is read through the order pointer.
    add(order && order->language, "receiptLanguage", "action_receipt_lang", "#91127f", "group");
    add(order, "move", "action_transfer_order", "#3d76da", "table_restaurant", 25);
    add(order, "split", "action_split_order", "#b48b2e", "account_tree", 25);
    add(order, "merge", "action_merge_order", "#697289", "account_tree", 25);
    add(order, "cancelOrder", "action_delete_order", "#EA5455", "group");
    return list;
}

int columns(bool narrow) { return narrow ? 3 : 5; }

} // namespace order_actions

OrderActionTileModel::OrderActionTileModel(QObject *parent) : RecordListModel(parent) {
    using T = order_actions::Tile;
    setRoles({
        {KeyRole, "key", [](const T &t) { return QVariant(t.key); }},
        {LabelKeyRole, "labelKey", [](const T &t) { return QVariant(t.labelKey); }},
        {ColorRole, "tileColor", [](const T &t) { return QVariant(t.color); }},
        {IconRole, "icon", [](const T &t) { return QVariant(t.icon); }},
        {IconSizeRole, "iconSize", [](const T &t) { return QVariant(t.iconSize); }},
    }, KeyRole);
}

void OrderActionTileModel::setTiles(std::vector<order_actions::Tile> tiles) {
    // By key: a tile that stays keeps its delegate, and the order-type tile its choice.
    mergeItems(std::move(tiles), [](const order_actions::Tile &t) { return t.key; });
}

QStringList OrderActionTileModel::keys() const {
    QStringList out;
    for (const auto &t : items()) out << t.key;
    return out;
}

namespace {
// These look the service up at each call and may return null, so callers test the result before
// using it.
TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
OrderSettingsViewModel *settings() { return ServiceLocator::get<OrderSettingsViewModel>(); }
} // namespace

// The connections are made once, here: a service that is absent now is not connected later. The
// tile model is a child of this object and is deleted with it.
OrderActionsState::OrderActionsState(QObject *parent) : QObject(parent), m_tiles(new OrderActionTileModel(this)) {
    if (auto *t = tables()) connect(t, &TableCategoryViewModel::selectedTableDataChanged, this, &OrderActionsState::update);
    if (auto *a = app()) connect(a, &AppViewModel::appSettingsChanged, this, &OrderActionsState::update);
    if (auto *s = settings()) {
        connect(s, &OrderSettingsViewModel::isServiceRequestLoadingChanged, this, &OrderActionsState::busyChanged);
        connect(s, &OrderSettingsViewModel::isLoadingChanged, this, &OrderActionsState::busyChanged);
    }
    // The signals report only later changes, so the first tiles and values are filled in here.
    update();
}

// Computed from the store at each read, which is why a change of either flag is passed on as
// busyChanged. One raised flag alone leaves the grid in place.
bool OrderActionsState::busy() const {
    auto *s = settings();
    return s && s->isServiceRequestLoading() && s->isLoading();
}

void OrderActionsState::update() {
    auto *t = tables();
    // A local copy: it keeps the order pointer taken from it below usable until the end of the
    // method.
    const std::optional<TableModel> table = t ? t->selectedTableData() : std::nullopt;
    // Partial payment counts as enabled when the setting is unset or there is no app store; only
    // an explicit false turns it off.
    const bool partial = app() ? app()->appSettings().enablePartialPayment.value_or(true) : true;
    // The tiles are replaced before valuesChanged goes out, so a handler of that signal already
    // sees the list that belongs to the new values.
    m_tiles->setTiles(order_actions::tiles(table, partial));
    const OrderModel *order = table ? table->dineInOrder.get() : nullptr;
    m_persons = table ? int(table->numberOfPersons.value_or(0)) : 0;
    m_comments = order ? order->comments.value_or(QString()) : QString();
    m_tableName = table ? table->tempText.value_or(QString()) : QString();
    emit valuesChanged();
}
