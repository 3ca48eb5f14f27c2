/*
 * Turns table and category records into rows that QML cards read by role. Category rows keep the
 * record, and their roles compute name, tint and counts on each read. Table rows go another way:
 * setTables builds a TableCard for each table up front, and the roles then only read the stored
 * table and card. Time-dependent text therefore stays as it was at the last setTables until the
 * list is set again.
 */
#include "table_list_models.h"

#include "format_helpers.h"
#include "initial_data_model.h"

namespace {
// An absent list, an empty list and a first entry without text all give a null string, so callers
// need no check of their own.
QString firstText(const std::optional<std::vector<TextModel>> &texts) {
    if (!texts || texts->empty()) return {};
    return texts->front().text().value_or(QString());
}
} // namespace

// ---- categories -----------------------------------------------------------------------------------------

TableCategoryListModel::TableCategoryListModel(QObject *parent) : RecordListModel(parent) {
    using C = const TableCategoryModel &;
    // Lambdas run on each read of a role, so the counts and the dark-colour test follow the row's
    // current record.
    setRoles({{IdRole, "categoryId", [](C c) -> QVariant { return c.id.value_or(QString()); }},
              {NameRole, "name", [](C c) -> QVariant { return firstText(c.text); }},
              {ColorRole, "colorText", [](C c) -> QVariant { return c.color.value_or(QString()); }},
              {LightTextRole, "lightText",
               [](C c) -> QVariant { return string_helper::isDark(c.color.value_or(QString())); }},
              {AvailableRole, "available",
               [](C c) -> QVariant {
                   // The comparison is with an optional: a table without a status is not counted.
                   // Statuses 1, 2, 1 and none give 2 available of 4. Without a table list both
                   // counts are 0.
                   int n = 0;
                   if (c.tables)
                       for (const auto &t : *c.tables) n += t.tableStatus == 1 ? 1 : 0;
                   return n;
               }},
              {TotalRole, "total", [](C c) -> QVariant { return c.tables ? int(c.tables->size()) : 0; }}});
}

// ---- table cards ----------------------------------------------------------------------------------------

TableCard TableCard::of(const TableModel &table, const QDateTime &now) {
    TableCard card;
    // A missing status compares unequal to 1, so such a table is drawn as occupied.
    card.available = table.tableStatus == 1;
    card.lightText = !card.available && string_helper::isDark(table.color.value_or(QString()));
    // An empty temporary name counts as none and falls through to the table's own text, which
    // alone is bold.
    if (table.tempText && !table.tempText->isEmpty()) {
        card.name = *table.tempText;
    } else {
        card.name = firstText(table.text);
        card.nameIsBold = true;
    }
    // A free table stops here: band, elapsed time, plate order and amount keep their defaults even
    // if the record still carries an order or a creation stamp.
    if (card.available) return card;

    const OrderModelPtr &order = table.dineInOrder;
    // The band depends on the creation stamp alone, so it can show without an order; the unprinted
    // mark needs both.
    if (table.dtStampOrderCreated) {
        card.showTopBand = true;
        card.unprinted = order && order->isPrinted == false;
        card.elapsed = string_helper::getTimeDifference(now, *table.dtStampOrderCreated, false);
    }
    if (order) {
        if (order->dineInData && order->dineInData->plateOrderNumber)
            card.plateOrder = string_helper::sanitizeUppercase(::plateOrder(*order->dineInData->plateOrderNumber));
        // With a total of 40 and 15 remaining the card shows 15; with 0 or nothing remaining it
        // shows 40. If both are absent it shows a formatted 0.
        const double remaining = order->remainingPrice.value_or(0.0);
        card.amount = string_helper::formatCurrency(remaining > 0 ? remaining : order->totalPrice.value_or(0.0));
    }
    return card;
}

TableListModel::TableListModel(QObject *parent)
    : RecordListModel(parent), m_clock([] { return QDateTime::currentDateTime(); }) {
    using R = const TableRow &;
    // Status and number of persons pass an invalid QVariant when absent, so QML can tell "not
    // sent" from 0. The other optional fields fall back to an empty string.
    setRoles({{IdRole, "tableId", [](R r) -> QVariant { return r.table.id.value_or(QString()); }},
              {TableCategoryIdRole, "tableCategoryId",
               [](R r) -> QVariant { return r.table.tableCategoryId.value_or(QString()); }},
              {TableStatusRole, "tableStatus",
               [](R r) { return r.table.tableStatus ? QVariant(qlonglong(*r.table.tableStatus)) : QVariant(); }},
              {NumberOfPersonsRole, "numberOfPersons",
               [](R r) {
                   return r.table.numberOfPersons ? QVariant(qlonglong(*r.table.numberOfPersons)) : QVariant();
               }},
              {ColorRole, "colorText", [](R r) -> QVariant { return r.table.color.value_or(QString()); }},
              {AvailableRole, "available", [](R r) -> QVariant { return r.card.available; }},
              {LightTextRole, "lightText", [](R r) -> QVariant { return r.card.lightText; }},
              {NameRole, "name", [](R r) -> QVariant { return r.card.name; }},
              {NameIsBoldRole, "nameIsBold", [](R r) -> QVariant { return r.card.nameIsBold; }},
              {ShowTopBandRole, "showTopBand", [](R r) -> QVariant { return r.card.showTopBand; }},
              {UnprintedRole, "unprinted", [](R r) -> QVariant { return r.card.unprinted; }},
              {ElapsedRole, "elapsed", [](R r) -> QVariant { return r.card.elapsed; }},
              {PlateOrderRole, "plateOrder", [](R r) -> QVariant { return r.card.plateOrder; }},
              {AmountRole, "amount", [](R r) -> QVariant { return r.card.amount; }}});
}

void TableListModel::setTables(const std::vector<TableModel> &tables) {
    std::vector<TableRow> rows;
    rows.reserve(tables.size());
    // The clock is read once per call, so the cards of one list measure elapsed time from the same
    // moment.
    const QDateTime now = m_clock();
    for (const auto &t : tables) rows.push_back({t, TableCard::of(t, now)});
    resetItems(std::move(rows));
}
