/*
 * Turns catalogue records into the values that QML cards read by role. Each model registers its
 * role readers once, in its constructor, and the readers take the language and the last tapped
 * category's colour from the service locator when they run, so the stored items hold neither. A
 * change of either therefore needs the cards refreshed, not new items. The category model stores
 * slim copies, the product model shared pointers.
 */
#include "catalogue_list_models.h"

#include "app_viewmodel.h"
#include "catalogue_rules.h"
#include "format_helpers.h"
#include "table_category_viewmodel.h"

namespace {
qint64 currentLangId() {
    auto *app = ServiceLocator::get<AppViewModel>();
    return app ? app->langId() : 0;
}

// A missing entry and an entry without text both give an empty string, so the role stays a string
// for QML.
QString nameOf(const std::optional<std::vector<TextModel>> &texts) {
    const auto entry = string_helper::getText(texts, currentLangId());
    return entry ? entry->text().value_or(QString()) : QString();
}

// An invalid QVariant reaches QML as undefined, which keeps a flag that was left out apart from
// one that is false.
QVariant optionalFlag(const std::optional<bool> &flag) { return flag ? QVariant(*flag) : QVariant(); }

QString lastCategoryColor() {
    auto *tables = ServiceLocator::get<TableCategoryViewModel>();
    return tables ? tables->selectedCategoryColor() : QString();
}
} // namespace

// ---- categories ---------------------------------------------------------------------------------------------

ProductCategoryListModel::ProductCategoryListModel(QObject *parent) : RecordListModel(parent) {
    using C = const ProductCategoryModel &;
    setRoles({{IdRole, "categoryId", [](C c) -> QVariant { return c.id.value_or(QString()); }},
              {NameRole, "name", [](C c) -> QVariant { return nameOf(c.text); }},
              {ColorRole, "colorText", [](C c) -> QVariant { return c.color.value_or(QString()); }},
              {LightTextRole, "lightText",
               [](C c) -> QVariant { return string_helper::isDark(c.color.value_or(QString())); }}});
}

void ProductCategoryListModel::setCategories(const std::vector<ProductCategoryModel> &categories) {
    std::vector<ProductCategoryModel> cards;
    cards.reserve(categories.size());
    // The cards need no products; leaving them out keeps a copy of the catalogue out of the list.
    for (const auto &category : categories) {
        // A card carries just the fields the category roles read. A new role that reads another
        // field needs that field copied here too, or it will see the default value.
        ProductCategoryModel card;
        card.id = category.id;
        card.text = category.text;
        card.color = category.color;
        cards.push_back(std::move(card));
    }
    resetItems(std::move(cards));
}

// ---- products -----------------------------------------------------------------------------------------------

CatalogueProductListModel::CatalogueProductListModel(QObject *parent) : RecordListModel(parent) {
    // The lists hold shared products, never null.
    using P = const CatalogueProductModelPtr &;
    setRoles({{IdRole, "productId", [](P p) -> QVariant { return p->id.value_or(QString()); }},
              {NameRole, "name", [](P p) -> QVariant { return nameOf(p->text); }},
              {ColorRole, "colorText",
               [](P p) -> QVariant { return catalogue_rules::productCardColor(*p, lastCategoryColor()); }},
              {LightTextRole, "lightText",
               [](P p) -> QVariant {
                   // Works from the same colour as the colour role, fallbacks included, so the
                   // choice of light text matches the colour the card shows.
                   return string_helper::isDark(catalogue_rules::productCardColor(*p, lastCategoryColor()));
               }},
              {HasWeightRole, "hasWeight", [](P p) { return optionalFlag(p->hasWeight); }},
              {HasModifiersRole, "hasModifiers", [](P p) { return optionalFlag(p->hasModifiers); }}});
}
