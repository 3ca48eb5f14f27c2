#pragma once
// A partial payment of a table's order: the request body, its chosen lines and the server's reply.

#include "card_payment_response_model.h"
#include "order_model.h"

// One order line chosen for a partial payment; built by the client only.
struct APP_EXPORT PartialOrderProductModel {
    std::optional<QString> orderProductId{}; // the line's server id
    std::optional<qint64> quantity{};

    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT PartialPaymentModel {
    std::optional<QString> orderId{}; // unset outside dine-in mode
    std::optional<QString> tableId{};
    qint64 orderOrigin = 2;
    std::optional<QString> paymentTypeId{};
    double amount = 0.0;
    std::optional<QString> terminalId{};
    std::vector<PartialOrderProductModel> partialOrderProducts{};

    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT PartialPaymentResponseModel {
    std::optional<bool> isCardPayment{};
    OrderModelPtr order{}; // the order after the payment; null when the reply had none
    std::optional<CardPaymentResponseModel> cardPaymentResponse{};

    static std::optional<PartialPaymentResponseModel> fromJson(const nlohmann::json &json);

    static std::optional<PartialPaymentResponseModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
