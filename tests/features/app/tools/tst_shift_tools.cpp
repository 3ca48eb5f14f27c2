// The shift tools' rules and the revenue-by-user report against the local test server: what the deposit keys
// make of the amount, the days the date choice offers, the fiscal date sent, and which answer the report shows.
#include <QSignalSpy>
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "format_helpers.h"
#include "lang.h"
#include "shift_tools.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

// Pure rules such as the deposit keys, the pickable days and the cent sums are called directly;
// deposits, prints and searches go through AppViewModel or RevenueByUserState to a TestServer
// whose routes each test scripts. The server, app and auth last for the whole run, so init() puts
// storage, routes, recorded requests and the session back before each test function and data row.
// A route has to be scripted before the call that uses it. The report tests each build their own
// RevenueByUserState, so no rows or totals pass from one to the next.
class TestShiftTools : public QObject {
    Q_OBJECT

    TestServer server;
    AppViewModel *app = nullptr;
    AuthStateManager *auth = nullptr;

    // The last name is fixed and the credit, deposit and IRIS amounts are left out on purpose:
    // tests expect "Demo Maria" as the user and zero in the columns that are absent.
    static json row(const char *name, double total, double card, double cash, double tip) {
        return {{"NumberOfReceipt", 3}, {"Date", "2025-03-14T00:00:00"}, {"Firstname", name}, {"Lastname", "Demo"},
                {"TotalAmount", total}, {"CardAmount", card}, {"CashAmount", cash}, {"TipAmount", tip}};
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(server.start() != 0);
        app = ServiceLocator::get<AppViewModel>();
        auth = ServiceLocator::get<AuthStateManager>();
    }

    // Signs in by setting the token and the flag directly, so no login request lands in the
    // server's record and counts start at zero.
    void init() {
        TestSupport::clearStorage();
        server.clearRoutes();
        server.clearRequests();
        auth->setApiUrl(server.baseUrl());
        auth->setToken(QStringLiteral("tok"));
        auth->setIsAuth(true);
        Lang::instance().load(QStringLiteral("en"));
    }

    // The amount is a string of digits in cents that starts as "0" and keeps that zero: keys 1 2 3
    // 4 give "01234", read as 1234 cents, or 12.34 euros.
    void depositKeys_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("euros");
        QTest::newRow("1 2 3 4") << QStringList{"1", "2", "3", "4"} << "01234" << 12.34;
        QTest::newRow("50 key") << QStringList{"quick2"} << "5000" << 50.0;
        // A quick key replaces what was typed instead of adding to it: "07" becomes "10000", with
        // the 7 gone.
        QTest::newRow("100 key after digits") << QStringList{"7", "quick3"} << "10000" << 100.0;
        // A quick key without a value leaves the amount as it was, so "05" stays 5 cents.
        QTest::newRow("blank first quick key") << QStringList{"5", "quick1"} << "05" << 0.05;
        QTest::newRow("nothing typed") << QStringList{} << "0" << 0.0;
        // "0" grows to "03", then "0300" as 00 adds two digits at once; backspace takes one
        // character off and leaves "030", 30 cents.
        QTest::newRow("00 and backspace") << QStringList{"3", "00", "back"} << "030" << 0.30;
        QTest::newRow("C clears") << QStringList{"9", "9", "C"} << "0" << 0.0;
        // Nine digits after the leading zeros are the limit. The tenth key changes nothing,
        // neither dropping an earlier digit nor clearing the amount.
        QTest::newRow("cap: a tenth digit is ignored")
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "1"} << "0123456789" << 1234567.89;
        // With eight digits typed, 00 would make ten, so it is refused whole and not cut down to a
        // single zero. The 9 that follows still fits as the ninth digit.
        QTest::newRow("cap: 00 that would pass it is ignored")
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "00", "9"} << "0123456789" << 1234567.89;
        // The text is eleven characters long here and still accepts the 1, because the limit
        // counts from the first digit that is not zero.
        QTest::newRow("cap: leading zeros do not count") << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}
                                                         << "00000000001" << 0.01;
    }

    void depositKeys() {
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(double, euros);
        QString amount = QStringLiteral("0");
        // An empty result means the key is ignored, so the amount so far has to be kept.
        for (const QString &key : keys)
            if (const auto next = shift_tools::depositKey(amount, key)) amount = *next;
        QCOMPARE(amount, text);
        // QCOMPARE allows doubles a tiny relative difference, which is enough for 12.34; where 0.0
        // is expected it leaves no room, so the cleared amount must give exactly zero.
        QCOMPARE(ShiftTools::depositEuros(amount), euros);
    }

    void depositPostsTheEuros() {
        server.on("POST", "User/CashierDeposit", ScriptedReply::json(true));
        QString amount = QStringLiteral("0");
        // The result is dereferenced unchecked, which holds only because four digits stay below
        // the nine-digit limit; a refused key would give an empty optional.
        for (const QString key : {"1", "2", "3", "4"}) amount = *shift_tools::depositKey(amount, key);
        TestSupport::await(app->cashierDeposit(ShiftTools::depositEuros(amount)));
        // Compared byte for byte: the amount goes out as a JSON number in euros, not as cents or
        // text, with no other field beside it.
        QCOMPARE(server.lastRequest("User/CashierDeposit")->body, QByteArray(R"({"CashAmount":12.34})"));
    }

    void pickerDays_data() {
        QTest::addColumn<bool>("upToToday");
        QTest::addColumn<int>("lastOffset");
        QTest::newRow("fiscal report: up to today") << true << 0;
        QTest::newRow("revenue by user: a year ahead") << false << 356;
    }

    // The reach is 356 days: from 2026-02-28 it goes back to 2025-03-09 and, where later days are
    // allowed, forward to 2027-02-19.
    void pickerDays() {
        QFETCH(bool, upToToday);
        QFETCH(int, lastOffset);
        const QDate today(2026, 2, 28);
        QCOMPARE(shift_tools::firstPickableDay(today), today.addDays(-356));
        QCOMPARE(shift_tools::lastPickableDay(today, upToToday), today.addDays(lastOffset));
        // This form takes no date and reads the clock itself, returning ISO text, so it is held
        // against the real current day and not the fixed one above.
        QCOMPARE(ShiftTools::lastPickableDay(upToToday), QDate::currentDate().addDays(lastOffset).toString(Qt::ISODate));
    }

    void fiscalDateSent_data() {
        QTest::addColumn<QDateTime>("selected");
        QTest::addColumn<QByteArray>("body");
        // The dialog starts from the moment it was made; a pick gives that day at midnight.
        QTest::newRow("no pick") << QDateTime(QDate(2025, 3, 14), QTime(17, 4, 33)) << QByteArray(R"({"Date":"2025-03-14T17:04:33"})");
        QTest::newRow("picked") << shift_tools::pickedDay(QDate(2025, 3, 9)) << QByteArray(R"({"Date":"2025-03-09T00:00:00"})");
    }

    // The date goes out as plain local time to the second, without a zone suffix or milliseconds.
    void fiscalDateSent() {
        QFETCH(QDateTime, selected);
        QFETCH(QByteArray, body);
        server.on("POST", "FiscalReport/PrintDailyFiscalReport", ScriptedReply::json(true));
        TestSupport::await(app->fiscalReportPrint(selected));
        QCOMPARE(server.lastRequest("FiscalReport/PrintDailyFiscalReport")->body, body);
    }

    // Amounts arrive as doubles while totals are kept as whole cents, so binary rounding must not
    // leak into a sum: 0.1 + 0.2 + 0.7 has to be exactly 100.
    void totalsInCents_data() {
        QTest::addColumn<QList<double>>("amounts"); // one total per row
        QTest::addColumn<qint64>("cents");
        QTest::newRow("two rows") << QList<double>{12.5, 3.25} << qint64(1575);
        QTest::newRow("tenths that do not add up in binary") << QList<double>{0.1, 0.2, 0.7} << qint64(100);
        // The round brackets matter: they make a thousand copies of 0.01, where braces would make
        // a list of the two numbers 1000 and 0.01.
        QTest::newRow("many small amounts") << QList<double>(1000, 0.01) << qint64(1000);
        QTest::newRow("no rows") << QList<double>{} << qint64(0);
    }

    void totalsInCents() {
        QFETCH(QList<double>, amounts);
        QFETCH(qint64, cents);
        std::vector<RevenueByUserModel> rows;
        for (double a : amounts) {
            RevenueByUserModel r;
            r.totalAmount = a;
            r.tipAmount = a;
            rows.push_back(r); // every other amount absent, read as 0
        }
        const auto sums = shift_tools::revenueTotalsInCents(rows);
        // There are seven sums even for no rows. The size is checked first because a failed
        // QCOMPARE leaves the function before the lines below index into the vector.
        QCOMPARE(sums.size(), size_t(7));
        // Position 0 holds the total, 1 the card amount and 6 the tips; only the first and last
        // were filled, so a shifted column would show at once.
        QCOMPARE(sums[0], cents);
        QCOMPARE(sums[1], qint64(0));
        QCOMPARE(sums[6], cents);
    }

    void reportShowsRowsAndTotals() {
        server.on("POST", "FiscalReport/RevenueByUser",
                  ScriptedReply::json(json::array({row("Maria", 10.1, 4.05, 6.05, 1), row("Nikos", 0.2, 0, 0.2, 0.5)})));
        RevenueByUserState state;
        QVERIFY(!state.hasRows());
        QVERIFY(!state.isLoading());
        QCOMPARE(server.count("FiscalReport/RevenueByUser"), 0); // opening loads nothing
        TestSupport::await(state.getRevenueData(shift_tools::pickedDay(QDate(2025, 3, 14))));
        QVERIFY(!state.isLoading());
        QCOMPARE(state.rows()->count(), 2);
        const QModelIndex first = state.rows()->index(0);
        QCOMPARE(first.data(RevenueRowsModel::NumberOfReceiptRole).toString(), QString("3"));
        // The last name comes first in the user column.
        QCOMPARE(first.data(RevenueRowsModel::UserRole).toString(), QString("Demo Maria"));
        // CreditAmount is not in the reply at all and still shows as a formatted zero, not as an
        // empty cell.
        QCOMPARE(first.data(RevenueRowsModel::CreditRole).toString(), string_helper::formatCurrency(0));
        // Total 10.1 + 0.2 = 1030 cents, card 4.05 + 0 = 405, cash 6.05 + 0.2 = 625, three absent
        // columns at 0, tips 1 + 0.5 = 150.
        QCOMPARE(state.totalsInCents(), (std::vector<qint64>{1030, 405, 625, 0, 0, 0, 150}));
        QCOMPARE(state.totals().size(), 7);
        QCOMPARE(state.totals().first(), string_helper::formatCurrency(10.3));

        // Scripting the same route again replaces its answer, so the second search gets an empty
        // list.
        server.on("POST", "FiscalReport/RevenueByUser", ScriptedReply::json(json::array()));
        TestSupport::await(state.getRevenueData(QDateTime::currentDateTime()));
        QVERIFY(!state.hasRows());
        // An empty day clears the totals altogether; it does not show seven zeros.
        QVERIFY(state.totals().isEmpty());
        QVERIFY(!state.isLoading());
    }

    // A failed search says so and keeps the rows and totals shown; SEARCH asks again.
    void failedSearchKeepsTheRows_data() {
        QTest::addColumn<QString>("failure");
        for (const QString &name : TestSupport::failureNames()) QTest::newRow(qPrintable(name)) << name;
        // A reply that arrives well but holds an object where a list belongs counts as a failure
        // too.
        QTest::newRow("not a list") << QStringLiteral("object");
    }
    void failedSearchKeepsTheRows() {
        QFETCH(QString, failure);
        server.on("POST", "FiscalReport/RevenueByUser", ScriptedReply::json(json::array({row("Maria", 10.1, 4.05, 6.05, 1)})));
        RevenueByUserState state;
        state.search();
        QTRY_VERIFY(state.hasRows());
        // Clears the notice, so the one compared below can only come from the failing search.
        app->setSnackMessage(SnackMessageModel{});
        server.on("POST", "FiscalReport/RevenueByUser",
                  failure == QLatin1String("object") ? ScriptedReply::json({{"Firstname", "Maria"}}) : TestSupport::failedReply(failure));
        // Forgets the first, successful search, so the count below covers the failing one alone.
        server.clearRequests();
        state.search();
        // 30 MB take a while to arrive and be read on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(!state.isLoading(), 30000);
        QVERIFY(server.count("FiscalReport/RevenueByUser") >= 1); // a dropped connection is tried again once by the network layer
        QCOMPARE(TestSupport::noticeText(), TestSupport::errorNotice());
        QCOMPARE(state.rows()->count(), 1);
        QCOMPARE(state.rows()->index(0).data(RevenueRowsModel::UserRole).toString(), QString("Demo Maria"));
        QCOMPARE(state.totalsInCents()[0], qint64(1010));
    }

    // A row that names no one and holds no figure is no row; a row that does not read is left out too.
    void emptyRowsAreLeftOut() {
        // Every field is present but null, which must count the same as a field that is absent.
        json nulls = json::object();
        for (const char *key : {"UserId", "Firstname", "Lastname", "DisplayName", "NumberOfReceipt", "Date", "TotalAmount",
                                "CashAmount", "CardAmount", "CreditAmount", "DepositAmount", "IrisAmount", "TipAmount"})
            nulls[key] = nullptr;
        server.on("POST", "FiscalReport/RevenueByUser",
                  ScriptedReply::json(json::array({nulls, row("Maria", 1, 0, 1, 0), json::object(), {{"TotalAmount", "x"}},
                                                   {{"Firstname", "Nikos"}}})));
        RevenueByUserState state;
        TestSupport::await(state.getRevenueData(QDateTime::currentDateTime()));
        // Of the five entries Maria and Nikos remain: a name alone is enough to keep a row, and
        // one unreadable entry does not cost the rest of the list.
        QCOMPARE(state.rows()->count(), 2);
        // Nikos has no last name, so the joined name may carry a blank at its edge; trimming
        // leaves that open.
        QCOMPARE(state.rows()->index(1).data(RevenueRowsModel::UserRole).toString().trimmed(), QString("Nikos"));
    }

    // Two searches overlap and the older day's answer comes last: the newer day's rows stay.
    void onlyTheLatestSearchIsShown() {
        // The answer depends on the day asked for, with different names and totals (1 or 2), so
        // both the rows and the sums tell which search is shown.
        server.on("POST", "FiscalReport/RevenueByUser", [](const RecordedRequest &r) {
            const bool older = r.json()["Date"] == "2025-03-13T00:00:00";
            ScriptedReply reply = ScriptedReply::json(json::array({row(older ? "Older" : "Newer", older ? 1 : 2, 0, 0, 0)}));
            reply.delayMs = older ? 400 : 0;
            return reply;
        });
        RevenueByUserState state;
        // Picking a day starts its search at once, so the loading state is already set on the next
        // line.
        state.pickDay(QStringLiteral("2025-03-13"));
        QVERIFY(state.isLoading());
        state.pickDay(QStringLiteral("2025-03-14"));
        QCOMPARE(state.selectedDate(), shift_tools::pickedDay(QDate(2025, 3, 14)));
        QTRY_VERIFY(state.hasRows());
        // Loading ends with the newer answer, although the older one is held back for 400 ms.
        QVERIFY(!state.isLoading());
        // Both requests must have reached the server, or waiting for the late answer would prove
        // nothing.
        QTRY_COMPARE(server.count("FiscalReport/RevenueByUser"), 2);
        QTest::qWait(600); // the older answer has arrived by now
        QCOMPARE(state.rows()->count(), 1);
        QCOMPARE(state.rows()->index(0).data(RevenueRowsModel::UserRole).toString(), QString("Demo Newer"));
        QCOMPARE(state.totalsInCents()[0], qint64(200));
    }

    // The print tells its outcome as the fiscal report's print does; its answer's body is not read.
    void printSendsTheSelectedDay_data() {
        QTest::addColumn<QString>("failure"); // empty: printed
        QTest::addColumn<QString>("shown");
        QTest::newRow("printed") << QString() << "success|Printing completed|4000";
        // The oversized body that fails a search does no harm here, as the print goes by the
        // status of the answer.
        QTest::newRow("printed, with a body no one reads") << "30 MB" << "success|Printing completed|4000";
        for (const char *name : {"500", "401", "reset"})
            QTest::newRow(name) << QString::fromLatin1(name) << "error|Printing failed|4000";
    }
    void printSendsTheSelectedDay() {
        QFETCH(QString, failure);
        QFETCH(QString, shown);
        server.on("POST", "FiscalReport/PrintRevenueByUser",
                  failure.isEmpty() ? ScriptedReply::json(true) : TestSupport::failedReply(failure));
        // Picking a day also searches, so that request needs an answer of its own before the
        // print.
        server.on("POST", "FiscalReport/RevenueByUser", ScriptedReply::json(json::array()));
        RevenueByUserState state;
        state.pickDay(QStringLiteral("2025-01-02"));
        // The search has to finish before the notice is cleared, so that only the print can set
        // the text compared below.
        QTRY_VERIFY(!state.isLoading());
        app->setSnackMessage(SnackMessageModel{});
        state.print();
        QTRY_COMPARE(TestSupport::noticeText(), shown);
        QVERIFY(server.count("FiscalReport/PrintRevenueByUser") >= 1); // a dropped connection is tried again once by the network layer
        QCOMPARE(server.lastRequest("FiscalReport/PrintRevenueByUser")->body, QByteArray(R"({"Date":"2025-01-02T00:00:00"})"));
    }
};

QTEST_GUILESS_MAIN(TestShiftTools)
#include "tst_shift_tools.moc"
