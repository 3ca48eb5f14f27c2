#include "payment_response_model.h"

using namespace Json;

std::optional<PaymentResponseModel> PaymentResponseModel::fromJson(const nlohmann::json &json) {
    return readObject<PaymentResponseModel>(json, [](PaymentResponseModel &r, const nlohmann::json &j) {
        r.order = readShared<OrderModel>(j, "Order");
        r.receipt = readRecord<ReceiptModel>(j, "Receipt");
    });
}

nlohmann::ordered_json PaymentResponseModel::toJson() const {
    auto o = object();
    put(o, "Order", order);
    put(o, "Receipt", receipt);
    return o;
}
