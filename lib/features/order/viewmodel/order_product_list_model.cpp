/*
 * Maps each order line to the named roles a view reads. Most roles come from one helper that is
 * given a pointer to an optional member, and the plate order, which sits one level deeper, has a
 * function of its own. An absent value reaches the delegate as an invalid QVariant, not as 0.
 * CartIdRole is passed last, apart from the role table.
 */
#include "order_product_list_model.h"

namespace {
template <typename T>
QVariant opt(const std::optional<T> &v) {
    return v ? QVariant::fromValue(*v) : QVariant();
}

// A role that reads one optional field of the line.
template <typename T>
RecordListModel<OrderProductModelPtr>::RoleEntry field(int role, const char *name, std::optional<T> OrderProductModel::*member) {
    // The member pointer is captured by value, so the entry stays usable after this call has
    // returned.
    return {role, name, [member](const OrderProductModelPtr &line) { return opt((*line).*member); }};
}
} // namespace

OrderProductListModel::OrderProductListModel(QObject *parent) : RecordListModel(parent) {
    setRoles({field(CartIdRole, "cartId", &OrderProductModel::cartId),
              field(IdRole, "lineId", &OrderProductModel::id),
              field(ProductIdRole, "productId", &OrderProductModel::productId),
              field(ProductSizeIdRole, "productSizeId", &OrderProductModel::productSizeId),
              field(OrderProductStatusRole, "orderProductStatus", &OrderProductModel::orderProductStatus),
              field(QuantityRole, "quantity", &OrderProductModel::quantity),
              field(WeightRole, "weight", &OrderProductModel::weight),
              field(OrderTypeIdRole, "orderTypeId", &OrderProductModel::orderTypeId),
              {PlateOrderRole, "plateOrder",
               [](const OrderProductModelPtr &line) {
                   // Takeaway lines carry no dine-in data, so the outer part is tested before the
                   // plate order is read.
                   return line->dineInOrderProductData ? opt(line->dineInOrderProductData->plateOrder) : QVariant();
               }},
              field(TagTextRole, "tagText", &OrderProductModel::tagText),
              field(CommentsRole, "comments", &OrderProductModel::comments),
              field(DtInitialRole, "dtInitial", &OrderProductModel::dtInitial),
              field(TmpPriceRole, "tmpPrice", &OrderProductModel::tmpPrice),
              field(TotalProductsPriceRole, "totalProductsPrice", &OrderProductModel::totalProductsPrice),
              field(FinalProductPriceRole, "finalProductPrice", &OrderProductModel::finalProductPrice)},
             CartIdRole);
}

OrderProductModelPtr OrderProductListModel::at(int row) const {
    // The sign is tested before the cast to an unsigned type; any row outside the list gives
    // nullptr.
    if (row < 0 || size_t(row) >= lines().size()) return nullptr;
    return lines()[size_t(row)];
}
