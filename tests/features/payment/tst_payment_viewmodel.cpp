// The payment store against the local test server: table, takeaway and partial payments, the "fully paid"
// test, the terminals, and the card-payment polling driven through a hand-moved clock.
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "lang.h"
#include "manual_clock.h"
#include "order_viewmodel.h"
#include "payment_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// The handle as the server sends it with a card payment. The tests compare it with the parsed
// bodies of status, confirmation and cancellation requests, so a key that is lost, renamed or
// changed on its way through the store shows up.
const json kHandle = {{"OrderId", "o-1"},
                      {"PaymentTypeHistoryId", "h-1"},
                      {"TransactionId", "tx-1"},
                      {"TerminalId", "T-9"},
                      {"CardPaymentStatus", 2}};

// Status 1 is the default because it leaves the "fully paid" test to the sum of the payments.
// Statuses 2 and 4 count as paid whatever that sum is.
json paidOrder(double total, const json &histories, int status = 1) {
    return {{"Id", "o-1"}, {"OrderStatus", status}, {"TotalPrice", total}, {"PaymentTypeHistories", histories}};
}

// The single payment of 42.3 equals the total, so a card payment that ends in success also ends
// the screen's payment. The receipt's card flag and handle are what lead the store into polling.
json cardReply() {
    return {{"Order", paidOrder(42.3, json::array({{{"Amount", 42.3}}}))},
            {"Receipt", {{"IsCardPayment", true}, {"CardPaymentResponse", kHandle}}}};
}

// Keeps what follows the last dot, so a name with a scope in front, such as X.pending, becomes
// pending. A store without a status gives "none", which lets the tests compare plain words.
QString statusName(const PaymentViewModel *store) {
    const auto status = store->cardPaymentStatus();
    return status ? CardPaymentEnum::toString(*status).section(QLatin1Char('.'), -1) : QStringLiteral("none");
}
} // namespace

// The four stores come from the service locator and are shared by all tests, so init() has to undo
// whatever a test left in them. The polling tests follow one cycle: start the payment, let
// settle() wait until a poll is answered and the coroutine sleeps, check the store, then advance
// the clock to release the next poll.
class TestPaymentViewModel : public QObject {
    Q_OBJECT

    TestServer server;
    PaymentViewModel *pay = nullptr;
    AppViewModel *app = nullptr;
    TableCategoryViewModel *tables = nullptr;
    OrderViewModel *orders = nullptr;
    // Held by the test and by the store: the store sleeps on it, and the test decides when that
    // sleep ends.
    std::shared_ptr<ManualClock> clock;
    // The same object sits in the table store's selected table, so tests change its total here and
    // read back the payments that the store wrote into it.
    OrderModelPtr tableOrder;
    // What the terminal reports, poll by poll: a number; "x" a 500, "503", "cut" a reply that breaks off;
    // "refused" a 404. (A connection dropped without a reply is sent again by Qt, so it would not count as one
    // poll: the service's test covers it.)
    QStringList answers;

    // Waits until the polling sleeps between two polls, or has ended.
    bool settle(const QCoro::Task<> &task, int polls) {
        // The request count alone is not enough, because a request is recorded before its reply
        // has been handled. The polling must also be asleep or finished. The count is exact and
        // runs from the start of the test, and a second sleeper on the clock would keep the
        // condition false.
        return QTest::qWaitFor([&] {
            return server.count("Payment/CardPaymentStatus") == polls && (clock->waiting() == 1 || task.isReady());
        });
    }

    void serveAnswers() {
        server.on("POST", "Payment/CardPaymentStatus", [this](const RecordedRequest &) {
            // The current request is already counted when the handler runs, so the first poll
            // reads index 0. Past the end the last answer repeats: with {"2"}, every poll gets 2.
            // The list must not be empty when a poll arrives. It is read per request, which lets
            // cleanup() swap the answers while the polling runs.
            const int i = server.count("Payment/CardPaymentStatus") - 1;
            const QString answer = i < answers.size() ? answers[i] : answers.last();
            if (answer == QLatin1String("x")) return ScriptedReply::json({{"ErrorCode", "E"}}, 500);
            if (answer == QLatin1String("cut")) return ScriptedReply::cut(200, "1", 0);
            if (answer == QLatin1String("503")) return ScriptedReply::text("<html>busy</html>", 503, "text/html");
            if (answer == QLatin1String("refused")) return ScriptedReply::json({{"ErrorCode", "E"}}, 404);
            return ScriptedReply::text(answer.toUtf8(), 200, "application/json");
        });
    }

    // Starts a table payment that the terminal carries out, and waits for the first answer.
    QCoro::Task<> startCardPayment() {
        // Both routes must be in place before the call, as the first status request follows the
        // payment's reply without a pause. The task is returned unfinished; the caller drives it
        // with settle() and the clock.
        server.on("POST", "Payment/OrderPayment", ScriptedReply::json(cardReply()));
        serveAnswers();
        return pay->dineInOrderPayment("pt-card", QString("T-9"), 42.3, 0);
    }

private slots:
    void initTestCase() {
        QVERIFY(TestSupport::useTestServer(server));
        // Fetched once for the whole run, so values set on these stores outlive a test unless
        // init() puts them back.
        pay = ServiceLocator::get<PaymentViewModel>();
        app = ServiceLocator::get<AppViewModel>();
        tables = ServiceLocator::get<TableCategoryViewModel>();
        orders = ServiceLocator::get<OrderViewModel>();
    }

    void init() {
        server.clearRoutes();
        server.clearRequests();
        // The order reload after a payment asks for the table; an empty table keeps it quiet.
        server.onPrefix("GET", "Table/GetById", [](const RecordedRequest &) { return ScriptedReply::json(json::object()); });
        // A fresh clock for each test and data row, so that no sleeper of an earlier one is
        // counted by waiting().
        clock = std::make_shared<ManualClock>();
        pay->setClock(clock);
        // Called for its side effect: opening the payment methods clears paymentFinished, which a
        // successful test before this one leaves set.
        pay->getPaymentMethods();
        pay->setCardPaymentStatus(std::nullopt);
        pay->setCardPaymentData(std::nullopt);
        pay->setCancelOrder(false);
        pay->reset();
        app->setModeValue(QStringLiteral("dineIn"));
        // No limit means that the manual confirmation is not offered however long the polling
        // lasts. Tests that need it set a limit themselves.
        app->setCardPaymentTimeLimit(std::nullopt);
        answers.clear();

        tableOrder = std::make_shared<OrderModel>();
        tableOrder->id = "o-1";
        tableOrder->totalPrice = 42.3;
        TableModel table;
        table.id = "t-1";
        // The pointer is shared, not the order's contents, so tableOrder stays the order that the
        // store updates.
        table.dineInOrder = tableOrder;
        tables->setSelectedTableValue(QStringLiteral("t-1"));
        tables->setSelectedTableData(table);
        orders->setCurrentTakeawayOrdersValue({});
        orders->setPartialPaymentProductsValue({});
    }

    // A test that ends while the polling runs leaves it paused on its clock, which the next test replaces, and
    // its coroutines would never end: the terminal declines here, so that the polling ends.
    void cleanup() {
        // The new answer takes effect at the next poll, because serveAnswers() reads the list for
        // each request. Routes are cleared in init() and not here, so the polling can still reach
        // its handler.
        answers = {"3"};
        QVERIFY(QTest::qWaitFor([&] {
            // Each check releases the current sleeper, and the event loop then carries the next
            // request and its reply. While a request is out nothing sleeps, so waiting() alone
            // would end this too early; paymentIsLoading() covers that gap.
            if (clock->waiting() > 0) clock->advance(1000);
            return clock->waiting() == 0 && !pay->paymentIsLoading();
        }));
    }

    // ---- the card-payment state machine ---------------------------------------------------------------

    void polling_data() {
        // One entry per poll. The polls fall at 0 s, 1 s, 2 s and so on, since a table payment
        // asks at once and then pauses for a second. The rows show 2 and 4 as still in progress, 1
        // as paid and 3 as declined.
        QTest::addColumn<QStringList>("terminal");
        QTest::addColumn<int>("limit"); // -1: the branch sets none
        // The status after each answer, the last one being where the polling ended.
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<bool>("finished");

        QTest::newRow("in progress twice, then paid")
            << QStringList{"2", "2", "1"} << -1 << QStringList{"pending", "pending", "success"} << true;
        QTest::newRow("in progress, then declined")
            << QStringList{"4", "3"} << -1 << QStringList{"pending", "failed"} << false;
        // A number outside 1 to 4 stops the polling without a verdict: the status stays pending
        // and the payment is not finished.
        QTest::newRow("an unknown number ends the polling, status kept")
            << QStringList{"2", "5"} << -1 << QStringList{"pending", "pending"} << false;
        QTest::newRow("a refused status request fails the payment")
            << QStringList{"2", "refused"} << -1 << QStringList{"pending", "failed"} << false;
        // A 500, a broken-off reply and a 503 page are all treated as unanswered: the status holds
        // and the polling goes on.
        QTest::newRow("unanswered status requests are asked again")
            << QStringList{"2", "x", "cut", "503", "2", "1"} << -1
            << QStringList{"pending", "pending", "pending", "pending", "pending", "success"} << true;
        QTest::newRow("unanswered from the start, then declined")
            << QStringList{"503", "cut", "3"} << -1 << QStringList{"pending", "pending", "failed"} << false;
        // The limit counts elapsed time, not answers: the polls at 0 s and 1 s stay pending, and
        // the one at 2 s offers the confirmation although it got no answer. The terminal can still
        // report success afterwards.
        QTest::newRow("limit 2 reached while unanswered: the confirmation is offered")
            << QStringList{"2", "x", "x", "x", "1"} << 2
            << QStringList{"pending", "pending", "payManually", "payManually", "success"} << true;
        {
            // Asked at 1 s, 2 s, ...: the request that goes out 30 s after the first unanswered one ends it.
            QStringList terminal{"2"};
            QStringList statuses{"pending"};
            // The "2" is read at 0 s and these thirty go out at 1 s to 30 s. The first unanswered
            // one was at 1 s, so at 30 s only 29 s have passed and the status is still pending.
            for (int i = 0; i < 30; ++i) {
                terminal << "x";
                statuses << "pending";
            }
            // Goes out at 31 s, which is 30 s after the first unanswered request, so it fails the
            // payment. The row has 32 polls in all.
            terminal << "x";
            statuses << "failed";
            QTest::newRow("30 s of nothing but unanswered requests fail the payment")
                << terminal << -1 << statuses << false;
            // One answer between them starts the 30 s again.
            QStringList broken{"2"};
            QStringList brokenStatuses{"pending"};
            // The first run covers 1 s to 25 s, the answer comes at 26 s, and the second run
            // covers 27 s to 51 s. Fifty requests go unanswered, but neither run spans 30 s, so
            // the success at 52 s is still reached.
            for (int i = 0; i < 25; ++i) {
                broken << "cut";
                brokenStatuses << "pending";
            }
            broken << "4";
            brokenStatuses << "pending";
            for (int i = 0; i < 25; ++i) {
                broken << "x";
                brokenStatuses << "pending";
            }
            broken << "1";
            brokenStatuses << "success";
            QTest::newRow("an answer between unanswered runs starts the 30 s again")
                << broken << -1 << brokenStatuses << true;
        }
        QTest::newRow("limit 0: the first answer offers the confirmation")
            << QStringList{"2", "2", "1"} << 0 << QStringList{"payManually", "payManually", "success"} << true;
        QTest::newRow("limit 3: offered from the fourth answer, at 3 s")
            << QStringList{"2", "2", "2", "2", "1"} << 3
            << QStringList{"pending", "pending", "pending", "payManually", "success"} << true;
        // Offering the manual confirmation does not end the polling, so a late decline still fails
        // the payment.
        QTest::newRow("limit 3: declined after the limit")
            << QStringList{"2", "2", "2", "2", "3"} << 3
            << QStringList{"pending", "pending", "pending", "payManually", "failed"} << false;
        QTest::newRow("no limit: pending however long it takes")
            << QStringList{"2", "4", "2", "4", "2", "4", "2", "1"} << -1
            << QStringList{"pending", "pending", "pending", "pending", "pending", "pending", "pending", "success"}
            << true;
    }

    void polling() {
        QFETCH(QStringList, terminal);
        QFETCH(int, limit);
        QFETCH(QStringList, statuses);
        QFETCH(bool, finished);
        answers = terminal;
        // With -1 the limit stays as init() left it, which is none.
        if (limit >= 0) app->setCardPaymentTimeLimit(limit);

        auto task = startCardPayment();
        // Checked before the event loop has turned: the coroutine sets pending in its first
        // stretch, ahead of the payment's reply.
        QCOMPARE(pay->cardPaymentStatus(), std::optional(CardPaymentEnum::pending));
        QStringList seen;
        // Each round waits for one answer, notes the status it led to, and then lets a second pass
        // so that the next poll goes out.
        for (int poll = 1; poll <= terminal.size(); ++poll) {
            QVERIFY(settle(task, poll));
            seen << statusName(pay);
            // After the last answer nothing sleeps and the loading flag is down, so the checks
            // below hold just for a polling that goes on.
            if (task.isReady()) break;
            QVERIFY(pay->paymentIsLoading());
            QVERIFY(pay->hasCardPaymentData());
            QCOMPARE(pay->showCardPaymentButton(), seen.last() == QLatin1String("payManually"));
            clock->advance(1000);
        }
        QVERIFY(QTest::qWaitFor([&] { return task.isReady(); }));
        QCOMPARE(seen, statuses);
        // Also shows that no request follows the answer that ended the polling.
        QCOMPARE(server.count("Payment/CardPaymentStatus"), int(statuses.size()));
        QVERIFY(!pay->showCardPaymentButton());
        QVERIFY(!pay->paymentIsLoading());
        QVERIFY(pay->shouldRefresh());
        QCOMPARE(pay->paymentFinished(), finished);
        // Every poll posts the handle of the payment's reply unchanged.
        QCOMPARE(server.lastRequest("Payment/CardPaymentStatus")->json(), kHandle);
        // A failed payment must have cleared its start time, or the next one would count its limit
        // from the old start. The row that ends on an unknown number stays pending and is exempt.
        if (seen.last() != QLatin1String("success")) QVERIFY(!pay->cardPaymentStartTime() || seen.last() == "pending");
    }

    void manualConfirmationEndsThePolling() {
        answers = {"2"};
        // With limit 0 the very first answer already offers the confirmation, so no time has to
        // pass first.
        app->setCardPaymentTimeLimit(0);
        server.on("POST", "payment/ConfirmCardPaymentManually",
                  ScriptedReply::json(paidOrder(42.3, json::array({{{"Amount", 42.3}}}), 2)));
        auto task = startCardPayment();
        QVERIFY(settle(task, 1));
        QCOMPARE(statusName(pay), QString("payManually"));

        // Runs while the polling coroutine still sleeps on the clock, so both work on the same
        // store state. The confirmation must leave a state that the polling recognises when it
        // wakes.
        TestSupport::await(pay->payManually());
        QCOMPARE(server.lastRequest("payment/ConfirmCardPaymentManually")->json(), kHandle);
        QCOMPARE(statusName(pay), QString("success"));
        QVERIFY(pay->paymentFinished());
        QVERIFY(!pay->showCardPaymentButton());

        // The pause ends: the polling stops instead of asking again and applying the order a second time.
        clock->advance(1000);
        QVERIFY(QTest::qWaitFor([&] { return task.isReady(); }));
        QCOMPARE(server.count("Payment/CardPaymentStatus"), 1);
        QCOMPARE(statusName(pay), QString("success"));
        QVERIFY(!pay->paymentIsLoading());

        // Closing the screen now cancels nothing: the payment went through.
        TestSupport::await(pay->cancelPaymentAction());
        QCOMPARE(server.count("Payment/CancelCardPayments"), 0);
    }

    void refusedManualConfirmationChangesNothing() {
        // The refusal comes after the first answer. The polls at 1 s and 2 s must still go out,
        // and the last of them settles the payment.
        answers = {"2", "2", "1"};
        app->setCardPaymentTimeLimit(0);
        server.on("POST", "payment/ConfirmCardPaymentManually", ScriptedReply::json({{"ErrorCode", "NO"}}, 400));
        auto task = startCardPayment();
        QVERIFY(settle(task, 1));
        TestSupport::await(pay->payManually());
        // The status and the button stay as they were, so the cashier can try the confirmation
        // again.
        QCOMPARE(statusName(pay), QString("payManually"));
        QVERIFY(pay->showCardPaymentButton());
        QVERIFY(!pay->paymentFinished());
        clock->advance(1000);
        QVERIFY(settle(task, 2));
        clock->advance(1000);
        QVERIFY(QTest::qWaitFor([&] { return task.isReady(); }));
        QCOMPARE(statusName(pay), QString("success"));
    }

    void cancellationWhilePending() {
        answers = {"2"};
        server.on("POST", "Payment/CancelCardPayments", ScriptedReply::json(true));
        auto task = startCardPayment();
        QVERIFY(settle(task, 1));

        TestSupport::await(pay->cancelPaymentAction());
        QCOMPARE(server.lastRequest("Payment/CancelCardPayments")->json(), kHandle);
        QCOMPARE(statusName(pay), QString("none"));
        // The flag is how the sleeping polling learns of the cancellation. It stays set until the
        // polling has seen it.
        QVERIFY(pay->cancelOrder());
        QVERIFY(!pay->hasCardPaymentData());
        QVERIFY(!pay->cancelPayment());
        QVERIFY(pay->shouldRefresh());

        // One more poll, which sees the cancellation and ends the polling.
        clock->advance(1000);
        QVERIFY(QTest::qWaitFor([&] { return task.isReady(); }));
        QCOMPARE(server.count("Payment/CardPaymentStatus"), 2);
        // The polling clears the flag as it ends; left set, it would stop the next card payment's
        // polling as well.
        QVERIFY(!pay->cancelOrder());
        // The last poll's answer is still 2, so the status goes from none back to pending although
        // the polling is over.
        QCOMPARE(statusName(pay), QString("pending"));
        QVERIFY(!pay->paymentIsLoading());
    }

    // While the server does not answer the status requests, the cashier can still confirm the payment by hand
    // once the limit has passed, or cancel it; either ends the polling as it would with answers.
    void unansweredPollingCanBeConfirmedOrCancelled_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed by hand") << true;
        QTest::newRow("cancelled") << false;
    }

    void unansweredPollingCanBeConfirmedOrCancelled() {
        QFETCH(bool, confirm);
        answers = {"x"};
        // The limit is set just for the confirmation row, so there the unanswered polls lead to
        // payManually, while the cancelled row stays pending.
        if (confirm) app->setCardPaymentTimeLimit(0);
        server.on("POST", "payment/ConfirmCardPaymentManually",
                  ScriptedReply::json(paidOrder(42.3, json::array({{{"Amount", 42.3}}}), 2)));
        server.on("POST", "Payment/CancelCardPayments", ScriptedReply::json(true));
        auto task = startCardPayment();
        QVERIFY(settle(task, 1));
        clock->advance(1000);
        QVERIFY(settle(task, 2));
        QVERIFY(!task.isReady());
        QVERIFY(pay->hasCardPaymentData());
        QCOMPARE(statusName(pay), confirm ? QString("payManually") : QString("pending"));

        if (confirm) {
            TestSupport::await(pay->payManually());
            QCOMPARE(server.lastRequest("payment/ConfirmCardPaymentManually")->json(), kHandle);
            QCOMPARE(statusName(pay), QString("success"));
            QVERIFY(pay->paymentFinished());
        } else {
            TestSupport::await(pay->cancelPaymentAction());
            QCOMPARE(server.lastRequest("Payment/CancelCardPayments")->json(), kHandle);
            QCOMPARE(statusName(pay), QString("none"));
        }
        clock->advance(1000);
        QVERIFY(QTest::qWaitFor([&] { return task.isReady(); }));
        // A confirmation is noticed when the pause ends, before another request, so the count
        // stays at 2. A cancellation is noticed after one more poll, which makes it 3.
        QCOMPARE(server.count("Payment/CardPaymentStatus"), confirm ? 2 : 3);
        QCOMPARE(statusName(pay), confirm ? QString("success") : QString("pending"));
        QVERIFY(!pay->cancelOrder());
        QVERIFY(!pay->paymentIsLoading());
    }

    void refusedCancellationKeepsPolling() {
        answers = {"2", "1"};
        server.on("POST", "Payment/CancelCardPayments", ScriptedReply::json({{"ErrorCode", "NO"}}, 400));
        auto task = startCardPayment();
        QVERIFY(settle(task, 1));
        TestSupport::await(pay->cancelPaymentAction());
        // The flag must stay down after a refusal. Otherwise the next poll would end the polling
        // and the terminal's success would be lost.
        QVERIFY(!pay->cancelOrder());
        QCOMPARE(statusName(pay), QString("pending"));
        QVERIFY(!pay->hasCardPaymentData()); // cleared whatever the answer
        clock->advance(1000);
        QVERIFY(QTest::qWaitFor([&] { return task.isReady(); }));
        QCOMPARE(statusName(pay), QString("success"));
    }

    void closingAfterCardSuccessSendsNoCancellation() {
        answers = {"2", "1"};
        server.on("POST", "Payment/CancelCardPayments", ScriptedReply::json(true));
        auto task = startCardPayment();
        QVERIFY(settle(task, 1));
        clock->advance(1000);
        QVERIFY(QTest::qWaitFor([&] { return task.isReady(); }));
        QCOMPARE(statusName(pay), QString("success"));
        // The polling is over and the status is success, so closing the screen must not cancel a
        // payment that was taken.
        TestSupport::await(pay->cancelPaymentAction());
        QCOMPARE(server.count("Payment/CancelCardPayments"), 0);
        QCOMPARE(statusName(pay), QString("success"));
    }

    void statusResetDuringPollingRestartsTheTimer() {
        answers = {"2"};
        app->setCardPaymentTimeLimit(2);
        auto task = startCardPayment();
        QVERIFY(settle(task, 1));
        clock->advance(1000);
        QVERIFY(settle(task, 2));
        // The form opens again meanwhile: its status reset clears the start, so the limit counts anew.
        auto reset = pay->resetPaymentStatus();
        // The reset sleeps 50 ms on the same clock as the polling. It has to finish before the
        // next settle(), which expects exactly one sleeper.
        clock->advance(50);
        QVERIFY(QTest::qWaitFor([&] { return reset.isReady(); }));
        // Brings the clock to 2000 ms, where the third poll goes out. Counted from the first poll,
        // the limit of 2 s would be reached here; after the reset the count starts at this poll
        // instead.
        clock->advance(950);
        QVERIFY(settle(task, 3));
        QCOMPARE(statusName(pay), QString("pending"));
        clock->advance(1000);
        QVERIFY(settle(task, 4));
        QCOMPARE(statusName(pay), QString("pending"));
        clock->advance(1000);
        // The fifth poll is at 4 s, 2 s after the restarted count, and so the first to offer the
        // confirmation.
        QVERIFY(settle(task, 5));
        QCOMPARE(statusName(pay), QString("payManually"));
    }

    // The window may close while a card payment is followed: the store that goes ends the polling, whether it
    // pauses between two polls or waits for an answer, and nothing of it runs or asks again afterwards.
    void storeThatGoesEndsThePolling_data() {
        QTest::addColumn<bool>("whileAsking");
        QTest::newRow("between two polls") << false;
        QTest::newRow("while a status request is out") << true;
    }

    void storeThatGoesEndsThePolling() {
        QFETCH(bool, whileAsking);
        server.on("POST", "Payment/OrderPayment", ScriptedReply::json(cardReply()));
        ScriptedReply late = ScriptedReply::text("2", 200, "application/json");
        // A delay in real time, not on the manual clock: it keeps the status request open while
        // the store is destroyed.
        late.delayMs = whileAsking ? 300 : 0;
        server.on("POST", "Payment/CardPaymentStatus", late);
        // A store of its own, because destroying the shared one would leave the other tests with a
        // dangling pointer. It uses the test's clock so that its sleep can be observed.
        auto store = std::make_unique<PaymentViewModel>();
        store->setClock(clock);
        auto task = store->dineInOrderPayment("pt-card", QString("T-9"), 42.3, 0);
        if (whileAsking)
            QVERIFY(QTest::qWaitFor([&] { return server.count("Payment/CardPaymentStatus") == 1; }));
        else
            QVERIFY(settle(task, 1));

        store.reset();
        // The task has to complete although its store is gone. A coroutine left suspended would
        // hold the task open for good.
        QVERIFY(QTest::qWaitFor([&] { return task.isReady(); }));
        QCOMPARE(clock->waiting(), 0);
        // Enough time for several more polls, followed by a short real wait so that the event loop
        // could deliver any request still being sent.
        clock->advance(5000);
        QTest::qWait(100);
        QCOMPARE(server.count("Payment/CardPaymentStatus"), 1);
    }

    // ---- completed payments ----------------------------------------------------------------------------

    void tablePaymentFullyPaid_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("histories"); // JSON
        QTest::addColumn<int>("orderStatus");
        QTest::addColumn<bool>("finished");
        QTest::newRow("paid exactly") << 42.3 << R"([{"Amount":42.3}])" << 1 << true;
        // In doubles 10.1 + 20.2 gives 30.299999999999997, just below 30.3, so a plain comparison
        // would call this order unpaid. The test has to allow for such rounding.
        QTest::newRow("paid in parts that sum to the total")
            << 30.3 << R"([{"Amount":10.1},{"Amount":20.2}])" << 1 << true;
        // Counting the cancelled 42.3 would reach the total; without it the sum is 20.
        QTest::newRow("a cancelled payment does not count")
            << 42.3 << R"([{"Amount":42.3,"IsCancelled":true},{"Amount":20}])" << 1 << false;
        QTest::newRow("less than the total") << 42.3 << R"([{"Amount":20}])" << 1 << false;
        QTest::newRow("order status 2 counts as paid") << 42.3 << R"([{"Amount":20}])" << 2 << true;
        QTest::newRow("order status 4 counts as paid") << 42.3 << R"([{"Amount":20}])" << 4 << true;
        // An empty list sums to 0, below 42.3, yet counts as paid, so it is a case apart from the
        // sum.
        QTest::newRow("no payments on record counts as paid") << 42.3 << R"([])" << 1 << true;
    }

    void tablePaymentFullyPaid() {
        QFETCH(double, total);
        QFETCH(QString, histories);
        QFETCH(int, orderStatus);
        QFETCH(bool, finished);
        tableOrder->totalPrice = total;
        const json list = json::parse(histories.toStdString());
        server.on("POST", "Payment/OrderPayment",
                  ScriptedReply::json({{"Order", paidOrder(total, list, orderStatus)},
                                       {"Receipt", {{"IsCardPayment", false}}}}));
        // Created after init() has reset the status, so it counts just the changes of this
        // payment.
        QSignalSpy pending(pay, &PaymentViewModel::cardPaymentStatusChanged);
        // The amount handed over is 50.0 in every row, above each total, and still some rows are
        // not finished: the order in the reply decides, not the amount sent.
        TestSupport::await(pay->dineInOrderPayment("pt-cash", std::nullopt, 50.0, 1.5));

        QCOMPARE(statusName(pay), QString("success"));
        QCOMPARE(pay->paymentFinished(), finished);
        QVERIFY(!pay->paymentIsLoading());
        QVERIFY(!pay->isLoading());
        QVERIFY(pay->shouldRefresh());
        QVERIFY(pending.count() >= 2); // pending while the request was out, then success
        // The table store's order carries the new payments.
        QCOMPARE(tableOrder->paymentTypeHistories.value_or(std::vector<PaymentHistoryModel>{}).size(), list.size());
        const json body = server.lastRequest("Payment/OrderPayment")->json();
        QCOMPARE(body["OrderId"], json("o-1"));
        QCOMPARE(body["Amount"], json(50.0));
        QCOMPARE(body["TipAmount"], json(1.5));
        QVERIFY(body["TerminalId"].is_null());
        // The table's order is fetched again.
        QTRY_VERIFY(server.count("Table/GetById/t-1") >= 1);
    }

    void tablePaymentFailure_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::newRow("error reply") << QByteArray(R"({"ErrorCode":"E"})") << 500;
        // A 200 without an order is treated like an error reply, since there is nothing to apply
        // to the table.
        QTest::newRow("a reply without an order") << QByteArray(R"({"Receipt":{}})") << 200;
    }

    void tablePaymentFailure() {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        server.on("POST", "Payment/OrderPayment", ScriptedReply::text(reply, status, "application/json"));
        QSignalSpy notices(app, &AppViewModel::snackMessageChanged);
        TestSupport::await(pay->dineInOrderPayment("pt-cash", std::nullopt, 10, 0));
        QCOMPARE(statusName(pay), QString("failed"));
        // Exactly one notice: a failure reported at two levels would show the message twice.
        QCOMPARE(notices.count(), 1);
        QCOMPARE(app->snackMessage()->message, Lang::instance().payment_error());
        QCOMPARE(app->snackMessage()->type, QString("error"));
        QCOMPARE(app->snackMessage()->duration, 4000);
        QVERIFY(!pay->paymentIsLoading());
        QVERIFY(pay->shouldRefresh());
        QVERIFY(!pay->paymentFinished());
    }

    void tablePaymentWithoutATableSendsNothing() {
        // Without a selected table there is no order id to pay for, so the store must fail before
        // it sends anything.
        tables->setSelectedTableData(std::nullopt);
        TestSupport::await(pay->dineInOrderPayment("pt-cash", std::nullopt, 10, 0));
        QCOMPARE(server.count("Payment/OrderPayment"), 0);
        QCOMPARE(statusName(pay), QString("failed")); // the screen can be closed
        QVERIFY(!pay->paymentIsLoading());
    }

    void appliedPaymentOutsideDineInAndTakeaway() {
        // A mode that is neither dine-in nor takeaway. The reply's order is handed to the store
        // directly, and the selected table must not be fetched again although one is still set.
        app->setModeValue(QStringLiteral("Αποδείξεις"));
        auto order = std::make_shared<OrderModel>();
        order->totalPrice = 10.0;
        order->paymentTypeHistories = std::vector<PaymentHistoryModel>{{.amount = 10.0}};
        TestSupport::await(pay->paymentResponse(order));
        QCOMPARE(statusName(pay), QString("success"));
        QVERIFY(pay->paymentFinished());
        QCOMPARE(server.count("Table/GetById/t-1"), 0);
    }

    void takeawayPaymentPreparesTheOrder_data() {
        QTest::addColumn<QVariant>("discount"); // null: absent
        QTest::addColumn<QVariant>("sent");
        QTest::newRow("percent text") << QVariant("15%") << QVariant("0.15");
        QTest::newRow("ten percent") << QVariant("10%") << QVariant("0.1");
        // The percent sign decides: 15% is divided by 100 to give 0.15, while a bare 15 keeps its
        // value and merely gains a decimal.
        QTest::newRow("plain number gains a decimal") << QVariant("15") << QVariant("15.0");
        QTest::newRow("already a fraction") << QVariant("0.1") << QVariant("0.1");
        QTest::newRow("empty stays") << QVariant("") << QVariant("");
        QTest::newRow("absent stays") << QVariant() << QVariant();
    }

    void takeawayPaymentPreparesTheOrder() {
        QFETCH(QVariant, discount);
        QFETCH(QVariant, sent);
        app->setModeValue(QStringLiteral("Takeaway"));
        auto order = std::make_shared<OrderModel>();
        order->id = "tk-1";
        order->orderStatus = 1;
        if (discount.isValid()) order->totalDiscountPercentage = discount.toString();
        orders->setCurrentTakeawayOrdersValue({order});
        // The refusal keeps the test to the request itself, and lets the end of the test check
        // what a failed payment leaves in the local order.
        server.on("POST", "Takeaway/Order", ScriptedReply::json({{"ErrorCode", "E"}}, 500));

        TestSupport::await(pay->takeawayOrderPayment("pt-cash", std::nullopt, 20, 0));
        const json body = server.lastRequest("Takeaway/Order")->json();
        // The order starts without a takeaway part, so the store has to create it, on hold and
        // with the call name PENDING, before sending.
        QCOMPARE(body["order"]["TakeAwayData"]["OnHold"], json(true));
        QCOMPARE(body["order"]["TakeAwayData"]["CallName"], json("PENDING"));
        const json &sentOrder = body["order"];
        // An absent discount may be left out or sent as null; both pass, but an empty text would
        // not.
        if (sent.isValid())
            QCOMPARE(QString::fromStdString(sentOrder["TotalDiscountPercentage"].get<std::string>()), sent.toString());
        else
            QVERIFY(!sentOrder.contains("TotalDiscountPercentage") || sentOrder["TotalDiscountPercentage"].is_null());
        QCOMPARE(body["Payment"]["OrderOrigin"], json(1));
        // The failure is kept on screen for forty seconds, and the local order keeps its takeaway part.
        QCOMPARE(statusName(pay), QString("failed"));
        QCOMPARE(app->snackMessage()->duration, 40000);
        QVERIFY(order->takeAwayData && order->takeAwayData->callName == QString("PENDING"));
    }

    void takeawayCardPaymentWaitsASecondBeforeItsFirstPoll() {
        app->setModeValue(QStringLiteral("Takeaway"));
        auto order = std::make_shared<OrderModel>();
        order->id = "tk-1";
        orders->setCurrentTakeawayOrdersValue({order});
        server.on("POST", "Takeaway/Order", ScriptedReply::json(cardReply()));
        answers = {"1"};
        serveAnswers();
        auto task = pay->takeawayOrderPayment("pt-card", QString("T-9"), 42.3, 0);
        // Unlike a table payment, the takeaway one sleeps before its first status request, so
        // settle() does not fit here: the sleeper has to be seen while the count is still 0.
        QVERIFY(QTest::qWaitFor([&] { return clock->waiting() == 1; }));
        QCOMPARE(server.count("Payment/CardPaymentStatus"), 0);
        QVERIFY(!pay->hasCardPaymentData()); // the first status answer sets it
        clock->advance(1000);
        QVERIFY(QTest::qWaitFor([&] { return task.isReady(); }));
        QCOMPARE(server.count("Payment/CardPaymentStatus"), 1);
        QCOMPARE(statusName(pay), QString("success"));
    }

    void partialPayment() {
        // The same order line twice, one piece each. Both entries must reach the server, so the
        // store does not merge them into one with quantity 2.
        orders->setPartialPaymentProductsValue({{QString("l-1"), 1}, {QString("l-1"), 1}});
        server.on("POST", "DineIn/OrderPartialPayment",
                  ScriptedReply::json({{"IsCardPayment", false},
                                       {"Order", paidOrder(42.3, json::array({{{"Amount", 10.0}, {"IsPartialPayment", true}}}))}}));
        TestSupport::await(pay->partialPayment("pt-cash", std::nullopt, 10.0));
        const json body = server.lastRequest("DineIn/OrderPartialPayment")->json();
        QCOMPARE(body["tableId"], json("t-1"));
        QCOMPARE(body["orderId"], json("o-1"));
        QCOMPARE(body["orderOrigin"], json(2));
        QCOMPARE(body["partialOrderProducts"].size(), size_t(2));
        QCOMPARE(statusName(pay), QString("success"));
        QVERIFY(pay->paymentFinished()); // a partial payment always ends the screen's payment
        // The chosen products are dropped after success, so that they cannot be sent again with
        // the next partial payment.
        QVERIFY(orders->partialPaymentProducts().empty());
    }

    void partialPaymentWithoutReplyIsAFailure() {
        orders->setPartialPaymentProductsValue({{QString("l-1"), 1}});
        server.on("POST", "DineIn/OrderPartialPayment", ScriptedReply::dropped());
        QSignalSpy notices(app, &AppViewModel::snackMessageChanged);
        TestSupport::await(pay->partialPayment("pt-cash", std::nullopt, 10.0));
        // No reply at all has to end in the same state as an error: failed, one notice, nothing
        // loading. The chosen products stay selected, so the payment can be tried again.
        QCOMPARE(statusName(pay), QString("failed"));
        QVERIFY(!pay->paymentFinished());
        QCOMPARE(notices.count(), 1);
        QVERIFY(!pay->paymentIsLoading());
        QVERIFY(!pay->isLoading());
        QCOMPARE(orders->partialPaymentProducts().size(), size_t(1)); // nothing marked paid
    }

    void partialPaymentOutsideDineInSendsNoOrder() {
        // The table store still has its selected order, so a null orderId shows that the mode
        // decides whether it is sent.
        app->setModeValue(QStringLiteral("Takeaway"));
        server.on("POST", "DineIn/OrderPartialPayment", ScriptedReply::json({{"Order", paidOrder(1, json::array())}}));
        TestSupport::await(pay->partialPayment("pt-cash", QString("T-1"), 1.0));
        const json body = server.lastRequest("DineIn/OrderPartialPayment")->json();
        QVERIFY(body["orderId"].is_null());
        QCOMPARE(body["TerminalId"], json("T-1"));
    }

    // ---- terminals and small actions -------------------------------------------------------------------

    void terminals_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("names"); // empty: no list at all
        QTest::newRow("empty array: none") << QByteArray("[]") << 200 << QStringList{};
        QTest::newRow("failure: none") << QByteArray(R"({"ErrorCode":"E"})") << 500 << QStringList{};
        // The one terminal is dropped for its empty name, but since the reply was not empty the
        // list exists and holds the placeholder alone.
        QTest::newRow("nameless terminals leave the placeholder alone")
            << QByteArray(R"([{"Id":"1","FriendlyText":"","TerminalId":"T1"}])") << 200
            << QStringList{"Select terminal"};
        // An empty FriendlyText drops a terminal, a FriendlyText that is not there keeps it. T2
        // goes and T3 stays with an empty name, which gives three rows with the placeholder.
        QTest::newRow("placeholder first, named and unnamed-key terminals kept")
            << QByteArray(R"([{"Id":"1","FriendlyText":"Bar","TerminalId":"T1"},)"
                          R"({"Id":"2","FriendlyText":"","TerminalId":"T2"},{"Id":"3","TerminalId":"T3"}])")
            << 200 << QStringList{"Select terminal", "Bar", ""};
    }

    void terminals() {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QStringList, names);
        // The placeholder's text comes from the language table, so the language is fixed before
        // the names are compared.
        Lang::instance().load(QStringLiteral("en"));
        server.on("GET", "Pos/GetAllPos", ScriptedReply::text(reply, status, "application/json"));
        const auto list = TestSupport::await(pay->getPosDevices());
        // No terminals means no list at all, not a list with just the placeholder, so the screen
        // can tell the cases apart through hasPosDevices().
        QCOMPARE(list.has_value(), !names.isEmpty());
        QCOMPARE(pay->hasPosDevices(), !names.isEmpty());
        QCOMPARE(pay->posDevicesModel()->rowCount(), int(names.size()));
        QStringList seen;
        for (int row = 0; row < pay->posDevicesModel()->rowCount(); ++row)
            seen << pay->posDevicesModel()->get(row).value("friendlyText").toString();
        QCOMPARE(seen, names);
        if (list) {
            // The placeholder has an empty id and is not available, which sets it apart from a
            // real terminal beside its isPlaceholder flag.
            QCOMPARE(*list->front().id, QString(""));
            QVERIFY(pay->posDevicesModel()->get(0).value("isPlaceholder").toBool());
            QVERIFY(!*list->front().isAvailable);
        }
    }

    void resetAndOpening() {
        pay->setCardPaymentStatus(CardPaymentEnum::failed);
        pay->setShowCardPaymentButton(true);
        pay->setShouldRefresh();
        // The first stretch runs at once: the status, the button and the refresh flag are cleared
        // and loading is set before the call returns. The rest waits 50 ms on the clock.
        auto task = pay->resetPaymentStatus();
        QVERIFY(pay->paymentIsLoading());
        QCOMPARE(statusName(pay), QString("none"));
        QVERIFY(!pay->showCardPaymentButton());
        QVERIFY(!pay->shouldRefresh());
        // One millisecond short of the pause, so the task must still be open; the next advance
        // completes the 50.
        clock->advance(49);
        QVERIFY(!task.isReady());
        clock->advance(1);
        QVERIFY(QTest::qWaitFor([&] { return task.isReady(); }));
        QVERIFY(!pay->paymentIsLoading());
        QVERIFY(pay->shouldRefresh());

        pay->setPaymentFinished(true);
        // Opening the payment methods again clears the finished flag, or the new payment would
        // look done from the start.
        pay->getPaymentMethods();
        QVERIFY(!pay->paymentFinished());
    }

    void discountText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("15%") << "15%" << "0.15";
        // The division keeps the fraction: 12.5 / 100 gives 0.125, with no rounding to two
        // decimals.
        QTest::newRow("12.5%") << "12.5%" << "0.125";
        // A whole result still gets a decimal, so 100 / 100 is written 1.0 and not 1.
        QTest::newRow("100%") << "100%" << "1.0";
        QTest::newRow("15") << "15" << "15.0";
        QTest::newRow("0.1") << "0.1" << "0.1";
        // Text that cannot be read as a number passes through unchanged instead of turning into 0.
        QTest::newRow("not a number stays") << "abc" << "abc";
    }

    void discountText() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(PaymentViewModel::normalizedDiscountText(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestPaymentViewModel)
#include "tst_payment_viewmodel.moc"
