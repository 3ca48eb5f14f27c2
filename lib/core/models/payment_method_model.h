#pragma once
// Payment methods of the payment screen, built by the client; and the element type of the order store's
// list of unsent-line prices, which carries nothing.

#include "json_helpers.h"

struct APP_EXPORT PaymentMethodModel {
    qint64 id = 0;
    std::optional<QString> text{};
    QString icon{}; // the name of the icon the payment screen draws

    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT UnsentProductsPricingModel {};
