// The root view and its router on screen: the start screen first, the main screen pushed by a sign-in
// against the demo back-end, a single start screen after each sign-out, and a theme switch that keeps the
// current screen.
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
#include "app_router.h"
#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "demo_backend.h"
#include "test_support.h"

// Loads the program's root view once against a demo back-end in the same process, then works it
// through the stores and watches the item named router for its depth and current screen. The tests
// share one engine and one window, set up in initTestCase and destroyed in cleanupTestCase.
class TestRouterView : public QObject {
    Q_OBJECT

    DemoBackend demo;
    // Owns the window and everything in it. The two raw pointers below point into that tree and
    // are valid only until the engine is reset.
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    QQuickItem *stack = nullptr;

    // A property the item lacks would read as 0 here and as null in current(), so a mismatch fails
    // a comparison instead of crashing.
    int depth() const { return stack->property("depth").toInt(); }
    QQuickItem *current() const { return stack->property("currentItem").value<QQuickItem *>(); }
    // The class name of a QML type carries a generated suffix, which is why the tests compare only
    // its beginning.
    static QString typeOf(QObject *o) { return o ? QString::fromLatin1(o->metaObject()->className()) : QString(); }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        TestSupport::clearStorage();
        QVERIFY(demo.start() != 0);
        AppRouter::instance().reset();
        engine = std::make_unique<QQmlApplicationEngine>();
        prepareEngine(*engine);
        engine->load(rootViewUrl());
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        stack = window->findChild<QQuickItem *>(QStringLiteral("router"));
        QVERIFY(stack);
    }

    void frame() {
        QCOMPARE(window->title(), QString("Pelmora v3"));
        // As the screens read it.
        QQmlExpression isMobile(qmlContext(window), window, QStringLiteral("AppViewModel.isMobile"));
        // The limit lies between 849 and 850: the narrower width counts as mobile, 850 no longer
        // does.
        window->setWidth(849);
        QTRY_COMPARE(isMobile.evaluate().toBool(), true);
        window->setWidth(850);
        QTRY_COMPARE(isMobile.evaluate().toBool(), false);
    }

    void signInAndOutKeepsOneStartScreen() {
        auto *app = ServiceLocator::get<AppViewModel>();
        QTRY_COMPARE(depth(), 1);
        QVERIFY(typeOf(current()).startsWith("InitView"));
        TestSupport::await(app->validateApiUrl(demo.baseUrl()));
        for (int cycle = 0; cycle < 2; ++cycle) {
            TestSupport::await(app->login(current(), QStringLiteral("1234")));
            QVERIFY(ServiceLocator::get<AuthStateManager>()->isAuth());
            // The signed-in flag is set once the awaited login ends, but the screen may follow
            // later through the event loop, so the depth is polled.
            QTRY_COMPARE(depth(), 2);
            QTRY_VERIFY(typeOf(current()).startsWith("AppView"));

            QQuickItem *mainScreen = current();
            app->toggleTheme();
            QCOMPARE(current(), mainScreen); // the frame keeps the router's screens
            // Switches the theme back, so each round starts from the same one.
            app->toggleTheme();

            TestSupport::await(app->logOut());
            QTRY_COMPARE(depth(), 1);
            QTRY_VERIFY(typeOf(current()).startsWith("InitView"));
            QCOMPARE(AppRouter::instance().stackPageNames(), QStringList{"InitView"});
        }
    }

    void cleanupTestCase() {
        // Ends the screens while the demo back-end still exists; window and stack dangle from here
        // on.
        engine.reset();
    }
};

QTEST_MAIN(TestRouterView)
#include "tst_router_view.moc"
