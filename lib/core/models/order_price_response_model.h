#pragma once
// The priced totals of a takeaway order; a failed pricing call gives a record with only `error` set.

#include "json_helpers.h"

struct APP_EXPORT OrderPriceResponseModel {
    std::optional<double> totalPrice{};
    std::optional<QString> discountPercentage{};
    std::optional<double> totalDiscountPercentage{}; // a number here, unlike the order's text of that name
    std::optional<double> totalDiscountAmount{};
    std::optional<double> remainingPrice{};
    std::optional<double> paidAmount{};
    std::optional<QString> error{}; // never written

    static std::optional<OrderPriceResponseModel> fromJson(const nlohmann::json &json);

    static std::optional<OrderPriceResponseModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
