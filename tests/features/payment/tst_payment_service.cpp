// The payment requests against the local test server: exact verbs, paths and bodies, and what each reply
// (or failure) gives back.
#include <QtTest>

#include "auth_state_manager.h"
#include "payment_service.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// The handle shared by the status, manual confirmation and cancellation tests. Its transaction id
// is left absent on purpose: the status test then shows that an empty optional goes out as a null
// key rather than being dropped.
CardPaymentResponseModel handle() {
    return CardPaymentResponseModel{.orderId = QString("o-1"),
                                    .paymentTypeHistoryId = QString("h-1"),
                                    .transactionId = std::nullopt,
                                    .terminalId = QString("T-9"),
                                    .cardPaymentStatus = 2};
}
} // namespace

// Each test scripts a reply for a path, awaits one service call, and then checks the value given
// back and, where it matters, the request the server recorded. A call runs on the event loop,
// which TestSupport::await keeps turning until the coroutine has its result.
class TestPaymentService : public QObject {
    Q_OBJECT

    TestServer server;
    PaymentService service;

private slots:
    void initTestCase() {
        // If the service cannot be pointed at the test server, this check fails and Qt Test runs
        // none of the test functions, so no request goes elsewhere.
        QVERIFY(TestSupport::useTestServer(server));
    }

    void init() {
        // Runs before every data row too. Routes left over would answer the next row's request,
        // and recorded requests left over would show up in lastRequest() and count().
        server.clearRoutes();
        server.clearRequests();
    }

    // Key order and number kinds matter to the server: compare the bodies as sent, byte for byte.
    void tablePaymentBody_data() {
        // An invalid QVariant stands for "no terminal", which keeps it apart from a terminal with
        // an empty id.
        QTest::addColumn<QVariant>("terminal");
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("tip");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("cash, no terminal: null, never left out")
            << QVariant() << 50.0 << 0.0
            << QByteArray(R"({"OrderId":"o-1","OrderOrigin":2,"ReceiptType":1,"PaymentTypeId":"pt-cash",)"
                          R"("Amount":50.0,"TipAmount":0.0,"Language":1,"TerminalId":null})");
        QTest::newRow("card with terminal and tip")
            << QVariant(QString("T-9")) << 12.5 << 1.25
            << QByteArray(R"({"OrderId":"o-1","OrderOrigin":2,"ReceiptType":1,"PaymentTypeId":"pt-cash",)"
                          R"("Amount":12.5,"TipAmount":1.25,"Language":1,"TerminalId":"T-9"})");
    }

    void tablePaymentBody() {
        QFETCH(QVariant, terminal);
        QFETCH(double, amount);
        QFETCH(double, tip);
        QFETCH(QByteArray, expected);
        server.on("POST", "Payment/OrderPayment", ScriptedReply::json({{"Order", {{"Id", "o-1"}}}}));
        // The invalid QVariant becomes std::nullopt, which the first row expects in the body as
        // "TerminalId":null.
        const std::optional<QString> terminalId =
            terminal.isValid() ? std::optional<QString>(terminal.toString()) : std::nullopt;
        // Whole amounts must stay floating point all the way into the body: 50.0 has to be written
        // as 50.0, because a conversion to an integer would write 50 and fail the byte comparison.
        const auto reply = TestSupport::await(service.dineinOrderPayment("o-1", "pt-cash", terminalId, amount, tip));
        // QVERIFY leaves the test when it fails, so the dereferences below are reached with both
        // the reply and its order present.
        QVERIFY(reply && reply->order);
        QCOMPARE(*reply->order->id, QString("o-1"));
        QCOMPARE(server.lastRequest("Payment/OrderPayment")->method, QString("POST"));
        QCOMPARE(server.lastRequest("Payment/OrderPayment")->body, expected);
    }

    void takeawayPaymentCarriesTheOrder() {
        // A null "Receipt" has to read as an absent receipt, not as an empty one.
        server.on("POST", "Takeaway/Order", ScriptedReply::json({{"Order", {{"Id", "tk-1"}}}, {"Receipt", nullptr}}));
        auto order = std::make_shared<OrderModel>();
        order->id = "tk-1";
        order->orderStatus = 1;
        // Takeaway payments carry OrderOrigin 1, where a table payment carries 2. The expected
        // body is built from the same order after the call, so it pins how the order is embedded
        // and not which fields the order writes.
        const auto reply = TestSupport::await(service.payment(order, "pt-card", QString("T-1"), 20.0, 0.0));
        QVERIFY(reply && reply->order);
        QVERIFY(!reply->receipt);
        // The order as its own record writes it, then the payment.
        QCOMPARE(server.lastRequest("Takeaway/Order")->body,
                 QByteArray(R"({"order":)") + QByteArray::fromStdString(order->toJson().dump()) +
                     QByteArray(R"(,"Payment":{"OrderOrigin":1,"ReceiptType":1,"PaymentTypeId":"pt-card",)"
                                R"("Amount":20.0,"TipAmount":0.0,"Language":1,"TerminalId":"T-1"}})"));
    }

    void partialPaymentAlwaysSendsOrigin2() {
        server.on("POST", "DineIn/OrderPartialPayment", ScriptedReply::json({{"IsCardPayment", false}, {"Order", {{"Id", "o-1"}}}}));
        // The origin is set to 1 here while the expected body holds 2, so a service that copied
        // the caller's value would fail. The absent order id and terminal must both appear as
        // null, and the products must keep their order.
        PartialPaymentModel request{.orderId = std::nullopt,
                                    .tableId = QString("t-4"),
                                    .orderOrigin = 1,
                                    .paymentTypeId = QString("pt-cash"),
                                    .amount = 7.5,
                                    .terminalId = std::nullopt,
                                    .partialOrderProducts = {{QString("l-1"), 1}, {QString("l-2"), 3}}};
        const auto reply = TestSupport::await(service.partialPayOrder(request));
        QVERIFY(reply && reply->order);
        QCOMPARE(server.lastRequest("DineIn/OrderPartialPayment")->body,
                 QByteArray(R"({"tableId":"t-4","orderId":null,"orderOrigin":2,"paymentTypeId":"pt-cash",)"
                            R"("TerminalId":null,"Amount":7.5,"partialOrderProducts":[{"OrderProductId":"l-1",)"
                            R"("Quantity":1},{"OrderProductId":"l-2","Quantity":3}]})"));
    }

    void failuresGiveEmptyResults() {
        // The five calls cover different ways to get nothing: error statuses 500 and 400, a 204
        // that succeeds without a body, and a dropped connection. Each must come back as an empty
        // optional.
        server.on("*", "Payment/OrderPayment", ScriptedReply::json({{"ErrorCode", "E1"}}, 500));
        server.on("*", "Takeaway/Order", ScriptedReply::empty(204));
        server.on("*", "DineIn/OrderPartialPayment", ScriptedReply::dropped());
        server.on("*", "Pos/GetAllPos", ScriptedReply::json({{"ErrorCode", "E1"}}, 400));
        server.on("*", "payment/ConfirmCardPaymentManually", ScriptedReply::empty(204));
        QVERIFY(!TestSupport::await(service.dineinOrderPayment("o", "p", std::nullopt, 1, 0)));
        QVERIFY(!TestSupport::await(service.payment(std::make_shared<OrderModel>(), "p", std::nullopt, 1, 0)));
        QVERIFY(!TestSupport::await(service.partialPayOrder({})));
        QVERIFY(!TestSupport::await(service.getPosDevices()));
        QVERIFY(!TestSupport::await(service.manualPayment(handle())));
    }

    void terminals() {
        server.on("GET", "Pos/GetAllPos", ScriptedReply::json(json::array()));
        auto none = TestSupport::await(service.getPosDevices());
        QVERIFY(none && none->empty()); // an empty list, not "no list"

        // Scripting the same path again has to replace the empty array above. The second terminal
        // has no machineId, so a reply may leave that key out without losing the entry.
        server.on("GET", "Pos/GetAllPos",
                  ScriptedReply::json(json::array({{{"Id", "p1"}, {"FriendlyText", "Bar"}, {"TerminalId", "T1"},
                                                    {"IsAvailable", true}, {"machineId", "m-1"}},
                                                   {{"Id", "p2"}, {"FriendlyText", "Terrace"}, {"TerminalId", "T2"},
                                                    {"IsAvailable", false}}})));
        const auto list = TestSupport::await(service.getPosDevices());
        QVERIFY(list);
        QCOMPARE(list->size(), size_t(2));
        QCOMPARE(*(*list)[0].machineId, QString("m-1"));
        QCOMPARE(*(*list)[1].terminalId, QString("T2"));
    }

    // The flag "unanswered" separates "the server gave no usable verdict, ask again" from a
    // definite answer without a status. The payment store keeps polling on the first and ends the
    // payment on a refusal.
    void cardStatus_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<int>("expected"); // -1: none
        QTest::addColumn<bool>("unanswered");
        QTest::newRow("bare number") << 200 << QByteArray("2") << QByteArray("application/json") << 2 << false;
        QTest::newRow("succeeded") << 200 << QByteArray("1") << QByteArray("application/json") << 1 << false;
        QTest::newRow("number as plain text") << 200 << QByteArray("4") << QByteArray("text/plain") << 4 << false;
        QTest::newRow("server error") << 500 << QByteArray(R"({"ErrorCode":"X"})") << QByteArray("application/json") << -1 << true;
        QTest::newRow("bad gateway page") << 502 << QByteArray("<html>502</html>") << QByteArray("text/html") << -1 << true;
        // A 404 is an answer, so unlike the 500 and 502 rows it is not marked unanswered, although
        // it gives no status either.
        QTest::newRow("refused") << 404 << QByteArray(R"({"ErrorCode":"X"})") << QByteArray("application/json") << -1 << false;
        QTest::newRow("no body") << 204 << QByteArray() << QByteArray() << -1 << false;
        // Valid JSON that is not a bare number yields no status, even though the object holds a 1.
        QTest::newRow("an object") << 200 << QByteArray(R"({"Status":1})") << QByteArray("application/json") << -1 << false;
        // httpStatus 0: the reply breaks off after its headers; -1: the connection closes without a reply.
        QTest::newRow("cut reply") << 0 << QByteArray("1") << QByteArray("application/json") << -1 << true;
        QTest::newRow("no reply") << -1 << QByteArray() << QByteArray() << -1 << true;
    }

    void cardStatus() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(int, expected);
        QFETCH(bool, unanswered);
        server.on("POST", "Payment/CardPaymentStatus",
                  httpStatus > 0    ? ScriptedReply::text(body, httpStatus, contentType)
                  : httpStatus == 0 ? ScriptedReply::cut(200, body, 0)
                                    : ScriptedReply::dropped());
        const auto answer = TestSupport::await(service.getCardPaymentStatus(handle()));
        // An absent status is mapped to -1, the same marker the data rows use for "none".
        QCOMPARE(answer.status.value_or(-1), expected);
        QCOMPARE(answer.unanswered, unanswered);
        // The handle goes back with all five keys, absent ones as null.
        QCOMPARE(server.lastRequest("Payment/CardPaymentStatus")->body,
                 QByteArray(R"({"OrderId":"o-1","PaymentTypeHistoryId":"h-1","TransactionId":null,)"
                            R"("TerminalId":"T-9","CardPaymentStatus":2})"));
    }

    void manualConfirmationUsesLowerCasePath() {
        // This path starts with a small p, unlike the other Payment paths, and the reply is the
        // order itself rather than an object with an "Order" key.
        server.on("POST", "payment/ConfirmCardPaymentManually",
                  ScriptedReply::json({{"Id", "o-1"}, {"OrderStatus", 2}, {"TotalPrice", 10.0}}));
        const auto order = TestSupport::await(service.manualPayment(handle()));
        QVERIFY(order);
        QCOMPARE(*order->orderStatus, qint64(2));
        QCOMPARE(server.count("payment/ConfirmCardPaymentManually"), 1);
    }

    void cancellation_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("expected");
        QTest::newRow("accepted") << 200 << QByteArray("true") << true;
        // A success status is not enough: without a body that says true, the cancellation counts
        // as not done.
        QTest::newRow("success without a body") << 204 << QByteArray() << false;
        QTest::newRow("refused") << 400 << QByteArray(R"({"ErrorCode":"X"})") << false;
    }

    void cancellation() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        QFETCH(bool, expected);
        server.on("POST", "Payment/CancelCardPayments", ScriptedReply::text(body, httpStatus, "application/json"));
        // The result is a plain bool, so a refusal and a success without a body look the same to
        // the caller.
        QCOMPARE(TestSupport::await(service.cancelCardPayment(handle())), expected);
    }
};

QTEST_GUILESS_MAIN(TestPaymentService)
#include "tst_payment_service.moc"
