// The order-actions store against the local test server: persons, table name, comments, receipt language,
// cancel, order analysis and the discount, for a table and in place for the takeaway order.
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "lang.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// Kept as a QString so that the "refused" row of orderAnalysis_data can join it between two plain
// literals with +.
const QString kAnalysisFailed = QStringLiteral("Order analysis action failed");
}

// Drives the shared view models through the test server: a test chooses a table or a takeaway
// order, awaits one store action, then checks the recorded request, the flags, the notice and the
// reloads. Most bodies are compared as raw bytes, so key order, key case and number format count:
// 10.0 is not 10. The view models come from ServiceLocator once and live through the whole run, so
// whatever a test leaves in them reaches the next one unless init() puts it back.
class TestOrderSettingsViewModel : public QObject {
    Q_OBJECT

    TestServer server;
    // These four are borrowed from ServiceLocator and never deleted here. They are null until
    // initTestCase() has run.
    OrderSettingsViewModel *store = nullptr;
    AppViewModel *app = nullptr;
    TableCategoryViewModel *tables = nullptr;
    OrderViewModel *orders = nullptr;

    // Chooses table t1 with the given status; with an order o-1 unless told otherwise.
    void chooseTable(int status, bool withOrder = true) {
        json j = {{"Id", "t1"}, {"TableCategoryId", "c1"}, {"TableStatus", status}};
        // Without an order the DineInOrder key is left out altogether rather than sent as null.
        // That is how the tests build a free table.
        if (withOrder)
            j["DineInOrder"] = {{"Id", "o-1"},
                                {"Language", 1},
                                {"OrderProducts", json::array({{{"Id", "l1"}, {"CartId", "cart-1"}},
                                                               {{"Id", "l2"}, {"CartId", "cart-2"}}})}};
        // Selecting the table this way does not by itself read it from the server.
        // personsFailureAndNoTable() relies on that when it expects no Table/GetById/t1 request
        // after a failure.
        tables->setSelectedTableValue(QStringLiteral("t1"));
        tables->setSelectedTableData(TableModel::fromJson(j));
    }

    // When nothing was sent, the result is the JSON string "not sent", so a comparison fails with
    // a readable value instead of reading through a null pointer.
    json lastBody(const QString &path) const {
        const auto *r = server.lastRequest(path);
        return r ? r->json() : json("not sent");
    }

    // The text has the form kind|message|duration: postNotice("before", "info", 1) reads back as
    // "info|before|1".
    QString notice() const { return TestSupport::noticeText(); }

    // Waits for the reloads an action started.
    void settle() { QTest::qWait(150); }

private slots:
    // The test server is put in place before any view model is fetched. If this step fails, Qt
    // Test runs none of the test functions, so they need no null checks on the pointers.
    void initTestCase() {
        QVERIFY(TestSupport::useTestServer(server));
        store = ServiceLocator::get<OrderSettingsViewModel>();
        app = ServiceLocator::get<AppViewModel>();
        tables = ServiceLocator::get<TableCategoryViewModel>();
        orders = ServiceLocator::get<OrderViewModel>();
    }

    // The wait comes first: reloads started by the previous test must arrive before the requests
    // are cleared, or they would be counted in this test.
    void init() {
        settle();
        server.clearRoutes();
        server.clearRequests();
        const json order = {{"Id", "o-1"}, {"OrderStatus", 1}};
        // Fallback for actions without a route of their own, such as the successful cancel or
        // discount. The order is captured by copy because the route is called long after init()
        // has returned.
        server.onPrefix("*", "", [order](const RecordedRequest &) { return ScriptedReply::json(order); });
        // A reload brings back t1 as occupied with order o-1, also after an action that began on a
        // free table.
        server.onPrefix("GET", "Table/GetById/", [](const RecordedRequest &) {
            return ScriptedReply::json({{"Id", "t1"}, {"TableStatus", 2}, {"DineInOrder", {{"Id", "o-1"}}}});
        });
        server.on("GET", "TableCategory/GetAll", ScriptedReply::json(json::array()));
        // comments() and takeawayDiscountInPlace() leave another mode and a takeaway order behind,
        // and nearly every test leaves a table chosen. These three calls undo that.
        app->setModeValue(QStringLiteral("dineIn"));
        orders->setCurrentTakeawayOrdersValue({});
        tables->resetTableCategory();
    }

    // The two requests are not built alike: creating an order sends OrderOrigin 2 inside a full
    // order, while the update sends a lower-case orderOrigin of 1. The expected bytes pin both
    // forms.
    void persons_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("free table: its order is created with the number")
            << 1 << "DineIn/CreateTableParametersForEmptyTable"
            << QByteArray(R"({"Offline":false,"OrderOrigin":2,"OrderStatus":1,"Language":2,"DineInData":{"TableId":"t1","NumberOfPersons":12,"TableTempText":""},"OrderProducts":[]})");
        QTest::newRow("occupied table") << 2 << "DineIn/UpdateNumberOfCustomersInTable"
                                        << QByteArray(R"({"tableId":"t1","orderOrigin":1,"numberOfPersons":12})");
    }

    void persons() {
        QFETCH(int, status);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        // Status 1 is the free table, so that row gets no order. The missing order and the status
        // together describe the case in which one must be created.
        chooseTable(status, status != 1);
        TestSupport::await(store->updateNumberOfPersons(12));
        // Checked first because a failed QVERIFY leaves the test function, so the next line does
        // not read a null request.
        QVERIFY(server.lastRequest(path));
        QCOMPARE(server.lastRequest(path)->body, body);
        QVERIFY(!store->isServiceRequestLoading());
        QVERIFY(!store->isLoading());
        // The order and the table are loaded again.
        QTRY_VERIFY(server.count("Table/GetById/t1") >= 1);
    }

    // Two ways in which nothing may follow the call: the server refuses the change, or no table is
    // selected. Both must still leave the service flag down.
    void personsFailureAndNoTable() {
        server.on("POST", "DineIn/UpdateNumberOfCustomersInTable", ScriptedReply::json({{"ErrorCode", "E"}}, 500));
        chooseTable(2);
        // A known notice is posted first, so that any notice raised by the action would show up as
        // a difference.
        app->postNotice(QStringLiteral("before"), QStringLiteral("info"), 1);
        const QString before = notice();
        TestSupport::await(store->updateNumberOfPersons(3));
        // A count of zero proves something only after a wait, since an unwanted reload could
        // arrive after the task has ended.
        settle();
        QCOMPARE(server.count("Table/GetById/t1"), 0);
        QCOMPARE(notice(), before);
        QVERIFY(!store->isServiceRequestLoading());

        tables->resetTableCategory();
        // The refused POST from the first half is still recorded. It has to go, because the check
        // below counts requests to every path.
        server.clearRequests();
        TestSupport::await(store->updateNumberOfPersons(3));
        QCOMPARE(server.requests().size(), size_t(0));
        QVERIFY(!store->isServiceRequestLoading());
    }

    // The creation body mirrors the one in persons_data(): there the number is 12 and the text
    // empty, here the number is 0 and the text "Kostas".
    void tableName_data() {
        QTest::addColumn<bool>("free");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("free table: created with the name")
            << true << "Kostas" << "DineIn/CreateTableParametersForEmptyTable"
            << QByteArray(R"({"Offline":false,"OrderOrigin":2,"OrderStatus":1,"Language":2,"DineInData":{"TableId":"t1","NumberOfPersons":0,"TableTempText":"Kostas"},"OrderProducts":[]})");
        QTest::newRow("occupied table") << false << "Kostas" << "Table/SetTempTextOfTable"
                                        << QByteArray(R"({"TableId":"t1","TempText":"Kostas"})");
        // An empty name stays an empty string in the body, unlike an empty comment, which
        // comments_data() expects as null.
        QTest::newRow("an empty name is sent as text") << false << "" << "Table/SetTempTextOfTable"
                                                       << QByteArray(R"({"TableId":"t1","TempText":""})");
    }

    void tableName() {
        QFETCH(bool, free);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        // The same flag shapes the table and is passed on to updateTableName(), so the two agree
        // in each row.
        chooseTable(free ? 1 : 2, !free);
        TestSupport::await(store->updateTableName(name, free));
        QVERIFY(server.lastRequest(path));
        QCOMPARE(server.lastRequest(path)->body, body);
        // Reloads may still be running when the awaited task ends, so both counts are polled
        // rather than read once.
        QTRY_COMPARE(server.count("TableCategory/GetAll"), 1);
        QTRY_VERIFY(server.count("Table/GetById/t1") >= 1);
    }

    // The "-" marker is needed because an empty string is a real result here: removing a takeaway
    // comment leaves "" on the order.
    void comments_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("body");     // empty: nothing sent
        QTest::addColumn<QString>("takeaway");    // the takeaway order's comments after; "-" untouched
        QTest::newRow("table") << "dineIn" << "no onions"
                               << QByteArray(R"({"TableId":"t1","OrderComments":"no onions","OrderOrigin":2})") << "-";
        QTest::newRow("table, removed") << "dineIn" << "" << QByteArray(R"({"TableId":"t1","OrderComments":null,"OrderOrigin":2})")
                                        << "-";
        QTest::newRow("takeaway, in place") << "Takeaway" << "ring twice" << QByteArray() << "ring twice";
        QTest::newRow("takeaway, removed") << "Takeaway" << "" << QByteArray() << "";
        // In a mode that is neither dineIn nor Takeaway, the call must leave both the table's
        // order and the takeaway order alone, though both are present.
        QTest::newRow("receipts page: neither") << "Αποδείξεις" << "x" << QByteArray() << "-";
    }

    void comments() {
        QFETCH(QString, mode);
        QFETCH(QString, text);
        QFETCH(QByteArray, body);
        QFETCH(QString, takeaway);
        // A table is chosen in every row, even the takeaway ones, so the rows show that the mode
        // decides where the comment goes, not the selection.
        chooseTable(2);
        // The test keeps its own shared pointer to the order it hands over, so a change made in
        // place can be read from it afterwards.
        auto order = std::make_shared<OrderModel>();
        order->comments = QStringLiteral("old");
        orders->setCurrentTakeawayOrdersValue({order});
        app->setModeValue(mode);
        TestSupport::await(store->updateOrderComments(text));
        const auto *sent = server.lastRequest("DineIn/UpdateCommentsInOrder");
        // A request that was never sent counts as an empty body, which is what the rows without an
        // expected body hold.
        QCOMPARE(sent ? sent->body : QByteArray(), body);
        // The "none" fallback tells a missing comment from an empty one: after a removal the field
        // must hold "", and a field without a value would fail.
        QCOMPARE(order->comments.value_or(QStringLiteral("none")), takeaway == "-" ? QStringLiteral("old") : takeaway);
        QVERIFY(!store->isServiceRequestLoading());
        QVERIFY(!store->isLoading());
    }

    void receiptLanguage() {
        chooseTable(2);
        TestSupport::await(store->updateReceiptLanguage(3));
        // Compared as parsed JSON, so the order of the keys does not matter here. The order starts
        // with language 1, so 3 is a real change.
        QCOMPARE(lastBody("DineIn/UpdateLanguageAtDineInOrder"), json({{"OrderId", "o-1"}, {"Language", 3}}));
        QTRY_VERIFY(server.count("Table/GetById/t1") >= 1);

        // A table without an order sends nothing.
        server.clearRequests();
        chooseTable(1, false);
        TestSupport::await(store->updateReceiptLanguage(3));
        QCOMPARE(server.count("DineIn/UpdateLanguageAtDineInOrder"), 0);
    }

    // The cancellation is a DELETE that carries its ids in a body, so the method is checked as
    // well as the content. The list of rooms is loaded again afterwards.
    void cancel() {
        chooseTable(2);
        TestSupport::await(store->cancelOrder());
        const auto *sent = server.lastRequest("DineIn/CancelDineInOrder");
        QVERIFY(sent);
        QCOMPARE(sent->method, QStringLiteral("DELETE"));
        QCOMPARE(sent->json(), json({{"TableId", "t1"}, {"OrderId", "o-1"}, {"OrderOrigin", 2}}));
        QVERIFY(!store->isLoading());
        QTRY_VERIFY(server.count("TableCategory/GetAll") >= 1);
    }

    // "same" stands for the notice posted before the action. In the last row the route exists but
    // must not be called, so its status plays no part.
    void orderAnalysis_data() {
        QTest::addColumn<bool>("table");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sent") << true << 200 << "info|Order analysis action has been sent|4000";
        QTest::newRow("refused") << true << 500 << "error|" + kAnalysisFailed + "|4000";
        QTest::newRow("no table: nothing") << false << 200 << "same";
    }

    void orderAnalysis() {
        QFETCH(bool, table);
        QFETCH(int, status);
        QFETCH(QString, expected);
        if (table) chooseTable(2);
        server.on("POST", "DineIn/OrderAnalysis", ScriptedReply::json(json::object(), status));
        app->postNotice(QStringLiteral("before"), QStringLiteral("info"), 1);
        const QString before = notice();
        TestSupport::await(store->getOrderAnalysis());
        QCOMPARE(notice(), expected == "same" ? before : expected);
        QCOMPARE(server.count("DineIn/OrderAnalysis"), table ? 1 : 0);
    }

    // Type 1 puts the 10 into DiscountPercentage, type 2 puts it into DiscountAmount, and the
    // other field stays 0.0. Type 0 passes no discount at all and asks for removal.
    void discount_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("type"); // 0: removal
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // the notice after, "same" for none
        QTest::newRow("percentage on the order")
            << "order" << 1 << 200
            << QByteArray(R"({"OrderId":"o-1","TableId":"t1","OrderOrigin":2,"DiscountOnTotalOrder":true,"DiscountOnOrderProducts":false,"adHocDiscount":false,"DiscountPercentage":10.0,"DiscountAmount":0.0,"OrderProductsIds":null})")
            << "same";
        // A discount on lines sends an empty array when no line is selected, while a discount on
        // the whole order sends null. The two must not be swapped.
        QTest::newRow("amount on lines, none selected: empty list")
            << "product" << 2 << 200
            << QByteArray(R"({"OrderId":"o-1","TableId":"t1","OrderOrigin":2,"DiscountOnTotalOrder":false,"DiscountOnOrderProducts":true,"adHocDiscount":false,"DiscountPercentage":0.0,"DiscountAmount":10.0,"OrderProductsIds":[]})")
            << "same";
        QTest::newRow("removal: zeros on the whole order")
            << "order" << 0 << 200
            << QByteArray(R"({"OrderId":"o-1","TableId":"t1","OrderOrigin":2,"DiscountOnTotalOrder":true,"DiscountOnOrderProducts":false,"adHocDiscount":false,"DiscountPercentage":0.0,"DiscountAmount":0.0,"OrderProductsIds":null})")
            << "same";
        // The empty body means that only the notice and the missing reload are checked in this
        // row, not the bytes sent.
        QTest::newRow("refused: notice for 2 seconds")
            << "order" << 1 << 400 << QByteArray() << "error|Discount cannot be applied|2000";
    }

    void discount() {
        QFETCH(QString, kind);
        QFETCH(int, type);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        chooseTable(2);
        if (status != 200) server.on("POST", "Discount/SetDiscount", ScriptedReply::json({{"ErrorCode", "E"}}, status));
        app->postNotice(QStringLiteral("before"), QStringLiteral("info"), 1);
        const QString before = notice();
        // Stays empty for type 0, and the third argument of setOrderDiscount() is then true.
        std::optional<DiscountTypeModel> chosen;
        if (type) chosen = DiscountTypeModel{.text = QStringLiteral("10%"), .amount = 10, .type = type};
        TestSupport::await(store->setOrderDiscount(kind, chosen, type == 0));
        const auto *sent = server.lastRequest("Discount/SetDiscount");
        QVERIFY(sent);
        if (!body.isEmpty()) QCOMPARE(sent->body, body);
        QCOMPARE(notice(), expected == "same" ? before : expected);
        QVERIFY(!store->isServiceRequestLoading());
        QVERIFY(!store->isLoading());
        // The refused row expects no reload, so time is given for one to arrive before counting.
        settle();
        // Only a success loads the order and the table again.
        QCOMPARE(server.count("Table/GetById/t1") > 0, status == 200);
    }

    // The takeaway order takes the discount in place, is priced with it, and keeps the server's answer.
    void takeawayDiscountInPlace_data() {
        // A percentage travels in three forms: "12.5%" is chosen, the rate "0.125" is posted for
        // pricing, and "12.5" is stored from the answer. An amount posts an empty percentage,
        // which the scripted server prices as 0, hence "0.0".
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("percentage"); // as posted for pricing
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("priced");     // the order's percentage text after the pricing
        QTest::newRow("15%") << "15%" << 1 << "0.15" << 0.0 << "15.0";
        QTest::newRow("12.5%") << "12.5%" << 1 << "0.125" << 0.0 << "12.5";
        QTest::newRow("100%") << "100%" << 1 << "1.0" << 0.0 << "100.0";
        QTest::newRow("amount of 5") << "5€" << 2 << "" << 5.0 << "0.0";
    }

    void takeawayDiscountInPlace() {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(QString, percentage);
        QFETCH(double, amount);
        QFETCH(QString, priced);
        server.on("POST", "Takeaway/Pricing", [](const RecordedRequest &r) {
            const json body = r.json();
            // A rate ("0.15") as the discount action sends it, or the per cent of an earlier answer ("15.0").
            const std::string text = body.value("TotalDiscountPercentage", std::string());
            // Values up to and including 1 are read as rates: "0.15" gives 15, and "1.0" gives
            // 100. A later call that posts "15.0" back is kept at 15 instead of growing to 1500.
            // An empty text counts as 0 because std::stod would throw on it.
            const double rate = text.empty() ? 0.0 : std::stod(text);
            return ScriptedReply::json({{"TotalPrice", 20},
                                        {"DiscountPercentage", "0.0"},
                                        {"TotalDiscountPercentage", rate <= 1 ? rate * 100 : rate},
                                        {"TotalDiscountAmount", body.value("TotalDiscountAmount", 0.0)},
                                        {"RemainingPrice", 20},
                                        {"PaidAmount", 0}});
        });
        app->setModeValue(QStringLiteral("Takeaway"));
        auto order = std::make_shared<OrderModel>();
        orders->setCurrentTakeawayOrdersValue({order});
        // Chopping the last character drops the per cent sign, so "12.5%" gives 12.5. The amount
        // row uses a fixed 5.0.
        const double value = type == 1 ? text.chopped(1).toDouble() : 5.0;
        TestSupport::await(store->setOrderDiscount(QStringLiteral("order"), DiscountTypeModel{.text = text, .amount = value, .type = type}));
        QCOMPARE(order->hasTotalOrderDiscount, std::optional<bool>(true));
        QCOMPARE(order->isPercentageDiscount, std::optional<bool>(type == 1));
        // Pricing may be asked for more than once. Only the first request is sure to carry the
        // rate from the discount action, so that one is checked.
        std::vector<json> pricing;
        for (const auto &r : server.requests())
            if (r.path == "Takeaway/Pricing") pricing.push_back(r.json());
        QVERIFY(!pricing.empty());
        QCOMPARE(pricing.front()["TotalDiscountPercentage"], percentage.toStdString());
        QCOMPARE(pricing.front()["TotalDiscountAmount"], amount);
        settle();
        // Compares pointers: the order in the list must still be the same object, updated with the
        // server's answer and not replaced by a new one.
        QCOMPARE(orders->currentTakeawayOrders().front(), order);
        QCOMPARE(order->totalDiscountPercentage, std::optional<QString>(priced));
        QCOMPARE(order->totalDiscountAmount, std::optional<double>(amount));
        QCOMPARE(order->totalPrice, std::optional<double>(20));
        // The takeaway path goes through pricing alone; the table's discount request must not be
        // sent.
        QCOMPARE(server.count("Discount/SetDiscount"), 0);
        QVERIFY(!orders->loadingOrder());
        QVERIFY(!store->isLoading());
    }

    // The three steps build on each other: rules are loaded, survive a failed reload, and are then
    // cleared by the reset.
    void discountRulesAndReset() {
        server.on("GET", "Discount/AskDiscountList",
                  ScriptedReply::json({{"DiscountOnTotalOrder", true}, {"DiscountOnOrderProducts", true}, {"AdHocDiscount", false},
                                       {"DiscountTypes", json::array({{{"Id", "d1"}, {"Text", "10%"}, {"Amount", 10}, {"Type", 1}}})}}));
        TestSupport::await(store->getDiscounts());
        QVERIFY(store->discount());
        QCOMPARE(store->discount()->discountTypes.size(), size_t(1));
        // A failed reload keeps the rules.
        server.on("GET", "Discount/AskDiscountList", ScriptedReply::json({{"ErrorCode", "E"}}, 500));
        TestSupport::await(store->getDiscounts());
        QVERIFY(store->discount());
        QVERIFY(!store->isServiceRequestLoading());
        // The reset clears the rules and leaves the flags set for the discount that follows it.
        TestSupport::await(store->resetDiscounts());
        QVERIFY(!store->discount());
        QVERIFY(store->isLoading());
        QVERIFY(orders->loadingOrder());
        // No discount follows here to lower the flags, so the test does it by hand; the view
        // models are shared and would otherwise stay busy.
        store->setIsLoading(false);
        store->setIsServiceRequestLoading(false);
        orders->setIsLoadingOrder(false);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included below for
// the meta-object code to be built.
QTEST_MAIN(TestOrderSettingsViewModel)
#include "tst_order_settings_viewmodel.moc"
