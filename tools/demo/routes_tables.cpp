// The sample restaurant's table plan: three rooms with free and occupied tables, one of them under a
// temporary name. A table is occupied while "orders" holds an order for it; the table replies embed that order.
//
// State kept in backend.state():
//   "tables": the table categories, each with its tables (without status or order: both follow "orders")
#include <QDateTime>

#include "demo_backend.h"

using nlohmann::json;

namespace {
json texts(const std::string &en, const std::string &el) {
    return json::array({{{"Language", 1}, {"Text", en}}, {{"Language", 2}, {"Text", el}}, {{"Language", 3}, {"Text", en}}});
}

std::string stampAgo(int minutes) {
    return QDateTime::currentDateTime().addSecs(-60 * minutes).toString(Qt::ISODate).toStdString();
}

json plan() {
    auto tables = [](const std::string &category, const std::string &prefix, const std::string &elPrefix, int count,
                     const std::string &color) {
        json list = json::array();
        for (int i = 1; i <= count; ++i)
            list.push_back({{"Id", category + "-" + std::to_string(i)},
                            {"TableCategoryId", category},
                            {"Color", color},
                            {"SortOrder", i},
                            {"Text", texts(prefix + std::to_string(i), elPrefix + std::to_string(i))},
                            {"TagTexts", json::array()},
                            {"OrderTypeIds", json::array()}});
        return list;
    };
    json hall = tables("hall", "H", "Σ", 10, "#E3F2FD");
    hall[7]["TempText"] = "Maria's party";
    hall[7]["Color"] = "#1565C0";
    json terrace = tables("terrace", "T", "Β", 8, "#E8F5E9");
    terrace[0]["Color"] = "#2E7D32";
    return json::array({{{"Id", "hall"}, {"Text", texts("Main hall", "Κυρίως σάλα")}, {"Color", "#1565C0"}, {"SortOrder", 1}, {"Tables", hall}},
                        {{"Id", "terrace"}, {"Text", texts("Terrace", "Βεράντα")}, {"Color", "#2E7D32"}, {"SortOrder", 2}, {"Tables", terrace}},
                        {{"Id", "bar"}, {"Text", texts("Bar", "Μπαρ")}, {"Color", "#F9A825"}, {"SortOrder", 3},
                         {"Tables", tables("bar", "B", "Μ", 4, "#FFF8E1")}}});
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
    auto seed = [&](const std::string &tableId, json lines, int minutes, bool printed, int persons, double paid,
                    const std::string &tempText = {}) {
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
        if (!printed) orders[tableId]["WarningMessage"] = DemoBackend::orderFormWarning();
    };
    seed("hall-2", json::array({line("p-moussaka", 2, 12.0, 2), line("p-water", 2, 1.0, 1)}), 47, true, 2, 0);
    seed("hall-5", json::array({line("p-greek-salad", 1, 8.5, 1), line("p-souvlaki", 3, 9.5, 2)}), 95, false, 4, 10);
    seed("hall-8", json::array({line("p-beer", 6, 5.0, 1)}), 20, true, 8, 0, "Maria's party");
    seed("terrace-3", json::array({line("p-cappuccino", 2, 3.2, 1)}), 12, false, 0, 0);
    seed("bar-1", json::array({line("p-espresso", 1, 2.0, 1)}), 130, true, 1, 0);
}

std::string str(const json &o, const char *key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

namespace DemoTables {
// A table as the server sends it: status, persons, temporary name, stamp and order follow the table's order.
json tableReply(DemoBackend &b, const json &table) {
    json t = table;
    const std::string id = str(table, "Id");
    const json &orders = b.state()["orders"];
    const bool occupied = orders.is_object() && orders.contains(id);
    t["TableStatus"] = occupied ? 2 : 1;
    if (occupied) {
        const json &order = orders[id];
        t["DineInOrder"] = order;
        t["OnGoingOrderTotal"] = order.value("TotalPrice", 0.0);
        if (order.contains("DTInitial")) t["DTStampOrderCreated"] = order["DTInitial"];
        const json dineIn = order.value("DineInData", json::object());
        if (dineIn.contains("NumberOfPersons")) t["NumberOfPersons"] = dineIn["NumberOfPersons"];
        if (!str(dineIn, "TableTempText").empty()) t["TempText"] = dineIn["TableTempText"];
    } else {
        t["DineInOrder"] = nullptr;
        t["NumberOfPersons"] = t.value("NumberOfPersons", 0);
    }
    return t;
}

json categoryReply(DemoBackend &b, const json &category) {
    json c = category;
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
} // namespace DemoTables

namespace {
const bool registered = DemoRoutes::add("tables", [](DemoBackend &b) {
    auto &s = b.server();
    if (!b.state()["tables"].is_array()) b.state()["tables"] = plan();
    seedOrders(b);

    s.on("GET", "TableCategory/GetAll", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        json list = json::array();
        for (const auto &category : b.state()["tables"]) list.push_back(DemoTables::categoryReply(b, category));
        return ScriptedReply::json(list);
    });

    s.onPrefix("GET", "TableCategory/GetById/", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const std::string id = r.lastSegment().toStdString();
        for (const auto &category : b.state()["tables"])
            if (str(category, "Id") == id) return ScriptedReply::json(DemoTables::categoryReply(b, category));
        return ScriptedReply::json({{"ErrorCode", "CategoryNotFound"}}, 404);
    });

    // The client asks for "Table/GetById//<id>"; the id is the last segment either way.
    s.onPrefix("GET", "Table/GetById/", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        if (const json *t = DemoTables::findTable(b, r.lastSegment().toStdString()))
            return ScriptedReply::json(DemoTables::tableReply(b, *t));
        return ScriptedReply::json({{"ErrorCode", "TableNotFound"}}, 404);
    });

    s.on("PUT", "Table/SetTempTextOfTable", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        const std::string id = body.is_object() ? str(body, "TableId") : std::string();
        json *t = DemoTables::findTable(b, id);
        if (!t) return ScriptedReply::json({{"ErrorCode", "TableNotFound"}}, 404);
        const std::string tempText = str(body, "TempText");
        if (tempText.empty()) t->erase("TempText");
        else (*t)["TempText"] = tempText;
        json &orders = b.state()["orders"];
        if (orders.is_object() && orders.contains(id)) orders[id]["DineInData"]["TableTempText"] = tempText;
        return ScriptedReply::json(true);
    });
});
} // namespace
