// The table plan and the catalogue records: reading, the stamps, and the exact JSON written.
#include <QtTest>

#include "product_category_model.h"
#include "record_fixture.h"
#include "table_model.h"

// Reads table and catalogue records from JSON and checks the fields that come out. Qt Test calls
// the slot ending in _data first to fill rows, then runs the slot of the same name once per row.
// The round trip leaves both halves to RecordFixture, while the stamp and value tests build their
// own small JSON.
class TestTableAndCatalogueModels : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() { RecordFixture::addRoundTripRows(QStringLiteral("table_catalogue.json")); }
    void roundTrip() { RecordFixture::checkRoundTrip(); }

    void tableStamps_data() {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QDateTime>("expected"); // invalid: unset
        QTest::newRow("local time") << "2024-03-05T21:15:00" << QDateTime(QDate(2024, 3, 5), QTime(21, 15), Qt::LocalTime);
        QTest::newRow("space for T") << "2024-03-05 21:15:00" << QDateTime(QDate(2024, 3, 5), QTime(21, 15), Qt::LocalTime);
        // QTime holds milliseconds, so .1234567 is expected as 123 and the last four digits are
        // dropped.
        QTest::newRow("seven fraction digits")
            << "2024-03-05T21:15:00.1234567" << QDateTime(QDate(2024, 3, 5), QTime(21, 15, 0, 123), Qt::LocalTime);
        QTest::newRow("UTC") << "2024-03-05T19:15:00Z" << QDateTime(QDate(2024, 3, 5), QTime(19, 15), Qt::UTC);
        QTest::newRow("not a date") << "yesterday" << QDateTime();
        QTest::newRow("impossible month") << "2024-13-05T21:15:00" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }
    void tableStamps() {
        QFETCH(QString, stamp);
        QFETCH(QDateTime, expected);
        nlohmann::json j = {{"DTStampOrderCreated", stamp.toStdString()}, {"Id", "t1"}};
        const auto table = TableModel::fromJson(j);
        QVERIFY(table);
        QCOMPARE(table->id, std::optional<QString>(QStringLiteral("t1")));
        // A stamp that cannot be read leaves its own field unset; the record and its id are still
        // read.
        QCOMPARE(table->dtStampOrderCreated.has_value(), expected.isValid());
        if (expected.isValid()) {
            QCOMPARE(*table->dtStampOrderCreated, expected);
            // QDateTime equality compares instants, so on a machine running in UTC a wrong time
            // spec would pass the line above.
            QCOMPARE(table->dtStampOrderCreated->timeSpec(), expected.timeSpec());
        }
    }

    void readValues() {
        const auto table = TableModel::fromJson(nlohmann::json::parse(R"({"OnGoingOrderTotal": 12, "Text": []})"));
        QVERIFY(table);
        QCOMPARE(table->onGoingOrderTotal, 12.0);
        // An empty list is present and empty, whereas a missing key leaves the field unset.
        QVERIFY(table->text && table->text->empty());
        QVERIFY(!table->tagTexts && !table->orderTypeIds && !table->dineInOrder);

        const auto product = CatalogueProductModel::fromJson(nlohmann::json::parse(R"({"Modifiers": [{}], "Qualifiers": [{}]})"));
        QVERIFY(product);
        QCOMPARE(product->modifiers->front().price, 0.0);
        QCOMPARE(product->qualifiers->front().priceFactor, 0.0);
        QVERIFY(!product->sizes);
    }
};

QTEST_GUILESS_MAIN(TestTableAndCatalogueModels)
#include "tst_table_and_catalogue_models.moc"
