// What the table plan's cards show: the category counts and the three bands of a table card.
#include <QAbstractItemModelTester>
#include <QtTest>

#include "format_helpers.h"
#include "table_list_models.h"

using nlohmann::json;

namespace {
// A fixed present moment makes the expected times plain arithmetic: an order stamped 19:05 the
// same day has been open for 02:25.
const QDateTime kNow(QDate(2026, 5, 4), QTime(21, 30));

// Id and Text are overwritten whatever the caller passes, while Color is filled in only when
// absent, with a light shade that calls for dark text. The result of fromJson is dereferenced
// unchecked, so the JSON given must be readable as a table.
TableModel tableOf(json j) {
    j["Id"] = "t1";
    j["Text"] = json::array({{{"Text", "T1"}}});
    if (!j.contains("Color")) j["Color"] = "#F5F5F5";
    return *TableModel::fromJson(j);
}
} // namespace

class TestTableCards : public QObject {
    Q_OBJECT

private slots:
    // The expected amounts are written with a decimal point, as in €12.50, so the default locale
    // is fixed rather than taken from the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

    void bands_data() {
        QTest::addColumn<QByteArray>("table");
        // Expected: top band shown, warning, time, plate order, amount, light text.
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("light");

        const json stamp = {{"DTStampOrderCreated", "2026-05-04T19:05:00"}};
        // Keys in extra replace those of base. The table travels as JSON text because a test
        // column needs a type known to Qt's meta-type system; bands() parses it back.
        auto with = [](json base, const json &extra = json::object()) {
            base.update(extra);
            return QByteArray::fromStdString(base.dump());
        };
        // Status 1 overrides the rest: this table has a stamp, an order of 9 and a black colour,
        // and still shows no band, no amount and no light text.
        QTest::newRow("available: nothing but the name")
            << with({{"TableStatus", 1}, {"Color", "#000000"}, {"DineInOrder", {{"TotalPrice", 9}}}}, stamp) << false
            << false << "" << "" << "" << false;
        // The order is unprinted, yet without a stamp there is neither a top band nor a warning.
        QTest::newRow("occupied without a stamp: no top band")
            << with({{"TableStatus", 2}, {"DineInOrder", {{"TotalPrice", 9}, {"IsPrinted", false}}}}) << false << false
            << "" << "" << "€9.00" << false;
        // A remaining price of 0 is not shown as the amount; the card falls back to the total of
        // 20.
        QTest::newRow("printed order: time, no warning")
            << with({{"TableStatus", 2}, {"DineInOrder", {{"IsPrinted", true}, {"TotalPrice", 20}, {"RemainingPrice", 0}}}},
                    stamp)
            << true << false << "02:25" << "" << "€20.00" << false;
        QTest::newRow("unprinted order: warning, remaining price")
            << with({{"TableStatus", 3}, {"DineInOrder", {{"IsPrinted", false}, {"TotalPrice", 20}, {"RemainingPrice", 12.5}}}},
                    stamp)
            << true << true << "02:25" << "" << "€12.50" << false;
        QTest::newRow("no order: empty bottom band") << with({{"TableStatus", 2}}, stamp) << true << false << "02:25" << ""
                                                     << "" << false;
        QTest::newRow("plate order without a label: the number")
            << with({{"TableStatus", 2}, {"DineInOrder", {{"TotalPrice", 5}, {"DineInData", {{"PlateOrderNumber", 3}}}}}})
            << false << false << "" << "3" << "€5.00" << false;
        QTest::newRow("occupied on a dark colour: light text")
            << with({{"TableStatus", 2}, {"Color", "#101010"}}) << false << false << "" << "" << "" << true;
        // From 18:00 on 3 May to 21:30 on 4 May is 27 hours 30 minutes, and 27 modulo 24 leaves
        // 03:30.
        QTest::newRow("more than a day: hours modulo 24, no days")
            << with({{"TableStatus", 2}, {"DTStampOrderCreated", "2026-05-03T18:00:00"}}) << true << false << "03:30" << ""
            << "" << false;
    }

    void bands() {
        QFETCH(QByteArray, table);
        QFETCH(bool, top);
        QFETCH(bool, warning);
        QFETCH(QString, time);
        QFETCH(QString, plate);
        QFETCH(QString, amount);
        QFETCH(bool, light);
        const TableCard card = TableCard::of(tableOf(json::parse(table.toStdString())), kNow);
        QCOMPARE(card.showTopBand, top);
        QCOMPARE(card.unprinted, warning);
        QCOMPARE(card.elapsed, time);
        QCOMPARE(card.plateOrder, plate);
        QCOMPARE(card.amount, amount);
        QCOMPARE(card.lightText, light);
    }

    void names_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        auto j = [](const json &v) { return QByteArray::fromStdString(v.dump()); };
        // The second entry starts with a Greek Tau that looks like the Latin T, so taking the
        // wrong entry shows up in the comparison though not to the eye.
        QTest::newRow("first text entry, bold")
            << j({{"Text", {{{"Text", "T1"}}, {{"Text", "Τ1"}}}}}) << "T1" << true;
        QTest::newRow("temporary name wins")
            << j({{"TempText", "Kostas"}, {"Text", {{{"Text", "T1"}}}}}) << "Kostas" << false;
        QTest::newRow("no texts at all") << j(json::object()) << "" << true;
    }

    void names() {
        QFETCH(QByteArray, table);
        QFETCH(QString, name);
        QFETCH(bool, bold);
        // The table is read directly instead of through tableOf, which would replace the Text
        // under test.
        const TableCard card = TableCard::of(*TableModel::fromJson(json::parse(table.toStdString())), kNow);
        QCOMPARE(card.name, name);
        QCOMPARE(card.nameIsBold, bold);
    }

    void categoryCounts_data() {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("total");
        // Only status 1 counts as free: it occurs three times among these twelve, while 2 and 3
        // both count as taken.
        QTest::newRow("3 of 12 free") << QList<int>{1, 2, 1, 3, 2, 2, 1, 2, 2, 2, 2, 2} << 3 << 12;
        QTest::newRow("none free") << QList<int>{2, 3} << 0 << 2;
        QTest::newRow("no tables") << QList<int>{} << 0 << 0;
    }

    void categoryCounts() {
        QFETCH(QList<int>, statuses);
        QFETCH(int, available);
        QFETCH(int, total);
        json tables = json::array();
        for (int s : statuses) tables.push_back({{"Id", "t"}, {"TableStatus", s}});
        TableCategoryListModel model;
        // Attached before the categories are set, so the tester also watches the signals of that
        // change and reports a broken model as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setCategories({*TableCategoryModel::fromJson(
            {{"Id", "c1"}, {"Text", {{{"Text", "Terrace"}}}}, {"Color", "#000000"}, {"Tables", tables}})});
        const QModelIndex row = model.index(0);
        QCOMPARE(row.data(TableCategoryListModel::AvailableRole).toInt(), available);
        QCOMPARE(row.data(TableCategoryListModel::TotalRole).toInt(), total);
        QCOMPARE(row.data(TableCategoryListModel::NameRole).toString(), QStringLiteral("Terrace"));
        QCOMPARE(row.data(TableCategoryListModel::LightTextRole).toBool(), true);
    }

    // The elapsed time is that of the moment the list was set, not of the moment a card is read.
    void cardsKeepTheirTime() {
        QDateTime now = kNow;
        TableListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The clock is handed over before the first setTables, which reads it. The lambda holds
        // now by reference, so moving the variable moves the model's clock.
        model.setClock([&now] { return now; });
        model.setTables({tableOf({{"TableStatus", 2}, {"DTStampOrderCreated", "2026-05-04T21:00:00"}})});
        // It is now 21:40, yet the card stamped 21:00 still reads 00:30. Only setting the list
        // again brings it to 00:40.
        now = now.addSecs(600);
        QCOMPARE(model.index(0).data(TableListModel::ElapsedRole).toString(), QStringLiteral("00:30"));
        model.setTables(std::vector<TableModel>(2, tableOf({{"TableStatus", 2}, {"DTStampOrderCreated", "2026-05-04T21:00:00"}})));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1).data(TableListModel::ElapsedRole).toString(), QStringLiteral("00:40"));
    }
};

QTEST_MAIN(TestTableCards)
#include "tst_table_cards.moc"
