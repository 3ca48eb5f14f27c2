// The payment store against the demo restaurant: a table paid in cash or by card turns free; a declined card
// leaves it occupied.
#include <QtTest>

#include "api_client.h"
#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "demo_backend.h"
#include "manual_clock.h"
#include "order_viewmodel.h"
#include "payment_viewmodel.h"
#include "table_category_viewmodel.h"
#include "table_model.h"
#include "test_support.h"

// Runs whole payments through the payment store against a demo server living in the test, and
// judges them by the table's status on that server and by the store's own result. selectTable
// loads a table as the app would, due tells what is left to pay, and runCard moves a manual clock
// so that card polling takes no real time. The server keeps its state from case to case, and a
// paid table stays paid, so each case uses a table of its own.
class TestPaymentDemo : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackend> demo;
    PaymentViewModel *pay = nullptr;
    TableCategoryViewModel *tables = nullptr;
    std::shared_ptr<ManualClock> clock;

    // Asks the server directly, not the store. In these cases 2 is an occupied table and 1 a free
    // one; -1 stands for an answer without a status and matches neither.
    int tableStatus(const QString &id) {
        const auto r = TestSupport::await(apiClient("get", "Table/GetById/" + id));
        return r.body().value("TableStatus", -1);
    }

    void selectTable(const QString &id) {
        const auto r = TestSupport::await(apiClient("get", "Table/GetById/" + id));
        tables->setSelectedTableValue(id);
        tables->setSelectedTableData(TableModel::fromJson(r.body()));
        QVERIFY(tables->selectedTableData() && tables->selectedTableData()->dineInOrder);
    }

    // What remains after earlier part payments goes before the full price, and 0 is used when the
    // order has neither. A table with an order must be selected first.
    double due() const {
        const auto &order = tables->selectedTableData()->dineInOrder;
        return order->remainingPrice.value_or(order->totalPrice.value_or(0));
    }

    // Runs a card payment to its end, moving the clock a second at a time.
    void runCard(QCoro::Task<> &task) {
        // At most 20 steps of one second, so a payment that never ends fails the check below and
        // does not hang the test.
        for (int i = 0; i < 20 && !task.isReady(); ++i) {
            // Time may only move once a pause is under way. A pause takes its end from the clock
            // when it starts, so a step made too early would not shorten it.
            QVERIFY(QTest::qWaitFor([&] { return clock->waiting() > 0 || task.isReady(); }));
            if (!task.isReady()) clock->advance(1000);
        }
        QVERIFY(QTest::qWaitFor([&] { return task.isReady(); }));
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        demo = std::make_unique<DemoBackend>();
        QVERIFY(demo->start() != 0);
        // The server has to be started before its address is handed to the client, and the client
        // pointed to it before the first request below.
        TestSupport::useDemoServer(demo->baseUrl());
        pay = ServiceLocator::get<PaymentViewModel>();
        tables = ServiceLocator::get<TableCategoryViewModel>();
        ServiceLocator::get<AppViewModel>()->setModeValue(QStringLiteral("dineIn"));
        // The order reload after a payment asks for the table list; let it.
        TestSupport::await(apiClient("get", "TableCategory/GetAll"));
    }

    void init() {
        // A new clock for each case, so pauses left on an old one can't be ended by this case's
        // steps.
        clock = std::make_shared<ManualClock>();
        pay->setClock(clock);
        pay->getPaymentMethods();
        // The status lives in the shared store; without the reset a case could read the success of
        // the one before.
        pay->setCardPaymentStatus(std::nullopt);
    }

    void cashPaymentFreesTheTable() {
        QCOMPARE(tableStatus("hall-2"), 2);
        selectTable("hall-2");
        TestSupport::await(pay->dineInOrderPayment("pt-cash", std::nullopt, due(), 0));
        QCOMPARE(pay->cardPaymentStatus(), std::optional(CardPaymentEnum::success));
        QVERIFY(pay->paymentFinished());
        QCOMPARE(tableStatus("hall-2"), 1);
    }

    void partOfTheAmountKeepsTheTable() {
        selectTable("terrace-3");
        // One euro is accepted as a payment of its own, so the status is success, but the order
        // isn't covered: the payment is not finished and the table stays occupied.
        TestSupport::await(pay->dineInOrderPayment("pt-cash", std::nullopt, 1.0, 0));
        QCOMPARE(pay->cardPaymentStatus(), std::optional(CardPaymentEnum::success));
        QVERIFY(!pay->paymentFinished());
        QCOMPARE(tableStatus("terrace-3"), 2);
    }

    void cardPaymentGoesThroughAfterSomePolls() {
        selectTable("hall-5");
        // The task is started and kept, not awaited at once as with cash. Its pauses end only when
        // runCard moves the clock, so awaiting it here would never return.
        auto task = pay->dineInOrderPayment("pt-card", QString("T-100"), due(), 1.0);
        runCard(task);
        QCOMPARE(pay->cardPaymentStatus(), std::optional(CardPaymentEnum::success));
        QVERIFY(pay->paymentFinished());
        QCOMPARE(tableStatus("hall-5"), 1);
        // The history carries the card payment with its tip.
        const auto &history = demo->state()["payments"]["history"];
        // The newest entry is the last of the history, and must be the payment just made.
        QCOMPARE(QString::fromStdString(history.back().value("PaymentTypeText", std::string())), QStringLiteral("Card"));
        QCOMPARE(history.back().value("TipAmount", 0.0), 1.0);
    }

    void declinedCardLeavesTheTableOccupied() {
        selectTable("bar-1");
        auto task = pay->dineInOrderPayment("pt-card", QString("T-DECLINE"), due(), 0);
        runCard(task);
        QCOMPARE(pay->cardPaymentStatus(), std::optional(CardPaymentEnum::failed));
        QCOMPARE(tableStatus("bar-1"), 2);
    }

    // Units paid of a line leave it as a paid line of their own: the order's lines tell what is paid, and
    // the unpaid lines add up to what is still due.
    void unitsPaidShowInTheOrderLines() {
        selectTable("garden-1"); // 2 souvlaki at 9.50, 2 beers at 5.00
        // A copy of the list, because the second selectTable replaces the table's data while the
        // line ids are still needed.
        const auto lines = *tables->selectedTableData()->dineInOrder->orderProducts;
        QCOMPARE(lines.size(), size_t(2));
        auto *orders = ServiceLocator::get<OrderViewModel>();
        std::vector<PartialOrderProductModel> units;
        // One unit of each line, and one more of the last line below: 1 souvlaki and 2 beers, 9.50
        // + 10.00 = 19.50 of the 29.00 due.
        for (const auto &line : lines) units.push_back({.orderProductId = line->id, .quantity = 1});
        units.push_back({.orderProductId = lines.back()->id, .quantity = 1}); // both beers
        orders->setPartialPaymentProductsValue(units);
        TestSupport::await(pay->partialPayment("pt-cash", std::nullopt, 9.5 + 10.0));
        QCOMPARE(pay->cardPaymentStatus(), std::optional(CardPaymentEnum::success));

        selectTable("garden-1");
        const auto order = tables->selectedTableData()->dineInOrder;
        double unpaid = 0.0, all = 0.0;
        QMap<QString, QList<std::pair<qint64, qint64>>> byProduct; // product -> (status, quantity)
        for (const auto &line : *order->orderProducts) {
            all += line->totalProductsPrice.value_or(0);
            // Status 5 marks a paid line here. A line without a status compares as different from
            // 5 and so counts as unpaid.
            if (line->orderProductStatus != 5) unpaid += line->totalProductsPrice.value_or(0);
            byProduct[line->productId.value_or(QString())].append({line->orderProductStatus.value_or(-1), line->quantity.value_or(-1)});
        }
        // Sorted by status and then by quantity, so the order in which the server lists the lines
        // doesn't matter.
        for (auto &list : byProduct) std::sort(list.begin(), list.end());
        // The souvlaki line of 2 is now two lines, one unit unpaid and one paid. The beers were
        // paid in full and stay a single line of 2.
        QCOMPARE(byProduct.value("p-souvlaki"), (QList<std::pair<qint64, qint64>>{{3, 1}, {5, 1}}));
        QCOMPARE(byProduct.value("p-beer"), (QList<std::pair<qint64, qint64>>{{5, 2}}));
        QCOMPARE(unpaid, 9.5);
        // Splitting lines must not change the order's value: 9.50 unpaid and 19.50 paid still make
        // 29.00.
        QCOMPARE(all, 29.0);
        QCOMPARE(order->remainingPrice.value_or(-1), 9.5);
        // The chosen units sit in the shared order store and would otherwise be there for any
        // later case.
        orders->setPartialPaymentProductsValue({});
    }
};

QTEST_GUILESS_MAIN(TestPaymentDemo)
#include "tst_payment_demo.moc"
