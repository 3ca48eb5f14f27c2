// Pricing and payment records: replies read and written back, and the bodies the client builds.
#include <QtTest>

#include "partial_payment_model.h"
#include "payment_method_model.h"
#include "record_fixture.h"

// Covers the requests the client sends when paying and the replies it reads. Requests are built in
// code and compared with the text stored in payment.json; replies are read from literals and their
// nested records checked. Replies may leave parts out, so the checks also cover what a missing key
// gives.
class TestPaymentModels : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() { RecordFixture::addRoundTripRows(QStringLiteral("payment.json")); }
    void roundTrip() { RecordFixture::checkRoundTrip(); }

    // The rows hold finished text instead of records, because they use different record types and
    // a column has one type. The row names must match the entries in payment.json.
    void written_data() {
        QTest::addColumn<QString>("json");
        // No orderId is given here, and the payment lists the lines it covers, each with its own
        // quantity.
        QTest::newRow("partial payment outside dine-in")
            << RecordFixture::text(PartialPaymentModel{
                   .tableId = QStringLiteral("t1"),
                   .paymentTypeId = QStringLiteral("pt1"),
                   .amount = 12,
                   .partialOrderProducts = {{.orderProductId = QStringLiteral("l1"), .quantity = 1},
                                            {.orderProductId = QStringLiteral("l2"), .quantity = 3}}}
                                       .toJson());
        // The card payment names a terminal and an order but lists no lines, so it shows how the
        // list is written when nothing was put in it.
        QTest::newRow("partial payment by card")
            << RecordFixture::text(PartialPaymentModel{.orderId = QStringLiteral("o2"),
                                                       .tableId = QStringLiteral("t2"),
                                                       .paymentTypeId = QStringLiteral("pt2"),
                                                       .amount = 7.5,
                                                       .terminalId = QStringLiteral("T1")}
                                       .toJson());
        QTest::newRow("payment method")
            << RecordFixture::text(
                   PaymentMethodModel{.id = 2, .text = QStringLiteral("Μετρητά"), .icon = QStringLiteral("money")}
                       .toJson());
    }

    void written() {
        QFETCH(QString, json);
        COMPARE_TEXT(json, RecordFixture::written(QStringLiteral("payment.json"), QTest::currentDataTag()));
    }

    // The receipt and the order come in the same reply but are read as separate records, and the
    // card response sits one level further down, inside the receipt.
    void readValues() {
        const auto reply = PaymentResponseModel::fromJson(nlohmann::json::parse(
            R"({"Order": {"Id": "o1"}, "Receipt": {"IsCardPayment": true, "CardPaymentResponse": {"OrderId": "o1"}}})"));
        QVERIFY(reply && reply->order && reply->receipt);
        QCOMPARE(reply->order->id, std::optional<QString>(QStringLiteral("o1")));
        QCOMPARE(reply->receipt->isCardPayment, std::optional<bool>(true));
        // This OrderId belongs to the card response. It has the same value as the order's Id but
        // is read from its own key.
        QCOMPARE(reply->receipt->cardPaymentResponse->orderId, std::optional<QString>(QStringLiteral("o1")));
        QVERIFY(!reply->receipt->id); // a receipt reads none of the order's keys

        // The key "error" starts in lower case, unlike the other keys read here.
        const auto priced = OrderPriceResponseModel::fromJson(nlohmann::json::parse(R"({"error": "timeout"})"));
        QVERIFY(priced);
        QCOMPARE(priced->error, std::optional<QString>(QStringLiteral("timeout")));
        // The reply has no remaining price, yet the field is set to 0.0. Code that looks for a
        // failed pricing must therefore test error, not whether the price is set.
        QCOMPARE(priced->remainingPrice, std::optional<double>(0.0));
    }
};

QTEST_GUILESS_MAIN(TestPaymentModels)
#include "tst_payment_models.moc"
