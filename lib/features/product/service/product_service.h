#pragma once
// The product editor's one request: a catalogue product read again in full for an order type.

#include <QCoroTask>
#include <QString>
#include <optional>

#include "app_export.h"
#include "product_category_model.h"

class APP_EXPORT ProductService {
public:
    // The product with its sizes, modifiers and qualifiers priced for the order type; none when the request
    // fails or the reply is not a product.
    QCoro::Task<std::optional<CatalogueProductModel>> fetchProductById(QString productId, QString orderTypeId) const;
};
