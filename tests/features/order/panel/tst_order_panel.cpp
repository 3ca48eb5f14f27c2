// The order panel's footer around a card payment, read from the payment store as the panel on screen reads
// it: there while no card payment runs and after one succeeded, gone while one is under way or did not go
// through.
#include <QtTest>

#include "order_panel.h"
#include "payment_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_support.h"

class TestOrderPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestSupport::initApp();
        auto *tables = ServiceLocator::get<TableCategoryViewModel>();
        TableModel table;
        table.id = QStringLiteral("T1");
        table.dineInOrder = std::make_shared<OrderModel>();
        table.dineInOrder->totalPrice = 12.0;
        table.dineInOrder->remainingPrice = 12.0;
        tables->setSelectedTableValue(QStringLiteral("T1"));
        tables->setSelectedTableData(table);
    }

    void footerAroundACardPayment_data() {
        QTest::addColumn<int>("status"); // -1: no card payment
        QTest::addColumn<bool>("shown");
        QTest::newRow("none") << -1 << true;
        QTest::newRow("success") << int(CardPaymentEnum::success) << true;
        QTest::newRow("pending") << int(CardPaymentEnum::pending) << false;
        QTest::newRow("by hand") << int(CardPaymentEnum::payManually) << false;
        QTest::newRow("failed") << int(CardPaymentEnum::failed) << false;
        QTest::newRow("cancelled") << int(CardPaymentEnum::cancelled) << false;
    }
    void footerAroundACardPayment() {
        QFETCH(int, status);
        QFETCH(bool, shown);
        OrderPanel panel;
        panel.componentComplete();
        QSignalSpy changed(&panel, &OrderPanel::changed);
        auto *payment = ServiceLocator::get<PaymentViewModel>();
        payment->setCardPaymentStatus(CardPaymentEnum::pending);
        payment->setCardPaymentStatus(status < 0 ? std::nullopt
                                                 : std::optional(CardPaymentEnum::Value(status)));
        QCOMPARE(panel.showFooter(), shown);
        QVERIFY(changed.count() > 0);
        payment->setCardPaymentStatus(std::nullopt);
    }
};

QTEST_MAIN(TestOrderPanel)
#include "tst_order_panel.moc"
