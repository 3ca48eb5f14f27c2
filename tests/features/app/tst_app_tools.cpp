// The shift tools and the settings actions of the application store against the local test server: the
// requests they send, the notices they post, and what they store on the machine.
#include <QSignalSpy>
#include <QtTest>

#include "app_service.h"
#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "auth_utils.h"
#include "lang.h"
#include "secure_storage.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

// Each test scripts replies on the local server, runs one store action to its end with
// TestSupport::await, and then compares the requests received, the signals emitted and the values
// held or stored. The server, the store and the sign-in state are shared by all tests. QtTest
// calls initTestCase once and init before each test function and each data row, so storage,
// routes, recorded requests, sign-in and language start afresh. Other state in the store, such as
// the theme, the navigation list or the last notice, carries over, so a test that depends on it
// sets it first.
class TestAppTools : public QObject {
    Q_OBJECT

    TestServer server;
    // Both pointers come from ServiceLocator in initTestCase and are never deleted here.
    AppViewModel *app = nullptr;
    AuthStateManager *auth = nullptr;
    // The time has no seconds, yet requestBodies expects "2025-03-14T09:05:00": the seconds are
    // written out and no zone is added.
    const QDateTime date{QDate(2025, 3, 14), QTime(9, 5)};

private slots:
    // A failed check here makes QtTest skip all the test functions, which is right because each of
    // them needs the server address and both services.
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(server.start() != 0);
        app = ServiceLocator::get<AppViewModel>();
        auth = ServiceLocator::get<AuthStateManager>();
    }

    // Clearing comes first, then a signed-in session with the token "tok" that notices looks for
    // in the Authorization header.
    void init() {
        TestSupport::clearStorage();
        server.clearRoutes();
        server.clearRequests();
        auth->setApiUrl(server.baseUrl());
        auth->setToken(QStringLiteral("tok"));
        auth->setIsAuth(true);
        // Some tests switch to Greek, while others compare with English texts, so the language is
        // put back every time.
        Lang::instance().load(QStringLiteral("en"));
        // updateAppLanguageWithoutLanguagesChangesNothing relies on this, as it checks that no
        // default language is set at its end.
        app->setDefaultLanguage(std::nullopt);
    }

    void notices_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("deposit ok") << "User/CashierDeposit" << 200 << "success" << "Deposit action completed";
        QTest::newRow("deposit refused") << "User/CashierDeposit" << 400 << "error" << "Deposit action failed";
        QTest::newRow("fiscal ok") << "FiscalReport/PrintDailyFiscalReport" << 200 << "success" << "Printing completed";
        QTest::newRow("fiscal refused") << "FiscalReport/PrintDailyFiscalReport" << 500 << "error" << "Printing failed";
        // Status 0 here: a 200 whose body breaks off.
        QTest::newRow("deposit reply cut") << "User/CashierDeposit" << 0 << "error" << "Deposit action failed";
        // Status 1: a 200 whose body of 30 MB no one reads.
        QTest::newRow("deposit with a large body") << "User/CashierDeposit" << 1 << "success" << "Deposit action completed";
        QTest::newRow("fiscal with a large body") << "FiscalReport/PrintDailyFiscalReport" << 1 << "success" << "Printing completed";
    }

    // The path column picks the action, and the status column picks the kind of reply as well as
    // its HTTP status.
    void notices() {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QString, type);
        QFETCH(QString, message);
        // Status 1 has to be tested before the plain non-zero case, or it would be sent as an HTTP
        // status of 1. For example, 400 goes to json(true, 400), and 0 falls through to the reply
        // that is cut short.
        server.on("POST", path, status == 1 ? TestSupport::failedReply(QStringLiteral("30 MB"))
                                : status   ? ScriptedReply::json(true, status)
                                           : ScriptedReply::cut(200, "true", 1));
        QSignalSpy posted(app, &AppViewModel::snackMessageChanged);
        if (path == QLatin1String("User/CashierDeposit")) TestSupport::await(app->cashierDeposit(12.5));
        else TestSupport::await(app->fiscalReportPrint(date));
        // Exactly one notice per action: a second one, or none after a broken reply, fails the
        // row.
        QCOMPARE(posted.size(), 1);
        QCOMPARE(app->snackMessage()->type, type);
        QCOMPARE(app->snackMessage()->message, message);
        QCOMPARE(app->snackMessage()->duration, 4000);
        QCOMPARE(server.lastRequest(path)->header("Authorization"), QByteArray("Bearer tok"));
    }

    // The first comparison alone would also pass if Greek had not been loaded, since both sides
    // would then be English. The second one rules that out.
    void noticeFollowsTheLanguage() {
        server.on("POST", "User/CashierDeposit", ScriptedReply::json(true));
        Lang::instance().load(QStringLiteral("el"));
        TestSupport::await(app->cashierDeposit(5));
        QCOMPARE(app->snackMessage()->message, Lang::instance().tool_cashier_deposit_success());
        QVERIFY(app->snackMessage()->message != QLatin1String("Deposit action completed"));
    }

    // One empty array serves as the reply on all four routes, because here the bodies sent matter
    // more than the replies. lastRequest is read after each action, so the second deposit is
    // compared with its own body and not the first one's.
    void requestBodies() {
        for (const char *p : {"User/CashierDeposit", "FiscalReport/PrintDailyFiscalReport",
                              "FiscalReport/PrintRevenueByUser", "FiscalReport/RevenueByUser"})
            server.on("POST", p, ScriptedReply::json(json::array()));
        TestSupport::await(app->cashierDeposit(10));
        // A whole amount still goes out as a decimal number: 10 is sent as 10.0. The bodies are
        // compared byte for byte, so a change in number format or spacing fails here.
        QCOMPARE(server.lastRequest("User/CashierDeposit")->body, QByteArray(R"({"CashAmount":10.0})"));
        TestSupport::await(app->cashierDeposit(12.5));
        QCOMPARE(server.lastRequest("User/CashierDeposit")->body, QByteArray(R"({"CashAmount":12.5})"));
        TestSupport::await(app->fiscalReportPrint(date));
        QCOMPARE(server.lastRequest("FiscalReport/PrintDailyFiscalReport")->body,
                 QByteArray(R"({"Date":"2025-03-14T09:05:00"})"));
        QVERIFY(TestSupport::await(app->printRevenueByUser(date)));
        QCOMPARE(server.lastRequest("FiscalReport/PrintRevenueByUser")->body, QByteArray(R"({"Date":"2025-03-14T09:05:00"})"));
        const auto rows = TestSupport::await(app->revenueByUser(date));
        QVERIFY(rows);
        QVERIFY(rows->empty()); // an empty list, not none
        QCOMPARE(server.lastRequest("FiscalReport/RevenueByUser")->method, QString("POST"));
    }

    // The amounts mix a whole number, 12, and a fraction, 3.5, as JSON may carry either for the
    // same field.
    void revenueByUser() {
        server.on("POST", "FiscalReport/RevenueByUser",
                  ScriptedReply::json(json::array({{{"UserId", "u1"}, {"Firstname", "Maria"}, {"TotalAmount", 12}},
                                                   {{"UserId", "u2"}, {"Firstname", "Nikos"}, {"TotalAmount", 3.5}}})));
        const auto rows = TestSupport::await(app->revenueByUser(date));
        QVERIFY(rows);
        QCOMPARE(rows->size(), size_t(2));
        QCOMPARE((*rows)[0].firstName, std::optional<QString>("Maria"));
        QCOMPARE((*rows)[1].totalAmount, std::optional<double>(3.5));

        // Registering the path again replaces the good reply. A refused request must give no list
        // at all, which callers can tell from the empty list that requestBodies gets for an empty
        // array.
        server.on("POST", "FiscalReport/RevenueByUser", ScriptedReply::json({}, 500));
        QVERIFY(!TestSupport::await(app->revenueByUser(date)));
        server.on("POST", "FiscalReport/PrintRevenueByUser", ScriptedReply::json({}, 500));
        QVERIFY(!TestSupport::await(app->printRevenueByUser(date)));
    }

    // The refused logout has to run first, because the accepted one ends the session that the
    // first half checks.
    void endShiftSignsOutOnlyWhenAccepted() {
        QSignalSpy start(app, &AppViewModel::openStartScreen);
        QSignalSpy posted(app, &AppViewModel::snackMessageChanged);
        server.on("GET", "User/CashierLogout", ScriptedReply::json({{"ErrorCode", "Open receipts"}}, 409));
        TestSupport::await(app->endShift());
        QVERIFY(auth->isAuth());
        QCOMPARE(start.size(), 0);
        QCOMPARE(posted.size(), 1); // the user, still signed in, is told
        QCOMPARE(app->snackMessage()->type, QString("error"));
        QCOMPARE(app->snackMessage()->message, Lang::instance().error_action());

        server.on("GET", "User/CashierLogout", ScriptedReply::json(true));
        TestSupport::await(app->endShift());
        QCOMPARE(server.lastRequest("User/CashierLogout")->method, QString("GET"));
        QVERIFY(!auth->isAuth());
        // The spy has counted since the start of the test, so 1 means that only the accepted
        // logout opened the start screen.
        QCOMPARE(start.size(), 1);
    }

    // The stored list decides whether the id is added or removed. An id found there is taken out
    // of the stored list: {8, 0, 6} without 0 gives {8, 6} although the held list is empty. An id
    // not found there is appended to the held list: with {0, 1} stored and {6} held, 5 gives {6,
    // 5}.
    void updateActiveNav_data() {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<QVariantList>("held");
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariantList>("expected");
        // With nothing stored, the default list stands in. It contains 21, so the call removes it
        // and leaves the other six.
        QTest::newRow("default holds 21") << QVariant() << QVariantList{} << 21 << QVariantList{0, 1, 6, 7, 8, 9};
        QTest::newRow("append to held") << QVariant(QVariantList{0, 1}) << QVariantList{0, 1} << 5 << QVariantList{0, 1, 5};
        QTest::newRow("append goes to the held list") << QVariant(QVariantList{0, 1}) << QVariantList{6} << 5 << QVariantList{6, 5};
        // A stored list that is empty counts as stored, so the defaults are not used. The held 0
        // is dropped too, and the result is just {4}.
        QTest::newRow("stored empty") << QVariant(QVariantList{}) << QVariantList{0} << 4 << QVariantList{4};
        QTest::newRow("remove keeps order") << QVariant(QVariantList{8, 0, 6}) << QVariantList{} << 0 << QVariantList{8, 6};
    }

    void updateActiveNav() {
        QFETCH(QVariant, stored);
        QFETCH(QVariantList, held);
        QFETCH(int, id);
        QFETCH(QVariantList, expected);
        // The data columns carry QVariantList, while the store and SecureStorage work with
        // QList<int>.
        auto toList = [](const QVariantList &v) {
            QList<int> l;
            for (const auto &x : v) l << x.toInt();
            return l;
        };
        if (stored.isValid()) {
            // The empty list is written straight into the preferences as "[]", which keeps it
            // distinct from a missing key, the case of an invalid variant.
            if (stored.toList().isEmpty()) TestSupport::preferences()->setValue(QStringLiteral("nav"), QStringLiteral("[]"));
            else SecureStorage().setNav(toList(stored.toList()));
        }
        app->setActiveNavItems(toList(held));
        // The task is kept instead of awaited at once, so that the loading flag can be seen while
        // the work is still under way. The flag must already be set when the call returns.
        auto task = app->updateActiveNav(id);
        QVERIFY(app->isLoading());
        TestSupport::await(std::move(task));
        QVERIFY(!app->isLoading());
        QCOMPARE(app->activeNavItems(), std::optional<QList<int>>(toList(expected)));
        // The new list must be both held by the store and written to storage, or the two would
        // disagree at the next toggle.
        QCOMPARE(SecureStorage().getNav(), toList(expected));
    }

    void updateAppLanguage_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("reload"); // the request the page reload sends, "" for none
        QTest::addColumn<int>("page");
        QTest::newRow("tables") << "dineIn" << "TableCategory/GetAll" << 0;
        QTest::newRow("takeaway") << "Takeaway" << "ProductCategory/GetAll" << 1;
        QTest::newRow("receipts") << "Αποδείξεις" << "" << 6;
    }

    void updateAppLanguage() {
        QFETCH(QString, mode);
        QFETCH(QString, reload);
        QFETCH(int, page);
        server.on("GET", "TableCategory/GetAll", ScriptedReply::json(json::array()));
        server.on("GET", "ProductCategory/GetAll", ScriptedReply::json(json::array()));
        server.on("GET", "Initialize",
                  ScriptedReply::json({{"Languages", json::array({{{"Key", "EN"}, {"Value", 1}}, {{"Key", "EL"}, {"Value", 2}}})}}));
        // The language list has to be loaded first, since updateAppLanguage(2) finds its language
        // there: id 2 has the key "EL", which becomes the code "el".
        TestSupport::await(app->getInitialData());
        app->setIsMobile(false);
        app->setModeValue(mode);
        // Tables and takeaway start from page 3, so ending on 0 or 1 proves that the page was
        // changed. Receipts start on 6 and must stay there.
        app->setSelectedIndexValue(page == 6 ? 6 : 3);
        // getInitialData has sent requests of its own, which would break the count of zero
        // expected for receipts.
        server.clearRequests();

        QSignalSpy loading(app, &AppViewModel::isLoadingChanged);
        TestSupport::await(app->updateAppLanguage(2));
        // At least one change to loading and one back; the reload may add more.
        QVERIFY(loading.size() >= 2);
        QVERIFY(!app->isLoading());
        QCOMPARE(Lang::instance().localeName(), QString("el"));
        QCOMPARE(app->defaultLanguage()->code, std::optional<QString>("el"));
        QCOMPARE(auth_utils::getLang().id, std::optional<QString>("2"));
        QCOMPARE(app->selectedIndex(), page);
        if (reload.isEmpty()) {
            QCOMPARE(server.requests().size(), size_t(0));
        } else {
            const auto *req = server.lastRequest(reload);
            QVERIFY(req);
            QCOMPARE(req->query, QString("lng=2")); // the new language at once
        }
    }

    // With an empty list, id 2 matches no language, so both the loaded texts and the default
    // language must stay as init left them.
    void updateAppLanguageWithoutLanguagesChangesNothing() {
        server.on("GET", "Initialize", ScriptedReply::json({{"Languages", json::array()}}));
        TestSupport::await(app->getInitialData());
        TestSupport::await(app->updateAppLanguage(2));
        QCOMPARE(Lang::instance().localeName(), QString("en"));
        QVERIFY(!app->defaultLanguage());
    }

    void toggleThemeTwice() {
        // The store is shared and init does not reset its theme, so the starting side is fixed
        // here.
        app->setIsDark(false);
        app->toggleTheme();
        QVERIFY(app->isDark());
        QCOMPARE(auth_utils::getTheme(), QString("dark"));
        app->toggleTheme();
        QVERIFY(!app->isDark());
        QCOMPARE(auth_utils::getTheme(), QString("light"));
    }

    // Until the stored preferences are read the screens lay out with the store's own starting values, not the
    // machine's stored defaults.
    void preferencesBeforeTheyAreRead() {
        // A new store is needed because the shared one may have read its preferences already.
        AppViewModel fresh;
        const PreferencesModel p = fresh.preferences();
        QCOMPARE(p.leftColumnWidth, std::optional<double>(300));
        QCOMPARE(p.rightColumnWidth, std::optional<double>(300));
        QCOMPARE(p.categorySize, std::optional<double>(90));
        QCOMPARE(p.itemSize, std::optional<double>(90));
        QCOMPARE(p.categoryFontSize, std::optional<double>(13));
        QCOMPARE(p.itemIconSize, std::optional<double>(35));
        QCOMPARE(p.itemFontSize, std::optional<double>(13));
        QCOMPARE(p.topNavFontSize, std::optional<double>(16));
        QVERIFY(!p.extrasFontSize);
        QVERIFY(!p.orderItemScale);
        QCOMPARE(p.categoryIsBold, std::optional<bool>(false));
        QCOMPARE(p.productIsUppercase, std::optional<bool>(false));

        TestSupport::await(fresh.getPreferences());
        // init has emptied the storage, so reading it yields the defaults, which replace the
        // starting values checked above.
        QCOMPARE(fresh.preferences(), SecureStorage::defaultPreferences());
    }

    void settingsAreStoredAndHeld() {
        PreferencesModel prefs = SecureStorage::defaultPreferences();
        prefs.itemSize = 120;
        QSignalSpy changed(app, &AppViewModel::preferencesChanged);
        TestSupport::await(app->setPreferences(prefs));
        QCOMPARE(app->preferences(), prefs);
        // Reading through a new SecureStorage shows that the values were written and not merely
        // held by the store.
        QCOMPARE(SecureStorage().getPreferences(), prefs);
        QCOMPARE(changed.size(), 1);

        AppSettingsModel settings = SecureStorage::defaultAppSettings();
        settings.autoAdd = false;
        TestSupport::await(app->setAppSettings(settings));
        QCOMPARE(app->appSettings(), settings);
        QCOMPARE(SecureStorage().getAppSettings(), settings);
    }

    // The signal must fire even when the new notice equals the current one; a setter that skips
    // equal values would swallow the repeat. No duration is passed, so 4000 is the default.
    void sameNoticeTwiceIsAnnouncedTwice() {
        QSignalSpy posted(app, &AppViewModel::snackMessageChanged);
        app->postNotice(QStringLiteral("Saved"), QStringLiteral("info"));
        app->postNotice(QStringLiteral("Saved"), QStringLiteral("info"));
        QCOMPARE(posted.size(), 2);
        QCOMPARE(app->snackMessage()->duration, 4000);
    }

    // The expected JSON is compared as bytes, so key order and spelling count, including the small
    // b in "branchName". Absent names and setting fields come out as null, null rights become an
    // empty array, and the numeric right 7 becomes the string "7".
    void signInRecord_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("json"); // empty: no record
        QTest::newRow("full") << QByteArray(R"({"AccessToken":"t","UserSettings":[{"Key":"Theme","Value":"dark"}],"UserRights":["A",7],"FullName":"M","BranchName":"B"})")
                              << QByteArray(R"({"FullName":"M","branchName":"B","AccessToken":"t","UserSettings":[{"Key":"Theme","Value":"dark","IsEditable":null,"SettingCategory":null,"SettingType":null,"AllowNullValue":null,"PossibleValues":null}],"UserRights":["A","7"]})");
        QTest::newRow("no rights, no names") << QByteArray(R"({"AccessToken":"t","UserRights":null})")
                                             << QByteArray(R"({"FullName":null,"branchName":null,"AccessToken":"t","UserSettings":[],"UserRights":[]})");
        QTest::newRow("no token") << QByteArray(R"({"UserRights":[]})") << QByteArray();
        QTest::newRow("not an object") << QByteArray(R"([1])") << QByteArray();
    }

    void signInRecord() {
        QFETCH(QByteArray, reply);
        // Inside this function the name hides the json type, so it means the expected bytes here.
        QFETCH(QByteArray, json);
        // The reply is sent as raw text, so that input such as [1] reaches the sign-in code
        // exactly as written in the row.
        server.on("POST", "User/loginWithPin", ScriptedReply::text(reply, 200, "application/json"));
        const auto model = TestSupport::await(appService().login("d", "n", "1234"));
        // A record must exist exactly when the row expects one. A reply that is not an object ends
        // with the same error as one without a token.
        QCOMPARE(model.has_value(), !json.isEmpty());
        if (model) QCOMPARE(QByteArray::fromStdString(model->toJson().dump()), json);
        else QCOMPARE(auth->authError(), QString("no access token"));
    }
};

// These tests need an event loop but no windows, so a QCoreApplication is enough. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestAppTools)
#include "tst_app_tools.moc"
