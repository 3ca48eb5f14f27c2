// The delivery page in a real window against the demo back-end: only the loader until the catalogue is
// there, then the catalogue; entering the page ends the table choice, and a tap on a product never adds it to
// the table chosen before. Narrow windows put the search field above the catalogue.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
#include "app_viewmodel.h"
#include "demo_backend.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"
#include "service_locator.h"
#include "table_category_viewmodel.h"
#include "test_support.h"

namespace {
// Opacity has to be checked on every ancestor, because a child of a fully transparent parent still
// reports its own opacity as 1. A null item skips the loop and counts as not shown.
bool shown(QQuickItem *item) {
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0) return false;
    return item != nullptr;
}

// Adds matches in tree order, a parent before its children. An invisible item ends the walk for
// its whole subtree, so nothing below it is matched.
void collect(QQuickItem *root, const std::function<bool(QQuickItem *)> &match, QList<QQuickItem *> &out) {
    if (!root || !root->isVisible()) return;
    if (match(root)) out.append(root);
    for (QQuickItem *child : root->childItems()) collect(child, match, out);
}

// Counts order lines over all orders; a null order or one without a line list adds nothing.
int lineCount(const std::vector<OrderModelPtr> &orders) {
    int n = 0;
    for (const OrderModelPtr &order : orders)
        if (order && order->orderProducts) n += int(order->orderProducts->size());
    return n;
}
} // namespace

// The tests share one window and run in the order they are declared: the first one creates it, and
// the later ones use it without a null check.
class TestDeliveryScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackend> demo;
    // Owns the root window, so the raw window pointer below is valid only as long as this engine
    // lives.
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;

    // With several visible items of the same name, the last in tree order is returned.
    QQuickItem *named(const QString &name) const {
        QList<QQuickItem *> out;
        collect(window->contentItem(), [&](QQuickItem *i) { return i->objectName() == name && shown(i); }, out);
        return out.isEmpty() ? nullptr : out.last();
    }
    // Polls every 20 ms and lets events run in between, so loading and layout can go on. A width
    // above 0 is required because an item can be visible before it has a size.
    bool waitNamed(const QString &name, int ms = 5000) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (QQuickItem *i = named(name); i && i->width() > 0) return true;
            QTest::qWait(20);
        }
        return false;
    }
    // A true result means that the click was sent to the centre of the item, not that anything
    // reacted to it.
    bool tap(const QString &name) const {
        if (!waitNamed(name)) return false;
        QQuickItem *item = named(name);
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(50);
        return true;
    }
    // Writes a picture only when the environment variable names a folder; the result of saving is
    // not checked, so a failed save does not fail the test.
    void shot(const QString &name) const {
        if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) return;
        window->grabWindow().save(qEnvironmentVariable("PELMORA_SHOTS") + QLatin1Char('/') + name + ".png");
    }

private slots:
    void initTestCase() {
        // Set before any engine exists, so that the QML is compiled from its sources and not read
        // from a disk cache.
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        TestSupport::initApp();
        TestSupport::clearStorage();
        demo = std::make_unique<DemoBackend>(DemoOptions{.pin = QStringLiteral("1234")});
        QVERIFY(demo->start() != 0);
        TestSupport::useDemoServer(demo->baseUrl());
    }

    void cleanupTestCase() { engine.reset(); }

    void loaderUntilTheCatalogue() {
        auto *app = ServiceLocator::get<AppViewModel>();
        auto *tables = ServiceLocator::get<TableCategoryViewModel>();
        // A table chosen on the plan before the page switch.
        tables->setSelectedTableValue(QStringLiteral("hall-5"));
        // Index 5 has to switch the mode to Delivery and, in the same awaited step, drop the table
        // set just above.
        TestSupport::await(app->setSelectedIndex(5));
        QCOMPARE(app->mode(), QStringLiteral("Delivery"));
        QVERIFY(tables->selectedTable().isNull());

        engine = std::make_unique<QQmlApplicationEngine>();
        prepareEngine(*engine);
        engine->loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import App
            ApplicationWindow {
                width: 1280; height: 800; visible: true
                Loader { anchors.fill: parent; source: "qrc:/App/Delivery.qml" }
            })");
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The loader is checked before the catalogue fetch below is asked for; after that fetch
        // the two items must have changed places.
        QVERIFY(waitNamed(QStringLiteral("deliveryLoader")));
        QVERIFY(!named(QStringLiteral("ProductCategoriesDesktopView")));

        TestSupport::await(ServiceLocator::get<ProductCategoryViewModel>()->getProductCategories());
        QVERIFY(waitNamed(QStringLiteral("ProductCategoriesDesktopView")));
        QVERIFY(!named(QStringLiteral("deliveryLoader")));
    }

    // The one-tap add never reaches a table's order.
    void productTapLeavesTheTablesAlone() {
        auto *orders = ServiceLocator::get<OrderViewModel>();
        // The check compares with the count before the tap, so lines already in the orders do not
        // disturb it.
        const int tableLinesBefore = lineCount(orders->currentOrders());
        QVERIFY(tap(QStringLiteral("category_pc-salads")));
        QVERIFY(tap(QStringLiteral("product_p-dakos")));
        // An add could finish after the tap returns; without this wait the unchanged count would
        // prove little.
        QTest::qWait(500);
        QCOMPARE(lineCount(orders->currentOrders()), tableLinesBefore);
        QVERIFY(ServiceLocator::get<TableCategoryViewModel>()->selectedTable().isNull());
        shot(QStringLiteral("deliveryWide"));
    }

    void narrowPutsTheSearchAboveTheCatalogue() {
        ServiceLocator::get<AppViewModel>()->setIsMobile(true);
        window->resize(400, 800);
        QVERIFY(waitNamed(QStringLiteral("ProductCategoriesMobileView")));
        QVERIFY(waitNamed(QStringLiteral("deliverySearch")));
        QVERIFY(!named(QStringLiteral("ProductCategoriesDesktopView")));
        shot(QStringLiteral("deliveryNarrow"));
        // The window is still 400 wide here, so the desktop view coming back shows that the choice
        // follows the flag and not the width. It also leaves the shared store as it was.
        ServiceLocator::get<AppViewModel>()->setIsMobile(false);
        QVERIFY(waitNamed(QStringLiteral("ProductCategoriesDesktopView")));
    }
};

QTEST_MAIN(TestDeliveryScreen)
#include "tst_delivery_screen.moc"
