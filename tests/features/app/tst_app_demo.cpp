// A whole shift against the demo back-end: sign-in of users with different rights and PINs, the shift
// tools, the end of the shift.
#include <QSignalSpy>
#include <QtTest>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "demo_backend.h"
#include "test_support.h"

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

    void init() {
        TestSupport::clearStorage();
        auth->setApiUrl(demo.baseUrl());
    }

    void users_data() {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tools");
        QTest::addColumn<bool>("revenueRight");
        QTest::newRow("cashier") << "1234" << "Maria Cashier" << true << true;
        QTest::newRow("waiter") << "2222" << "Nikos Waiter" << false << false;
        QTest::newRow("manager") << "3333" << "Eleni Manager" << true << true;
    }

    void users() {
        QFETCH(QString, pin);
        QFETCH(QString, name);
        QFETCH(bool, tools);
        QFETCH(bool, revenueRight);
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
    }

    void wrongPin() {
        TestSupport::await(app->login(nullptr, QStringLiteral("0000")));
        QVERIFY(!auth->isAuth());
        QCOMPARE(auth->authError(), QString("Wrong PIN"));
    }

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
        QCOMPARE(demo.state()["printed"].size(), size_t(1));
        const auto rows = TestSupport::await(app->revenueByUser(QDateTime::currentDateTime()));
        QVERIFY(rows && rows->size() == 2);
        QCOMPARE((*rows)[0].displayName, std::optional<QString>("Maria Cashier"));
        QVERIFY(TestSupport::await(app->printRevenueByUser(QDateTime::currentDateTime())));

        QSignalSpy start(app, &AppViewModel::openStartScreen);
        TestSupport::await(app->endShift());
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
