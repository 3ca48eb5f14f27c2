#pragma once
// A scripted back end for the order store's stories: tables with their server orders, the line pricing
// request and the order post, all on the real local test server; plus a small catalogue and initial data.

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include <map>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "cart_state.h"
#include "dine_in_order_state.h"
#include "order_access_state.h"
#include "order_viewmodel.h"
#include "catalogue_rules.h"
#include "product_category_viewmodel.h"
#include "product_viewmodel.h"
#include "table_category_viewmodel.h"
#include "takeaway_order_state.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

struct OrderBackend {
    TestServer server;
    std::map<QString, json> tables; // table id -> table reply ("DineInOrder" holds the server's order)
    double unitPrice = 2.5;         // a line's price is unitPrice * quantity
    int priceDelayMs = 0;
    int tableDelayMs = 0;
    std::map<QString, int> priceDelayFor; // product id -> delay of its price, instead of priceDelayMs
    bool priceFails = false;
    // The reply to "DineIn/Order"; by default the posted order comes back with an id.
    std::function<ScriptedReply(const RecordedRequest &)> placeReply;

    void install() {
        server.clearRoutes();
        server.clearRequests();
        tables.clear();
        unitPrice = 2.5;
        priceDelayMs = 0;
        tableDelayMs = 0;
        priceDelayFor.clear();
        priceFails = false;
        placeReply = [](const RecordedRequest &r) {
            json stored = r.json();
            stored["Id"] = "ord-1";
            return ScriptedReply::json(stored);
        };
        server.onPrefix("GET", "Table/GetById/", [this](const RecordedRequest &r) {
            const auto it = tables.find(r.lastSegment());
            if (it == tables.end()) return ScriptedReply::json({{"ErrorCode", "NotFound"}}, 404);
            ScriptedReply reply = ScriptedReply::json(it->second);
            reply.delayMs = tableDelayMs;
            return reply;
        });
        server.on("POST", "Takeaway/PricingOrderProduct", [this](const RecordedRequest &r) {
            ScriptedReply reply = priceFails ? ScriptedReply::json({{"ErrorCode", "Pricing"}}, 500)
                                             : ScriptedReply::json(unitPrice * r.json().value("Quantity", 1));
            const auto delay = priceDelayFor.find(QString::fromStdString(r.json().value("ProductId", std::string())));
            reply.delayMs = delay != priceDelayFor.end() ? delay->second : priceDelayMs;
            return reply;
        });
        server.on("POST", "DineIn/Order", [this](const RecordedRequest &r) { return placeReply(r); });
        // The pages the stories pass through load their plan and catalogue: an empty one, not a failure.
        server.on("GET", "ProductCategory/GetAll", ScriptedReply::json(json::array()));
        server.on("GET", "TableCategory/GetAll", ScriptedReply::json(json::array()));
    }

    std::vector<RecordedRequest> requestsTo(const QString &path) const {
        std::vector<RecordedRequest> out;
        for (const auto &r : server.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
};

namespace OrderFixture {

inline AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
inline OrderViewModel *order() { return ServiceLocator::get<OrderViewModel>(); }
inline TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }
inline CartState *cart() { return ServiceLocator::get<CartState>(); }
inline DineInOrderState *dineIn() { return ServiceLocator::get<DineInOrderState>(); }
inline ProductViewModel *editor() { return ServiceLocator::get<ProductViewModel>(); }
inline ProductCategoryViewModel *catalogue() { return ServiceLocator::get<ProductCategoryViewModel>(); }

inline SizeModel size(const char *id, double price) {
    SizeModel s;
    s.productSizeId = QString::fromLatin1(id);
    s.price = price;
    return s;
}

inline CatalogueProductModel product(const char *id, std::vector<SizeModel> sizes, std::optional<QString> plate) {
    CatalogueProductModel p;
    p.id = QString::fromLatin1(id);
    p.sizes = std::move(sizes);
    p.defaultPlateOrderId = std::move(plate);
    return p;
}

// p-salad: two sizes, plate "po-2"; p-soup: plate not among the plate orders; p-water: no plate.
inline std::vector<CatalogueProductModel> sampleCatalogue() {
    return {product("p-salad", {size("s-small", 6.0), size("s-large", 9.0)}, QStringLiteral("po-2")),
            product("p-soup", {size("s-bowl", 5.0)}, QStringLiteral("po-missing")),
            product("p-water", {size("s-bottle", 1.0)}, std::nullopt)};
}

inline InitialDataModel sampleInitialData() {
    InitialDataModel data;
    PlateOrdersModel first, second;
    first.id = QStringLiteral("po-1");
    first.value = 0;
    second.id = QStringLiteral("po-2");
    second.value = 1;
    data.plateOrders = std::vector<PlateOrdersModel>{first, second};
    OrderOriginsModel takeaway, dine;
    takeaway.value = 1;
    takeaway.defaultOrderTypeId = QStringLiteral("ot-take");
    dine.value = 2;
    dine.defaultOrderTypeId = QStringLiteral("ot-dine");
    data.orderOrigins = std::vector<OrderOriginsModel>{takeaway, dine};
    return data;
}

inline json sentLine(const char *id, const char *cartId, const char *productId, int status = 3, int quantity = 1) {
    return {{"Id", id},           {"CartId", cartId},
            {"ProductId", productId}, {"ProductSizeId", "s-bowl"},
            {"OrderProductStatus", status}, {"Quantity", quantity},
            {"OrderTypeId", "ot-dine"}, {"Comments", "no salt"},
            {"TotalProductsPrice", 5.0 * quantity}, {"DineInOrderProductData", {{"PlateOrder", 1}}},
            {"OrderProductModifiers", json::array({{{"ModifierId", "m-bread"}, {"Quantity", 1}}})}};
}

inline json tableReply(const char *id, json lines = nullptr, json extra = json::object()) {
    json table = {{"Id", id}, {"Text", json::array({{{"Language", 1}, {"Text", id}}})}, {"OrderTypeIds", {"ot-table"}}};
    if (!lines.is_null())
        table["DineInOrder"] = {{"Id", std::string("srv-") + id}, {"OrderOrigin", 2}, {"OrderStatus", 1},
                                {"DineInData", {{"TableId", id}}}, {"OrderProducts", lines}};
    table.update(extra);
    return table;
}

// Selects the table as the table plan does: its id and the record of the table store's last load.
inline void selectTable(OrderBackend &backend, const QString &id) {
    tables()->setSelectedTableValue(id);
    TestSupport::await(tables()->getTableById());
    backend.server.clearRequests();
}

// Back to a fresh start for every story.
inline void reset(OrderBackend &backend) {
    backend.install();
    ServiceLocator::get<AuthStateManager>()->setApiUrl(backend.server.baseUrl());
    ServiceLocator::get<AuthStateManager>()->setToken(QStringLiteral("user-token"));
    order()->setCurrentOrdersValue({});
    TestSupport::await(order()->resetOrders());
    order()->setIsLoadingValue(false);
    order()->setIsCalculating(false);
    tables()->resetTableCategory();
    cart()->clearCart();
    editor()->clearProduct();
    catalogue()->setProductList(catalogue_rules::shareProducts(sampleCatalogue()));
    app()->setInitialData(sampleInitialData());
    app()->setModeValue(QStringLiteral("dineIn"));
    AppSettingsModel settings = app()->appSettings();
    settings.placeOrderRedirectToCategories = true;
    TestSupport::await(app()->setAppSettings(settings));
}

// Waits until the reloads that the actions so far started without waiting have ended: the table has been
// read at least once, and the order and table stores have then stayed idle, with no further read of the
// table, for a moment. How many reads that took (reads in flight are shared, and the table store takes the
// order load's reply) is not what is waited for.
inline void settle(OrderBackend &backend) {
    const auto tableReads = [&backend] {
        return int(std::count_if(backend.server.requests().begin(), backend.server.requests().end(),
                                 [](const RecordedRequest &r) { return r.path.startsWith("Table/GetById"); }));
    };
    QTRY_VERIFY_WITH_TIMEOUT(tableReads() >= 1, 10000);
    int seen = -1;
    QElapsedTimer idleFor;
    const auto quiet = [&] {
        const bool idle = !tables()->isServiceRequestLoading() && !order()->loadingOrder() && !order()->isLoading();
        if (!idle || tableReads() != seen) {
            seen = tableReads();
            idleFor.restart();
            return false;
        }
        return idleFor.elapsed() > 250;
    };
    QTRY_VERIFY_WITH_TIMEOUT(quiet(), 15000);
}

inline QStringList cartIds(const std::vector<OrderProductModelPtr> &lines) {
    QStringList ids;
    for (const auto &l : lines) ids << l->cartId.value_or(QStringLiteral("?"));
    return ids;
}

inline QStringList productIds(const std::vector<OrderProductModelPtr> &lines) {
    QStringList ids;
    for (const auto &l : lines) ids << l->productId.value_or(QStringLiteral("?"));
    return ids;
}

} // namespace OrderFixture
