/*
 * Feeds rows of start flag, sign-in step, message and loading flag to a static rule and compares
 * the body it picks, as an int, with the expected one; the two titles are checked the same way. No
 * row depends on another. The test fetches each column by the name and type declared in the data
 * method, so a renamed column must change in both.
 */
#include <QtTest>

#include "enums.h"
#include "start_screen_state.h"

// Which body the start screen shows for each sign-in state.
class TestStartScreenState : public QObject {
    Q_OBJECT
private slots:
    void body_data() {
        QTest::addColumn<bool>("initializeStarted");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("message");
        QTest::addColumn<bool>("appIsLoading");
        QTest::addColumn<int>("body");

        // -1 is passed where no step or no message has been set.
        const int none = -1;
        QTest::newRow("no step yet: the logo alone") << false << none << none << false << int(StartScreenState::LogoOnly);
        QTest::newRow("preparing") << false << int(AuthSteps::apiUrl) << none << false << int(StartScreenState::Initializing);
        QTest::newRow("address step") << false << int(AuthSteps::setApiUrl) << none << false << int(StartScreenState::AddressForm);
        QTest::newRow("address refused keeps the form")
            << false << int(AuthSteps::setApiUrl) << int(AuthMessages::apiUrlNotValid) << false << int(StartScreenState::AddressForm);
        // Loading hides the address form but not the PIN view, which stays for the same flag two
        // rows below.
        QTest::newRow("address step while loading: the logo alone")
            << false << int(AuthSteps::setApiUrl) << none << true << int(StartScreenState::LogoOnly);
        QTest::newRow("PIN step") << false << int(AuthSteps::login) << int(AuthMessages::apiUrlValid) << false << int(StartScreenState::PinView);
        QTest::newRow("PIN step while signing in keeps the view")
            << false << int(AuthSteps::login) << none << true << int(StartScreenState::PinView);
        QTest::newRow("wrong PIN keeps the view")
            << false << int(AuthSteps::login) << int(AuthMessages::loginWrongPin) << false << int(StartScreenState::PinView);
        // The message decides here: step and loading flag equal those of the signing-in row, yet
        // loginValid gives the logo instead of the PIN view.
        QTest::newRow("signed in removes the view")
            << false << int(AuthSteps::login) << int(AuthMessages::loginValid) << true << int(StartScreenState::LogoOnly);
        // Only the first flag differs from the row above, and it turns the logo into the loader.
        QTest::newRow("initial data loading: the loader alone")
            << true << int(AuthSteps::login) << int(AuthMessages::loginValid) << true << int(StartScreenState::Loader);
    }
    void body() {
        QFETCH(bool, initializeStarted);
        QFETCH(int, step);
        QFETCH(int, message);
        QFETCH(bool, appIsLoading);
        QFETCH(int, body);
        QCOMPARE(int(StartScreenState::bodyFor(initializeStarted, step, message, appIsLoading)), body);
    }

    void title() {
        QCOMPARE(StartScreenState::titleFor(true), QStringLiteral("PELMORA MOBILE"));
        QCOMPARE(StartScreenState::titleFor(false), QStringLiteral("PELMORA"));
    }
};

QTEST_GUILESS_MAIN(TestStartScreenState)
#include "tst_start_screen_state.moc"
