#pragma once
// The signed-in user's capabilities: whether the tools offer the end of shift and the cashier deposit.

#include "json_helpers.h"

struct APP_EXPORT CapabilitiesModel {
    std::optional<bool> endOfShift{};
    std::optional<bool> cashierDeposit{};

    static std::optional<CapabilitiesModel> fromJson(const nlohmann::json &json);

    static std::optional<CapabilitiesModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
