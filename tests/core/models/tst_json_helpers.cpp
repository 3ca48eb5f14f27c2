// The money reader every record uses for its amounts.
#include <QtTest>

#include "json_helpers.h"

// Feeds parsed JSON values to the free function makeDouble and checks either the real it returns
// or the JsonFormatError it throws. Numbers of any sign and null are accepted, null as 0.0; texts,
// truth values, lists and objects throw.
class TestJsonHelpers : public QObject {
    Q_OBJECT

private slots:
    void makeDouble_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("formatError");
        QTest::addColumn<double>("expected");
        QTest::newRow("integer") << QByteArray("12") << false << 12.0;
        QTest::newRow("real") << QByteArray("12.5") << false << 12.5;
        QTest::newRow("zero") << QByteArray("0") << false << 0.0;
        QTest::newRow("null") << QByteArray("null") << false << 0.0;
        QTest::newRow("negative") << QByteArray("-3") << false << -3.0;
        // This is 2^64 - 1, too large for a signed 64-bit integer. A double cannot hold it
        // exactly, so both the result and the literal round to 2^64.
        QTest::newRow("unsigned 64-bit") << QByteArray("18446744073709551615") << false << 18446744073709551615.0;
        QTest::newRow("text") << QByteArray("\"12\"") << true << 0.0;
        QTest::newRow("truth value") << QByteArray("true") << true << 0.0;
        QTest::newRow("list") << QByteArray("[1]") << true << 0.0;
        QTest::newRow("object") << QByteArray("{}") << true << 0.0;
    }
    void makeDouble() {
        QFETCH(QByteArray, json);
        QFETCH(bool, formatError);
        QFETCH(double, expected);
        const auto value = parseJson(json);
        // Rows that expect an error must still be valid JSON, since the error has to come from
        // makeDouble and not from the parser.
        QVERIFY(value);
        if (formatError) {
            // Error rows stop here, so their 0.0 in the expected column is not compared.
            QVERIFY_THROWS_EXCEPTION(JsonFormatError, ::makeDouble(*value));
            return;
        }
        const double real = ::makeDouble(*value);
        QCOMPARE(real, expected);
        // A whole amount goes out as a real: 12 is written 12.0.
        QVERIFY(nlohmann::ordered_json(real).is_number_float());
    }

    void absentAmountIsZero() { QCOMPARE(Json::readAmount(nlohmann::json::object(), "TotalPrice"), 0.0); }
};

QTEST_GUILESS_MAIN(TestJsonHelpers)
#include "tst_json_helpers.moc"
