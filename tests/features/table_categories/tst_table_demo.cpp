// The demo back-end's table plan and order actions, driven through the real stores.
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "demo_backend.h"
#include "order_settings_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_support.h"

// Drives the table view models against a demo server that initTestCase starts and points the app
// at before any test runs. The first test loads the whole plan and checks how free, occupied and
// named tables look in it. The second chooses one free table and takes it through a full round: an
// order is made, changed, then cancelled. Both work on the same view models from ServiceLocator,
// so what one test leaves there is still present in the next.
class TestTableDemo : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackend> demo;
    TableCategoryViewModel *tables = nullptr;
    OrderSettingsViewModel *actions = nullptr;

    // Skips categories whose table list is absent and gives nullptr for an unknown id, so callers
    // must check the result before reading from it.
    const TableModel *table(const QString &id) const {
        for (const auto &category : tables->tableCategories())
            if (category.tables)
                for (const auto &t : *category.tables)
                    if (t.id == id) return &t;
        return nullptr;
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        demo = std::make_unique<DemoBackend>();
        // A return of 0 means the server did not start; the base URL is read only after this
        // check.
        QVERIFY(demo->start() != 0);
        TestSupport::useDemoServer(demo->baseUrl());
        tables = ServiceLocator::get<TableCategoryViewModel>();
        actions = ServiceLocator::get<OrderSettingsViewModel>();
        ServiceLocator::get<AppViewModel>()->setModeValue(QStringLiteral("dineIn"));
    }

    void planHasFreeAndOccupiedTables() {
        TestSupport::await(tables->getTableCategories());
        QCOMPARE(tables->tableCategories().size(), size_t(4)); // the garden is full
        const TableModel *free = table("hall-1");
        const TableModel *busy = table("hall-5");
        const TableModel *named = table("hall-8");
        // QVERIFY leaves the test when a lookup gave nullptr, which keeps the dereferences below
        // from running.
        QVERIFY(free && busy && named);
        // Status 1 goes with no order on the table, status 2 with an order and the time it was
        // created.
        QCOMPARE(free->tableStatus, std::optional<qint64>(1));
        QVERIFY(!free->dineInOrder);
        QCOMPARE(busy->tableStatus, std::optional<qint64>(2));
        QVERIFY(busy->dineInOrder && busy->dtStampOrderCreated);
        QCOMPARE(busy->dineInOrder->remainingPrice, std::optional<double>(27.0));
        QCOMPARE(named->tempText, std::optional<QString>(QStringLiteral("Maria's party")));
    }

    // Persons on a free table make its order; then name, comments and language change that order.
    void actionsOnAFreeTable() {
        // The category is awaited before the table is chosen, so terrace-2 is selected from a
        // category that has finished opening.
        TestSupport::await(tables->setSelectedTableCategory(QStringLiteral("terrace")));
        tables->setSelectedTable(QStringLiteral("terrace-2"));
        QVERIFY(tables->selectedTableIsFree());
        TestSupport::await(actions->updateNumberOfPersons(4));
        // Polled, because the order may reach the selected table after the awaited call has ended.
        QTRY_VERIFY(tables->selectedTableHasOrder());
        QCOMPARE(tables->selectedTablePersons(), 4);
        QVERIFY(!tables->selectedTableIsFree());

        TestSupport::await(actions->updateTableName(QStringLiteral("Anna"), false));
        QTRY_COMPARE(tables->selectedTableTempText(), QStringLiteral("Anna"));
        TestSupport::await(actions->updateOrderComments(QStringLiteral("no nuts")));
        // Comments and language are checked only after the table is read again, so the values
        // compared come from the back-end's answer.
        TestSupport::await(tables->getTableById());
        QCOMPARE(tables->selectedOrderComments(), QStringLiteral("no nuts"));
        TestSupport::await(actions->updateReceiptLanguage(3));
        TestSupport::await(tables->getTableById());
        QCOMPARE(tables->selectedTableData()->dineInOrder->language, std::optional<qint64>(3));

        // Cancelling frees the table again; the plan is read again and shows it.
        TestSupport::await(actions->cancelOrder());
        // The table is looked up anew on each poll, so no pointer from before the plan was read
        // again is used; the first lookup guards the second against nullptr.
        QTRY_VERIFY(table("terrace-2") && table("terrace-2")->tableStatus == 1);
    }
};

QTEST_MAIN(TestTableDemo)
#include "tst_table_demo.moc"
