// The order service against the local test server: each request's verb, path and body, and what each kind
// of reply turns into.
#include <QtTest>

#include "auth_state_manager.h"
#include "order_service.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

// Scripts a reply on a local server, awaits one service call and compares both the request that
// arrived and the value the call returned. The service is given neither address nor token by the
// tests: both go through the shared AuthStateManager, which is set before each test. Routes and
// recorded requests are cleared at the same time, so a test sees only what it registered. Failures
// come back as values, such as an empty optional, an empty list or an error text, and the tests
// pin down which one belongs to which call.
class TestOrderService : public QObject {
    Q_OBJECT

    TestServer server;
    // One instance serves the whole run, so a test must not depend on what an earlier call left in
    // it.
    OrderService service;

    // waitFor needs a result it can default-construct.
    std::optional<Either<OrderModelPtr>> place(OrderModel order, std::optional<QString> token = std::nullopt) {
        // The lambda captures nothing and takes the order and token by value, so the coroutine's
        // own frame keeps them alive across the suspension. Captures would live in the lambda
        // object instead, which may be gone when the coroutine resumes.
        auto run = [](OrderService &s, OrderModel o, std::optional<QString> t)
            -> QCoro::Task<std::optional<Either<OrderModelPtr>>> { co_return co_await s.placeOrder(o, t); };
        return TestSupport::await(run(service, std::move(order), std::move(token)));
    }

    // A minimal dine-in order for T1. It has no id on purpose: the hold calls treat such an order
    // as never held, and tests that need a held one set the id themselves.
    static OrderModel sampleOrder() {
        OrderModel order;
        order.offline = false;
        order.orderOrigin = 2;
        order.orderStatus = 1;
        order.language = 2;
        order.dineInData = DineInDataModel{.tableId = QStringLiteral("T1")};
        return order;
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(server.start() != 0);
    }

    // The address is taken from the running server. The token is set again each time because the
    // authorization test compares the header with exactly this text.
    void init() {
        server.clearRoutes();
        server.clearRequests();
        ServiceLocator::get<AuthStateManager>()->setApiUrl(server.baseUrl());
        ServiceLocator::get<AuthStateManager>()->setToken(QStringLiteral("user-token"));
    }

    // Left carries the stored order and right an error text. A failing status becomes its number
    // as text, so 500 gives "500", while a body that is not an order gives "invalid reply".
    void placeOrderResults_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("left");
        QTest::addColumn<QString>("idOrError");

        QTest::newRow("stored order") << 200 << QByteArray(R"({"Id":"ord-7","OrderStatus":1})") << true << "ord-7";
        QTest::newRow("empty id is the text null") << 200 << QByteArray(R"({"Id":""})") << false << "null";
        // A missing id differs from an empty one: the reply still counts as an order, only without
        // an id, whereas an empty id lands on the error side as "null".
        QTest::newRow("no id: an order without id") << 200 << QByteArray(R"({"OrderStatus":1})") << true << QString();
        QTest::newRow("server error") << 500 << QByteArray(R"({"ErrorCode":"Boom"})") << false << "500";
        QTest::newRow("not an order") << 200 << QByteArray(R"([1,2])") << false << "invalid reply";
    }

    void placeOrderResults() {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, left);
        QFETCH(QString, idOrError);
        server.on("POST", "DineIn/Order", ScriptedReply::text(reply, status, "application/json"));

        const auto placed = place(sampleOrder());
        // Checks the outer optional, which exists only for the waiting helper. The service's own
        // result lies inside it and is examined next.
        QVERIFY(placed);
        const auto &result = *placed;

        QCOMPARE(result.isLeft(), left);
        if (left)
            QCOMPARE(EitherX::asLeft(result)->id.value_or(QString()), idOrError);
        else
            QCOMPARE(EitherX::asRight(result), idOrError);
        // Looked at for failing replies too, since the request must be the same whatever the
        // server answers.
        const auto *sent = server.lastRequest("DineIn/Order");
        QVERIFY(sent);
        QCOMPARE(sent->method, QStringLiteral("POST"));
        QCOMPARE(sent->json()["DineInData"]["TableId"], "T1");
    }

    // The first row leaves the token null, which the test turns into no argument at all, so the
    // signed-in user's token is used. The last row checks that a text already starting with
    // "Bearer " does not get the prefix twice.
    void placeOrderAccessToken_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("the user's token") << QString() << QByteArray("Bearer user-token");
        QTest::newRow("a given token") << "grant-1" << QByteArray("Bearer grant-1");
        QTest::newRow("a given bearer text") << "Bearer grant-2" << QByteArray("Bearer grant-2");
    }

    void placeOrderAccessToken() {
        QFETCH(QString, token);
        QFETCH(QByteArray, header);
        server.on("POST", "DineIn/Order", ScriptedReply::json({{"Id", "o"}}));
        // Tests for null and not for empty, because the null QString of the first row is what
        // stands for no token.
        place(sampleOrder(), token.isNull() ? std::nullopt : std::optional(token));
        QCOMPARE(server.lastRequest("DineIn/Order")->header("Authorization"), header);
    }

    // A price of zero is a valid result and must stay distinct from no price, so the table keeps a
    // flag beside the number. In the failed rows the 0.0 is only a filler.
    void linePrice_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("priced");
        QTest::addColumn<double>("price");

        QTest::newRow("zero") << 200 << QByteArray("0") << QByteArray("application/json") << true << 0.0;
        QTest::newRow("whole number") << 200 << QByteArray("5") << QByteArray("application/json") << true << 5.0;
        QTest::newRow("decimal") << 200 << QByteArray("7.35") << QByteArray("application/json") << true << 7.35;
        // The number is read from the body even when the content type is plain text.
        QTest::newRow("as plain text") << 200 << QByteArray("4.5") << QByteArray("text/plain") << true << 4.5;
        QTest::newRow("failed") << 500 << QByteArray(R"({"ErrorCode":"x"})") << QByteArray("application/json")
                                << false << 0.0;
        // Valid JSON with status 200 is still no price when it is an object and not a bare number.
        QTest::newRow("not a number") << 200 << QByteArray(R"({"Price":1})") << QByteArray("application/json")
                                      << false << 0.0;
    }

    void linePrice() {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, priced);
        QFETCH(double, price);
        server.on("POST", "Takeaway/PricingOrderProduct", ScriptedReply::text(reply, status, contentType));
        OrderProductModel line;
        line.productId = QStringLiteral("p-1");
        line.cartId = QStringLiteral("c-1");
        line.quantity = 2;

        const auto result = TestSupport::await(service.calculateProductPrice(line));

        QCOMPARE(result.has_value(), priced);
        // The value is read only when one is expected, as dereferencing an empty optional is
        // undefined.
        if (priced) QCOMPARE(*result, price);
        const json body = server.lastRequest("Takeaway/PricingOrderProduct")->json();
        QCOMPARE(body["ProductId"], "p-1");
        QCOMPARE(body["Quantity"], 2);
    }

    // Having no body and failing both give an empty list, so a caller cannot tell them apart from
    // the result.
    void printers_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("list") << 200
                              << QByteArray(R"([{"Id":"p1","Text":"Bar","IsDefault":true,"FiscalText":"",
                                               "PrintTasks":[]},{"Id":"p2","Text":"Kitchen"}])")
                              << QStringList{"p1", "p2"};
        QTest::newRow("no body") << 200 << QByteArray() << QStringList{};
        QTest::newRow("failed") << 500 << QByteArray(R"({"ErrorCode":"x"})") << QStringList{};
    }

    // Comparing the ids as a list also checks the sequence. The second printer in the data lacks
    // most fields and must still be read.
    void printers() {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, ids);
        server.on("GET", "Print/GetTaxMachinePrinters", ScriptedReply::text(reply, status, "application/json"));
        QStringList got;
        for (const auto &p : TestSupport::await(service.getTaxMachinePrinters())) got << p.id.value_or(QString());
        QCOMPARE(got, ids);
    }

    // The good reply mixes number forms: 12 is a whole number and the discount percentage is text,
    // and the order must still read without an error.
    void takeawayPricing() {
        server.on("POST", "Takeaway/Pricing",
                  ScriptedReply::json({{"TotalPrice", 12}, {"DiscountPercentage", "5"}, {"TotalDiscountAmount", 0.6},
                                       {"RemainingPrice", 11.4}, {"PaidAmount", 0}}));
        const auto priced = TestSupport::await(service.calculateTakeawayPrice(sampleOrder()));
        QVERIFY(priced);
        // The fallback of -1 makes a missing total fail the comparison instead of passing as a
        // plausible price.
        QCOMPARE(priced->totalPrice.value_or(-1), 12.0);
        QVERIFY(!priced->error);

        // Registering the same verb and path again takes the place of the first reply. Status 409
        // must then come back as a result whose error is "409" and whose amounts are unset, not as
        // an empty optional.
        server.on("POST", "Takeaway/Pricing", ScriptedReply::json({{"ErrorCode", "x"}}, 409));
        const auto failed = TestSupport::await(service.calculateTakeawayPrice(sampleOrder()));
        QVERIFY(failed);
        QCOMPARE(failed->error, std::optional<QString>("409"));
        QVERIFY(!failed->totalPrice);
        QVERIFY(!failed->remainingPrice);
    }

    // A hold counts only when the reply reads as the held order under an id of its own; for an order the
    // server already holds, under that order's id. Saving "again" an order without id sends nothing.
    void heldOrderReplies_data() {
        QTest::addColumn<QString>("sentId"); // "" for an order never held
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("heldId"); // "" when the hold does not count
        QTest::newRow("new order, given an id") << "" << QByteArray(R"({"Id":"tk-3","OrderStatus":1})") << "tk-3";
        QTest::newRow("new order, empty id") << "" << QByteArray(R"({"Id":""})") << "";
        QTest::newRow("new order, no id") << "" << QByteArray(R"({"OrderStatus":1})") << "";
        // The id is fine here, but a total given as text makes the reply unreadable as an order,
        // so the hold does not count.
        QTest::newRow("new order, numbers as text") << "" << QByteArray(R"({"Id":"tk-3","TotalPrice":"4.50"})") << "";
        QTest::newRow("new order, id as a number") << "" << QByteArray(R"({"Id":3})") << "";
        QTest::newRow("new order, not an object") << "" << QByteArray(R"(["tk-3"])") << "";
        QTest::newRow("new order, null") << "" << QByteArray("null") << "";
        QTest::newRow("held order, its own id") << "tk-3" << QByteArray(R"({"Id":"tk-3"})") << "tk-3";
        // An answer under another id is refused: tk-3 was sent, so tk-4 does not confirm that this
        // order was held.
        QTest::newRow("held order, another id") << "tk-3" << QByteArray(R"({"Id":"tk-4"})") << "";
        QTest::newRow("held order, empty id") << "tk-3" << QByteArray(R"({"Id":""})") << "";
    }

    // Runs creating and updating against the same reply. Both calls use one path, so the count at
    // the end shows whether the update sent anything.
    void heldOrderReplies() {
        QFETCH(QString, sentId);
        QFETCH(QByteArray, reply);
        QFETCH(QString, heldId);
        server.on("POST", "Takeaway/CreateOnHoldTakeAwayOrder", ScriptedReply::text(reply, 200, "application/json"));
        OrderModel order = sampleOrder();
        if (!sentId.isEmpty()) order.id = sentId;

        const auto id = TestSupport::await(service.createOnHoldTakeAwayOrder(order));
        QCOMPARE(id.value_or(QString()), heldId);
        const auto stored = TestSupport::await(service.updateOnHoldTakeAwayOrder(order));
        // Without a sent id the update must yield nothing even if the reply carries a good id.
        // With one, it must agree with the create call.
        QCOMPARE(stored ? stored->id.value_or(QString()) : QString(), sentId.isEmpty() ? QString() : heldId);
        // An order without id gives one request, from the create call alone. An order with id
        // gives two.
        QCOMPARE(server.count("Takeaway/CreateOnHoldTakeAwayOrder"), sentId.isEmpty() ? 1 : 2);
    }

    // The requests with an id in the path, and the ones that only report success.
    void pathsAndFlags() {
        // The prefix route accepts any id after the slash, and its empty body shows that success
        // is judged without any content.
        server.onPrefix("GET", "DineIn/UpdateStateOfOrderForm/", [](const RecordedRequest &) { return ScriptedReply::empty(); });
        QVERIFY(TestSupport::await(service.updateStateOfOrderForm(QStringLiteral("ord-9"))));
        QCOMPARE(server.requests().back().path, QStringLiteral("DineIn/UpdateStateOfOrderForm/ord-9"));

        server.onPrefix("GET", "customer/GetCustomerInfo/", [](const RecordedRequest &) {
            return ScriptedReply::json({{"CustomerId", "cu-1"}, {"NumberOfVisits", 3}, {"LastVisitAmount", 20}});
        });
        const auto customer = TestSupport::await(service.getOrderCustomer(QStringLiteral("cu-1")));
        QVERIFY(customer);
        QCOMPARE(customer->numberOfVisits, std::optional<qint64>(3));
        QCOMPARE(customer->lastVisitAmount, 20.0);
        QCOMPARE(server.requests().back().path, QStringLiteral("customer/GetCustomerInfo/cu-1"));

        // An id stays one segment: neither a "/" nor a "?" in it changes what is requested (the server records
        // the path decoded; unencoded, ".." would have been resolved and "?" begun a query).
        TestSupport::await(service.updateStateOfOrderForm(QStringLiteral("../x?y")));
        QCOMPARE(server.requests().back().path, QStringLiteral("DineIn/UpdateStateOfOrderForm/../x?y"));
        QVERIFY(server.requests().back().query.isEmpty());
        TestSupport::await(service.getOrderCustomer(QStringLiteral("a/b#c")));
        QCOMPARE(server.requests().back().path, QStringLiteral("customer/GetCustomerInfo/a/b#c"));
        // Remembers the number of requests so that the next two calls can be shown to send
        // nothing.
        const auto before = server.requests().size();
        // Encoding cannot protect an id that is just "..", as dots are left unchanged by it, and
        // an empty id would leave the path without its last segment. Both are refused before a
        // request is made.
        QVERIFY(!TestSupport::await(service.updateStateOfOrderForm(QStringLiteral(".."))));
        QVERIFY(!TestSupport::await(service.getOrderCustomer(QStringLiteral(""))));
        QCOMPARE(server.requests().size(), before);

        server.on("POST", "Takeaway/CancelOnHoldTakeAwayOrders", ScriptedReply::json(true));
        QVERIFY(TestSupport::await(service.abandonTakeAwayOrder({QStringLiteral("tk-1"), QStringLiteral("tk-2")})));
        // The ids travel as a bare JSON array in the order given, with no object around them.
        QCOMPARE(server.lastRequest("Takeaway/CancelOnHoldTakeAwayOrders")->json(), json::array({"tk-1", "tk-2"}));

        server.on("POST", "Takeaway/CreateOnHoldTakeAwayOrder", ScriptedReply::json({{"Id", "tk-3"}}));
        QCOMPARE(TestSupport::await(service.createOnHoldTakeAwayOrder(sampleOrder())), std::optional<QString>("tk-3"));
        OrderModel held3 = sampleOrder();
        // The id must equal the one in the scripted reply, because an update counts only when the
        // server answers under the order's own id.
        held3.id = QStringLiteral("tk-3");
        QVERIFY(TestSupport::await(service.updateOnHoldTakeAwayOrder(held3)));

        server.on("GET", "Takeaway/GetAllOnHoldTakeAwayOrders", ScriptedReply::json(json::array({{{"Id", "tk-3"}}})));
        const auto held = TestSupport::await(service.getOnHoldTakeAwayOrders());
        QVERIFY(held);
        QCOMPARE(held->size(), size_t(1));

        // Every failure is the empty result.
        server.clearRoutes();
        // With the routes gone, the same calls that succeeded above must now come back empty or
        // false.
        QVERIFY(!TestSupport::await(service.updateStateOfOrderForm(QStringLiteral("ord-9"))));
        QVERIFY(!TestSupport::await(service.getOrderCustomer(QStringLiteral("cu-1"))));
        QVERIFY(!TestSupport::await(service.abandonTakeAwayOrder({QStringLiteral("tk-1")})));
        QVERIFY(!TestSupport::await(service.createOnHoldTakeAwayOrder(sampleOrder())));
        QVERIFY(!TestSupport::await(service.cancelOnHoldTakeAwayOrder(sampleOrder())));
        // This order has no id, so the update gives up before sending and would be empty even with
        // a route in place.
        QVERIFY(!TestSupport::await(service.updateOnHoldTakeAwayOrder(sampleOrder())));
        QVERIFY(!TestSupport::await(service.destroyTakeAwayOrder(sampleOrder())));
        QVERIFY(!TestSupport::await(service.getOnHoldTakeAwayOrders()));
    }
};

// Creates the application object with its event loop, which the awaited network calls need, and
// then runs the slots.
QTEST_MAIN(TestOrderService)
#include "tst_order_service.moc"
