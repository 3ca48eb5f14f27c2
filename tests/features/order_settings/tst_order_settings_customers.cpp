// The customer actions of the order-actions store against the local test server: search, tax-authority
// lookup, save with its link (table, takeaway order, receipt) and its failures, and linking a found customer.
// Then the create and edit views' form state on top of them.
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "customer_form_state.h"
#include "lang.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// The notices are compared whole, as "kind|text|milliseconds". The texts are the English ones,
// which is why initTestCase loads "en".
const QString kUserExists = QStringLiteral("error|User already exists|4000");
const QString kActionError = QStringLiteral("error|This action cannot be completed|4000");
const QString kNotLinked = QStringLiteral("error|The customer was saved but not linked to the order|4000");

// A customer as the server sends it. For a company the last name doubles as the company name and
// an invoice part with a primary address is added; a person has no invoice part at all.
json customerJson(const char *id, const char *first, const char *last, bool company = false) {
    json c = {{"Id", id}, {"FirstName", first}, {"LastName", last}, {"IsCompany", company}, {"Notes", ""}, {"Active", true}};
    if (company)
        c["CustomerInvoiceInfo"] = {{"CompanyName", last}, {"Address", {{"IsPrimary", true}, {"Active", true}}}};
    return c;
}

// Reads the JSON above into a model. The result of fromJson is used without a check, so
// customerJson has to stay readable for it.
CustomerModel customer(const char *id, const char *first, const char *last, bool company = false) {
    return *CustomerModel::fromJson(customerJson(id, first, last, company));
}

// Gives a copy of the reply that comes late. The tests use it to let an older request answer after
// a newer one, or to keep a save running while another is tried.
ScriptedReply delayed(ScriptedReply reply, int ms) {
    reply.delayMs = ms;
    return reply;
}

// Answers that do not say the server did it, by name.
ScriptedReply failedReply(const QString &kind) {
    // The kinds differ in how they fail: a server error, a connection without an answer, and then
    // replies of status 200 whose body does not confirm anything. The latter show that the status
    // alone must not count as success.
    if (kind == "500") return ScriptedReply::json({{"ErrorCode", "E"}}, 500);
    if (kind == "dropped") return ScriptedReply::dropped();
    if (kind == "false") return ScriptedReply::json(false);
    if (kind == "null") return ScriptedReply::json(nullptr);
    if (kind == "empty object") return ScriptedReply::json(json::object());
    if (kind == "empty 200") return ScriptedReply::text(QByteArray(), 200, "application/json");
    if (kind == "empty id") return ScriptedReply::json({{"Id", ""}});
    if (kind == "id as a number") return ScriptedReply::json({{"Id", 5}});
    if (kind == "cut") return ScriptedReply::cut(200, R"({"Id":"cu-new"})", 6);
    return ScriptedReply::json(true);
}

// Field values as the form hands them over. "hasInvoice" is the text "false", not a boolean.
QVariantMap personValues() {
    return {{"firstName", "Maria"}, {"lastName", "Papadopoulou"}, {"mobile", "6944000001"}, {"hasInvoice", "false"}};
}
} // namespace

// The tests share one store, one app, one table and one takeaway view model, and init() brings
// these back to a known state. Most tests follow one path: choose the mode and the table or order,
// script the server's replies, await one store action, then check the requests sent, the data
// held, the loading flag and the notice. The last group puts a CustomerFormState on top, which
// reaches the same store.
class TestOrderSettingsCustomers : public QObject {
    Q_OBJECT

    TestServer server;
    OrderSettingsViewModel *store = nullptr;
    AppViewModel *app = nullptr;
    TableCategoryViewModel *tables = nullptr;
    OrderViewModel *orders = nullptr;

    // With an order the table has status 2 and order "o-1"; without one it has status 1 and no
    // "DineInOrder" key. The ids "t1" and "o-1" turn up again in the expected link bodies.
    void chooseTable(bool withOrder = true) {
        json j = {{"Id", "t1"}, {"TableCategoryId", "c1"}, {"TableStatus", withOrder ? 2 : 1}};
        if (withOrder) j["DineInOrder"] = {{"Id", "o-1"}};
        tables->setSelectedTableValue(QStringLiteral("t1"));
        tables->setSelectedTableData(TableModel::fromJson(j));
    }

    // Makes this order the only current takeaway order. The returned pointer is the one handed to
    // the view model, so a test can read from it what the store changed on the order.
    OrderModelPtr takeawayOrder(bool withTakeAwayData) {
        json j = {{"Id", "ta-1"}, {"OrderStatus", 1}, {"OrderProducts", json::array()}};
        if (withTakeAwayData) j["TakeAwayData"] = {{"CallName", "walk-in"}, {"OrderNumber", 7}};
        auto order = std::make_shared<OrderModel>(*OrderModel::fromJson(j));
        orders->setCurrentTakeawayOrdersValue({order});
        return order;
    }

    QString notice() const { return TestSupport::noticeText(); }
    // Posts a known notice, read as "info|before|1". Tests that expect no notice compare with that
    // text, as a notice cannot be told absent otherwise.
    void clearNotice() { app->postNotice(QStringLiteral("before"), QStringLiteral("info"), 1); }

    // Gives an empty list both when the store holds no customers and when it holds an empty list,
    // so tests built on it do not tell these two apart.
    QStringList lastNames() const {
        QStringList out;
        for (const auto &c : store->customers().value_or(std::vector<CustomerModel>{})) out << c.lastName;
        return out;
    }

    // A request that was never sent gives the text "not sent", so a comparison fails with a
    // readable value and no null pointer is followed.
    json lastBody(const QString &path) const {
        const auto *r = server.lastRequest(path);
        return r ? r->json() : json("not sent");
    }

    void settle() { QTest::qWait(150); }

private slots:
    void initTestCase() {
        QVERIFY(TestSupport::useTestServer(server));
        // Has to happen before the notices are compared, since the expected texts are English.
        Lang::instance().load(QStringLiteral("en"));
        store = ServiceLocator::get<OrderSettingsViewModel>();
        app = ServiceLocator::get<AppViewModel>();
        tables = ServiceLocator::get<TableCategoryViewModel>();
        orders = ServiceLocator::get<OrderViewModel>();
    }

    void init() {
        // Comes first: what the previous test still has under way must finish before the routes
        // and records are cleared, or it would count as a request of the next test.
        settle();
        server.clearRoutes();
        server.clearRequests();
        // A table read again always has the order "o-1" without a customer, even if the test chose
        // a table without an order. Tests that need another answer replace this route.
        server.onPrefix("GET", "Table/GetById/", [](const RecordedRequest &) {
            return ScriptedReply::json({{"Id", "t1"}, {"TableStatus", 2}, {"DineInOrder", {{"Id", "o-1"}}}});
        });
        server.on("GET", "TableCategory/GetAll", ScriptedReply::json(json::array()));
        // By default linking, receipt change and save succeed, so a test for a failure replaces
        // just the reply it is about.
        server.on("POST", "Customer/AssignCustomerToOrder", ScriptedReply::json(true));
        server.on("POST", "Payment/ChangeReceiptType", ScriptedReply::json(true));
        server.on("POST", "Customer/Save", ScriptedReply::json({{"Id", "cu-new"}}));
        server.onPrefix("POST", "Takeaway/", [](const RecordedRequest &) { return ScriptedReply::json({{"RemainingPrice", 0}}); });
        app->setModeValue(QStringLiteral("dineIn"));
        orders->setCurrentTakeawayOrdersValue({});
        tables->resetTableCategory();
        // Customers, lookup reply and refresh mark live in the shared store and would otherwise
        // reach the next test.
        store->resetCustomers();
        store->clearAadeInfo();
        store->setShouldRefresh(false);
        // Last of the steps, so the test starts from a known notice whatever the resets above did.
        clearNotice();
    }

    // ---- search ----

    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("listed");
        // The limit is three characters. Below it the search sends nothing and leaves the earlier
        // list standing instead of emptying it.
        QTest::newRow("two characters send nothing and keep the list") << "ab" << 0 << QStringList{"Kept"};
        QTest::newRow("three characters are searched as typed") << "Pap" << 1 << QStringList{"Papadopoulou"};
        // The text is not trimmed, neither for the length nor for the request: three blanks are
        // sent as three blanks.
        QTest::newRow("three blanks count as characters") << "   " << 1 << QStringList{"Papadopoulou"};
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(int, requests);
        QFETCH(QStringList, listed);
        // A first search fills the list with "Kept", so the row that sends nothing has something
        // to keep and the others have something to replace.
        server.on("GET", "Customer/GetByText/Kep", ScriptedReply::json(json::array({customerJson("k", "", "Kept")})));
        TestSupport::await(store->getCustomer(QStringLiteral("Kep")));
        // The first search must not count among the requests checked below.
        server.clearRequests();
        server.onPrefix("GET", "Customer/GetByText/", [](const RecordedRequest &) {
            return ScriptedReply::json(json::array({customerJson("cu-1", "Maria", "Papadopoulou")}));
        });
        TestSupport::await(store->getCustomer(text));
        // The typed text is part of the counted path, so a search for a changed text would count
        // as 0.
        QCOMPARE(server.count("Customer/GetByText/" + text), requests);
        QCOMPARE(lastNames(), listed);
        QVERIFY(!store->isServiceRequestLoading());
    }

    // A failed search says so and puts back the customers the sheet showed: the cashier types on to ask again.
    void searchFailureKeepsTheList_data() {
        QTest::addColumn<QString>("failure");
        // One row for each connection or server failure the test support knows, so a failure added
        // there is tested here as well.
        for (const QString &name : TestSupport::failureNames()) QTest::newRow(qPrintable(name)) << name;
        // Valid JSON of status 200 but an object where a list is due. It counts as a failure like
        // the others.
        QTest::newRow("not a list") << QStringLiteral("object");
    }
    void searchFailureKeepsTheList() {
        QFETCH(QString, failure);
        server.on("GET", "Customer/GetByText/Kep", ScriptedReply::json(json::array({customerJson("k", "", "Kept")})));
        TestSupport::await(store->getCustomer(QStringLiteral("Kep")));
        QCOMPARE(lastNames(), QStringList{"Kept"});
        // The prefix route is set after the list is filled, so it is the second search, "Pap",
        // that fails.
        server.onPrefix("GET", "Customer/GetByText/", [failure](const RecordedRequest &) {
            return failure == QLatin1String("object") ? ScriptedReply::json({{"Id", "k"}}) : TestSupport::failedReply(failure);
        });
        server.clearRequests();
        TestSupport::await(store->getCustomer(QStringLiteral("Pap")));
        QVERIFY(server.count("Customer/GetByText/Pap") >= 1); // a dropped connection is tried again once by the network layer
        QCOMPARE(lastNames(), QStringList{"Kept"});
        QVERIFY(!store->isServiceRequestLoading());
        QCOMPARE(notice(), kActionError);
    }

    // A customer entry that does not read is left out; the others are listed without a notice.
    void unreadableCustomersAreLeftOut() {
        server.onPrefix("GET", "Customer/GetByText/", [](const RecordedRequest &) {
            // Four entries, two of them unreadable: a bare number, and an object whose first name
            // is a number. The other two keep their order.
            return ScriptedReply::json(json::array({customerJson("a", "", "Alpha"), json(3), {{"FirstName", 5}},
                                                    customerJson("b", "", "Beta")}));
        });
        TestSupport::await(store->getCustomer(QStringLiteral("Pap")));
        QCOMPARE(lastNames(), QStringList({"Alpha", "Beta"}));
        // Still the notice posted by init(), so leaving entries out stays silent.
        QCOMPARE(notice(), QStringLiteral("info|before|1"));
    }

    // An older search answering last, or after a reset, must not replace the newer state.
    void olderSearchReplyIsDropped() {
        // The old search answers 400 ms late and the new one at once, so the replies arrive in the
        // reverse order of the requests.
        server.on("GET", "Customer/GetByText/old",
                  delayed(ScriptedReply::json(json::array({customerJson("o", "", "Old")})), 400));
        server.on("GET", "Customer/GetByText/new", ScriptedReply::json(json::array({customerJson("n", "", "New")})));
        // Started but not awaited yet; it is still open while the newer search runs and finishes.
        auto older = store->getCustomer(QStringLiteral("old"));
        TestSupport::await(store->getCustomer(QStringLiteral("new")));
        QCOMPARE(lastNames(), QStringList{"New"});
        // Now the older reply has come in as well. The list must still be that of the newer
        // search.
        TestSupport::await(std::move(older));
        QCOMPARE(lastNames(), QStringList{"New"});
        QVERIFY(!store->isServiceRequestLoading());

        auto pending = store->getCustomer(QStringLiteral("old"));
        QVERIFY(store->isServiceRequestLoading());
        // A reset does two things to a running search: the loading flag falls at once, and the
        // reply that comes later is not taken.
        store->resetCustomers();
        QVERIFY(!store->isServiceRequestLoading());
        TestSupport::await(std::move(pending));
        QCOMPARE(lastNames(), QStringList{});
    }

    // ---- tax-authority lookup ----

    void aadeLookup() {
        // Two replies that differ in the AFM alone, so that field tells which of them the store
        // holds.
        const json a = {{"Onomasia", "A"}, {"StreetNo", "Ermou 1"}, {"ZipCode", 1}, {"City", "C"}, {"AFM", "111111111"},
                        {"DOY", "D"}, {"Profession", "P"}};
        json b = a;
        b["AFM"] = "222222222";
        server.on("GET", "Aade/GetAadeInfo/111111111", delayed(ScriptedReply::json(a), 400));
        server.on("GET", "Aade/GetAadeInfo/222222222", ScriptedReply::json(b));
        server.on("GET", "Aade/GetAadeInfo/999", ScriptedReply::json({{"ErrorCode", "NotFound"}}, 404));

        // The same race as in the search: the first lookup answers after the second and must not
        // overwrite it.
        auto first = store->getDataFromAade(QStringLiteral("111111111"));
        TestSupport::await(store->getDataFromAade(QStringLiteral("222222222")));
        TestSupport::await(std::move(first));
        QVERIFY(store->aadeInfo());
        QCOMPARE(store->aadeInfo()->afm, QStringLiteral("222222222"));
        QVERIFY(!store->isServiceRequestLoading());

        // A failed lookup keeps the previous reply and says so.
        TestSupport::await(store->getDataFromAade(QStringLiteral("999")));
        QCOMPARE(store->aadeInfo()->afm, QStringLiteral("222222222"));
        QVERIFY(!store->isServiceRequestLoading());
        QCOMPARE(notice(), kActionError);
        store->clearAadeInfo();
        QVERIFY(!store->hasAadeInfo());

        // A form left while its lookup runs: the reply does not reach the next form.
        auto pending = store->getDataFromAade(QStringLiteral("111111111"));
        QVERIFY(store->isServiceRequestLoading());
        store->clearAadeInfo();
        QVERIFY(!store->isServiceRequestLoading());
        TestSupport::await(std::move(pending));
        QVERIFY(!store->hasAadeInfo());
    }

    void aadeLookupFailures_data() {
        QTest::addColumn<QString>("failure");
        for (const QString &name : TestSupport::failureNames()) QTest::newRow(qPrintable(name)) << name;
        // An empty list is valid JSON but no record, so it must not become an empty lookup result.
        QTest::newRow("not a record") << QStringLiteral("list");
    }
    void aadeLookupFailures() {
        QFETCH(QString, failure);
        server.on("GET", "Aade/GetAadeInfo/094014201",
                  failure == QLatin1String("list") ? ScriptedReply::json(json::array()) : TestSupport::failedReply(failure));
        TestSupport::await(store->getDataFromAade(QStringLiteral("094014201")));
        QVERIFY(server.count("Aade/GetAadeInfo/094014201") >= 1); // a dropped connection is tried again once by the network layer
        // init() cleared the store, so here a failure leaves it with nothing, while in aadeLookup
        // it kept the earlier reply.
        QVERIFY(!store->hasAadeInfo());
        QVERIFY(!store->isServiceRequestLoading());
        QCOMPARE(notice(), kActionError);
    }

    // ---- save ----

    void saveAndLinkToTable() {
        // Mode "dineIn" comes from init(). Together with a table that has an order it decides that
        // the new customer is linked to the table.
        chooseTable();
        const bool saved = TestSupport::await(store->createCustomer(personValues(), QStringLiteral("individual")));
        QVERIFY(saved);
        const json sent = lastBody("Customer/Save");
        // A new customer has no id yet and is sent with null; an update sends the stored id, as
        // saveForReceiptAndUpdate shows.
        QVERIFY(sent["Id"].is_null());
        QCOMPARE(sent["LastName"], json("Papadopoulou"));
        // Compared byte by byte, so the order of the fields counts too. The customer id is the one
        // the save reply gave, so the link can go out only after the save.
        QCOMPARE(server.lastRequest("Customer/AssignCustomerToOrder")->body,
                 QByteArray(R"({"OrderId":"o-1","TableId":"t1","OrderOrigin":2,"CustomerId":"cu-new"})"));
        // At least two reads of the table are expected around the save and the link. The exact
        // number is left open.
        QVERIFY(server.count("Table/GetById/t1") >= 2);
        QVERIFY(!store->isServiceRequestLoading());
        // The refresh mark belongs to updates; a new customer does not raise it.
        QVERIFY(!store->shouldRefresh());
        // No receipt id was given, so no receipt is touched.
        QCOMPARE(server.count("Payment/ChangeReceiptType"), 0);
        QCOMPARE(notice(), QStringLiteral("info|before|1"));
    }

    void saveFailures_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reply"); // when status is 0
        QTest::addColumn<QString>("notice");
        // 400 and 409 are taken as the server's refusal and read "User already exists". Other
        // failures get the general error.
        QTest::newRow("refused: the customer exists") << "dineIn" << 400 << "" << kUserExists;
        QTest::newRow("conflict") << "dineIn" << 409 << "" << kUserExists;
        QTest::newRow("server fault") << "dineIn" << 500 << "" << kActionError;
        // Status 200 with a body that has no "Id". Without an id there is nothing to link, so it
        // counts as a failed save.
        QTest::newRow("success without an id") << "dineIn" << 200 << "" << kActionError;
        // Seven replies in two modes make 14 rows. They use status 0, which tells the test to take
        // the reply by name. "true" is not among the names failedReply checks and comes from its
        // last line.
        for (const char *mode : {"dineIn", "Takeaway"})
            for (const char *reply : {"dropped", "empty id", "id as a number", "null", "true", "empty 200", "cut"})
                QTest::addRow("%s, %s", mode, reply) << mode << 0 << reply << kActionError;
    }
    void saveFailures() {
        QFETCH(QString, mode);
        QFETCH(int, status);
        QFETCH(QString, reply);
        // This local hides the method of the same name, hence this->notice() below.
        QFETCH(QString, notice);
        app->setModeValue(mode);
        chooseTable();
        // Set in takeaway mode alone; in the other rows it stays null and the checks at the end
        // are skipped.
        const OrderModelPtr held = mode == "Takeaway" ? takeawayOrder(true) : nullptr;
        server.on("POST", "Customer/Save",
                  status ? ScriptedReply::json({{"ErrorCode", "CustomerExists"}}, status) : failedReply(reply));
        const bool saved = TestSupport::await(store->createCustomer(personValues(), QStringLiteral("individual")));
        QVERIFY(!saved);
        QCOMPARE(this->notice(), notice);
        QVERIFY(server.count("Customer/Save") >= 1); // the network layer sends a dropped request again
        // No link request may follow a failed save, whatever the kind of failure.
        QCOMPARE(server.count("Customer/AssignCustomerToOrder"), 0);
        QVERIFY(!store->isServiceRequestLoading());
        // The takeaway order is changed in memory, so a customer written before the save was
        // confirmed would remain on it. After a failure it has no customer and keeps its call
        // name.
        if (held) {
            QCOMPARE(orders->currentTakeawayOrders().size(), size_t(1));
            QVERIFY(!held->customerId && !held->customer);
            QCOMPARE(held->takeAwayData->callName, QStringLiteral("walk-in"));
        }
    }

    // Saved but not linked is still a save; the notice says the customer was saved, so nobody saves it twice.
    void savedButNotLinked_data() {
        QTest::addColumn<bool>("tableHasOrder");
        QTest::addColumn<QString>("assignReply");
        QTest::addColumn<int>("assignRequests");
        // Every one of these replies comes from the link request; the save before it succeeds with
        // the route from init().
        for (const char *reply : {"500", "false", "null", "empty object", "empty 200", "cut"})
            QTest::addRow("the link answered %s", reply) << true << reply << 1;
        // The link would be answered with true, but without an order there is nothing to link to,
        // so 0 requests are expected and the same notice.
        QTest::newRow("the table has no order") << false << "true" << 0;
    }
    void savedButNotLinked() {
        QFETCH(bool, tableHasOrder);
        QFETCH(QString, assignReply);
        QFETCH(int, assignRequests);
        chooseTable(tableHasOrder);
        // Replaces the route of init(), which would give the table an order on the next read even
        // in the row that has none.
        server.onPrefix("GET", "Table/GetById/", [tableHasOrder](const RecordedRequest &) {
            json t = {{"Id", "t1"}, {"TableStatus", tableHasOrder ? 2 : 1}};
            if (tableHasOrder) t["DineInOrder"] = {{"Id", "o-1"}};
            return ScriptedReply::json(t);
        });
        server.on("POST", "Customer/AssignCustomerToOrder", failedReply(assignReply));
        // True although the link failed: the return value speaks of the save, the notice of the
        // link.
        QVERIFY(TestSupport::await(store->createCustomer(personValues(), QStringLiteral("individual"))));
        QCOMPARE(server.count("Customer/AssignCustomerToOrder"), assignRequests);
        QCOMPARE(notice(), kNotLinked);
        // The order shows what the server holds: no customer.
        QVERIFY(tables->selectedTableData());
        // Two outcomes are right: no order at all, or an order without a customer. The order must
        // not show a customer the server did not confirm.
        const OrderModelPtr shown = tables->selectedTableData()->dineInOrder;
        QVERIFY(!shown || (!shown->customerId && !shown->customer));
    }

    void saveForTakeawayOrder() {
        app->setModeValue(QStringLiteral("Takeaway"));
        const OrderModelPtr order = takeawayOrder(true);
        QVERIFY(TestSupport::await(store->createCustomer(personValues(), QStringLiteral("individual"))));
        // A takeaway order takes the customer directly, with the id from the save reply and the
        // names from the form. No link request goes out.
        QCOMPARE(order->customerId, QStringLiteral("cu-new"));
        QVERIFY(order->customer);
        QCOMPARE(order->customer->id, QStringLiteral("cu-new"));
        QCOMPARE(order->customer->lastName, QStringLiteral("Papadopoulou"));
        // A newly created customer leaves the call name alone, unlike assignCustomer, which sets
        // it to the customer's name.
        QCOMPARE(order->takeAwayData->callName, QStringLiteral("walk-in"));
        QCOMPARE(server.count("Customer/AssignCustomerToOrder"), 0);
        QCOMPARE(notice(), QStringLiteral("info|before|1"));
    }

    // From the receipts page only the receipt changes; an update marks the customer card for reloading.
    void saveForReceiptAndUpdate() {
        // The mode text is compared as it stands, in Greek. With it a receipt id leads to the
        // receipt, although the chosen table has an order that could be linked.
        app->setModeValue(QStringLiteral("Αποδείξεις"));
        chooseTable();
        QVERIFY(TestSupport::await(store->createCustomer(personValues(), QStringLiteral("company"), QStringLiteral("r-7"))));
        // Polled, since the receipt request may still be on its way when createCustomer has
        // returned.
        QTRY_COMPARE(server.count("Payment/ChangeReceiptType"), 1);
        QCOMPARE(server.lastRequest("Payment/ChangeReceiptType")->body,
                 QByteArray(R"({"ReceiptId":"r-7","CustomerId":"cu-new"})"));
        QCOMPARE(server.count("Customer/AssignCustomerToOrder"), 0);
        // The table is not read again, as nothing on it has changed.
        QCOMPARE(server.count("Table/GetById/t1"), 0);
        QVERIFY(!store->shouldRefresh());
        QCOMPARE(notice(), QStringLiteral("info|before|1"));

        QVariantMap edited = personValues();
        // The form's key is "id" in small letters; it goes out as "Id".
        edited["id"] = "cu-5";
        // No receipt id this time, and the last argument marks the save as an update. That raises
        // the refresh mark checked below.
        QVERIFY(TestSupport::await(store->createCustomer(edited, QStringLiteral("individual"), QString(), true)));
        QCOMPARE(lastBody("Customer/Save")["Id"], json("cu-5"));
        QVERIFY(store->shouldRefresh());
    }

    void secondSaveWhileOneRuns() {
        chooseTable();
        // The delay keeps the first save open long enough for the second to meet it.
        server.on("POST", "Customer/Save", delayed(ScriptedReply::json({{"Id", "cu-new"}}), 300));
        auto first = store->createCustomer(personValues(), QStringLiteral("individual"));
        // The second save is turned away with false and sends nothing. Two requests here would
        // store the customer twice.
        const bool second = TestSupport::await(store->createCustomer(personValues(), QStringLiteral("individual")));
        QVERIFY(!second);
        QVERIFY(TestSupport::await(std::move(first)));
        QCOMPARE(server.count("Customer/Save"), 1);
        // The first save is not disturbed and still links the customer once.
        QCOMPARE(server.count("Customer/AssignCustomerToOrder"), 1);
    }

    // ---- link a found customer ----

    void assignToTable() {
        chooseTable();
        TestSupport::await(store->assignCustomer(customer("cu-1", "Maria", "Papadopoulou")));
        // The same body as after a save, but with the id of the customer that was found. No save
        // request is needed before it.
        QCOMPARE(server.lastRequest("Customer/AssignCustomerToOrder")->body,
                 QByteArray(R"({"OrderId":"o-1","TableId":"t1","OrderOrigin":2,"CustomerId":"cu-1"})"));
        // Polled, because the table may be read after assignCustomer has returned.
        QTRY_VERIFY(server.count("Table/GetById/t1") >= 1);
        QVERIFY(!store->isServiceRequestLoading());
        QCOMPARE(notice(), QStringLiteral("info|before|1"));
    }

    void assignNothingLinked_data() {
        QTest::addColumn<bool>("tableHasOrder");
        QTest::addColumn<QString>("assignReply");
        // The same replies as in savedButNotLinked_data. Just a plain true from the server counts
        // as linked.
        for (const char *reply : {"500", "false", "null", "empty object", "empty 200", "cut"})
            QTest::addRow("answered %s", reply) << true << reply;
        QTest::newRow("no order on the table") << false << "true";
    }
    void assignNothingLinked() {
        QFETCH(bool, tableHasOrder);
        QFETCH(QString, assignReply);
        chooseTable(tableHasOrder);
        server.on("POST", "Customer/AssignCustomerToOrder", failedReply(assignReply));
        TestSupport::await(store->assignCustomer(customer("cu-1", "Maria", "Papadopoulou")));
        // Without an order on the table the request is not sent at all.
        QCOMPARE(server.count("Customer/AssignCustomerToOrder"), tableHasOrder ? 1 : 0);
        // The general error, not the "saved but not linked" notice: no customer was saved here.
        QCOMPARE(notice(), kActionError);
        // The table is read again all the same, so the panel shows the server's state.
        QTRY_VERIFY(server.count("Table/GetById/t1") >= 1);
        // The route of init() answers with an order in both cases, so even the table chosen
        // without one has an order after the read. Its customer must be missing, since the link
        // was not confirmed.
        QTRY_VERIFY(tables->selectedTableData() && tables->selectedTableData()->dineInOrder);
        QVERIFY(!tables->selectedTableData()->dineInOrder->customerId);
    }

    void assignToTakeaway_data() {
        QTest::addColumn<bool>("company");
        QTest::addColumn<bool>("withTakeAwayData");
        QTest::addColumn<QString>("callName");
        QTest::newRow("a person: last name, blank, first name") << false << true << "Papadopoulou Maria";
        // The company comes with the first name "Ioannis", which must not show up in the call
        // name.
        QTest::newRow("a company: its last name only") << true << true << "Thalassa";
        QTest::newRow("an order without takeaway data gets them") << false << false << "Papadopoulou Maria";
    }
    void assignToTakeaway() {
        QFETCH(bool, company);
        QFETCH(bool, withTakeAwayData);
        QFETCH(QString, callName);
        app->setModeValue(QStringLiteral("Takeaway"));
        const OrderModelPtr order = takeawayOrder(withTakeAwayData);
        // The store is given the whole customer, so the order can show the name without asking the
        // server.
        const CustomerModel c = company ? customer("cu-2", "Ioannis", "Thalassa", true)
                                        : customer("cu-1", "Maria", "Papadopoulou");
        TestSupport::await(store->assignCustomer(c));
        QCOMPARE(order->customerId, c.id);
        QCOMPARE(order->customer->lastName, c.lastName);
        QVERIFY(order->takeAwayData);
        QCOMPARE(order->takeAwayData->callName, callName);
        // Takeaway data already on the order are changed, not replaced: the order number 7 from
        // takeawayOrder() is still there.
        if (withTakeAwayData) QCOMPARE(order->takeAwayData->orderNumber, 7);
        QCOMPARE(server.count("Customer/AssignCustomerToOrder"), 0);
        // Waits for the order's loading to end, so that no request runs into the next test.
        QTRY_VERIFY(!orders->loadingOrder());
    }

    void assignFromReceiptsPage() {
        app->setModeValue(QStringLiteral("Αποδείξεις"));
        chooseTable();
        // As with a save, the receipts mode and a receipt id lead to the receipt request and leave
        // the chosen table's order alone.
        TestSupport::await(store->assignCustomer(customer("cu-1", "Maria", "Papadopoulou"), QStringLiteral("r-1")));
        QTRY_COMPARE(server.count("Payment/ChangeReceiptType"), 1);
        QCOMPARE(server.lastRequest("Payment/ChangeReceiptType")->body,
                 QByteArray(R"({"ReceiptId":"r-1","CustomerId":"cu-1"})"));
        QCOMPARE(server.count("Customer/AssignCustomerToOrder"), 0);
        QCOMPARE(notice(), QStringLiteral("info|before|1"));
    }

    // ---- the views' form state ----

    // The create view enters each new reply once; values typed afterwards stand until the next reply.
    void createViewTakesReplies() {
        // The reply holds both names and a street that begins and ends with a number, which the
        // checks below rely on.
        const json reply = {{"Onomasia", "THALASSA AE"}, {"CommercialTitle", "THALASSA"}, {"StreetNo", "25ΗΣ ΜΑΡΤΙΟΥ 25"},
                            {"ZipCode", 10431}, {"City", "ATHINA"}, {"AFM", "094014201"}, {"DOY", "A"}, {"Profession", "F"}};
        server.on("GET", "Aade/GetAadeInfo/094014201", ScriptedReply::json(reply));
        CustomerFormState form;
        // Set before startCreate(). With a receipt id the form begins as a company.
        form.setReceiptId(QStringLiteral("r-1"));
        form.startCreate();
        QCOMPARE(form.customerType(), QStringLiteral("company"));
        // An empty company form does not pass, so nothing could be saved yet.
        QVERIFY(!form.check());
        // The tax number cannot be typed into the create form: the value is dropped. It comes in
        // with the lookup reply, as shown below.
        form.setValue(QStringLiteral("afm"), QStringLiteral("123"));
        QVERIFY(!form.values().contains("afm"));

        form.setKeyword(QStringLiteral("094014201"));
        QVERIFY(form.keywordComplete());
        // The lookup is asked of the store, not of the form. The form takes the reply over from
        // there by itself.
        TestSupport::await(store->getDataFromAade(form.keyword()));
        QCOMPARE(form.fieldText(QStringLiteral("afm")), QStringLiteral("094014201"));
        // The commercial title is used here, not the "Onomasia" text "THALASSA AE".
        QCOMPARE(form.fieldText(QStringLiteral("companyName")), QStringLiteral("THALASSA"));
        // The street loses the number at its end, not the one it begins with: "25ΗΣ ΜΑΡΤΙΟΥ 25"
        // becomes "25ΗΣ ΜΑΡΤΙΟΥ ", with the blank left in place.
        QCOMPARE(form.fieldText(QStringLiteral("addressName")), QStringLiteral("25ΗΣ ΜΑΡΤΙΟΥ "));
        form.setValue(QStringLiteral("companyName"), QStringLiteral("Thalassa Taverna"));
        // The reply is still in the store at this point, but it was taken once and does not write
        // over what was typed.
        QCOMPARE(form.fieldText(QStringLiteral("companyName")), QStringLiteral("Thalassa Taverna"));
        // The reply has filled what was missing at the start, so the form now passes.
        QVERIFY(form.check());
        QCOMPARE(form.values().value("hasInvoice").toString(), QStringLiteral("true"));

        // A kind tile starts over: no values, no reply.
        form.chooseKind(QStringLiteral("individual"));
        // The reply has to leave the store too, or the form could take it again after starting
        // over.
        QVERIFY(!store->hasAadeInfo());
        QCOMPARE(form.fieldText(QStringLiteral("companyName")), QString());
        QCOMPARE(form.values().value("hasInvoice").toString(), QStringLiteral("false"));
    }

    // The edit view starts from the stored customer, takes no reply of an earlier create view and closes only
    // once the server saved the change.
    void editView() {
        const json reply = {{"Onomasia", "OTHER"}, {"StreetNo", "X 1"}, {"ZipCode", 1}, {"City", "C"}, {"AFM", "999999999"},
                            {"DOY", "D"}, {"Profession", "P"}};
        server.on("GET", "Aade/GetAadeInfo/999999999", ScriptedReply::json(reply));
        // Puts the reply for another company into the store before the form exists, as an earlier
        // create view would have left it.
        TestSupport::await(store->getDataFromAade(QStringLiteral("999999999")));
        QVERIFY(store->hasAadeInfo());

        json stored = customerJson("cu-9", "Acme", "Acme S.A.", true);
        stored["CustomerInvoiceInfo"]["AFM"] = "099999999";
        stored["CustomerInvoiceInfo"]["DOY"] = "A Athens";
        stored["CustomerInvoiceInfo"]["Profession"] = "Trade";
        // startEdit() takes a QVariantMap, so the JSON goes through Qt's own JSON types to become
        // one.
        const QVariantMap asMap = QJsonDocument::fromJson(QByteArray::fromStdString(stored.dump())).object().toVariantMap();
        CustomerFormState form;
        // Set before startEdit(), so the form is in edit mode when it takes the customer.
        form.setEditing(true);
        QVERIFY(form.startEdit(asMap));
        QCOMPARE(form.customerType(), QStringLiteral("company"));
        QCOMPARE(form.fieldText(QStringLiteral("afm")), QStringLiteral("099999999"));
        // A reply that arrives while the edit form is open is not taken either: the stored tax
        // number stays.
        TestSupport::await(store->getDataFromAade(QStringLiteral("999999999")));
        QCOMPARE(form.fieldText(QStringLiteral("afm")), QStringLiteral("099999999"));

        QSignalSpy closed(&form, &CustomerFormState::closeRequested);
        server.on("POST", "Customer/Save", ScriptedReply::json({{"ErrorCode", "CustomerExists"}}, 400));
        QVERIFY(!TestSupport::await(form.saveAndWait()));
        // A refused save leaves the view open, so the user's changes are not lost.
        QCOMPARE(closed.count(), 0);
        // The id of the stored customer is sent, which makes the save a change and not a new
        // customer.
        QCOMPARE(lastBody("Customer/Save")["Id"], json("cu-9"));
        QCOMPARE(notice(), kUserExists);

        server.on("POST", "Customer/Save", ScriptedReply::json({{"Id", "cu-9"}}));
        QVERIFY(TestSupport::await(form.saveAndWait()));
        // One signal in all: none from the refused attempt, one from the save that succeeded.
        QCOMPARE(closed.count(), 1);
    }

    // Only a refusal shows "User already exists" in the create view; a lost connection or a server fault
    // shows the error notice alone. Either way the view stays with what was typed.
    void createViewFailedSave_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<bool>("userExists");
        QTest::addColumn<QString>("notice");
        QTest::newRow("refused: the customer exists") << 400 << false << true << kUserExists;
        QTest::newRow("server fault") << 500 << false << false << kActionError;
        // The status is not used in this row, because the connection is dropped before any reply.
        QTest::newRow("dropped connection") << 0 << true << false << kActionError;
        QTest::newRow("success without an id") << 200 << false << false << kActionError;
    }
    void createViewFailedSave() {
        QFETCH(int, status);
        QFETCH(bool, drop);
        QFETCH(bool, userExists);
        QFETCH(QString, notice);
        chooseTable();
        server.on("POST", "Customer/Save",
                  drop ? ScriptedReply::dropped() : ScriptedReply::json({{"ErrorCode", "CustomerExists"}}, status));
        CustomerFormState form;
        form.startCreate();
        // A person instead of the company form, so a last name and a mobile number are enough to
        // save.
        form.chooseKind(QStringLiteral("individual"));
        QSignalSpy closed(&form, &CustomerFormState::closeRequested);
        // A required field missing: nothing is sent.
        QVERIFY(!TestSupport::await(form.saveAndWait()));
        // The fields are listed by name. The first name is empty as well but is not required.
        QCOMPARE(form.errors(), (QStringList{"lastName", "mobile"}));
        // The check comes before the request, so an incomplete form never reaches the server.
        QCOMPARE(server.count("Customer/Save"), 0);

        form.setValue(QStringLiteral("lastName"), QStringLiteral("Papadopoulou"));
        form.setValue(QStringLiteral("mobile"), QStringLiteral("6944000001"));
        QVERIFY(!TestSupport::await(form.saveAndWait()));
        // True for the 400 alone; the form tells a refusal from other failures although both make
        // saveAndWait() give false.
        QCOMPARE(form.userExists(), userExists);
        QCOMPARE(this->notice(), notice);
        QCOMPARE(closed.count(), 0);
        QCOMPARE(form.fieldText(QStringLiteral("lastName")), QStringLiteral("Papadopoulou"));

        server.on("POST", "Customer/Save", ScriptedReply::json({{"Id", "cu-new"}}));
        // The same form is saved again without typing anything anew, so the failed attempt must
        // not have left it blocked.
        QVERIFY(TestSupport::await(form.saveAndWait()));
        // The mark of the earlier refusal is gone after the successful save.
        QVERIFY(!form.userExists());
        QCOMPARE(closed.count(), 1);
    }
};

// Runs the slots in the order they are declared, with init() before each. The moc code is included
// here as the class lives in this .cpp.
QTEST_MAIN(TestOrderSettingsCustomers)
#include "tst_order_settings_customers.moc"
