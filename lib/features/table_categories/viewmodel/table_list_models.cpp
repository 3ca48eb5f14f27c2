#include "table_list_models.h"

#include "format_helpers.h"
#include "initial_data_model.h"

namespace {
QString firstText(const std::optional<std::vector<TextModel>> &texts) {
    if (!texts || texts->empty()) return {};
    return texts->front().text.value_or(QString());
}
} // namespace

// ---- categories -----------------------------------------------------------------------------------------

TableCategoryListModel::TableCategoryListModel(QObject *parent) : QAbstractListModel(parent) {}

void TableCategoryListModel::setCategories(const std::vector<TableCategoryModel> &categories) {
    const bool countChanges = categories.size() != m_categories.size();
    beginResetModel();
    m_categories = categories;
    endResetModel();
    if (countChanges) emit countChanged();
}

void TableCategoryListModel::replaceAt(int row, const TableCategoryModel &category) {
    if (row < 0 || row >= count()) return;
    m_categories[size_t(row)] = category;
    emit dataChanged(index(row), index(row));
}

int TableCategoryListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant TableCategoryListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const auto &c = m_categories[size_t(index.row())];
    switch (role) {
    case IdRole: return c.id.value_or(QString());
    case NameRole: return firstText(c.text);
    case ColorRole: return c.color.value_or(QString());
    case LightTextRole: return string_helper::isDark(c.color.value_or(QString()));
    case AvailableRole: {
        int n = 0;
        if (c.tables)
            for (const auto &t : *c.tables) n += t.tableStatus == 1 ? 1 : 0;
        return n;
    }
    case TotalRole: return c.tables ? int(c.tables->size()) : 0;
    }
    return {};
}

QHash<int, QByteArray> TableCategoryListModel::roleNames() const {
    return {{IdRole, "categoryId"}, {NameRole, "name"},           {ColorRole, "colorText"},
            {LightTextRole, "lightText"}, {AvailableRole, "available"}, {TotalRole, "total"}};
}

// ---- table cards ----------------------------------------------------------------------------------------

TableCard TableCard::of(const TableModel &table, const QDateTime &now) {
    TableCard card;
    card.available = table.tableStatus == 1;
    card.lightText = !card.available && string_helper::isDark(table.color.value_or(QString()));
    if (table.tempText && !table.tempText->isEmpty()) {
        card.name = *table.tempText;
    } else {
        card.name = firstText(table.text);
        card.nameIsBold = true;
    }
    if (card.available) return card;

    const OrderModelPtr &order = table.dineInOrder;
    if (table.dtStampOrderCreated) {
        card.showTopBand = true;
        card.unprinted = order && order->isPrinted == false;
        card.elapsed = string_helper::getTimeDifference(now, *table.dtStampOrderCreated, false);
    }
    if (order) {
        if (order->dineInData && order->dineInData->plateOrderNumber)
            card.plateOrder = string_helper::sanitizeUppercase(::plateOrder(*order->dineInData->plateOrderNumber));
        const double remaining = order->remainingPrice.value_or(0.0);
        card.amount = string_helper::formatCurrency(remaining > 0 ? remaining : order->totalPrice.value_or(0.0));
    }
    return card;
}

TableListModel::TableListModel(QObject *parent)
    : QAbstractListModel(parent), m_clock([] { return QDateTime::currentDateTime(); }) {}

void TableListModel::setTables(const std::vector<TableModel> &tables) {
    const bool countChanges = tables.size() != m_tables.size();
    beginResetModel();
    m_tables = tables;
    m_cards.clear();
    m_cards.reserve(m_tables.size());
    const QDateTime now = m_clock();
    for (const auto &t : m_tables) m_cards.push_back(TableCard::of(t, now));
    endResetModel();
    if (countChanges) emit countChanged();
}

int TableListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant TableListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const auto &t = m_tables[size_t(index.row())];
    const auto &card = m_cards[size_t(index.row())];
    switch (role) {
    case IdRole: return t.id.value_or(QString());
    case TableCategoryIdRole: return t.tableCategoryId.value_or(QString());
    case TableStatusRole: return t.tableStatus ? QVariant(qlonglong(*t.tableStatus)) : QVariant();
    case NumberOfPersonsRole: return t.numberOfPersons ? QVariant(qlonglong(*t.numberOfPersons)) : QVariant();
    case ColorRole: return t.color.value_or(QString());
    case AvailableRole: return card.available;
    case LightTextRole: return card.lightText;
    case NameRole: return card.name;
    case NameIsBoldRole: return card.nameIsBold;
    case ShowTopBandRole: return card.showTopBand;
    case UnprintedRole: return card.unprinted;
    case ElapsedRole: return card.elapsed;
    case PlateOrderRole: return card.plateOrder;
    case AmountRole: return card.amount;
    }
    return {};
}

QHash<int, QByteArray> TableListModel::roleNames() const {
    return {{IdRole, "tableId"},
            {TableCategoryIdRole, "tableCategoryId"},
            {TableStatusRole, "tableStatus"},
            {NumberOfPersonsRole, "numberOfPersons"},
            {ColorRole, "colorText"},
            {AvailableRole, "available"},
            {LightTextRole, "lightText"},
            {NameRole, "name"},
            {NameIsBoldRole, "nameIsBold"},
            {ShowTopBandRole, "showTopBand"},
            {UnprintedRole, "unprinted"},
            {ElapsedRole, "elapsed"},
            {PlateOrderRole, "plateOrder"},
            {AmountRole, "amount"}};
}
