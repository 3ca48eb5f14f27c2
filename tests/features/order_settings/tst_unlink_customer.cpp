// Unlinking the customer: a table's order on the server, the takeaway order on this machine only.
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

// Checks unlinkCustomer against a scripted server. Depending on the app's mode, the call sends a
// null customer for the selected table's order and loads the table again, clears the customer of
// the local takeaway order, or does nothing. chooseTable and takeawayWithCustomer set up both
// kinds of order, and the recorded requests show which one was touched. The stores are shared by
// all cases, so init first waits for late reloads and only then clears routes, requests and
// selections.
class TestUnlinkCustomer : public QObject {
    Q_OBJECT

    TestServer server;
    OrderSettingsViewModel *store = nullptr;
    AppViewModel *app = nullptr;
    TableCategoryViewModel *tables = nullptr;
    OrderViewModel *orders = nullptr;

    void chooseTable(const QString &orderId) {
        json j = {{"Id", "t1"}, {"TableCategoryId", "c1"}, {"TableStatus", 2}};
        // isNull tells a missing order from one with an empty id. QString() leaves DineInOrder
        // out, while "" adds it with an empty Id; the data rows use both.
        if (!orderId.isNull()) j["DineInOrder"] = {{"Id", orderId.toStdString()}};
        tables->setSelectedTableValue(QStringLiteral("t1"));
        tables->setSelectedTableData(TableModel::fromJson(j));
    }

    // The customer is held twice, as customerId and as the customer itself, and unlinking has to
    // empty both. The call name is a separate text that merely matches the customer's name.
    static OrderModelPtr takeawayWithCustomer() {
        auto order = std::make_shared<OrderModel>();
        order->id = QStringLiteral("ta-1");
        order->customerId = QStringLiteral("c-9");
        CustomerModel customer;
        customer.id = QStringLiteral("c-9");
        customer.lastName = QStringLiteral("Papas");
        order->customer = customer;
        TakeAwayDataModel part;
        part.onHold = true;
        part.callName = QStringLiteral("Papas Nikos");
        order->takeAwayData = part;
        return order;
    }

private slots:
    void initTestCase() {
        QVERIFY(TestSupport::useTestServer(server));
        store = ServiceLocator::get<OrderSettingsViewModel>();
        app = ServiceLocator::get<AppViewModel>();
        tables = ServiceLocator::get<TableCategoryViewModel>();
        orders = ServiceLocator::get<OrderViewModel>();
    }

    void init() {
        QTest::qWait(150); // the reloads of the case before
        server.clearRoutes();
        server.clearRequests();
        server.onPrefix("GET", "Table/GetById/", [](const RecordedRequest &) {
            return ScriptedReply::json({{"Id", "t1"}, {"TableStatus", 2}, {"DineInOrder", {{"Id", "o-1"}}}});
        });
        // Requests without a route of their own get an empty object, which also serves as the
        // accepted answer to the unlink. Cases that need a refusal add their own route after this.
        server.onPrefix("*", "", [](const RecordedRequest &) { return ScriptedReply::json(json::object()); });
        orders->setCurrentTakeawayOrdersValue({});
        tables->resetTableCategory();
    }

    // By mode: what goes to the server and what happens to the takeaway order's customer.
    void unlink_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("tableOrder"); // the selected table's order id; null: no order
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");    // empty: nothing sent
        QTest::addColumn<bool>("takeawayCleared");
        QTest::addColumn<bool>("tableReloaded");
        // Compared as raw bytes, so CustomerId has to be present with the value null; leaving the
        // key out would not match.
        const QByteArray sent(R"({"OrderId":"o-1","TableId":"t1","OrderOrigin":2,"CustomerId":null})");
        QTest::newRow("table with an order") << "dineIn" << "o-1" << 200 << sent << false << true;
        QTest::newRow("refused: the table is loaded again anyway") << "dineIn" << "o-1" << 500 << sent << false << true;
        QTest::newRow("table without an order: nothing") << "dineIn" << QString() << 200 << QByteArray() << false << false;
        QTest::newRow("order with an empty id: nothing") << "dineIn" << "" << 200 << QByteArray() << false << false;
        QTest::newRow("takeaway: local only") << "Takeaway" << "o-1" << 200 << QByteArray() << true << false;
        // A mode that is neither dineIn nor Takeaway touches nothing, although a table's order and
        // a takeaway order are both there to be unlinked.
        QTest::newRow("receipts page: neither") << "Αποδείξεις" << "o-1" << 200 << QByteArray() << false << false;
    }

    void unlink() {
        QFETCH(QString, mode);
        QFETCH(QString, tableOrder);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, takeawayCleared);
        QFETCH(bool, tableReloaded);
        if (status != 200)
            server.on("POST", "Customer/AssignCustomerToOrder", ScriptedReply::json({{"ErrorCode", "E"}}, status));
        chooseTable(tableOrder);
        const auto order = takeawayWithCustomer();
        // Both orders are set in every row, whatever the mode, so a row also shows that the order
        // of the other mode is left alone.
        orders->setCurrentTakeawayOrdersValue({order});
        app->setModeValue(mode);

        TestSupport::await(store->unlinkCustomer());

        const auto *request = server.lastRequest("Customer/AssignCustomerToOrder");
        // With no request recorded, the empty byte array stands for "nothing sent" and matches the
        // rows whose body is empty.
        QCOMPARE(request ? request->body : QByteArray(), body);
        QCOMPARE(!order->customer && !order->customerId, takeawayCleared);
        // The call name the customer gave the order stays.
        QCOMPARE(order->takeAwayData->callName, std::optional<QString>(QStringLiteral("Papas Nikos")));
        // Both loading flags must be down after a 500 as well, or the screen would stay blocked by
        // a refused unlink.
        QVERIFY(!store->isLoading());
        QVERIFY(!store->isServiceRequestLoading());
        if (tableReloaded) QTRY_VERIFY(server.count("Table/GetById/t1") >= 1);
        // The reload may come after the awaited call has returned. Rows that expect one poll for
        // it above; the others need this pause, so that an unwanted reload has time to show up
        // before the count is checked.
        QTest::qWait(150);
        QCOMPARE(server.count("Table/GetById/t1") > 0, tableReloaded);
        // The takeaway order is set again as the same order, not replaced by a copy.
        if (takeawayCleared) {
            QCOMPARE(orders->currentTakeawayOrders().size(), size_t(1));
            QCOMPARE(orders->currentTakeawayOrders().front(), order);
            QVERIFY(!orders->loadingOrder());
        }
        // The order is on hold and only changed locally, so no row may lead to it being created on
        // the server.
        QCOMPARE(server.count("Takeaway/CreateOnHoldTakeAwayOrder"), 0);
    }

    // A refused or lost unlink says so; the table's order keeps its customer, as the server still has it.
    void failedUnlinkKeepsTheCustomer_data() {
        QTest::addColumn<QString>("failure"); // empty: the unlink is accepted
        QTest::newRow("accepted") << QString();
        for (const char *name : {"500", "401", "reset"}) QTest::newRow(name) << QString::fromLatin1(name);
    }
    void failedUnlinkKeepsTheCustomer() {
        QFETCH(QString, failure);
        const bool fails = !failure.isEmpty();
        server.onPrefix("GET", "Table/GetById/", [fails](const RecordedRequest &) {
            json order = {{"Id", "o-1"}};
            // The comma joins both assignments under the one if. After a failure the reloaded
            // table still has customer c-9; after an accepted unlink it comes back without one.
            if (fails) order["CustomerId"] = "c-9", order["Customer"] = {{"Id", "c-9"}, {"LastName", "Papas"}};
            return ScriptedReply::json({{"Id", "t1"}, {"TableStatus", 2}, {"DineInOrder", order}});
        });
        if (fails) server.on("POST", "Customer/AssignCustomerToOrder", TestSupport::failedReply(failure));
        chooseTable(QStringLiteral("o-1"));
        // chooseTable gives the order no customer, so one is put in here. Without it the accepted
        // row would pass with nothing to remove.
        tables->selectedTableData()->dineInOrder->customerId = QStringLiteral("c-9");
        app->setModeValue(QStringLiteral("dineIn"));
        // The message lives in the shared app store; emptied here, a notice left by an earlier row
        // can't be taken for this one's.
        app->setSnackMessage(SnackMessageModel{});

        TestSupport::await(store->unlinkCustomer());

        QVERIFY(server.count("Customer/AssignCustomerToOrder") >= 1); // a dropped connection is tried again once by the network layer
        // The default "absent" keeps a missing key apart from a null one: only a CustomerId that
        // is really sent as null equals json().
        QCOMPARE(server.lastRequest("Customer/AssignCustomerToOrder")->json().value("CustomerId", json("absent")), json());
        // Checked both ways: the error notice must show when the unlink fails and must not show
        // when it is accepted.
        QCOMPARE(TestSupport::noticeText() == TestSupport::errorNotice(), fails);
        QTRY_VERIFY(server.count("Table/GetById/t1") >= 1);
        // The request is counted when it reaches the server, before its answer is applied, so the
        // store has to finish loading before the customer is read.
        QTRY_VERIFY(!tables->isServiceRequestLoading());
        QCOMPARE(tables->selectedTableData()->dineInOrder->customerId.has_value(), fails);
        QVERIFY(!store->isLoading() && !store->isServiceRequestLoading());
    }
};

QTEST_MAIN(TestUnlinkCustomer)
#include "tst_unlink_customer.moc"
