/*
 * Turns one order line, together with its catalogue product and the initial data, into the texts,
 * size and price a row shows, and into a byte key over its priced fields. The functions keep no
 * state and take every input as an argument, so they can be run again whenever an input changes.
 * Missing products, texts or lists give empty results. Modifier texts and the first name come from
 * the front of their text lists, while product and order type names are looked up by language id.
 */
#include "order_line_rules.h"

#include "format_helpers.h"

namespace order_line {

namespace {
QString firstText(const std::optional<std::vector<TextModel>> &texts) {
    if (!texts || texts->empty()) return {};
    return texts->front().text().value_or(QString());
}
} // namespace

// Counts the characters of the decimal text, so a minus sign counts too: 250 and -25 both give
// 16.5, and 1000 gives 14.
double quantityFontSize(qint64 quantity) {
    switch (QString::number(quantity).size()) {
    case 4: return 14.0;
    case 3: return 16.5;
    default: return 18.0;
    }
}

QStringList modifierEntries(const OrderProductModel &line) {
    QStringList entries;
    if (!line.orderProductModifiers) return entries;
    const auto &modifiers = *line.orderProductModifiers;
    for (std::size_t i = 0; i < modifiers.size(); ++i) {
        const auto &m = modifiers[i];
        QString entry = m.qualifierId && !m.qualifierId->isEmpty()
                            ? firstText(m.qualifierText) + QLatin1Char(' ') + firstText(m.modifierText)
                            : firstText(m.modifierText);
        // A missing quantity counts as 0, so it is only dereferenced when present and at least 2.
        // With the quantity 2, "Cheese" followed by another modifier becomes "Cheese(2),": the
        // comma comes after the count.
        if (m.quantity.value_or(0) > 1) entry += QStringLiteral("(%1)").arg(*m.quantity);
        if (i + 1 < modifiers.size()) entry += QLatin1Char(',');
        entries.append(entry);
    }
    return entries;
}

QString productName(const CatalogueProductModel *product, qint64 langId) {
    if (!product) return {};
    const auto entry = string_helper::getText(product->text, langId);
    return entry ? entry->text().value_or(QString()) : QString();
}

QString productFirstName(const CatalogueProductModel *product) { return product ? firstText(product->text) : QString(); }

QString sizeSuffix(const CatalogueProductModel *product, const OrderProductModel &line) {
    if (!line.productSizeId) return {};
    const QString size = product ? string_helper::getProductSize(*product, *line.productSizeId, line.weight) : QString();
    return QStringLiteral(" (") + size + QLatin1Char(')');
}

QString orderTypeName(const std::optional<InitialDataModel> &initialData, const OrderProductModel &line,
                      qint64 langId) {
    if (!initialData || !initialData->orderTypes || !line.orderTypeId) return {};
    for (const auto &type : *initialData->orderTypes)
        if (type.id == line.orderTypeId) return string_helper::getLangText(type.text, langId);
    return {};
}

// Dine-in takes its amount from the line itself, by status, while takeaway shows only `fetched`.
// In other modes, and in takeaway while the line is being priced, the default Price with shown =
// false goes back.
Price price(const OrderProductModel &line, const QString &mode, double fetched, bool pricing) {
    Price p;
    const bool takeaway = mode == QLatin1String("Takeaway");
    const bool dineIn = mode == QLatin1String("dineIn");
    if (!takeaway && !dineIn) return p;
    if (takeaway && pricing) return p;
    p.shown = true;
    p.struck = line.orderProductStatus == 5;
    if (takeaway) {
        p.text = string_helper::formatCurrency(fetched);
    } else if (line.orderProductStatus == 0) {
        p.text = string_helper::formatCurrency(line.tmpPrice.value_or(0.0));
    } else if (line.totalProductsPrice) {
        p.text = string_helper::formatCurrency(*line.totalProductsPrice);
    }
    // Both totals must be present and the earlier one strictly larger: 12 before and 10 after adds
    // " " and the formatted 12, while 10 and 10 adds nothing.
    if (dineIn && line.totalProductsPriceBeforeDiscount && line.totalProductsPrice &&
        *line.totalProductsPriceBeforeDiscount > *line.totalProductsPrice)
        p.beforeDiscountText = QLatin1Char(' ') + string_helper::formatCurrency(*line.totalProductsPriceBeforeDiscount);
    return p;
}

QByteArray pricedContent(const OrderProductModel &line) {
    using nlohmann::ordered_json;
    // An absent value becomes JSON null instead of being left out, so every field keeps its
    // position in the array and an absent text differs from an empty one.
    const auto text = [](const std::optional<QString> &v) { return v ? ordered_json(v->toStdString()) : ordered_json(); };
    const auto number = [](const auto &v) { return v ? ordered_json(*v) : ordered_json(); };
    ordered_json modifiers = ordered_json::array();
    // A missing modifier list and an empty one both give []. Order counts: the same modifiers in
    // another sequence give another key.
    for (const auto &m : line.orderProductModifiers.value_or(std::vector<OrderProductModifiersModel>{}))
        modifiers.push_back(ordered_json::array({text(m.modifierId), number(m.quantity), number(m.mainPrice),
                                                 text(m.qualifierId), number(m.qualifierPriceFactor)}));
    // A weight of 0 or less is sent as no weight.
    const ordered_json weight = line.weight && *line.weight > 0 ? ordered_json(*line.weight) : ordered_json();
    const ordered_json key = ordered_json::array(
        {text(line.cartId), text(line.productId), text(line.productSizeId), text(line.priceListId),
         number(line.quantity), weight, text(line.orderTypeId), text(line.totalOrderDiscountPercentage),
         number(line.totalOrderDiscountAmount), text(line.individualDiscountPercentage),
         number(line.individualDiscountAmount), modifiers});
    return QByteArray::fromStdString(key.dump());
}

} // namespace order_line
