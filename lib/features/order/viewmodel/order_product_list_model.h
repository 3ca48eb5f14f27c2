#pragma once
// The order lines a screen shows, as a list model over the store's shared lines. Lines change in place; the
// store calls `refresh` afterwards so that every delegate reads them again.

#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "order_product_model.h"
#include "record_list_model.h"

class APP_EXPORT OrderProductListModel : public RecordListModel<OrderProductModelPtr> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the order store")

public:
    enum Role {
        CartIdRole = Qt::UserRole + 1,
        IdRole,
        ProductIdRole,
        ProductSizeIdRole,
        OrderProductStatusRole,
        QuantityRole,
        WeightRole,
        OrderTypeIdRole,
        PlateOrderRole,
        TagTextRole,
        CommentsRole,
        DtInitialRole,
        TmpPriceRole,
        TotalProductsPriceRole,
        FinalProductPriceRole,
    };
    Q_ENUM(Role)

    explicit OrderProductListModel(QObject *parent = nullptr);

    const std::vector<OrderProductModelPtr> &lines() const { return items(); }
    void setLines(std::vector<OrderProductModelPtr> lines) { resetItems(std::move(lines)); }
    OrderProductModelPtr at(int row) const;
};
