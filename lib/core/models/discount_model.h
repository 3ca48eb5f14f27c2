#pragma once
// The discounts a user may apply and which kinds of discount are allowed.

#include "json_helpers.h"

struct APP_EXPORT DiscountTypeModel {
    std::optional<QString> id{};
    QString text{};      // required: the discount's label
    double amount = 0; // required: the percentage or the sum
    qint64 type = 0;   // required: 1 a percentage, 2 a fixed amount

    static std::optional<DiscountTypeModel> fromJson(const nlohmann::json &json);

    static std::optional<DiscountTypeModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// Every key is required.
struct APP_EXPORT DiscountModel {
    bool discountOnTotalOrder = false;
    bool discountOnOrderProducts = false;
    bool adHocDiscount = false; // a freely entered value is allowed
    std::vector<DiscountTypeModel> discountTypes{};

    static std::optional<DiscountModel> fromJson(const nlohmann::json &json);

    static std::optional<DiscountModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
