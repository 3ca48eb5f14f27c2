// The order book of the sample restaurant: tables' orders placed from the client, line and order pricing,
// held takeaway orders, tax-device printers and the order-form state.
//
// State kept in backend.state():
//   "orders":   tableId -> the table's open dine-in order (the table replies embed it)
//   "takeaway": orderId -> a held takeaway order
// Prices come from the sample catalogue in "catalogue" when it is there, else from a small list of our own.
#include <QDateTime>
#include <QUuid>
#include <algorithm>
#include <map>
#include <cmath>

#include "demo_backend.h"

using nlohmann::json;

namespace {
// Used while no catalogue is loaded: product id -> price of its first size.
const std::map<std::string, double> &fallbackPrices() {
    // Built once, on the first call, and shared from then on. unitPrice compares the result of one
    // call with end() from another, which works because both calls return the same map.
    static const std::map<std::string, double> prices = {
        {"p-espresso", 2.0}, {"p-cappuccino", 3.2}, {"p-greek-salad", 8.5}, {"p-moussaka", 12.0},
        {"p-souvlaki", 9.5}, {"p-baklava", 4.5},    {"p-water", 1.0},       {"p-beer", 5.0},
    };
    return prices;
}

// Walks the catalogue, whatever its nesting, for the product with the id.
const json *findProduct(const json &node, const std::string &productId) {
    if (node.is_object()) {
        const auto id = node.find("Id");
        // An object with the right id but no "Sizes" is passed over and its children are still
        // searched, so a mere reference to the product elsewhere in the catalogue does not end the
        // walk. The pointer returned points into the catalogue itself and holds while the
        // catalogue is left unchanged.
        if (id != node.end() && id->is_string() && *id == productId && node.contains("Sizes")) return &node;
        for (const auto &[key, value] : node.items())
            if (const json *found = findProduct(value, productId)) return found;
    } else if (node.is_array()) {
        for (const auto &value : node)
            if (const json *found = findProduct(value, productId)) return found;
    }
    // Reached for null and other scalars too, so unitPrice can pass an empty catalogue without
    // checking it first.
    return nullptr;
}

// A missing key, an explicit null and a number written as text all give the fallback. On a value
// that is not an object find() returns end(), so that gives the fallback too. Callers pass 1.0 for
// factors such as a quantity, where 0 would wipe out the price.
double number(const json &object, const char *key, double fallback = 0.0) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : fallback;
}

// A missing key and a value of another type both come back as an empty string, so callers need
// just one empty() test before they use an id.
std::string text(const json &object, const char *key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The unit price of a line's product and size; 0 for a product nobody knows.
double unitPrice(DemoBackend &b, const json &line) {
    const std::string productId = text(line, "ProductId");
    const std::string sizeId = text(line, "ProductSizeId");
    double price = 0.0;
    static const json none;
    // The contains() test comes first because operator[] on a mutable object would add a null
    // "catalogue" to the state. The static null value gives the reference something lasting to
    // bind to.
    const json &catalogue = b.state().contains("catalogue") ? b.state()["catalogue"] : none;
    if (const json *product = findProduct(catalogue, productId)) {
        const json &sizes = (*product)["Sizes"];
        // The first size's price is the default and a size with the posted id replaces it, so an
        // unknown size still gets a price. A product found here with an empty size list costs 0
        // and does not go on to the fallback prices.
        if (sizes.is_array() && !sizes.empty()) {
            price = number(sizes.front(), "Price");
            for (const auto &size : sizes)
                if (text(size, "ProductSizeId") == sizeId) price = number(size, "Price");
        }
    } else if (const auto it = fallbackPrices().find(productId); it != fallbackPrices().end()) {
        price = it->second;
    }
    // Modifiers raise the price of one unit, so linePrice multiplies them by the line's quantity
    // and weight as well. A modifier of 0.5 with quantity 2 and no factor adds 1.0 to a 3.2
    // cappuccino, giving 4.2 a piece.
    const auto modifiers = line.find("OrderProductModifiers");
    if (modifiers != line.end() && modifiers->is_array())
        for (const auto &m : *modifiers)
            price += number(m, "FinalPrice") * number(m, "Quantity", 1.0) * number(m, "QualifierPriceFactor", 1.0);
    return price;
}

// Rounds to cents, with halves going away from zero: 0.125 becomes 12.5, then 13, then 0.13.
double round2(double v) { return std::round(v * 100.0) / 100.0; }

// Compared exactly, case included, by the hold handler, which answers a call name of this value
// with 400 and "HoldRefused".
const std::string kRefusedCallName = "REFUSE";

// An order's discount over its total: a percentage (the client sends a rate, "0.1" for 10 %) or an amount.
struct Discount {
    double amount = 0.0;
    double percentage = 0.0; // in per cent
};

double numberOrText(const json &object, const char *key) {
    const auto it = object.find(key);
    if (it == object.end()) return 0.0;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) return QString::fromStdString(it->get<std::string>()).remove(QLatin1Char('%')).toDouble();
    return 0.0;
}

// The total passed in must be the price before the discount. Both fields stay 0 unless the order
// says it has a discount, and "IsPercentageDiscount" decides which of the posted fields is read;
// the other figure is then worked out from it.
Discount discountOf(const json &order, double total) {
    Discount d;
    if (!order.value("HasTotalOrderDiscount", false)) return d;
    if (order.value("IsPercentageDiscount", false)) {
        double rate = numberOrText(order, "TotalDiscountPercentage");
        // The boundary is exactly 1: "0.1" stays 0.1 and means 10 %, 15 becomes 0.15, and 1 is
        // kept as a rate, so it means 100 %.
        if (rate > 1.0) rate /= 100.0; // a per-cent figure rather than a rate
        // Keeps the discount between nothing and the whole total: a posted 250 becomes 2.5 and
        // then 1.0, and a negative figure becomes 0.
        rate = std::clamp(rate, 0.0, 1.0);
        d.percentage = round2(rate * 100.0);
        d.amount = round2(total * rate);
    } else {
        d.amount = round2(std::clamp(number(order, "TotalDiscountAmount"), 0.0, total));
        // 5.0 off a total of 20.0 is shown as 25 per cent. The test for a positive total avoids
        // dividing by zero on an order without priced lines.
        d.percentage = total > 0 ? round2(d.amount / total * 100.0) : 0.0;
    }
    return d;
}

// One decimal, so 10 is sent as "10.0". QString::number writes a point whatever the system's
// locale.
std::string percentText(double percentage) {
    return QString::number(percentage, 'f', 1).toStdString();
}

// A weight multiplies the price only when it is above 0, so a line sold by the piece may leave it
// out or send 0. Two cappuccinos at 3.2 make 6.4; with a weight of 0.5 the same line makes 3.2.
// Rounding happens here, once per line, so that an order's total is the sum of the line prices the
// client sees.
double linePrice(DemoBackend &b, const json &line) {
    double price = unitPrice(b, line) * number(line, "Quantity", 1.0);
    const double weight = number(line, "Weight");
    if (weight > 0) price *= weight;
    return round2(price);
}

// The id is the prefix and the first eight hex digits of a random UUID. WithoutBraces matters:
// otherwise the first of the eight characters would be the opening brace.
std::string newId(const char *prefix) {
    return prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toStdString();
}

// Overwrites whatever prices the client posted with prices worked out here. Discounts are not
// taken off: "TotalPrice" equals "TotalPriceBeforeDiscounts" after this call, and the pricing
// route subtracts the discount itself. Lines must already be filtered, since a line with quantity
// 0 would stay in the order at price 0.
void priceOrder(DemoBackend &b, json &order) {
    double total = 0.0;
    for (auto &line : order["OrderProducts"]) {
        const double price = linePrice(b, line);
        line["TotalProductsPrice"] = price;
        line["FinalProductPrice"] = price;
        total += price;
    }
    order["TotalPrice"] = round2(total);
    order["TotalPriceBeforeDiscounts"] = round2(total);
    // Read and written back so that the order has a numeric "PaidAmount" even when the post had
    // none. The remaining price falls below 0 when more has been paid than the lines now cost.
    const double paid = number(order, "PaidAmount");
    order["PaidAmount"] = paid;
    order["RemainingPrice"] = round2(total - paid);
}

// Joins a posted table order into the table's open order: new lines become sent lines, known lines take
// the posted changes, and quantity 0 takes a line away.
json placeTableOrder(DemoBackend &b, const json &posted) {
    // The caller must have checked that "DineInData" is there, because operator[] on a const
    // object may not be used with a missing key.
    const std::string tableId = text(posted["DineInData"], "TableId");
    json &orders = b.state()["orders"];
    if (!orders.is_object()) orders = json::object();
    // This is a copy of the stored order, or a new one for a table without an order. The state is
    // not touched until the copy is written back at the end, after the lines are joined and
    // priced.
    json order = orders.contains(tableId) ? orders[tableId] : json{{"Id", newId("ord-")},
                                                                    {"OrderOrigin", 2},
                                                                    {"OrderStatus", 1},
                                                                    {"Language", 2},
                                                                    {"OrderProducts", json::array()},
                                                                    {"PaymentTypeHistories", json::array()},
                                                                    {"IsPrinted", false},
                                                                    {"WarningMessage", DemoBackend::orderFormWarning()}};
    json &dineIn = order["DineInData"];
    if (!dineIn.is_object()) dineIn = json::object();
    dineIn["TableId"] = tableId;
    for (const char *key : {"NumberOfPersons", "TableTempText"})
        if (posted["DineInData"].contains(key)) dineIn[key] = posted["DineInData"][key];
    for (const char *key : {"PrinterId", "Comments", "CustomerId"})
        if (posted.contains(key)) order[key] = posted[key];

    json &lines = order["OrderProducts"];
    for (const auto &incoming : posted.value("OrderProducts", json::array())) {
        const std::string cartId = text(incoming, "CartId");
        const std::string id = text(incoming, "Id");
        // Searched afresh for each incoming line, as erase and push_back below invalidate
        // iterators into the array. Empty ids are left out of the comparison, or two lines without
        // an id would be taken for the same one. The cart id finds a line whose server id the
        // client did not send.
        auto known = std::find_if(lines.begin(), lines.end(), [&](const json &l) {
            return (!id.empty() && text(l, "Id") == id) || (!cartId.empty() && text(l, "CartId") == cartId);
        });
        if (known != lines.end()) {
            if (number(incoming, "Quantity", 1.0) <= 0) {
                lines.erase(known);
                continue;
            }
            // Collected before the line is overwritten, since the posted line may lack the
            // server's id and status or carry others. A line matched by its cart id alone gets its
            // "Id" back this way.
            json keep = {{"Id", (*known)["Id"]}, {"OrderProductStatus", (*known)["OrderProductStatus"]}};
            // The line's time is the server's, answered under its own key; a post that carries one moves it.
            if (incoming.contains("DtInitial")) keep["DTInitial"] = incoming["DtInitial"];
            else if (known->contains("DTInitial")) keep["DTInitial"] = (*known)["DTInitial"];
            *known = incoming;
            known->erase("DtInitial");
            known->erase("tmpPrice");
            known->erase("TempCartId");
            // Has to come after the overwrite: update() lays the kept id, status and time over the
            // posted values.
            known->update(keep);
            continue;
        }
        // Deleting a line the order does not hold changes nothing, so sending the same deletion
        // twice does no harm.
        if (number(incoming, "Quantity", 1.0) <= 0) continue;
        json line = incoming;
        line["Id"] = newId("line-");
        // Status 3 is the one deletesSentLines looks for, so from its first post a table's line
        // needs the delete right to be taken away.
        line["OrderProductStatus"] = 3;
        if (line.contains("DtInitial")) line["DTInitial"] = line["DtInitial"];
        line.erase("DtInitial");
        line.erase("tmpPrice");
        line.erase("TempCartId");
        lines.push_back(line);
    }
    if (lines.empty()) {
        // Its last lines deleted: the table is free again, and the server says so with an empty id.
        DemoTables::release(b, tableId);
        return {{"Id", ""}};
    }
    // Priced before it is copied into the state, so the stored order and the reply carry the same
    // totals.
    priceOrder(b, order);
    orders[tableId] = order;
    return order;
}

// Whether the post deletes (quantity 0) a line the table's open order holds as sent.
bool deletesSentLines(DemoBackend &b, const json &posted) {
    const std::string tableId = text(posted["DineInData"], "TableId");
    const json &orders = b.state()["orders"];
    // The lookups below use operator[] on a const object, which needs the key to exist, so a table
    // without an order leaves here.
    if (!orders.is_object() || !orders.contains(tableId)) return false;
    const json &lines = orders[tableId]["OrderProducts"];
    for (const auto &incoming : posted.value("OrderProducts", json::array())) {
        // Lowering a quantity without reaching 0 is not a deletion: going from 3 to 1 needs no
        // right. The line matching below is the same as in placeTableOrder and has to change
        // together with it, or the check would look at other lines than those removed.
        if (number(incoming, "Quantity", 1.0) > 0) continue;
        const std::string id = text(incoming, "Id");
        const std::string cartId = text(incoming, "CartId");
        for (const auto &l : lines)
            if (((!id.empty() && text(l, "Id") == id) || (!cartId.empty() && text(l, "CartId") == cartId)) &&
                number(l, "OrderProductStatus") == 3)
                return true;
    }
    return false;
}

bool mayDeleteSentLines(DemoBackend &b) {
    const json &rights = b.state()["signedInRights"];
    // Before any sign-in of this run (a test's own token): the first user's rights.
    if (!rights.is_array()) return true;
    // An empty rights list refuses the deletion; only the lack of a list lets it through.
    return std::find(rights.begin(), rights.end(), "AllowToDeleteSentProducts") != rights.end();
}

json printers() {
    return json::array({{{"Id", "prn-bar"}, {"Text", "Bar printer"}, {"IsDefault", true}, {"FiscalText", ""},
                         {"PrintTasks", json::array()}},
                        {{"Id", "prn-kitchen"}, {"Text", "Kitchen printer"}, {"IsDefault", false},
                         {"FiscalText", "Fiscal device 2"}, {"PrintTasks", json::array()}}});
}

// A takeaway order the restaurant already has at start: held under a call name, or left by a payment
// under "PENDING" with part of it paid.
json seededTakeaway(DemoBackend &b, const std::string &id, const std::string &callName, int number, int minutesAgo,
                    const json &lines, double paid) {
    // For "PENDING" the order is not marked as on hold, and offeredAsHeld finds it by its call
    // name instead. Number 1 gives the order number 1001, and 40 minutes ago becomes a shift of
    // -2400 seconds.
    json order = {{"Id", id},
                  {"OrderOrigin", 1},
                  {"OrderStatus", 1},
                  {"Language", 2},
                  {"DTInitial", QDateTime::currentDateTime().addSecs(-60 * minutesAgo).toString(Qt::ISODate).toStdString()},
                  {"TakeAwayData", {{"OnHold", callName != "PENDING"}, {"OrderNumber", 1000 + number},
                                    {"DailyOrderNumber", number}, {"CallName", callName}}},
                  {"OrderProducts", json::array()},
                  {"PaidAmount", paid}};
    int n = 0;
    // The lines come as an object of product id to size id, so a product can appear once, and they
    // are numbered in the sorted order of the product ids.
    for (const auto &[productId, sizeId] : lines.items()) {
        ++n;
        order["OrderProducts"].push_back({{"Id", id + "-line-" + std::to_string(n)},
                                          {"CartId", id + "-cart-" + std::to_string(n)},
                                          {"ProductId", productId},
                                          {"ProductSizeId", sizeId},
                                          {"Quantity", 1},
                                          {"OrderProductStatus", 1},
                                          {"OrderTypeId", "ot-take"},
                                          {"DTInitial", order["DTInitial"]}});
    }
    // Needs the lines and "PaidAmount" to be in place. With the fallback price the pending
    // souvlaki costs 9.5, and with 2.0 paid 7.5 remains.
    priceOrder(b, order);
    if (paid > 0)
        order["PaymentTypeHistories"] = json::array({{{"Id", id + "-paid"},
                                                      {"PaymentTypeId", "pt-cash"},
                                                      {"PaymentTypeText", "Cash"},
                                                      {"Amount", paid},
                                                      {"TipAmount", 0.0},
                                                      {"DTStamp", order["DTInitial"]},
                                                      {"IsCancelled", false},
                                                      {"IsPartialPayment", true}}});
    return order;
}

// Held orders the list offers: open ones held under a call name, and the open ones a payment left under
// "PENDING"; an order paid in full or cancelled is not among them.
bool offeredAsHeld(const json &order) {
    // An order without a status counts as open. The hold handler gives status 3 to an order that
    // has lost its last line.
    if (!order.is_object() || order.value("OrderStatus", 1) != 1) return false;
    const json part = order.value("TakeAwayData", json());
    if (!part.is_object()) return false;
    return part.value("OnHold", false) || text(part, "CallName") == "PENDING";
}

// The routes are handed over while this constant is initialised, so nothing has to call this code
// by name. The handlers keep a reference to the backend, which must therefore outlive them.
const bool registered = DemoRoutes::add("order", [](DemoBackend &b) {
    auto &s = b.server();
    if (!b.state()["orders"].is_object()) b.state()["orders"] = json::object();
    // Seeded only when the state has no held orders yet, so orders already there survive. The
    // counter is set to 2 to match the two seeds, and the next new order gets 3 and the order
    // number 1003.
    if (!b.state()["takeaway"].is_object()) {
        json &held = b.state()["takeaway"];
        held = json::object();
        held["tk-seed-held"] = seededTakeaway(b, "tk-seed-held", "Eleni", 1, 40,
                                              {{"p-espresso", "sz-espresso-1"}, {"p-water", "sz-water-05"}}, 0.0);
        held["tk-seed-pending"] = seededTakeaway(b, "tk-seed-pending", "PENDING", 2, 75,
                                                 {{"p-souvlaki", "sz-souvlaki-1"}}, 2.0);
        b.state()["takeawayNumber"] = 2;
    }

    s.on("POST", "DineIn/Order", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        // The tests run from left to right and each protects the next; placeTableOrder relies on
        // them for its own lookups.
        if (!body.is_object() || !body.contains("DineInData") || !body["DineInData"].is_object() ||
            text(body["DineInData"], "TableId").empty())
            return ScriptedReply::json({{"ErrorCode", "TableRequired"}}, 400);
        // Checked before anything is stored, so a post refused for one deleted line leaves its
        // other lines without effect too.
        if (deletesSentLines(b, body) && !mayDeleteSentLines(b))
            return ScriptedReply::json({{"ErrorCode", "AccessDenied"}}, 403);
        return ScriptedReply::json(placeTableOrder(b, body));
    });

    s.on("POST", "Takeaway/PricingOrderProduct", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json line = r.json();
        if (!line.is_object()) return ScriptedReply::json({{"ErrorCode", "BadLine"}}, 400);
        // The reply is a bare number rather than an object, and nothing is stored.
        return ScriptedReply::json(linePrice(b, line));
    });

    s.on("POST", "Takeaway/Pricing", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        json order = r.json();
        if (!order.is_object()) return ScriptedReply::json({{"ErrorCode", "BadOrder"}}, 400);
        if (!order["OrderProducts"].is_array()) order["OrderProducts"] = json::array();
        priceOrder(b, order);
        // Works on the total priceOrder has just written, so a total sent by the client has no
        // influence. An order of 20.0 with the rate "0.1" gets 2.0 off and costs 18.0; with 5.0
        // paid, 13.0 remains.
        const Discount discount = discountOf(order, number(order, "TotalPrice"));
        const double total = round2(number(order, "TotalPrice") - discount.amount);
        const double paid = number(order, "PaidAmount");
        // The remaining price is worked out again here because the one from priceOrder ignores the
        // discount.
        return ScriptedReply::json({{"TotalPrice", total},
                                    {"DiscountPercentage", percentText(discount.percentage)},
                                    {"TotalDiscountPercentage", discount.percentage},
                                    {"TotalDiscountAmount", discount.amount},
                                    {"RemainingPrice", round2(total - paid)},
                                    {"PaidAmount", paid}});
    });

    s.onPrefix("GET", "DineIn/UpdateStateOfOrderForm/", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const std::string orderId = r.lastSegment().toStdString();
        // Orders are stored by table, so finding one by its own id means going through them.
        // Though it is a GET, the request changes the stored order: it counts as printed and loses
        // its warning.
        for (auto &[tableId, order] : b.state()["orders"].items())
            if (text(order, "Id") == orderId) {
                order["IsPrinted"] = true;
                order.erase("WarningMessage");
                return ScriptedReply::json(true);
            }
        return ScriptedReply::json({{"ErrorCode", "OrderNotFound"}}, 404);
    });

    s.on("GET", "Print/GetTaxMachinePrinters", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        return ScriptedReply::json(printers());
    });

    // Held takeaway orders: a post with an order holds it (again) under its id. Lines posted with quantity 0
    // leave it, and an order left without lines is cancelled; the call name "REFUSE" is refused.
    s.on("POST", "Takeaway/CreateOnHoldTakeAwayOrder", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        json order = r.json();
        if (!order.is_object()) return ScriptedReply::json({{"ErrorCode", "BadOrder"}}, 400);
        if (order["TakeAwayData"].is_object() && text(order["TakeAwayData"], "CallName") == kRefusedCallName)
            return ScriptedReply::json({{"ErrorCode", "HoldRefused"}}, 400);
        json &held = b.state()["takeaway"];
        // An id that is posted but no longer held counts as first too: the order keeps that id and
        // gets a new number.
        const bool first = text(order, "Id").empty() || !held.contains(text(order, "Id"));
        if (text(order, "Id").empty()) order["Id"] = newId("tk-");
        if (!order["OrderProducts"].is_array()) order["OrderProducts"] = json::array();
        // Stored under the same spelling as in the seeded orders, whichever of the two the client
        // sent.
        if (order.contains("paymentTypeHistories")) {
            order["PaymentTypeHistories"] = order["paymentTypeHistories"];
            order.erase("paymentTypeHistories");
        }
        // The remaining lines are gathered in a new array, as erasing from the old one would upset
        // the loop over it.
        json lines = json::array();
        for (auto &line : order["OrderProducts"]) {
            if (number(line, "Quantity", 1.0) <= 0) continue;
            if (text(line, "Id").empty()) line["Id"] = newId("line-");
            if (number(line, "OrderProductStatus", 0.0) == 0) line["OrderProductStatus"] = 1;
            // The line's time is kept and answered under the key the server writes, as for a table's lines.
            if (line.contains("DtInitial")) line["DTInitial"] = line["DtInitial"];
            line.erase("DtInitial");
            lines.push_back(line);
        }
        order["OrderProducts"] = lines;
        // Returns before the counter is touched, so an order cancelled this way uses up no number.
        // Erasing an id that is not held does nothing.
        if (lines.empty()) {
            held.erase(text(order, "Id"));
            order["OrderStatus"] = 3;
            return ScriptedReply::json(order);
        }
        if (!order["TakeAwayData"].is_object()) order["TakeAwayData"] = json::object();
        if (first) {
            const int number = b.state().value("takeawayNumber", 0) + 1;
            b.state()["takeawayNumber"] = number;
            order["TakeAwayData"]["OrderNumber"] = 1000 + number;
            order["TakeAwayData"]["DailyOrderNumber"] = number;
            order["DTInitial"] = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
        } else if (const json &known = held[text(order, "Id")]; known.is_object()) {
            // The numbers and the start time are the server's: a re-hold keeps them.
            for (const char *key : {"OrderNumber", "DailyOrderNumber"})
                if (known["TakeAwayData"].is_object() && known["TakeAwayData"].contains(key))
                    order["TakeAwayData"][key] = known["TakeAwayData"][key];
            if (known.contains("DTInitial")) order["DTInitial"] = known["DTInitial"];
        }
        order.erase("DTtInitial");
        priceOrder(b, order);
        // The posted order replaces the held one as a whole; just the numbers and the start time
        // were carried over, so lines missing from the post are gone.
        held[text(order, "Id")] = order;
        return ScriptedReply::json(order);
    });

    s.on("GET", "Takeaway/GetAllOnHoldTakeAwayOrders", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        json list = json::array();
        for (const auto &[id, order] : b.state()["takeaway"].items())
            if (offeredAsHeld(order)) list.push_back(order);
        return ScriptedReply::json(list);
    });

    s.on("POST", "Takeaway/CancelOnHoldTakeAwayOrders", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json ids = r.json();
        if (!ids.is_array()) return ScriptedReply::json({{"ErrorCode", "BadRequest"}}, 400);
        // Ids that are unknown or not strings are skipped, and the answer is still true. The
        // orders are removed outright, not kept with a cancelled status.
        for (const auto &id : ids)
            if (id.is_string()) b.state()["takeaway"].erase(id.get<std::string>());
        return ScriptedReply::json(true);
    });

    s.on("POST", "Destroy/Order", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json order = r.json();
        if (!order.is_object()) return ScriptedReply::json({{"ErrorCode", "BadOrder"}}, 400);
        const std::string id = text(order, "Id");
        // Removes held takeaway orders only; a table's order with this id stays, and the answer is
        // true either way.
        if (!id.empty()) b.state()["takeaway"].erase(id);
        return ScriptedReply::json(true);
    });
});
} // namespace
