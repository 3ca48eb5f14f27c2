// The road from the start screen to the main screen and back, against the local test server: start-up
// steps and their waits, the server address, PIN sign-in outcomes, the branch settings of the initial data,
// sign-out and the application reset.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "auth_utils.h"
#include "enums.h"
#include "lang.h"
#include "secure_storage.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// Plays the server's side of start-up, sign-in and reset with scripted JSON and checks three
// places after each call: the state in auth and app, what was written to storage, and the requests
// the server received. The helpers at the top build the replies: settings go into a user group,
// groups into the branch settings, and those into the initial data beside the list of languages.
// The app and auth objects are shared by all tests, so init() takes every field back to its
// signed-out value. Tests that watch a sequence in progress hold its task; the others await it to
// the end.
json signInReply(const char *token = "tok-1") {
    return {{"AccessToken", token},
            {"UserSettings", json::array({{{"Key", "Theme"}, {"Value", "light"}}})},
            {"UserRights", json::array({"ShowRevenueByUser"})},
            {"FullName", "Maria Cashier"},
            {"BranchName", "Harbour Street"}};
}

json userGroup(json settings) { return {{"SettingCategory", "User"}, {"Settings", std::move(settings)}}; }
// Values mostly travel as text, even numbers: a language id is "2", not 2.
json setting(const char *key, json value) { return {{"Key", key}, {"Value", std::move(value)}}; }

// The language list ties ids to codes, so a branch setting of "2" resolves to EL and then to the
// "el" texts. An id outside 1 to 3 resolves to nothing.
json initialData(json branchSettings) {
    return {{"BranchSettings", std::move(branchSettings)},
            {"Languages", json::array({{{"Key", "EN"}, {"Value", 1}}, {{"Key", "EL"}, {"Value", 2}},
                                       {{"Key", "ES"}, {"Value", 3}}})}};
}
} // namespace

class TestAppSignIn : public QObject {
    Q_OBJECT

    TestServer server;
    AppViewModel *app = nullptr;
    AuthStateManager *auth = nullptr;

    // Answers the three requests a complete sign-in makes. The two capabilities differ, so a
    // mix-up between them would show, and language 2 differs from the English that init() loads.
    void scriptHappyServer() {
        server.on("POST", "User/loginWithPin", ScriptedReply::json(signInReply()));
        server.on("GET", "User/GetUserCapabilities", ScriptedReply::json({{"EndOfShift", true}, {"CashierDeposit", false}}));
        server.on("GET", "Initialize",
                  ScriptedReply::json(initialData(json::array({userGroup(json::array({setting("Language", "2")}))}))));
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(server.start() != 0);
        app = ServiceLocator::get<AppViewModel>();
        auth = ServiceLocator::get<AuthStateManager>();
    }

    // The sign-in step itself is not reset here; tests that depend on the step before the call set
    // it themselves. A step message of -1 means none.
    void init() {
        TestSupport::clearStorage();
        server.clearRoutes();
        server.clearRequests();
        auth->setApiUrl(server.baseUrl());
        auth->setToken(QString());
        auth->setIsAuth(false);
        auth->setAuthError(QString());
        auth->setStepMessage(-1);
        app->setDefaultLanguage(std::nullopt);
        app->setCardPaymentTimeLimit(std::nullopt);
        app->setShowEndOfShift(false);
        app->setShowCashierDeposit(false);
        Lang::instance().load(QStringLiteral("en"));
    }

    // ---- start-up

    void startWithoutAddressAsksForOneAfterASecond() {
        QElapsedTimer clock;
        clock.start();
        // The task is held, not awaited, so the steps can be watched while the sequence is still
        // running. The first step is set before the call returns.
        auto task = app->initAuth();
        QCOMPARE(auth->step(), int(AuthSteps::apiUrl));
        QTRY_COMPARE_WITH_TIMEOUT(auth->step(), int(AuthSteps::setApiUrl), 3000);
        QVERIFY(clock.elapsed() >= 900); // coarse timers may fire 5% early
        QVERIFY(auth->apiUrl().isNull());
        QCOMPARE(auth->stepMessage(), -1);
        // Long enough to cover the half-second pause that leads on to the PIN step when an address
        // is stored; without one the sequence must stay here.
        QTest::qWait(700);
        QCOMPARE(auth->step(), int(AuthSteps::setApiUrl));
    }

    // Two pauses are checked: the address is reported valid after about 1000 ms with the step
    // unchanged, and the PIN step follows 500 ms later. The lower bounds of 900 and 1400 ms leave
    // room for early timers.
    void startWithAddressShowsThePinStepHalfASecondLater() {
        // Written to storage, since that is where the start-up looks for the address.
        auth_utils::setApiUrl(server.baseUrl());
        QElapsedTimer clock;
        clock.start();
        auto task = app->initAuth();
        QTRY_COMPARE_WITH_TIMEOUT(auth->stepMessage(), int(AuthMessages::apiUrlValid), 3000);
        QVERIFY(clock.elapsed() >= 900); // coarse timers may fire 5% early
        QCOMPARE(auth->step(), int(AuthSteps::apiUrl));
        QCOMPARE(auth->apiUrl(), server.baseUrl());
        QTRY_COMPARE_WITH_TIMEOUT(auth->step(), int(AuthSteps::login), 3000);
        QVERIFY(clock.elapsed() >= 1400);
    }

    // The window may close during the start-up pauses: the sequence ends with the store, at once, instead of
    // waiting on a timer that no event loop will fire, and no step follows afterwards.
    void startUpEndsWhenTheStoreGoes() {
        auth_utils::setApiUrl(server.baseUrl());
        // A store of its own, because the shared one must outlive this test. Both report to the
        // same auth object, which is how the steps are seen after the store is gone.
        auto *store = new AppViewModel;
        auto task = store->initAuth();
        QVERIFY(!task.isReady());
        delete store;
        // Checked straight after the delete with no event loop in between, so the task has to be
        // finished by the destruction itself.
        QVERIFY(task.isReady());
        // Longer than both pauses together, 1500 ms, so a timer that was left behind would have
        // fired and moved the step.
        QTest::qWait(1700);
        QCOMPARE(auth->step(), int(AuthSteps::apiUrl));
        QCOMPARE(auth->stepMessage(), -1);
    }

    void startReadsMachineSettings() {
        auth_utils::setTheme(QStringLiteral("dark"));
        // The stored code is in capitals, as the server sends it, while the texts load under "el".
        auth_utils::setLang(QStringLiteral("EL"), QStringLiteral("2"));
        // Starts from light, so the dark mode below can only come from the stored theme.
        app->setIsDark(false);
        TestSupport::await(app->initAuth());
        QVERIFY(app->isDark());
        QCOMPARE(app->version(), QString("3.0.0"));
        QVERIFY(app->defaultLanguage());
        QCOMPARE(app->defaultLanguage()->id, std::optional<QString>("2"));
        QCOMPARE(Lang::instance().localeName(), QString("el"));
        QCOMPARE(auth->deviceName(), QString("test-device"));

        // A language with a code but no id is ignored.
        TestSupport::clearStorage();
        app->setDefaultLanguage(std::nullopt);
        Lang::instance().load(QStringLiteral("en"));
        // Writes the code alone, straight into the preferences, to get the half-filled state that
        // setLang() with its two values does not produce.
        TestSupport::preferences()->setValue(QStringLiteral("langCode"), QStringLiteral("el"));
        TestSupport::await(app->initAuth());
        QVERIFY(!app->defaultLanguage());
        QCOMPARE(Lang::instance().localeName(), QString("en"));
    }

    void deviceIdIsMadeOnceAndSurvivesTheReset() {
        TestSupport::await(app->initAuth());
        const QString id = auth->deviceId();
        // 36 characters are 32 hex digits and 4 dashes, so the id is stored without braces. The
        // next line checks that it is a random UUID.
        QCOMPARE(id.size(), 36);
        QCOMPARE(QUuid::fromString(id).version(), QUuid::Random);
        TestSupport::await(app->initAuth());
        QCOMPARE(auth->deviceId(), id);

        app->deleteStorage();
        // The token leaves the secure store some time after the call returns, so this waits for
        // it; the device id is then read from what the reset left behind.
        QTRY_VERIFY(!TestSupport::secureStore()->peek(QStringLiteral("token")));
        QCOMPARE(auth_utils::getDeviceId(), std::optional<QString>(id));

        scriptHappyServer();
        // The reset also forgot the server address, which the sign-in needs again.
        auth->setApiUrl(server.baseUrl());
        TestSupport::await(app->login(nullptr, QStringLiteral("1234")));
        QCOMPARE(server.lastRequest("User/loginWithPin")->json()["deviceId"], json(id.toStdString()));
    }

    // ---- the server address

    void serverAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("http") << "http://10.0.0.5:5000" << true;
        QTest::newRow("https with path") << "https://pos.example.com/api/" << true;
        QTest::newRow("other scheme") << "ftp://host" << true;
        QTest::newRow("no scheme") << "10.0.0.5:5000/api" << false;
        QTest::newRow("host only") << "pos.example.com" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("fragment") << "http://host/#x" << false;
        QTest::newRow("not a uri") << "http://ho st/" << false;
    }

    void serverAddress() {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        // Both places start with a known address, so a refused one can be seen to leave the stored
        // address as it was.
        auth_utils::setApiUrl(QStringLiteral("http://before"));
        auth->setApiUrl(QStringLiteral("http://before"));
        auth->setStep(AuthSteps::setApiUrl);
        TestSupport::await(app->validateApiUrl(address));
        if (accepted) {
            QCOMPARE(auth->step(), int(AuthSteps::login));
            QCOMPARE(auth->stepMessage(), -1);
            QCOMPARE(auth->apiUrl(), address);
            QCOMPARE(auth_utils::getApiUrl(), std::optional<QString>(address));
        } else {
            QCOMPARE(auth->step(), int(AuthSteps::setApiUrl));
            QCOMPARE(auth->stepMessage(), int(AuthMessages::apiUrlNotValid));
            QCOMPARE(auth_utils::getApiUrl(), std::optional<QString>("http://before"));
        }
        // The check looks at the text only; no request goes out to find out whether a server
        // answers there.
        QCOMPARE(server.requests().size(), size_t(0));
    }

    // ---- sign-in

    void signInSuccess() {
        scriptHappyServer();
        auth->setStep(AuthSteps::login);
        // Made before the sign-in, so that the signal sent at its end is counted.
        QSignalSpy opened(app, &AppViewModel::openMainScreen);
        TestSupport::await(app->login(nullptr, QStringLiteral("1234")));

        const auto *req = server.lastRequest("User/loginWithPin");
        QVERIFY(req);
        // The whole body is compared, so an extra field would fail as well as a missing one; the
        // order of the fields does not matter.
        QCOMPARE(req->json(), json({{"pin", "1234"}, {"deviceName", "test-device"}, {"deviceId", auth->deviceId().toStdString()}}));
        QVERIFY(auth->isAuth());
        QCOMPARE(auth->token(), QString("tok-1"));
        // The token is held in memory for requests and also in the secure store, and both have to
        // match.
        QCOMPARE(TestSupport::secureStore()->peek("token"), std::optional<QString>("tok-1"));
        QCOMPARE(auth->userRights(), QStringList{"ShowRevenueByUser"});
        QCOMPARE(auth->fullName(), QString("Maria Cashier"));
        QCOMPARE(auth->branchName(), QString("Harbour Street"));
        QCOMPARE(auth->stepMessage(), int(AuthMessages::loginValid));
        QVERIFY(auth->authError().isNull());
        QVERIFY(app->showEndOfShift());
        QVERIFY(!app->showCashierDeposit());
        // Later requests carry the new token.
        QCOMPARE(server.lastRequest("Initialize")->header("Authorization"), QByteArray("Bearer tok-1"));
        QVERIFY(app->initialData());
        QVERIFY(app->hasApiUrl());
        QVERIFY(app->proceedToApp());
        QVERIFY(!auth->initializeStarted());
        QVERIFY(!auth->appIsLoading());
        QVERIFY(!app->isLoading());
        QCOMPARE(opened.size(), 1);
        // The user's language is stored, used for requests and in every text at once.
        QCOMPARE(app->defaultLanguage()->code, std::optional<QString>("el"));
        QCOMPARE(auth_utils::getLang().id, std::optional<QString>("2"));
        // The id is stored as text but sent with requests as a number.
        QCOMPARE(app->langId(), qint64(2));
        QCOMPARE(Lang::instance().localeName(), QString("el"));
        QCOMPARE(Lang::instance().receipts(), QString::fromUtf8("Αποδείξεις"));
        // Nothing stored: the default mode "dineIn" opens the table plan.
        QCOMPARE(app->mode(), QString("dineIn"));
        QCOMPARE(app->selectedIndex(), 0);
        QCOMPARE(app->breadcrumbs(), QStringList{"dineIn"});
    }

    void signInWithTakeawayDefault() {
        scriptHappyServer();
        // The default mode is read during the sign-in, so it has to be stored before it.
        // "Takeaway" leads to index 1, where "dineIn" leads to 0.
        SecureStorage().setDefaultMode(QStringLiteral("Takeaway"));
        TestSupport::await(app->login(nullptr, QStringLiteral("1234")));
        QCOMPARE(app->mode(), QString("Takeaway"));
        QCOMPARE(app->selectedIndex(), 1);
        QCOMPARE(app->breadcrumbs(), QStringList{"Takeaway"});
    }

    // Three kinds of failure differ in the error text: a server message is shown as it is, an
    // error reply without one gives an empty text, and no reply at all gives a null one. A reply
    // with status 200 but no token, or an empty one, is still a failure.
    void signInFailure_data() {
        QTest::addColumn<int>("kind"); // 0 scripted reply, 1 no reply at all
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("authError"); // null: none
        QTest::newRow("wrong pin with ErrorCode") << 0 << 404 << QByteArray(R"({"ErrorCode":"Wrong PIN"})") << "Wrong PIN";
        QTest::newRow("error without ErrorCode") << 0 << 500 << QByteArray(R"({"Message":"x"})") << "";
        QTest::newRow("reply without token") << 0 << 200 << QByteArray(R"({"FullName":"A"})") << "no access token";
        QTest::newRow("empty token") << 0 << 200 << QByteArray(R"({"AccessToken":""})") << "no access token";
        QTest::newRow("no reply") << 1 << 0 << QByteArray() << QString();
    }

    void signInFailure() {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, authError);
        // The other kind points the app at port 1 of this machine, where no server is expected, so
        // the request fails without any reply.
        if (kind == 0) server.on("POST", "User/loginWithPin", ScriptedReply::text(body, status, "application/json"));
        else auth->setApiUrl(QStringLiteral("http://127.0.0.1:1"));
        auth->setStep(AuthSteps::login);
        // An error left from an earlier try has to be replaced or cleared, also where the new
        // failure brings no text.
        auth->setAuthError(QStringLiteral("stale"));
        QSignalSpy opened(app, &AppViewModel::openMainScreen);
        TestSupport::await(app->login(nullptr, QStringLiteral("9999")));
        QVERIFY(!auth->isAuth());
        QCOMPARE(auth->stepMessage(), int(AuthMessages::loginWrongPin));
        QCOMPARE(auth->step(), int(AuthSteps::login));
        QCOMPARE(auth->authError(), authError);
        // QString compares null and empty as equal, so the line above cannot tell "no error" from
        // "an error without text"; this one does.
        QCOMPARE(auth->authError().isNull(), authError.isNull());
        QVERIFY(auth->token().isNull() || auth->token().isEmpty());
        QVERIFY(!app->isLoading());
        QVERIFY(!auth->appIsLoading());
        QCOMPARE(opened.size(), 0);
        // A failed sign-in stops there and does not go on to ask for the user's capabilities.
        QCOMPARE(server.count("User/GetUserCapabilities"), 0);
    }

    // Only the PIN request decides the sign-in. If the two that follow it fail, the user is signed
    // in all the same and the main screen opens, with no initial data.
    void signInWithoutCapabilitiesOrInitialData() {
        server.on("POST", "User/loginWithPin", ScriptedReply::json(signInReply()));
        server.on("GET", "User/GetUserCapabilities", ScriptedReply::json({{"E", 1}}, 500));
        server.on("GET", "Initialize", ScriptedReply::json({{"E", 1}}, 500));
        // Differs from the false set by init(), so a value that was reset instead of kept would
        // show.
        app->setShowEndOfShift(true);
        QSignalSpy opened(app, &AppViewModel::openMainScreen);
        TestSupport::await(app->login(nullptr, QStringLiteral("1234")));
        QVERIFY(auth->isAuth());
        QVERIFY(app->showEndOfShift()); // kept
        QVERIFY(!app->initialData());
        QCOMPARE(opened.size(), 1);
    }

    void signInAfterThePinScreenClosed() {
        scriptHappyServer();
        // Replaces the quick reply with one that takes 150 ms, so the screen can be deleted while
        // the request is still under way.
        server.on("POST", "User/loginWithPin", [](const RecordedRequest &) {
            ScriptedReply r = ScriptedReply::json(signInReply());
            r.delayMs = 150;
            return r;
        });
        // Stands in for the PIN screen. The sign-in takes it as the object whose life decides
        // whether the main screen may still be opened.
        auto *screen = new QObject;
        QSignalSpy opened(app, &AppViewModel::openMainScreen);
        auto task = app->login(screen, QStringLiteral("1234"));
        delete screen;
        TestSupport::await(std::move(task));
        QVERIFY(auth->isAuth());
        // The sign-in itself completes, but with its screen gone it no longer changes what is
        // shown.
        QCOMPARE(opened.size(), 0);
    }

    // ---- branch settings of the initial data

    void branchSettings_data() {
        QTest::addColumn<QByteArray>("branchSettings");
        QTest::addColumn<QVariant>("limit");      // invalid: none
        QTest::addColumn<QString>("languageId");  // null: none taken
        auto row = [](const char *name, const char *settings, QVariant limit, QString lang) {
            QTest::newRow(name) << QByteArray(settings) << limit << lang;
        };
        row("limit 90", R"([{"SettingCategory":"User","Settings":[{"Key":"TimeLimitForManualCardPayment","Value":"90"}]}])", 90, QString());
        row("limit empty", R"([{"SettingCategory":"User","Settings":[{"Key":"timelimitformanualcardpayment","Value":""}]}])", QVariant(), QString());
        // A limit that is not a whole number is dropped, not rounded to 1 or 2.
        row("limit 1.5", R"([{"SettingCategory":"User","Settings":[{"Key":"TIMELIMITFORMANUALCARDPAYMENT","Value":"1.5"}]}])", QVariant(), QString());
        row("limit null", R"([{"SettingCategory":"User","Settings":[{"Key":"TimeLimitForManualCardPayment","Value":null}]}])", QVariant(), QString());
        // Three limits compete: 5 in another category, 45 in the first User group and 60 in the
        // second. The result is 45, so later groups are not merged in.
        row("first User group wins", R"([{"SettingCategory":"General","Settings":[{"Key":"TimeLimitForManualCardPayment","Value":"5"}]},{"SettingCategory":"User","Settings":[{"Key":"TimeLimitForManualCardPayment","Value":"45"},{"Key":"Language","Value":"3"}]},{"SettingCategory":"User","Settings":[{"Key":"TimeLimitForManualCardPayment","Value":"60"}]}])", 45, "3");
        row("category compared exactly", R"([{"SettingCategory":"user","Settings":[{"Key":"Language","Value":"2"}]}])", QVariant(), QString());
        // The reply lists ids 1 to 3 only, so 9 finds no language and the current one stays.
        row("unknown language", R"([{"SettingCategory":"User","Settings":[{"Key":"Language","Value":"9"}]}])", QVariant(), QString());
        row("no branch settings", R"([])", QVariant(), QString());
    }

    void branchSettings() {
        QFETCH(QByteArray, branchSettings);
        QFETCH(QVariant, limit);
        QFETCH(QString, languageId);
        server.on("GET", "Initialize", ScriptedReply::json(initialData(json::parse(branchSettings.toStdString()))));
        TestSupport::await(app->getInitialData());
        QVERIFY(app->initialData());
        QCOMPARE(app->cardPaymentTimeLimit().has_value(), limit.isValid());
        // Dereferenced only when a limit is expected; the line above has already made sure that
        // the value is there.
        if (limit.isValid()) QCOMPARE(*app->cardPaymentTimeLimit(), limit.toInt());
        if (languageId.isNull()) {
            QVERIFY(!app->defaultLanguage());
            QVERIFY(!auth_utils::getLang().id);
            QCOMPARE(Lang::instance().localeName(), QString("en"));
        } else {
            QCOMPARE(app->defaultLanguage()->id, std::optional<QString>(languageId));
            QCOMPARE(auth_utils::getLang().id, std::optional<QString>(languageId));
            // The languages of the initial data: 1 EN, 2 EL, 3 ES.
            QCOMPARE(Lang::instance().localeName(), QStringList({"", "en", "el", "es"}).value(languageId.toInt()));
        }
    }

    // Users of different languages sign in one after the other on one machine: each sees their own, and one
    // without a language keeps what the machine had.
    void eachUserSignsInToTheirLanguage() {
        LanguageListModel chosen;
        chosen.code = QStringLiteral("es");
        chosen.id = QStringLiteral("3");
        app->setDefaultLanguage(chosen);
        Lang::instance().load(QStringLiteral("es"));
        app->setCardPaymentTimeLimit(30);
        server.on("GET", "Initialize", ScriptedReply::json(initialData(json::array({userGroup(json::array())}))));
        TestSupport::await(app->getInitialData());
        QCOMPARE(app->cardPaymentTimeLimit(), std::optional<int>(30));
        QCOMPARE(app->defaultLanguage()->id, std::optional<QString>("3"));
        QCOMPARE(Lang::instance().localeName(), QString("es"));

        QSignalSpy texts(&Lang::instance(), &Lang::languageChanged);
        // From "es" the list goes to el, el, en and es. The repeated el is no change, so 3
        // switches are counted for 4 sign-ins.
        const std::pair<const char *, const char *> users[] = {{"2", "el"}, {"2", "el"}, {"1", "en"}, {"3", "es"}};
        int switches = 0;
        const char *previous = "es";
        for (const auto &[value, code] : users) {
            server.on("GET", "Initialize",
                      ScriptedReply::json(initialData(json::array({userGroup(json::array({setting("Language", value)}))}))));
            TestSupport::await(app->getInitialData());
            QCOMPARE(app->defaultLanguage()->id, std::optional<QString>(value));
            QCOMPARE(app->defaultLanguage()->code, std::optional<QString>(code));
            QCOMPARE(auth_utils::getLang().code, std::optional<QString>(code));
            QCOMPARE(Lang::instance().localeName(), QString(code));
            QCOMPARE(app->langId(), QString(value).toLongLong());
            // Compares the letters, not the pointers, which need not be equal for two equal
            // literals.
            if (qstrcmp(previous, code) != 0) ++switches;
            previous = code;
        }
        // The same language again rebuilds nothing.
        QCOMPARE(texts.size(), switches);
        // These users' groups did hold a setting, only no time limit, and that clears the 30 which
        // the empty group above had left in place.
        QVERIFY(!app->cardPaymentTimeLimit());
        // A failed request leaves no initial data.
        server.on("GET", "Initialize", ScriptedReply::json({}, 500));
        TestSupport::await(app->getInitialData());
        // The data of the last user is dropped and not kept as a fallback.
        QVERIFY(!app->initialData());
    }

    // Loads the initial data without a sign-in and takes the navigation entries from storage. The
    // index is 0 although the mode is Takeaway, unlike a sign-in with that default mode, which
    // gives 1.
    void initializeLoadsTheSameData() {
        scriptHappyServer();
        SecureStorage().setNav({0, 6});
        TestSupport::await(app->setMode(QStringLiteral("Takeaway")));
        TestSupport::await(app->initialize());
        QVERIFY(app->initialData());
        QCOMPARE(app->activeNavItems(), std::optional<QList<int>>(QList<int>{0, 6}));
        QCOMPARE(app->selectedIndex(), 0);
        QCOMPARE(app->mode(), QString("Takeaway"));
        QVERIFY(app->proceedToApp());
        QVERIFY(!auth->initializeStarted());
    }

    // ---- sign-out and reset

    void signOutDropsTheTokenEverywhere() {
        scriptHappyServer();
        TestSupport::await(app->login(nullptr, QStringLiteral("1234")));
        QVERIFY(auth->isAuth());
        QSignalSpy start(app, &AppViewModel::openStartScreen);
        TestSupport::await(app->logOut());
        QVERIFY(!auth->isAuth());
        // The token is removed from the secure store with a delay, so this has to wait, while the
        // copy in memory is checked directly.
        QTRY_VERIFY(!TestSupport::secureStore()->peek("token"));
        QCOMPARE(start.size(), 1);
        // Requests after the sign-out no longer carry the old user's token.
        QVERIFY(auth->token().isEmpty());
        // The address is still set after a sign-out, so the request does reach the server and its
        // headers can be looked at.
        TestSupport::await(app->getInitialData());
        QVERIFY(!server.lastRequest("Initialize")->hasHeader("Authorization"));
        // The user's name and rights stay until the next sign-in replaces them.
        QCOMPARE(auth->fullName(), QString("Maria Cashier"));
    }

    void resetClearsTheMachineButTheDeviceId() {
        auth_utils::setDeviceId(QStringLiteral("dev-1"));
        auth_utils::setApiUrl(server.baseUrl());
        auth_utils::setTheme(QStringLiteral("dark"));
        SecureStorage().setNav({1});
        // Saving the token takes time and must be complete before the reset, or a late write could
        // put it back after the removal.
        QCoro::waitFor(auth_utils::setToken(QStringLiteral("tok")));
        auth->setToken(QStringLiteral("tok"));
        auth->setIsAuth(true);
        auth->setAuthError(QStringLiteral("x"));
        QSignalSpy start(app, &AppViewModel::openStartScreen);
        app->deleteStorage();
        // The reset sets these values to null, as if they had never been set.
        QVERIFY(auth->token().isNull());
        QVERIFY(auth->apiUrl().isNull());
        QVERIFY(!auth->isAuth());
        QVERIFY(auth->authError().isNull());
        QVERIFY(!app->proceedToApp());
        // With the address gone, the user has to start again from entering one, not from the PIN.
        QCOMPARE(auth->step(), int(AuthSteps::setApiUrl));
        QCOMPARE(start.size(), 1);
        QTRY_VERIFY(!TestSupport::secureStore()->peek("token"));
        QVERIFY(!auth_utils::getApiUrl());
        // Reading a setting that was removed gives its default: the light theme and, on the next
        // line, the standard navigation entries.
        QCOMPARE(auth_utils::getTheme(), QString("light"));
        QCOMPARE(SecureStorage().getNav(), SecureStorage::defaultNav());
        QCOMPARE(auth_utils::getDeviceId(), std::optional<QString>("dev-1"));
    }
};

QTEST_GUILESS_MAIN(TestAppSignIn)
#include "tst_app_signin.moc"
