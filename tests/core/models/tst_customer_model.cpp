// Customers, their addresses and invoice data, and the tax authority lookup.
#include <QtTest>

#include "customer_model.h"
#include "record_fixture.h"

// Checks the records in three ways: against the fixture's read and write pairs, against the exact
// text a customer built in code writes, and field by field for the lookup record. Qt Test feeds
// roundTrip() one row of roundTrip_data() at a time, matching them by the _data suffix.
class TestCustomerModel : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() { RecordFixture::addRoundTripRows(QStringLiteral("customer.json")); }
    void roundTrip() { RecordFixture::checkRoundTrip(); }

    // The body of "Customer/Save" as the customer form builds it.
    void writtenFromTheForm() {
        // Designated initialisers have to follow the members' declaration order, so reordering
        // members in the model breaks this build.
        CustomerModel customer{.firstName = QStringLiteral("Eleni"),
                               .lastName = QStringLiteral("M"),
                               .mobile = QStringLiteral("6900000000"),
                               .isCompany = false,
                               .notes = QString(),
                               .active = true};
        customer.customerAddresses = std::vector{CustomerAddressModel{.streetNo = QStringLiteral("3"),
                                                                      .addressName = QStringLiteral("Athinas"),
                                                                      .zipCode = QStringLiteral("10551"),
                                                                      .city = QStringLiteral("Athens"),
                                                                      .country = QStringLiteral("Greece"),
                                                                      .title = QStringLiteral("Home"),
                                                                      .isPrimary = true,
                                                                      .active = true}};
        // The name must be a key under "written" in the fixture; a missing one ends the whole run
        // through qFatal instead of failing this test alone.
        COMPARE_TEXT(RecordFixture::text(customer.toJson()),
                     RecordFixture::written(QStringLiteral("customer.json"), "customer from the person form"));
    }

    void lookupReadValues() {
        const auto info = AadeInfoModel::fromJson(nlohmann::json::parse(
            R"({"StreetNo": "s", "ZipCode": 10431, "City": "c", "AFM": "a", "DOY": "d", "Profession": "p"})"));
        QVERIFY(info);
        QCOMPARE(info->zipCode, qint64(10431));
        // The input has no key for these two, so they must stay unset while the read as a whole
        // still succeeds.
        QVERIFY(!info->onomasia && !info->commercialTitle);
    }
};

QTEST_GUILESS_MAIN(TestCustomerModel)
#include "tst_customer_model.moc"
