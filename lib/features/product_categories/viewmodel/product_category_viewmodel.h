#pragma once
// The catalogue store: the product categories of the chosen language with their products, every product in
// one flat list (the lookup from a line's product id to its product), the chosen category and the search.
//
// Asynchronous actions are coroutines for C++ callers (`co_await catalogue->getProductCategories()`); QML
// starts them with the matching `start...` invokable, which does not wait.

#include <QHash>
#include <QObject>
#include <QQmlEngine>

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

#include "app_export.h"
#include "catalogue_list_models.h"
#include "observable.h"
#include "product_categories_service.h"
#include "product_category_model.h"
#include "task_helpers.h"
#include "service_locator.h"

class APP_EXPORT ProductCategoryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(ProductCategoryViewModel)

    OBSERVABLE_RO(bool, isServiceRequestLoading, setIsServiceRequestLoading, false)
    // Null while no category is chosen.
    OBSERVABLE_RO(QString, selectedProductCategory, setSelectedProductCategoryValue, QString())
    OBSERVABLE_RO(QString, selectedProductCategoryName, setSelectedProductCategoryName, QString())
    OBSERVABLE_RO(bool, isSearching, setIsSearchingValue, false)
    OBSERVABLE_RO(bool, isLoadingCatalogue, setIsLoadingCatalogue, false)
    // The last load ended with no catalogue to show (it failed, or the server has none): the page says so
    // and can be pulled down to load again.
    OBSERVABLE_RO(bool, loadFailed, setLoadFailed, false)
    // Raised for 50 ms after a category is chosen: the product grid returns to its top.
    OBSERVABLE_RO(bool, updateProductList, setUpdateProductList, false)

    // Lists the screens show.
    Q_PROPERTY(ProductCategoryListModel *productCategories READ productCategoriesModel CONSTANT)
    Q_PROPERTY(bool hasProductCategories READ hasProductCategories NOTIFY productCategoriesChanged)
    Q_PROPERTY(CatalogueProductListModel *selectedProductCategoryProducts READ selectedProductsModel CONSTANT)
    Q_PROPERTY(bool hasSelectedProductCategoryProducts READ hasSelectedProductCategoryProducts
                   NOTIFY selectedProductCategoryProductsChanged)
    Q_PROPERTY(CatalogueProductListModel *searchResults READ searchResultsModel CONSTANT)
    Q_PROPERTY(bool hasSearchResults READ hasSearchResults NOTIFY searchResultsChanged)
    Q_PROPERTY(bool hasProductList READ hasProductList NOTIFY productListChanged)
    // The chosen category's first text entry (the wide screen's header shows it, whatever the language).
    Q_PROPERTY(QString selectedProductCategoryFirstName READ selectedProductCategoryFirstName
                   NOTIFY selectedProductCategoryChanged)

public:
    explicit ProductCategoryViewModel(QObject *parent = nullptr);

    const std::vector<ProductCategoryModel> &productCategories() const { return m_productCategories; }
    bool hasProductCategories() const { return !m_productCategories.empty(); }
    // Every product of every category, flattened: the lookup from a line's product id to its product.
    const std::optional<std::vector<CatalogueProductModelPtr>> &productList() const { return m_productList; }
    void setProductList(std::optional<std::vector<CatalogueProductModelPtr>> list);
    // The same with its keys and index worked out already (a load works them out as it reads the reply).
    void setProductList(std::optional<catalogue_rules::CatalogueIndex> index);
    bool hasProductList() const { return m_productList.has_value(); }
    // The first product with the id, from the list above; null when none has it.
    const CatalogueProductModel *findProduct(const QString &productId) const;
    const std::optional<std::vector<CatalogueProductModelPtr>> &selectedProductCategoryProducts() const {
        return m_selectedProductCategoryProducts;
    }
    bool hasSelectedProductCategoryProducts() const { return m_selectedProductCategoryProducts.has_value(); }
    const std::optional<std::vector<CatalogueProductModelPtr>> &searchResults() const { return m_searchResults; }
    bool hasSearchResults() const { return m_searchResults.has_value(); }
    QString selectedProductCategoryFirstName() const;

    ProductCategoryListModel *productCategoriesModel() const { return m_categoriesModel; }
    CatalogueProductListModel *selectedProductsModel() const { return m_selectedProductsModel; }
    CatalogueProductListModel *searchResultsModel() const { return m_searchResultsModel; }

    // ---- actions
    QCoro::Task<> getProductCategories();
    QCoro::Task<> setSelectedProductCategory(QString categoryId);
    QCoro::Task<> resetCatalogue();
    Q_INVOKABLE void productSearch(const QString &value);
    Q_INVOKABLE void setIsServiceLoading(bool value);
    // The search field calls it when cleared or first shown; the search itself ends through productSearch.
    Q_INVOKABLE void setIsSearching(bool value);

    // ---- the tap on a product card
    // Where the tap leads: "add" (added at once, done here), "weight" (the weight dialog) or "editor".
    Q_INVOKABLE QString tapProduct(const QString &productId);
    // The one-tap add: to the selected table in dine-in mode, to the takeaway order in every other.
    Q_INVOKABLE void quickAdd(const QString &productId);

    Q_INVOKABLE void startGetProductCategories();
    // The catalogue screen as it opens: loads the catalogue unless the page switch that opened the screen has
    // just loaded it (or is loading it, which the load joins).
    Q_INVOKABLE void startGetProductCategoriesForScreen();
    // A page switch begins: a catalogue an earlier switch loaded no longer counts as this one's.
    void pageSwitchStarted() { m_loadedByPageSwitch = false; }
    Q_INVOKABLE void startSetSelectedProductCategory(const QString &categoryId);
    Q_INVOKABLE void startResetCatalogue();

    // The debugging dump: every value.
    Q_INVOKABLE QString toString() const;

signals:
    void productCategoriesChanged();
    void productListChanged();
    void selectedProductCategoryProductsChanged();
    void searchResultsChanged();

private:
    void postError();
    void setProductCategories(std::vector<ProductCategoryModel> categories);
    void setSelectedProductCategoryProducts(std::optional<std::vector<CatalogueProductModelPtr>> products);
    void setSearchResults(std::optional<std::vector<CatalogueProductModelPtr>> products);
    int requestLangId() const;

    std::vector<ProductCategoryModel> m_productCategories;
    std::optional<std::vector<CatalogueProductModelPtr>> m_productList;
    // The search form of each product's name, in the list's order: a search scans these only.
    std::vector<QString> m_searchKeys;
    // Each id's first product in the list: every order row looks its product up.
    catalogue_rules::ProductIndex m_productIndex;
    std::optional<std::vector<CatalogueProductModelPtr>> m_selectedProductCategoryProducts;
    std::optional<std::vector<CatalogueProductModelPtr>> m_searchResults;

    ProductCategoryListModel *m_categoriesModel;
    CatalogueProductListModel *m_selectedProductsModel;
    CatalogueProductListModel *m_searchResultsModel;
    ProductCategoriesService m_service;
    // The catalogue load in progress and its language: a second load of the same catalogue joins it.
    std::shared_ptr<task_helpers::Joinable> m_catalogueLoad;
    int m_catalogueLoadLangId = -1;
    bool m_loadedByPageSwitch = false;
};
