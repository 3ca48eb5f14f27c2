// The receipts store against the demo back-end: the seeded receipts by day and filter, a paid table's
// receipt, a cancellation (refused the second time), a reprint and the change into an invoice.
#include <QtTest>

#include "app_viewmodel.h"
#include "date_picker_rules.h"
#include "demo_backend.h"
#include "receipt_rules.h"
#include "receipts_viewmodel.h"
#include "test_support.h"

using nlohmann::json;

// The slots share one store and one running back-end, whose receipts keep the changes made to
// them. Qt Test runs slots in the order they are declared, so the one that cancels and transforms
// receipts stands last: filters expects yesterday's receipt as "900", and after the cancellation
// it would read "900x". A new slot that changes receipts belongs after those that expect the
// seeded state.
class TestReceiptsDemo : public QObject {
    Q_OBJECT

    DemoBackend demo;
    // Taken from the service locator in initTestCase and not owned here, so nothing in the class
    // deletes it.
    ReceiptsViewModel *store = nullptr;

    // Condenses the store's list into short texts in the store's own order, so a cancelled receipt
    // 903 reads "903x". No list and an empty list both give an empty result, which is why filters
    // checks hasReceiptList on its own.
    QStringList numbers() const {
        QStringList out;
        for (const auto &r : store->receipts().value_or(std::vector<PastReceiptModel>{}))
            out << QString::number(r.receiptNumber.value_or(0)) + (r.canceled.value_or(false) ? "x" : "");
        return out;
    }
    // Days are counted back from the current date because the receipts are expected relative to
    // today: 0 asks for today's and 1 for yesterday's.
    QString day(int daysAgo) const { return date_picker_rules::dayText(QDate::currentDate().addDays(-daysAgo)); }

private slots:
    // The back-end has to be running before its address is asked for, and a start that returns 0
    // ends the run here, since Qt Test runs no slot after a failed initTestCase.
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(demo.start() != 0);
        TestSupport::useDemoServer(demo.baseUrl());
        store = ServiceLocator::get<ReceiptsViewModel>();
    }

    // Runs before each slot and each table row, so the filters of one row do not narrow the next.
    // Calling setShouldRefesh without an argument lowers the flag.
    void init() {
        store->resetFilters();
        store->setShouldRefesh();
    }

    // Newest first; a cancelled receipt is marked "x".
    void filters_data() {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<QList<int>>("origins");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QStringList>("payments");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("today") << 0 << QList<int>{} << QList<int>{} << QStringList{} << QStringList{"903x", "902", "901"};
        QTest::newRow("yesterday") << 1 << QList<int>{} << QList<int>{} << QStringList{} << QStringList{"900"};
        QTest::newRow("invoices") << 0 << QList<int>{} << QList<int>{3} << QStringList{} << QStringList{"902"};
        QTest::newRow("takeaway") << 0 << QList<int>{1} << QList<int>{} << QStringList{} << QStringList{"903x"};
        QTest::newRow("paid by card") << 0 << QList<int>{} << QList<int>{} << QStringList{"pt-card"} << QStringList{"902", "901"};
        // Filters of different kinds narrow each other: of today's three receipts, origin 2
        // together with type 1 leaves only 901.
        QTest::newRow("dine-in retail receipts") << 0 << QList<int>{2} << QList<int>{1} << QStringList{} << QStringList{"901"};
        // A day without receipts must still end with a list, only an empty one; hasReceiptList is
        // checked for this row too.
        QTest::newRow("a week ago") << 7 << QList<int>{} << QList<int>{} << QStringList{} << QStringList{};
    }
    void filters() {
        QFETCH(int, daysAgo);
        QFETCH(QList<int>, origins);
        QFETCH(QList<int>, types);
        QFETCH(QStringList, payments);
        QFETCH(QStringList, listed);
        store->setSelectedDay(day(daysAgo));
        store->setSelectedOrigins(origins);
        store->setSelectedTypes(types);
        store->setSelectedPayments(payments);
        // With false the search uses the day and filters set just above.
        TestSupport::await(store->getReceipts(false));
        QVERIFY(store->hasReceiptList());
        QCOMPARE(numbers(), listed);
    }

    // The details of the seeded invoice carry a customer the client can read: the customer band is filled.
    void invoiceDetailsShowTheCustomer() {
        const auto details = TestSupport::await(store->getReceiptById(QStringLiteral("rc-seed-2")));
        // Leaves the slot when the details were not read, before they are dereferenced below.
        QVERIFY(details);
        QVERIFY2(details->customer, "the customer record of the invoice is not read");
        QStringList rows;
        // Title and text are joined without a separator. Most titles end in a colon and a space,
        // but the address title does not, so its expected text runs straight on as "COMPANY
        // ADDRESSPanepistimiou".
        for (const auto &row : receipt_rules::customerRows(*details)) rows << row.title + row.text;
        const QStringList expected{"COMPANY: Acme S.A.", "VAT NUMBER: 099999999", "TAX OFFICE: A Athens",
                                   "PHONE: 2101234567", "EMAIL: office@acme.example",
                                   "COMPANY ADDRESSPanepistimiou 10, 10671, Athens"};
        QCOMPARE(rows, expected);
    }

    // A receipt names its table as the plan does in the reader's language, in the list and in the details.
    void receiptNamesTheTableInTheReadersLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("table");
        QTest::newRow("English") << 1 << "H3";
        QTest::newRow("Greek") << 2 << "Σ3";
        QTest::newRow("Spanish") << 3 << "S3";
    }
    void receiptNamesTheTableInTheReadersLanguage() {
        QFETCH(int, language);
        QFETCH(QString, table);
        // The language belongs to the shared back-end and would carry over to later slots, so the
        // old value is kept, with 1 where none is set.
        const json before = demo.state().value("language", json(1));
        demo.state()["language"] = language;
        store->setSelectedDay(day(0));
        TestSupport::await(store->getReceipts(false));
        const auto details = TestSupport::await(store->getReceiptById(QStringLiteral("rc-seed-1")));
        // Put back before the first comparison, because a failing QCOMPARE leaves the slot at once
        // and would skip a later restore.
        demo.state()["language"] = before;

        // Stays empty when receipt 901 is not in the list, so a missing receipt fails the
        // comparison as a wrong table name does.
        QString listed;
        for (const auto &r : store->receipts().value_or(std::vector<PastReceiptModel>{}))
            if (r.receiptNumber == 901) listed = r.tableText.value_or(QString());
        QCOMPARE(listed, table);
        QVERIFY(details);
        QCOMPARE(details->tableText.value_or(QString()), table);
    }

    // The steps build on each other: each one starts from the flag and the receipts that the one
    // before left behind, so their order matters.
    void cancelOnceReprintAndInvoice() {
        auto *app = ServiceLocator::get<AppViewModel>();
        // A reference into the live state, not a copy, so reprints() sees what the back-end
        // changes after each request.
        const json &receipts = demo.state()["receipts"];
        // Tells a receipt that is gone (-1) from one that was not reprinted yet (0, when it has no
        // counter).
        auto reprints = [&]() {
            for (const auto &r : receipts)
                if (r.value("Id", "") == "rc-seed-4") return r.value("Reprints", 0);
            return -1;
        };
        TestSupport::await(store->reprintReceipt(QStringLiteral("rc-seed-4")));
        QCOMPARE(reprints(), 1);
        // A reprint does not ask for the list to be loaded again, unlike the cancellation below.
        QVERIFY(!store->shouldRefesh());

        TestSupport::await(store->cancelReceipt(QStringLiteral("rc-seed-4")));
        QVERIFY(store->shouldRefesh());
        // The flag is lowered and the notice emptied between the two cancellations, so what is
        // found afterwards can only come from the second one.
        store->setShouldRefesh();
        app->setSnackMessage(SnackMessageModel{});
        TestSupport::await(store->cancelReceipt(QStringLiteral("rc-seed-4")));
        QVERIFY(!store->shouldRefesh());
        QVERIFY(app->snackMessage() && app->snackMessage()->type == QLatin1String("error"));
        store->setSelectedDay(day(1));
        TestSupport::await(store->getReceipts(false));
        // Receipt rc-seed-4 is yesterday's number 900. It stays listed after the cancellation,
        // with the mark added.
        QCOMPARE(numbers(), QStringList{"900x"});

        // Today's retail receipt becomes an invoice for the customer; a cancelled one cannot.
        TestSupport::await(store->transformReceipt(QStringLiteral("cu-acme"), QStringLiteral("rc-seed-1")));
        QVERIFY(store->shouldRefesh());
        // Asks the back-end again, so the new type and customer are read from what it stored and
        // not from the store's memory.
        const auto details = TestSupport::await(store->getReceiptById(QStringLiteral("rc-seed-1")));
        QVERIFY(details);
        QCOMPARE(details->receiptType.value_or(-1), 3);
        QCOMPARE(details->customerId.value_or(QString()), QStringLiteral("cu-acme"));
        QVERIFY2(details->customer && !receipt_rules::customerRows(*details).empty(), "the new invoice shows no customer");
        // Lowered once more, so a flag left up by the successful change cannot hide what the
        // refused one does.
        store->setShouldRefesh();
        TestSupport::await(store->transformReceipt(QStringLiteral("cu-acme"), QStringLiteral("rc-seed-3")));
        QVERIFY(!store->shouldRefesh());
    }
};

QTEST_MAIN(TestReceiptsDemo)
#include "tst_receipts_demo.moc"
