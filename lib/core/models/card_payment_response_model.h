#pragma once
// The handle of a card payment started on a terminal; sent back unchanged to follow, confirm or cancel it.

#include "json_helpers.h"

struct APP_EXPORT CardPaymentResponseModel {
    std::optional<QString> orderId{};
    std::optional<QString> paymentTypeHistoryId{};
    std::optional<QString> transactionId{};
    std::optional<QString> terminalId{};
    std::optional<qint64> cardPaymentStatus{};

    static std::optional<CardPaymentResponseModel> fromJson(const nlohmann::json &json);

    static std::optional<CardPaymentResponseModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
