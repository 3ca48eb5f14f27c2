#include "product_viewmodel.h"

ProductViewModel::ProductViewModel(QObject *parent) : QObject(parent) {}

void ProductViewModel::setProduct(std::optional<CatalogueProductModel> product) {
    m_product = std::move(product);
    emit productChanged();
}

void ProductViewModel::setCartProduct(OrderProductModelPtr line) {
    m_cartProduct = std::move(line);
    emit cartProductChanged();
}

void ProductViewModel::clearProduct() {
    setProduct(std::nullopt);
    setCartProduct(nullptr);
    setQuantity(1);
}
