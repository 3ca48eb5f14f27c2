// The payment screen host: the amount to pay by mode, the header line, the close button and tabs, the
// history cards, and what closing does.
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "format_helpers.h"
#include "lang.h"
#include "manual_clock.h"
#include "order_viewmodel.h"
#include "payment_screen.h"
#include "payment_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;
using string_helper::formatCurrency;

namespace {
// Each price is optional because an unset price and a price of 0 are different inputs to the
// amount rules. Fields not set here keep the model's defaults.
OrderModelPtr order(std::optional<double> remaining, std::optional<double> calculated, std::optional<double> total) {
    auto o = std::make_shared<OrderModel>();
    o->remainingPrice = remaining;
    o->calculatedPrice = calculated;
    o->totalPrice = total;
    return o;
}

// The data tables hold plain doubles, so a negative number stands for "not set": -1.0 becomes
// nullopt, while 0.0 stays a real price of zero.
std::optional<double> opt(double v) { return v < 0 ? std::nullopt : std::optional<double>(v); }
} // namespace

// The view models come from the service locator and are shared by all tests here, so what one test
// sets is still there in the next unless init() resets it.
class TestPaymentScreen : public QObject {
    Q_OBJECT

    TestServer server;
    AppViewModel *app = nullptr;
    PaymentViewModel *pay = nullptr;
    TableCategoryViewModel *tables = nullptr;
    OrderViewModel *orders = nullptr;
    std::shared_ptr<ManualClock> clock;

    // Dine-in mode finds its order through the selected table, so the order travels inside the
    // table data. The text "H2" is what the header rows expect to read back.
    void selectTable(const OrderModelPtr &tableOrder) {
        TableModel table;
        table.id = "hall-2";
        table.text = std::vector<TextModel>{TextModel({.language = 1, .text = QString("H2")})};
        table.dineInOrder = tableOrder;
        tables->setSelectedTableValue("hall-2");
        tables->setSelectedTableData(table);
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        // The header and tip checks compare against literal English words, so the language has to
        // be fixed.
        Lang::instance().load("en");
        // The server has to be listening before its base URL is handed to the auth manager on the
        // next line.
        QVERIFY(server.start() != 0);
        ServiceLocator::get<AuthStateManager>()->setApiUrl(server.baseUrl());
        app = ServiceLocator::get<AppViewModel>();
        pay = ServiceLocator::get<PaymentViewModel>();
        tables = ServiceLocator::get<TableCategoryViewModel>();
        orders = ServiceLocator::get<OrderViewModel>();
    }

    // Qt runs this before every test function and again before every data row, so a table selected
    // by one header row is gone in the next. State not listed here, such as the selected index,
    // carries over.
    void init() {
        server.clearRoutes();
        server.clearRequests();
        clock = std::make_shared<ManualClock>();
        pay->setClock(clock);
        pay->setCardPaymentStatus(std::nullopt);
        pay->setCardPaymentData(std::nullopt);
        app->setModeValue("dineIn");
        tables->setSelectedTableData(std::nullopt);
        orders->setCurrentTakeawayOrdersValue({});
        orders->setPartialPaymentProductsValue({});
    }

    void amountToPay_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("remaining"); // -1: absent
        QTest::addColumn<double>("calculated");
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("withOrder");
        QTest::addColumn<double>("expected");
        QTest::newRow("dine-in: remaining") << "dineIn" << 12.0 << -1.0 << 30.0 << true << 12.0;
        QTest::newRow("dine-in: remaining 0 gives the total") << "dineIn" << 0.0 << -1.0 << 30.0 << true << 30.0;
        // The calculated price of 25 is set but passed over: dine-in goes from remaining straight
        // to total, unlike takeaway, which tries calculated in between.
        QTest::newRow("dine-in: no remaining gives the total") << "dineIn" << -1.0 << 25.0 << 30.0 << true << 30.0;
        QTest::newRow("dine-in: no total counts 0") << "dineIn" << -1.0 << -1.0 << -1.0 << true << 0.0;
        // Without an order the three prices of 5 are never built into a model, so the result is 0.
        QTest::newRow("dine-in: no table order") << "dineIn" << 5.0 << 5.0 << 5.0 << false << 0.0;
        QTest::newRow("takeaway: remaining") << "Takeaway" << 8.0 << 9.0 << 10.0 << true << 8.0;
        QTest::newRow("takeaway: remaining 0, calculated") << "Takeaway" << 0.0 << 9.0 << 10.0 << true << 9.0;
        QTest::newRow("takeaway: then the total") << "Takeaway" << 0.0 << 0.0 << 10.0 << true << 10.0;
        QTest::newRow("takeaway: no order") << "Takeaway" << 8.0 << 9.0 << 10.0 << false << 0.0;
        // The order is passed in the table's place here, which shows that an unknown mode does not
        // fall back to the dine-in rule.
        QTest::newRow("another mode") << "Αποδείξεις" << 8.0 << 9.0 << 10.0 << true << 0.0;
    }

    void amountToPay() {
        QFETCH(QString, mode);
        QFETCH(double, remaining);
        QFETCH(double, calculated);
        QFETCH(double, total);
        QFETCH(bool, withOrder);
        QFETCH(double, expected);
        const auto o = withOrder ? order(opt(remaining), opt(calculated), opt(total)) : nullptr;
        // The order goes only into the argument that belongs to its mode and the other one stays
        // null. For "Takeaway" with 0, 9 and 10, the first argument after the mode carries the
        // order and the result is 9.
        QCOMPARE(PaymentScreen::amountToPay(mode, mode == "Takeaway" ? o : nullptr, withOrder, mode == "Takeaway" ? nullptr : o),
                 expected);
    }

    void header_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<bool>("table");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("expected"); // %1: the formatted amount
        QTest::newRow("wide dine-in") << "dineIn" << false << true << false << "PAYMENT - Dine in Table:  H2,  Total: %1";
        QTest::newRow("narrow dine-in") << "dineIn" << true << true << false << "PAYMENT - Dine in,  H2, %1";
        QTest::newRow("no table data") << "dineIn" << false << false << false << "PAYMENT - ,  Total: %1";
        QTest::newRow("takeaway") << "Takeaway" << true << false << false << "PAYMENT - Takeaway, %1";
        // This text has no %1, so arg() leaves it unchanged: the dash replaces the amount while a
        // payment is loading.
        QTest::newRow("while paying") << "dineIn" << false << true << true << "PAYMENT - Dine in Table:  H2,  Total: -";
    }

    void header() {
        QFETCH(QString, mode);
        QFETCH(bool, narrow);
        QFETCH(bool, table);
        QFETCH(bool, busy);
        QFETCH(QString, expected);
        app->setModeValue(mode);
        // Only the total is set, so the amount to pay falls through to 26.
        if (table) selectTable(order(std::nullopt, std::nullopt, 26.0));
        pay->setPaymentIsLoading(busy);
        PaymentScreen screen;
        screen.setIsMobile(narrow);
        // The expected amount is taken from the screen itself, so this checks the wording and
        // layout; the number is covered by amountToPay().
        QCOMPARE(screen.headerText(), expected.arg(formatCurrency(screen.amountToPay())));
        // The loading flag lives in the shared view model and init() does not clear it.
        pay->setPaymentIsLoading(false);
    }

    void closeButtonAndTabs() {
        PaymentScreen screen;
        screen.open();
        QVERIFY(screen.showHistoryTab());
        QVERIFY(screen.showCloseButton());
        pay->setCardPaymentStatus(CardPaymentEnum::pending);
        QVERIFY(!screen.showCloseButton()); // a card payment waits at the terminal
        pay->setCardPaymentStatus(CardPaymentEnum::payManually);
        QVERIFY(screen.showCloseButton());
        pay->setPaymentFinished(true);
        QVERIFY(!screen.showHistoryTab());
        // A partial payment is one of chosen lines in dine-in mode.
        QVERIFY(!screen.isPartialPayment());
        orders->setPartialPaymentProductsValue({{QString("l-1"), 1}});
        QVERIFY(screen.isPartialPayment());
        // The chosen line is still set, so the mode alone turns the partial payment off.
        app->setModeValue("Takeaway");
        QVERIFY(!screen.isPartialPayment());
    }

    void historyCards() {
        auto o = order(10.0, std::nullopt, 30.0);
        o->paidAmount = 20.0;
        o->paymentTypeHistories = std::vector<PaymentHistoryModel>{
            {.paymentTypeText = QString("Μετρητά"), .amount = 12.0, .tipAmount = 0.5, .dtStamp = QString("2024-05-01T12:30:00")},
            {.paymentTypeText = QString("Card"), .amount = 8.0, .tipAmount = 0.0, .isCancelled = true},
        };
        selectTable(o);
        PaymentScreen screen;
        // The pointer is fetched once and used again after the mode changes below, so the same
        // model object has to update itself.
        auto *history = screen.historyModel();
        QCOMPARE(history->rowCount(), 2);
        const auto role = [&](int row, int r) { return history->data(history->index(row), r); };
        // The upper-case form also drops the Greek accent: "ή" becomes "Η" and "ά" becomes "Α".
        QCOMPARE(role(0, PaymentHistoryListModel::TypeNameRole).toString(), QString("ΜΕΤΡΗΤΑ"));
        QCOMPARE(role(0, PaymentHistoryListModel::AmountTextRole).toString(), formatCurrency(12.0));
        QCOMPARE(role(0, PaymentHistoryListModel::TipTextRole).toString(), "TIP: " + formatCurrency(0.5));
        QVERIFY(role(0, PaymentHistoryListModel::HasStampRole).toBool());
        QCOMPARE(role(0, PaymentHistoryListModel::TimeTextRole).toString(), QString("12:30"));
        QVERIFY(!role(0, PaymentHistoryListModel::IsCancelledRole).toBool());
        // A cancelled payment keeps its card; no stamp, no date line; a tip of 0, no tip line.
        QVERIFY(role(1, PaymentHistoryListModel::IsCancelledRole).toBool());
        QVERIFY(!role(1, PaymentHistoryListModel::HasStampRole).toBool());
        QCOMPARE(role(1, PaymentHistoryListModel::TipTextRole).toString(), QString());
        QVERIFY(screen.hasHistoryOrder());
        // The cancelled 8.0 is not taken off: the text shows the order's paid amount of 20, where
        // the uncancelled payments alone would give 12.
        QCOMPARE(screen.historyPaidText(), formatCurrency(20.0));
        QCOMPARE(screen.historyDueText(), formatCurrency(10.0));

        // Takeaway mode shows the takeaway order's payments; without one, nothing.
        app->setModeValue("Takeaway");
        // The table with its two payments is still selected, but init() left the takeaway list
        // empty.
        QCOMPARE(history->rowCount(), 0);
        QVERIFY(!screen.hasHistoryOrder());
    }

    void closeButtonAfterAFinishedPayment() {
        server.on("POST", "Payment/CancelCardPayments", ScriptedReply::json(true));
        pay->setCardPaymentData(CardPaymentResponseModel{.orderId = QString("o-1")});
        PaymentScreen screen;
        QSignalSpy closing(&screen, &PaymentScreen::closeScreen);
        pay->setPaymentFinished(false);
        TestSupport::await(screen.closeButton());
        QCOMPARE(closing.count(), 1);
        QCOMPARE(server.count("Payment/CancelCardPayments"), 0); // nothing finished, nothing to cancel

        // Same screen, pressed a second time: the counts below add up over both presses, so 2
        // closings and 1 request mean that only this press reached the server.
        pay->setPaymentFinished(true);
        TestSupport::await(screen.closeButton());
        QCOMPARE(closing.count(), 2);
        QCOMPARE(server.count("Payment/CancelCardPayments"), 1);
        QVERIFY(!pay->hasCardPaymentData());
    }

    void closeActionReturnsToTheTablePlan() {
        // Any index other than 0 would do; it makes the later return to 0 visible.
        app->setSelectedIndexValue(4);
        auto screen = std::make_unique<PaymentScreen>();
        QSignalSpy closing(screen.get(), &PaymentScreen::closeScreen);
        // The action is static and gets a QPointer, which turns null when the screen is destroyed,
        // so it can outlive the screen.
        auto task = PaymentScreen::closeAction(QPointer<PaymentScreen>(screen.get()));
        // The close signal and the loading flag are both set before the first wait, with the clock
        // not yet moved.
        QCOMPARE(closing.count(), 1);
        QVERIFY(orders->loadingOrder());
        screen.reset(); // the closed screen is gone; the action goes on
        // The two steps pin the delay at exactly 500: at 499 the index is still 4, and one more
        // tick releases it.
        clock->advance(499);
        QCOMPARE(app->selectedIndex(), 4);
        clock->advance(1);
        // QTRY_COMPARE keeps the event loop running while it polls, so the switch need not happen
        // inside advance() itself.
        QTRY_COMPARE(app->selectedIndex(), 0);
        QVERIFY(!orders->loadingOrder());
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPaymentScreen)
#include "tst_payment_screen.moc"
