// The wide catalogue with its order panel against the demo back-end, driven through the screens: a tap on a
// product with automatic adding on puts the line in the panel as "TO BE SENT" at the server's price, and
// "PLACE ITEMS" sends it and brings the table plan back. The demo serves no table plan yet, so the test adds
// the one table it needs, with the order the demo keeps for it.
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

#include "app_main.h"
#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "demo_backend.h"
#include "format_helpers.h"
#include "lang.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"
#include "table_category_viewmodel.h"
#include "test_support.h"

using nlohmann::json;

namespace {
QQuickItem *findItem(QQuickItem *root, const QString &objectName) {
    if (!root) return nullptr;
    if (root->objectName() == objectName && root->isVisible()) return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, objectName)) return found;
    return nullptr;
}

QQuickItem *findText(QQuickItem *root, const QString &text) {
    if (!root) return nullptr;
    if (root->isVisible() && root->property("text").toString() == text) return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findText(child, text)) return found;
    return nullptr;
}

QStringList texts(QQuickItem *root, const QString &objectName) {
    QStringList out;
    if (!root) return out;
    if (root->objectName() == objectName && root->isVisible()) out.append(root->property("text").toString());
    for (QQuickItem *child : root->childItems()) out += texts(child, objectName);
    return out;
}

void shot(QQuickWindow *window, const QString &name) {
    if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) return;
    QTest::qWait(800);
    window->grabWindow().save(qEnvironmentVariable("PELMORA_SHOTS") + QLatin1Char('/') + name + ".png");
}

void click(QQuickWindow *window, QQuickItem *item) {
    QVERIFY(item);
    // Found before the layouts around it have placed it, an item may still move: tap where it is shown.
    QVERIFY(QQuickTest::qWaitForPolish(window));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseMove(window, centre.toPoint());
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint(), 30);
}
} // namespace

class TestCatalogueOrderScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackend> backend;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;

    QQuickItem *root() const { return window->contentItem(); }

private slots:
    void initTestCase() {
        // Other builds of the library share the disk cache; compile this build's screens afresh.
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        QQuickStyle::setStyle(QStringLiteral("Material"));
        TestSupport::initApp();
        backend = std::make_unique<DemoBackend>();
        backend->server().onPrefix("GET", "Table/GetById/", [this](const RecordedRequest &r) {
            if (!backend->isAuthorized(r)) return DemoBackend::unauthorized();
            const std::string id = r.lastSegment().toStdString();
            json table = {{"Id", id}, {"TableStatus", 1}, {"Text", json::array({{{"Language", 2}, {"Text", "T1"}}})}};
            const json &orders = backend->state()["orders"];
            if (orders.is_object() && orders.contains(id)) {
                table["TableStatus"] = 2;
                table["DineInOrder"] = orders[id];
            }
            return ScriptedReply::json(table);
        });
        QVERIFY(backend->start() != 0);

        TestSupport::useDemoServer(backend->baseUrl());
        auto *app = ServiceLocator::get<AppViewModel>();
        TestSupport::await(app->getInitialData());
        QVERIFY(app->hasInitialData());
        AppSettingsModel settings = app->appSettings();
        settings.autoAdd = true;
        settings.placeOrderRedirectToCategories = true;
        TestSupport::await(app->setAppSettings(settings));
        app->setIsMobile(false);

        // A table chosen on the plan: its catalogue opens beside the order panel (page 4).
        ServiceLocator::get<TableCategoryViewModel>()->setSelectedTable(QStringLiteral("t-1"));
        TestSupport::await(app->setSelectedIndex(1));
        QCOMPARE(app->selectedIndex(), 4);

        engine = std::make_unique<QQmlEngine>();
        prepareEngine(*engine);
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport QtQuick.Controls.Material\nimport App\n"
                          "ProductCategoriesDesktopView { width: 1280; height: 800 }",
                          QUrl(QStringLiteral("qrc:/tests/Screen.qml")));
        window = std::make_unique<QQuickWindow>();
        window->resize(1280, 800);
        auto *view = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(view, qPrintable(component.errorString()));
        view->setParentItem(window->contentItem());
        window->show();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const bool active = QTest::qWaitForWindowActive(window.get());
        Q_UNUSED(active); // without a window manager the window may never count as active
    }

    void cleanupTestCase() {
        window.reset();
        engine.reset();
        backend.reset();
    }

    void tapAddsTheLineAtTheServersPrice() {
        QTRY_VERIFY(findItem(root(), "category_pc-coffee"));
        QTRY_VERIFY(!ServiceLocator::get<ProductCategoryViewModel>()->isServiceRequestLoading());
        click(window.get(), findItem(root(), "category_pc-coffee"));
        QTRY_VERIFY(findItem(root(), "product_p-espresso"));
        click(window.get(), findItem(root(), "product_p-espresso"));

        // The line is priced by the server and shown in the panel.
        QTRY_COMPARE(ServiceLocator::get<OrderViewModel>()->orderProducts().size(), std::size_t(1));
        QTRY_VERIFY(findItem(root(), "orderLines"));
        QTRY_COMPARE(texts(root(), "price"), QStringList({string_helper::formatCurrency(2.0)}));
        QCOMPARE(backend->server().count(QStringLiteral("Takeaway/PricingOrderProduct")) > 0, true);

        // Grouped by status, the new line stands under "TO BE SENT".
        click(window.get(), findItem(root(), "sortingChoice"));
        QTRY_VERIFY(findText(root(), Lang::current().sorting_status()));
        click(window.get(), findText(root(), Lang::current().sorting_status()));
        QTRY_COMPARE(texts(root(), "groupTitle"), QStringList({string_helper::sanitizeUppercase(Lang::current().to_be_sent())}));
        QVERIFY(findItem(root(), "placeItemsButton"));
        QVERIFY(!findItem(root(), "paymentButton"));
        shot(window.get(), "wide_catalogue_with_panel");
    }

    void placeItemsSendsTheOrderAndTheTablePlanReturns() {
        QTRY_VERIFY(findItem(root(), "placeItemsButton"));
        click(window.get(), findItem(root(), "placeItemsButton"));
        QTRY_COMPARE(ServiceLocator::get<AppViewModel>()->selectedIndex(), 0);

        const auto *posted = backend->server().lastRequest(QStringLiteral("DineIn/Order"));
        QVERIFY(posted);
        const json body = posted->json();
        QCOMPARE(body["DineInData"]["TableId"], "t-1");
        QCOMPARE(body["OrderProducts"].size(), std::size_t(1));
        QCOMPARE(body["OrderProducts"][0]["ProductId"], "p-espresso");
        const json &stored = backend->state()["orders"]["t-1"];
        QCOMPARE(stored["OrderProducts"][0]["OrderProductStatus"], 3);
        QCOMPARE(stored["TotalPrice"], 2.0);
        QVERIFY(ServiceLocator::get<OrderViewModel>()->currentOrders().empty());
    }

    // Only with PELMORA_SHOTS set (a folder): the narrow catalogue and the order panel of the table, with its
    // sent line and a new one, saved as pictures to look at.
    void narrowScreenshots() {
        if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) QSKIP("no picture folder given");
        window->hide();
        auto *app = ServiceLocator::get<AppViewModel>();
        app->setIsMobile(true);
        ServiceLocator::get<TableCategoryViewModel>()->setSelectedTable(QStringLiteral("t-1"));
        TestSupport::await(ServiceLocator::get<TableCategoryViewModel>()->getTableById());
        auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>();
        TestSupport::await(catalogue->setSelectedProductCategory(QStringLiteral("pc-grill")));
        TestSupport::await(ServiceLocator::get<OrderViewModel>()->quickAddToCart(QStringLiteral("p-greek-salad")));
        for (const char *name : {"ProductCategoriesView", "OrderMobileView"}) {
            QQmlComponent component(engine.get());
            component.setData(QByteArray("import QtQuick\nimport App\n") + name + " { width: 390; height: 800 }",
                              QUrl(QStringLiteral("qrc:/tests/Narrow.qml")));
            QQuickWindow narrow;
            narrow.resize(390, 800);
            auto *view = qobject_cast<QQuickItem *>(component.create());
            QVERIFY2(view, qPrintable(component.errorString()));
            view->setParentItem(narrow.contentItem());
            narrow.show();
            QVERIFY(QTest::qWaitForWindowExposed(&narrow));
            QTest::qWait(1500);
            shot(&narrow, QStringLiteral("narrow_") + name);
            delete view;
        }
    }
};

QTEST_MAIN(TestCatalogueOrderScreen)
#include "tst_catalogue_order_screen.moc"
