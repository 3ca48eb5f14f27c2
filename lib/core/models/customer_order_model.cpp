/*
 * Converts the order-linked customer summary between JSON and CustomerOrderModel. Both fromJson
 * overloads hand one shared filler to readObject, so the two parsers' values are read by the same
 * key names, and toJson writes the same eight keys back.
 */
#include "customer_order_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
// The generic second parameter lets this one body compile for both nlohmann::json and FastValue; a
// key changed here must also change in toJson.
constexpr auto fillCustomerOrderModel = [](CustomerOrderModel &r, const auto &j) {
        r.customerId = readText(j, "CustomerId");
        r.customer = readRecord<CustomerModel>(j, "Customer");
        r.lastVisitBranchId = readText(j, "LastVisitBranchId");
        r.lastVisitBranchText = readText(j, "LastVisitBranchText");
        r.lastVisitDTStamp = readText(j, "LastVisitDTStamp");
        r.lastVisitAmount = readAmount(j, "LastVisitAmount");
        r.numberOfVisits = readInt(j, "NumberOfVisits");
        r.averageSpentAmount = readAmount(j, "AverageSpentAmount");
};
} // namespace

std::optional<CustomerOrderModel> CustomerOrderModel::fromJson(const nlohmann::json &json) { return readObject<CustomerOrderModel>(json, fillCustomerOrderModel); }
std::optional<CustomerOrderModel> CustomerOrderModel::fromJson(const FastValue &json) { return readObject<CustomerOrderModel>(json, fillCustomerOrderModel); }

// ordered_json keeps insertion order, so Customer comes last in the output although it is read
// second.
nlohmann::ordered_json CustomerOrderModel::toJson() const {
    auto o = object();
    put(o, "CustomerId", customerId);
    put(o, "LastVisitBranchId", lastVisitBranchId);
    put(o, "LastVisitBranchText", lastVisitBranchText);
    put(o, "LastVisitDTStamp", lastVisitDTStamp);
    put(o, "LastVisitAmount", lastVisitAmount);
    put(o, "NumberOfVisits", numberOfVisits);
    put(o, "AverageSpentAmount", averageSpentAmount);
    put(o, "Customer", customer);
    return o;
}
