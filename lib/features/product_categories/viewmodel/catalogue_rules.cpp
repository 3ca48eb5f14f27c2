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

namespace {
// Letters whose case mappings are one letter to one letter (Latin-1 but ß, the Greek block but ΐ and ΰ): for them
// a key is worked out letter by letter.
bool simpleCase(char16_t c) {
    if (c < 0x100) return c != 0xDF;
    return c >= 0x370 && c <= 0x3FF && c != 0x390 && c != 0x3B0;
}
} // namespace

// sanitizeUppercase(text).toLower(), in one pass over names of Latin and Greek letters (a catalogue of thousands
// of products works out a key for each as it loads); Qt's full case mappings for any other text.
QString searchKey(const QString &text) {
    static const QString from = QStringLiteral("άέήίόύώΆΈΉΌΎΏς");
    static const QString to = QStringLiteral("αεηιουωΑΕΗΟΥΩσ");
    const auto *chars = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype size = text.size();
    QString key(size, Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(key.data());
    for (qsizetype i = 0; i < size; ++i) {
        char16_t c = chars[i];
        if (c < 0x80) {
            out[i] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
            continue;
        }
        if (!simpleCase(c)) return string_helper::sanitizeUppercase(text).toLower();
        if (const qsizetype at = from.indexOf(QChar(c)); at >= 0) c = to.at(at).unicode();
        out[i] = QChar::toLower(QChar::toUpper(char32_t(c)));
    }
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
