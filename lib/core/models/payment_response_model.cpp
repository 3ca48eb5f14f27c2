/*
 * Reads and writes the reply to a full payment; both fromJson overloads pass the same lambda to
 * readObject, so they fill the same fields.
 */
#include "payment_response_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
// The order is read into a shared pointer, while the receipt is a record held by value inside the
// reply.
constexpr auto fillPaymentResponseModel = [](PaymentResponseModel &r, const auto &j) {
        r.order = readShared<OrderModel>(j, "Order");
        r.receipt = readRecord<ReceiptModel>(j, "Receipt");
};
} // namespace

std::optional<PaymentResponseModel> PaymentResponseModel::fromJson(const nlohmann::json &json) { return readObject<PaymentResponseModel>(json, fillPaymentResponseModel); }
std::optional<PaymentResponseModel> PaymentResponseModel::fromJson(const FastValue &json) { return readObject<PaymentResponseModel>(json, fillPaymentResponseModel); }

nlohmann::ordered_json PaymentResponseModel::toJson() const {
    auto o = object();
    put(o, "Order", order);
    put(o, "Receipt", receipt);
    return o;
}
