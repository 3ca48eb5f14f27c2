// From the first start to the main screen in one process: the real root view and router, the start screen,
// the stores and the request function, against the demo back-end.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
#include "app_router.h"
#include "app_viewmodel.h"
#include "demo_backend.h"
#include "service_locator.h"
#include "test_support.h"

class TestSignInFlow : public QObject {
    Q_OBJECT

    DemoBackend m_backend;
    QQuickWindow *m_window = nullptr;

    // Screens on the router's stack are visual children only, so the search follows the item tree.
    static QQuickItem *find(QQuickItem *from, const QString &name) {
        if (from->objectName() == name) return from;
        for (QQuickItem *child : from->childItems())
            if (QQuickItem *found = find(child, name)) return found;
        return nullptr;
    }
    QQuickItem *item(const QString &name) const { return find(m_window->contentItem(), name); }

    // Waits until the named item is shown, then returns it.
    QQuickItem *shown(const QString &name, int timeout = 5000) {
        QQuickItem *found = nullptr;
        const bool ok = QTest::qWaitFor([&] {
            found = item(name);
            return found && found->isVisible() && found->width() > 0;
        }, timeout);
        return ok ? found : nullptr;
    }

    void click(QQuickItem *target) {
        QVERIFY(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        TestSupport::clearStorage();
        m_backend.start();
    }

    void firstStartToMainScreen() {
        QQmlApplicationEngine engine;
        prepareEngine(engine);
        engine.load(rootViewUrl());
        QVERIFY(!engine.rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(AppRouter::instance().currentPage(), QStringLiteral("InitView"));
        // No address stored: the address step. Choose "New API URL" and type the server's address.
        QQuickItem *choice = shown(QStringLiteral("apiUrlChoice"));
        QVERIFY2(choice, qPrintable(QStringLiteral("the address step is shown; stack %1, step %2, page url %3")
                                        .arg(AppRouter::instance().stackPageNames().join(','))
                                        .arg(ServiceLocator::get<AppViewModel>()->step())
                                        .arg(AppRouter::pageUrl(QStringLiteral("InitView")).toString())));
        QVERIFY(QMetaObject::invokeMethod(choice, "activated", Q_ARG(int, 1)));
        QQuickItem *field = shown(QStringLiteral("apiUrlNewField"));
        QVERIFY(field);
        click(field);
        QTest::keySequence(m_window, QKeySequence::SelectAll);
        for (const QChar ch : m_backend.baseUrl()) QTest::keyClick(m_window, ch.toLatin1());
        QCOMPARE(field->property("text").toString(), m_backend.baseUrl());
        click(item(QStringLiteral("apiUrlSubmit")));

        // The PIN step; the fourth digit signs in.
        QVERIFY2(shown(QStringLiteral("pinKeyboard")), "the PIN step is shown");
        for (const QString &digit : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")})
            click(item(QStringLiteral("pinKey_") + digit));

        auto *app = ServiceLocator::get<AppViewModel>();
        const bool reached =
            QTest::qWaitFor([] { return AppRouter::instance().currentPage() == QLatin1String("AppView"); }, 10000);
        QVERIFY2(reached,
                 qPrintable(QStringLiteral("stack %1, signed in %2, message %3, sign-in requests %4")
                                .arg(AppRouter::instance().stackPageNames().join(','))
                                .arg(app->isAuth())
                                .arg(app->stepMessage())
                                .arg(m_backend.server().count(QStringLiteral("User/loginWithPin")))));
        QVERIFY(app->isAuth());
        QVERIFY(app->hasInitialData());
        QCOMPARE(app->apiUrl(), m_backend.baseUrl());
        // The start screen stays below the main screen.
        QCOMPARE(AppRouter::instance().stackPageNames().first(), QStringLiteral("InitView"));

        const RecordedRequest *signIn = m_backend.server().lastRequest(QStringLiteral("User/loginWithPin"));
        QVERIFY(signIn);
        QCOMPARE(QString::fromStdString(signIn->json().value("pin", std::string())), QStringLiteral("1234"));
        QVERIFY(m_backend.server().count(QStringLiteral("Initialize")) >= 1);
        // The address step asks no server anything.
        QCOMPARE(m_backend.server().count(QStringLiteral("health")), 0);
    }
};

QTEST_MAIN(TestSignInFlow)
#include "tst_sign_in_flow.moc"
