#pragma once
// Order lines and the small records they carry: VAT totals, a line's modifiers, its dine-in part, and the
// catalogue size a line names by id.

#include "text_model.h"

// The VAT of a line or of one modifier; TotalModifiersVatModel and VatCategoriesModel have the same shape.
struct APP_EXPORT TotalProductVatModel {
    std::optional<QString> percentage{}; // as the server shows it
    std::optional<double> totalVatAmount{};

    static std::optional<TotalProductVatModel> fromJson(const nlohmann::json &json);

    static std::optional<TotalProductVatModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT TotalModifiersVatModel {
    std::optional<QString> percentage{};
    std::optional<double> totalVatAmount{};

    static std::optional<TotalModifiersVatModel> fromJson(const nlohmann::json &json);

    static std::optional<TotalModifiersVatModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// One VAT rate of an order or a receipt.
struct APP_EXPORT VatCategoriesModel {
    std::optional<QString> percentage{};
    std::optional<double> totalVatAmount{};

    static std::optional<VatCategoriesModel> fromJson(const nlohmann::json &json);

    static std::optional<VatCategoriesModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT DineInOrderProductDataModel {
    std::optional<qint64> plateOrder{};

    static std::optional<DineInOrderProductDataModel> fromJson(const nlohmann::json &json);

    static std::optional<DineInOrderProductDataModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// A modifier applied to a line, with the qualifier chosen for it.
struct APP_EXPORT OrderProductModifiersModel {
    std::optional<QString> modifierId{};
    std::optional<qint64> quantity{};
    std::optional<std::vector<TextModel>> modifierText{};
    std::optional<std::vector<TextModel>> qualifierText{};
    std::optional<double> netPrice{};
    std::optional<double> mainPrice{};
    std::optional<double> finalPrice{};
    std::optional<double> totalPrice{};
    std::optional<qint64> totalDiscountAmount{};
    std::optional<TotalProductVatModel> totalVat{};
    std::optional<QString> qualifierId{}; // "" is kept as ""
    std::optional<double> qualifierPriceFactor{};

    static std::optional<OrderProductModifiersModel> fromJson(const nlohmann::json &json);

    static std::optional<OrderProductModifiersModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// One line of an order. Lines are shared between the order that holds them and the lists that show them.
struct APP_EXPORT OrderProductModel {
    std::optional<QString> id{}; // the line's id on the server
    std::optional<QString> productSizeId{};
    std::optional<QString> productId{};
    std::optional<QString> priceListId{};
    std::optional<QString> cartId{}; // the line's own id in this client's order
    std::optional<QString> tempCartId{};
    std::optional<qint64> orderProductStatus{}; // 0 and 1 not yet sent, 3 sent, 5 paid
    std::optional<qint64> quantity{};
    std::optional<double> weight{};
    std::optional<QString> orderTypeId{};
    std::optional<std::vector<TextModel>> orderTypeName{};
    std::optional<QString> comments{};
    std::optional<QString> dtInitial{}; // read from "DTInitial", written as "DtInitial"
    std::optional<QString> tagText{};   // "" when the server sent none
    std::optional<double> totalProductsPrice{};
    std::optional<double> finalProductPriceBeforeDiscount{};
    std::optional<double> totalProductsPriceBeforeDiscount{};
    std::optional<double> finalProductPrice{};
    std::optional<double> finalModifiersPrice{};
    std::optional<double> mainProductPrice{};
    std::optional<double> mainModifiersPrice{}; // stays unset when the server sends none
    std::optional<QString> totalOrderDiscountPercentage{};
    std::optional<double> totalOrderDiscountAmount{};
    std::optional<QString> individualDiscountPercentage{};
    std::optional<double> individualDiscountAmount{};
    std::optional<TotalProductVatModel> totalProductVat{};
    std::optional<std::vector<TotalModifiersVatModel>> totalModifiersVat{};
    std::optional<DineInOrderProductDataModel> dineInOrderProductData{};
    std::optional<std::vector<OrderProductModifiersModel>> orderProductModifiers{};
    std::optional<double> tmpPrice{}; // the price the line pricing request last returned

    static std::optional<OrderProductModel> fromJson(const nlohmann::json &json);

    static std::optional<OrderProductModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

using OrderProductModelPtr = std::shared_ptr<OrderProductModel>;

// One size of a catalogue product, with its price.
struct APP_EXPORT SizeModel {
    std::optional<QString> productSizeId{};
    std::optional<double> price{};
    std::optional<std::vector<TextModel>> sizeText{}; // name and abbreviation per language
    std::optional<QString> sizeIcon{};
    std::optional<QString> sizeColor{};
    std::optional<bool> isWeight{}; // sold by weight

    static std::optional<SizeModel> fromJson(const nlohmann::json &json);

    static std::optional<SizeModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
