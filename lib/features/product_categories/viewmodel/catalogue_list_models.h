#pragma once
// The lists the catalogue screens show: category cards and product cards. Names are read in the current
// language when a card asks for them; a language switch or a new category colour refreshes the cards.

#include <QQmlEngine>
#include <functional>
#include <vector>

#include "app_export.h"
#include "product_category_model.h"
#include "record_list_model.h"

class APP_EXPORT ProductCategoryListModel : public RecordListModel<ProductCategoryModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue store")

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,      // the current language's text, else the first
        ColorRole,     // the server's colour text
        LightTextRole, // white text on a dark colour
    };
    Q_ENUM(Role)

    explicit ProductCategoryListModel(QObject *parent = nullptr);

    void setCategories(const std::vector<ProductCategoryModel> &categories);
};

class APP_EXPORT CatalogueProductListModel : public RecordListModel<CatalogueProductModelPtr> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the catalogue store")

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,      // the current language's text, else the first
        ColorRole,     // the card's colour text (own, category's, or the last tapped category's)
        LightTextRole, // white text on a dark colour
        HasWeightRole, // undefined when the server left it out
        HasModifiersRole,
    };
    Q_ENUM(Role)

    explicit CatalogueProductListModel(QObject *parent = nullptr);

    void setProducts(std::vector<CatalogueProductModelPtr> products) { resetItems(std::move(products)); }
    const std::vector<CatalogueProductModelPtr> &products() const { return items(); }
};
