// Bodies of the order actions: exact keys, case and order.
#include <QtTest>

#include "order_action_models.h"
#include "record_fixture.h"

// Builds each request body with named fields, turns it into text in the data function and compares
// that text with a literal. A change in the spelling, case or order of the keys therefore fails
// the row. NumberOfPersonsModel writes keys that start in lower case, while the other bodies here
// start theirs with a capital.
class TestOrderActionModels : public QObject {
    Q_OBJECT

private slots:
    void body_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expected");
        const QString t = QStringLiteral("T");
        QTest::newRow("persons, lower camel case")
            << RecordFixture::text(NumberOfPersonsModel{.tableId = t, .orderOrigin = 1, .numberOfPersons = 4}.toJson())
            << R"({"tableId":"T","orderOrigin":1,"numberOfPersons":4})";
        QTest::newRow("table name") << RecordFixture::text(TableNameModel{.tableId = t, .tempText = QStringLiteral("Bar 2")}.toJson())
                                    << R"({"TableId":"T","TempText":"Bar 2"})";
        // Unset and empty differ: tableId is left out and becomes null, while tempText is set to
        // an empty text and stays "".
        QTest::newRow("table name for a table without id")
            << RecordFixture::text(TableNameModel{.tempText = QString()}.toJson()) << R"({"TableId":null,"TempText":""})";
        QTest::newRow("receipt language")
            << RecordFixture::text(ReceiptLanguageModel{.orderId = QStringLiteral("o1"), .language = 3}.toJson())
            << R"({"OrderId":"o1","Language":3})";
        QTest::newRow("cancel order")
            << RecordFixture::text(CancelOrderModel{.tableId = t, .orderId = QStringLiteral("o1"), .orderOrigin = 2}.toJson())
            << R"({"TableId":"T","OrderId":"o1","OrderOrigin":2})";
        // The key is still sent when there is no comment, in its usual place between TableId and
        // OrderOrigin.
        QTest::newRow("empty comments go out as null")
            << RecordFixture::text(OrderCommentsModel{.tableId = t, .orderOrigin = 2}.toJson())
            << R"({"TableId":"T","OrderComments":null,"OrderOrigin":2})";
        QTest::newRow("comments") << RecordFixture::text(
            OrderCommentsModel{.tableId = t, .orderComments = QStringLiteral("χωρίς \"αλάτι\""), .orderOrigin = 2}.toJson())
                                  << "{\"TableId\":\"T\",\"OrderComments\":\"χωρίς \\\"αλάτι\\\"\",\"OrderOrigin\":2}";
    }
    void body() {
        QFETCH(QString, json);
        QFETCH(QString, expected);
        QCOMPARE(json, expected);
    }
};

QTEST_GUILESS_MAIN(TestOrderActionModels)
#include "tst_order_action_models.moc"
