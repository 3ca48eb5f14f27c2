/*
 * Turns the selected table's record into display values for the order tab and the header chips.
 * cards() and headerChips() read no store themselves; they pick texts, dashes and buttons from the
 * table and its dine-in order. OrderInfoState takes the table and the mode from the stores, passes
 * them through these functions and order_view::chips(), and flattens the results into two maps.
 * Both maps are replaced as a whole when the selection, the table data or the mode changes.
 */
#include "order_info_rules.h"

#include "app_viewmodel.h"
#include "format_helpers.h"
#include "order_view_rules.h"
#include "table_category_viewmodel.h"

namespace order_info {

// There is no default case, so a compiler with switch warnings on points here when a Button is
// added. None leaves the switch and ends as the empty string.
QString buttonName(Button button) {
    switch (button) {
    case Button::None: break;
    case Button::Add: return QStringLiteral("add");
    case Button::Refresh: return QStringLiteral("refresh");
    case Button::Delete: return QStringLiteral("delete");
    }
    return {};
}

namespace {
// A null order, an unset list and an empty list all count as no lines. A true result also means
// that order is not null, which cards() relies on when it reads the customer.
bool hasLines(const OrderModel *order) { return order && order->orderProducts && !order->orderProducts->empty(); }

QString numberOrDash(const std::optional<qint64> &n) { return n ? QString::number(*n) : QStringLiteral("-"); }
} // namespace

// Starts from the defaults in Cards and overwrites only what the record supplies, so a missing
// value keeps its "-" or empty text. The comments button needs just an order; the other buttons
// need order lines.
Cards cards(const std::optional<TableModel> &table) {
    Cards c;
    if (!table) return c;
    c.hasTable = true;
    const OrderModel *order = table->dineInOrder.get();
    const bool lines = hasLines(order);

    // Only the first text entry is used, and front() is valid only after the emptiness test.
    if (table->text && !table->text->empty()) c.tableName = table->text->front().text().value_or(QString());
    c.tempText = table->tempText.value_or(QString());
    if (lines) c.tableButton = c.tempText.isEmpty() ? Button::Add : Button::Refresh;

    if (order && order->dineInData) {
        c.orderNumber = numberOrDash(order->dineInData->orderNumber);
        c.dailyOrderNumber = numberOrDash(order->dineInData->dailyOrderNumber);
    }

    // A count of 4 gives "4" and, with order lines, the delete button; an unset count reads as 0
    // and gives "-" and the add button.
    const qint64 persons = table->numberOfPersons.value_or(0);
    if (persons >= 1) c.persons = QString::number(persons);
    if (lines) c.personsButton = persons != 0 ? Button::Delete : Button::Add;

    c.hasOrder = order != nullptr;
    if (order) {
        c.comments = order->comments.value_or(QString());
        c.commentsButton = c.comments.isEmpty() ? Button::Add : Button::Delete;
        if (order->totalPrice) {
            c.total = string_helper::formatCurrency(*order->totalPrice);
            // The earlier price shows only when it differs: 20 before and 18 now fills both texts,
            // 20 and 20 fills the total alone, and an unset one reads as 0 and is skipped.
            const double before = order->totalPriceBeforeDiscounts.value_or(0.0);
            if (before > 0 && before != *order->totalPrice) c.totalBeforeDiscounts = string_helper::formatCurrency(before);
        }
    }

    // A missing amount reads as 0, and a removed discount comes back as 0: either is no discount.
    c.discountSet = order && order->totalDiscountAmount.value_or(0.0) != 0.0;
    if (c.discountSet) {
        // discountSet implies that the amount is set, so it can be read here. An amount of 2.5
        // with the percentage text "10%" gives the formatted 2.5 followed by " (10%)".
        c.discount = string_helper::formatCurrency(*order->totalDiscountAmount);
        if (order->totalDiscountPercentage && !order->totalDiscountPercentage->isEmpty()) c.discount += QStringLiteral(" (") + *order->totalDiscountPercentage + QLatin1Char(')');
        if (lines) c.discountButton = Button::Delete;
    } else {
        // A table without a discount still shows a zero amount; only the early return for no table
        // leaves this text empty.
        c.discount = string_helper::formatCurrency(0.0);
        if (lines) c.discountButton = Button::Add;
    }

    if (lines) {
        if (order->customer)
            c.customerName = order->customer->lastName + QLatin1Char(' ') + order->customer->firstName.value_or(QString());
        c.customerButton = order->customer ? Button::Delete : Button::Add;
    }
    return c;
}

HeaderChips headerChips(const QString &mode, bool hasSelectedTable, const std::optional<TableModel> &table) {
    HeaderChips h;
    const OrderModel *order = table ? table->dineInOrder.get() : nullptr;
    // order is null when the table data is unset, even if a table is selected, so passing this
    // test also makes the reads of order below valid.
    h.shown = mode == QLatin1String("dineIn") && hasSelectedTable && order;
    if (!h.shown) return h;
    h.commentsShown = h.customerShown = hasLines(order);
    // A customer without a first name gets 28; an order with no customer keeps the default of 30.
    if (order->customer && order->customer->firstName.value_or(QString()).isEmpty()) h.initialsWidth = 28;
    return h;
}

} // namespace order_info

namespace {
TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
} // namespace

OrderInfoState::OrderInfoState(QObject *parent) : QObject(parent) {
    if (auto *t = tables()) {
        connect(t, &TableCategoryViewModel::selectedTableChanged, this, &OrderInfoState::update);
        connect(t, &TableCategoryViewModel::selectedTableDataChanged, this, &OrderInfoState::update);
    }
    if (auto *a = app()) connect(a, &AppViewModel::modeChanged, this, &OrderInfoState::update);
    // Fills both maps at once, so QML has values to read before a store first signals.
    update();
}

void OrderInfoState::update() {
    using order_info::buttonName;
    auto *t = tables();
    const std::optional<TableModel> table = t ? t->selectedTableData() : std::nullopt;
    const bool hasSelectedTable = t && !t->selectedTable().isEmpty();

    const order_info::Cards c = order_info::cards(table);
    // QML looks these keys up by name, so renaming one here breaks its readers without a compile
    // error.
    m_cards = {
        {QStringLiteral("hasTable"), c.hasTable},
        {QStringLiteral("tableName"), c.tableName},
        {QStringLiteral("tempText"), c.tempText},
        {QStringLiteral("tableButton"), buttonName(c.tableButton)},
        {QStringLiteral("orderNumber"), c.orderNumber},
        {QStringLiteral("dailyOrderNumber"), c.dailyOrderNumber},
        {QStringLiteral("persons"), c.persons},
        {QStringLiteral("personsButton"), buttonName(c.personsButton)},
        {QStringLiteral("hasOrder"), c.hasOrder},
        {QStringLiteral("comments"), c.comments},
        {QStringLiteral("commentsButton"), buttonName(c.commentsButton)},
        {QStringLiteral("total"), c.total},
        {QStringLiteral("totalBeforeDiscounts"), c.totalBeforeDiscounts},
        {QStringLiteral("discountSet"), c.discountSet},
        {QStringLiteral("discount"), c.discount},
        {QStringLiteral("discountButton"), buttonName(c.discountButton)},
        {QStringLiteral("customerName"), c.customerName},
        {QStringLiteral("customerButton"), buttonName(c.customerButton)},
    };

    const QString mode = app() ? app()->mode() : QString();
    const order_info::HeaderChips h = order_info::headerChips(mode, hasSelectedTable, table);
    // The texts and set flags come from here, the visibility and width from headerChips(); the two
    // share no key in the map below.
    const order_view::Chips chips = order_view::chips(hasSelectedTable, table);
    m_header = {
        {QStringLiteral("shown"), h.shown},
        {QStringLiteral("commentsShown"), h.commentsShown},
        {QStringLiteral("customerShown"), h.customerShown},
        {QStringLiteral("initialsWidth"), h.initialsWidth},
        {QStringLiteral("persons"), chips.persons},
        {QStringLiteral("personsSet"), chips.personsSet},
        {QStringLiteral("personsText"), chips.personsText},
        {QStringLiteral("comments"), chips.comments},
        {QStringLiteral("commentsSet"), chips.commentsSet},
        {QStringLiteral("customerSet"), chips.customerSet},
        {QStringLiteral("customerIcon"), chips.customerIcon},
        {QStringLiteral("customerInitials"), chips.customerInitials},
    };
    emit changed();
}
