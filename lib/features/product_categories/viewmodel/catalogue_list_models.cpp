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

QString nameOf(const std::optional<std::vector<TextModel>> &texts) {
    const auto entry = string_helper::getText(texts, currentLangId());
    return entry ? entry->text.value_or(QString()) : QString();
}

QVariant optionalFlag(const std::optional<bool> &flag) { return flag ? QVariant(*flag) : QVariant(); }

QString lastCategoryColor() {
    auto *tables = ServiceLocator::get<TableCategoryViewModel>();
    return tables ? tables->selectedCategoryColor() : QString();
}
} // namespace

// ---- categories ---------------------------------------------------------------------------------------------

ProductCategoryListModel::ProductCategoryListModel(QObject *parent) : QAbstractListModel(parent) {}

void ProductCategoryListModel::setCategories(const std::vector<ProductCategoryModel> &categories) {
    const int before = count();
    beginResetModel();
    m_categories.clear();
    m_categories.reserve(categories.size());
    // The cards need no products; leaving them out keeps a copy of the catalogue out of the list.
    for (const auto &category : categories) {
        ProductCategoryModel card;
        card.id = category.id;
        card.text = category.text;
        card.color = category.color;
        m_categories.push_back(std::move(card));
    }
    endResetModel();
    if (before != count()) emit countChanged();
}

void ProductCategoryListModel::refresh() {
    if (!m_categories.empty()) emit dataChanged(index(0), index(count() - 1));
}

int ProductCategoryListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant ProductCategoryListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const auto &category = m_categories[std::size_t(index.row())];
    switch (role) {
    case IdRole: return category.id.value_or(QString());
    case NameRole: return nameOf(category.text);
    case ColorRole: return category.color.value_or(QString());
    case LightTextRole: return string_helper::isDark(category.color.value_or(QString()));
    default: return {};
    }
}

QHash<int, QByteArray> ProductCategoryListModel::roleNames() const {
    return {{IdRole, "categoryId"}, {NameRole, "name"}, {ColorRole, "colorText"}, {LightTextRole, "lightText"}};
}

// ---- products -----------------------------------------------------------------------------------------------

CatalogueProductListModel::CatalogueProductListModel(QObject *parent) : QAbstractListModel(parent) {}

void CatalogueProductListModel::setProducts(std::vector<CatalogueProductModel> products) {
    const int before = count();
    beginResetModel();
    m_products = std::move(products);
    endResetModel();
    if (before != count()) emit countChanged();
}

void CatalogueProductListModel::refresh() {
    if (!m_products.empty()) emit dataChanged(index(0), index(count() - 1));
}

int CatalogueProductListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant CatalogueProductListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const auto &product = m_products[std::size_t(index.row())];
    switch (role) {
    case IdRole: return product.id.value_or(QString());
    case NameRole: return nameOf(product.text);
    case ColorRole: return catalogue_rules::productCardColor(product, lastCategoryColor());
    case LightTextRole: return string_helper::isDark(catalogue_rules::productCardColor(product, lastCategoryColor()));
    case HasWeightRole: return optionalFlag(product.hasWeight);
    case HasModifiersRole: return optionalFlag(product.hasModifiers);
    default: return {};
    }
}

QHash<int, QByteArray> CatalogueProductListModel::roleNames() const {
    return {{IdRole, "productId"},          {NameRole, "name"},
            {ColorRole, "colorText"},       {LightTextRole, "lightText"},
            {HasWeightRole, "hasWeight"},   {HasModifiersRole, "hasModifiers"}};
}
