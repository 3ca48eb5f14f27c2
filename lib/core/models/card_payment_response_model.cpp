/*
 * Maps a card payment handle between JSON and five optional fields, using one filling lambda for
 * both JSON representations. No field has a fallback or is required here, so a partly filled
 * handle can still be carried and written back by toJson.
 */
#include "card_payment_response_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
constexpr auto fillCardPaymentResponseModel = [](CardPaymentResponseModel &r, const auto &j) {
        r.orderId = readText(j, "OrderId");
        r.paymentTypeHistoryId = readText(j, "PaymentTypeHistoryId");
        r.transactionId = readText(j, "TransactionId");
        r.terminalId = readText(j, "TerminalId");
        // The status stays a plain integer, with no mapping to known states, so an unfamiliar code
        // is kept for toJson.
        r.cardPaymentStatus = readInt(j, "CardPaymentStatus");
};
} // namespace

std::optional<CardPaymentResponseModel> CardPaymentResponseModel::fromJson(const nlohmann::json &json) { return readObject<CardPaymentResponseModel>(json, fillCardPaymentResponseModel); }
std::optional<CardPaymentResponseModel> CardPaymentResponseModel::fromJson(const FastValue &json) { return readObject<CardPaymentResponseModel>(json, fillCardPaymentResponseModel); }

nlohmann::ordered_json CardPaymentResponseModel::toJson() const {
    auto o = object();
    put(o, "OrderId", orderId);
    put(o, "PaymentTypeHistoryId", paymentTypeHistoryId);
    put(o, "TransactionId", transactionId);
    put(o, "TerminalId", terminalId);
    put(o, "CardPaymentStatus", cardPaymentStatus);
    return o;
}
