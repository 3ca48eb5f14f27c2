#include "card_payment_response_model.h"

using namespace Json;

std::optional<CardPaymentResponseModel> CardPaymentResponseModel::fromJson(const nlohmann::json &json) {
    return readObject<CardPaymentResponseModel>(json, [](CardPaymentResponseModel &r, const nlohmann::json &j) {
        r.orderId = readText(j, "OrderId");
        r.paymentTypeHistoryId = readText(j, "PaymentTypeHistoryId");
        r.transactionId = readText(j, "TransactionId");
        r.terminalId = readText(j, "TerminalId");
        r.cardPaymentStatus = readInt(j, "CardPaymentStatus");
    });
}

nlohmann::ordered_json CardPaymentResponseModel::toJson() const {
    auto o = object();
    put(o, "OrderId", orderId);
    put(o, "PaymentTypeHistoryId", paymentTypeHistoryId);
    put(o, "TransactionId", transactionId);
    put(o, "TerminalId", terminalId);
    put(o, "CardPaymentStatus", cardPaymentStatus);
    return o;
}
