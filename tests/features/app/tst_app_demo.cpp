// A whole shift against the demo back-end: sign-in of users with different rights, PINs and languages, the
// names the demo serves in each language, the shift tools, the end of the shift.
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <set>

#include "app_viewmodel.h"
#include "api_client.h"
#include "auth_state_manager.h"
#include "demo_backend.h"
#include "lang.h"
#include "test_support.h"

// Signs in through AppViewModel against one DemoBackend and checks both what the app holds
// afterwards and what the back-end recorded. The back-end, app and auth live for the whole run;
// init() clears only the storage and sets the address, so each test signs in with the PIN it
// needs. The back-end's lists of deposits and prints keep growing, which is why a single test,
// shift(), reads them in step with its own calls.
class TestAppDemo : public QObject {
    Q_OBJECT

    DemoBackend demo;
    AppViewModel *app = nullptr;
    AuthStateManager *auth = nullptr;

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(demo.start() != 0);
        app = ServiceLocator::get<AppViewModel>();
        auth = ServiceLocator::get<AuthStateManager>();
    }

    // The previous user's token, rights and language stay in memory here; the next sign-in is what
    // has to replace them.
    void init() {
        TestSupport::clearStorage();
        auth->setApiUrl(demo.baseUrl());
    }

    void users_data() {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tools");
        QTest::addColumn<bool>("revenueRight");
        QTest::addColumn<QString>("language");
        // One after the other on the same machine, as the rows run.
        QTest::newRow("cashier") << "1234" << "Maria Cashier" << true << true << "en";
        QTest::newRow("waiter") << "2222" << "Nikos Waiter" << false << false << "el";
        QTest::newRow("manager") << "3333" << "Eleni Manager" << true << true << "es";
    }

    void users() {
        QFETCH(QString, pin);
        QFETCH(QString, name);
        QFETCH(bool, tools);
        QFETCH(bool, revenueRight);
        QFETCH(QString, language);
        // Both flags start as the opposite of what is expected, so they can match only if the
        // sign-in sets them: for the waiter they go from true to false.
        app->setShowEndOfShift(!tools);
        app->setShowCashierDeposit(!tools);
        TestSupport::await(app->login(nullptr, pin));
        QVERIFY(auth->isAuth());
        QCOMPARE(auth->fullName(), name);
        QCOMPARE(auth->branchName(), QString("Harbour Street"));
        QCOMPARE(app->showEndOfShift(), tools);
        QCOMPARE(app->showCashierDeposit(), tools);
        QCOMPARE(auth->userRights().contains("ShowRevenueByUser"), revenueRight);
        QVERIFY(app->initialData());
        QCOMPARE(app->cardPaymentTimeLimit(), std::optional<int>(30));
        // The language must follow the user who signs in, although the row before left another one
        // loaded.
        QCOMPARE(app->defaultLanguage()->code, std::optional<QString>(language));
        QCOMPARE(Lang::instance().localeName(), language);
    }

    // Every name of the menu, the rooms, the tables and the branch's lists comes in English, Greek and
    // Spanish, led by the language asked for (the signed-in user's where a request names none).
    void namesInEveryLanguage_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("langId");
        // Rows with a language id ask for it in the request; the two rows with 0 ask for none and
        // rely on the user's own.
        for (int langId : {1, 2, 3}) {
            const QByteArray tag = QByteArray::number(langId);
            QTest::newRow("catalogue " + tag) << "ProductCategory/GetAll" << langId;
            QTest::newRow("table plan " + tag) << "TableCategory/GetAll" << langId;
        }
        QTest::newRow("one room, the user's language") << "TableCategory/GetById/hall" << 0;
        QTest::newRow("initial data, the user's language") << "Initialize" << 0;
    }
    void namesInEveryLanguage() {
        QFETCH(QString, path);
        QFETCH(int, langId);
        // This user's language is Spanish, id 3, which is the language expected to lead when the
        // request names none.
        TestSupport::await(app->login(nullptr, QStringLiteral("3333")));
        ApiOptions options;
        if (langId) options.langId = langId;
        const auto reply = TestSupport::await(apiClient("get", path, std::move(options)));
        QVERIFY(!reply.error);
        const int leading = langId ? langId : 3;
        int lists = 0;
        // Walks the whole reply, whatever its shape, and needs a std::function because it calls
        // itself. A failed check inside returns from that one call only: the walk goes on, and the
        // test is still marked as failed.
        std::function<void(const nlohmann::json &)> visit = [&](const nlohmann::json &node) {
            if (node.is_object()) {
                for (const auto &[key, value] : node.items()) visit(value);
                return;
            }
            if (!node.is_array()) return;
            // An array counts as a list of names only if each element has both a language and a
            // text. The check for empty comes first because all_of is true for an empty array.
            const bool textList = !node.empty() && std::all_of(node.begin(), node.end(), [](const nlohmann::json &e) {
                return e.is_object() && e.contains("Language") && e.contains("Text");
            });
            if (!textList) {
                for (const auto &element : node) visit(element);
                return;
            }
            ++lists;
            std::set<int> languages;
            for (const auto &entry : node) {
                QVERIFY2(!entry["Text"].get<std::string>().empty(), node.dump().c_str());
                languages.insert(entry["Language"].get<int>());
            }
            // Exactly the three languages, none missing and none besides. The extra brackets keep
            // the commas in the braces from splitting the macro's arguments.
            QVERIFY2((languages == std::set<int>{1, 2, 3}), node.dump().c_str());
            QVERIFY2(node.front()["Language"] == leading, node.dump().c_str());
        };
        visit(reply.body());
        // Without this, a reply that held no names at all would pass.
        QVERIFY(lists > 0);
    }

    // The refusal has to reach the sign-in view as text, taken from the back-end's answer.
    void wrongPin() {
        TestSupport::await(app->login(nullptr, QStringLiteral("0000")));
        QVERIFY(!auth->isAuth());
        QCOMPARE(auth->authError(), QString("Wrong PIN"));
    }

    // The steps build on each other: the session from the first line carries every request until
    // endShift() drops it, and the last deposit is refused for that very reason.
    void shift() {
        TestSupport::await(app->login(nullptr, QStringLiteral("1234")));
        TestSupport::await(app->cashierDeposit(10));
        QCOMPARE(app->snackMessage()->type, QString("success"));
        QCOMPARE(demo.state()["deposits"].back().dump(), std::string("10.0"));
        TestSupport::await(app->fiscalReportPrint(QDateTime::currentDateTime()));
        QCOMPARE(app->snackMessage()->type, QString("success"));
        // A day still to come has no fiscal report.
        TestSupport::await(app->fiscalReportPrint(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0))));
        QCOMPARE(app->snackMessage()->type, QString("error"));
        // Still one print: the refused day was not recorded as printed.
        QCOMPARE(demo.state()["printed"].size(), size_t(1));
        const auto rows = TestSupport::await(app->revenueByUser(QDateTime::currentDateTime()));
        // The result is optional, so it is checked for a value and for its size before the first
        // row is read.
        QVERIFY(rows && rows->size() == 2);
        QCOMPARE((*rows)[0].displayName, std::optional<QString>("Maria Cashier"));
        QVERIFY(TestSupport::await(app->printRevenueByUser(QDateTime::currentDateTime())));

        // The spy must exist before the shift ends, as it records only signals sent after it was
        // made.
        QSignalSpy start(app, &AppViewModel::openStartScreen);
        TestSupport::await(app->endShift());
        // Ending the shift reaches the back-end once, signs the user out and asks for the start
        // screen once.
        QCOMPARE(demo.state()["shiftsEnded"], 1);
        QVERIFY(!auth->isAuth());
        QCOMPARE(start.size(), 1);
        // Signed out: the demo refuses a deposit without a token.
        TestSupport::await(app->cashierDeposit(5));
        QCOMPARE(app->snackMessage()->type, QString("error"));
    }
};

QTEST_GUILESS_MAIN(TestAppDemo)
#include "tst_app_demo.moc"
