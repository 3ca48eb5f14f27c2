// The route table, the route arguments, the guard of the main screen's child routes, and the stack the
// stores' navigation requests leave behind.
#include <QSignalSpy>
#include <QtTest>

#include "app_router.h"
#include "app_viewmodel.h"
#include "auth_viewmodel.h"
#include "test_support.h"

// Drives the one shared AppRouter through pushes by path, pushes of typed routes, pops and signals
// from the stores, then reads back the page names, paths and arguments on its stack. The tests
// leave pages and the signed-in flag behind, so init() puts both back before each test function
// and each data row. Whether a guarded path opens depends on the flag in AuthViewModel, which a
// test sets before it pushes.
class TestRouter : public QObject {
    Q_OBJECT

    AppRouter *router = nullptr;

private slots:
    // QtTest runs this once, ahead of the first init(), which already uses the router pointer set
    // here.
    void initTestCase() {
        TestSupport::initApp();
        router = &AppRouter::instance();
    }

    void init() {
        router->reset();
        // One test signs the store in. Without this line the guard would let the later guarded
        // pushes through.
        ServiceLocator::get<AuthViewModel>()->setIsAuth(false);
    }

    void opensOnTheStartScreen() {
        QCOMPARE(router->stackPageNames(), QStringList{"InitView"});
        QCOMPARE(router->stack().front().path, QString("/"));
    }

    void routeTable() {
        QStringList top;
        // Joining path and page into one string lets a single list comparison check the paths, the
        // pages and their order together.
        for (const auto &r : router->routes()) top << r.path + "=" + r.pageName;
        QCOMPARE(top, (QStringList{"/=InitView", "/app=AppView", "/auth=AuthView", "/apiurl=ApiUrlView",
                                   "/product=ProductView", "/payment=PaymentView", "/login=AuthView"}));
        QStringList children;
        // Index 1 is /app: the comparison above returns from the test on a mismatch, so the entry
        // is known to exist here.
        for (const auto &c : router->routes()[1].children) {
            QVERIFY(c.guarded);
            children << c.path + "=" + c.pageName;
        }
        QCOMPARE(children.size(), 7);
        QCOMPARE(children.first(), QString("/app/productcategories=ProductCategoriesView"));
        QCOMPARE(children.last(), QString("/app/ordersettings/partialpayment=OrderSettingsView"));
    }

    void guardedChildRoutes_data() {
        QTest::addColumn<QString>("path");
        for (const char *p : {"/app/order", "/app/productcategories", "/app/tablecategories", "/app/ordersettings",
                              "/app/ordersettings/move", "/app/ordersettings/split", "/app/ordersettings/partialpayment"})
            QTest::newRow(p) << QString(p);
    }

    void guardedChildRoutes() {
        QFETCH(QString, path);
        // A refused push returns false yet still changes the stack: InitView becomes InitView,
        // AuthView. The size of 2 below shows that the guarded page was not left underneath.
        QVERIFY(!router->push(path));
        QCOMPARE(router->currentPage(), QString("AuthView"));
        QCOMPARE(router->stack().back().args.auth->loginType, std::optional<QString>("login"));
        QCOMPARE(router->stack().back().args.auth->toString(), QString("AuthViewArgs{key: null, loginType: login}"));
        QCOMPARE(router->stack().size(), size_t(2));
    }

    void guardLetsASignedInStorePass() {
        ServiceLocator::get<AuthViewModel>()->setIsAuth(true);
        QVERIFY(router->push(QStringLiteral("/app/order")));
        QCOMPARE(router->currentPage(), QString("OrderView"));
    }

    // /auth and /login both add an AuthView, so equal pages may stand on top of each other. An
    // unknown path adds nothing. Three pushes are followed by four pops, and the last one must
    // leave the start page in place.
    void unguardedRoutesAndUnknownPaths() {
        QVERIFY(router->push(QStringLiteral("/payment")));
        QVERIFY(router->push(QStringLiteral("/auth")));
        QVERIFY(router->push(QStringLiteral("/login")));
        QVERIFY(!router->push(QStringLiteral("/nowhere")));
        QCOMPARE(router->stackPageNames(), (QStringList{"InitView", "PaymentView", "AuthView", "AuthView"}));
        router->pop();
        router->pop();
        router->pop();
        router->pop();
        QCOMPARE(router->stackPageNames(), QStringList{"InitView"});
    }

    void routeArguments() {
        const PageRoute product = ProductViewRoute(QStringLiteral("15"), QStringLiteral("edit"), QStringLiteral("c-9"));
        QCOMPARE(product.pageName, QString("ProductView"));
        QVERIFY(product.pathParams.isEmpty() && product.queryParams.isEmpty() && product.fragment.isEmpty());
        QCOMPARE(product.args.product->toString(), QString("ProductViewArgs{key: null, id: 15, mode: edit, cartId: c-9}"));
        QVERIFY(router->push(product));
        const BuiltPage &page = router->stack().back();
        QCOMPARE(page.path, QString("/product"));
        // The screen gets the product and the mode, never the cart id.
        const BuiltPage built = AppRouter::build(QStringLiteral("ProductView"), page.path, page.args);
        QVERIFY(!built.properties.contains(QStringLiteral("cartId")));
        // Without a third argument the cart id is absent, and the text form prints it as null.
        QCOMPARE(ProductViewRoute("1", "view").args.product->toString(),
                 QString("ProductViewArgs{key: null, id: 1, mode: view, cartId: null}"));
    }

    void signInAndSignOutCycles() {
        auto *app = ServiceLocator::get<AppViewModel>();
        for (int cycle = 0; cycle < 3; ++cycle) {
            // The stack is read straight after the signal with no event loop in between, so the
            // router has to react within the emit. Repeated rounds would show a start page piling
            // up.
            emit app->openMainScreen();
            QCOMPARE(router->stackPageNames(), (QStringList{"InitView", "AppView"}));
            emit app->openStartScreen();
            QCOMPARE(router->stackPageNames(), QStringList{"InitView"});
        }
    }

    void healthCheckPassOpensTheSignInPage() {
        emit ServiceLocator::get<AuthViewModel>()->openSignInPage(QStringLiteral("/login"));
        QCOMPARE(router->currentPage(), QString("AuthView"));
        QCOMPARE(router->stack().back().path, QString("/auth"));
        // The signal's text becomes the loginType argument and does not select the route: /login
        // is passed on while the page opens under /auth.
        QCOMPARE(router->stack().back().args.auth->loginType, std::optional<QString>("/login"));
    }
};

QTEST_MAIN(TestRouter)
#include "tst_router.moc"
