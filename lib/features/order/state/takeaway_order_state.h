/*
 * Stores the takeaway side's counts, flags and order lists and offers values computed from them.
 * The computed properties notify with the signal of the list they read, so changing an order in
 * place does not announce a new total; the list has to be set again for that. The combined loading
 * flag has a signal of its own, because it depends on two fields.
 */
#pragma once
// The takeaway item count and whether the call-name form shows. Its own order lists are never filled.

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "order_model.h"
#include "service_locator.h"
#include "state_value.h"

class APP_EXPORT TakeawayOrderState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(TakeawayOrderState)

    STATE_VALUE(std::vector<OrderModelPtr>, currentTakeawayOrders, setCurrentTakeawayOrders, {})
    STATE_VALUE(std::vector<OrderModelPtr>, onHoldOrders, setOnHoldOrders, {})
    OBSERVABLE_RO(int, totalTakeawayItems, setTotalTakeawayItems, 0)
    OBSERVABLE_RO(QString, activeOrderId, setActiveOrderId, QString())
    OBSERVABLE_RO(bool, isLoadingOrder, setIsLoadingOrder, false)
    OBSERVABLE_RO(bool, loadingOrder, setLoadingOrder, false)
    // `setShowOnHold()` (no argument) is the state's own action and always hides the form.
    OBSERVABLE_RO(bool, showOnHold, setShowOnHoldValue, false)
    OBSERVABLE_RO(int, updateCounter, setUpdateCounter, 0)

    Q_PROPERTY(int onHoldCount READ onHoldCount NOTIFY onHoldOrdersChanged)
    Q_PROPERTY(double totalTakeawayAmount READ totalTakeawayAmount NOTIFY currentTakeawayOrdersChanged)
    Q_PROPERTY(bool hasCurrentOrders READ hasCurrentOrders NOTIFY currentTakeawayOrdersChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)

public:
    explicit TakeawayOrderState(QObject *parent = nullptr);

    OrderModelPtr activeOrder() const;
    int onHoldCount() const { return int(m_onHoldOrders.size()); }
    double totalTakeawayAmount() const;
    bool hasCurrentOrders() const { return !m_currentTakeawayOrders.empty(); }
    // Stays true until both flags are down, so lowering one of them may change nothing here.
    bool isLoading() const { return m_isLoadingOrder || m_loadingOrder; }

    // Shares its name with no generated setter: the one with an argument is setShowOnHoldValue,
    // which is the way to show the form.
    Q_INVOKABLE void setShowOnHold() { setShowOnHoldValue(false); }

    Q_INVOKABLE QString toString() const;

signals:
    void isLoadingChanged();
};
