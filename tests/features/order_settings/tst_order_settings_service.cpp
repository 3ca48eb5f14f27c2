// The order actions' requests against the local test server: verbs, paths, exact bodies (key order and
// number forms included) and the result each reply becomes.
#include <QtTest>

#include "auth_state_manager.h"
#include "order_settings_service.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// The order that the catch-all route and the 200 row of results() reply with. Its fields are
// enough for the service to hand back an order, as the "success" row expects.
const json kOrder = {{"Id", "o-1"}, {"OrderStatus", 1}};
}

// One server and one service are shared by all tests. init() empties the request log before each
// data row, so a test can demand that exactly one request was made. Tests that need other replies
// clear the routes first and register their own.
class TestOrderSettingsService : public QObject {
    Q_OBJECT

    TestServer server;
    // Constructed together with the fixture, before initTestCase() points the program at the test
    // server, so the tests rely on the address being looked up after construction.
    OrderSettingsService service;

    // The raw body of the one request made, as sent.
    QByteArray sentBody() const {
        // With any count but one the text holds the count, so a failed comparison shows for
        // example "requests: 0" and front() is never called on an empty log.
        if (server.requests().size() != 1) return "requests: " + QByteArray::number(qsizetype(server.requests().size()));
        return server.requests().front().body;
    }
    // Verb and path joined by one space, the form of the "request" column. The path has no leading
    // slash, and a query would not show here, which is why customerSearch() checks it separately.
    QString sent() const {
        if (server.requests().size() != 1) return QStringLiteral("requests: %1").arg(server.requests().size());
        const auto &r = server.requests().front();
        return r.method + QLatin1Char(' ') + r.path;
    }

private slots:
    // When this check fails, Qt Test runs none of the test functions.
    void initTestCase() {
        QVERIFY(TestSupport::useTestServer(server));
    }

    // Qt Test calls this before every test function and again for every data row, so routes and
    // requests from one row cannot reach the next.
    void init() {
        server.clearRoutes();
        server.clearRequests();
        server.onPrefix("*", "", [](const RecordedRequest &) { return ScriptedReply::json(kOrder); });
    }

    // Each request with its verb, path and body byte for byte.
    void bodies_data() {
        // The number picks the case in bodies(), so a new row needs a matching case there. Without
        // one nothing is sent, and the row fails with "requests: 0".
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("body");
        // The call passes only the table and 4 persons. The service fills in the rest, and a name
        // that was left out goes as an empty string.
        QTest::newRow("free table with persons") << 0 << "POST DineIn/CreateTableParametersForEmptyTable"
            << QByteArray(R"({"Offline":false,"OrderOrigin":2,"OrderStatus":1,"Language":2,"DineInData":{"TableId":"t1","NumberOfPersons":4,"TableTempText":""},"OrderProducts":[]})");
        // The reverse of the row above: persons passed as nullopt go out as 0, not as null or a
        // missing key.
        QTest::newRow("free table with a name") << 1 << "POST DineIn/CreateTableParametersForEmptyTable"
            << QByteArray(R"({"Offline":false,"OrderOrigin":2,"OrderStatus":1,"Language":2,"DineInData":{"TableId":"t1","NumberOfPersons":0,"TableTempText":"Kostas"},"OrderProducts":[]})");
        // The comparison is by bytes, so "TableId" in place of "tableId" would fail this row.
        QTest::newRow("persons: lower camel case, origin 1") << 2 << "POST DineIn/UpdateNumberOfCustomersInTable"
            << QByteArray(R"({"tableId":"t1","orderOrigin":1,"numberOfPersons":12})");
        // An empty name stays an empty string, unlike removed comments in the next row, which
        // become null.
        QTest::newRow("table name") << 3 << "PUT Table/SetTempTextOfTable" << QByteArray(R"({"TableId":"t1","TempText":""})");
        QTest::newRow("comments removed: null") << 4 << "POST DineIn/UpdateCommentsInOrder"
            << QByteArray(R"({"TableId":"t1","OrderComments":null,"OrderOrigin":2})");
        QTest::newRow("receipt language") << 5 << "POST DineIn/UpdateLanguageAtDineInOrder"
            << QByteArray(R"({"OrderId":"o-1","Language":3})");
        QTest::newRow("cancel: DELETE with a body") << 6 << "DELETE DineIn/CancelDineInOrder"
            << QByteArray(R"({"TableId":"t1","OrderId":"o-1","OrderOrigin":2})");
        // The whole numbers 0 and 10 passed by case 7 must be written as 0.0 and 10.0.
        QTest::newRow("discount on lines, reals") << 7 << "POST Discount/SetDiscount"
            << QByteArray(R"({"OrderId":"o-1","TableId":"t1","OrderOrigin":2,"DiscountOnTotalOrder":false,"DiscountOnOrderProducts":true,"adHocDiscount":false,"DiscountPercentage":10.0,"DiscountAmount":0.0,"OrderProductsIds":["l1","l2"]})");
        QTest::newRow("discount on the order: ids null") << 8 << "POST Discount/SetDiscount"
            << QByteArray(R"({"OrderId":"o-1","TableId":"t1","OrderOrigin":2,"DiscountOnTotalOrder":true,"DiscountOnOrderProducts":false,"adHocDiscount":false,"DiscountPercentage":0.0,"DiscountAmount":5.0,"OrderProductsIds":null})");
        QTest::newRow("merge") << 9 << "POST DineIn/MergeTable"
            << QByteArray(R"({"TableAId":"t1","TableBId":"t2","SetTableAasAvailable":true})");
        // The call passes only the two tables; the service itself adds the true flag.
        QTest::newRow("split") << 10 << "POST DineIn/SplitTable"
            << QByteArray(R"({"tableAId":"t1","tableBId":"t2","orderProductIdsForRemove":["l1"]})");
        // Key case is mixed within this one body: the table ids start in lower case, the flag in
        // upper case.
        QTest::newRow("move") << 11 << "POST DineIn/MoveTable"
            << QByteArray(R"({"tableAId":"t1","tableBId":"t2","SetTableAasAvailable":false})");
        QTest::newRow("order analysis") << 12 << "POST DineIn/OrderAnalysis" << QByteArray(R"({"OrderId":"o-1"})");
        QTest::newRow("link customer") << 13 << "POST Customer/AssignCustomerToOrder"
            << QByteArray(R"({"OrderId":"o-1","TableId":"t1","OrderOrigin":2,"CustomerId":"cu-1"})");
        QTest::newRow("unlink: customer null") << 14 << "POST Customer/AssignCustomerToOrder"
            << QByteArray(R"({"OrderId":"o-1","TableId":"t1","OrderOrigin":2,"CustomerId":null})");
        // A null QByteArray equals an empty one, so this expects no body at all and also turns off
        // the Content-Type check in bodies().
        QTest::newRow("discount list") << 15 << "GET Discount/AskDiscountList" << QByteArray();
    }

    void bodies() {
        QFETCH(int, call);
        QFETCH(QString, request);
        QFETCH(QByteArray, body);
        const QString t1 = QStringLiteral("t1"), t2 = QStringLiteral("t2"), o1 = QStringLiteral("o-1");
        // The results are ignored here. Each call is awaited so that its request is in the
        // server's log before the comparisons read it.
        switch (call) {
        case 0: TestSupport::await(service.addTableParameters(t1, 4)); break;
        case 1: TestSupport::await(service.addTableParameters(t1, std::nullopt, QStringLiteral("Kostas"))); break;
        case 2: TestSupport::await(service.updateNumberOfPersons({.tableId = t1, .orderOrigin = 1, .numberOfPersons = 12})); break;
        case 3: TestSupport::await(service.updateTableName({.tableId = t1, .tempText = QStringLiteral("")})); break;
        case 4: TestSupport::await(service.updateOrderComments({.tableId = t1, .orderComments = std::nullopt, .orderOrigin = 2})); break;
        case 5: TestSupport::await(service.updateReceiptLanguage({.orderId = o1, .language = 3})); break;
        case 6: TestSupport::await(service.cancelOrder({.tableId = t1, .orderId = o1, .orderOrigin = 2})); break;
        // The first flag becomes DiscountOnOrderProducts and the second DiscountOnTotalOrder. The
        // last two arguments are amount, then percentage, the reverse of their order in the body:
        // 0, 10 gives "DiscountPercentage":10.0,"DiscountAmount":0.0.
        case 7: TestSupport::await(service.setOrderDiscount(true, false, o1, QStringList{"l1", "l2"}, t1, 0, 10)); break;
        case 8: TestSupport::await(service.setOrderDiscount(false, true, o1, std::nullopt, t1, 5, 0)); break;
        case 9: TestSupport::await(service.mergeTable(t1, t2)); break;
        case 10: TestSupport::await(service.splitTable({"l1"}, t1, t2)); break;
        case 11: TestSupport::await(service.moveTable(false, t1, t2)); break;
        case 12: TestSupport::await(service.getOrderAnalysis(o1)); break;
        case 13: TestSupport::await(service.assignCustomer(o1, t1, QStringLiteral("cu-1"))); break;
        case 14: TestSupport::await(service.unlinkCustomer(o1, t1)); break;
        case 15: TestSupport::await(service.getDiscounts()); break;
        }
        // This goes first because a failed QCOMPARE leaves the function: once it passes, exactly
        // one request exists and front() below is valid.
        QCOMPARE(sent(), request);
        QCOMPARE(sentBody(), body);
        if (!body.isEmpty()) QCOMPARE(server.requests().front().header("Content-Type"), QByteArray("application/json"));
    }

    // What each kind of result becomes on success and on failure.
    void results_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drop");
        // One field per call, in the order results() appends them. The first two tell whether an
        // order came back, the next five are success flags, and the last two are the status
        // numbers themselves.
        QTest::addColumn<QString>("expected"); // order,persons,name,comments,language,cancel,analysis,merge,split
        QTest::newRow("success") << 200 << false << "1 1 1 1 1 1 1 200 200";
        // Without a body there is no order to return, so the first two calls give 0 while the
        // flags stay 1. Merge and split report 200 here, not 204.
        QTest::newRow("no content is a success") << 204 << false << "0 0 1 1 1 1 1 200 200";
        QTest::newRow("refused") << 400 << false << "0 0 0 0 0 0 0 400 400";
        // The status column is not used when the reply is dropped; merge and split then report 0.
        QTest::newRow("no reply") << 0 << true << "0 0 0 0 0 0 0 0 0";
    }

    void results() {
        QFETCH(int, status);
        QFETCH(bool, drop);
        QFETCH(QString, expected);
        server.clearRoutes();
        // Values are captured by copy because the server keeps the handler after this function has
        // returned, until the routes are next cleared.
        server.onPrefix("*", "", [=](const RecordedRequest &) {
            if (drop) return ScriptedReply::dropped();
            if (status == 204) return ScriptedReply::empty();
            return ScriptedReply::json(status == 200 ? kOrder : json{{"ErrorCode", "E1"}}, status);
        });
        const QString t = QStringLiteral("t1");
        QStringList got;
        got << QString::number(TestSupport::await(service.addTableParameters(t, 2)).has_value());
        got << QString::number(TestSupport::await(service.updateNumberOfPersons({.tableId = t, .orderOrigin = 1, .numberOfPersons = 2})).has_value());
        got << QString::number(TestSupport::await(service.updateTableName({.tableId = t, .tempText = QStringLiteral("x")})));
        got << QString::number(TestSupport::await(service.updateOrderComments({.tableId = t, .orderComments = QStringLiteral("x"), .orderOrigin = 2})));
        got << QString::number(TestSupport::await(service.updateReceiptLanguage({.orderId = QStringLiteral("o"), .language = 1})));
        got << QString::number(TestSupport::await(service.cancelOrder({.tableId = t, .orderId = QStringLiteral("o"), .orderOrigin = 2})));
        got << QString::number(TestSupport::await(service.getOrderAnalysis(QStringLiteral("o"))));
        got << QString::number(TestSupport::await(service.mergeTable(t, QStringLiteral("t2"))));
        // An empty product list is still sent: the "refused" row expects the server's 400 from
        // this call.
        got << QString::number(TestSupport::await(service.splitTable({}, t, QStringLiteral("t2"))));
        QCOMPARE(got.join(' '), expected);
    }

    // Move, split and merge answer only with their status: a body no one reads, of any size or kind, is not
    // parsed and does not change the outcome.
    void unreadBodies_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a list of 30 MB") << TestSupport::failedReply(QStringLiteral("30 MB")).body;
        // The text breaks off inside an object, so any attempt to parse it would fail.
        QTest::newRow("not JSON") << QByteArray("[{");
    }
    void unreadBodies() {
        QFETCH(QByteArray, body);
        // Even the broken body is labelled as JSON with status 200, so neither the type nor the
        // status gives a reason to skip it.
        for (const char *path : {"DineIn/MergeTable", "DineIn/SplitTable", "DineIn/MoveTable"})
            server.on("POST", path, ScriptedReply::text(body, 200, "application/json"));
        QCOMPARE(TestSupport::await(service.mergeTable(QStringLiteral("a"), QStringLiteral("b"))), 200);
        QCOMPARE(TestSupport::await(service.splitTable({"l1"}, QStringLiteral("a"), QStringLiteral("b"))), 200);
        QVERIFY(TestSupport::await(service.moveTable(true, QStringLiteral("a"), QStringLiteral("b"))));
        // Three requests are in the log by now, so sentBody() would return "requests: 3"; the move
        // is looked up by its path instead.
        QCOMPARE(server.lastRequest("DineIn/MoveTable")->body,
                 QByteArray(R"({"tableAId":"a","tableBId":"b","SetTableAasAvailable":true})"));
    }

    void noServerAddressGivesStatusZero() {
        auto *auth = ServiceLocator::get<AuthStateManager>();
        auth->setApiUrl(QString());
        const int merged = TestSupport::await(service.mergeTable(QStringLiteral("a"), QStringLiteral("b")));
        // The address is restored before the comparisons, since a failed QCOMPARE returns at once
        // and would leave the later tests without a server.
        auth->setApiUrl(server.baseUrl());
        QCOMPARE(merged, 0);
        // A dropped reply also gives status 0; the empty log shows that here nothing was sent.
        QCOMPARE(server.requests().size(), size_t(0));
    }

    void customerSearch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("reply");
        // Keeps an empty list (0) apart from no result at all (-1).
        QTest::addColumn<int>("found"); // -1: none
        QTest::addColumn<QString>("path");
        QTest::newRow("empty list is a list") << "Pap" << QByteArray("[]") << 0 << "Customer/GetByText/Pap";
        QTest::newRow("two, in reply order") << "Pap" << QByteArray(R"([{"Id":"1","LastName":"A","IsCompany":false,"Notes":"","Active":true},{"Id":"2","LastName":"B","IsCompany":true,"Notes":"","Active":true}])") << 2 << "Customer/GetByText/Pap";
        QTest::newRow("an object where a list belongs") << "Pap" << QByteArray(R"({"Id":"1"})") << -1 << "Customer/GetByText/Pap";
        // Sent unescaped, "?" would start a query and "#" a fragment, and the server would see
        // only "Customer/GetByText/a".
        QTest::newRow("query and fragment stay in the segment") << "a?b#c d" << QByteArray("[]") << 0 << "Customer/GetByText/a?b#c d";
        // As a path segment ".." would lead out of GetByText, so the search gives no result and
        // makes no request. The null QString marks that for customerSearch(), which tests
        // isNull(); an empty string would not do.
        QTest::newRow("a dot segment is not sent") << ".." << QByteArray("[]") << -1 << QString();
    }

    void customerSearch() {
        QFETCH(QString, text);
        QFETCH(QByteArray, reply);
        QFETCH(int, found);
        QFETCH(QString, path);
        server.clearRoutes();
        server.onPrefix("GET", "", [reply](const RecordedRequest &) { return ScriptedReply::text(reply, 200, "application/json"); });
        const auto customers = TestSupport::await(service.getCustomer(text));
        QCOMPARE(customers ? int(customers->size()) : -1, found);
        if (path.isNull()) {
            QCOMPARE(server.requests().size(), size_t(0));
        } else {
            QCOMPARE(server.requests().size(), size_t(1));
            QCOMPARE(server.requests().front().path, path);
            QVERIFY(server.requests().front().query.isEmpty());
        }
    }

    void taxNumberLookup() {
        // Removes the catch-all from init(), which would otherwise answer the second lookup with
        // an order.
        server.clearRoutes();
        server.on("GET", "Aade/GetAadeInfo/099999999",
                  ScriptedReply::json({{"Onomasia", "ACME"}, {"StreetNo", "Ermou 1"}, {"ZipCode", 10552}, {"City", "Athens"},
                                       {"AFM", "099999999"}, {"DOY", "A Athens"}, {"Profession", "Trade"}}));
        const auto info = TestSupport::await(service.getAadeInfo(QStringLiteral("099999999")));
        // Ends the test when there is no result, so info is not dereferenced empty below.
        QVERIFY(info);
        QCOMPARE(info->onomasia, std::optional<QString>(QStringLiteral("ACME")));
        // No route matches this number, and the lookup returns nothing.
        QVERIFY(!TestSupport::await(service.getAadeInfo(QStringLiteral("123"))));
    }
};

// Supplies main(), which runs the private slots. The class is declared in a .cpp file, so its
// generated moc code has to be included after it.
QTEST_MAIN(TestOrderSettingsService)
#include "tst_order_settings_service.moc"
