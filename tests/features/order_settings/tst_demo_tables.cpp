// The demo back-end's move, split and merge over its order book, driven by the order-actions store: units
// go one per id occurrence, the target's order is made or joined, and what the server must refuse it does.
#include <QtTest>

#include "app_viewmodel.h"
#include "demo_backend.h"
#include "lang.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_support.h"

using nlohmann::json;

// The demo's own table replies (routes_tables.cpp).
namespace DemoTables {
// Declared by hand, so both signatures must stay the same as their definitions or the test will
// not link.
json tableReply(DemoBackend &b, const json &table);
json *findTable(DemoBackend &b, const std::string &id);
} // namespace DemoTables

// Drives the store's actions and then looks directly into the demo's state. One demo serves all
// slots, and each case changes its orders, so the order of the slots matters: hall-7 must still be
// free for splitRefusals and is filled by the last case, and the garden tables are checked as full
// before the merge empties one.
class TestDemoTables : public QObject {
    Q_OBJECT

    DemoBackend demo;
    OrderSettingsViewModel *store = nullptr;
    AppViewModel *app = nullptr;

    // The demo's live order book, keyed by table id. Indexing it with a table that has no order
    // would add an empty entry and make a later contains() true, so check with contains() first.
    json &orders() { return demo.state()["orders"]; }

    // "product:quantity" for each line of the table's order, "" when the table has none.
    QString linesOf(const std::string &tableId) {
        if (!orders().contains(tableId)) return {};
        QStringList out;
        for (const auto &l : orders()[tableId]["OrderProducts"])
            out << QString::fromStdString(l["ProductId"].get<std::string>()) + QLatin1Char(':') +
                       QString::number(l["Quantity"].get<int>());
        return out.join(QLatin1Char(' '));
    }

    // The table must have an order with a line at this position, counted from zero. Ids are looked
    // up when needed and not written into the cases.
    std::string lineId(const std::string &tableId, int position) {
        return orders()[tableId]["OrderProducts"][position]["Id"].get<std::string>();
    }

    // The table's status as the demo's table replies give it.
    int statusOf(const QString &tableId) {
        const json *table = DemoTables::findTable(demo, tableId.toStdString());
        return table ? DemoTables::tableReply(demo, *table)["TableStatus"].get<int>() : -1;
    }

    // The text of the latest notice, or empty text if there is none.
    QString notice() const {
        const auto &n = app->snackMessage();
        return n ? n->message : QString();
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(demo.start() != 0);
        TestSupport::useDemoServer(demo.baseUrl());
        store = ServiceLocator::get<OrderSettingsViewModel>();
        app = ServiceLocator::get<AppViewModel>();
        app->setModeValue(QStringLiteral("dineIn"));
    }

    // Qt Test calls this before every case and every data row. It replaces the last notice with
    // "none", so reading "none" after an action means that the action posted no message.
    void init() { app->postNotice(QStringLiteral("none"), QStringLiteral("info"), 1); }

    void fullRoomInTheSample() {
        for (const char *id : {"garden-1", "garden-2", "garden-3"}) QCOMPARE(statusOf(QString::fromLatin1(id)), 2);
    }

    void splitMovesOneUnitPerIdOccurrence() {
        // hall-5: a salad and three souvlaki (9.50 each); two souvlaki and the salad go to free hall-6.
        QCOMPARE(linesOf("hall-5"), QStringLiteral("p-greek-salad:1 p-souvlaki:3"));
        const QString salad = QString::fromStdString(lineId("hall-5", 0));
        // This id stays valid after the split, since one souvlaki remains on the line; the refused
        // split at the end uses it again.
        const QString souvlaki = QString::fromStdString(lineId("hall-5", 1));
        // The repeated id need not be adjacent: two souvlaki ids move two units. They arrive as
        // one line with quantity 2, and the salad comes first as it did in hall-5.
        TestSupport::await(store->splitTable({souvlaki, salad, souvlaki}, false, QStringLiteral("hall-5"),
                                             QStringLiteral("hall-6")));
        QCOMPARE(notice(), QStringLiteral("none"));
        QCOMPARE(linesOf("hall-5"), QStringLiteral("p-souvlaki:1"));
        QCOMPARE(linesOf("hall-6"), QStringLiteral("p-greek-salad:1 p-souvlaki:2"));
        // The remaining line is priced again for one unit, 9.50. The new order's total is the
        // salad at 8.50 plus two souvlaki at 19.00, which makes 27.50.
        QCOMPARE(orders()["hall-5"]["OrderProducts"][0]["TotalProductsPrice"].get<double>(), 9.5);
        QCOMPARE(orders()["hall-6"]["TotalPrice"].get<double>(), 27.5);
        QCOMPARE(orders()["hall-6"]["DineInData"]["TableId"], "hall-6");
        QCOMPARE(statusOf(QStringLiteral("hall-6")), 2);
        // The client reads the plan that the split left (quantities stay whole numbers).
        QTest::qWait(200);
        auto *tables = ServiceLocator::get<TableCategoryViewModel>();
        TestSupport::await(tables->getTableCategories());
        // Stays -1 if hall-6 is not in the list at all, which is told apart from 0, a table listed
        // without a status.
        qint64 seen = -1;
        for (const auto &c : tables->tableCategories())
            for (const auto &t : *c.tables)
                if (t.id == QLatin1String("hall-6")) seen = t.tableStatus.value_or(0);
        QCOMPARE(seen, qint64(2));

        // Joining an order already there: its lines stay, the unit comes as a line of its own.
        const QString beer = QString::fromStdString(lineId("hall-8", 0));
        // One of six beers goes, so five stay, and the target's total rises by 5.00 from 27.50 to
        // 32.50.
        TestSupport::await(store->splitTable({beer}, false, QStringLiteral("hall-8"), QStringLiteral("hall-6")));
        QCOMPARE(linesOf("hall-8"), QStringLiteral("p-beer:5"));
        QCOMPARE(linesOf("hall-6"), QStringLiteral("p-greek-salad:1 p-souvlaki:2 p-beer:1"));
        QCOMPARE(orders()["hall-6"]["TotalPrice"].get<double>(), 32.5);
        // hall-8 keeps its beer line under the old id, so the unit moved to hall-6 needs an id of
        // its own.
        QVERIFY(lineId("hall-6", 2) != beer.toStdString());

        // The last unpaid unit of a table does not go by a split.
        TestSupport::await(store->splitTable({souvlaki}, false, QStringLiteral("hall-5"), QStringLiteral("hall-6")));
        QCOMPARE(notice(), Lang::instance().message_split_cannot_be_applied());
        QCOMPARE(linesOf("hall-5"), QStringLiteral("p-souvlaki:1"));
    }

    // "@0" is a placeholder that the test replaces with a real line id. The second row asks for
    // three units of a line that has two.
    void splitRefusals_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("unknown id") << QStringList{"no-such-line"};
        QTest::newRow("more units than the line has") << QStringList{"@0", "@0", "@0"};
        QTest::newRow("the source would be left empty") << QStringList{"@0", "@0"};
    }

    void splitRefusals() {
        // hall-2: two moussaka and two water; "@0" stands for the moussaka line's id.
        QFETCH(QStringList, ids);
        const QString before = linesOf("hall-2");
        for (auto &id : ids)
            if (id == QLatin1String("@0")) id = QString::fromStdString(lineId("hall-2", 0));
        // Chosen by the row's name, so that name must keep the word "empty". Two water join the
        // two moussaka, which makes all four units of the table.
        if (QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("empty")))
            ids << QString::fromStdString(lineId("hall-2", 1)) << QString::fromStdString(lineId("hall-2", 1));
        TestSupport::await(store->splitTable(ids, false, QStringLiteral("hall-2"), QStringLiteral("hall-7")));
        QCOMPARE(notice(), Lang::instance().message_split_cannot_be_applied());
        // A refusal must change nothing: the source keeps its lines, which the next row counts on,
        // and no order appears at the target.
        QCOMPARE(linesOf("hall-2"), before);
        QVERIFY(!orders().contains("hall-7"));
    }

    void mergeInAFullRoom() {
        // Both line lists are taken before the merge, because afterwards the source has no order
        // to read.
        const QString a = linesOf("garden-1"), b = linesOf("garden-2");
        TestSupport::await(store->mergeTable(QStringLiteral("garden-1"), QStringLiteral("garden-2")));
        QCOMPARE(notice(), QStringLiteral("none"));
        QVERIFY(!orders().contains("garden-1"));
        // The target's own lines stay in front and the source's are added behind them. The total
        // is the sum of both orders, 37.50.
        QCOMPARE(linesOf("garden-2"), b + QLatin1Char(' ') + a);
        QCOMPARE(orders()["garden-2"]["TotalPrice"].get<double>(), 8.5 + 19.0 + 10.0);
        QCOMPARE(statusOf(QStringLiteral("garden-1")), 1);
        // The selection follows the order to the target, as the source has nothing left to show.
        QCOMPARE(ServiceLocator::get<TableCategoryViewModel>()->selectedTable(), QStringLiteral("garden-2"));
    }

    void move_data() {
        QTest::addColumn<bool>("markAvailable");
        QTest::addColumn<int>("sourceStatus");
        QTest::newRow("source freed") << true << 1;
        QTest::newRow("source kept occupied") << false << 2;
    }

    // Moves a whole order to a free table. Each row has its own pair of tables, because the first
    // move leaves its source without an order to move again.
    void move() {
        QFETCH(bool, markAvailable);
        const std::string from = markAvailable ? "bar-1" : "terrace-3";
        const std::string to = markAvailable ? "bar-2" : "terrace-4";
        const QString lines = linesOf(from);
        TestSupport::await(store->moveTable(markAvailable, QString::fromStdString(from), QString::fromStdString(to)));
        QCOMPARE(notice(), QStringLiteral("none"));
        QCOMPARE(linesOf(to), lines);
        QVERIFY(!orders().contains(from));
        // The order is gone from the source in both rows, so with the flag off the status 2 cannot
        // come from an order. QTEST compares with the row's sourceStatus column without fetching
        // it.
        QTEST(statusOf(QString::fromStdString(from)), "sourceStatus");
    }

    // garden-3 has an order of its own, and a move, unlike a merge, does not join orders. The
    // notice is the general error and not the split message.
    void moveToAnOccupiedTableIsRefused() {
        const QString lines = linesOf("hall-8");
        TestSupport::await(store->moveTable(true, QStringLiteral("hall-8"), QStringLiteral("garden-3")));
        QCOMPARE(notice(), Lang::instance().error_action());
        QCOMPARE(linesOf("hall-8"), lines);
    }

    // A table's temporary name belongs to the party at it: it moves with the order, and the table left
    // behind is free under its own name.
    void temporaryNameLeavesWithTheOrder_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("name");
        QTest::newRow("named at the table") << "hall-2" << "hall-7" << "Smith family";
        QTest::newRow("named in the sample") << "hall-8" << "hall-9" << "";
    }
    void temporaryNameLeavesWithTheOrder() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, name);
        auto *tables = ServiceLocator::get<TableCategoryViewModel>();
        if (!name.isEmpty()) {
            // updateTableName is given no table id, so the table has to be selected before the
            // call.
            tables->setSelectedTableValue(from);
            TestSupport::await(store->updateTableName(name, false));
        }
        // Builds a new reply on each call, so it shows the state at that moment. The id must
        // exist, since the lookup's result is dereferenced unchecked.
        const auto reply = [this](const QString &id) {
            return DemoTables::tableReply(demo, *DemoTables::findTable(demo, id.toStdString()));
        };
        const std::string before = reply(from).value("TempText", "");
        // Without a name to begin with, the checks after the move would pass on two empty texts.
        QVERIFY(!before.empty());
        if (!name.isEmpty()) QCOMPARE(QString::fromStdString(before), name);
        TestSupport::await(store->moveTable(true, from, to));
        QCOMPARE(notice(), QStringLiteral("none"));
        QCOMPARE(statusOf(from), 1);
        // The key must be gone from the source's reply, not merely empty, while the target's reply
        // carries the same text as before.
        QVERIFY(!reply(from).contains("TempText"));
        QCOMPARE(reply(to).value("TempText", ""), before);
        // Waits until neither store has a request under way, so that the next row or the shutdown
        // does not begin in the middle of one.
        QTRY_VERIFY(!store->isServiceRequestLoading() && !tables->isServiceRequestLoading());
    }
};

QTEST_MAIN(TestDemoTables)
#include "tst_demo_tables.moc"
