/*
 * Reads the totals that come back for a priced order and writes them out again. One filler serves
 * both parsers.
 */
#include "order_price_response_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
constexpr auto fillOrderPriceResponseModel = [](OrderPriceResponseModel &r, const auto &j) {
        r.totalPrice = readAmount(j, "TotalPrice");
        // Stays unset when the key is absent, whereas OrderModel fills in "0.0" for its field of
        // the same name.
        r.discountPercentage = readText(j, "DiscountPercentage");
        r.totalDiscountPercentage = readAmount(j, "TotalDiscountPercentage");
        r.totalDiscountAmount = readAmount(j, "TotalDiscountAmount");
        r.remainingPrice = readAmount(j, "RemainingPrice");
        r.paidAmount = readAmount(j, "PaidAmount");
        r.error = readText(j, "error");
};
} // namespace

std::optional<OrderPriceResponseModel> OrderPriceResponseModel::fromJson(const nlohmann::json &json) { return readObject<OrderPriceResponseModel>(json, fillOrderPriceResponseModel); }
std::optional<OrderPriceResponseModel> OrderPriceResponseModel::fromJson(const FastValue &json) { return readObject<OrderPriceResponseModel>(json, fillOrderPriceResponseModel); }

// Unset totals are left out and the error text is not passed on, so a record that holds nothing
// but an error gives an empty object; whoever needs the error must read the field itself.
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
