#pragma once
// Orders a screen lists (the held takeaway orders, the current takeaway order), over the store's shared
// orders.

#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "order_model.h"
#include "record_list_model.h"

class APP_EXPORT OrderListModel : public RecordListModel<OrderModelPtr> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the order store")

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        CallNameRole,
        OrderNumberRole,
        DailyOrderNumberRole,
        TotalPriceRole,
        CustomerNameRole,
        CommentsRole,
        ItemCountRole, // units over all lines
    };
    Q_ENUM(Role)

    explicit OrderListModel(QObject *parent = nullptr);

    const std::vector<OrderModelPtr> &orders() const { return items(); }
    void setOrders(std::vector<OrderModelPtr> orders) { resetItems(std::move(orders)); }
};
