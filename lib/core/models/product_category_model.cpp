/*
 * Converts the catalogue between JSON and its models, from the categories down to the products,
 * their modifiers and their qualifiers. Reading nests: the category lambda reads a list of
 * products, and the product lambda reads the lists of texts, sizes, modifiers and qualifiers. Each
 * model has one generic lambda behind both fromJson overloads. On the way out, the lists go
 * through putIfSet and the single values through put.
 */
#include "product_category_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
// Icon and Color go through readSharedText and the id through readText; the fields they fill are
// ordinary optional strings either way.
constexpr auto fillModifiersModel = [](ModifiersModel &r, const auto &j) {
        r.id = readText(j, "Id");
        // Price is a plain double in the model, so after reading nobody can tell a missing price
        // from a real 0.0.
        r.price = readAmount(j, "Price");
        r.text = readList<TextModel>(j, "Text");
        r.icon = readSharedText(j, "Icon");
        r.color = readSharedText(j, "Color");
        r.sortOrder = readInt(j, "SortOrder");
};
} // namespace

std::optional<ModifiersModel> ModifiersModel::fromJson(const nlohmann::json &json) { return readObject<ModifiersModel>(json, fillModifiersModel); }
std::optional<ModifiersModel> ModifiersModel::fromJson(const FastValue &json) { return readObject<ModifiersModel>(json, fillModifiersModel); }

nlohmann::ordered_json ModifiersModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "Price", price);
    // Only the list goes through putIfSet here; the keys around it are written through put even
    // when their field is unset.
    putIfSet(o, "Text", text);
    put(o, "Icon", icon);
    put(o, "Color", color);
    put(o, "SortOrder", sortOrder);
    return o;
}

namespace {
constexpr auto fillQualifiersModel = [](QualifiersModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.text = readList<TextModel>(j, "Text");
        // Like a modifier's price, the factor is a plain double without an unset state, unlike the
        // two flags after it.
        r.priceFactor = readAmount(j, "PriceFactor");
        // A qualifier marked deleted or inactive is still read and kept in the list; the flags are
        // only stored here, so code that offers qualifiers has to look at them itself.
        r.deleted = readBool(j, "Deleted");
        r.active = readBool(j, "Active");
};
} // namespace

std::optional<QualifiersModel> QualifiersModel::fromJson(const nlohmann::json &json) { return readObject<QualifiersModel>(json, fillQualifiersModel); }
std::optional<QualifiersModel> QualifiersModel::fromJson(const FastValue &json) { return readObject<QualifiersModel>(json, fillQualifiersModel); }

nlohmann::ordered_json QualifiersModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    putIfSet(o, "Text", text);
    put(o, "PriceFactor", priceFactor);
    put(o, "Deleted", deleted);
    put(o, "Active", active);
    return o;
}

namespace {
// The category id and colour come from the product's own keys, not from the category the product
// is nested in, so a product read on its own has them too. SortOrder is just stored; nothing is
// sorted at this point.
constexpr auto fillCatalogueProductModel = [](CatalogueProductModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.productCategoryId = readSharedText(j, "ProductCategoryId");
        r.defaultPlateOrderId = readSharedText(j, "DefaultPlateOrderId");
        r.sortOrder = readInt(j, "SortOrder");
        r.text = readList<TextModel>(j, "Text");
        r.sizes = readList<SizeModel>(j, "Sizes");
        r.icon = readSharedText(j, "Icon");
        r.color = readSharedText(j, "Color");
        r.productCategoryColor = readSharedText(j, "ProductCategoryColor");
        r.hasModifiers = readBool(j, "HasModifiers");
        r.hasWeight = readBool(j, "HasWeight");
        r.modifiers = readList<ModifiersModel>(j, "Modifiers");
        r.qualifiers = readList<QualifiersModel>(j, "Qualifiers");
};
} // namespace

std::optional<CatalogueProductModel> CatalogueProductModel::fromJson(const nlohmann::json &json) { return readObject<CatalogueProductModel>(json, fillCatalogueProductModel); }
std::optional<CatalogueProductModel> CatalogueProductModel::fromJson(const FastValue &json) { return readObject<CatalogueProductModel>(json, fillCatalogueProductModel); }

nlohmann::ordered_json CatalogueProductModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "ProductCategoryId", productCategoryId);
    put(o, "DefaultPlateOrderId", defaultPlateOrderId);
    put(o, "SortOrder", sortOrder);
    putIfSet(o, "Text", text);
    // An unset list and an empty one are different states of these optionals: putIfSet tests
    // whether the list is set, so a product whose sizes were never read is not the same as one
    // with no sizes.
    putIfSet(o, "Sizes", sizes);
    put(o, "Icon", icon);
    put(o, "Color", color);
    put(o, "ProductCategoryColor", productCategoryColor);
    put(o, "HasModifiers", hasModifiers);
    put(o, "HasWeight", hasWeight);
    putIfSet(o, "Modifiers", modifiers);
    putIfSet(o, "Qualifiers", qualifiers);
    return o;
}

namespace {
constexpr auto fillProductCategoryModel = [](ProductCategoryModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.text = readList<TextModel>(j, "Text");
        r.color = readSharedText(j, "Color");
        r.sortOrder = readInt(j, "SortOrder");
        // The element type is const to match CatalogueProductModelPtr. Each product becomes its
        // own shared object, so other lists can hold the same product without copying its texts,
        // sizes and modifiers. Dropping the const would let one holder change what the others
        // show.
        r.products = readSharedList<const CatalogueProductModel>(j, "Products");
};
} // namespace

std::optional<ProductCategoryModel> ProductCategoryModel::fromJson(const nlohmann::json &json) { return readObject<ProductCategoryModel>(json, fillProductCategoryModel); }
std::optional<ProductCategoryModel> ProductCategoryModel::fromJson(const FastValue &json) { return readObject<ProductCategoryModel>(json, fillProductCategoryModel); }

nlohmann::ordered_json ProductCategoryModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    putIfSet(o, "Text", text);
    put(o, "Color", color);
    put(o, "SortOrder", sortOrder);
    // The products are held by pointer, yet they are written as the category's nested list under
    // the same key the reader uses.
    putIfSet(o, "Products", products);
    return o;
}
