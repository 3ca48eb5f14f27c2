// The ORDER tab's cards and the breadcrumb bar's chips for each kind of table, the customer initials, and
// the CUSTOMER tab's rows and fetches against the local test server.
#include <QtTest>

#include "auth_state_manager.h"
#include "app_viewmodel.h"
#include "customer_data_state.h"
#include "order_info_rules.h"
#include "order_settings_viewmodel.h"
#include "order_view_rules.h"
#include "order_viewmodel.h"
#include "format_helpers.h"
#include "table_category_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;
using order_info::Button;

// Lets the optional table and the button type be stored as values in the columns of the data
// tables.
Q_DECLARE_METATYPE(std::optional<TableModel>)
Q_DECLARE_METATYPE(order_info::Button)

namespace {
// One line is enough to make an order count as having lines.
const json kLines = json::array({{{"Id", "l1"}, {"OrderProductStatus", 3}}});

// "free": no server order; "empty": a server order without lines; "full": with lines and every fact.
std::optional<TableModel> table(const std::string &kind, json extraTable = json::object(), json extraOrder = json::object()) {
    // Status 1 goes with the free table and 2 with the other kinds. The single text in language 1
    // is where the expected name H5 comes from.
    json t = {{"Id", "t1"}, {"Text", json::array({{{"Language", 1}, {"Text", "H5"}}})}, {"TableStatus", kind == "free" ? 1 : 2}};
    if (kind != "free") {
        json order = {{"Id", "o-1"}, {"OrderProducts", kind == "full" ? kLines : json::array()}};
        if (kind == "full") {
            // The amounts agree with each other: 25 before discounts less 5 is 20, and 5 is 20
            // percent of 25. A row that overrides one of them changes just that value.
            order["DineInData"] = {{"TableId", "t1"}, {"OrderNumber", 41}, {"DailyOrderNumber", 7}};
            order["TotalPrice"] = 20.0;
            order["TotalPriceBeforeDiscounts"] = 25.0;
            order["TotalDiscountAmount"] = 5.0;
            order["TotalDiscountPercentage"] = "20";
            order["Comments"] = "no salt";
            order["CustomerId"] = "cu-1";
            order["Customer"] = {{"FirstName", "Anna"}, {"LastName", "Kosta"}, {"IsCompany", false}, {"Notes", ""}, {"Active", true}};
        }
        // An argument written as {} arrives as a null json, and update throws on anything but an
        // object, hence the check. The update replaces whole top-level keys without merging inside
        // them: a new Customer without FirstName leaves no trace of Anna.
        if (extraOrder.is_object()) order.update(extraOrder);
        t["DineInOrder"] = order;
    }
    // Runs after the order has been put in, so table extras such as TempText are added beside it
    // and leave it as it is.
    if (extraTable.is_object()) t.update(extraTable);
    return TableModel::fromJson(t);
}
// Holds the answer back for the given time, so a test can act while the request is still on its
// way.
ScriptedReply delayed(const json &body, int ms, int status = 200) {
    ScriptedReply reply = ScriptedReply::json(body, status);
    reply.delayMs = ms;
    return reply;
}
} // namespace

// The table-driven tests call plain rules with built models; the last three drive a customer panel
// state through the shared stores and the local server.
class TestOrderInfo : public QObject {
    Q_OBJECT

    TestServer server;

private slots:
    void initTestCase() {
        QVERIFY(TestSupport::useTestServer(server));
    }

    // Runs before every test and every data row. Request counts therefore start at 0, and a
    // refresh flag left set in the shared store cannot start a fetch in the next test.
    void init() {
        server.clearRoutes();
        server.clearRequests();
        ServiceLocator::get<OrderSettingsViewModel>()->setShouldRefresh(false);
    }

    // Which cards carry which values and buttons, from no table to a full order.
    void cards_data() {
        QTest::addColumn<std::optional<TableModel>>("data");
        QTest::addColumn<bool>("hasTable");
        QTest::addColumn<QStringList>("values"); // table, temp, number, daily, persons, comments, total, before, discount, customer
        QTest::addColumn<QList<Button>>("buttons"); // table, persons, comments, discount, customer
        // Expected amounts are built with the same helper as the shown ones, so the rows check
        // which value appears and not how a currency is written.
        const QString eur0 = string_helper::formatCurrency(0);
        const QList<Button> none{Button::None, Button::None, Button::None, Button::None, Button::None};

        QTest::newRow("no table: no info") << std::optional<TableModel>() << false
            << QStringList{"", "", "-", "-", "-", "", "-", "", "", ""} << none;
        QTest::newRow("free table: no buttons, dashes, a discount of 0")
            << table("free", {{"NumberOfPersons", 0}}) << true
            << QStringList{"H5", "", "-", "-", "-", "", "-", "", eur0, ""} << none;
        // Two persons are shown but get no button: without lines in the order, only the comments
        // can be edited.
        QTest::newRow("order without lines: only the comments button; a missing total reads as 0")
            << table("empty", {{"NumberOfPersons", 2}}) << true
            << QStringList{"H5", "", "-", "-", "2", "", eur0, "", eur0, ""}
            << QList<Button>{Button::None, Button::None, Button::Add, Button::None, Button::None};
        // The table button is Refresh because a temporary text is set; the rows below without one
        // expect Add. The percentage text follows the amount in brackets, and the last name comes
        // before the first.
        QTest::newRow("full order: every value and remove buttons")
            << table("full", {{"NumberOfPersons", 4}, {"TempText", "Maria"}}) << true
            << QStringList{"H5", "Maria", "41", "7", "4", "no salt", string_helper::formatCurrency(20),
                           string_helper::formatCurrency(25), string_helper::formatCurrency(5) + " (20)", "Kosta Anna"}
            << QList<Button>{Button::Refresh, Button::Delete, Button::Delete, Button::Delete, Button::Delete};
        // The total before discounts equals the total here, 20 and 20, so its text is empty. With
        // no percentage text the discount is the bare amount, without brackets.
        QTest::newRow("an amount discount without a percentage text, and a discount of 0 is none")
            << table("full", {}, {{"TotalPriceBeforeDiscounts", 20.0}, {"TotalDiscountPercentage", ""}}) << true
            << QStringList{"H5", "", "41", "7", "-", "no salt", string_helper::formatCurrency(20), "",
                           string_helper::formatCurrency(5), "Kosta Anna"}
            << QList<Button>{Button::Add, Button::Add, Button::Delete, Button::Delete, Button::Delete};
        // The percentage text is still "20" and the total before discounts still 25, but the
        // amount of 0 decides: the text is a plain zero and the button goes back to Add.
        QTest::newRow("a removed discount (0) offers the add button again")
            << table("full", {}, {{"TotalDiscountAmount", 0.0}}) << true
            << QStringList{"H5", "", "41", "7", "-", "no salt", string_helper::formatCurrency(20),
                           string_helper::formatCurrency(25), eur0, "Kosta Anna"}
            << QList<Button>{Button::Add, Button::Add, Button::Delete, Button::Add, Button::Delete};
        // The extra order data replaces the empty line list, which is what turns all five buttons
        // on. As none of the facts is set, each of them is Add.
        QTest::newRow("lines without facts: add buttons, 0 persons shows a dash")
            << table("empty", {{"NumberOfPersons", 0}}, {{"OrderProducts", kLines}, {"TotalPrice", 20.0}, {"TotalPriceBeforeDiscounts", 20.0}})
            << true << QStringList{"H5", "", "-", "-", "-", "", string_helper::formatCurrency(20), "", eur0, ""}
            << QList<Button>{Button::Add, Button::Add, Button::Add, Button::Add, Button::Add};
        // 0 differs from the total of 20, so a check for a difference alone would show it; a zero
        // has to be excluded as well.
        QTest::newRow("a before-discount total of 0 is not shown")
            << table("empty", {}, {{"TotalPrice", 20.0}, {"TotalPriceBeforeDiscounts", 0.0}}) << true
            << QStringList{"H5", "", "-", "-", "-", "", string_helper::formatCurrency(20), "", eur0, ""}
            << QList<Button>{Button::None, Button::None, Button::Add, Button::None, Button::None};
        QTest::newRow("a table without names shows an empty name")
            << table("free", {{"Text", json::array()}}) << true
            << QStringList{"", "", "-", "-", "-", "", "-", "", eur0, ""} << none;
    }
    void cards() {
        QFETCH(std::optional<TableModel>, data);
        QFETCH(QStringList, values);
        QFETCH(QList<Button>, buttons);
        const order_info::Cards c = order_info::cards(data);
        QTEST(c.hasTable, "hasTable");
        // Same order as in the values column, since the lists are compared by position. The
        // discount text is blanked when there is no table, so that case does not test what the
        // rule puts there.
        const QStringList shown{c.tableName, c.tempText, c.orderNumber, c.dailyOrderNumber, c.persons, c.comments,
                                c.total, c.totalBeforeDiscounts, c.hasTable ? c.discount : QString(), c.customerName};
        QCOMPARE(shown, values);
        // Same order as in the buttons column: table, persons, comments, discount, customer.
        const QList<Button> pressed{c.tableButton, c.personsButton, c.commentsButton, c.discountButton, c.customerButton};
        QCOMPARE(pressed, buttons);
    }

    void headerChips_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<std::optional<TableModel>>("data");
        QTest::addColumn<bool>("shown");
        // One column covers two results: comments and customer are expected to appear or stay away
        // together in every row.
        QTest::addColumn<bool>("commentsAndCustomer");
        QTest::addColumn<int>("initialsWidth");
        QTest::newRow("no table") << "dineIn" << false << std::optional<TableModel>() << false << false << 30;
        QTest::newRow("free table: empty row") << "dineIn" << true << table("free") << false << false << 30;
        // A server order is enough to show the row, even without lines or a number of persons; the
        // free table has no order and shows nothing.
        QTest::newRow("order without lines: persons only") << "dineIn" << true << table("empty") << true << false << 30;
        QTest::newRow("full order") << "dineIn" << true << table("full") << true << true << 30;
        // The same full table as in the row above, so the mode alone empties the row.
        QTest::newRow("takeaway mode: empty row") << "Takeaway" << true << table("full") << false << false << 30;
        // The given Customer replaces the whole default one, so the first name is really absent. A
        // single initial needs less room, 28 instead of 30.
        QTest::newRow("company without first name: narrower box")
            << "dineIn" << true << table("full", {}, {{"Customer", {{"LastName", "Kafeneio"}, {"IsCompany", true}, {"Notes", ""}, {"Active", true}}}})
            << true << true << 28;
    }
    void headerChips() {
        QFETCH(QString, mode);
        QFETCH(bool, selected);
        QFETCH(std::optional<TableModel>, data);
        const auto h = order_info::headerChips(mode, selected, data);
        QTEST(h.shown, "shown");
        QTEST(h.commentsShown, "commentsAndCustomer");
        QTEST(h.customerShown, "commentsAndCustomer");
        QTEST(h.initialsWidth, "initialsWidth");
    }

    // A name that begins with a character of two UTF-16 units (or a letter and its accent) keeps it whole.
    void initialsTakeWholeCharacters_data() {
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("initials");
        QTest::newRow("plain") << "Kosta" << "Anna" << "K. A.";
        // Four UTF-8 bytes become a surrogate pair in a QString, so taking just the first QChar
        // would leave half a character before the dot.
        QTest::newRow("emoji last name") << QString::fromUtf8("\xF0\x9F\x8D\x95 Pizza") << "Anna"
                                         << QString::fromUtf8("\xF0\x9F\x8D\x95. A.");
        // An empty first name adds neither a second initial nor a space after the dot.
        QTest::newRow("letter outside the basic plane") << QString::fromUtf8("\xF0\x9D\x90\x80lpha") << ""
                                                        << QString::fromUtf8("\xF0\x9D\x90\x80.");
        // The base letter and its accent are two code points but one visible character; cutting
        // after the first would lose the accent.
        QTest::newRow("letter with a combining accent") << "Kosta" << QString::fromUtf8("A\xCC\x81nna")
                                                        << QString::fromUtf8("K. A\xCC\x81.");
        // The space before the second initial stays even when the last name gives nothing, so the
        // result begins with a space.
        QTest::newRow("empty last name") << "" << "Anna" << " A.";
    }
    void initialsTakeWholeCharacters() {
        QFETCH(QString, lastName);
        QFETCH(QString, firstName);
        CustomerModel customer;
        customer.lastName = lastName;
        customer.firstName = firstName;
        QTEST(order_view::customerInitials(customer), "initials");
    }

    void customerRows_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("titles");
        // Email is present but empty and Mobile is absent, and both are left out. The two amount
        // rows stay although the reply has no amounts, while the visit date, branch and number of
        // visits need a value.
        QTest::newRow("contact rows only when present and not empty")
            << QByteArray(R"({"Customer":{"LastName":"K","Email":"","Phone":"210","IsCompany":false,"Notes":"","Active":true}})")
            << QStringList{"PHONE", "LAST VISIT AMOUNT", "AVERAGE SPENT AMOUNT"};
        // The adjacent raw strings are joined into one JSON text; each piece has to end or begin
        // with the comma that separates the fields.
        QTest::newRow("every row")
            << QByteArray(R"({"Customer":{"LastName":"K","Email":"k@x","Phone":"210","Mobile":"69","IsCompany":false,"Notes":"","Active":true},)"
                          R"("LastVisitDTStamp":"2026-05-01T12:30:00","LastVisitBranchText":"Port","LastVisitAmount":12,)"
                          R"("NumberOfVisits":3,"AverageSpentAmount":9.5})")
            << QStringList{"EMAIL", "PHONE", "MOBILE", "LAST VISIT", "BRANCH", "LAST VISIT AMOUNT", "NUMBER OF VISITS",
                           "AVERAGE SPENT AMOUNT"};
    }
    void customerRows() {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, titles);
        const auto summary = CustomerOrderModel::fromJson(json::parse(reply.toStdString()));
        // Parsing can give no result, so this stops the test before the summary is dereferenced
        // below.
        QVERIFY(summary);
        QStringList shown;
        for (const auto &row : customer_data::rows(*summary, QStringLiteral("en"))) shown << row.title;
        QCOMPARE(shown, titles);
        // The reply without a number of visits also lacks the average, which is the last row; it
        // has to read as a formatted zero and not as an empty text.
        if (!summary->numberOfVisits)
            QCOMPARE(customer_data::rows(*summary, "en").back().text, string_helper::formatCurrency(0));
    }

    // A refresh asked while a fetch waits runs one more fetch after it, not one per change; the request
    // is cleared at the end.
    void refreshWhileFetchingRunsOneMore() {
        int answered = 0;
        // The 200 ms delay is longer than the five rounds of about 10 ms below, so the refreshes
        // are meant to fall within the first fetch.
        server.onPrefix("GET", "customer/GetCustomerInfo/", [&answered](const RecordedRequest &) {
            ++answered;
            return delayed({{"CustomerId", "cu-1"}, {"Customer", {{"LastName", "Kosta"}, {"IsCompany", true}, {"Notes", ""}, {"Active", true}}}}, 200);
        });
        auto *store = ServiceLocator::get<OrderSettingsViewModel>();
        CustomerDataState state;
        state.setCustomerId(QStringLiteral("cu-1"));
        // No QML engine creates this object, so the test makes the call that would normally follow
        // the setting of the properties. Progress must already be true when it returns.
        state.componentComplete();
        QVERIFY(state.progress());
        // Lowering and raising the flag again makes a new change in each round, so one fetch per
        // change would give clearly more than two requests.
        for (int i = 0; i < 5; ++i) {
            store->setShouldRefresh(true);
            QTest::qWait(10);
            store->setShouldRefresh(false);
            store->setShouldRefresh(true);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!state.progress(), 5000);
        // Progress has ended, but a needless third fetch could still start; the wait gives it time
        // to reach the server before the count. The two expected are the first fetch and one for
        // all the refreshes together.
        QTest::qWait(300);
        QCOMPARE(server.count("customer/GetCustomerInfo/cu-1"), 2);
        QVERIFY(!store->shouldRefresh());
        QVERIFY(state.hasCustomer());
        QCOMPARE(state.customerType(), QStringLiteral("company"));
        QCOMPARE(state.editCustomerId(), QStringLiteral("cu-1"));
    }

    // Another customer linked to the order: the panel fetches that one and EDIT hands it on; the answer for
    // the customer shown before, arriving late, is not shown.
    void newCustomerOfTheOrderIsFetched() {
        // The customer is taken from the last part of the path. The old one answers after 300 ms
        // and the new one after 20, so the old answer is still outstanding when the customer
        // changes.
        server.onPrefix("GET", "customer/GetCustomerInfo/", [](const RecordedRequest &r) {
            const std::string id = r.lastSegment().toStdString();
            const std::string name = id == "cu-old" ? "Papadopoulou" : "Smith";
            return delayed({{"CustomerId", id}, {"Customer", {{"LastName", name}, {"IsCompany", false}, {"Notes", ""}, {"Active", true}}}},
                           id == "cu-old" ? 300 : 20);
        });
        CustomerDataState state;
        state.setCustomerId(QStringLiteral("cu-old"));
        state.componentComplete();
        // Makes sure that the first request has reached the server before the change; otherwise
        // the late answer might never exist.
        QTRY_COMPARE(server.count("customer/GetCustomerInfo/cu-old"), 1);
        state.setCustomerId(QStringLiteral("cu-new"));
        QVERIFY(state.progress());
        // The old customer must not remain on show while the new one loads.
        QVERIFY(!state.hasCustomer());
        QTRY_VERIFY_WITH_TIMEOUT(!state.progress(), 5000);
        QCOMPARE(state.lastName(), QStringLiteral("Smith"));
        QCOMPARE(state.editCustomerId(), QStringLiteral("cu-new"));
        QCOMPARE(server.count("customer/GetCustomerInfo/cu-new"), 1);
        QTest::qWait(100);
        QCOMPARE(state.lastName(), QStringLiteral("Smith"));

        // Once shown, a later change fetches again at once.
        state.setCustomerId(QStringLiteral("cu-old"));
        // Progress rises inside the setter, without a second componentComplete, so there is no
        // moment in which the panel looks finished with the old data.
        QVERIFY(state.progress());
        QTRY_COMPARE_WITH_TIMEOUT(state.lastName(), QStringLiteral("Papadopoulou"), 5000);
        QCOMPARE(state.editCustomerId(), QStringLiteral("cu-old"));
    }

    // A failed fetch leaves the panel empty, not loading; a result after the panel has gone is dropped.
    void failureAndLateResult() {
        server.onPrefix("GET", "customer/GetCustomerInfo/",
                        [](const RecordedRequest &) { return ScriptedReply::json({{"ErrorCode", "E"}}, 500); });
        {
            // The block ends this panel's life before the second part begins, so only the new
            // panel below takes part in what follows.
            CustomerDataState state;
            state.setCustomerId(QStringLiteral("cu-1"));
            state.componentComplete();
            // A status of 500 has to end the loading as a success would; the checks below then
            // find no customer and no rows.
            QTRY_VERIFY(!state.progress());
            QVERIFY(!state.hasCustomer());
            QCOMPARE(state.rows()->count(), 0);
        }
        server.onPrefix("GET", "customer/GetCustomerInfo/",
                        [](const RecordedRequest &) { return delayed({{"Customer", {{"LastName", "Kosta"}, {"IsCompany", false}, {"Notes", ""}, {"Active", true}}}}, 150); });
        // Created on the heap so that the test can delete it in the middle of a request.
        auto *state = new CustomerDataState;
        state->setCustomerId(QStringLiteral("cu-2"));
        state->componentComplete();
        // Deleting is only meaningful once the server has the request and its answer is 150 ms
        // away.
        QTRY_COMPARE(server.count("customer/GetCustomerInfo/cu-2"), 1);
        delete state;
        // Outlasts the 150 ms delay, so the answer arrives when the panel no longer exists.
        QTest::qWait(400);
        // The order store outlives the panel, and its loading flag must fall even though nobody is
        // left to take the result.
        QVERIFY(!ServiceLocator::get<OrderViewModel>()->isLoadingCustomer());
    }
};

QTEST_MAIN(TestOrderInfo)
#include "tst_order_info.moc"
