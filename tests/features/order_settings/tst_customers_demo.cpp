// The customer actions against the demo back-end's customer book: search by name, phone and company name
// (case and accents aside), the two sample VAT numbers, a save, a refused duplicate, an update, and linking a
// customer to a table's order and unlinking it.
#include <QtTest>

#include "app_viewmodel.h"
#include "demo_backend.h"
#include "lang.h"
#include "order_settings_service.h"
#include "order_settings_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_support.h"

using nlohmann::json;

// Runs the real view models against one demo server that lives as long as the test object.
// Customers saved or linked in one slot are still there for the next, and Qt Test runs the slots
// in the order they are declared, so a new case must not reuse names or numbers that the searches
// count on.
class TestCustomersDemo : public QObject {
    Q_OBJECT

    DemoBackend demo;
    // Null until initTestCase has run. The service locator hands these out, and nothing here
    // deletes them.
    OrderSettingsViewModel *store = nullptr;
    AppViewModel *app = nullptr;
    TableCategoryViewModel *tables = nullptr;

    // Searches through the store and returns the ids found. They are sorted, so the server's order
    // does not matter but expected lists must be alphabetical. No result list counts as no match.
    // The call also leaves the matches in store->customers(), which linkAndUnlinkTable relies on.
    QStringList found(const QString &text) {
        TestSupport::await(store->getCustomer(text));
        QStringList ids;
        for (const auto &c : store->customers().value_or(std::vector<CustomerModel>{})) ids << c.id.value_or(QString());
        ids.sort();
        return ids;
    }

    // Loads the selected table again on each call, so the answer reflects the server and not an
    // earlier read. A table must be selected first. Empty means no table data, no dine-in order,
    // or an order without a customer.
    std::optional<CustomerModel> tableCustomer() {
        TestSupport::await(tables->getTableById());
        const auto &data = tables->selectedTableData();
        if (!data || !data->dineInOrder) return std::nullopt;
        return data->dineInOrder->customer;
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        Lang::instance().load(QStringLiteral("en"));
        // The demo has to be running and the client pointed at its address before the view models
        // are fetched and used.
        QVERIFY(demo.start() != 0);
        TestSupport::useDemoServer(demo.baseUrl());
        store = ServiceLocator::get<OrderSettingsViewModel>();
        app = ServiceLocator::get<AppViewModel>();
        tables = ServiceLocator::get<TableCategoryViewModel>();
    }

    // The texts are fragments, so these rows check partial matching along with case and accents.
    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("last name, any case") << "VLACH" << QStringList{"cu-dimitra"};
        QTest::newRow("Greek name without accents") << "ελενη" << QStringList{"cu-eleni"};
        QTest::newRow("Greek name in capitals") << "ΚΩΣΤΟΠ" << QStringList{"cu-eleni"};
        // The text spans two fields, so it matches neither the first name nor the last name alone.
        QTest::newRow("first and last name") << "giorgos nik" << QStringList{"cu-giorgos"};
        QTest::newRow("phone") << "2101112222" << QStringList{"cu-giorgos"};
        // Several customers share this prefix; their ids are listed in the sorted order that
        // found() returns.
        QTest::newRow("mobile prefix") << "69440000" << QStringList{"cu-dimitra", "cu-eleni", "cu-giorgos"};
        QTest::newRow("company name") << "platan" << QStringList{"cu-platanos"};
        QTest::newRow("no match") << "zzz" << QStringList{};
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(QStringList, ids);
        QCOMPARE(found(text), ids);
    }

    // The three lookups build on each other, because the store keeps one reply: the second must
    // replace the first, and the third must leave the second in place.
    void lookups() {
        TestSupport::await(store->getDataFromAade(QStringLiteral("094014201")));
        QVERIFY(store->aadeInfo());
        QCOMPARE(store->aadeInfo()->commercialTitle, QStringLiteral("THALASSA"));
        QCOMPARE(store->aadeInfo()->streetNo, QStringLiteral("25ΗΣ ΜΑΡΤΙΟΥ 25"));
        TestSupport::await(store->getDataFromAade(QStringLiteral("123456783")));
        // The second sample has no trade name, and a missing value and an empty one are both
        // accepted.
        QVERIFY(!store->aadeInfo()->commercialTitle || store->aadeInfo()->commercialTitle->isEmpty());
        // The two blanks matter: they are what the form rules split a person's last and first name
        // on.
        QCOMPARE(store->aadeInfo()->onomasia, QStringLiteral("ΠΑΠΑΔΑΚΗΣ  ΙΩΑΝΝΗΣ"));
        // An unknown number keeps the previous reply.
        TestSupport::await(store->getDataFromAade(QStringLiteral("000000000")));
        QCOMPARE(store->aadeInfo()->afm, QStringLiteral("123456783"));
    }

    // A new customer, the same mobile refused, then an update under the customer's id.
    void saveDuplicateAndUpdate() {
        // The mode is shared application state, so each case that depends on it sets its own.
        app->setModeValue(QStringLiteral("Delivery"));
        QVariantMap values{{"firstName", "Nikos"}, {"lastName", "Dimou"}, {"mobile", "6970000099"}, {"hasInvoice", "false"}};
        QVERIFY(TestSupport::await(store->createCustomer(values, QStringLiteral("individual"))));
        QCOMPARE(found(QStringLiteral("Dimou")).size(), 1);
        // The id is learned from a search, once the line above has made sure there is exactly one
        // match to take it from.
        const QString id = found(QStringLiteral("Dimou")).front();

        // Same mobile, different last name: the refusal therefore cannot come from the name, and
        // the search for "Dimopoulos" shows that nothing was stored.
        QVariantMap twin = values;
        twin["lastName"] = "Dimopoulos";
        QVERIFY(!TestSupport::await(store->createCustomer(twin, QStringLiteral("individual"))));
        QCOMPARE(app->snackMessage()->message, QStringLiteral("User already exists"));
        QCOMPARE(found(QStringLiteral("Dimopoulos")), QStringList{});

        // The edited values keep the mobile that was just refused. With the customer's own id and
        // the final argument true, the same number is accepted.
        QVariantMap edited = values;
        edited["id"] = id;
        edited["lastName"] = "Dimitriou";
        QVERIFY(TestSupport::await(store->createCustomer(edited, QStringLiteral("individual"), QString(), true)));
        // The id is unchanged under the new name, so no second customer was made. "Dimou" is not a
        // part of "Dimitriou", so the old name must find nothing.
        QCOMPARE(found(QStringLiteral("Dimitriou")), QStringList{id});
        QCOMPARE(found(QStringLiteral("Dimou")), QStringList{});
    }

    void linkAndUnlinkTable() {
        app->setModeValue(QStringLiteral("dineIn"));
        tables->setSelectedTableValue(QStringLiteral("hall-2"));
        TestSupport::await(tables->getTableById());
        // The table has to start without a customer, or the link below would prove nothing.
        QVERIFY(!tableCustomer());
        // Besides checking for a single match, this search fills the list whose first entry is
        // assigned on the next line.
        QCOMPARE(found(QStringLiteral("Vlach")).size(), 1);
        TestSupport::await(store->assignCustomer(store->customers()->front()));
        const auto linked = tableCustomer();
        QVERIFY(linked);
        QCOMPARE(linked->lastName, QStringLiteral("Vlachou"));

        // Unlinking goes straight to the service and names both the order and the table; the table
        // is then loaded again to see the result.
        OrderSettingsService service;
        QVERIFY(TestSupport::await(service.unlinkCustomer(QStringLiteral("ord-seed-hall-2"), QStringLiteral("hall-2"))));
        QVERIFY(!tableCustomer());
    }
};

QTEST_MAIN(TestCustomersDemo)
#include "tst_customers_demo.moc"
