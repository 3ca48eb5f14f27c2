// Tax-device printers, discounts, revenue rows and customer summaries: reading, required keys, writing.
#include <QtTest>

#include "record_fixture.h"
#include "tax_machine_printer_model.h"

// Runs the stored round trips for these records and then reads one printer by hand, checking its
// fields against those of a printer that was never read.
class TestPrinterDiscountRevenueModels : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() { RecordFixture::addRoundTripRows(QStringLiteral("printer_discount_revenue.json")); }
    void roundTrip() { RecordFixture::checkRoundTrip(); }

    void printerReadValues() {
        const auto printer = TaxMachinePrinterModel::fromJson(nlohmann::json::parse(R"({
            "Id": "p1", "Text": "Main", "IsDefault": true, "FiscalText": "", "ReceiptText": "ignored",
            "PrintTasks": [{"Id": "t1", "Text": "Kitchen", "InternalTypeId": 1, "TableCategoryIds": ["a"]}, {}]})"));
        QVERIFY(printer);
        QCOMPARE(printer->id, std::optional<QString>(QStringLiteral("p1")));
        QCOMPARE(printer->isDefault, std::optional<bool>(true));
        // An empty text in the reply leaves the field set and empty, not unset.
        QCOMPARE(printer->fiscalText, std::optional<QString>(QString()));
        // The second task is an empty object. It is still read and counted, so a task needs none
        // of its keys.
        QCOMPARE(printer->printTasks->size(), std::size_t(2));

        // A new printer has these fields unset, so the values checked above must have come from
        // the reply.
        const TaxMachinePrinterModel none;
        QVERIFY(!none.id && !none.text && !none.isDefault && !none.printTasks);
    }
};

QTEST_GUILESS_MAIN(TestPrinterDiscountRevenueModels)
#include "tst_printer_discount_revenue_models.moc"
