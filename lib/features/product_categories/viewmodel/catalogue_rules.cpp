#include "catalogue_rules.h"

#include "format_helpers.h"

namespace catalogue_rules {

std::vector<CatalogueProductModelPtr> flattenProducts(const std::vector<ProductCategoryModel> &categories) {
    std::size_t total = 0;
    for (const auto &category : categories)
        if (category.products) total += category.products->size();
    std::vector<CatalogueProductModelPtr> products;
    products.reserve(total);
    for (const auto &category : categories)
        if (category.products) products.insert(products.end(), category.products->begin(), category.products->end());
    return products;
}

std::vector<CatalogueProductModelPtr> shareProducts(std::vector<CatalogueProductModel> products) {
    std::vector<CatalogueProductModelPtr> shared;
    shared.reserve(products.size());
    for (auto &product : products) shared.push_back(std::make_shared<const CatalogueProductModel>(std::move(product)));
    return shared;
}

// sanitizeUppercase(text).toLower() in one pass for the ASCII names most menus have; the accent table and Qt's
// case mappings for the rest (a catalogue of thousands of products computes a key each when it loads).
QString searchKey(const QString &text) {
    const auto *chars = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && chars[i] < 0x80) ++i;
    if (i < size) return string_helper::sanitizeUppercase(text).toLower();
    QString key(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(key.data());
    for (i = 0; i < size; ++i) out[i] = chars[i] >= u'A' && chars[i] <= u'Z' ? char16_t(chars[i] + 32) : chars[i];
    return key;
}

QString searchText(const CatalogueProductModel &product) {
    if (!product.text || product.text->empty()) return {};
    return product.text->front().text().value_or(QString());
}

std::vector<CatalogueProductModelPtr> searchProducts(const std::vector<CatalogueProductModelPtr> &products,
                                                     const QString &value) {
    const QString key = searchKey(value);
    std::vector<CatalogueProductModelPtr> found;
    for (const auto &product : products)
        if (product && searchKey(searchText(*product)).contains(key)) found.push_back(product);
    return found;
}

std::vector<QString> searchKeys(const std::vector<CatalogueProductModelPtr> &products) {
    std::vector<QString> keys;
    keys.reserve(products.size());
    for (const auto &product : products) keys.push_back(product ? searchKey(searchText(*product)) : QString());
    return keys;
}

std::vector<CatalogueProductModelPtr> searchProducts(const std::vector<CatalogueProductModelPtr> &products,
                                                     const std::vector<QString> &keys, const QString &value) {
    const QString key = searchKey(value);
    std::vector<CatalogueProductModelPtr> found;
    for (std::size_t i = 0; i < products.size() && i < keys.size(); ++i)
        if (keys[i].contains(key)) found.push_back(products[i]);
    return found;
}

QString productCardColor(const CatalogueProductModel &product, const QString &selectedCategoryColor) {
    if (product.color && !product.color->isEmpty()) return *product.color;
    if (product.productCategoryColor) return *product.productCategoryColor;
    return selectedCategoryColor;
}

ProductTap productTap(std::optional<bool> autoAdd, std::optional<bool> hasWeight, std::optional<bool> hasModifiers) {
    if (autoAdd.value_or(false) && hasWeight == false) return ProductTap::QuickAdd;
    if (hasWeight == true && hasModifiers == false) return ProductTap::WeightDialog;
    return ProductTap::Editor;
}

QString productTapName(ProductTap tap) {
    switch (tap) {
    case ProductTap::QuickAdd: return QStringLiteral("add");
    case ProductTap::WeightDialog: return QStringLiteral("weight");
    case ProductTap::Editor: break;
    }
    return QStringLiteral("editor");
}

} // namespace catalogue_rules
