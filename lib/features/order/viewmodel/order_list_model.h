#pragma once
// Orders a screen lists (the held takeaway orders, the current takeaway order), over the store's shared
// orders.

#include <QAbstractListModel>
#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "order_model.h"

class APP_EXPORT OrderListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the order store")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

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

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_orders.size()); }
    const std::vector<OrderModelPtr> &orders() const { return m_orders; }
    void setOrders(std::vector<OrderModelPtr> orders);
    void refresh();

signals:
    void countChanged();

private:
    std::vector<OrderModelPtr> m_orders;
};
