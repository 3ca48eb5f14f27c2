#include "order_list_model.h"

namespace {
template <typename T>
QVariant opt(const std::optional<T> &v) {
    return v ? QVariant::fromValue(*v) : QVariant();
}
} // namespace

OrderListModel::OrderListModel(QObject *parent) : QAbstractListModel(parent) {}

int OrderListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_orders.size());
}

QVariant OrderListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const auto &order = *m_orders[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case IdRole: return opt(order.id);
    case CallNameRole: return order.takeAwayData ? opt(order.takeAwayData->callName) : QVariant();
    case OrderNumberRole: return order.takeAwayData ? opt(order.takeAwayData->orderNumber) : QVariant();
    case DailyOrderNumberRole: return order.takeAwayData ? opt(order.takeAwayData->dailyOrderNumber) : QVariant();
    case TotalPriceRole: return opt(order.totalPrice);
    case CustomerNameRole:
        if (!order.customer) return {};
        return QStringList{order.customer->firstName.value_or(QString()), order.customer->lastName}
            .join(QLatin1Char(' '))
            .trimmed();
    case CommentsRole: return opt(order.comments);
    case ItemCountRole: {
        qint64 units = 0;
        if (order.orderProducts)
            for (const auto &line : *order.orderProducts) units += line->quantity.value_or(0);
        return units;
    }
    default: return {};
    }
}

QHash<int, QByteArray> OrderListModel::roleNames() const {
    return {{IdRole, "orderId"},
            {CallNameRole, "callName"},
            {OrderNumberRole, "orderNumber"},
            {DailyOrderNumberRole, "dailyOrderNumber"},
            {TotalPriceRole, "totalPrice"},
            {CustomerNameRole, "customerName"},
            {CommentsRole, "comments"},
            {ItemCountRole, "itemCount"}};
}

void OrderListModel::setOrders(std::vector<OrderModelPtr> orders) {
    const bool countChanges = orders.size() != m_orders.size();
    beginResetModel();
    m_orders = std::move(orders);
    endResetModel();
    if (countChanges) emit countChanged();
}

void OrderListModel::refresh() {
    if (m_orders.empty()) return;
    emit dataChanged(index(0), index(int(m_orders.size()) - 1));
}
