// The sample restaurant's table plan: four rooms with free and occupied tables, one of them under a
// temporary name and one (the garden) fully occupied. A table is occupied while "orders" holds an order for
// it, or while a move left it marked as not available; the table replies embed the order. Moving, splitting
// and merging tables work on the same order book. Names come in English, Greek and Spanish, led by the
// language asked for, so that a plan naming its rooms and tables by their first name speaks it.
//
// State kept in backend.state():
//   "tables":     the table categories, each with its tables (without status or order: both follow "orders")
//   "busyTables": ids of tables left occupied without an order by a move that did not free them
#include <QDateTime>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <map>

#include "demo_backend.h"

using nlohmann::json;

namespace {
// The numbers 1, 2 and 3 are the language ids for English, Greek and Spanish, and English comes
// first until DemoBackend::ledBy is applied to a reply.
json texts(const std::string &en, const std::string &el, const std::string &es) {
    return json::array({{{"Language", 1}, {"Text", en}}, {{"Language", 2}, {"Text", el}}, {{"Language", 3}, {"Text", es}}});
}

// The stamp is local time in ISO form, counted back from the moment of the call: 47 minutes become
// -2820 seconds.
std::string stampAgo(int minutes) {
    return QDateTime::currentDateTime().addSecs(-60 * minutes).toString(Qt::ISODate).toStdString();
}

// The lambda builds one room's tables with ids made from the category, such as "hall-1" to
// "hall-10", so ids stay unique across rooms as long as the category ids differ. seedOrders refers
// to tables by these ids, so a renamed category or a smaller count must be matched there.
json plan() {
    auto tables = [](const std::string &category, const std::string &prefix, const std::string &elPrefix,
                     const std::string &esPrefix, int count, const std::string &color) {
        json list = json::array();
        for (int i = 1; i <= count; ++i)
            list.push_back({{"Id", category + "-" + std::to_string(i)},
                            {"TableCategoryId", category},
                            {"Color", color},
                            {"SortOrder", i},
                            {"Text", texts(prefix + std::to_string(i), elPrefix + std::to_string(i), esPrefix + std::to_string(i))},
                            {"TagTexts", json::array()},
                            {"OrderTypeIds", json::array()}});
        return list;
    };
    json hall = tables("hall", "H", "Σ", "S", 10, "#E3F2FD");
    // Indexes start at 0 while ids start at 1, so this is "hall-8", the table that seedOrders
    // gives an order with the same temporary name.
    hall[7]["TempText"] = "Maria's party";
    hall[7]["Color"] = "#1565C0";
    json terrace = tables("terrace", "T", "Β", "T", 8, "#E8F5E9");
    terrace[0]["Color"] = "#2E7D32";
    return json::array({{{"Id", "hall"}, {"Text", texts("Main hall", "Κυρίως σάλα", "Salón principal")}, {"Color", "#1565C0"}, {"SortOrder", 1}, {"Tables", hall}},
                        {{"Id", "terrace"}, {"Text", texts("Terrace", "Βεράντα", "Terraza")}, {"Color", "#2E7D32"}, {"SortOrder", 2}, {"Tables", terrace}},
                        {{"Id", "bar"}, {"Text", texts("Bar", "Μπαρ", "Barra")}, {"Color", "#F9A825"}, {"SortOrder", 3},
                         {"Tables", tables("bar", "B", "Μ", "B", 4, "#FFF8E1")}},
                        {{"Id", "garden"}, {"Text", texts("Garden", "Κήπος", "Jardín")}, {"Color", "#6D4C41"}, {"SortOrder", 4},
                         {"Tables", tables("garden", "G", "Κ", "J", 3, "#EFEBE9")}}});
}

json line(const char *product, int quantity, double price, int plate) {
    return {{"Id", std::string("line-") + product}, {"CartId", std::string("cart-") + product}, {"ProductId", product},
            {"Quantity", quantity}, {"OrderProductStatus", 3}, {"TotalProductsPrice", price * quantity},
            {"PlateOrderNumber", plate}, {"DineInOrderProductData", {{"PlateOrder", plate}}}, {"DTInitial", stampAgo(40)}};
}

// Orders already running when the demo starts.
void seedOrders(DemoBackend &b) {
    json &orders = b.state()["orders"];
    if (!orders.is_object()) orders = json::object();
    // Adds one running order under its table's id, with totals summed from its lines. For hall-5
    // that is 8.5 + 28.5 = 37.0, with 10 paid and 27.0 remaining.
    auto seed = [&](const std::string &tableId, json lines, int minutes, bool printed, int persons, double paid,
                    const std::string &tempText = {}) {
        // An order already in the state is kept, so seeding again does not overwrite it.
        if (orders.contains(tableId)) return;
        double total = 0;
        for (const auto &l : lines) total += l["TotalProductsPrice"].get<double>();
        orders[tableId] = {{"Id", "ord-seed-" + tableId},
                           {"OrderOrigin", 2},
                           {"OrderStatus", 1},
                           {"Language", 2},
                           {"DTInitial", stampAgo(minutes)},
                           {"IsPrinted", printed},
                           {"TotalPrice", total},
                           {"CalculatedPrice", total},
                           {"TotalPriceBeforeDiscounts", total},
                           {"PaidAmount", paid},
                           {"RemainingPrice", total - paid},
                           // What was paid already, in cash.
                           {"PaymentTypeHistories", paid > 0 ? json::array({{{"Id", "pth-seed-" + tableId},
                                                                              {"PaymentTypeId", "pt-cash"},
                                                                              {"PaymentTypeText", "Cash"},
                                                                              {"Amount", paid},
                                                                              {"TipAmount", 0.0},
                                                                              {"DTStamp", stampAgo(minutes / 2)},
                                                                              {"IsCancelled", false},
                                                                              {"IsPartialPayment", false}}})
                                                             : json::array()},
                           {"DineInData", {{"TableId", tableId}, {"NumberOfPersons", persons}, {"TableTempText", tempText},
                                           {"PlateOrderNumber", 2}}},
                           {"OrderProducts", lines}};
        // Only orders not yet printed carry a warning, here hall-5 and terrace-3.
        if (!printed) orders[tableId]["WarningMessage"] = DemoBackend::orderFormWarning();
    };
    // The garden is full.
    seed("garden-1", json::array({line("p-souvlaki", 2, 9.5, 2), line("p-beer", 2, 5.0, 1)}), 55, true, 2, 0);
    seed("garden-2", json::array({line("p-greek-salad", 1, 8.5, 1)}), 35, true, 2, 0);
    seed("garden-3", json::array({line("p-baklava", 3, 4.5, 3)}), 25, true, 3, 0);
    seed("hall-2", json::array({line("p-moussaka", 2, 12.0, 2), line("p-water", 2, 1.0, 1)}), 47, true, 2, 0);
    seed("hall-5", json::array({line("p-greek-salad", 1, 8.5, 1), line("p-souvlaki", 3, 9.5, 2)}), 95, false, 4, 10);
    seed("hall-8", json::array({line("p-beer", 6, 5.0, 1)}), 20, true, 8, 0, "Maria's party");
    seed("terrace-3", json::array({line("p-cappuccino", 2, 3.2, 1)}), 12, false, 0, 0);
    seed("bar-1", json::array({line("p-espresso", 1, 2.0, 1)}), 130, true, 1, 0);

    // Two orders carry a customer: a person at the party's table, a company on the terrace.
    json &customers = b.state()["customers"];
    if (!customers.is_object()) customers = json::object();
    // Stores the customer unless the id is already known, then ties it to the table's order unless
    // that order already has a customer.
    auto link = [&](const std::string &tableId, const json &customer) {
        const std::string id = customer["Id"].get<std::string>();
        if (!customers.contains(id)) customers[id] = customer;
        if (orders.contains(tableId) && !orders[tableId].contains("CustomerId")) {
            orders[tableId]["CustomerId"] = id;
            // The order embeds a copy of the stored customer, not of the argument, so an entry
            // already kept under this id wins over the sample data. A later change in "customers"
            // does not reach this copy by itself.
            orders[tableId]["Customer"] = customers[id];
        }
    };
    link("hall-8", {{"Id", "cu-papadopoulou"}, {"FirstName", "Maria"}, {"LastName", "Papadopoulou"},
                    {"Email", "maria@example.com"}, {"Phone", ""}, {"Mobile", "6971234567"}, {"IsCompany", false},
                    {"Notes", ""}, {"Active", true}});
    link("terrace-3", {{"Id", "cu-lemoni"}, {"FirstName", ""}, {"LastName", "Kafeneio Lemoni"},
                       {"Email", "info@lemoni.example"}, {"Phone", "2310123456"}, {"IsCompany", true}, {"Notes", ""},
                       {"Active", true}});
}

// A missing key, a value that is not a string and an o that is no object all give an empty string,
// since find returns end() for each non-object. Callers therefore can't tell a missing text from
// an empty one.
std::string str(const json &o, const char *key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// ---- moving, splitting and merging -------------------------------------------------------------------------

double num(const json &o, const char *key, double fallback = 0.0) {
    const auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<double>() : fallback;
}

// Rounds to whole cents, halves away from zero, which keeps the rest of a division or a long sum
// out of the stored prices: 9.333 becomes 9.33.
double round2(double v) { return std::round(v * 100.0) / 100.0; }

// Takes the first 8 hex digits of a random UUID, the group before its first hyphen.
std::string newId(const char *prefix) {
    return prefix + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toStdString();
}

// The table-changing routes return this before they write any order, so a refusal leaves the order
// book as it was.
ScriptedReply refused(const char *code) { return ScriptedReply::json({{"ErrorCode", code}}, 400); }

// Replaces a missing or malformed order book with an empty object, so callers can look up and
// insert by table id. The result refers to the state itself, so writing through it changes what
// the other routes see.
json &ordersOf(DemoBackend &b) {
    json &orders = b.state()["orders"];
    if (!orders.is_object()) orders = json::object();
    return orders;
}

// Adds an id only when it is absent, so the list holds no duplicates and erasing a single match is
// enough to clear the mark.
void setBusy(DemoBackend &b, const std::string &id, bool busy) {
    json &list = b.state()["busyTables"];
    if (!list.is_array()) list = json::array();
    const auto it = std::find(list.begin(), list.end(), id);
    if (busy && it == list.end()) list.push_back(id);
    if (!busy && it != list.end()) list.erase(it);
}

// Totals from the lines' own prices (a moved unit keeps the price it was ordered at).
void total(json &order) {
    double sum = 0.0;
    for (const auto &l : order["OrderProducts"]) sum += num(l, "TotalProductsPrice");
    order["TotalPrice"] = round2(sum);
    order["CalculatedPrice"] = round2(sum);
    order["TotalPriceBeforeDiscounts"] = round2(sum);
    order["RemainingPrice"] = round2(sum - num(order, "PaidAmount"));
}

// The order starts without lines or totals; the caller adds the lines and then calls total().
// PaidAmount starts at 0 because payments stay with the order the lines are taken from.
json newOrderFor(const std::string &tableId) {
    return {{"Id", newId("ord-")},
            {"OrderOrigin", 2},
            {"OrderStatus", 1},
            {"Language", 2},
            {"DTInitial", QDateTime::currentDateTime().toString(Qt::ISODate).toStdString()},
            {"IsPrinted", true},
            {"PaidAmount", 0.0},
            {"PaymentTypeHistories", json::array()},
            {"DineInData", {{"TableId", tableId}, {"NumberOfPersons", 0}, {"TableTempText", ""}}},
            {"OrderProducts", json::array()}};
}

// A line joining another order gets ids of its own, so two orders' lines never share one.
json freshLine(json line) {
    line["Id"] = newId("line-");
    line["CartId"] = newId("cart-");
    return line;
}


} // namespace

namespace DemoTables {
// A table as the server sends it: status, persons, temporary name, stamp and order follow the table's order.
json tableReply(DemoBackend &b, const json &table) {
    json t = table;
    const std::string id = str(table, "Id");
    const json &orders = b.state()["orders"];
    const bool ordered = orders.is_object() && orders.contains(id);
    const json &busy = b.state()["busyTables"];
    // Either source is enough: an order, or a mark in busyTables left by a move. The status is
    // then 2 for occupied and 1 for free, and MoveTable relies on that 1.
    const bool occupied = ordered || (busy.is_array() && std::find(busy.begin(), busy.end(), id) != busy.end());
    t["TableStatus"] = occupied ? 2 : 1;
    if (ordered) {
        const json &order = orders[id];
        t["DineInOrder"] = order;
        t["OnGoingOrderTotal"] = order.value("TotalPrice", 0.0);
        if (order.contains("DTInitial")) t["DTStampOrderCreated"] = order["DTInitial"];
        const json dineIn = order.value("DineInData", json::object());
        if (dineIn.contains("NumberOfPersons")) t["NumberOfPersons"] = dineIn["NumberOfPersons"];
        // The order's temporary name wins only when it is not empty; otherwise the name kept on
        // the table itself stays in the reply.
        if (!str(dineIn, "TableTempText").empty()) t["TempText"] = dineIn["TableTempText"];
    } else {
        // A free table, or one that is only marked busy, gets an explicit null for its order, so
        // the key is present in both cases.
        t["DineInOrder"] = nullptr;
        t["NumberOfPersons"] = t.value("NumberOfPersons", 0);
    }
    return t;
}

json categoryReply(DemoBackend &b, const json &category) {
    json c = category;
    // The copied tables are dropped first, otherwise each one would appear twice, once raw and
    // once as a reply.
    c["Tables"] = json::array();
    for (const auto &t : category.value("Tables", json::array())) c["Tables"].push_back(tableReply(b, t));
    return c;
}

// The stored table with the id, or null.
json *findTable(DemoBackend &b, const std::string &id) {
    for (auto &category : b.state()["tables"])
        for (auto &t : category["Tables"])
            if (str(t, "Id") == id) return &t;
    return nullptr;
}

// Removes the order and the temporary name, and does nothing for parts that are already gone. It
// leaves busyTables alone, so the caller decides with setBusy whether the table really becomes
// free.
void release(DemoBackend &b, const std::string &tableId) {
    json &orders = b.state()["orders"];
    if (orders.is_object()) orders.erase(tableId);
    if (json *t = findTable(b, tableId)) t->erase("TempText");
}

// Falls back to the id when the table is unknown or has no names, so a caller showing the result
// still has something to print for such a table.
std::string tableName(DemoBackend &b, const std::string &tableId, int languageId) {
    const json *table = findTable(b, tableId);
    if (!table) return tableId;
    const json led = DemoBackend::ledBy(table->value("Text", json::array()), languageId);
    return led.empty() ? tableId : str(led.front(), "Text");
}
} // namespace DemoTables

namespace {
bool isTable(DemoBackend &b, const std::string &id) { return !id.empty() && DemoTables::findTable(b, id); }

// The initializer runs during static initialization and hands the setup function to DemoRoutes;
// the bool exists only to trigger that. The handlers below hold the backend by reference, so it
// must outlive the routes registered here.
const bool registered = DemoRoutes::add("tables", [](DemoBackend &b) {
    auto &s = b.server();
    // The plan is created only when no table array exists, so changes already in the state
    // survive.
    if (!b.state()["tables"].is_array()) b.state()["tables"] = plan();
    seedOrders(b);

    s.on("GET", "TableCategory/GetAll", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        json list = json::array();
        // Replies are built anew on each request, so an order added or removed elsewhere shows up
        // without any update to the plan.
        for (const auto &category : b.state()["tables"]) list.push_back(DemoTables::categoryReply(b, category));
        return ScriptedReply::json(DemoBackend::ledBy(std::move(list), b.languageOf(r)));
    });

    s.onPrefix("GET", "TableCategory/GetById/", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const std::string id = r.lastSegment().toStdString();
        for (const auto &category : b.state()["tables"])
            if (str(category, "Id") == id)
                return ScriptedReply::json(DemoBackend::ledBy(DemoTables::categoryReply(b, category), b.languageOf(r)));
        return ScriptedReply::json({{"ErrorCode", "CategoryNotFound"}}, 404);
    });

    // The client asks for "Table/GetById//<id>"; the id is the last segment either way.
    s.onPrefix("GET", "Table/GetById/", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        if (const json *t = DemoTables::findTable(b, r.lastSegment().toStdString()))
            return ScriptedReply::json(DemoBackend::ledBy(DemoTables::tableReply(b, *t), b.languageOf(r)));
        return ScriptedReply::json({{"ErrorCode", "TableNotFound"}}, 404);
    });

    s.on("PUT", "Table/SetTempTextOfTable", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        // A body that is no object gives an empty id, which matches no table of the plan and ends
        // in the 404 below.
        const std::string id = body.is_object() ? str(body, "TableId") : std::string();
        json *t = DemoTables::findTable(b, id);
        if (!t) return ScriptedReply::json({{"ErrorCode", "TableNotFound"}}, 404);
        const std::string tempText = str(body, "TempText");
        if (tempText.empty()) t->erase("TempText");
        else (*t)["TempText"] = tempText;
        json &orders = b.state()["orders"];
        // The order's name must change too, because tableReply prefers it: an old name left in the
        // order would hide the new one. An empty text clears both places.
        if (orders.is_object() && orders.contains(id)) orders[id]["DineInData"]["TableTempText"] = tempText;
        return ScriptedReply::json(true);
    });
    // The whole order goes to a free table; the source is freed unless the client asks to keep it occupied.
    s.on("POST", "DineIn/MoveTable", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        if (!body.is_object()) return refused("BadRequest");
        const std::string a = str(body, "tableAId"), target = str(body, "tableBId");
        json &orders = ordersOf(b);
        if (!isTable(b, a) || !isTable(b, target) || a == target) return refused("TableNotFound");
        if (!orders.contains(a)) return refused("NoOrderOnTable");
        // Asking tableReply covers both reasons for being occupied, so a target without an order
        // but still marked busy is refused as well.
        if (DemoTables::tableReply(b, *DemoTables::findTable(b, target))["TableStatus"] != 1)
            return refused("TableNotAvailable");
        // The order keeps its id, lines, payments and customer; only the table id inside it
        // changes. It is stored under the target before release erases the source's entry.
        json order = orders[a];
        order["DineInData"]["TableId"] = target;
        orders[target] = order;
        DemoTables::release(b, a);
        setBusy(b, target, false);
        // A missing flag counts as true and frees the source. With false, moving hall-5 to hall-1
        // leaves hall-5 at status 2 with a null order, and only the busy mark keeps it occupied.
        setBusy(b, a, !body.value("SetTableAasAvailable", true));
        return ScriptedReply::json(true);
    });

    // One unit of a line per occurrence of its id goes to the target's order, made or joined. Refused when an
    // id is unknown, a line would give more units than it has, or the source would keep no unpaid unit.
    s.on("POST", "DineIn/SplitTable", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        if (!body.is_object() || !body["orderProductIdsForRemove"].is_array()) return refused("BadRequest");
        const std::string a = str(body, "tableAId"), target = str(body, "tableBId");
        json &orders = ordersOf(b);
        if (!isTable(b, a) || !isTable(b, target) || a == target) return refused("TableNotFound");
        if (!orders.contains(a)) return refused("NoOrderOnTable");
        // Repeated ids are counted: x, x, y becomes two units of x and one of y. The map is
        // sorted, so lines move in order of their ids and not in the order the client sent.
        std::map<std::string, int> units;
        for (const auto &id : body["orderProductIdsForRemove"]) {
            if (!id.is_string()) return refused("BadRequest");
            ++units[id.get<std::string>()];
        }
        if (units.empty()) return refused("NothingToSplit");
        // All changes below are made to this copy, so the late UseMove refusal can still return
        // without having touched the stored order.
        json source = orders[a];
        json &lines = source["OrderProducts"];
        // Every id is checked before the first line changes. Only lines with status 3 may be
        // split, and a line of 3 units refuses a count of 4.
        for (const auto &[id, count] : units) {
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const json &l) {
                return str(l, "Id") == id && num(l, "OrderProductStatus") == 3;
            });
            if (line == lines.end()) return refused("OrderProductNotFound");
            if (count > num(*line, "Quantity", 1.0)) return refused("TooManyUnits");
        }
        json moved = json::array();
        for (const auto &[id, count] : units) {
            // The line is looked up again for each id, because erasing an earlier line from the
            // array makes older iterators invalid.
            auto line = std::find_if(lines.begin(), lines.end(), [&](const json &l) { return str(l, "Id") == id; });
            const double quantity = num(*line, "Quantity", 1.0);
            // The unit price comes from the line's own total: 28.5 for 3 units gives 9.5, so
            // moving 2 puts 19.0 on the new line and leaves 9.5 on the old one. A zero quantity
            // would otherwise divide by zero.
            const double unit = quantity > 0 ? num(*line, "TotalProductsPrice") / quantity : 0.0;
            json part = freshLine(*line);
            part["Quantity"] = count;
            part["TotalProductsPrice"] = round2(unit * count);
            part["FinalProductPrice"] = round2(unit * count);
            moved.push_back(part);
            // A line whose units all move is removed, so no line with quantity 0 stays behind.
            if (count == quantity) {
                lines.erase(line);
            } else {
                (*line)["Quantity"] = int(quantity) - count; // integers: the client reads no 2.0 as a quantity
                (*line)["TotalProductsPrice"] = round2(unit * (quantity - count));
                (*line)["FinalProductPrice"] = round2(unit * (quantity - count));
            }
        }
        // Lines with another status don't count here, so an order left with only such lines is
        // refused too. Taking everything away is a job for MoveTable.
        const bool unpaidLeft = std::any_of(lines.begin(), lines.end(), [](const json &l) {
            return num(l, "OrderProductStatus") == 3 && num(l, "Quantity", 1.0) > 0;
        });
        if (!unpaidLeft) return refused("UseMove");
        // Unlike a move, a split may go to a table that already has an order; its lines, payments
        // and customer then stay and the new lines are added at the end.
        json joined = orders.contains(target) ? orders[target] : newOrderFor(target);
        for (auto &part : moved) joined["OrderProducts"].push_back(part);
        // Both orders changed, so both need new totals. What was paid stays with the source.
        total(source);
        total(joined);
        orders[a] = source;
        orders[target] = joined;
        // The target is now occupied through its order; a leftover busy mark would keep it
        // occupied after that order is gone.
        setBusy(b, target, false);
        return ScriptedReply::json(true);
    });

    // Table A's order joins table B's (or becomes it on a free table); table A is freed.
    s.on("POST", "DineIn/MergeTable", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        if (!body.is_object()) return refused("BadRequest");
        // This route spells the keys TableAId and TableBId, while move and split read tableAId and
        // tableBId. JSON keys are case-sensitive, so the spellings can't be swapped.
        const std::string a = str(body, "TableAId"), target = str(body, "TableBId");
        json &orders = ordersOf(b);
        if (!isTable(b, a) || !isTable(b, target) || a == target) return refused("TableNotFound");
        if (!orders.contains(a)) return refused("NoOrderOnTable");
        json source = orders[a];
        json joined;
        if (orders.contains(target)) {
            // The target's order is the base, so its id, start time, customer and temporary name
            // are the ones that remain.
            joined = orders[target];
            for (const auto &l : source["OrderProducts"]) joined["OrderProducts"].push_back(freshLine(l));
            for (const auto &p : source.value("PaymentTypeHistories", json::array()))
                joined["PaymentTypeHistories"].push_back(p);
            // Payments have to be added up before total() runs, as RemainingPrice is worked out
            // from PaidAmount. Merging hall-5 (37.0, 10 paid, 4 persons) into hall-2 (26.0, 2
            // persons) gives 63.0 with 53.0 remaining and 6 persons.
            joined["PaidAmount"] = round2(num(joined, "PaidAmount") + num(source, "PaidAmount"));
            const json dineIn = source.value("DineInData", json::object());
            joined["DineInData"]["NumberOfPersons"] =
                int(num(joined["DineInData"], "NumberOfPersons") + num(dineIn, "NumberOfPersons"));
        } else {
            // Without an order on the target, the source's order passes over whole, with its own
            // id, line ids and payments.
            joined = source;
            joined["DineInData"]["TableId"] = target;
        }
        total(joined);
        // The joined order is stored before release erases the source's entry, so the lines are
        // never missing from both tables.
        orders[target] = joined;
        DemoTables::release(b, a);
        setBusy(b, target, false);
        if (body.value("SetTableAasAvailable", true)) setBusy(b, a, false);
        return ScriptedReply::json(true);
    });
});
} // namespace
