// Moving, splitting and merging tables in the order-actions store against the local test server: the
// bodies sent, what is loaded again, where the main screen goes, and the notices of failures.
#include <QSignalSpy>
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "lang.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

// Runs moveTable(), splitTable() and mergeTable() from the same start: table t1 chosen, page 1
// open and the notice "info|before|1" showing. Each test scripts one answer with reply(), awaits
// the action, and then reads the body, the page, the notice and the reload counts. A success must
// leave the starting notice alone; a failure must replace it and keep page 1.
class TestTableActions : public QObject {
    Q_OBJECT

    TestServer server;
    OrderSettingsViewModel *store = nullptr;
    AppViewModel *app = nullptr;
    TableCategoryViewModel *tables = nullptr;

    QString notice() const { return TestSupport::noticeText(); }

    // Table t1 is occupied by order o-1, which has no lines. The ids for a split or merge are
    // passed in by the tests.
    void chooseTable() {
        tables->setSelectedTableValue(QStringLiteral("t1"));
        tables->setSelectedTableData(TableModel::fromJson(
            json{{"Id", "t1"}, {"TableStatus", 2}, {"DineInOrder", {{"Id", "o-1"}, {"OrderProducts", json::array()}}}}));
    }

    // A success answers with a plain JSON true. Any other status comes with an error code in the
    // body.
    void reply(const char *path, int status) {
        server.on("POST", path, status == 200 ? ScriptedReply::json(true) : ScriptedReply::json({{"ErrorCode", "E"}}, status));
    }

private slots:
    void initTestCase() {
        QVERIFY(TestSupport::useTestServer(server));
        store = ServiceLocator::get<OrderSettingsViewModel>();
        app = ServiceLocator::get<AppViewModel>();
        tables = ServiceLocator::get<TableCategoryViewModel>();
    }

    void init() {
        // Late reloads of the previous test must land before the records are cleared, or they
        // would be counted here.
        QTest::qWait(100);
        server.clearRoutes();
        server.clearRequests();
        // The id is echoed from the path, so one route serves both t1 and t2; a merge goes on to
        // read t2.
        server.onPrefix("GET", "Table/GetById/", [](const RecordedRequest &r) {
            return ScriptedReply::json({{"Id", r.lastSegment().toStdString()}, {"TableStatus", 2},
                                        {"DineInOrder", {{"Id", "o-1"}}}});
        });
        server.on("GET", "TableCategory/GetAll",
                  ScriptedReply::json(json::array({{{"Id", "room"}, {"Tables", json::array({{{"Id", "t1"}}, {{"Id", "t2"}}})}}})));
        app->setModeValue(QStringLiteral("dineIn"));
        // Page 1 is the starting point that makes a switch to page 0 visible.
        app->setSelectedIndexValue(1);
        app->postNotice(QStringLiteral("before"), QStringLiteral("info"), 1);
        chooseTable();
    }

    // Both successful rows end on page 0, and the flag only changes SetTableAasAvailable. The
    // failure text comes from Lang, so the row follows the current language.
    void move_data() {
        QTest::addColumn<bool>("available");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("notice");
        const QString failed = QStringLiteral("error|%1|4000").arg(Lang::instance().error_action());
        QTest::newRow("ticked") << true << 200 << QByteArray(R"({"tableAId":"t1","tableBId":"t2","SetTableAasAvailable":true})")
                                << 0 << "info|before|1";
        QTest::newRow("unticked") << false << 200
                                  << QByteArray(R"({"tableAId":"t1","tableBId":"t2","SetTableAasAvailable":false})") << 0
                                  << "info|before|1";
        QTest::newRow("refused: the error notice, no page switch")
            << true << 500 << QByteArray(R"({"tableAId":"t1","tableBId":"t2","SetTableAasAvailable":true})") << 1 << failed;
    }

    void move() {
        QFETCH(bool, available);
        QFETCH(int, status);
        reply("DineIn/MoveTable", status);
        TestSupport::await(store->moveTable(available, QStringLiteral("t1"), QStringLiteral("t2")));
        QTEST(server.lastRequest(QStringLiteral("DineIn/MoveTable"))->body, "body");
        QVERIFY(!store->isServiceRequestLoading());
        QFETCH(int, page);
        // Polled, because the page may change only after the awaited task has ended.
        QTRY_COMPARE(app->selectedIndex(), page);
        QTEST(notice(), "notice");
        // The failure row expects no reload at all, so a late one is given time to show up.
        QTest::qWait(100);
        // The old table is read again after a move; nothing after a failure.
        QCOMPARE(server.count(QStringLiteral("Table/GetById/t1")) > 0, status == 200);
        QCOMPARE(server.count(QStringLiteral("TableCategory/GetAll")) > 0, status == 200);
    }

    // Status 400 has a notice of its own that stays for 2000, while another failure such as 503
    // gets the general one for 4000. Neither changes the page nor loads anything again.
    void split_data() {
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("tableReadAgain");
        QTest::addColumn<QString>("notice");
        const QString failed = QStringLiteral("error|%1|4000").arg(Lang::instance().error_action());
        const QString refused = QStringLiteral("error|%1|2000").arg(Lang::instance().message_split_cannot_be_applied());
        QTest::newRow("part of the table: stays and reloads") << false << 200 << 1 << true << "info|before|1";
        // With the whole table split off, t1 is not read again; only the rooms are loaded and page
        // 0 opens.
        QTest::newRow("the whole table: back to the plan") << true << 200 << 0 << false << "info|before|1";
        QTest::newRow("400: the split notice") << false << 400 << 1 << false << refused;
        QTest::newRow("other failure: the error notice") << false << 503 << 1 << false << failed;
    }

    void split() {
        QFETCH(bool, whole);
        QFETCH(int, status);
        reply("DineIn/SplitTable", status);
        // A room is selected beforehand, so the last check can tell that it is still selected
        // after the rooms were reloaded.
        tables->setSelectedTableCategoryValue(QStringLiteral("room"));
        // "A" appears twice on purpose: repeated ids must reach the server as given, neither
        // merged nor reordered.
        const QStringList ids{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B")};
        TestSupport::await(store->splitTable(ids, whole, QStringLiteral("t1"), QStringLiteral("t2")));
        QCOMPARE(server.lastRequest(QStringLiteral("DineIn/SplitTable"))->body,
                 QByteArray(R"({"tableAId":"t1","tableBId":"t2","orderProductIdsForRemove":["A","A","B"]})"));
        QVERIFY(!store->isServiceRequestLoading());
        QVERIFY(!store->isLoading());
        QFETCH(int, page);
        QTRY_COMPARE(app->selectedIndex(), page);
        QTEST(notice(), "notice");
        QTest::qWait(100);
        QTEST(server.count(QStringLiteral("Table/GetById/t1")) > 0, "tableReadAgain");
        QCOMPARE(server.count(QStringLiteral("TableCategory/GetAll")) > 0, status == 200);
        // After a whole-table split the plan shows the same room again.
        if (whole) QCOMPARE(tables->selectedTableCategory(), QStringLiteral("room"));
    }

    // On success the selection moves from t1 to t2. A refusal with 409 keeps t1 and shows the
    // general error notice.
    void merge_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("notice");
        QTest::newRow("merged: table B is selected and shown") << 200 << "t2" << "info|before|1";
        QTest::newRow("refused: table A stays, the error notice")
            << 409 << "t1" << QStringLiteral("error|%1|4000").arg(Lang::instance().error_action());
    }

    void merge() {
        QFETCH(int, status);
        reply("DineIn/MergeTable", status);
        // The spy is connected before the call, so a signal sent during the merge is not missed.
        // It must fire once on success and not at all on failure.
        QSignalSpy merged(store, &OrderSettingsViewModel::tableMerged);
        TestSupport::await(store->mergeTable(QStringLiteral("t1"), QStringLiteral("t2")));
        // The merge body starts its keys with a capital T, unlike the move and split bodies, and
        // sends SetTableAasAvailable as true although mergeTable() takes no such argument.
        QCOMPARE(server.lastRequest(QStringLiteral("DineIn/MergeTable"))->body,
                 QByteArray(R"({"TableAId":"t1","TableBId":"t2","SetTableAasAvailable":true})"));
        QVERIFY(!store->isServiceRequestLoading());
        QVERIFY(!store->isLoading());
        QTEST(tables->selectedTable(), "selected");
        QTEST(notice(), "notice");
        QCOMPARE(merged.count(), status == 200 ? 1 : 0);
        QTRY_COMPARE(server.count(QStringLiteral("Table/GetById/t2")) > 0, status == 200);
        QCOMPARE(app->selectedIndex(), 1); // the page does not change
    }

    void mergeFlagsWhileRunning() {
        // Both flags stand while the request runs (the merge button waits on them).
        ScriptedReply slow = ScriptedReply::json(true);
        // The delay of 300 ms keeps the request open while the flags are read.
        slow.delayMs = 300;
        server.on("POST", "DineIn/MergeTable", slow);
        // The task is held without being awaited, so the next two lines see the state right after
        // mergeTable() returns. Both flags must be up by then.
        auto task = store->mergeTable(QStringLiteral("t1"), QStringLiteral("t2"));
        QVERIFY(store->isLoading());
        QVERIFY(store->isServiceRequestLoading());
        // Ownership of the task passes to await(), so it must not be used afterwards.
        TestSupport::await(std::move(task));
        QVERIFY(!store->isLoading());
    }
};

QTEST_MAIN(TestTableActions)
#include "tst_table_actions.moc"
