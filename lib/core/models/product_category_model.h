#pragma once
// The catalogue: product categories with their products; a product read again in full carries its sizes,
// modifiers and qualifiers.

#include "order_product_model.h"

// An extra that can be added to a product, with its price.
struct APP_EXPORT ModifiersModel {
    std::optional<QString> id{};
    double price = 0.0;
    std::optional<std::vector<TextModel>> text{};
    std::optional<QString> icon{};
    std::optional<QString> color{};
    std::optional<qint64> sortOrder{};

    static std::optional<ModifiersModel> fromJson(const nlohmann::json &json);

    static std::optional<ModifiersModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// Chosen together with a modifier; its price factor goes with the modifier into the order line.
struct APP_EXPORT QualifiersModel {
    std::optional<QString> id{};
    std::optional<std::vector<TextModel>> text{};
    double priceFactor = 0.0;
    std::optional<bool> deleted{};
    std::optional<bool> active{};

    static std::optional<QualifiersModel> fromJson(const nlohmann::json &json);

    static std::optional<QualifiersModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT CatalogueProductModel {
    std::optional<QString> id{};
    std::optional<QString> productCategoryId{};
    std::optional<QString> defaultPlateOrderId{}; // a plate order of the initial data
    std::optional<qint64> sortOrder{};
    std::optional<std::vector<TextModel>> text{};
    std::optional<std::vector<SizeModel>> sizes{};
    std::optional<QString> icon{};
    std::optional<QString> color{};
    std::optional<QString> productCategoryColor{};
    std::optional<bool> hasModifiers{};
    std::optional<bool> hasWeight{}; // sold by weight
    std::optional<std::vector<ModifiersModel>> modifiers{};
    std::optional<std::vector<QualifiersModel>> qualifiers{};

    static std::optional<CatalogueProductModel> fromJson(const nlohmann::json &json);

    static std::optional<CatalogueProductModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// A catalogue product is read once and shared by its category, the flat product list, the search results and
// the chosen category's list; nothing changes it after reading.
using CatalogueProductModelPtr = std::shared_ptr<const CatalogueProductModel>;

struct APP_EXPORT ProductCategoryModel {
    std::optional<QString> id{};
    std::optional<std::vector<TextModel>> text{};
    std::optional<QString> color{};
    std::optional<qint64> sortOrder{};
    std::optional<std::vector<CatalogueProductModelPtr>> products{};

    static std::optional<ProductCategoryModel> fromJson(const nlohmann::json &json);

    static std::optional<ProductCategoryModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
