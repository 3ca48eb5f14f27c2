#pragma once
// The reply of a full payment: the order after it and the receipt issued.

#include "receipt_model.h"

struct APP_EXPORT PaymentResponseModel {
    OrderModelPtr order{}; // null when the reply had none
    std::optional<ReceiptModel> receipt{};

    static std::optional<PaymentResponseModel> fromJson(const nlohmann::json &json);

    static std::optional<PaymentResponseModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
