// The order record: what it reads from the server's replies and the exact JSON it sends back.
#include <QtTest>

#include "order_model.h"
#include "record_fixture.h"

// Covers both directions of the order record. Orders built in code are written and compared with
// the text stored in order.json, and JSON is read and its fields are checked one by one. One test
// relies on lines being held through shared pointers, which lets a change to a line reach the
// order without being copied back.
class TestOrderModel : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() { RecordFixture::addRoundTripRows(QStringLiteral("order.json")); }
    void roundTrip() { RecordFixture::checkRoundTrip(); }

    // The row names are also the keys under which written() finds the expected text in order.json,
    // so a row and its entry there must be renamed together.
    void written_data() {
        QTest::addColumn<OrderModelPtr>("order");

        QTest::newRow("bare local order") << std::make_shared<OrderModel>();

        auto dineIn = std::make_shared<OrderModel>();
        dineIn->id = QStringLiteral("o9");
        dineIn->offline = false;
        dineIn->orderOrigin = 2;
        dineIn->orderStatus = 1;
        dineIn->language = 2;
        // Fields not named here keep their defaults, so the row also fixes how the unset ones are
        // written.
        dineIn->dineInData = DineInDataModel{.tableId = QStringLiteral("t1"), .numberOfPersons = 2};
        // The braces make a list of one shared pointer; the line itself is built in place and
        // copied into the shared object.
        dineIn->orderProducts = std::vector{std::make_shared<OrderProductModel>(OrderProductModel{
            .productId = QStringLiteral("p1"), .cartId = QStringLiteral("c1"), .orderProductStatus = 0,
            .quantity = 1, .dtInitial = QStringLiteral("2025-03-05T09:07:00.000")})};
        dineIn->printerId = QStringLiteral("pr1");
        QTest::newRow("local dine-in order") << dineIn;

        auto takeaway = std::make_shared<OrderModel>();
        takeaway->offline = false;
        takeaway->orderOrigin = 1;
        takeaway->orderStatus = 1;
        takeaway->language = 2;
        takeaway->totalPrice = 10.0;
        takeaway->takeAwayData = TakeAwayDataModel{.onHold = true, .callName = QStringLiteral("PENDING")};
        QTest::newRow("priced takeaway order") << takeaway;
    }

    void written() {
        QFETCH(OrderModelPtr, order);
        COMPARE_TEXT(RecordFixture::text(order->toJson()),
                 RecordFixture::written(QStringLiteral("order.json"), QTest::currentDataTag()));
    }

    // The order store, the shown lines and the server's copy hold the same line objects: a change made
    // through one holder is what the order sends.
    void linesAreSharedBetweenHolders() {
        auto order = OrderModel::fromJson(nlohmann::json::parse(R"({"OrderProducts":[{"CartId":"c1","Quantity":1}]})"));
        QVERIFY(order && order->orderProducts && order->orderProducts->size() == 1);
        // This copies the list of pointers, not the lines, so both lists point at the same
        // objects.
        std::vector<OrderProductModelPtr> shown = *order->orderProducts;
        shown.front()->quantity = 3;
        // The line was read with a quantity of 1. If the order held its own copy of the line, it
        // would still write 1 here.
        QCOMPARE(order->toJson()["OrderProducts"][0]["Quantity"].get<qint64>(), 3);
    }

    void readValues() {
        const auto order = OrderModel::fromJson(nlohmann::json::parse(R"({
            "DTInitial": "2025-03-05T09:07:00", "TotalPrice": 12, "DiscountPercentage": "",
            "DineInData": {"PaymentTypeHistories": []}, "Customer": null})"));
        QVERIFY(order);
        // The time is kept as the text that came in; no milliseconds or zone are added.
        QCOMPARE(order->dtInitial, std::optional<QString>(QStringLiteral("2025-03-05T09:07:00")));
        // The reply gives the integer 12, which an amount field accepts and holds as a real.
        QCOMPARE(order->totalPrice, std::optional<double>(12.0));
        QCOMPARE(order->discountPercentage, std::optional<QString>(QString())); // "" is not unset
        // An empty list in the reply is a set field with no entries, which differs from a missing
        // list.
        QVERIFY(order->dineInData->paymentTypeHistories && order->dineInData->paymentTypeHistories->empty());
        // Customer is null in the reply and OrderProducts is missing; both end up unset.
        QVERIFY(!order->customer);
        QVERIFY(!order->orderProducts);
    }
};

QTEST_GUILESS_MAIN(TestOrderModel)
#include "tst_order_model.moc"
