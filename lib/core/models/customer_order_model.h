#pragma once
// The summary of the customer linked to an order: last visit, number of visits, average spent.

#include "customer_model.h"

struct APP_EXPORT CustomerOrderModel {
    std::optional<QString> customerId{};
    std::optional<CustomerModel> customer{};
    std::optional<QString> lastVisitBranchId{};
    std::optional<QString> lastVisitBranchText{};
    std::optional<QString> lastVisitDTStamp{};
    double lastVisitAmount = 0.0;
    std::optional<qint64> numberOfVisits{};
    double averageSpentAmount = 0.0;

    static std::optional<CustomerOrderModel> fromJson(const nlohmann::json &json);

    static std::optional<CustomerOrderModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
