#include "order_price_response_model.h"

using namespace Json;

std::optional<OrderPriceResponseModel> OrderPriceResponseModel::fromJson(const nlohmann::json &json) {
    return readObject<OrderPriceResponseModel>(json, [](OrderPriceResponseModel &r, const nlohmann::json &j) {
        r.totalPrice = readAmount(j, "TotalPrice");
        r.discountPercentage = readText(j, "DiscountPercentage");
        r.totalDiscountPercentage = readAmount(j, "TotalDiscountPercentage");
        r.totalDiscountAmount = readAmount(j, "TotalDiscountAmount");
        r.remainingPrice = readAmount(j, "RemainingPrice");
        r.paidAmount = readAmount(j, "PaidAmount");
        r.error = readText(j, "error");
    });
}

nlohmann::ordered_json OrderPriceResponseModel::toJson() const {
    auto o = object();
    putIfSet(o, "TotalPrice", totalPrice);
    putIfSet(o, "DiscountPercentage", discountPercentage);
    putIfSet(o, "TotalDiscountPercentage", totalDiscountPercentage);
    putIfSet(o, "TotalDiscountAmount", totalDiscountAmount);
    putIfSet(o, "RemainingPrice", remainingPrice);
    putIfSet(o, "PaidAmount", paidAmount);
    return o;
}
