// The actions sheet's tiles for each kind of table, the order-type choice, and the discount sheet against the
// local test server: what it shows, what it sends, how it retries a failed rules request; and the two
// failure roads of the order-actions store that must not go unnoticed.
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "order_actions_rules.h"
#include "order_discount_state.h"
#include "order_settings_viewmodel.h"
#include "order_type_choice.h"
#include "order_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

// Registers the type with Qt's meta-type system for the "data" column of tiles_data. The macro
// specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<TableModel>)

namespace {
// Tiles expected for every row of tiles_data, even without a table. Each row names just what comes
// on top of them.
const QStringList kAlways{"orderAnalysis", "orderType", "persons", "linkCustomer", "createCustomer"};

// The id is made from the status, "l3" for status 3, so two lines of the same status would share
// an id.
json line(int status) { return {{"Id", QStringLiteral("l%1").arg(status).toStdString()}, {"OrderProductStatus", status}}; }

// The amount is fixed because the tile rule is tested on the partial flag alone.
json payment(bool partial) { return {{"Amount", 5.0}, {"IsPartialPayment", partial}}; }

// Without an order the "DineInOrder" key is left out altogether, not sent as null.
std::optional<TableModel> table(int status, std::optional<json> order = std::nullopt) {
    json t = {{"Id", "t1"}, {"TableStatus", status}};
    if (order) t["DineInOrder"] = *order;
    return TableModel::fromJson(t);
}

// The defaults describe an order with a language and no payments. Passing false leaves the
// "Language" key out, which the receipt language tile depends on.
json order(json lines, json payments = json::array(), bool language = true) {
    json o = {{"Id", "o-1"}, {"OrderProducts", lines}, {"PaymentTypeHistories", payments}};
    if (language) o["Language"] = 1;
    return o;
}

// Only the permission for the total order and the list vary. "DiscountOnOrderProducts" stays true,
// so the row without permission shows that this flag alone does not open the sheet.
json rules(bool allowed, json types) {
    return {{"DiscountOnTotalOrder", allowed}, {"DiscountOnOrderProducts", true}, {"AdHocDiscount", false},
            {"DiscountTypes", types}};
}

// The order matters, since choose() takes an index: 0 is the 10 percent entry of type 1, 1 is the
// 5 euro entry of type 2.
const json kTypes = json::array({{{"Id", "d10"}, {"Text", "10%"}, {"Amount", 10}, {"Type", 1}},
                                 {{"Id", "d5"}, {"Text", "5€"}, {"Amount", 5}, {"Type", 2}}});
} // namespace

// Every test works on the same stores, fetched once from the ServiceLocator, so init() puts
// routes, mode and table back before each one. A test then scripts its replies, drives a sheet
// state or the store, and reads the result from flags, the notice and the requests the server
// recorded.
class TestOrderActions : public QObject {
    Q_OBJECT

    TestServer server;
    OrderSettingsViewModel *store = nullptr;
    AppViewModel *app = nullptr;
    TableCategoryViewModel *tables = nullptr;
    OrderViewModel *orders = nullptr;

    // The id is "t1" for any data, also for std::nullopt, and matches the id in the table JSON and
    // in the reload route of init().
    void chooseTable(const std::optional<TableModel> &data) {
        tables->setSelectedTableValue(QStringLiteral("t1"));
        tables->setSelectedTableData(data);
    }

    // The notice as "kind|text|milliseconds": posting "before", "info", 1 reads as
    // "info|before|1".
    QString notice() const { return TestSupport::noticeText(); }

private slots:
    void initTestCase() {
        // If this check fails, Qt Test runs none of the test functions, so they can rely on the
        // server and the pointers being there.
        QVERIFY(TestSupport::useTestServer(server));
        store = ServiceLocator::get<OrderSettingsViewModel>();
        app = ServiceLocator::get<AppViewModel>();
        tables = ServiceLocator::get<TableCategoryViewModel>();
        orders = ServiceLocator::get<OrderViewModel>();
    }

    // Qt Test calls this before each test function and again before each data row.
    void init() {
        // Lets the event loop run first, so requests still under way from the previous test end
        // before the routes and the records are cleared. Cleared earlier, they could show up in
        // the counts of the next test.
        QTest::qWait(100);
        server.clearRoutes();
        server.clearRequests();
        // A general answer for requests a test does not script, such as the reloads that follow an
        // action.
        server.onPrefix("*", "", [](const RecordedRequest &) { return ScriptedReply::json({{"Id", "o-1"}}); });
        server.onPrefix("GET", "Table/GetById/", [](const RecordedRequest &) {
            return ScriptedReply::json({{"Id", "t1"}, {"TableStatus", 2}, {"DineInOrder", {{"Id", "o-1"}}}});
        });
        server.on("GET", "TableCategory/GetAll", ScriptedReply::json(json::array()));
        server.on("GET", "ProductCategory/GetAll", ScriptedReply::json(json::array()));
        // Needed because discountSheetApplies switches to takeaway mode.
        app->setModeValue(QStringLiteral("dineIn"));
        orders->setIsLoadingOrder(false);
        tables->resetTableCategory();
    }

    void tiles_data() {
        QTest::addColumn<std::optional<TableModel>>("data");
        QTest::addColumn<bool>("partialSetting");
        QTest::addColumn<QStringList>("extra"); // the tiles beyond the five always shown, in order
        // What a table with an order adds. The partial payment tile is not among them, since it
        // depends on the lines, the payments and the setting.
        const QStringList orderTiles{"comments", "tableName", "receiptLanguage", "move", "split", "merge", "cancelOrder"};
        QTest::newRow("no table") << std::optional<TableModel>() << true << QStringList{};
        // A table without an order can still be named.
        QTest::newRow("free table") << table(1) << true << QStringList{"tableName"};
        // Lines of status 0 and 1 are not enough for a partial payment; the next row swaps one for
        // status 3 and gets the tile.
        QTest::newRow("all lines unsent: no partial payment")
            << table(2, order(json::array({line(0), line(1)}))) << true << orderTiles;
        QTest::newRow("a sent line: partial payment")
            << table(2, order(json::array({line(0), line(3)}))) << true << (QStringList{"partialPayment"} + orderTiles);
        QTest::newRow("earlier partial payments keep it")
            << table(2, order(json::array({line(3)}), json::array({payment(true), payment(true)}))) << true
            << (QStringList{"partialPayment"} + orderTiles);
        // One payment that is not partial is enough to hide the tile, although a partial one
        // stands beside it.
        QTest::newRow("one ordinary payment hides it")
            << table(2, order(json::array({line(3)}), json::array({payment(true), payment(false)}))) << true << orderTiles;
        QTest::newRow("setting off hides it") << table(2, order(json::array({line(3)}))) << false << orderTiles;
        // This order has no lines either, so the partial payment tile is missing for that reason
        // while the setting is on.
        QTest::newRow("order without a language: no receipt language")
            << table(2, order(json::array(), json::array(), false)) << true
            << QStringList{"comments", "tableName", "move", "split", "merge", "cancelOrder"};
    }
    void tiles() {
        QFETCH(std::optional<TableModel>, data);
        QFETCH(bool, partialSetting);
        QFETCH(QStringList, extra);
        QStringList keys;
        for (const auto &t : order_actions::tiles(data, partialSetting)) keys << t.key;
        // In the sheet's fixed order: the always-shown tiles keep their places among the others.
        const QStringList order{"orderAnalysis", "orderType", "partialPayment", "persons", "comments", "tableName",
                                "linkCustomer", "createCustomer", "receiptLanguage", "move", "split", "merge", "cancelOrder"};
        // Walks the fixed order and keeps the keys that are expected. For the free table that
        // gives orderAnalysis, orderType, persons, tableName, linkCustomer, createCustomer, so the
        // position of "tableName" is checked too. A key missing from the list above would never be
        // expected, so a new tile needs its place there.
        QStringList expected;
        for (const QString &k : order)
            if (kAlways.contains(k) || extra.contains(k)) expected << k;
        QCOMPARE(keys, expected);
        QCOMPARE(order_actions::columns(true), 3);
        QCOMPARE(order_actions::columns(false), 5);
    }

    // The sheet's list keeps a tile that stays while the table reloads, so the order-type tile keeps its choice.
    void tileRowsStayAcrossReloads() {
        chooseTable(table(1));
        OrderActionsState state;
        QCOMPARE(state.tiles()->keys(), (QStringList{"orderAnalysis", "orderType", "persons", "tableName", "linkCustomer", "createCustomer"}));
        // The spies are attached after the first table is shown, so they record the change to the
        // second one alone.
        QSignalSpy removed(state.tiles(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(state.tiles(), &QAbstractItemModel::modelReset);
        chooseTable(table(2, order(json::array({line(3)}))));
        // All 13 tiles: the 6 from before and 7 new ones. With no row removed and no model reset,
        // the new ones can only have been inserted around the old.
        QCOMPARE(state.tiles()->count(), 13);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(reset.count(), 0);
        // The table JSON carries no name, so the name is empty.
        QCOMPARE(state.tableName(), QString());
    }

    void orderTypeChoice() {
        // Kept to be put back at the end, as the initial data belongs to the shared app view
        // model.
        auto initial = app->initialData();
        auto types = InitialDataModel::fromJson(json{{"OrderTypes", json::array({
            {{"Id", "ot-in"}, {"Text", json::array({{{"Language", 1}, {"Text", "Dine in"}}})}},
            {{"Id", "ot-out"}, {"Text", json::array({{{"Language", 1}, {"Text", "To go"}}})}}})}});
        app->setInitialData(types);
        OrderTypeChoice choice;
        // Called by hand, because no QML engine creates the object here.
        choice.componentComplete();
        QCOMPARE(choice.texts(), (QStringList{"Dine in", "To go"}));
        QCOMPARE(choice.selectedId(), QStringLiteral("ot-in"));
        choice.setSelectedIndex(1);
        // There are two entries, so index 7 is out of range. It is ignored and the choice stays on
        // index 1.
        choice.setSelectedIndex(7);
        QCOMPARE(choice.selectedId(), QStringLiteral("ot-out"));

        // No order types: nothing preselected and nothing sent.
        app->setInitialData(InitialDataModel::fromJson(json{{"OrderTypes", json::array()}}));
        OrderTypeChoice empty;
        empty.componentComplete();
        QCOMPARE(empty.selectedIndex(), -1);
        QVERIFY(!empty.canUpdate());
        // With an empty list even 0 is out of range, so update() below has nothing to send and
        // returns false.
        empty.setSelectedIndex(0);
        QVERIFY(!empty.update());
        // init() cleared the records, so this covers the whole test: choosing a type sent nothing
        // either.
        QCOMPARE(server.requests().size(), size_t(0));
        app->setInitialData(initial);
    }

    // What the sheet shows for the rules the server sends.
    void discountSheetShows_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("noPermission");
        QTest::addColumn<bool>("listShown");
        // The list is not empty here, so it is the missing permission that hides it.
        QTest::newRow("no permission, for any kind") << QByteArray(rules(false, kTypes).dump().c_str()) << true << false;
        QTest::newRow("permission, empty list: neither list nor button")
            << QByteArray(rules(true, json::array()).dump().c_str()) << false << false;
        QTest::newRow("permission and discounts") << QByteArray(rules(true, kTypes).dump().c_str()) << false << true;
    }
    void discountSheetShows() {
        QFETCH(QByteArray, reply);
        server.on("GET", "Discount/AskDiscountList", ScriptedReply::text(reply, 200, "application/json"));
        OrderDiscountState sheet;
        sheet.componentComplete();
        // Read before the event loop runs again: the sheet has to count as loading from the moment
        // it is complete, not from the first reply.
        QVERIFY(sheet.loading());
        QTRY_VERIFY(!sheet.loading());
        QTEST(sheet.noPermission(), "noPermission");
        QTEST(sheet.listShown(), "listShown");
        QVERIFY(!sheet.canApply());
        sheet.choose(0);
        // choose(0) makes the sheet ready to apply only where there is a list. In the other two
        // rows it changes nothing.
        QCOMPARE(sheet.canApply(), sheet.listShown());
    }

    // Applying through the sheet: the bodies the server receives, for a table and for the takeaway order.
    void discountSheetApplies_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<QString>("expected"); // the two fields as sent, written as JSON
        // Both fields are sent for a table. The one that does not apply is 0.0, so 10 percent goes
        // out as "10.0 0.0" and 5 euros as "0.0 5.0".
        QTest::newRow("10 % on a table") << "dineIn" << 0 << "DiscountPercentage" << "DiscountAmount" << "10.0 0.0";
        QTest::newRow("5 euros on a table") << "dineIn" << 1 << "DiscountPercentage" << "DiscountAmount" << "0.0 5.0";
        // For takeaway the percentage is a fraction, 10 / 100 = 0.1, and is sent as text. Hence
        // the quotes inside the expected string.
        QTest::newRow("10 % on the takeaway order") << "Takeaway" << 0 << "TotalDiscountPercentage" << "IsPercentageDiscount"
                                                   << "\"0.1\" true";
    }
    void discountSheetApplies() {
        QFETCH(QString, mode);
        QFETCH(int, choice);
        QFETCH(QString, field1);
        QFETCH(QString, field2);
        QFETCH(QString, expected);
        server.on("GET", "Discount/AskDiscountList", ScriptedReply::json(rules(true, kTypes)));
        server.on("POST", "Takeaway/Pricing", ScriptedReply::json({{"TotalPrice", 9.0}}));
        app->setModeValue(mode);
        // Table and takeaway order are both set in every row; the mode alone decides which of them
        // gets the discount.
        chooseTable(table(2, order(json::array({line(3)}))));
        orders->setCurrentTakeawayOrdersValue({std::make_shared<OrderModel>()});
        OrderDiscountState sheet;
        sheet.componentComplete();
        QTRY_VERIFY(sheet.listShown());
        sheet.choose(choice);
        sheet.apply();
        const QString path = mode == "dineIn" ? "Discount/SetDiscount" : "Takeaway/Pricing";
        // Numbers as written on the wire: a whole amount keeps its ".0". The takeaway order may be priced once
        // before the discount goes: the last request is the one to read.
        const auto sent = [&] {
            // Until the request has arrived this gives an empty string, which equals no expected
            // value, so QTRY_COMPARE goes on polling.
            if (!server.lastRequest(path)) return QString();
            const auto written = nlohmann::ordered_json::parse(server.lastRequest(path)->body.toStdString());
            return QString::fromStdString(written[field1.toStdString()].dump() + " " +
                                          written[field2.toStdString()].dump());
        };
        QTRY_COMPARE(sent(), expected);
        // The flags are awaited before the test ends, so that its follow-up requests do not run on
        // into the next row.
        QTRY_VERIFY(!store->isLoading());
        QTRY_VERIFY(!orders->loadingOrder());
        // The rules go with the reset; the next sheet asks again.
        QTRY_VERIFY(!store->hasDiscount());
        // init() does not empty the takeaway orders, so the test does it itself.
        orders->setCurrentTakeawayOrdersValue({});
    }

    // A refused table discount lowers every loading flag the sheet's reset raised, and says so.
    void refusedDiscountEndsTheLoading() {
        server.on("GET", "Discount/AskDiscountList", ScriptedReply::json(rules(true, kTypes)));
        server.on("POST", "Discount/SetDiscount", ScriptedReply::json({{"ErrorCode", "DiscountTooLarge"}}, 400));
        chooseTable(table(2, order(json::array({line(3)}))));
        OrderDiscountState sheet;
        sheet.componentComplete();
        QTRY_VERIFY(sheet.listShown());
        // The entry of 5 euros. The server answers 400 whatever is sent.
        sheet.choose(1);
        sheet.apply();
        QTRY_COMPARE(notice(), QStringLiteral("error|Discount cannot be applied|2000"));
        // This flag is polled, as it may fall after the notice. The two store flags are read
        // directly afterwards and must be down by then.
        QTRY_VERIFY(!orders->loadingOrder());
        QVERIFY(!store->isLoading());
        QVERIFY(!store->isServiceRequestLoading());
    }

    // A failing rules request is asked again after growing pauses, not at once; the first success ends it.
    void failedRulesRetryAfterAPause() {
        int asked = 0;
        // Counts every request. The first three (asked 1, 2, 3) get a 500, the fourth gets the
        // rules.
        server.on("GET", "Discount/AskDiscountList", [&asked](const RecordedRequest &) {
            return ++asked < 4 ? ScriptedReply::json({{"ErrorCode", "E"}}, 500) : ScriptedReply::json(rules(true, kTypes));
        });
        QCOMPARE(order_discount::retryDelay(1, order_discount::defaultRetryDelays()), 1000);
        QCOMPARE(order_discount::retryDelay(2, order_discount::defaultRetryDelays()), 2000);
        // The third pause is the last in the list and serves for all later failures too: the ninth
        // also waits 10000 ms.
        QCOMPARE(order_discount::retryDelay(3, order_discount::defaultRetryDelays()), 10000);
        QCOMPARE(order_discount::retryDelay(9, order_discount::defaultRetryDelays()), 10000);

        // Rules still held from an earlier test would spare the sheet its request, so they are
        // dropped first.
        store->startResetDiscounts();
        QTRY_VERIFY(!store->hasDiscount());
        auto sheet = std::make_unique<OrderDiscountState>();
        // Short pauses keep the test quick: 150 + 300 + 600 ms lie between the four requests,
        // about a second in all.
        sheet->setRetryDelays({150, 300, 600});
        sheet->componentComplete();
        QTRY_VERIFY(!sheet->loading());
        QCOMPARE(asked, 1);
        // The sheet rebuilds meanwhile (its values change); no request goes out before the pause.
        QTest::qWait(60);
        QCOMPARE(asked, 1);
        QTRY_COMPARE(asked, 2);
        QTRY_COMPARE_WITH_TIMEOUT(asked, 4, 5000);
        QTRY_VERIFY(sheet->listShown());
        // Longer than the longest pause of 600 ms, so a retry still planned after the success
        // would have been counted.
        QTest::qWait(700);
        QCOMPARE(asked, 4);

        // Closed while failing: no request after it has gone.
        server.on("GET", "Discount/AskDiscountList", [&asked](const RecordedRequest &) {
            ++asked;
            return ScriptedReply::json({{"ErrorCode", "E"}}, 500);
        });
        // The rules of the first part are held now and have to go again, so that the second sheet
        // asks.
        store->startResetDiscounts();
        QTRY_VERIFY(!store->hasDiscount());
        sheet = std::make_unique<OrderDiscountState>();
        sheet->setRetryDelays({150});
        sheet->componentComplete();
        // The counter runs on from 4, so the one request of this sheet makes it 5.
        QTRY_COMPARE(asked, 5);
        QTRY_VERIFY(!sheet->loading());
        // Destroyed after its request failed and while its pause of 150 ms may be running. The 400
        // ms that follow would be enough for a retry to show.
        sheet.reset();
        QTest::qWait(400);
        QCOMPARE(asked, 5);
        // init() leaves these two flags alone, so they are lowered here for the tests that follow.
        store->setIsServiceRequestLoading(false);
        store->setIsLoading(false);
    }

    // A refused deletion posts the error notice; a deletion sent nowhere (no order) posts nothing.
    void refusedCancelOrderSaysSo() {
        server.on("DELETE", "DineIn/CancelDineInOrder", ScriptedReply::json({{"ErrorCode", "OrderNotFound"}}, 404));
        chooseTable(table(2, order(json::array({line(3)}))));
        // A known notice is posted first, so an error left by an earlier test cannot pass for this
        // one.
        app->postNotice(QStringLiteral("before"), QStringLiteral("info"), 1);
        TestSupport::await(store->cancelOrder());
        QCOMPARE(notice(), QStringLiteral("error|This action cannot be completed|4000"));
        QVERIFY(!store->isLoading());
        QCOMPARE(app->selectedIndex(), 0);

        app->postNotice(QStringLiteral("before"), QStringLiteral("info"), 1);
        const QString before = notice();
        // A table without an order: there is nothing to delete, and the notice must still be the
        // one posted above.
        chooseTable(table(1));
        TestSupport::await(store->cancelOrder());
        QCOMPARE(notice(), before);
    }
};

// Supplies main() and the application object; the moc code of the class follows because the class
// is declared in this .cpp.
QTEST_MAIN(TestOrderActions)
#include "tst_order_actions.moc"
