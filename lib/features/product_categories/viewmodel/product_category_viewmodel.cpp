/*
 * Holds the loaded catalogue and what the screens derive from it: the selected category's
 * products, the search results and the loading flags. getProductCategories awaits the service and
 * hands its result to the setters, which store it, update the list models and then emit the
 * change. Selection, search and taps work on that stored data without a new request. The start
 * methods launch the coroutines detached, so a coroutine may outlive this object and has to check
 * its QPointer after an await before it touches a member.
 */
#include "product_category_viewmodel.h"

#include <utility>
#include "task_helpers.h"

#include <QPointer>
#include <chrono>
#include <qcoro/qcorotimer.h>

#include "settings_rules.h"
#include "app_viewmodel.h"
#include "catalogue_rules.h"
#include "format_helpers.h"
#include "lang.h"
#include "order_viewmodel.h"
#include "reply_reader.h"
#include "table_category_viewmodel.h"

namespace {
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }

using task_helpers::detach;

QString json(const auto &value) { return QString::fromStdString(value.dump()); }

// An absent list prints as null, which keeps it apart from a list that is present but empty.
QString listJson(const std::optional<std::vector<CatalogueProductModelPtr>> &list) {
    return list ? json(Json::value(*list)) : QStringLiteral("null");
}
} // namespace

ProductCategoryViewModel::ProductCategoryViewModel(QObject *parent)
    : QObject(parent), m_categoriesModel(new ProductCategoryListModel(this)),
      m_selectedProductsModel(new CatalogueProductListModel(this)),
      m_searchResultsModel(new CatalogueProductListModel(this)) {
    // Relays one signal into the other, so a listener for the selected products also hears of a
    // change of the selected category.
    connect(this, &ProductCategoryViewModel::selectedProductCategoryChanged, this,
            &ProductCategoryViewModel::selectedProductCategoryProductsChanged, Qt::UniqueConnection);
    // Names follow the language; product cards without a colour of their own follow the last category tapped.
    // Both stores are registered before this one.
    {
        if (auto *a = app())
            connect(a, &AppViewModel::langIdChanged, this, [this] {
                m_categoriesModel->refresh();
                m_selectedProductsModel->refresh();
                m_searchResultsModel->refresh();
            });
        // The category model is left out here because its colour role reads nothing but the
        // category's own colour.
        if (auto *tables = ServiceLocator::get<TableCategoryViewModel>())
            connect(tables, &TableCategoryViewModel::selectedCategoryColorChanged, this, [this] {
                m_selectedProductsModel->refresh();
                m_searchResultsModel->refresh();
            });
    }
}

// ---- values -------------------------------------------------------------------------------------------------

void ProductCategoryViewModel::setProductCategories(std::vector<ProductCategoryModel> categories) {
    // After the swap the parameter holds the old catalogue. It is given away to be destroyed on
    // another thread, as freeing thousands of products here could hold up the window.
    m_productCategories.swap(categories);
    m_categoriesModel->setCategories(m_productCategories);
    reply_reader::releaseOffThread(std::move(categories));
    emit productCategoriesChanged();
}

void ProductCategoryViewModel::setProductList(std::optional<std::vector<CatalogueProductModelPtr>> list) {
    // A bare list is indexed on the calling thread before it is stored. getProductCategories
    // passes an index that was already built while the reply was read.
    if (list)
        setProductList(catalogue_rules::indexCatalogue(std::move(*list)));
    else
        setProductList(std::optional<catalogue_rules::CatalogueIndex>());
}

// Replaces the list, its keys and its id index together, since a search pairs products with keys
// by position and the index points into the products.
void ProductCategoryViewModel::setProductList(std::optional<catalogue_rules::CatalogueIndex> index) {
    std::optional<std::vector<CatalogueProductModelPtr>> list;
    if (index) list = std::move(index->products);
    m_productList.swap(list);
    m_searchKeys = index ? std::move(index->keys) : std::vector<QString>{};
    m_productIndex = index ? std::move(index->byId) : catalogue_rules::ProductIndex{};
    // The old products are let go after the index that pointed at them has been replaced, and
    // listeners are told once all three parts belong to the same load.
    reply_reader::releaseOffThread(std::move(list));
    emit productListChanged();
}

// The pointer is borrowed from the current product list, so it must not be kept across a call that
// replaces that list.
const CatalogueProductModel *ProductCategoryViewModel::findProduct(const QString &productId) const {
    return m_productIndex.find(productId);
}

void ProductCategoryViewModel::setSelectedProductCategoryProducts(std::optional<std::vector<CatalogueProductModelPtr>> products) {
    m_selectedProductCategoryProducts = std::move(products);
    // The member keeps the difference between no list and an empty one; the model shows no cards
    // for either.
    m_selectedProductsModel->setProducts(m_selectedProductCategoryProducts.value_or(std::vector<CatalogueProductModelPtr>{}));
    emit selectedProductCategoryProductsChanged();
}

void ProductCategoryViewModel::setSearchResults(std::optional<std::vector<CatalogueProductModelPtr>> products) {
    m_searchResults = std::move(products);
    m_searchResultsModel->setProducts(m_searchResults.value_or(std::vector<CatalogueProductModelPtr>{}));
    emit searchResultsChanged();
}

// Gives the first text entry whatever the language, whereas setSelectedProductCategory stores the
// name in the current language. A null selection, an unknown id and a category without texts all
// give an empty result.
QString ProductCategoryViewModel::selectedProductCategoryFirstName() const {
    if (m_selectedProductCategory.isNull()) return {};
    for (const auto &category : m_productCategories)
        if (category.id && *category.id == m_selectedProductCategory) {
            if (!category.text || category.text->empty()) return {};
            return category.text->front().text().value_or(QString());
        }
    return {};
}

int ProductCategoryViewModel::requestLangId() const {
    // Only the machine's chosen language counts here, not the branch's.
    auto *a = app();
    // Language 1 is the fallback when no language is chosen, when it has no id and when the id is
    // not a number.
    if (!a || !a->defaultLanguage() || !a->defaultLanguage()->id) return 1;
    bool ok = false;
    const int id = a->defaultLanguage()->id->toInt(&ok);
    return ok ? id : 1;
}

// ---- actions ------------------------------------------------------------------------------------------------

QCoro::Task<> ProductCategoryViewModel::getProductCategories() {
    QPointer<ProductCategoryViewModel> self(this);
    // The page switch and the catalogue's screen both ask as the catalogue opens: the catalogue is read once.
    const int langId = requestLangId();
    // A second request for the same language waits for the one under way and starts nothing
    // itself. A request for another language, or one made after the load is done, goes on to a
    // load of its own.
    if (m_catalogueLoad && !m_catalogueLoad->done() && m_catalogueLoadLangId == langId) {
        auto joined = task_helpers::Joinable::joined(m_catalogueLoad); // named: see Joinable
        co_await joined;
        co_return;
    }
    const auto load = std::make_shared<task_helpers::Joinable>();
    m_catalogueLoad = load;
    m_catalogueLoadLangId = langId;
    // Releases the joined callers on every way out, including the early return when this object is
    // gone. It holds its own share of the load, so it does not need the view model to be alive.
    struct Finish {
        std::shared_ptr<task_helpers::Joinable> load;
        ~Finish() { load->finish(); }
    } finish{load};
    // The search and the selected category are cleared before the await, so the screen shows
    // loading at once; the old categories and products stay until a usable reply replaces them.
    setIsServiceRequestLoading(true);
    setLoadFailed(false);
    setIsSearchingValue(false);
    setSearchResults(std::vector<CatalogueProductModelPtr>{});
    setSelectedProductCategoryValue(QString());
    setSelectedProductCategoryName(QString());

    auto read = co_await m_service.fetchCatalogue(langId);
    if (!self) co_return;
    // An empty catalogue does not replace the one held. It posts no notice either, since that is
    // kept for a reply that failed or could not be read.
    if (read && !read->categories.empty()) {
        setProductCategories(std::move(read->categories));
        setIsServiceRequestLoading(false);
        setProductList(std::optional<catalogue_rules::CatalogueIndex>(std::move(read->index)));
    }
    // The load counts as failed when there is nothing to show: a failed reload over a held
    // catalogue leaves this false, while the same failure after resetCatalogue, which empties the
    // categories first, sets it.
    setLoadFailed(m_productCategories.empty());
    setIsSearchingValue(false);
    setIsServiceRequestLoading(false);
    // The catalogue shown stays; without this the cashier would wait on a page that will not fill.
    if (!read) postError();
}

void ProductCategoryViewModel::postError() {
    if (auto *a = app()) a->postNotice(Lang::instance().error_action(), QStringLiteral("error"), 4000);
}

// The id is taken by value because the coroutine is still running after the caller's string may be
// gone.
QCoro::Task<> ProductCategoryViewModel::setSelectedProductCategory(QString categoryId) {
    QPointer<ProductCategoryViewModel> self(this);
    setUpdateProductList(true);
    setSelectedProductCategoryValue(categoryId);
    const ProductCategoryModel *found = nullptr;
    for (const auto &category : m_productCategories)
        if (category.id && *category.id == categoryId) {
            found = &category;
            break;
        }
    // An id that matches no category clears the product cards, as does a category without a
    // product list. With no match the stored name is left as it was.
    setSelectedProductCategoryProducts(found ? found->products : std::nullopt);
    if (found) {
        const auto entry = string_helper::getText(found->text, app() ? app()->langId() : 0);
        setSelectedProductCategoryName(entry ? entry->text().value_or(QString()) : QString());
    }
    // Keeps the update flag raised for 50 ms while the event loop goes on running, then lowers it
    // if the object still exists.
    co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    if (!self) co_return;
    setUpdateProductList(false);
}

QCoro::Task<> ProductCategoryViewModel::resetCatalogue() {
    QPointer<ProductCategoryViewModel> self(this);
    setSelectedProductCategoryValue(QString());
    // Emptied before the load, so that the old cards go at once and a failed load is reported as
    // having nothing to show.
    setProductCategories({});
    setSelectedProductCategoryProducts(std::nullopt);
    setSelectedProductCategoryName(QString());
    setIsLoadingCatalogue(true);
    co_await getProductCategories();
    if (!self) co_return;
    // Tells startGetProductCategoriesForScreen that the catalogue has just been requested, so that
    // the screen's own request can be skipped.
    m_loadedByPageSwitch = true;
    setIsLoadingCatalogue(false);
    setSelectedProductCategoryName(QString());
}

void ProductCategoryViewModel::productSearch(const QString &value) {
    // Below three characters the search mode ends, but the last results stay stored; a longer
    // value replaces them.
    if (!catalogue_rules::startsSearch(value)) {
        setIsSearchingValue(false);
        return;
    }
    setIsSearchingValue(true);
    // With no categories held the search mode is on but the results are left alone.
    if (m_productCategories.empty()) return;
    setSearchResults(m_productList ? catalogue_rules::searchProducts(*m_productList, m_searchKeys, value)
                                   : std::vector<CatalogueProductModelPtr>{});
}

void ProductCategoryViewModel::setIsServiceLoading(bool value) { setIsServiceRequestLoading(value); }

void ProductCategoryViewModel::setIsSearching(bool) {}

QString ProductCategoryViewModel::tapProduct(const QString &productId) {
    const CatalogueProductModel *product = findProduct(productId);
    // An id that is not in the current list leads to the editor, and nothing is added.
    if (!product) return catalogue_rules::productTapName(catalogue_rules::ProductTap::Editor);
    // Without the app store auto-add counts as off, so a tap can then lead just to the weight
    // dialog or the editor.
    const auto tap = catalogue_rules::productTap(std::optional<bool>(app() && settings_rules::effective(app()->appSettings(), settings_rules::AppSetting::AutoAdd)),
                                                 product->hasWeight, product->hasModifiers);
    // The add is started here, before the name is returned; for the other two outcomes the caller
    // has to open what the name says.
    if (tap == catalogue_rules::ProductTap::QuickAdd) quickAdd(productId);
    return catalogue_rules::productTapName(tap);
}

void ProductCategoryViewModel::quickAdd(const QString &productId) {
    auto *orders = ServiceLocator::get<OrderViewModel>();
    if (!orders) return;
    // Without the app store the mode is empty, which is not dine-in, so the product goes to the
    // takeaway order.
    const QString mode = app() ? app()->mode() : QString();
    if (catalogue_rules::quickAddGoesToTable(mode))
        detach(orders->quickAddToCart(productId));
    else
        detach(orders->quickAddToTakeawayCart(productId));
}

void ProductCategoryViewModel::startGetProductCategories() { detach(getProductCategories()); }

void ProductCategoryViewModel::startGetProductCategoriesForScreen() {
    // Reads the flag and clears it in one step, so it spares one request: the next call loads
    // again unless another reset has finished in between.
    if (std::exchange(m_loadedByPageSwitch, false)) return;
    startGetProductCategories();
}
void ProductCategoryViewModel::startSetSelectedProductCategory(const QString &categoryId) {
    detach(setSelectedProductCategory(categoryId));
}
void ProductCategoryViewModel::startResetCatalogue() { detach(resetCatalogue()); }

QString ProductCategoryViewModel::toString() const {
    nlohmann::ordered_json categories = nlohmann::ordered_json::array();
    for (const auto &category : m_productCategories) categories.push_back(category.toJson());
    // A null string prints as null and an empty one as nothing, so an unset selection can be told
    // from an empty one.
    const auto text = [](const QString &v) { return v.isNull() ? QStringLiteral("null") : v; };
    return QStringLiteral("productCategories: %1,\nisServiceRequestLoading: %2,\nselectedProductCategory: %3,\n"
                          "selectedProductCategoryName: %4,\nproductList: %5,\nselectedProductCategoryProducts: %6,\n"
                          "isSearching: %7,\nisLoadingCatalogue: %8,\nupdateProductList: %9,\nsearchResults: %10")
        .arg(json(categories), m_isServiceRequestLoading ? "true" : "false", text(m_selectedProductCategory),
             text(m_selectedProductCategoryName), listJson(m_productList), listJson(m_selectedProductCategoryProducts),
             m_isSearching ? "true" : "false", m_isLoadingCatalogue ? "true" : "false",
             m_updateProductList ? "true" : "false")
        .arg(listJson(m_searchResults));
}
