// Hand-made bad replies and what each gives: not JSON at all, a record that refuses it, or what is read.
#include <QtTest>

#include "record_fixture.h"

namespace {
// Gives a list within a list: nested(2) is [[1]]. Placing the result under a key of an object adds
// one more level.
QByteArray nested(int depth, const QByteArray &inner = "1") {
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}
// These two are markers, not output. badInput() compares the result column with them first, and
// any other text is taken as the exact JSON to expect. No written record can equal them, since its
// text starts with a brace.
const QString notJson = QStringLiteral("not JSON");
const QString refused = QStringLiteral("refused");
// What an order writes when nothing useful was read: Offline and Language as null, the amounts as
// 0.0, the discount percentage as the text "0.0" and the payments as an empty list. Other unset
// fields, such as Id and Customer, are left out.
const char *emptyOrder = R"({"Offline":null,"Language":null,"TotalPrice":0.0,"unsentProductTotal":0.0,)"
                         R"("TotalPriceBeforeDiscounts":0.0,"NetPrice":0.0,"DiscountPercentage":"0.0",)"
                         R"("TotalDiscountAmount":0.0,"paymentTypeHistories":[],"HasTotalOrderDiscount":false,)"
                         R"("IsPercentageDiscount":false,"RemainingPrice":0.0,"PaidAmount":0.0})";
// A macro and not a constant, because the payment reply row joins it with the literals around it,
// which works only between literals. It matches the empty order except for the added CustomerId,
// and it has no Customer key.
#define ORDER_WITH_CUSTOMER_ID                                                                                    \
    R"({"Offline":null,"Language":null,"TotalPrice":0.0,"unsentProductTotal":0.0,)"                                  \
    R"("TotalPriceBeforeDiscounts":0.0,"NetPrice":0.0,"DiscountPercentage":"0.0","TotalDiscountAmount":0.0,)"         \
    R"("CustomerId":"c1","paymentTypeHistories":[],"HasTotalOrderDiscount":false,"IsPercentageDiscount":false,)"      \
    R"("RemainingPrice":0.0,"PaidAmount":0.0})"
const char *orderWithCustomerId = ORDER_WITH_CUSTOMER_ID;
} // namespace

// Sends raw bytes through the same two steps for each row: parseJson, which gives no value for
// bytes it cannot parse, and then a reader found by name in RecordRegistry, which gives nothing
// when the record refuses the value. A row thus shows at which step bad input stops or, if it gets
// through, what was kept of it. The last test runs the registered readers against values that are
// not objects.
class TestRecordBadInput : public QObject {
    Q_OBJECT

private slots:
    // The rows state where the line runs between refusing a whole record and dropping a part of
    // it. A wrong kind or an integer out of range refuses the record, while an unknown key or an
    // unreadable linked customer is left out and the rest is read.
    void badInput_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("result"); // notJson, refused, or the exact text written after reading

        // Wrong kinds.
        QTest::newRow("truth value for a text") << QByteArray(R"({"Id": true})") << "TableModel" << refused;
        QTest::newRow("object for a list") << QByteArray(R"({"Text": {}})") << "ProductCategoryModel" << refused;
        QTest::newRow("list for a record") << QByteArray(R"({"TotalProductVat": []})") << "OrderProductModel" << refused;
        // The other customer fields are given valid values, so that HasInvoice alone can be the
        // cause of the refusal.
        QTest::newRow("text for a truth value") << QByteArray(R"({"HasInvoice": "no", "IsCompany": false, "Notes": "", "Active": true})")
                                                << "CustomerModel" << refused;
        QTest::newRow("a bare number") << QByteArray("2") << "CapabilitiesModel" << refused;
        QTest::newRow("a text") << QByteArray(R"("Initialize")") << "InitialDataModel" << refused;

        // Nulls.
        QTest::newRow("null reply") << QByteArray("null") << "OrderModel" << refused;
        // A null entry refuses the whole order, whereas null in place of the list, as in the next
        // row, just leaves the list unset.
        QTest::newRow("null list entry") << QByteArray(R"({"OrderProducts": [null]})") << "OrderModel" << refused;
        // Null under a key must give the same text as an empty order, so null and missing are
        // treated alike for these keys.
        QTest::newRow("every key null") << QByteArray(R"({"Id": null, "OrderProducts": null, "User": null, "TotalPrice": null,
            "DineInData": null, "Customer": null, "DiscountPercentage": null, "IsPercentageDiscount": null})")
                                        << "OrderModel" << emptyOrder;

        // A linked customer that cannot be read leaves the order's customer unset; the order reads, and so do
        // the replies that carry it.
        QTest::newRow("order: customer with null Notes") << QByteArray(R"({"CustomerId": "c1", "Customer": {"IsCompany": false, "HasInvoice": false, "Notes": null, "Active": true}})")
                                                         << "OrderModel" << orderWithCustomerId;
        QTest::newRow("order: customer without Active") << QByteArray(R"({"CustomerId": "c1", "Customer": {"IsCompany": false, "HasInvoice": false, "Notes": ""}})")
                                                        << "OrderModel" << orderWithCustomerId;
        // Here Customer is a text and not an object. CustomerId is still kept, so the order can
        // name a customer whose details it does not have.
        QTest::newRow("order: customer of the wrong kind") << QByteArray(R"({"CustomerId": "c1", "Customer": "c1"})")
                                                           << "OrderModel" << orderWithCustomerId;
        // Details write only their TableText here, neither Id nor Order. What the row proves is
        // that the receipt is accepted although the customer two levels down cannot be read.
        QTest::newRow("receipt carrying that order") << QByteArray(R"({"Id": "r1", "Order": {"CustomerId": "c1", "Customer": {"Notes": null}}})")
                                                     << "ReceiptDetailsModel" << R"({"TableText":null})";
        QTest::newRow("receipt with such a customer of its own") << QByteArray(R"({"Id": "r1", "CustomerId": "c1", "Customer": {"Notes": null}})")
                                                                 << "ReceiptDetailsModel" << R"({"TableText":null})";
        // The reply writes its order in full, so this row also shows that CustomerId survives one
        // level down. Receipt is missing from the input and is written as null.
        QTest::newRow("payment reply carrying that order") << QByteArray(R"({"Order": {"CustomerId": "c1", "Customer": {"Active": true}}})")
                                                           << "PaymentResponseModel" << "{\"Order\":" ORDER_WITH_CUSTOMER_ID ",\"Receipt\":null}";

        // Huge numbers.
        QTest::newRow("largest integer") << QByteArray(R"({"CardPaymentStatus": 9223372036854775807})")
                                         << "CardPaymentResponseModel"
                                         << R"({"OrderId":null,"PaymentTypeHistoryId":null,"TransactionId":null,"TerminalId":null,"CardPaymentStatus":9223372036854775807})";
        // The number is 2^63, one more than the largest signed 64-bit integer in the row above. It
        // is refused and does not wrap round to a negative value.
        QTest::newRow("integer past 64 bits") << QByteArray(R"({"CardPaymentStatus": 9223372036854775808})")
                                              << "CardPaymentResponseModel" << refused;
        QTest::newRow("integer written as a huge real") << QByteArray(R"({"CardPaymentStatus": 1e300})")
                                                        << "CardPaymentResponseModel" << refused;
        // Amounts are reals, so this large integer is accepted, unlike in the integer field above.
        // The nearest double is 2^64, which is written as 1.8446744073709552e+19.
        QTest::newRow("amount past 64-bit integers") << QByteArray(R"({"Percentage": "x", "TotalVatAmount": 18446744073709551615})")
                                                     << "VatCategoriesModel" << R"({"Percentage":"x","TotalVatAmount":1.8446744073709552e+19})";
        QTest::newRow("largest real amount") << QByteArray(R"({"TotalVatAmount": 1.7976931348623157e308})")
                                             << "VatCategoriesModel" << R"({"Percentage":null,"TotalVatAmount":1.7976931348623157e+308})";
        // 1e400 is too large for a double, so the parser itself gives up and no record is asked.
        QTest::newRow("real beyond range") << QByteArray(R"({"TotalVatAmount": 1e400})") << "VatCategoriesModel" << notJson;
        // The sign of a negative zero must not reach the written text.
        QTest::newRow("negative zero amount") << QByteArray(R"({"TotalVatAmount": -0.0})") << "VatCategoriesModel"
                                              << R"({"Percentage":null,"TotalVatAmount":0.0})";

        // Deep nesting.
        QTest::newRow("nesting past the parser's limit") << nested(kMaxJsonDepth + 1) << "OrderModel" << notJson;
        // One level less than the row before, so the parser accepts it. The record then refuses
        // it, because a list is not an order.
        QTest::newRow("nesting at the limit, not an order") << nested(kMaxJsonDepth) << "OrderModel" << refused;
        // The object adds a level to the 400 lists, and the parser must still accept the result.
        // The refusal has to come from the order, which needs an object under User.
        QTest::newRow("deep value under a record key") << QByteArray("{\"User\": " + nested(400) + "}") << "OrderModel" << refused;
        // The same depth under a key the order does not know is skipped with all it contains, so
        // the order reads as if it were empty.
        QTest::newRow("deep value under an unknown key") << QByteArray("{\"Extra\": " + nested(400) + "}") << "OrderModel" << emptyOrder;
        QTest::newRow("brackets inside a text do not count")
            << QByteArray("{\"Id\": \"" + QByteArray(2000, '[') + "\"}") << "UserModel"
            << QString::fromLatin1("{\"Id\":\"" + QByteArray(2000, '[') + "\"}");

        // Invalid UTF-8 and other text faults.
        QTest::newRow("invalid byte") << QByteArray("{\"Id\": \"\xff\"}") << "UserModel" << notJson;
        // The bytes C0 AF spell "/" in two bytes. UTF-8 allows only the shortest form, so this
        // counts as invalid.
        QTest::newRow("overlong encoding") << QByteArray("{\"Id\": \"\xc0\xaf\"}") << "UserModel" << notJson;
        // CE opens a two-byte character, but the byte that follows is the closing quote and not
        // the second half.
        QTest::newRow("truncated sequence") << QByteArray("{\"Id\": \"\xce\"}") << "UserModel" << notJson;
        QTest::newRow("lone surrogate escape") << QByteArray(R"({"Id": "\ud800"})") << "UserModel" << notJson;
        // The raw string passes the escape on unchanged, so it is the JSON parser that makes the
        // zero character. The "b" after it must not be cut off on the way through the record.
        QTest::newRow("escaped NUL survives") << QByteArray(R"({"Id": "a\u0000b"})") << "UserModel" << R"({"Id":"a\u0000b"})";
        // Characters come back as plain UTF-8, even the one that arrived as a pair of escapes.
        QTest::newRow("Greek and emoji survive") << QByteArray(R"({"Id": "Καφές ☕ \ud83c\udf55"})") << "UserModel"
                                                 << "{\"Id\":\"Καφές ☕ 🍕\"}";

        // Bodies that are not JSON.
        QTest::newRow("empty body") << QByteArray() << "OrderModel" << notJson;
        QTest::newRow("white space") << QByteArray(" \n ") << "OrderModel" << notJson;
        QTest::newRow("truncated") << QByteArray(R"({"Id":)") << "OrderModel" << notJson;
        QTest::newRow("trailing garbage") << QByteArray("{} x") << "OrderModel" << notJson;
        QTest::newRow("HTML error page") << QByteArray("<html>502</html>") << "OrderModel" << notJson;
        // The three bytes EF BB BF before the brace are skipped, so a body that starts with this
        // mark is still read.
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf{\"Id\": \"u\"}") << "UserModel" << R"({"Id":"u"})";
        QTest::newRow("duplicate key, last wins") << QByteArray(R"({"Id": "a", "Id": "b"})") << "UserModel" << R"({"Id":"b"})";
    }

    void badInput() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, record);
        QFETCH(QString, result);
        const auto value = parseJson(bytes);
        // Checked before the record is looked up, so in these rows the record name plays no part.
        if (result == notJson) {
            QVERIFY(!value);
            return;
        }
        QVERIFY2(value, "the parser refused the bytes");
        const auto *reader = RecordRegistry::find(record.toStdString());
        // Stops on a record name that is not in the registry, so that a misspelt row fails here
        // and the reader is not used as a null pointer.
        QVERIFY(reader);
        const auto written = reader->readAndWrite(*value);
        if (result == refused) {
            // On failure the message shows what the record wrote, which tells how far the input
            // was wrongly accepted.
            QVERIFY2(!written, qPrintable(written ? RecordFixture::text(*written) : QString()));
            return;
        }
        QVERIFY2(written, "the record refused the value");
        COMPARE_TEXT(RecordFixture::text(*written), result);
    }

    // No reader throws or crashes on a value of any kind, whatever the record.
    void everyRecordRefusesEveryNonObject_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The values cover null and each kind except an object, with an integer and a real as
        // numbers. "[{}]" checks that a record does not accept an object wrapped in a list.
        for (const char *v : {"null", "true", "0", "-1.5", "\"\"", "[]", "[{}]"})
            QTest::newRow(v) << QByteArray(v);
    }
    void everyRecordRefusesEveryNonObject() {
        QFETCH(QByteArray, bytes);
        const auto value = parseJson(bytes);
        QVERIFY(value);
        // Goes through the registry and not a list of names, so a newly registered record is
        // tested without a change here. The first reader that accepts the value ends the row, and
        // its name is the message.
        for (const auto &reader : RecordRegistry::readers())
            QVERIFY2(!reader.readAndWrite(*value), reader.name.c_str());
    }
};

QTEST_GUILESS_MAIN(TestRecordBadInput)
#include "tst_record_bad_input.moc"
