// The receipts store and its requests against the local test server: the list body (day, filters, sorting),
// when the list is requested, what an empty or failed reply leaves, overlapping searches, and the receipt
// actions with their refresh flag and error notice.
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "date_picker_rules.h"
#include "lang.h"
#include "receipts_service.h"
#include "receipt_info_state.h"
#include "receipts_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// A list row names its id ReceiptId, whereas the details below name it Id; the two models read
// different keys.
const json kRow = {{"ReceiptId", "r-1"}, {"ReceiptNumber", 12}, {"DTStamp", "2025-03-07T12:30:00"},
                   {"TotalPrice", 8.5}, {"ReceiptType", 1}, {"OrderOriginText", "Dine in"}};
const json kDetails = {{"Id", "r-1"}, {"ReceiptNumber", 12}, {"ReceiptType", 1}};

// A copy of the usual row under another id, so a test can tell from the listed id which reply was
// applied.
json rowOf(const QString &id) {
    json row = kRow;
    row["ReceiptId"] = id.toStdString();
    return row;
}
} // namespace

// Drives the real store against a scripted server that records each request. Init gives every slot
// the same successful routes, and a slot that needs a failure, a delay or another body replaces
// them. The checks then compare the recorded request with what the store holds, its loading and
// refresh flags, and the notice in the app view model.
class TestReceiptsStore : public QObject {
    Q_OBJECT

    TestServer server;
    // Both view models come from the service locator and outlive the single slot, so init has to
    // bring them back to a known state.
    ReceiptsViewModel *store = nullptr;
    AppViewModel *app = nullptr;

    // Gives the last list request's body byte for byte, so key order and spacing count in the
    // comparisons. The pointer is null when nothing was sent; the text "no request" then shows up
    // in the failure message.
    QByteArray listBody() const {
        const auto *r = server.lastRequest(QStringLiteral("Payment/GetPastReceipts"));
        return r ? r->body : QByteArray("no request");
    }
    // Packs the notice into one text, type|message|duration, so one comparison covers all three.
    // An empty message counts as no notice, because the slots clear it by setting a default model.
    QString notice() const {
        const auto &n = app->snackMessage();
        return n && !n->message.isEmpty() ? QStringLiteral("%1|%2|%3").arg(n->type, n->message).arg(n->duration) : QStringLiteral("none");
    }
    // Returns an empty result both for no list and for an empty one; slots that care about the
    // difference also check hasReceiptList.
    QStringList listedIds() const {
        QStringList ids;
        if (store->receipts())
            for (const auto &r : *store->receipts()) ids << r.receiptId.value_or(QString());
        return ids;
    }

private slots:
    void initTestCase() {
        // The server has to be in place before the view models are fetched and used, and a failure
        // here stops the whole run.
        QVERIFY(TestSupport::useTestServer(server));
        store = ServiceLocator::get<ReceiptsViewModel>();
        app = ServiceLocator::get<AppViewModel>();
    }

    // Runs before each slot and each table row. Old routes and recorded requests go first, so
    // request counts start at zero and no delay or failure from an earlier row is left.
    void init() {
        server.clearRoutes();
        server.clearRequests();
        server.on("POST", "Payment/GetPastReceipts", ScriptedReply::json(json::array({kRow})));
        // The details of the receipt asked for: the id is what follows the request's own path.
        server.onPrefix("GET", "Payment/", [](const RecordedRequest &r) {
            json details = kDetails;
            // Takes everything after the second slash, further slashes included:
            // "Payment/CancelReceipt/r-1" gives "r-1", and an id with slashes of its own comes
            // back whole. Details, reprint and cancel all need the id they asked for in the answer
            // to succeed.
            details["Id"] = r.path.section(QLatin1Char('/'), 2).toStdString();
            return ScriptedReply::json(details);
        });
        // A POST, so the GET route above does not cover it. The empty body with status 200 counts
        // as success for this call.
        server.on("POST", "Payment/ChangeReceiptType", ScriptedReply::empty(200));
        store->resetFilters();
        store->setShouldRefesh();
        app->setSnackMessage(SnackMessageModel{});
    }

    // Opening the screen lists today with no restriction: every filter goes out as an empty array.
    void openingListsToday() {
        // With true the store picks today itself; no day is set at this point.
        TestSupport::await(store->getReceipts(true));
        const QString today = date_picker_rules::dayText(QDate::currentDate());
        QCOMPARE(store->selectedDay(), today);
        const QByteArray expected = QByteArray(R"({"Day":"%1","OrderOrigins":[],"ReceiptTypes":[],"PaymentTypeIds":[],"GetOrdersSorting":2})")
                                        .replace("%1", today.toUtf8());
        QCOMPARE(listBody(), expected);
        QCOMPARE(listedIds(), QStringList{"r-1"});
        // The model that the view reads has to follow the list held by the store.
        QCOMPARE(store->receiptsModel()->count(), 1);
        QVERIFY(!store->isLoading());
    }

    void filtersInTheBody_data() {
        QTest::addColumn<QList<int>>("origins");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QStringList>("payments");
        QTest::addColumn<QByteArray>("body");
        // The values keep the order in which they were chosen, so 2 before 1 goes out as [2,1],
        // and the payment id "7" stays a quoted text.
        QTest::newRow("origins and types as integers, payments as texts")
            << QList<int>{2, 1} << QList<int>{1, 3} << QStringList{"p-cash", "7"}
            << QByteArray(R"({"Day":"2025-03-07","OrderOrigins":[2,1],"ReceiptTypes":[1,3],"PaymentTypeIds":["p-cash","7"],"GetOrdersSorting":2})");
        // Type 0 is a real choice and is sent as [0], which differs from the empty array of a
        // filter with nothing checked.
        QTest::newRow("an unchecked filter is an empty array, never left out")
            << QList<int>{} << QList<int>{0} << QStringList{}
            << QByteArray(R"({"Day":"2025-03-07","OrderOrigins":[],"ReceiptTypes":[0],"PaymentTypeIds":[],"GetOrdersSorting":2})");
    }
    void filtersInTheBody() {
        QFETCH(QList<int>, origins);
        QFETCH(QList<int>, types);
        QFETCH(QStringList, payments);
        QFETCH(QByteArray, body);
        store->setSelectedDay(QStringLiteral("2025-03-07"));
        store->setSelectedOrigins(origins);
        store->setSelectedTypes(types);
        store->setSelectedPayments(payments);
        TestSupport::await(store->getReceipts(false));
        QCOMPARE(listBody(), body);
    }

    // Choosing a day or a filter sends nothing; SEARCH sends them as they then stand.
    void pickedDaySentOnlyWithSearch() {
        TestSupport::await(store->getReceipts(true));
        // Forgets the request of the first load, so the count below covers only what the setters
        // cause.
        server.clearRequests();
        store->setSelectedDay(QStringLiteral("2025-02-01"));
        store->setSelectedTypes({3});
        // Gives a request that should not exist time to arrive; counting at once could miss it.
        QTest::qWait(50);
        QCOMPARE(server.requests().size(), size_t(0));
        TestSupport::await(store->getReceipts(false));
        QCOMPARE(listBody(), QByteArray(R"({"Day":"2025-02-01","OrderOrigins":[],"ReceiptTypes":[3],"PaymentTypeIds":[],"GetOrdersSorting":2})"));
    }

    // With false the store picks no day, and without a day the call ends by itself: no request, no
    // list and no loader left up.
    void noDayNoRequest() {
        TestSupport::await(store->getReceipts(false));
        QCOMPARE(server.count(QStringLiteral("Payment/GetPastReceipts")), 0);
        QVERIFY(!store->hasReceiptList());
        QVERIFY(!store->isLoading());
    }

    // An empty list is "No results found"; a failure keeps the receipts shown and says so.
    void emptyAndFailedReplies_data() {
        QTest::addColumn<QString>("failure"); // empty: the server answers an empty list
        QTest::newRow("empty array") << QString();
        for (const QString &name : TestSupport::failureNames()) QTest::newRow(qPrintable(name)) << name;
        // A valid JSON object with a success status is still a failure here, because a list is
        // expected.
        QTest::newRow("not a list") << QStringLiteral("object");
    }
    void emptyAndFailedReplies() {
        QFETCH(QString, failure);
        // Loads one receipt first, so there is something for a failed reply to keep and for an
        // empty reply to remove.
        TestSupport::await(store->getReceipts(true));
        QCOMPARE(store->receiptsModel()->count(), 1);
        // Takes the place of the route from init: an empty array for the first row, an object for
        // "object", and one of the shared failures otherwise.
        server.on("POST", "Payment/GetPastReceipts",
                  failure.isEmpty()                       ? ScriptedReply::json(json::array())
                  : failure == QLatin1String("object") ? ScriptedReply::json({{"Id", "x"}})
                                                          : TestSupport::failedReply(failure));
        server.clearRequests();
        TestSupport::await(store->getReceipts(false));
        QVERIFY(server.count(QStringLiteral("Payment/GetPastReceipts")) >= 1); // a dropped connection is tried again once by the network layer
        QVERIFY(store->hasReceiptList());
        // An empty reply is a true answer and clears the list, while a failure leaves r-1 in it.
        QCOMPARE(listedIds(), failure.isEmpty() ? QStringList() : QStringList{"r-1"});
        QVERIFY(!store->isLoading());
        QCOMPARE(notice(), failure.isEmpty() ? QStringLiteral("none") : TestSupport::errorNotice());
    }

    // SEARCH for day A, then B: A's late reply neither shows A's receipts nor ends B's loading.
    void overlappingSearchesApplyOnlyTheLatest_data() {
        // The two delays lie far apart, 50 and 400 ms, so that the check after 200 ms falls
        // between the two replies.
        QTest::addColumn<int>("delayA");
        QTest::addColumn<int>("delayB");
        QTest::newRow("A answers last") << 400 << 50;
        QTest::newRow("A answers first") << 50 << 400;
    }
    void overlappingSearchesApplyOnlyTheLatest() {
        QFETCH(int, delayA);
        QFETCH(int, delayB);
        // Answers with a row whose id is the requested day, so the listed id tells whose reply was
        // applied. The delays are captured by value because the route stays registered after this
        // slot has returned.
        server.on("POST", "Payment/GetPastReceipts", [=](const RecordedRequest &r) {
            const std::string day = r.json().value("Day", "");
            ScriptedReply reply = ScriptedReply::json(json::array({rowOf(QString::fromStdString(day))}));
            reply.delayMs = day == "2025-03-01" ? delayA : delayB;
            return reply;
        });
        store->setSelectedDay(QStringLiteral("2025-03-01"));
        // Neither task is awaited, so the second search starts while the first is still open;
        // awaiting here would run them one after the other.
        auto a = store->getReceipts(false);
        store->setSelectedDay(QStringLiteral("2025-03-02"));
        auto b = store->getReceipts(false);
        QVERIFY(store->isLoading());
        // Waits until both requests have reached the server, so the pause that follows is measured
        // with both replies pending.
        QTRY_COMPARE(server.count(QStringLiteral("Payment/GetPastReceipts")), 2);
        QTest::qWait(200);
        // Only in this row is A the quicker one: after 200 ms its 50 ms reply has come and B's is
        // still pending. In the other row B has already answered, so the loader may be down.
        if (delayA < delayB) {
            // A has answered: the list still waits for B.
            QVERIFY(store->isLoading());
            QVERIFY(!store->hasReceiptList());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!store->isLoading(), 3000);
        QCOMPARE(listedIds(), QStringList{"2025-03-02"});
        // Waits for the longer delay once more, so even A's 400 ms reply has arrived before the
        // list is checked again.
        QTest::qWait(std::max(delayA, delayB));
        QCOMPARE(listedIds(), QStringList{"2025-03-02"});
        QVERIFY(!store->isLoading());
    }

    // Ids go in as one encoded path segment: the server reads back the very id, a "?" starts no query and
    // ".." climbs out of nothing.
    void requestsById_data() {
        // Selects the service method in requestsById: 0 for details, 1 for reprint, 2 for cancel.
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("path");
        QTest::newRow("details") << 0 << "r-1" << "Payment/GetReceiptById/r-1";
        QTest::newRow("reprint") << 1 << "r-1" << "Payment/RePrintReceiptById/r-1";
        QTest::newRow("cancel") << 2 << "r-1" << "Payment/CancelReceipt/r-1";
        QTest::newRow("a query mark stays in the segment") << 2 << "x?lng=9" << "Payment/CancelReceipt/x?lng=9";
        QTest::newRow("climbing out stays in the segment")
            << 0 << "../../User/CashierLogout" << "Payment/GetReceiptById/../../User/CashierLogout";
    }
    void requestsById() {
        QFETCH(int, call);
        QFETCH(QString, id);
        QFETCH(QString, path);
        // Uses the service without the store, so the returned details themselves can be checked
        // for all three calls.
        ReceiptsService service;
        std::optional<ReceiptDetailsModel> details;
        if (call == 0) details = TestSupport::await(service.getReceiptById(id));
        if (call == 1) details = TestSupport::await(service.reprintReceipt(id));
        if (call == 2) details = TestSupport::await(service.cancelReceipt(id));
        // Exactly one request, which also makes the calls to front() below valid.
        QCOMPARE(server.requests().size(), size_t(1));
        QCOMPARE(server.requests().front().method, QStringLiteral("GET"));
        QCOMPARE(server.requests().front().path, path);
        // Fails if the "?" in an id were sent unencoded, as the rest of the id would then become
        // the query.
        QVERIFY(server.requests().front().query.isEmpty());
        QVERIFY(server.requests().front().body.isEmpty());
        QVERIFY(details);
        // The route from init echoes the id it found in the path, so equality shows that the id
        // survived encoding and decoding.
        QCOMPARE(details->id.value_or(QString()), id);
    }

    // Details, a reprint and a cancellation stand only on the details of the receipt asked for: any other
    // answer fails each of them, says so, and leaves the list and its refresh flag as they were.
    void answersOfAnotherKindFail_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("body");
        // The bodies are raw bytes and not JSON values, because the last one breaks off in the
        // middle of a key and could not be built as JSON.
        const QList<QPair<const char *, QByteArray>> answers = {
            {"empty id", R"({"Id":""})"},
            {"another receipt", R"({"Id":"r-2","ReceiptNumber":13})"},
            {"no id", R"({"ReceiptNumber":12})"},
            {"null", "null"},
            {"a list", R"([{"Id":"r-1"}])"},
            {"truncated", "{\"Id\":\"r-1\",\"Rec"},
        };
        // Crosses three actions with six answers into 18 rows, named like "cancel, no id".
        for (const char *action : {"details", "reprint", "cancel"})
            for (const auto &[name, body] : answers)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(action, name))) << action << name << body;
    }
    void answersOfAnotherKindFail() {
        QFETCH(QString, action);
        QFETCH(QByteArray, body);
        TestSupport::await(store->getReceipts(true));
        // Status and content type are those of a good reply, so the body alone can make the action
        // fail.
        server.onPrefix("GET", "Payment/", [body](const RecordedRequest &) {
            return ScriptedReply::text(body, 200, "application/json");
        });
        server.clearRequests();
        std::optional<ReceiptDetailsModel> details;
        if (action == QLatin1String("details")) details = TestSupport::await(store->getReceiptById(QStringLiteral("r-1")));
        if (action == QLatin1String("reprint")) TestSupport::await(store->reprintReceipt(QStringLiteral("r-1")));
        if (action == QLatin1String("cancel")) TestSupport::await(store->cancelReceipt(QStringLiteral("r-1")));
        QCOMPARE(server.requests().size(), size_t(1));
        QVERIFY(server.requests().front().path.endsWith(QLatin1String("/r-1")));
        QVERIFY(!details);
        // A cancellation that cannot be confirmed must not ask for a new list.
        QVERIFY(!store->shouldRefesh());
        QCOMPARE(listedIds(), QStringList{"r-1"});
        QVERIFY(!store->isLoading() && !store->isLoadingReceipt());
        QCOMPARE(notice(), TestSupport::errorNotice());
    }

    // A failed load of the details panel says so and keeps the receipt it showed; tapping the card asks again.
    void detailsPanelKeepsItsReceipt_data() {
        QTest::addColumn<QString>("failure");
        for (const QString &name : TestSupport::failureNames()) QTest::newRow(qPrintable(name)) << name;
    }
    // The panel's load is not awaited, so the slot polls with QTRY for its results. The first load
    // succeeds through the route from init, and the second, for the same id, is made to fail.
    void detailsPanelKeepsItsReceipt() {
        QFETCH(QString, failure);
        ReceiptInfoState panel;
        panel.setReceiptId(QStringLiteral("r-1"));
        panel.load();
        QTRY_VERIFY(panel.hasReceipt());
        server.onPrefix("GET", "Payment/GetReceiptById/", [failure](const RecordedRequest &) {
            return TestSupport::failedReply(failure);
        });
        // Empties the notice, so the error found below must come from the second load.
        app->setSnackMessage(SnackMessageModel{});
        panel.load();
        // The notice is the sign that the failed load has ended; only then does it mean something
        // that the receipt is still there.
        QTRY_COMPARE(notice(), TestSupport::errorNotice());
        QVERIFY(panel.hasReceipt());
        QCOMPARE(panel.id(), QStringLiteral("r-1"));
        QVERIFY(!store->isLoadingReceipt());
    }

    // The call takes the customer id first and the receipt id second, while the body carries the
    // receipt first. Swapping the two texts in either place would still compile, so the exact body
    // is compared.
    void transformBodyPutsTheReceiptFirst() {
        TestSupport::await(store->transformReceipt(QStringLiteral("cu-9"), QStringLiteral("r-1")));
        const auto *r = server.lastRequest(QStringLiteral("Payment/ChangeReceiptType"));
        // The pointer is null when no such request was sent, so it is checked before it is used.
        QVERIFY(r);
        QCOMPARE(r->method, QStringLiteral("POST"));
        QCOMPARE(r->body, QByteArray(R"({"ReceiptId":"r-1","CustomerId":"cu-9"})"));
        QVERIFY(store->shouldRefesh());
        QVERIFY(!store->isLoadingReceipt());
        QCOMPARE(notice(), QStringLiteral("none"));
    }

    // The actions: what raises the refresh flag, what the list keeps, and the notice of a failure.
    void actions_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("refresh");
        // Of these rows only the successful cancellation raises the flag;
        // transformBodyPutsTheReceiptFirst covers the successful change into an invoice.
        QTest::newRow("cancel") << "cancel" << false << true;
        QTest::newRow("cancel refused") << "cancel" << true << false;
        QTest::newRow("reprint") << "reprint" << false << false;
        QTest::newRow("reprint failed") << "reprint" << true << false;
        QTest::newRow("change into invoice refused") << "transform" << true << false;
    }
    void actions() {
        QFETCH(QString, action);
        QFETCH(bool, fails);
        QFETCH(bool, refresh);
        TestSupport::await(store->getReceipts(true));
        if (fails) {
            // The routes from init would still answer with success, so they are dropped first. The
            // "*" then refuses any method, as transform is a POST and the other two are GETs.
            server.clearRoutes();
            server.onPrefix("*", "Payment/", [](const RecordedRequest &) {
                return ScriptedReply::json({{"ErrorCode", "E"}}, 400);
            });
        }
        if (action == QLatin1String("cancel")) TestSupport::await(store->cancelReceipt(QStringLiteral("r-1")));
        if (action == QLatin1String("reprint")) TestSupport::await(store->reprintReceipt(QStringLiteral("r-1")));
        if (action == QLatin1String("transform"))
            TestSupport::await(store->transformReceipt(QStringLiteral("cu-1"), QStringLiteral("r-1")));
        QCOMPARE(store->shouldRefesh(), refresh);
        // None of the actions edits the list itself. After a cancellation r-1 is still listed, and
        // the raised flag is what tells that the list is out of date.
        QCOMPARE(listedIds(), QStringList{"r-1"});
        QVERIFY(!store->isLoading());
        QVERIFY(!store->isLoadingReceipt());
        // The parts are the type, the message and the duration 4000, in the order notice() joins
        // them.
        QCOMPARE(notice(), fails ? QStringLiteral("error|This action cannot be completed|4000") : QStringLiteral("none"));
    }

    // A reprint shares the grid's loader with the list: a list reply meanwhile does not end it.
    void reprintKeepsTheLoaderUp() {
        server.onPrefix("GET", "Payment/RePrintReceiptById/", [](const RecordedRequest &) {
            ScriptedReply reply = ScriptedReply::json(kDetails);
            // Holds the reprint open for 300 ms, long enough for the undelayed list reply to
            // arrive in between.
            reply.delayMs = 300;
            return reply;
        });
        // Kept without awaiting it: the loader must be up as soon as the call returns, before any
        // reply.
        auto reprint = store->reprintReceipt(QStringLiteral("r-1"));
        QVERIFY(store->isLoading());
        TestSupport::await(store->getReceipts(true));
        // The list has been loaded by now, but the reprint is still open, so a single flag lowered
        // by the first to finish would fail here.
        QVERIFY(store->isLoading());
        TestSupport::await(std::move(reprint));
        QVERIFY(!store->isLoading());
    }

    // Loading details has a flag of its own, isLoadingReceipt, which must rise with the call and
    // fall again even when the answer is a 404.
    void detailsFlag() {
        server.on("GET", "Payment/GetReceiptById/none", ScriptedReply::json({{"ErrorCode", "E"}}, 404));
        auto task = store->getReceiptById(QStringLiteral("none"));
        QVERIFY(store->isLoadingReceipt());
        const auto details = TestSupport::await(std::move(task));
        QVERIFY(!details);
        QVERIFY(!store->isLoadingReceipt());
    }

    // A check box adds its key when missing, else removes it; nothing is requested.
    void checkBoxesToggle() {
        // Traced through: 2 gives {2}, 1 gives {2, 1}, and 2 again takes it out, leaving {1}. The
        // payments below go the same way and leave only "pt-cash".
        store->setSelectedOrigin(2);
        store->setSelectedOrigin(1);
        store->setSelectedOrigin(2);
        store->setSelectedType(0);
        store->setSelectedPayment(QStringLiteral("pt-card"));
        store->setSelectedPayment(QStringLiteral("pt-cash"));
        store->setSelectedPayment(QStringLiteral("pt-card"));
        QCOMPARE(store->selectedOrigins(), (QList<int>{1}));
        QCOMPARE(store->selectedTypes(), (QList<int>{0}));
        QCOMPARE(store->selectedPayments(), (QStringList{"pt-cash"}));
        QCOMPARE(server.requests().size(), size_t(0));

        const QVariantList types = store->typeOptions();
        QCOMPARE(types.size(), 10);
        // Each option's value equals its index from 0 to 9, which is why the label of type 3 can
        // be read at index 3 below.
        for (int i = 0; i < 10; ++i) QCOMPARE(types[i].toMap().value("value").toInt(), i);
        QCOMPARE(types[3].toMap().value("label").toString(), Lang::instance().receipt_type_tim());
    }

    void resetFiltersEmptiesAll() {
        store->setSelectedDay(QStringLiteral("2025-03-07"));
        // The plural setters replace the whole choice, unlike the singular ones, which toggle one
        // key.
        store->setSelectedOrigins({1});
        store->setSelectedTypes({1});
        store->setSelectedPayments({QStringLiteral("p")});
        store->resetFilters();
        // The day must be null and not merely differ from the old one: a search without a day
        // sends no request, as noDayNoRequest shows.
        QVERIFY(store->selectedDay().isNull());
        QVERIFY(store->selectedOrigins().isEmpty());
        QVERIFY(store->selectedTypes().isEmpty());
        QVERIFY(store->selectedPayments().isEmpty());
        QVERIFY(store->hasReceiptList());
        QCOMPARE(store->receiptsModel()->count(), 0);
    }
};

QTEST_MAIN(TestReceiptsStore)
#include "tst_receipts_store.moc"
