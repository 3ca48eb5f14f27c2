// What the receipts screens show of a receipt: card colours, the actions each type and state allows, and
// the details' rows.
#include <QtTest>

#include "lang.h"
#include "receipt_rules.h"
#include "test_support.h"

using namespace receipt_rules;

// Declared before the test class: a release build instantiates the type's id at its first use.
Q_DECLARE_METATYPE(std::vector<PaymentHistoryModel>)

namespace {
// Sets just the fields that the payment text depends on and leaves the rest of the model at its
// defaults. Both flags default to false, so payment("Cash") is an entry that counts, and each flag
// can be raised on its own.
PaymentHistoryModel payment(const QString &text, bool cancelled = false, bool partial = false) {
    PaymentHistoryModel p;
    p.paymentTypeText = text;
    p.isCancelled = cancelled;
    p.isPartialPayment = partial;
    return p;
}

// The key is the name shown and the value is the number a receipt's orderOrigin is matched with:
// origin("Dine in", 2) supplies the name for orderOrigin 2.
OrderOriginsModel origin(const QString &key, qint64 value) {
    OrderOriginsModel o;
    o.key = key;
    o.value = value;
    return o;
}
} // namespace

// Calls the rule functions on hand-built models, with no store and no server. A slot whose name
// ends in _data fills a table, and the slot of the same name then runs once for each row. The name
// and type in each QFETCH must match the column added there, or the run fails.
class TestReceiptRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        TestSupport::initApp();
        // The expected titles and type names below are the English texts, so the language has to
        // be loaded before the first comparison.
        Lang::instance().load(QStringLiteral("en"));
    }

    void cardColors_data() {
        QTest::addColumn<bool>("canceled");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("color");
        // Type 3 would give "invoice" on its own, so this row proves that the cancelled state is
        // looked at before the type.
        QTest::newRow("cancelled invoice: error, not purple") << true << 3 << "error";
        QTest::newRow("cancelled retail receipt") << true << 1 << "error";
        QTest::newRow("invoice") << false << 3 << "invoice";
        QTest::newRow("retail receipt") << false << 1 << "secondary";
        QTest::newRow("order slip") << false << 0 << "grey";
        QTest::newRow("special cancellation") << false << 2 << "grey";
        QTest::newRow("dispatch note") << false << 9 << "grey";
        // The column is a plain int and cannot hold an absent value, so -1 stands for it in the
        // table.
        QTest::newRow("no type") << false << -1 << "grey";
    }
    void cardColors() {
        QFETCH(bool, canceled);
        QFETCH(int, type);
        QFETCH(QString, color);
        // Turns the table's -1 into an empty optional. Type 0 is a real type and must pass
        // through, hence the test for less than zero and not for zero.
        QCOMPARE(cardColor(canceled, type < 0 ? std::nullopt : std::optional<qint64>(type)), color);
    }

    // Every type, cancelled or not: REPRINT always; ALTER for ALP; CANCEL RECEIPT for ALP, TIM, AAY.
    void actions_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("alter");
        QTest::addColumn<bool>("cancel");
        // Type 1 is expected to allow both altering and cancelling, types 3 and 5 only cancelling,
        // and type 4, for example, neither.
        const QList<int> cancelable{1, 3, 5};
        for (int type = 0; type <= 9; ++type)
            QTest::addRow("type %d", type) << type << (type == 1) << cancelable.contains(type);
        // A number outside 0 to 9 still allows a reprint and nothing else.
        QTest::newRow("unknown type") << 42 << false << false;
    }
    void actions() {
        QFETCH(int, type);
        QFETCH(bool, alter);
        QFETCH(bool, cancel);
        // The braces hold reprint, alter and cancel in that order, so type 3 is compared with
        // {true, false, true}.
        QCOMPARE(actionsFor(type, false), (ReceiptActions{true, alter, cancel}));
        QCOMPARE(actionsFor(type, std::nullopt), (ReceiptActions{true, alter, cancel})); // absent: not cancelled
        // Cancelling overrides the type: type 1 goes from {true, true, true} to {true, false,
        // false}.
        QCOMPARE(actionsFor(type, true), (ReceiptActions{true, false, false}));
    }

    void paymentTypes_data() {
        // QTest keeps each cell by its metatype, so this type needs the declaration at the top,
        // and QFETCH must name the very same type.
        QTest::addColumn<std::vector<PaymentHistoryModel>>("payments");
        QTest::addColumn<QString>("text");
        // The second "Cash" is dropped and the names keep the order of their first appearance;
        // sorted, "Card" would come first. The spaces around the comma and the two at the end
        // belong to the expected text.
        QTest::newRow("two in cash and one by card")
            << std::vector{payment("Cash"), payment("Card"), payment("Cash")} << "Cash , Card  ";
        QTest::newRow("one") << std::vector{payment("Cash")} << "Cash  ";
        // Either flag alone is enough to leave an entry out: the first is cancelled, the second
        // partial, and only the voucher remains.
        QTest::newRow("cancelled and partial left out")
            << std::vector{payment("Cash", true), payment("Card", false, true), payment("Voucher")} << "Voucher  ";
        // With no entry left the text is fully empty, without the two closing spaces.
        QTest::newRow("none left") << std::vector{payment("Cash", true)} << "";
    }
    void paymentTypes() {
        QFETCH(std::vector<PaymentHistoryModel>, payments);
        QFETCH(QString, text);
        QCOMPARE(paymentTypesText(payments), text);
    }

    // Checks one receipt twice: first cancelled, with no table or payment, then changed and built
    // again. The second half relies on the type, date, origin and totals set in the first.
    void infoRowsOfAReceipt() {
        ReceiptDetailsModel r;
        r.receiptNumber = 57;
        r.canceled = true;
        r.receiptType = 3;
        r.dtStamp = QStringLiteral("2025-03-07T09:05:00");
        r.orderOrigin = 2;
        r.totalNetPrice = 10;
        r.totalVatPrice = 2.4;
        r.totalPrice = 12.4;
        const std::vector origins{origin("Takeaway", 1), origin("Dine in", 2)};
        auto rows = infoRows(r, origins, QStringLiteral("en"));
        QCOMPARE(rows.size(), size_t(8)); // no payment entries: no payment row
        // The cancelled mark is the Greek word even though "en" is passed in.
        QCOMPARE(rows[0], (Row{"RECEIPT NUM.: ", "57 (ΑΚΥΡΩΜΕΝΗ)"}));
        QCOMPARE(rows[1], (Row{"", "nope"}));
        QCOMPARE(rows[2], (Row{"RECEIPT TYPE", "Invoice"}));
        QCOMPARE(rows[3].title, QStringLiteral("DATE: "));
        // The day loses its leading zero while month and hour keep theirs: 2025-03-07T09:05:00
        // becomes 7/03/2025 09:05.
        QCOMPARE(rows[3].text, QStringLiteral("7/03/2025 09:05"));
        QCOMPARE(rows[4], (Row{"ORDER TYPE: ", "Dine in"}));
        QCOMPARE(rows[7].title, QStringLiteral("TOTAL: "));

        r.canceled = false;
        r.tableText = QStringLiteral("T4");
        r.paymentTypeHistories = std::vector{payment("Cash")};
        rows = infoRows(r, origins, QStringLiteral("en"));
        QCOMPARE(rows.size(), size_t(9));
        // The space after the number stays when there is no cancelled mark to follow it.
        QCOMPARE(rows[0].text, QStringLiteral("57 "));
        QCOMPARE(rows[1].text, QStringLiteral("T4"));
        QCOMPARE(rows[4].text, QStringLiteral("Dine in - T4"));
        // The payment row goes in at index 5, right after the order type, which moves the later
        // rows down by one and makes nine of eight.
        QCOMPARE(rows[5], (Row{"PAYMENT METHOD: ", "Cash  "}));
        // No origins in the initial data: the name is empty.
        QCOMPARE(infoRows(r, std::nullopt, QStringLiteral("en"))[4].text, QStringLiteral(" - T4"));
    }

    void customerRows_data() {
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<bool>("withRecord");
        QTest::addColumn<int>("rows");
        QTest::newRow("no customer id") << QString() << true << 0;
        QTest::newRow("empty customer id") << "" << true << 0;
        // The receipt has both an id and a customer name here, yet without the customer record no
        // row is shown.
        QTest::newRow("no customer record") << "cu-1" << false << 0;
        // The record has seven possible rows, but its mobile number is empty, which leaves six.
        QTest::newRow("full customer") << "cu-1" << true << 6;
    }
    void customerRows() {
        QFETCH(QString, customerId);
        QFETCH(bool, withRecord);
        QFETCH(int, rows);
        ReceiptDetailsModel r;
        // A null QString leaves the optional unset, while "" is empty but not null and is
        // assigned. This keeps the first two table rows apart as two different inputs.
        if (!customerId.isNull()) r.customerId = customerId;
        r.customerName = QStringLiteral("Acme");
        if (withRecord) {
            CustomerModel c;
            c.phone = QStringLiteral("210");
            c.mobile = QStringLiteral(""); // empty: left out
            c.email = QStringLiteral("a@b.gr");
            CustomerInvoiceInfoModel invoice;
            invoice.afm = QStringLiteral("123");
            invoice.doy = QStringLiteral("A Athens");
            c.customerInvoiceInfo = invoice;
            CustomerAddressModel a;
            a.addressName = QStringLiteral("Main");
            a.streetNo = QStringLiteral("5");
            a.zipCode = QStringLiteral("10431");
            a.city = QStringLiteral("Athens");
            c.customerAddresses = std::vector{a};
            r.customer = c;
        }
        // The namespace is needed: inside the class the plain name would find this slot, which
        // hides the function.
        const auto out = receipt_rules::customerRows(r);
        QCOMPARE(int(out.size()), rows);
        // The other table rows expect an empty result, so indexing is done only for the full
        // customer. A wrong count has already left the slot at the comparison above.
        if (rows == 6) {
            // The company name comes from the receipt's own customerName; the record built above
            // sets no name.
            QCOMPARE(out[0], (Row{"COMPANY: ", "Acme"}));
            QCOMPARE(out[1], (Row{"VAT NUMBER: ", "123"}));
            QCOMPARE(out[2], (Row{"TAX OFFICE: ", "A Athens"}));
            QCOMPARE(out[3], (Row{"PHONE: ", "210"}));
            QCOMPARE(out[4], (Row{"EMAIL: ", "a@b.gr"}));
            // Street and number are joined by a space, then postcode and city follow after commas.
            QCOMPARE(out[5], (Row{"COMPANY ADDRESS", "Main 5, 10431, Athens"}));
        }
    }
};


QTEST_MAIN(TestReceiptRules)
#include "tst_receipt_rules.moc"
