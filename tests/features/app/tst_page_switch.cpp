// The page switch of the application store against the local test server: for each page index, the mode
// and breadcrumbs it leaves, the loads it waits for and the page it ends on; the mode actions and the
// unsent-lines guard.
#include <QSignalSpy>
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "order_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// The 60 ms delay keeps a reply outstanding, so a load is still running when a test looks at the
// state between starting a task and awaiting it.
ScriptedReply slow(json body, int status = 200) {
    ScriptedReply r = ScriptedReply::json(std::move(body), status);
    r.delayMs = 60;
    return r;
}

// Builds a dine-in order in memory, with one line per entry of statuses and in the same order. An
// empty optional gives a line with no status at all, which the guard tests tell apart from status
// 0.
OrderModelPtr localOrder(const QString &table, std::vector<std::optional<qint64>> statuses) {
    auto order = std::make_shared<OrderModel>();
    order->dineInData = DineInDataModel{};
    order->dineInData->tableId = table;
    std::vector<OrderProductModelPtr> lines;
    for (auto status : statuses) {
        auto line = std::make_shared<OrderProductModel>();
        line->orderProductStatus = status;
        lines.push_back(line);
    }
    order->orderProducts = lines;
    return order;
}
} // namespace

// The cases share one server and the same three stores, so state carries over from case to case.
// Each case therefore sets the width, mode, page and table it depends on before it acts.
class TestPageSwitch : public QObject {
    Q_OBJECT

    TestServer server;
    AppViewModel *app = nullptr;
    TableCategoryViewModel *tables = nullptr;
    OrderViewModel *orders = nullptr;

    // Keeps the first two segments of each path, so an id behind them drops out: Table/GetById/t1
    // would count as Table/GetById. Repeats collapse into the first occurrence, so the result
    // shows which loads ran and in what order they first came, not how often.
    QStringList requestPaths() const {
        QStringList paths;
        for (const auto &r : server.requests()) paths << r.path.section(QLatin1Char('/'), 0, 1);
        paths.removeDuplicates();
        return paths;
    }

private slots:
    // The order matters: the app is set up before the stores are fetched, and the server is
    // started before its address is handed to the sign-in state.
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(server.start() != 0);
        app = ServiceLocator::get<AppViewModel>();
        tables = ServiceLocator::get<TableCategoryViewModel>();
        orders = ServiceLocator::get<OrderViewModel>();
        auto *auth = ServiceLocator::get<AuthStateManager>();
        auth->setApiUrl(server.baseUrl());
        auth->setToken(QStringLiteral("tok"));
        server.on("GET", "TableCategory/GetAll", slow(json::array()));
        server.on("GET", "ProductCategory/GetAll", slow(json::array()));
        server.on("GET", "Takeaway/GetAllOnHoldTakeAwayOrders", slow(json::array()));
        // Matched by prefix, so that whatever follows GetById gets the same answer. The answer is
        // a 404, yet the rows with a selected table still expect their page to appear: a page
        // switch waits for this load to end, not for it to succeed.
        server.onPrefix("GET", "Table/GetById", [](const RecordedRequest &) { return slow({{"ErrorCode", "none"}}, 404); });
    }

    // Qt Test runs this before every data row as well as before every plain test.
    void init() {
        // Loads a previous case started without waiting (the order store refreshes a table) land first.
        QTest::qWait(150);
        // Cleared after the wait, not before it: a late request of the previous case would
        // otherwise turn up in this case's requestPaths().
        server.clearRequests();
    }

    // The first four values of a row are the input (index asked for, width, mode, selected table)
    // and the last four the result. The page reached can differ from the index asked for: on a
    // wide window, 1 in dineIn mode ends on page 4, and 4 ends on page 1.
    void pageTable_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QString>("modeBefore");
        QTest::addColumn<QString>("table"); // the selected table, null for none
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("breadcrumbs");
        QTest::addColumn<QStringList>("requests");
        const QStringList before{"before"};
        const QStringList takeaway{"Takeaway"};
        const QStringList none;
        const QString dineIn = "dineIn", ta = "Takeaway";
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        // Index 0 brings the mode back to dineIn but leaves the breadcrumbs alone.
        row("0 from takeaway") << 0 << false << ta << "t1" << 0 << dineIn << before << QStringList{"TableCategory/GetAll"};
        row("0 narrow") << 0 << true << dineIn << "t1" << 0 << dineIn << before << QStringList{"TableCategory/GetAll"};
        row("1 narrow") << 1 << true << dineIn << QString() << 1 << dineIn << before << QStringList{"ProductCategory/GetAll"};
        row("1 wide takeaway") << 1 << false << ta << QString() << 1 << ta << takeaway << QStringList{"ProductCategory/GetAll"};
        // On a wide window index 1 stays on page 1 in Takeaway mode only; in dineIn and Delivery
        // it becomes page 4. Only the selected table decides whether an order is loaded: none
        // here, t1 in the next row.
        row("1 wide dine-in, no table") << 1 << false << dineIn << QString() << 4 << dineIn << before << none;
        row("1 wide dine-in, table") << 1 << false << dineIn << "t1" << 4 << dineIn << before << QStringList{"Table/GetById"};
        row("1 wide delivery") << 1 << false << "Delivery" << QString() << 4 << "Delivery" << before << none;
        row("2 table") << 2 << false << dineIn << "t1" << 2 << dineIn << before << QStringList{"Table/GetById"};
        row("2 no table") << 2 << false << dineIn << QString() << 2 << dineIn << before << none;
        row("3") << 3 << false << dineIn << QString() << 3 << dineIn << before << none;
        // Index 4 asks for takeaway whatever the mode was. Both widths set the mode and the
        // breadcrumbs and load the product categories; only the page differs, 1 on a wide window
        // and 4 on a narrow one.
        row("4 wide") << 4 << false << dineIn << QString() << 1 << ta << takeaway << QStringList{"ProductCategory/GetAll"};
        row("4 narrow") << 4 << true << dineIn << QString() << 4 << ta << takeaway << QStringList{"ProductCategory/GetAll"};
        row("5") << 5 << false << dineIn << QString() << 5 << "Delivery" << QStringList{"Delivery"} << none;
        // The table selected beforehand is dropped rather than loaded, so no Table/GetById may be
        // requested.
        row("5 with a table") << 5 << false << dineIn << "t1" << 5 << "Delivery" << QStringList{"Delivery"} << none;
        // Indexes 6, 7, 8 and 17 put the page's title into the mode itself as well as into the
        // breadcrumbs, so the mode does not always name a way of ordering.
        row("6") << 6 << false << dineIn << QString() << 6 << "Αποδείξεις" << QStringList{"Αποδείξεις"} << none;
        row("7") << 7 << false << ta << QString() << 7 << "Παραγγελίες" << QStringList{"Παραγγελίες"} << none;
        row("8") << 8 << false << dineIn << QString() << 8 << "Αναφορές" << QStringList{"Αναφορές"} << none;
        row("9") << 9 << false << ta << QString() << 9 << ta << before << none;
        row("12") << 12 << false << dineIn << QString() << 12 << dineIn << before << none;
        row("16") << 16 << true << dineIn << QString() << 16 << dineIn << before << none;
        row("17") << 17 << false << dineIn << QString() << 17 << "Dashboard" << QStringList{"Dashboard"} << none;
        row("18") << 18 << false << ta << QString() << 18 << ta << before << none;
        // The one row that keeps its mode and still gets new breadcrumbs.
        row("19") << 19 << false << ta << QString() << 19 << ta << QStringList{"On hold"} << QStringList{"Takeaway/GetAllOnHoldTakeAwayOrders"};
        row("20") << 20 << false << ta << QString() << 20 << ta << before << none;
        row("21") << 21 << false << dineIn << QString() << 21 << dineIn << before << none;
        row("40") << 40 << false << dineIn << QString() << 40 << dineIn << before << none;
    }

    void pageTable() {
        QFETCH(int, index);
        QFETCH(bool, narrow);
        QFETCH(QString, modeBefore);
        QFETCH(QString, table);
        QFETCH(int, page);
        QFETCH(QString, mode);
        QFETCH(QStringList, breadcrumbs);
        QFETCH(QStringList, requests);
        // Width goes first, before this row's mode and page are in place, because turning narrow
        // on page 4 in dineIn mode moves the page by itself.
        app->setIsMobile(narrow);
        app->setModeValue(modeBefore);
        app->setBreadcrumbs({"before"});
        // No row asks for page 13 or ends on it, so an index still at 13 proves that the switch
        // has not happened yet.
        app->setSelectedIndexValue(13);
        tables->setSelectedTableValue(table);

        QSignalSpy loading(app, &AppViewModel::isLoadingChanged);
        auto task = app->setSelectedIndex(index);
        // Holds for rows without any request too: loading has been signalled by the time
        // setSelectedIndex() returns, before the task is awaited.
        QCOMPARE(loading.size() >= 1, true);
        // A page that loads first shows only once its load is done.
        if (!requests.isEmpty()) {
            QVERIFY(app->isLoading());
            QVERIFY(app->shouldRefresh());
            QCOMPARE(app->selectedIndex(), 13);
        }
        TestSupport::await(std::move(task));

        QCOMPARE(app->selectedIndex(), page);
        QCOMPARE(app->mode(), mode);
        QCOMPARE(app->breadcrumbs(), breadcrumbs);
        // Compares the whole list, so an extra load fails the row just as a missing one does.
        QCOMPARE(requestPaths(), requests);
        QVERIFY(!app->isLoading());
        QVERIFY(!app->shouldRefresh());
        QVERIFY(!app->showNotAvailable());
        // The selection has to be null, not merely empty; null is how the rows express that no
        // table is selected.
        if (index == 0 || index == 5) QVERIFY(tables->selectedTable().isNull());
    }

    // The window turns narrow: a table's wide page (4) would read as the takeaway page there, so the table
    // goes on at its narrow catalogue; every other page stays.
    void windowTurnsNarrow_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("pageBefore");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<int>("page");
        QTest::newRow("a table open") << "dineIn" << 4 << true << 1;
        QTest::newRow("the table plan") << "dineIn" << 0 << true << 0;
        QTest::newRow("the order actions") << "dineIn" << 3 << true << 3;
        QTest::newRow("the takeaway catalogue") << "Takeaway" << 1 << true << 1;
        QTest::newRow("delivery's catalogue") << "Delivery" << 4 << true << 4;
        // The opposite direction: the window starts narrow and turns wide, and page 4 is left as
        // it is.
        QTest::newRow("a table open, the window turns wide") << "dineIn" << 4 << false << 4;
    }
    void windowTurnsNarrow() {
        QFETCH(QString, mode);
        QFETCH(int, pageBefore);
        QFETCH(bool, narrow);
        QFETCH(int, page);
        // Starting from the opposite width makes the later setIsMobile(narrow) a real change in
        // every row.
        app->setIsMobile(!narrow);
        app->setModeValue(mode);
        app->setSelectedIndexValue(pageBefore);
        tables->setSelectedTableValue(QStringLiteral("t1"));
        app->setIsMobile(narrow);
        // Polled, because setIsMobile() hands back no task to await. In the rows where the page
        // stays, the value already matches at the first look.
        QTRY_COMPARE(app->selectedIndex(), page);
        QTRY_VERIFY(!app->isLoading());
        QCOMPARE(app->mode(), mode);
        // The narrow catalogue carries on with the same table, so moving the page must not drop
        // the selection.
        QCOMPARE(tables->selectedTable(), QStringLiteral("t1"));
        // Leaves the shared store wide and away from page 4, so that the next case does not begin
        // with a table open.
        app->setIsMobile(false);
        app->setSelectedIndexValue(13);
    }

    // Three modes bring their own breadcrumb text. Delivery leaves the old list here, whereas the
    // switch to page 5 in pageTable replaces it.
    void setModeAndBreadcrumbs_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("breadcrumbs");
        QTest::newRow("dineIn") << "dineIn" << QStringList{"Dine in"};
        QTest::newRow("Takeaway") << "Takeaway" << QStringList{"Takeaway"};
        QTest::newRow("webOrders") << "webOrders" << QStringList{"Web Orders"};
        QTest::newRow("Delivery keeps them") << "Delivery" << QStringList{"before"};
    }

    void setModeAndBreadcrumbs() {
        QFETCH(QString, mode);
        QFETCH(QStringList, breadcrumbs);
        app->setBreadcrumbs({"before"});
        auto task = app->setMode(mode);
        // Set before the wait, so a page switch started right after sees it.
        QCOMPARE(app->mode(), mode);
        QVERIFY(app->isLoading());
        TestSupport::await(std::move(task));
        QVERIFY(!app->isLoading());
        QCOMPARE(app->breadcrumbs(), breadcrumbs);
    }

    // Starts wide, in dineIn mode with t1 selected, so that the old and the new mode would lead to
    // different pages and loads.
    void changeModeSwitchesWithTheOldMode() {
        app->setIsMobile(false);
        app->setModeValue("dineIn");
        tables->setSelectedTableValue("t1");
        QSignalSpy index(app, &AppViewModel::selectedIndexChanged);
        TestSupport::await(app->changeMode());
        QCOMPARE(app->mode(), QString("Takeaway"));
        // The switch it started read "dineIn": the table's order is loaded and page 4 shown.
        QTRY_COMPARE(app->selectedIndex(), 4);
        // Had the switch read the new mode, it would have requested ProductCategory/GetAll and
        // shown page 1, as the row "1 wide takeaway" shows.
        QCOMPARE(requestPaths(), QStringList{"Table/GetById"});
    }

    // Status 0 marks an unsent line. Leaving is refused only if the mode is dineIn and the
    // selected table's own order holds such a line. For the statuses 3, 0, 1 the answer is no, and
    // the removal leaves the lines with 3 and 1.
    void unsentLinesGuard_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("orderTable");
        QTest::addColumn<QVariantList>("statuses"); // invalid entry: a line without status
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("linesLeft");
        QTest::newRow("sent and paid only") << "dineIn" << "t1" << "t1" << QVariantList{1, 3} << true << 2;
        QTest::newRow("one unsent line") << "dineIn" << "t1" << "t1" << QVariantList{3, 0, 1} << false << 2;
        QTest::newRow("no status") << "dineIn" << "t1" << "t1" << QVariantList{QVariant()} << true << 1;
        // The mode matters to the question but not to the removal: leaving is allowed here, yet
        // the unsent line is still taken out, 1 line becoming 0.
        QTest::newRow("takeaway") << "Takeaway" << "t1" << "t1" << QVariantList{0} << true << 0;
        // The order belongs to t2 while t1 is selected, so its unsent line neither blocks nor gets
        // removed.
        QTest::newRow("other table's order") << "dineIn" << "t1" << "t2" << QVariantList{0} << true << 1;
        QTest::newRow("no table selected") << "dineIn" << QString() << "t1" << QVariantList{0} << true << 1;
    }

    void unsentLinesGuard() {
        QFETCH(QString, mode);
        QFETCH(QString, table);
        QFETCH(QString, orderTable);
        QFETCH(QVariantList, statuses);
        QFETCH(bool, allowed);
        QFETCH(int, linesLeft);
        std::vector<std::optional<qint64>> s;
        // An invalid entry must become an empty optional: toLongLong() would turn it into 0, which
        // means unsent.
        for (const auto &v : statuses) s.push_back(v.isValid() ? std::optional<qint64>(v.toLongLong()) : std::nullopt);
        const OrderModelPtr order = localOrder(orderTable, s);
        orders->setCurrentOrdersValue({order});
        tables->setSelectedTableValue(table);
        app->setModeValue(mode);
        // Asked before the removal, which takes away the very line that blocks.
        QCOMPARE(app->allowNavigate(), allowed);
        app->removeUnsentProducts();
        QCOMPARE(int(order->orderProducts->size()), linesLeft);
        // The store must still hold the same order object, which is also why the size can be read
        // through the local pointer.
        QCOMPARE(orders->currentOrders().front(), order); // edited in place
        // An empty optional is unequal to 0, so a line without status passes this check.
        for (const auto &line : *order->orderProducts)
            if (table == orderTable && !table.isNull()) QVERIFY(line->orderProductStatus != 0);
        orders->setCurrentOrdersValue({});
    }
};

QTEST_GUILESS_MAIN(TestPageSwitch)
#include "tst_page_switch.moc"
