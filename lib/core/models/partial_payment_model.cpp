/*
 * Builds the JSON body of a partial payment and reads the reply to it. The two request models only
 * have toJson, since the client makes them and never parses them back. The reply goes the other
 * way: one generic lambda fills it for both JSON readers.
 */
#include "partial_payment_model.h"

#include "json_fast.h"

using namespace Json;

nlohmann::ordered_json PartialOrderProductModel::toJson() const {
    auto o = object();
    put(o, "OrderProductId", orderProductId);
    put(o, "Quantity", quantity);
    return o;
}

// The keys mix two casings, "tableId" beside "TerminalId" and "Amount", and each literal is part
// of the request body. orderOrigin goes out as 2 unless the caller changed it.
nlohmann::ordered_json PartialPaymentModel::toJson() const {
    auto o = object();
    put(o, "tableId", tableId);
    put(o, "orderId", orderId);
    put(o, "orderOrigin", orderOrigin);
    put(o, "paymentTypeId", paymentTypeId);
    put(o, "TerminalId", terminalId);
    put(o, "Amount", amount);
    put(o, "partialOrderProducts", partialOrderProducts);
    return o;
}

namespace {
// The auto parameter lets the same lambda serve nlohmann::json and FastValue, so a key changed
// here changes for both.
constexpr auto fillPartialPaymentResponseModel = [](PartialPaymentResponseModel &r, const auto &j) {
        r.isCardPayment = readBool(j, "IsCardPayment");
        r.order = readShared<OrderModel>(j, "Order");
        r.cardPaymentResponse = readRecord<CardPaymentResponseModel>(j, "CardPaymentResponse");
};
} // namespace

std::optional<PartialPaymentResponseModel> PartialPaymentResponseModel::fromJson(const nlohmann::json &json) { return readObject<PartialPaymentResponseModel>(json, fillPartialPaymentResponseModel); }
std::optional<PartialPaymentResponseModel> PartialPaymentResponseModel::fromJson(const FastValue &json) { return readObject<PartialPaymentResponseModel>(json, fillPartialPaymentResponseModel); }

nlohmann::ordered_json PartialPaymentResponseModel::toJson() const {
    auto o = object();
    put(o, "IsCardPayment", isCardPayment);
    put(o, "Order", order);
    put(o, "CardPaymentResponse", cardPaymentResponse);
    return o;
}
