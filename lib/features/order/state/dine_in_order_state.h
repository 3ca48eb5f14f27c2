#pragma once
// The selected table's item count and select mode. Its own order lists are never filled, so the computed
// values built on them stay empty.

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include "app_export.h"
#include "observable.h"
#include "order_model.h"
#include "service_locator.h"
#include "state_value.h"

class APP_EXPORT DineInOrderState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(DineInOrderState)

    STATE_VALUE(std::vector<OrderModelPtr>, currentOrders, setCurrentOrders, {})
    OBSERVABLE_RO(int, totalTableItems, setTotalTableItems, 0)
    OBSERVABLE_RO(QString, activeTableId, setActiveTableId, QString())
    OBSERVABLE_RO(bool, isSelectMode, setIsSelectMode, false)
    OBSERVABLE_RO(bool, isGroupMode, setIsGroupMode, false)
    OBSERVABLE_RO(QString, groupType, setGroupType, QString("-"))
    OBSERVABLE_RO(bool, isCalculating, setIsCalculating, false)
    OBSERVABLE_RO(QStringList, selectedCartItems, setSelectedCartItems, {})

    Q_PROPERTY(int totalOrdersCount READ totalOrdersCount NOTIFY currentOrdersChanged)
    Q_PROPERTY(double totalTableAmount READ totalTableAmount NOTIFY currentOrdersChanged)
    Q_PROPERTY(bool hasSelectedItems READ hasSelectedItems NOTIFY selectedCartItemsChanged)

public:
    explicit DineInOrderState(QObject *parent = nullptr);

    // The order of `activeTableId` among this state's orders; none while no table is active.
    OrderModelPtr currentTableOrder() const;
    int totalOrdersCount() const { return int(m_currentOrders.size()); }
    double totalTableAmount() const;
    std::vector<OrderProductModelPtr> currentTableProducts() const;
    std::vector<OrderProductModelPtr> selectedProducts() const;
    bool hasSelectedItems() const { return !m_selectedCartItems.isEmpty(); }

    Q_INVOKABLE QString toString() const;
};
