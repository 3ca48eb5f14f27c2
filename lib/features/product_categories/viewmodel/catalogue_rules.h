#pragma once
// The catalogue's rules, free of screens and stores: the flat product list, the search, the card colour and
// where a tap on a product card leads.

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "app_export.h"
#include "product_category_model.h"

namespace catalogue_rules {

// Every category's products in the categories' order, each category's own order kept; a category without a
// product list adds nothing.
// The products are shared with the categories, not copied.
APP_EXPORT std::vector<CatalogueProductModelPtr> flattenProducts(const std::vector<ProductCategoryModel> &categories);
// Products made elsewhere (tests, a product read on its own), held for sharing.
APP_EXPORT std::vector<CatalogueProductModelPtr> shareProducts(std::vector<CatalogueProductModel> products);

// The form both sides of a search are compared in: Greek accents and final sigma made plain, then lower case.
APP_EXPORT QString searchKey(const QString &text);
// The same of a text in UTF-8.
APP_EXPORT QString searchKeyOfUtf8(std::string_view text);
// The text a product is searched by: its first text entry, whatever the current language.
APP_EXPORT QString searchText(const CatalogueProductModel &product);
// The products whose search text holds `value` (a plain substring test), in the list's order.
APP_EXPORT std::vector<CatalogueProductModelPtr> searchProducts(const std::vector<CatalogueProductModelPtr> &products,
                                                                const QString &value);
// The same over search keys worked out once per load (`indexCatalogue`), one per product.
APP_EXPORT std::vector<CatalogueProductModelPtr> searchProducts(const std::vector<CatalogueProductModelPtr> &products,
                                                                const std::vector<QString> &keys, const QString &value);

// The products by id, the first of an id repeated winning. One flat table of hashes and products, built in a
// single pass: a catalogue's thousands of products are indexed in a fraction of what a node per product takes.
// It points at the products and does not hold them: whoever holds it holds their list too.
class APP_EXPORT ProductIndex {
public:
    ProductIndex() = default;
    explicit ProductIndex(const std::vector<CatalogueProductModelPtr> &products);
    // nullptr when no product has that id.
    const CatalogueProductModel *find(const QString &id) const;

private:
    struct Slot {
        std::size_t hash = 0;
        const CatalogueProductModel *product = nullptr; // nullptr: empty
    };
    std::vector<Slot> slots_; // a power of two long, at most half full
    std::size_t seed_ = 0;
};

// What the store works out once per load from the flat product list: the search keys and the products by id.
// Worked out on the thread that read the reply, the keys on several threads for a large catalogue.
struct CatalogueIndex {
    std::vector<CatalogueProductModelPtr> products;
    std::vector<QString> keys;
    ProductIndex byId;
};
APP_EXPORT CatalogueIndex indexCatalogue(std::vector<CatalogueProductModelPtr> products);
// The same with the keys already worked out, one per product (productSearchKey).
APP_EXPORT CatalogueIndex indexCatalogue(std::vector<CatalogueProductModelPtr> products, std::vector<QString> keys);
// The search key of a product's search text ("" for none).
APP_EXPORT QString productSearchKey(const CatalogueProductModelPtr &product);

// A search starts at three characters.
inline bool startsSearch(const QString &value) { return value.size() >= 3; }

// A product card's colour text: its own colour when not empty, else its category's colour when it carries
// one, else the colour of the category card tapped last.
APP_EXPORT QString productCardColor(const CatalogueProductModel &product, const QString &selectedCategoryColor);

enum class ProductTap { QuickAdd, WeightDialog, Editor };
// A flag the server left out is neither true nor false: such a product goes to the editor.
APP_EXPORT ProductTap productTap(std::optional<bool> autoAdd, std::optional<bool> hasWeight,
                                 std::optional<bool> hasModifiers);
APP_EXPORT QString productTapName(ProductTap tap); // "add", "weight", "editor"

// The one-tap add goes to the selected table only in dine-in mode, to the takeaway order in every other.
inline bool quickAddGoesToTable(const QString &mode) { return mode == QLatin1String("dineIn"); }
// The editor is loaded for the takeaway order only in takeaway mode (not in delivery).
inline bool editorIsTakeaway(const QString &mode) { return mode == QLatin1String("Takeaway"); }

} // namespace catalogue_rules
