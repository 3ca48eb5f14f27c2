// The order actions on a table of the sample restaurant: number of persons, temporary name, comments,
// receipt language, discounts, cancelling and order analysis. They change the table's order in "orders".
#include <QDateTime>
#include <QUuid>
#include <cmath>

#include "demo_backend.h"

using nlohmann::json;

namespace DemoTables {
json tableReply(DemoBackend &b, const json &table);
json *findTable(DemoBackend &b, const std::string &id);
} // namespace DemoTables

namespace {
// Gives an empty string for a body that is not an object as well, so handlers can look up ids
// before checking the body's type.
std::string str(const json &o, const char *key) {
    const auto it = o.find(key);
    return o.is_object() && it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double round2(double v) { return std::round(v * 100.0) / 100.0; }

// The status is 400 unless given; handlers pass 404 themselves when a table or an order is not
// found.
ScriptedReply refused(const char *code, int status = 400) { return ScriptedReply::json({{"ErrorCode", code}}, status); }

// The pointer leads into the state, so changes made through it are stored at once. It must not be
// used after the table's order has been removed.
json *orderOfTable(DemoBackend &b, const std::string &tableId) {
    json &orders = b.state()["orders"];
    if (!orders.is_object() || !orders.contains(tableId)) return nullptr;
    return &orders[tableId];
}

// Goes through the tables' orders, since they are stored by table id. It serves the requests that
// name just the order.
json *orderById(DemoBackend &b, const std::string &orderId) {
    json &orders = b.state()["orders"];
    if (!orders.is_object()) return nullptr;
    for (auto &[tableId, order] : orders.items())
        if (str(order, "Id") == orderId) return &order;
    return nullptr;
}

// "Amount" is read according to "Type": with type 1 the 10.0 is a per cent, with type 2 the 5.0 is
// a sum in euros.
json discounts() {
    auto discount = [](const char *id, const char *text, double amount, int type) {
        return json{{"Id", id}, {"Text", text}, {"Amount", amount}, {"Type", type}};
    };
    return {{"DiscountOnTotalOrder", true},
            {"DiscountOnOrderProducts", true},
            {"AdHocDiscount", false},
            {"DiscountTypes", json::array({discount("d-10", "10%", 10.0, 1), discount("d-15", "15%", 15.0, 1),
                                           discount("d-5e", "5€", 5.0, 2)})}};
}

// Applies a whole-order or line discount and works the totals out again from the lines.
void applyDiscount(json &order, const json &body) {
    const double percentage = body.value("DiscountPercentage", 0.0);
    const double amount = body.value("DiscountAmount", 0.0);
    double before = 0;
    // Starts from the line prices, not from "TotalPrice", which may already have a discount taken
    // off. A second discount therefore replaces the first instead of adding to it. The lines must
    // have been priced before.
    for (const auto &l : order.value("OrderProducts", json::array())) before += l.value("TotalProductsPrice", 0.0);
    double off = 0;
    if (body.value("DiscountOnTotalOrder", false)) {
        // The percentage wins when both figures are sent: 10 per cent of lines worth 40.0 takes
        // off 4.0, whatever the amount says.
        off = percentage > 0 ? before * percentage / 100.0 : amount;
        order["HasTotalOrderDiscount"] = off > 0;
        order["IsPercentageDiscount"] = percentage > 0;
        // The per cent as a short text ("10", "12.5"), as the order information shows it.
        order["TotalDiscountPercentage"] = percentage > 0 ? QString::number(percentage).toStdString() : "";
    } else if (body["OrderProductsIds"].is_array()) {
        // A fixed amount is taken off once per chosen line and stops at that line's price. With
        // 5.0 off lines of 4.5 and 12.0 the discount is 4.5 + 5.0 = 9.5. Ids that match no line
        // have no effect.
        for (auto &l : order["OrderProducts"]) {
            bool chosen = false;
            for (const auto &id : body["OrderProductsIds"]) chosen = chosen || (id.is_string() && id == l["Id"]);
            if (!chosen) continue;
            const double price = l.value("TotalProductsPrice", 0.0);
            off += percentage > 0 ? price * percentage / 100.0 : std::min(amount, price);
        }
    }
    // Capped at the sum of the lines, so 50.0 off an order of 30.0 becomes 30.0 and the total
    // stops at 0. The remaining price has no such limit, and the discount route relies on that to
    // see that too much was taken off.
    off = round2(std::min(off, before));
    const double paid = order.value("PaidAmount", 0.0);
    order["TotalPriceBeforeDiscounts"] = round2(before);
    order["TotalDiscountAmount"] = off;
    order["TotalPrice"] = round2(before - off);
    order["CalculatedPrice"] = round2(before - off);
    order["RemainingPrice"] = round2(before - off - paid);
}

const bool registered = DemoRoutes::add("order_settings", [](DemoBackend &b) {
    auto &s = b.server();

    // The order of a free table, made with a number of persons or a temporary name and no lines.
    s.on("POST", "DineIn/CreateTableParametersForEmptyTable", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        const json dineIn = body.is_object() ? body.value("DineInData", json::object()) : json::object();
        const std::string tableId = str(dineIn, "TableId");
        if (!DemoTables::findTable(b, tableId)) return refused("TableNotFound", 404);
        // Asked after the table itself is known to exist, so an unknown table gives 404 and a
        // table with an order gives 400.
        if (orderOfTable(b, tableId)) return refused("TableNotEmpty");
        // Starts with an empty line array because placeTableOrder finds this order later and joins
        // the posted lines to it under the same id. "IsPrinted" is true here, whereas an order
        // first made by placeTableOrder starts as not printed and with a warning.
        json order = {{"Id", "ord-" + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toStdString()},
                      {"OrderOrigin", body.value("OrderOrigin", 2)},
                      {"OrderStatus", body.value("OrderStatus", 1)},
                      {"Language", body.value("Language", 2)},
                      {"DTInitial", QDateTime::currentDateTime().toString(Qt::ISODate).toStdString()},
                      {"IsPrinted", true},
                      {"TotalPrice", 0.0},
                      {"RemainingPrice", 0.0},
                      {"PaidAmount", 0.0},
                      {"PaymentTypeHistories", json::array()},
                      {"DineInData", {{"TableId", tableId},
                                      {"NumberOfPersons", dineIn.value("NumberOfPersons", 0)},
                                      {"TableTempText", str(dineIn, "TableTempText")}}},
                      {"OrderProducts", json::array()}};
        b.state()["orders"][tableId] = order;
        return ScriptedReply::json(order);
    });

    s.on("POST", "DineIn/UpdateNumberOfCustomersInTable", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        // This request spells its keys with a small first letter, unlike the others here. A post
        // without the number sets the persons to 0.
        json *order = orderOfTable(b, str(body, "tableId"));
        if (!order) return refused("OrderNotFound", 404);
        (*order)["DineInData"]["NumberOfPersons"] = body.value("numberOfPersons", 0);
        return ScriptedReply::json(*order);
    });

    s.on("POST", "DineIn/UpdateCommentsInOrder", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        // A post without "OrderComments" stores null, which clears the earlier comment.
        json *order = orderOfTable(b, str(body, "TableId"));
        if (!order) return refused("OrderNotFound", 404);
        (*order)["Comments"] = body.value("OrderComments", json(nullptr));
        return ScriptedReply::json(true);
    });

    s.on("POST", "DineIn/UpdateLanguageAtDineInOrder", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        json *order = orderById(b, str(body, "OrderId"));
        // A language that is missing or not a whole number gets the same 404 as an unknown order,
        // and the stored one stays.
        if (!order || !body.value("Language", json()).is_number_integer()) return refused("OrderNotFound", 404);
        (*order)["Language"] = body["Language"];
        return ScriptedReply::json(true);
    });

    s.on("DELETE", "DineIn/CancelDineInOrder", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        const std::string tableId = str(body, "TableId");
        const json *order = orderOfTable(b, tableId);
        // The table and the order id must belong together, so a late request for an earlier order
        // cannot cancel the one now on the table.
        if (!order || str(*order, "Id") != str(body, "OrderId")) return refused("OrderNotFound", 404);
        DemoTables::release(b, tableId);
        return ScriptedReply::json(true);
    });

    s.on("POST", "DineIn/OrderAnalysis", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        if (!orderById(b, str(r.json(), "OrderId"))) return refused("OrderNotFound", 404);
        // push_back turns the missing list into an array on first use. An order analysed twice is
        // listed twice.
        b.state()["analysed"].push_back(str(r.json(), "OrderId"));
        return ScriptedReply::json(true);
    });

    s.on("GET", "Discount/AskDiscountList", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        return ScriptedReply::json(discounts());
    });

    s.on("POST", "Discount/SetDiscount", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        json *order = orderOfTable(b, str(body, "TableId"));
        if (!order || str(*order, "Id") != str(body, "OrderId")) return refused("OrderNotFound", 404);
        // A discount larger than what is left to pay is refused.
        json trial = *order;
        // Tried on a copy, so a refusal leaves the stored order as it was. With lines of 20.0 and
        // 15.0 paid, a discount of 10.0 leaves -5.0 and is refused, while 5.0 leaves exactly 0 and
        // is accepted.
        applyDiscount(trial, body);
        if (trial.value("RemainingPrice", 0.0) < 0) return refused("DiscountTooLarge");
        *order = trial;
        return ScriptedReply::json(*order);
    });
});
} // namespace
