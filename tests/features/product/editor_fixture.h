/*
 * Answers the product editor's requests from scripted data and puts the shared view models into a
 * known state, so that tests can run loading, pricing and saving from end to end. A suite starts
 * the backend's server once and calls reset() before each test, which registers the routes, points
 * the authentication state at that server and empties the orders. selectTable() then stores a
 * table reply and loads it, and load() opens a product in the editor. The reply data and failure
 * switches in EditorBackend are read when a request arrives, so a test may change them after
 * reset().
 */
#pragma once
// A scripted back end for the product editor: "Product/GetById" from a small catalogue (with the order type
// each request asked for), the line pricing request, and tables with their server orders.

#include <QSignalSpy>
#include <QtTest>
#include <map>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "cart_state.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"
#include "product_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace EditorFixture {

// Tests and view models meet on the instances ServiceLocator hands out, so whatever one test
// leaves in them has to be undone by reset().
inline AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
inline OrderViewModel *order() { return ServiceLocator::get<OrderViewModel>(); }
inline TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }
inline ProductViewModel *editor() { return ServiceLocator::get<ProductViewModel>(); }

inline json texts(const char *english, const char *abbreviation = nullptr) {
    json e = {{"Language", 1}, {"Text", english}};
    // The key is left out entirely when there is no abbreviation, so a size without one is parsed
    // from JSON that lacks the field.
    if (abbreviation) e["Abbreviation"] = abbreviation;
    return json::array({e});
}

// p-salad: two sizes, extras with qualifiers, plate po-2; p-lamb: a weight size and a portion; p-water: one size,
// no extras, no plate order.
inline json catalogue() {
    json salad = {{"Id", "p-salad"},
                  {"Text", json::array({{{"Language", 1}, {"Text", "Greek salad"}, {"Allergens", "Milk"}}})},
                  {"DefaultPlateOrderId", "po-2"},
                  {"Sizes", json::array({{{"ProductSizeId", "s-small"}, {"Price", 6.0}, {"SizeText", texts("Small")}},
                                         {{"ProductSizeId", "s-large"}, {"Price", 9.0}, {"SizeText", texts("Large")}}})},
                  {"Modifiers", json::array({{{"Id", "m-feta"}, {"Price", 1.5}, {"Text", texts("Feta")}},
                                             {{"Id", "m-onion"}, {"Price", 0}, {"Text", texts("Onion")}}})},
                  {"Qualifiers", json::array({{{"Id", "q-extra"}, {"Text", texts("Extra")}, {"PriceFactor", 2.0}},
                                              {{"Id", "q-side"}, {"Text", texts("On the side")}}})},
                  {"HasModifiers", true},
                  {"HasWeight", false}};
    json lamb = {{"Id", "p-lamb"},
                 {"Text", texts("Lamb chops")},
                 {"Sizes", json::array({{{"ProductSizeId", "s-kg"}, {"Price", 38.0}, {"IsWeight", true},
                                         {"SizeText", texts("By the kilo", "kg")}},
                                        {{"ProductSizeId", "s-portion"}, {"Price", 11.0}, {"SizeText", texts("Portion")}}})},
                 {"HasModifiers", false},
                 {"HasWeight", true}};
    json water = {{"Id", "p-water"},
                  {"Text", texts("Water")},
                  {"Sizes", json::array({{{"ProductSizeId", "s-bottle"}, {"Price", 1.0}, {"SizeText", texts("Bottle")}}})}};
    // The order matters: the tests pick the lamb as catalogue()[1] and tap its sizes by position,
    // 0 for the kilo and 1 for the portion.
    return json::array({salad, lamb, water});
}

// The routes capture this, so a backend must stay at its address once install() has run; copying
// it would leave the handlers reading the old object.
struct EditorBackend {
    TestServer server;
    // Keyed by table id; each value is the complete reply, and an id without an entry gets a 404.
    std::map<QString, json> tables;
    bool productFails = false;
    // Delays successful product replies only; the 500 and 404 answers go out without it.
    int productDelayMs = 0;

    // Clears routes, recorded requests, tables and switches before registering, so nothing set by
    // an earlier test reaches the next one.
    void install() {
        server.clearRoutes();
        server.clearRequests();
        tables.clear();
        productFails = false;
        productDelayMs = 0;
        server.on("POST", "Product/GetById", [this](const RecordedRequest &r) {
            if (productFails) return ScriptedReply::json({{"ErrorCode", "Broken"}}, 500);
            // catalogue() builds fresh JSON on each call and the loop copies each product, so the
            // order type written below ends up in this reply alone.
            for (auto product : catalogue())
                if (product["Id"] == r.json().value("id", std::string())) {
                    // The reply tells which order type it was priced for.
                    product["Text"][0]["ShortDescription"] = r.json().value("orderTypeId", std::string());
                    ScriptedReply reply = ScriptedReply::json(product);
                    reply.delayMs = productDelayMs;
                    return reply;
                }
            return ScriptedReply::json({{"ErrorCode", "NotFound"}}, 404);
        });
        // Size price x quantity plus the extras, as the sample restaurant prices a line.
        server.on("POST", "Takeaway/PricingOrderProduct", [](const RecordedRequest &r) {
            // Example: two large salads with feta counted once at qualifier factor 2.0 give 9.0 +
            // 1.5 x 1 x 2.0 = 12.0 per unit, so the reply is 24.0.
            const json line = r.json();
            // Stays 0 when the product or size id matches nothing, so such a line is priced by its
            // extras alone. The line's weight is not read at all.
            double unit = 0;
            for (const auto &p : catalogue())
                if (p["Id"] == line.value("ProductId", std::string()))
                    for (const auto &s : p["Sizes"])
                        if (s["ProductSizeId"] == line.value("ProductSizeId", std::string())) unit = s["Price"].get<double>();
            if (line.contains("OrderProductModifiers"))
                for (const auto &m : line["OrderProductModifiers"])
                    unit += m.value("FinalPrice", 0.0) * m.value("Quantity", 1) * m.value("QualifierPriceFactor", 1.0);
            return ScriptedReply::json(unit * line.value("Quantity", 1));
        });
        server.onPrefix("GET", "Table/GetById/", [this](const RecordedRequest &r) {
            const auto it = tables.find(r.lastSegment());
            if (it == tables.end()) return ScriptedReply::json({{"ErrorCode", "NotFound"}}, 404);
            return ScriptedReply::json(it->second);
        });
    }

    // Matches the whole path, so a table request has to be asked for with its id included. The
    // result holds copies, which stay valid after the server's list is cleared.
    std::vector<RecordedRequest> requestsTo(const QString &path) const {
        std::vector<RecordedRequest> out;
        for (const auto &r : server.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
};

// An origin refers to its order type by id, not by Value: origin 1 defaults to "ot-take", whose
// own Value is 2. Without plate orders the key is missing rather than an empty list.
inline InitialDataModel initialData(bool withPlateOrders = true) {
    json data = {{"OrderOrigins", json::array({{{"Value", 1}, {"DefaultOrderTypeId", "ot-take"}},
                                               {{"Value", 2}, {"DefaultOrderTypeId", "ot-dine"}}})},
                 {"OrderTypes", json::array({{{"Id", "ot-dine"}, {"Value", 1}, {"Text", json::array({{{"Language", 1}, {"Text", "Dine in"}}})}},
                                             {{"Id", "ot-take"}, {"Value", 2}, {"Text", json::array({{{"Language", 1}, {"Text", "Take away"}}})}}})}};
    if (withPlateOrders)
        data["PlateOrders"] = json::array({{{"Id", "po-1"}, {"Value", 0}, {"Text", json::array({{{"Language", 1}, {"Text", "First"}}})}},
                                           {{"Id", "po-2"}, {"Value", 1}, {"Text", json::array({{{"Language", 1}, {"Text", "Second"}}})}}});
    return InitialDataModel::fromJson(data).value();
}

// "WINDOW" is listed twice on purpose of the tag tests, which expect each tag to be offered once.
// The order's id is derived from the table's, so "T1" carries order "srv-T1".
inline json tableReply(const char *id, json lines = json::array()) {
    return {{"Id", id},
            {"Text", json::array({{{"Language", 1}, {"Text", id}}})},
            {"TagTexts", json::array({"WINDOW", "WINDOW", "VIP"})},
            {"DineInOrder", {{"Id", std::string("srv-") + id}, {"OrderOrigin", 2}, {"OrderStatus", 1},
                             {"DineInData", {{"TableId", id}}}, {"OrderProducts", lines}}}};
}

// The server must already be started, because its base URL is read here and handed to the
// authentication state.
inline void reset(EditorBackend &backend) {
    backend.install();
    ServiceLocator::get<AuthStateManager>()->setApiUrl(backend.server.baseUrl());
    ServiceLocator::get<AuthStateManager>()->setToken(QStringLiteral("user-token"));
    order()->setCurrentOrdersValue({});
    order()->setCurrentTakeawayOrdersValue({});
    tables()->resetTableCategory();
    editor()->clearProduct();
    app()->setInitialData(initialData());
    app()->setModeValue(QStringLiteral("dineIn"));
    app()->setIsMobile(false);
}

// The reply is stored before the table is requested, since the route looks it up on arrival.
// Clearing the requests at the end leaves a test with just the ones it causes itself.
inline void selectTable(EditorBackend &backend, const QString &id, json lines = json::array()) {
    backend.tables[id] = tableReply(id.toUtf8().constData(), std::move(lines));
    tables()->setSelectedTableValue(id);
    TestSupport::await(tables()->getTableById());
    backend.server.clearRequests();
}

// Waits for the load and returns its result. Both strings are read as Latin-1, so a mode with
// Greek letters cannot be passed through here.
inline bool load(const char *mode, const char *productId, ProductLoadOptions options = {}) {
    return TestSupport::await(editor()->getProductById(QString::fromLatin1(mode), QString::fromLatin1(productId), options));
}

} // namespace EditorFixture
