// The target-table choice of the move, split and merge screens: which rooms open, which tables are offered,
// free counts without the current table, and the target and lock as the taps leave them.
#include <QAbstractItemModelTester>
#include <QtTest>

#include "table_picker.h"
#include "test_support.h"

using nlohmann::json;

namespace {
json table(const std::string &id, int status) {
    return {{"Id", id}, {"TableStatus", status}, {"Text", json::array({{{"Language", 2}, {"Text", "N" + id}}})}};
}

// "hall": h1 (occupied, the current table in most cases), h2 free, h3 occupied; "garden": all occupied;
// "empty": no tables.
std::vector<TableCategoryModel> rooms() {
    const json j = json::array(
        {{{"Id", "hall"}, {"Text", json::array({{{"Text", "Hall"}}})},
          {"Tables", json::array({table("h1", 2), table("h2", 1), table("h3", 2)})}},
         {{"Id", "garden"}, {"Text", json::array({{{"Text", "Garden"}}})},
          {"Tables", json::array({table("g1", 2), table("g2", 3)})}},
         {{"Id", "empty"}, {"Text", json::array({{{"Text", "Empty"}}})}, {"Tables", json::array()}}});
    std::vector<TableCategoryModel> out;
    for (const auto &c : j) out.push_back(*TableCategoryModel::fromJson(c));
    return out;
}

QStringList offeredIds(const TablePicker &p) {
    QStringList ids;
    for (const auto &row : p.tables()->items()) ids << *row.table.id;
    return ids;
}
} // namespace

class TestTablePicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::initApp(); }

    void variants_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("offered");

        const int move = TablePicker::Move, split = TablePicker::Split, merge = TablePicker::Merge;
        QTest::newRow("move: free tables only, the current one left out") << move << "hall" << true << QStringList{"h2"};
        QTest::newRow("move: a full room does not open") << move << "garden" << false << QStringList{};
        QTest::newRow("split: every table but the current one") << split << "hall" << true << QStringList{"h2", "h3"};
        QTest::newRow("split: a full room opens") << split << "garden" << true << QStringList{"g1", "g2"};
        QTest::newRow("merge: every table, the current one shown") << merge << "hall" << true
                                                                   << QStringList{"h1", "h2", "h3"};
        QTest::newRow("merge: a full room opens") << merge << "garden" << true << QStringList{"g1", "g2"};
        QTest::newRow("merge: a room without tables does not open") << merge << "empty" << false << QStringList{};
    }

    void variants() {
        QFETCH(int, variant);
        QFETCH(QString, category);
        QFETCH(bool, opens);
        TablePicker p;
        QAbstractItemModelTester categoriesTester(p.categories());
        QAbstractItemModelTester tablesTester(p.tables());
        p.setVariant(TablePicker::Variant(variant));
        p.setCurrentTable(QStringLiteral("h1"), QStringLiteral("Nh1"));
        p.setTableCategories(rooms());
        int row = -1;
        for (int i = 0; i < p.categories()->count(); ++i)
            if (p.categories()->items()[std::size_t(i)].category.id == category) row = i;
        QVERIFY(row >= 0);
        p.tapCategory(row);
        QCOMPARE(p.openCategoryId(), opens ? category : QString());
        QTEST(offeredIds(p), "offered");
    }

    void counts() {
        // Free tables leave the current one out; the total counts it. The red mark: no table of status 1.
        TableCategoryModel hall = rooms()[0];
        QCOMPARE(table_picker::freeTables(hall, QStringLiteral("h2")), 0);
        QCOMPARE(table_picker::freeTables(hall, QStringLiteral("h1")), 1);
        QCOMPARE(table_picker::allTables(hall), 3);
        QVERIFY(!table_picker::noneAvailable(hall));
        QVERIFY(table_picker::noneAvailable(rooms()[1]));
        // A current table that is itself free is not counted free, and a move has nowhere to go.
        QVERIFY(!table_picker::opens(hall, QStringLiteral("h2"), table_picker::Kind::Move));

        TablePicker p;
        p.setCurrentTable(QStringLiteral("h1"), QString());
        p.setTableCategories(rooms());
        const QModelIndex first = p.categories()->index(0);
        QCOMPARE(first.data(TablePickerCategories::FreeRole).toInt(), 1);
        QCOMPARE(first.data(TablePickerCategories::TotalRole).toInt(), 3);
        QCOMPARE(p.categories()->index(1).data(TablePickerCategories::NoneAvailableRole).toBool(), true);
    }

    void targetAndLock() {
        TablePicker p;
        p.setVariant(TablePicker::Merge);
        p.setCurrentTable(QStringLiteral("h1"), QStringLiteral("Nh1"));
        p.setTableCategories(rooms());
        p.tapCategory(0);
        p.tapTable(0); // the current table: not tappable
        QVERIFY(!p.hasTarget());
        p.tapTable(2);
        QCOMPARE(p.targetId(), QStringLiteral("h3"));
        QCOMPARE(p.targetCategoryName(), QStringLiteral("Hall"));
        p.tapTable(1); // another card takes over
        QCOMPARE(p.targetId(), QStringLiteral("h2"));
        QVERIFY(p.tables()->index(1).data(TablePickerTables::TargetRole).toBool());

        // A merge of another pair does not lock; this pair does, until another target is chosen.
        p.lockFor(QStringLiteral("h1"), QStringLiteral("h3"));
        QVERIFY(!p.locked());
        p.lockFor(QStringLiteral("h1"), QStringLiteral("h2"));
        QVERIFY(p.locked());
        // The plan reloads with table A freed: the open room, the target and the lock stay.
        auto after = rooms();
        (*after[0].tables)[0].tableStatus = 1;
        p.setTableCategories(after);
        QCOMPARE(p.openCategoryId(), QStringLiteral("hall"));
        QCOMPARE(p.targetId(), QStringLiteral("h2"));
        QVERIFY(p.locked());
        p.tapTable(2);
        QVERIFY(!p.locked());

        p.tapTable(2); // the target tapped again: no target
        QVERIFY(!p.hasTarget());
        QVERIFY(p.targetName().isEmpty());
        p.tapCategory(0); // the open room tapped again closes
        QVERIFY(p.openCategoryId().isEmpty());
        QCOMPARE(p.tables()->count(), 0);
    }
};

QTEST_MAIN(TestTablePicker)
#include "tst_table_picker.moc"
