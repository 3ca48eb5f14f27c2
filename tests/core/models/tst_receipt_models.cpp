// Receipt records and the receipt types: what they read, what they write, and the writer a receipt replaces.
#include <QtTest>

#include "lang.h"
#include "receipt_model.h"
#include "receipt_type_model.h"
#include "record_fixture.h"

// Covers receipts, receipt details and the fixed list of receipt types. Receipts and receipt types
// can both be held as orders, so one test checks that each still writes its own form through an
// order pointer. The names of the types come from the language loaded in Lang, which is shared
// state, and cleanup puts it back after each test.
class TestReceiptModels : public QObject {
    Q_OBJECT

private slots:
    // The last test loads Greek. Without this reset, the language it leaves would carry over to
    // whatever runs next, and the row that expects "Invoice" needs English.
    void cleanup() { Lang::instance().load(QStringLiteral("en")); }

    void roundTrip_data() { RecordFixture::addRoundTripRows(QStringLiteral("receipt.json")); }
    void roundTrip() { RecordFixture::checkRoundTrip(); }

    // Whoever holds a receipt as an order writes it as a receipt.
    void receiptWritesItselfThroughAnOrder_data() {
        QTest::addColumn<OrderModelPtr>("order");
        QTest::addColumn<QString>("expectedStart");
        auto receipt = std::make_shared<ReceiptModel>();
        receipt->orderId = QStringLiteral("o1");
        // Although id is set, the expected text begins with OrderId, so the receipt's own list of
        // keys must be in use.
        receipt->id = QStringLiteral("ignored");
        QTest::newRow("receipt") << OrderModelPtr(receipt) << QStringLiteral(R"({"OrderId":"o1","OrderNumber":null,)");
        // Position 3 in the list is TIM. The entry is copied into its own shared object, so it
        // does not depend on the list it came from.
        auto type = std::make_shared<ReceiptTypeModel>(getReceiptTypes().at(3));
        QTest::newRow("receipt type") << OrderModelPtr(type)
                                      << QStringLiteral(R"({"key":"TIM","value":3,"text":"Invoice","allowCancel":true,"allowTransform":false})");
    }
    void receiptWritesItselfThroughAnOrder() {
        QFETCH(OrderModelPtr, order);
        QFETCH(QString, expectedStart);
        // Calling toJson through a plain order reference makes the test depend on virtual
        // dispatch. If the override were lost, the order's text would come out instead.
        const OrderModel &asOrder = *order;
        // Only the start of the text is compared, enough to tell the writers apart; any keys that
        // follow are not checked here.
        QVERIFY2(RecordFixture::text(asOrder.toJson()).startsWith(expectedStart), qPrintable(RecordFixture::text(asOrder.toJson())));
    }

    // Details take the customer only when CustomerId has a value and Customer is an object they
    // can read. The first row meets both conditions; the next three each break one of them.
    void detailsReadValues_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("hasCustomer");
        QTest::addColumn<QString>("dtStamp"); // "-" for unset
        const QByteArray customer = R"("Customer": {"LastName": "K", "IsCompany": true, "Notes": "", "Active": true})";
        QTest::newRow("customer with its id") << QByteArray("{\"CustomerId\": \"c1\", " + customer + "}") << true << "-";
        QTest::newRow("customer without id") << QByteArray("{" + customer + "}") << false << "-";
        QTest::newRow("customer id null") << QByteArray("{\"CustomerId\": null, " + customer + "}") << false << "-";
        QTest::newRow("customer id, customer null") << QByteArray(R"({"CustomerId": "c1", "Customer": null})") << false << "-";
        QTest::newRow("stamp from DTstamp") << QByteArray(R"({"DTstamp": "2025-03-05T09:07:00"})") << false
                                            << "2025-03-05T09:07:00";
        // Keys are matched by exact case: "DTstamp" fills the field, while "DTStamp" is passed
        // over as unknown.
        QTest::newRow("DTStamp is not the details' key") << QByteArray(R"({"DTStamp": "2025-03-05T09:07:00"})") << false << "-";
    }
    void detailsReadValues() {
        QFETCH(QByteArray, json);
        QFETCH(bool, hasCustomer);
        QFETCH(QString, dtStamp);
        const auto details = ReceiptDetailsModel::fromJson(nlohmann::json::parse(json.toStdString()));
        QVERIFY(details);
        QCOMPARE(details->customer.has_value(), hasCustomer);
        // Unset is turned into "-", so that one text column can carry both cases.
        QCOMPARE(details->dtStamp.value_or(QStringLiteral("-")), dtStamp);
    }

    // Reads an order, VAT entries and payments nested in one reply, to check that each part goes
    // to its own record. Whole numbers such as 2, 5 and 8 must come out as reals.
    void detailsReadNested() {
        const auto details = ReceiptDetailsModel::fromJson(nlohmann::json::parse(R"({
            "Order": {"Id": "o1", "OrderProducts": [{"CartId": "c1"}]}, "Vats": [{"Percentage": "24%", "TotalVatAmount": 2}],
            "PaymentTypeHistories": [{"Amount": 5, "IsCancelled": false}], "Canceled": false, "TotalNetPrice": 8})"));
        QVERIFY(details && details->order && details->vats && details->paymentTypeHistories);
        QCOMPARE(details->order->orderProducts->size(), std::size_t(1));
        QCOMPARE(details->vats->front().totalVatAmount, std::optional<double>(2.0));
        QCOMPARE(details->paymentTypeHistories->front().amount, std::optional<double>(5.0));
        QCOMPARE(details->totalNetPrice, std::optional<double>(8.0));
        // TotalVatPrice is not in the reply, and a missing amount reads as a set 0.0.
        QCOMPARE(details->totalVatPrice, std::optional<double>(0.0));
    }

    void receiptTypes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("allowCancel");
        QTest::addColumn<bool>("allowTransform");
        // The order matters: a key's place here is used both as its position in the list and as
        // the value it must carry, so "TIM" at place 3 must have value 3.
        const char *keys[] = {"DP", "ALP", "EAS", "TIM", "ATI", "AAY", "ASA", "AEP", "PTI", "DAP"};
        // Cancelling is allowed for places 1, 3 and 5, which are ALP, TIM and AAY. Transforming is
        // allowed for place 1 alone.
        for (int i = 0; i < 10; ++i)
            QTest::newRow(keys[i]) << i << QString::fromLatin1(keys[i]) << (i == 1 || i == 3 || i == 5) << (i == 1);
    }
    void receiptTypes() {
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(bool, allowCancel);
        QFETCH(bool, allowTransform);
        const auto types = getReceiptTypes();
        // Checked before the lookup below, so a list of another length fails with its size shown
        // and not through an exception from at().
        QCOMPARE(types.size(), std::size_t(10));
        const ReceiptTypeModel &type = types.at(std::size_t(index));
        QCOMPARE(type.key, key);
        QCOMPARE(type.value, qint64(index));
        QCOMPARE(type.allowCancel, allowCancel);
        QCOMPARE(type.allowTransform, allowTransform);
        // A type also has the fields of an order, and these must stay unset.
        QVERIFY(!type.id && !type.orderProducts);
    }

    // Each call makes a new list named in the language current at the call; an older list keeps its names.
    void receiptTypeNamesFollowTheLanguageOfTheCall() {
        Lang::instance().load(QStringLiteral("en"));
        const auto english = getReceiptTypes();
        const auto again = getReceiptTypes();
        QVERIFY(&english.front() != &again.front());
        QCOMPARE(english.at(1).text, QStringLiteral("Retail Receipt"));
        QCOMPARE(again.at(1).text, english.at(1).text);
        Lang::instance().load(QStringLiteral("el"));
        const auto greek = getReceiptTypes();
        QCOMPARE(greek.at(1).text, QStringLiteral("Απόδειξη Λιανικής Πώλησης"));
        // Only the shown name follows the language; the key is the same in both lists.
        QCOMPARE(greek.at(1).key, english.at(1).key);
        // Read again after the switch to Greek: the text was fixed when the list was made and is
        // not looked up on reading.
        QCOMPARE(english.at(1).text, QStringLiteral("Retail Receipt"));
    }
};

QTEST_GUILESS_MAIN(TestReceiptModels)
#include "tst_receipt_models.moc"
