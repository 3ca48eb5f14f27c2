#pragma once

#include <QObject>
#include <QQmlEngine>

#include <optional>

#include "app_export.h"
#include "order_product_model.h"
#include "product_category_model.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT ProductViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(ProductViewModel)

    OBSERVABLE(int, quantity, setQuantity, 1)
    OBSERVABLE(bool, isLoading, setIsLoading, false)

public:
    explicit ProductViewModel(QObject *parent = nullptr);

    // The product being edited and the line prepared for it (members the order store reads).
    const std::optional<CatalogueProductModel> &product() const { return m_product; }
    void setProduct(std::optional<CatalogueProductModel> product);
    OrderProductModelPtr cartProduct() const { return m_cartProduct; }
    void setCartProduct(OrderProductModelPtr line);
    Q_INVOKABLE void clearProduct();

signals:
    void productChanged();
    void cartProductChanged();

private:
    std::optional<CatalogueProductModel> m_product;
    OrderProductModelPtr m_cartProduct;
};
