// The visit statistics of a customer ("customer/GetCustomerInfo/<id>"): the record from "customers" with its
// last visit, number of visits and average spending. Customers without visits carry the record alone.
#include <QDateTime>

#include "demo_backend.h"

using nlohmann::json;

namespace {
json visits(const std::string &id) {
    // Counting back from now keeps the visits 6 and 20 days old whenever the program runs, so a
    // test must not expect fixed dates.
    const auto stamp = [](int days) {
        return QDateTime::currentDateTime().addDays(-days).toString(Qt::ISODate).toStdString();
    };
    if (id == "cu-papadopoulou")
        return {{"LastVisitBranchId", "br-centre"}, {"LastVisitBranchText", "Centre"}, {"LastVisitDTStamp", stamp(6)},
                {"LastVisitAmount", 42.5}, {"NumberOfVisits", 7}, {"AverageSpentAmount", 36.2}};
    if (id == "cu-lemoni")
        return {{"LastVisitBranchId", "br-port"}, {"LastVisitBranchText", "Port"}, {"LastVisitDTStamp", stamp(20)},
                {"LastVisitAmount", 118.0}, {"NumberOfVisits", 3}, {"AverageSpentAmount", 96.4}};
    // An empty object and not null: the handler adds the id and the record to whatever comes back.
    return json::object();
}

const bool registered = DemoRoutes::add("customer_info", [](DemoBackend &b) {
    b.server().onPrefix("GET", "customer/GetCustomerInfo/", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const std::string id = r.lastSegment().toStdString();
        // Indexing creates a null entry when "customers" is absent, hence the is_object() test
        // before the lookup; an unknown id gives 404 in either case.
        const json &customers = b.state()["customers"];
        if (!customers.is_object() || !customers.contains(id))
            return ScriptedReply::json({{"ErrorCode", "CustomerNotFound"}}, 404);
        // The statistics lie at the top level of the reply, while the customer's record is nested
        // under "Customer".
        json info = visits(id);
        info["CustomerId"] = id;
        info["Customer"] = customers[id];
        return ScriptedReply::json(info);
    });
});
} // namespace
