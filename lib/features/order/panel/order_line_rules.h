#pragma once
// What a row of an order list shows of its line: the quantity's size, the name with its size, the extras,
// the order type and the price.

#include <QString>
#include <QStringList>
#include <optional>

#include "app_export.h"
#include "initial_data_model.h"
#include "order_product_model.h"
#include "product_category_model.h"

namespace order_line {

// 18, but 16.5 for a three-character quantity and 14 for four characters.
APP_EXPORT double quantityFontSize(qint64 quantity);

// One entry per modifier: "<qualifier> <modifier>" (the first text of each), "(n)" for a quantity above 1, and a
// comma after every entry but the last.
APP_EXPORT QStringList modifierEntries(const OrderProductModel &line);

// The product's name in the current language; "" when the product or its texts are missing.
APP_EXPORT QString productName(const CatalogueProductModel *product, qint64 langId);
// The product's first text (the comments sheet's title).
APP_EXPORT QString productFirstName(const CatalogueProductModel *product);
// " (<size>)" after the name for a line with a size, "" otherwise.
APP_EXPORT QString sizeSuffix(const CatalogueProductModel *product, const OrderProductModel &line);

// The name of the line's order type among the initial data's; "" when it is not among them.
APP_EXPORT QString orderTypeName(const std::optional<InitialDataModel> &initialData, const OrderProductModel &line,
                                 qint64 langId);

struct Price {
    bool shown = false;
    QString text;
    bool struck = false;         // a paid line
    QString beforeDiscountText;  // " <amount>" before discount, always struck; "" when none
};
// `fetched` is the row's own price answer (0 until it arrives); `pricing` that the store is pricing the line.
APP_EXPORT Price price(const OrderProductModel &line, const QString &mode, double fetched, bool pricing);

// The line's priced content: its own id and every field the server's line price depends on (product, size,
// price list, quantity, weight, order type, discounts, modifiers with their qualifiers), none of the prices the
// server answers with. Two lines with the same key get the same price.
APP_EXPORT QByteArray pricedContent(const OrderProductModel &line);

} // namespace order_line
