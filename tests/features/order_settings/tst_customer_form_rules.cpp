// The customer forms' rules: which fields a save still needs, the split of the tax authority's street text,
// the values a tax-authority reply gives, the record a save sends, and the edit form's start values.
#include <QtTest>

#include "customer_form_rules.h"
#include "test_support.h"

using nlohmann::json;
using namespace customer_rules;

namespace {
// Builds the form values a case starts from. Keys are read as Latin-1, so they must stay plain
// ASCII; text values pass through QVariant, which reads a char literal as UTF-8, so Greek values
// arrive intact. A key given twice keeps its later value.
QVariantMap map(std::initializer_list<std::pair<const char *, QVariant>> pairs) {
    QVariantMap out;
    for (const auto &[k, v] : pairs) out.insert(QString::fromLatin1(k), v);
    return out;
}

// Parses a fixture into the model the rules take. QVERIFY returns without a value and so cannot be
// used in a function that returns one; qFatal ends the whole run instead, before an empty result
// could be dereferenced.
AadeInfoModel reply(const json &j) {
    auto info = AadeInfoModel::fromJson(j);
    if (!info) qFatal("fixture is not a tax-authority reply");
    return *info;
}

// The part of a reply that the aade cases share. It has neither "Onomasia" nor "CommercialTitle",
// so each row decides which names exist. The postal code is a number here, while the form value is
// expected as the text "10671".
json baseReply() {
    return {{"StreetNo", "Panepistimiou 10"}, {"ZipCode", 10671}, {"City", "Athens"}, {"AFM", "094014201"},
            {"DOY", "A Athens"}, {"Profession", "Restaurant"}};
}
} // namespace

// Table-driven checks of the rules in customer_rules. Qt Test runs each slot once per row of the
// slot of the same name ending in _data, and a column name must match its QFETCH variable exactly.
// The cases share no members, so rows can be added or reordered freely; only editValues reads a
// data file.
class TestCustomerFormRules : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first case.
    void initTestCase() { TestSupport::initApp(); }

    // Each row changes a copy of a complete person or company, so the fields listed as missing
    // come from that one change.
    void missing_data() {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("missing");
        const QVariantMap person = map({{"lastName", "Papadopoulou"}, {"mobile", "6944000001"}});
        const QVariantMap company = map({{"companyName", "Thalassa"}, {"afm", "094014201"}, {"doy", "A Athens"},
                                         {"profession", "Restaurant"}});
        QTest::newRow("a person with last name and mobile passes") << person << "individual" << QStringList{};
        // The expected names are in the order the rule reports them: QStringList compares by
        // position, so "mobile" before "lastName" would fail.
        QTest::newRow("an empty person") << QVariantMap{} << "individual" << QStringList{"lastName", "mobile"};
        QVariantMap blanks = person;
        blanks["lastName"] = "   ";
        QTest::newRow("a last name of blanks is missing") << blanks << "individual" << QStringList{"lastName"};
        QVariantMap nulled = person;
        // A variant holding nullptr: the key is present in the map but its value is null, which is
        // a different input from a key left out.
        nulled["mobile"] = QVariant::fromValue(nullptr);
        QTest::newRow("a null value is missing") << nulled << "individual" << QStringList{"mobile"};
        // One filled address field, even the bell, makes the other three required. The person's
        // own fields are complete, so just the address names are reported.
        QVariantMap bell = person;
        bell["bell"] = "Kostas";
        QTest::newRow("any address text asks for street, postal code and city")
            << bell << "individual" << QStringList{"addressName", "zipCode", "city"};
        // The counterpart of the bell case: the form can hold a country without the user having
        // typed an address, so it must not make street, postal code and city required.
        QVariantMap country = person;
        country["country"] = "Greece";
        QTest::newRow("the country alone does not start an address") << country << "individual" << QStringList{};
        // The lambda is called on the spot and removes the key from its own copy, so the later
        // rows still get the complete company.
        QTest::newRow("a company needs its VAT number") << [&] { QVariantMap c = company; c.remove("afm"); return c; }()
                                                        << "company" << QStringList{"afm"};
        QTest::newRow("a company without last name or mobile passes") << company << "company" << QStringList{};
        // The kind picks the list of required fields: a filled last name and mobile count for
        // nothing when the values are checked as a company.
        QTest::newRow("a person's fields are not a company's") << person << "company"
                                                               << QStringList{"companyName", "afm", "doy", "profession"};
        // Street and city are given, so of the three address fields the postal code alone remains.
        // The blank after "Ermou" is how the street split leaves its text, and it still counts as
        // filled.
        QVariantMap companyStreet = company;
        companyStreet["addressName"] = "Ermou ";
        companyStreet["city"] = "Athens";
        QTest::newRow("a company address without postal code") << companyStreet << "company" << QStringList{"zipCode"};
    }
    void missing() {
        QFETCH(QVariantMap, values);
        QFETCH(QString, kind);
        QFETCH(QStringList, missing);
        QCOMPARE(missingFields(values, kind), missing);
    }

    // The split falls at the last blank and the street part keeps that blank, so joining the two
    // parts gives the original text back in each row.
    void street_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("addressName");
        QTest::addColumn<QString>("streetNo");
        QTest::newRow("street and number") << "Panepistimiou 10" << "Panepistimiou " << "10";
        // Here the number's text occurs twice. Cutting at the first "25", or removing each "25",
        // would damage the street's name; cutting after the last blank gives "25ΗΣ ΜΑΡΤΙΟΥ " and
        // "25".
        QTest::newRow("the number also begins the street") << "25ΗΣ ΜΑΡΤΙΟΥ 25" << "25ΗΣ ΜΑΡΤΙΟΥ " << "25";
        QTest::newRow("one word is all street") << "Ermou" << "Ermou" << "";
        // After the last blank there is nothing, so the number is empty and "Ermou 12 " stays
        // whole as the street.
        QTest::newRow("a trailing blank leaves no number") << "Ermou 12 " << "Ermou 12 " << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    void street() {
        QFETCH(QString, text);
        QFETCH(QString, addressName);
        QFETCH(QString, streetNo);
        const StreetParts parts = splitStreet(text);
        QCOMPARE(parts.addressName, addressName);
        QCOMPARE(parts.streetNo, streetNo);
    }

    // The extra column holds just the JSON keys that a row adds to the base reply.
    void aade_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("expected"); // the keys checked; a null value: key absent
        // Marks a key that must not be in the result. This differs from an expected empty text,
        // which is not null and is compared as text.
        const QVariant absent = QVariant::fromValue(nullptr);
        // With both names present the company name is "THALASSA". The registered name has two
        // blanks, which would part a person's name, yet for a company no last or first name is
        // given.
        QTest::newRow("trade name wins, a company's names stay untouched")
            << QByteArray(R"({"Onomasia":"ΘΑΛΑΣΣΑ  ΑΕ","CommercialTitle":"THALASSA"})") << "company"
            << map({{"companyName", "THALASSA"}, {"lastName", absent}, {"firstName", absent}, {"afm", "094014201"},
                    {"doy", "A Athens"}, {"profession", "Restaurant"}, {"city", "Athens"}, {"zipCode", "10671"},
                    {"addressName", "Panepistimiou "}, {"streetNo", "10"}});
        // The two blanks are the boundary: "PAPADAKIS  IOANNIS" gives "PAPADAKIS" and "IOANNIS",
        // while the company name keeps the registered text with both blanks.
        QTest::newRow("a person's registered name gives last and first name")
            << QByteArray(R"({"Onomasia":"PAPADAKIS  IOANNIS"})") << "individual"
            << map({{"companyName", "PAPADAKIS  IOANNIS"}, {"lastName", "PAPADAKIS"}, {"firstName", "IOANNIS"}});
        // Without the double blank there is no telling where the last name ends, so both keys are
        // left out and not set to empty text.
        QTest::newRow("a single blank does not part a name")
            << QByteArray(R"({"Onomasia":"PAPADAKIS IOANNIS"})") << "individual"
            << map({{"lastName", absent}, {"firstName", absent}});
        QTest::newRow("an empty trade name falls back to the registered name")
            << QByteArray(R"({"Onomasia":"ΘΑΛΑΣΣΑ ΑΕ","CommercialTitle":""})") << "company"
            << map({{"companyName", "ΘΑΛΑΣΣΑ ΑΕ"}});
        QTest::newRow("no name at all gives an empty company name") << QByteArray("{}") << "company"
                                                                    << map({{"companyName", ""}});
    }
    void aade() {
        QFETCH(QByteArray, extra);
        QFETCH(QString, kind);
        QFETCH(QVariantMap, expected);
        json j = baseReply();
        // Merges the row's keys over the base at the top level: a key already there is replaced, a
        // new one is added, and "{}" changes nothing.
        j.update(json::parse(extra.toStdString()));
        const QVariantMap values = aadeFormValues(reply(j), kind);
        // Walks the expected keys, so a row need not list every value the rule returns. Both sides
        // are compared as text, whatever type the variant holds.
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            if (it->isNull())
                QVERIFY2(!values.contains(it.key()), qPrintable(it.key()));
            else
                QCOMPARE(values.value(it.key()).toString(), it->toString());
        }
    }

    // The record as sent: the keys a case is about, from the record's own JSON.
    void build_data() {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QByteArray>("expected"); // keys of the record's JSON; "absent" for a key not written
        // A complete address without a customer id or last name; the address rows below copy it
        // and change one thing each.
        const QVariantMap street = map({{"streetNo", "10"}, {"addressName", "Ermou "}, {"zipCode", "10563"},
                                        {"city", "Athens"}, {"country", "France"}});
        // "Id" is expected as null, so the key must be written, while "absent" accepts a key that
        // is missing or null.
        QTest::newRow("a person without a last name saves an empty one")
            << map({{"firstName", "Maria"}, {"mobile", "69"}}) << "individual" << false
            << QByteArray(R"({"Id":null,"FirstName":"Maria","LastName":"","Mobile":"69","Phone":"","IsCompany":false,
                             "Active":true,"HasInvoice":false,"CustomerInvoiceInfo":"absent","CustomerAddresses":"absent"})");
        // "hasInvoice" is the text "true" in the form and becomes a JSON boolean in the record.
        // The company name is written twice, as "LastName" and inside the invoice data.
        QTest::newRow("a company without a last name is saved under its company name, with its invoice data")
            << map({{"companyName", "Thalassa"}, {"afm", "094014201"}, {"doy", "A"}, {"profession", "Food"},
                    {"hasInvoice", "true"}})
            << "company" << false
            << QByteArray(R"({"LastName":"Thalassa","IsCompany":true,"HasInvoice":true,
                             "CustomerInvoiceInfo":{"CompanyName":"Thalassa","AFM":"094014201","DOY":"A","Profession":"Food"},
                             "CustomerAddresses":"absent"})");
        QTest::newRow("street and number give an address with the form's country")
            << street << "individual" << false
            << QByteArray(R"({"CustomerAddresses":[{"Id":"","StreetNo":"10","AddressName":"Ermou ","ZipCode":"10563",
                             "City":"Athens","Country":"France","IsPrimary":true,"Active":true,"Deleted":false}]})");
        // Street, postal code and city are still filled, so this shows that the number alone
        // decides: without it no address is sent.
        QVariantMap noNumber = street;
        noNumber["streetNo"] = "";
        QTest::newRow("an empty street number gives no address") << noNumber << "individual" << false
                                                                 << QByteArray(R"({"CustomerAddresses":"absent"})");
        // One input, two outcomes: the customer's address list is left out, but the invoice data
        // still has its address with "ZipCode" "1". The form's "Greece" is not carried over, so
        // "Country" is empty.
        QTest::newRow("a company's invoice address is kept without the country when the street is missing")
            << map({{"companyName", "C"}, {"zipCode", "1"}, {"country", "Greece"}}) << "company" << false
            << QByteArray(R"({"CustomerInvoiceInfo":{"Address":{"ZipCode":"1","Country":""}},"CustomerAddresses":"absent"})");
        // Adds both ids to the form values. The same map serves the next two rows, which differ in
        // the update flag alone.
        QVariantMap edited = street;
        edited["id"] = "cu-1";
        edited["addressId"] = "ca-1";
        edited["lastName"] = "Nikolaou";
        QTest::newRow("an update keeps the customer's and the address's id")
            << edited << "individual" << true
            << QByteArray(R"({"Id":"cu-1","LastName":"Nikolaou","CustomerAddresses":[{"Id":"ca-1"}]})");
        // The form still holds "cu-1", but with the update flag off the record's "Id" must be
        // null.
        QTest::newRow("a new customer never sends the form's id") << edited << "individual" << false
                                                                  << QByteArray(R"({"Id":null})");
        // The comparison is exact: "TRUE" is not "true", so the flag is false.
        QTest::newRow("\"hasInvoice\" other than \"true\" is false")
            << map({{"hasInvoice", "TRUE"}}) << "company" << false << QByteArray(R"({"HasInvoice":false})");
    }
    void build() {
        QFETCH(QVariantMap, values);
        QFETCH(QString, kind);
        QFETCH(bool, update);
        QFETCH(QByteArray, expected);
        // Goes through text and back, so the checks see the record as it would be written and not
        // the in-memory value.
        const json sent = json::parse(buildCustomer(values, kind, update).toJson().dump());
        // Checks that each wanted key is in the record, and ignores keys the record has beyond
        // them. It calls itself for nested objects, which is why it is a std::function captured by
        // reference. A failed check inside returns from the current level alone; the failure stays
        // recorded for the test.
        std::function<void(const json &, const json &, const std::string &)> contains =
            [&](const json &want, const json &got, const std::string &where) {
                for (const auto &[key, value] : want.items()) {
                    const std::string at = where + "/" + key;
                    if (value == "absent") {
                        // The order of the two tests matters: indexing a const json with a missing
                        // key is undefined, so contains comes first here and in the branches
                        // below.
                        QVERIFY2(!got.contains(key) || got[key].is_null(), at.c_str());
                    } else if (value.is_object()) {
                        QVERIFY2(got.contains(key) && got[key].is_object(), at.c_str());
                        contains(value, got[key], at);
                    } else if (value.is_array()) {
                        // The sizes must agree before the loop, which keeps the index within both
                        // arrays. The elements must be objects, since each is compared by its
                        // keys.
                        QVERIFY2(got.contains(key) && got[key].is_array() && got[key].size() == value.size(), at.c_str());
                        for (std::size_t i = 0; i < value.size(); ++i) contains(value[i], got[key][i], at);
                    } else {
                        QVERIFY2(got.contains(key), at.c_str());
                        // Compares the dumped JSON, so type counts as well as value: the text "1"
                        // dumps with its quotes and differs from the number 1. A failure also
                        // prints both sides.
                        QCOMPARE(QString::fromStdString(got[key].dump()), QString::fromStdString(value.dump()));
                    }
                }
            };
        // The empty start path makes a failure read like "/CustomerInvoiceInfo/Address/ZipCode".
        contains(json::parse(expected.toStdString()), sent, "");
    }

    // The edit form starts from the stored customer, and saving it unchanged sends the same customer back.
    void editValues() {
        // The company with invoice data and an address of the records' fixture.
        const json stored =
            json::parse(TestSupport::readData("records/customer.json").toStdString())["roundTrip"][1]["in"];
        const auto customer = CustomerModel::fromJson(stored);
        QVERIFY(customer);
        const QVariantMap values = customerFormValues(*customer);
        QCOMPARE(values.value("id").toString(), customer->id.value_or(QString()));
        QCOMPARE(values.value("isCompany").toString(), customer->isCompany ? "true" : "false");
        // The kind is derived from the stored record and the update flag is on, because without it
        // the rebuilt record would lose its id and the comparison below would fail.
        const CustomerModel again =
            buildCustomer(values, customer->isCompany ? QStringLiteral("company") : QStringLiteral("individual"), true);
        QCOMPARE(again.id, customer->id);
        QCOMPARE(again.lastName, customer->lastName);
        QCOMPARE(again.hasInvoice, customer->hasInvoice);
        // Addresses are optional in the model, so this part applies where both records have them.
        // The country is compared too, since the form carries it separately from the street.
        if (customer->customerAddresses && !customer->customerAddresses->empty() && again.customerAddresses) {
            QCOMPARE(again.customerAddresses->front().id, customer->customerAddresses->front().id);
            QCOMPARE(again.customerAddresses->front().country, customer->customerAddresses->front().country);
        }
    }

    // A stored country is kept if the list has it; otherwise, or with none stored, the form starts
    // from "Greece".
    void country_data() {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("country");
        QTest::newRow("a stored country of the list") << map({{"country", "France"}}) << "France";
        QTest::newRow("a country the list lacks") << map({{"country", "Narnia"}}) << "Greece";
        QTest::newRow("none stored") << QVariantMap{} << "Greece";
    }
    void country() {
        QFETCH(QVariantMap, values);
        QFETCH(QString, country);
        QCOMPARE(initialCountry(values), country);
    }

    // The two names order their parts differently: callName puts the last name first, rowName
    // gives first name, last name, company name. Blanks between parts stay even when a part is
    // empty, hence the leading and trailing blanks in the expected texts.
    void names_data() {
        QTest::addColumn<QByteArray>("customer");
        QTest::addColumn<QString>("callName");
        QTest::addColumn<QString>("rowName");
        QTest::newRow("person") << QByteArray(R"({"FirstName":"Maria","LastName":"Papadopoulou","IsCompany":false})")
                                << "Papadopoulou Maria" << "Maria Papadopoulou ";
        // For a company callName drops the first name "Acme" and adds no blank, while rowName
        // still joins all three parts: "Acme", "Acme S.A." and "Acme S.A.".
        QTest::newRow("company: its last name only")
            << QByteArray(R"({"FirstName":"Acme","LastName":"Acme S.A.","IsCompany":true,
                             "CustomerInvoiceInfo":{"CompanyName":"Acme S.A.","Address":{"IsPrimary":true,"Active":true}}})")
            << "Acme S.A." << "Acme Acme S.A. Acme S.A.";
        QTest::newRow("person without first name") << QByteArray(R"({"LastName":"Nikolaou","IsCompany":false})")
                                                   << "Nikolaou " << " Nikolaou ";
    }
    void names() {
        QFETCH(QByteArray, customer);
        QFETCH(QString, callName);
        QFETCH(QString, rowName);
        json j = json::parse(customer.toStdString());
        // Set for every row here, so the rows hold just what the names depend on.
        j["Notes"] = "";
        j["Active"] = true;
        const auto c = CustomerModel::fromJson(j);
        QVERIFY(c);
        // The namespace must be written out: the fetched local variable of the same name hides the
        // function.
        QCOMPARE(customer_rules::callName(*c), callName);
        QCOMPARE(customer_rules::rowName(*c), rowName);
    }
};

// Runs with a core application and no GUI, which is enough because the rules work on plain values.
QTEST_GUILESS_MAIN(TestCustomerFormRules)
#include "tst_customer_form_rules.moc"
