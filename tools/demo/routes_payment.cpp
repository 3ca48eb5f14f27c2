// Payments of the sample restaurant: table, takeaway and partial payments in cash or by card, the card
// terminals, and card payments that stay in progress on the terminal for a few polls before they go through.
// A fully paid table's order leaves the order book, so the table turns free.
//
// State kept in backend.state():
//   "payments": {"history": every payment made, in order;
//                "cards": PaymentTypeHistoryId -> a card payment waiting at its terminal;
//                "declineCards": true makes every card payment fail; the terminal "T-DECLINE" always declines;
//                "pollsBeforeResult": status polls answered "in progress" before the result (3)}
// It changes "orders" (tableId -> the table's open order, written by the order routes) and "takeaway", and
// every payment that completes leaves its receipt with the receipt routes.
#include <QDateTime>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <map>

#include "demo_backend.h"

using nlohmann::json;

namespace {
double round2(double v) { return std::round(v * 100.0) / 100.0; }

std::string str(const json &o, const char *key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

double num(const json &o, const char *key, double fallback = 0.0) {
    const auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<double>() : fallback;
}

std::string newId(const char *prefix) {
    return prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toStdString();
}

std::string now() { return QDateTime::currentDateTime().toString(Qt::ISODate).toStdString(); }

json &payments(DemoBackend &b) {
    json &p = b.state()["payments"];
    if (!p.is_object()) p = json::object();
    if (!p["history"].is_array()) p["history"] = json::array();
    if (!p["cards"].is_object()) p["cards"] = json::object();
    return p;
}

bool isCard(const std::string &paymentTypeId) { return paymentTypeId == "pt-card"; }

std::string typeText(const std::string &paymentTypeId) {
    if (paymentTypeId == "pt-cash") return "Cash";
    if (paymentTypeId == "pt-card") return "Card";
    return paymentTypeId;
}

double orderTotal(const json &order) {
    if (order.contains("TotalPrice") && order["TotalPrice"].is_number()) return order["TotalPrice"].get<double>();
    double total = 0;
    for (const auto &line : order.value("OrderProducts", json::array())) total += num(line, "TotalProductsPrice");
    return round2(total);
}

// Books a payment on the order: the amount beyond what is due is change and is not booked.
void book(DemoBackend &b, json &order, const std::string &paymentTypeId, double amount, double tip, bool partial,
          const std::string &historyId) {
    const double total = orderTotal(order);
    const double paid = num(order, "PaidAmount");
    const double booked = round2(std::min(amount, std::max(0.0, total - paid)));
    json entry = {{"Id", historyId},
                  {"PaymentTypeId", paymentTypeId},
                  {"PaymentTypeText", typeText(paymentTypeId)},
                  {"Amount", booked},
                  {"TipAmount", tip},
                  {"DTStamp", now()},
                  {"IsCancelled", false},
                  {"IsPartialPayment", partial}};
    if (!order["PaymentTypeHistories"].is_array()) order["PaymentTypeHistories"] = json::array();
    // A card payment is listed from its start under the id its handle carries; it is booked in place.
    auto listed = std::find_if(order["PaymentTypeHistories"].begin(), order["PaymentTypeHistories"].end(),
                               [&](const json &e) { return str(e, "Id") == historyId; });
    if (listed != order["PaymentTypeHistories"].end()) *listed = entry;
    else order["PaymentTypeHistories"].push_back(entry);
    order["TotalPrice"] = total;
    order["PaidAmount"] = round2(paid + booked);
    order["RemainingPrice"] = round2(total - paid - booked);
    if (order["RemainingPrice"].get<double>() <= 0.0) order["OrderStatus"] = 2;
    entry["OrderId"] = str(order, "Id");
    payments(b)["history"].push_back(entry);
}

// Marks the chosen units of lines as paid. A line paid in full gets status 5; one paid in part is split as
// the restaurant's server does it: the paid units go to a line of their own with status 5 and their share of
// the price, and the line keeps its unpaid units (status 3), so that the order tells per line what is paid.
void markPaid(json &order, const json &chosen) {
    std::map<std::string, double> units;
    std::vector<std::string> ids;
    for (const auto &entry : chosen) {
        const std::string id = str(entry, "OrderProductId");
        if (!units.count(id)) ids.push_back(id);
        units[id] += num(entry, "Quantity", 1.0);
    }
    json &lines = order["OrderProducts"];
    json paidParts = json::array();
    for (const auto &id : ids) {
        for (auto &line : lines) {
            if (str(line, "Id") != id || num(line, "OrderProductStatus") == 5) continue;
            const double quantity = num(line, "Quantity", 1.0);
            const double paid = std::min(units[id], quantity);
            if (paid >= quantity) {
                line["OrderProductStatus"] = 5;
                break;
            }
            const double unit = quantity > 0 ? num(line, "TotalProductsPrice") / quantity : 0.0;
            json part = line;
            part["Id"] = newId("line-");
            part["CartId"] = newId("cart-");
            part["Quantity"] = int(paid); // integers: the client reads no 2.0 as a quantity
            part["OrderProductStatus"] = 5;
            part["TotalProductsPrice"] = round2(unit * paid);
            part["FinalProductPrice"] = round2(unit * paid);
            paidParts.push_back(part);
            line["Quantity"] = int(quantity - paid);
            line["TotalProductsPrice"] = round2(unit * (quantity - paid));
            line["FinalProductPrice"] = round2(unit * (quantity - paid));
            break;
        }
    }
    for (auto &part : paidParts) lines.push_back(std::move(part));
}

// The table whose open order has the id, or "".
std::string tableOfOrder(DemoBackend &b, const std::string &orderId) {
    const json &orders = b.state()["orders"];
    if (!orders.is_object()) return {};
    for (const auto &[tableId, order] : orders.items())
        if (str(order, "Id") == orderId) return tableId;
    return {};
}

// A paid table's order leaves the book: the table is free again.
void closeIfPaid(DemoBackend &b, const std::string &tableId) {
    json &orders = b.state()["orders"];
    if (!tableId.empty() && orders.contains(tableId) && orders[tableId].value("OrderStatus", 1) == 2)
        DemoTables::release(b, tableId);
}

json *openOrder(DemoBackend &b, const std::string &tableId) {
    json &orders = b.state()["orders"];
    if (tableId.empty() || !orders.is_object() || !orders.contains(tableId)) return nullptr;
    return &orders[tableId];
}

// Starts a card payment on the terminal; it is booked when the terminal reports it through.
json startCard(DemoBackend &b, const std::string &orderId, const std::string &tableId, const std::string &paymentTypeId,
               const std::string &terminalId, double amount, double tip, const json &partialLines, bool takeaway) {
    const std::string historyId = newId("pth-");
    json handle = {{"OrderId", orderId},
                   {"PaymentTypeHistoryId", historyId},
                   {"TransactionId", newId("tx-")},
                   {"TerminalId", terminalId},
                   {"CardPaymentStatus", 2}};
    // The order lists the payment from its start (the handle names its entry); it counts once the terminal
    // reports it through, and is marked cancelled when it fails or is cancelled.
    json *order = takeaway ? &b.state()["takeaway"][orderId] : openOrder(b, tableId);
    if (order && order->is_object()) {
        if (!(*order)["PaymentTypeHistories"].is_array()) (*order)["PaymentTypeHistories"] = json::array();
        const double due = std::max(0.0, orderTotal(*order) - num(*order, "PaidAmount"));
        (*order)["PaymentTypeHistories"].push_back({{"Id", historyId},
                                                    {"PaymentTypeId", paymentTypeId},
                                                    {"PaymentTypeText", typeText(paymentTypeId)},
                                                    {"Amount", round2(std::min(amount, due))},
                                                    {"TipAmount", tip},
                                                    {"DTStamp", now()},
                                                    {"IsCancelled", false},
                                                    {"IsPartialPayment", partialLines.is_array() && !partialLines.empty()}});
    }
    payments(b)["cards"][historyId] = {{"handle", handle},       {"tableId", tableId},   {"takeaway", takeaway},
                                       {"paymentTypeId", paymentTypeId}, {"amount", amount}, {"tip", tip},
                                       {"partialLines", partialLines}, {"polls", 0},      {"state", "pending"}};
    return handle;
}

// A card payment that did not go through stays listed on its order, cancelled.
void cancelListed(DemoBackend &b, const json &card) {
    const std::string historyId = str(card["handle"], "PaymentTypeHistoryId");
    const std::string orderId = str(card["handle"], "OrderId");
    json *order = card.value("takeaway", false) ? &b.state()["takeaway"][orderId] : openOrder(b, str(card, "tableId"));
    if (!order || !(*order)["PaymentTypeHistories"].is_array()) return;
    for (auto &entry : (*order)["PaymentTypeHistories"])
        if (str(entry, "Id") == historyId) entry["IsCancelled"] = true;
}

// Books a card payment that went through and returns the order after it.
json completeCard(DemoBackend &b, json &card) {
    card["state"] = "paid";
    const std::string historyId = str(card["handle"], "PaymentTypeHistoryId");
    const std::string orderId = str(card["handle"], "OrderId");
    const bool partial = card["partialLines"].is_array() && !card["partialLines"].empty();
    if (card.value("takeaway", false)) {
        json &order = b.state()["takeaway"][orderId];
        book(b, order, str(card, "paymentTypeId"), num(card, "amount"), num(card, "tip"), false, historyId);
        json result = order;
        DemoReceipts::issue(b, result, 1, "", card.value("receiptNumber", 0));
        if (order.value("OrderStatus", 1) == 2) b.state()["takeaway"].erase(orderId);
        return result;
    }
    const std::string tableId = str(card, "tableId");
    json *order = openOrder(b, tableId);
    if (!order) return json::object();
    if (partial) markPaid(*order, card["partialLines"]);
    book(b, *order, str(card, "paymentTypeId"), num(card, "amount"), num(card, "tip"), partial, historyId);
    json result = *order;
    DemoReceipts::issue(b, result, 2, tableId, card.value("receiptNumber", 0));
    closeIfPaid(b, tableId);
    return result;
}

// The receipt issued with a payment; a card payment's receipt is kept once the terminal reports it through.
json receipt(DemoBackend &b, const json &order, const json &handle, const std::string &tableId, bool takeaway) {
    int number = 0;
    if (handle.is_object()) {
        number = DemoReceipts::nextNumber(b);
        payments(b)["cards"][str(handle, "PaymentTypeHistoryId")]["receiptNumber"] = number;
    } else {
        number = DemoReceipts::issue(b, order, takeaway ? 1 : 2, takeaway ? "" : tableId);
    }
    json r = {{"OrderId", str(order, "Id")}, {"ReceiptType", 1}, {"ReceiptNumber", number}};
    if (handle.is_object()) {
        r["IsCardPayment"] = true;
        r["CardPaymentResponse"] = handle;
    } else {
        r["IsCardPayment"] = false;
    }
    return r;
}

json terminals() {
    return json::array({{{"Id", "pos-1"}, {"FriendlyText", "Bar terminal"}, {"TerminalId", "T-100"},
                         {"VirtualTerminalId", "V-100"}, {"StatusId", 1}, {"BankId", 1}, {"IsAvailable", true},
                         {"IsSoftPos", false}, {"machineId", "m-1"}},
                        {{"Id", "pos-2"}, {"FriendlyText", "Terrace terminal"}, {"TerminalId", "T-200"},
                         {"VirtualTerminalId", "V-200"}, {"StatusId", 1}, {"BankId", 2}, {"IsAvailable", true},
                         {"IsSoftPos", false}, {"machineId", "m-2"}},
                        {{"Id", "pos-3"}, {"FriendlyText", "Declining terminal"}, {"TerminalId", "T-DECLINE"},
                         {"VirtualTerminalId", "V-300"}, {"StatusId", 1}, {"BankId", 2}, {"IsAvailable", true},
                         {"IsSoftPos", false}, {"machineId", "m-3"}},
                        {{"Id", "pos-4"}, {"FriendlyText", "Kitchen terminal"}, {"TerminalId", "T-400"},
                         {"VirtualTerminalId", "V-400"}, {"StatusId", 2}, {"BankId", 1}, {"IsAvailable", false},
                         {"IsSoftPos", false}, {"machineId", "m-4"}}});
}

ScriptedReply badRequest(const char *code) { return ScriptedReply::json({{"ErrorCode", code}}, 400); }

const bool registered = DemoRoutes::add("payment", [](DemoBackend &b) {
    auto &s = b.server();

    s.on("GET", "Pos/GetAllPos", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        return ScriptedReply::json(terminals());
    });

    s.on("POST", "Payment/OrderPayment", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        if (!body.is_object()) return badRequest("BadRequest");
        const std::string orderId = str(body, "OrderId");
        const std::string tableId = tableOfOrder(b, orderId);
        json *order = openOrder(b, tableId);
        if (!order) return badRequest("OrderNotFound");
        const std::string type = str(body, "PaymentTypeId");
        const double amount = num(body, "Amount");
        const double tip = num(body, "TipAmount");
        if (isCard(type)) {
            if (str(body, "TerminalId").empty()) return badRequest("TerminalRequired");
            const json handle = startCard(b, orderId, tableId, type, str(body, "TerminalId"), amount, tip, json::array(), false);
            return ScriptedReply::json({{"Order", *order}, {"Receipt", receipt(b, *order, handle, tableId, false)}});
        }
        book(b, *order, type, amount, tip, false, newId("pth-"));
        const json result = *order;
        const json issued = receipt(b, result, nullptr, tableId, false);
        closeIfPaid(b, tableId);
        return ScriptedReply::json({{"Order", result}, {"Receipt", issued}});
    });

    s.on("POST", "DineIn/OrderPartialPayment", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        if (!body.is_object()) return badRequest("BadRequest");
        const std::string tableId = str(body, "tableId");
        json *order = openOrder(b, tableId);
        if (!order) return badRequest("OrderNotFound");
        const std::string type = str(body, "paymentTypeId");
        const json lines = body.value("partialOrderProducts", json::array());
        if (isCard(type)) {
            const json handle = startCard(b, str(*order, "Id"), tableId, type, str(body, "TerminalId"),
                                          num(body, "Amount"), 0, lines, false);
            return ScriptedReply::json({{"IsCardPayment", true}, {"Order", *order}, {"CardPaymentResponse", handle}});
        }
        markPaid(*order, lines);
        book(b, *order, type, num(body, "Amount"), 0, true, newId("pth-"));
        const json result = *order;
        DemoReceipts::issue(b, result, 2, tableId);
        closeIfPaid(b, tableId);
        return ScriptedReply::json({{"IsCardPayment", false}, {"Order", result}, {"CardPaymentResponse", nullptr}});
    });

    s.on("POST", "Takeaway/Order", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        if (!body.is_object() || !body["order"].is_object()) return badRequest("BadRequest");
        json posted = body["order"];
        const json payment = body.value("Payment", json::object());
        std::string orderId = str(posted, "Id");
        if (orderId.empty()) orderId = newId("tko-");
        posted["Id"] = orderId;
        posted["OrderOrigin"] = 1;
        if (!posted.contains("OrderStatus")) posted["OrderStatus"] = 1;
        // The client writes the payments under a lower-case key; the server reads and answers its own.
        if (posted.contains("paymentTypeHistories")) {
            posted["PaymentTypeHistories"] = posted["paymentTypeHistories"];
            posted.erase("paymentTypeHistories");
        }
        for (auto &line : posted["OrderProducts"])
            if (line.is_object()) line["OrderProductStatus"] = 3;
        json &takeaway = b.state()["takeaway"];
        if (!takeaway.is_object()) takeaway = json::object();
        takeaway[orderId] = posted;
        json &order = takeaway[orderId];
        if (order.contains("TakeAwayData") && order["TakeAwayData"].is_object()) order["TakeAwayData"]["OnHold"] = false;
        const std::string type = str(payment, "PaymentTypeId");
        if (isCard(type)) {
            const json handle = startCard(b, orderId, "", type, str(payment, "TerminalId"), num(payment, "Amount"),
                                          num(payment, "TipAmount"), json::array(), true);
            return ScriptedReply::json({{"Order", order}, {"Receipt", receipt(b, order, handle, "", true)}});
        }
        book(b, order, type, num(payment, "Amount"), num(payment, "TipAmount"), false, newId("pth-"));
        const json result = order;
        const json issued = receipt(b, result, nullptr, "", true);
        if (order.value("OrderStatus", 1) == 2) takeaway.erase(orderId);
        return ScriptedReply::json({{"Order", result}, {"Receipt", issued}});
    });

    s.on("POST", "Payment/CardPaymentStatus", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        json &cards = payments(b)["cards"];
        const std::string historyId = str(r.json(), "PaymentTypeHistoryId");
        if (!cards.contains(historyId)) return badRequest("PaymentNotFound");
        json &card = cards[historyId];
        const std::string state = str(card, "state");
        if (state == "paid") return ScriptedReply::json(1);
        if (state == "failed") return ScriptedReply::json(3);
        if (state == "cancelled") return ScriptedReply::json(3);
        card["polls"] = card.value("polls", 0) + 1;
        const int wait = payments(b).value("pollsBeforeResult", 3);
        if (card["polls"].get<int>() < wait) return ScriptedReply::json(card["polls"].get<int>() % 2 ? 2 : 4);
        const bool decline = payments(b).value("declineCards", false) || str(card["handle"], "TerminalId") == "T-DECLINE";
        if (decline) {
            card["state"] = "failed";
            cancelListed(b, card);
            return ScriptedReply::json(3);
        }
        completeCard(b, card);
        return ScriptedReply::json(1);
    });

    s.on("POST", "payment/ConfirmCardPaymentManually", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        json &cards = payments(b)["cards"];
        const std::string historyId = str(r.json(), "PaymentTypeHistoryId");
        if (!cards.contains(historyId) || str(cards[historyId], "state") != "pending") return badRequest("NotPending");
        return ScriptedReply::json(completeCard(b, cards[historyId]));
    });

    s.on("POST", "Payment/CancelCardPayments", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        json &cards = payments(b)["cards"];
        const std::string historyId = str(r.json(), "PaymentTypeHistoryId");
        if (!cards.contains(historyId)) return badRequest("PaymentNotFound");
        // A payment that went through cannot be cancelled any more.
        if (str(cards[historyId], "state") != "pending") return badRequest("NotPending");
        cards[historyId]["state"] = "cancelled";
        cancelListed(b, cards[historyId]);
        return ScriptedReply::json(true);
    });
});
} // namespace
