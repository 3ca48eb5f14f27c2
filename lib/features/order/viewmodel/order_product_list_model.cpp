#include "order_product_list_model.h"

namespace {
template <typename T>
QVariant opt(const std::optional<T> &v) {
    return v ? QVariant::fromValue(*v) : QVariant();
}
} // namespace

OrderProductListModel::OrderProductListModel(QObject *parent) : QAbstractListModel(parent) {}

int OrderProductListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant OrderProductListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const auto &line = *m_lines[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case CartIdRole: return opt(line.cartId);
    case IdRole: return opt(line.id);
    case ProductIdRole: return opt(line.productId);
    case ProductSizeIdRole: return opt(line.productSizeId);
    case OrderProductStatusRole: return opt(line.orderProductStatus);
    case QuantityRole: return opt(line.quantity);
    case WeightRole: return opt(line.weight);
    case OrderTypeIdRole: return opt(line.orderTypeId);
    case PlateOrderRole:
        return line.dineInOrderProductData ? opt(line.dineInOrderProductData->plateOrder) : QVariant();
    case TagTextRole: return opt(line.tagText);
    case CommentsRole: return opt(line.comments);
    case DtInitialRole: return opt(line.dtInitial);
    case TmpPriceRole: return opt(line.tmpPrice);
    case TotalProductsPriceRole: return opt(line.totalProductsPrice);
    case FinalProductPriceRole: return opt(line.finalProductPrice);
    default: return {};
    }
}

QHash<int, QByteArray> OrderProductListModel::roleNames() const {
    return {{CartIdRole, "cartId"},
            {IdRole, "lineId"},
            {ProductIdRole, "productId"},
            {ProductSizeIdRole, "productSizeId"},
            {OrderProductStatusRole, "orderProductStatus"},
            {QuantityRole, "quantity"},
            {WeightRole, "weight"},
            {OrderTypeIdRole, "orderTypeId"},
            {PlateOrderRole, "plateOrder"},
            {TagTextRole, "tagText"},
            {CommentsRole, "comments"},
            {DtInitialRole, "dtInitial"},
            {TmpPriceRole, "tmpPrice"},
            {TotalProductsPriceRole, "totalProductsPrice"},
            {FinalProductPriceRole, "finalProductPrice"}};
}

void OrderProductListModel::setLines(std::vector<OrderProductModelPtr> lines) {
    const bool countChanges = lines.size() != m_lines.size();
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
    if (countChanges) emit countChanged();
}

void OrderProductListModel::refresh() {
    if (m_lines.empty()) return;
    emit dataChanged(index(0), index(int(m_lines.size()) - 1));
}

OrderProductModelPtr OrderProductListModel::at(int row) const {
    if (row < 0 || size_t(row) >= m_lines.size()) return nullptr;
    return m_lines[size_t(row)];
}
