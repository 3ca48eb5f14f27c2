#pragma once
// The order panel's line selection, the sent lines hidden while they are edited, and the line being priced.

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include "app_export.h"
#include "observable.h"
#include "order_product_model.h"
#include "service_locator.h"
#include "state_value.h"

class APP_EXPORT CartState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(CartState)

    // Never filled; the computed values below are built on it.
    STATE_VALUE(std::vector<OrderProductModelPtr>, orderProducts, setOrderProducts, {})
    // The cart ids of the selected lines, in selection order. `setSelectedCartItems` toggles one id.
    OBSERVABLE_RO(QStringList, selectedCartItems, setSelectedCartItemsValue, {})
    OBSERVABLE(QString, productToCopy, setProductToCopy, QString())
    OBSERVABLE(QString, cartIdToCopy, setCartIdToCopy, QString())
    // Cart ids of sent lines opened in the product editor: the table's list leaves them out until placing.
    OBSERVABLE(QStringList, cartIdsToHide, setCartIdsToHide, {})
    OBSERVABLE(bool, navigateToEdit, setNavigateToEdit, false)
    OBSERVABLE(bool, isNavigate, setIsNavigate, false)
    OBSERVABLE(QString, loadItemPrice, setLoadItemPrice, QString()) // cart id of the line being priced
    OBSERVABLE(bool, shouldNavigate, setShouldNavigate, false)

    Q_PROPERTY(int totalCartItems READ totalCartItems NOTIFY orderProductsChanged)
    Q_PROPERTY(double selectedItemsTotal READ selectedItemsTotal NOTIFY selectionChanged)
    Q_PROPERTY(bool hasSelectedItems READ hasSelectedItems NOTIFY selectedCartItemsChanged)

public:
    explicit CartState(QObject *parent = nullptr);

    int totalCartItems() const { return int(m_orderProducts.size()); }
    std::vector<OrderProductModelPtr> selectedProducts() const;
    double selectedItemsTotal() const;
    bool hasSelectedItems() const { return !m_selectedCartItems.isEmpty(); }
    std::vector<OrderProductModelPtr> visibleProducts() const;

    Q_INVOKABLE void clearCart();
    Q_INVOKABLE void setSelectedCartItems(const QString &cartId);
    Q_INVOKABLE void emptySelectedCartItems();
    Q_INVOKABLE void clearSelectedItems();
    // Appends a hidden cart id unless it is hidden already.
    Q_INVOKABLE void hideCartId(const QString &cartId);
    // The line with that cart id shows again.
    Q_INVOKABLE void showCartId(const QString &cartId);

    Q_INVOKABLE QString toString() const;

signals:
    void selectionChanged();
};
