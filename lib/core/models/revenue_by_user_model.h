#pragma once
// One user's row of the revenue-by-user report.

#include "json_helpers.h"

struct APP_EXPORT RevenueByUserModel {
    std::optional<QString> userId{};
    std::optional<QString> firstName{}; // read from "Firstname", written as "FirstName"
    std::optional<QString> lastName{};  // read from "Lastname", written as "LastName"
    std::optional<QString> displayName{};
    std::optional<qint64> numberOfReceipt{};
    std::optional<QString> date{};
    std::optional<double> totalAmount{};
    std::optional<double> cashAmount{};
    std::optional<double> cardAmount{};
    std::optional<double> creditAmount{};
    std::optional<double> depositAmount{};
    std::optional<double> irisAmount{};
    std::optional<double> tipAmount{};

    static std::optional<RevenueByUserModel> fromJson(const nlohmann::json &json);

    static std::optional<RevenueByUserModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
