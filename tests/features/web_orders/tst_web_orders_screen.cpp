// The web-orders page in a real window, driven by taps: the grid on entering, accepting an order, choosing
// its preparation time and marking it ready on a wide window; the stacked page and the full-page details
// with their back arrow on a narrow one. With PELMORA_SHOTS set, pictures of both.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <algorithm>

#include "app_main.h"
#include "app_viewmodel.h"
#include "service_locator.h"
#include "test_support.h"

namespace {
// An item's opacity does not include that of its parents, so a child inside a faded-out parent is
// found hidden only by walking up to the root. A null item skips the loop and counts as not shown.
bool shown(QQuickItem *item) {
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0) return false;
    return item != nullptr;
}

// Each item once: the tree is walked by children only.
void collect(QQuickItem *root, const std::function<bool(QQuickItem *)> &match, QList<QQuickItem *> &out) {
    // An invisible item cuts off its whole subtree. Opacity is not looked at here, so callers that
    // need it add shown() to their match.
    if (!root || !root->isVisible()) return;
    if (match(root)) out.append(root);
    for (QQuickItem *child : root->childItems()) collect(child, match, out);
}
} // namespace

// Drives the real page through object names, with simulated clicks. Both tests share one engine,
// one window and the application's AppViewModel and run in the order declared; each sets the
// mobile flag it needs, and the second reloads the page so that nothing done in the first remains
// in it.
class TestWebOrdersScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlApplicationEngine> engine;
    // Belongs to the engine as its root object, so it is not deleted here and must not be used
    // after cleanupTestCase.
    QQuickWindow *window = nullptr;

    QList<QQuickItem *> all(const std::function<bool(QQuickItem *)> &match) const {
        QList<QQuickItem *> out;
        collect(window->contentItem(), match, out);
        return out;
    }
    // If several shown items share the name, the last in tree order is taken; null if there is
    // none.
    QQuickItem *named(const QString &name) const {
        const auto found = all([&](QQuickItem *i) { return i->objectName() == name && shown(i); });
        return found.isEmpty() ? nullptr : found.last();
    }
    // Looks again every 20 ms until the time is up. qWait keeps the event loop running, which
    // loading, layout and animations need in order to finish. An item of zero width is not laid
    // out yet and does not count.
    bool waitNamed(const QString &name, int ms = 3000) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (QQuickItem *i = named(name); i && i->width() > 0) return true;
            QTest::qWait(20);
        }
        return false;
    }
    // Clicks the middle of the item in scene coordinates, so that point must lie inside the window
    // and not be covered. True means the click was sent, not that it had an effect; the tests
    // check that afterwards.
    bool tap(const QString &name) const {
        if (!waitNamed(name)) return false;
        QQuickItem *item = named(name);
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(200); // the tiles' and pills' animations
        return true;
    }
    // A missing item and an item without text both give an empty string.
    QString textOf(const QString &name) const {
        QQuickItem *item = named(name);
        return item ? item->property("text").toString() : QString();
    }
    bool textShown(const QString &text) const {
        // The whole text must match, not a part of it.
        return !all([&](QQuickItem *i) { return i->property("text").toString() == text && shown(i); }).isEmpty();
    }
    // The tiles' order numbers, row by row.
    QStringList tiles() const {
        auto found = all([](QQuickItem *i) {
            return i->objectName().startsWith(QLatin1String("webOrderTile_")) && shown(i);
        });
        // Tree order need not be the order on screen, so the tiles are sorted by their scene
        // position, top to bottom and then left to right.
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
            const QPointF pa = a->mapToScene({}), pb = b->mapToScene({});
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList numbers;
        // "webOrderTile_" is 13 characters long, so "webOrderTile_#2401" leaves "#2401".
        for (QQuickItem *i : found) numbers << i->objectName().mid(13);
        return numbers;
    }
    // Does nothing unless the variable is set. Its value is used as the folder for the PNG, and
    // the result of saving is not checked, so a picture cannot fail a test.
    void shot(const QString &name) const {
        if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) return;
        window->grabWindow().save(qEnvironmentVariable("PELMORA_SHOTS") + QLatin1Char('/') + name + ".png");
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        engine = std::make_unique<QQmlApplicationEngine>();
        // Has to come before the QML below is loaded, because that imports App.
        prepareEngine(*engine);
        // The page sits in a Loader named pageHolder so that the narrow test can unload it and
        // load it afresh.
        engine->loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import App
            ApplicationWindow {
                width: 1280; height: 800; visible: true
                Loader { id: page; objectName: "pageHolder"; width: parent.width; height: parent.height; source: "qrc:/App/WebOrdersView.qml" }
            })");
        // If the QML fails to load there are no root objects, and first() on the next line needs
        // one.
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // Destroys the engine and the window with it.
    void cleanupTestCase() { engine.reset(); }

    // One order is taken through its whole course, and each step builds on the one before.
    void wideAcceptPrepAndReady() {
        ServiceLocator::get<AppViewModel>()->setIsMobile(false);
        QVERIFY(waitNamed("webOrderTile_#2401"));
        QCOMPARE(tiles(), (QStringList{"#2401", "#2404", "#2402", "#2398"}));
        QCOMPARE(textOf("webOrdersCount"), QStringLiteral("4 orders"));
        QCOMPARE(textOf("webOrdersActive"), QStringLiteral("4 active"));
        QVERIFY(waitNamed("webOrdersClearAll"));
        QVERIFY(textShown("Select an order to view details"));

        QVERIFY(tap("webOrderTile_#2401"));
        QVERIFY(tap("webOrderAccept"));
        QVERIFY(waitNamed("webOrderReady"));
        QCOMPARE(textOf("webOrderReady"), QStringLiteral("Call Delivery"));
        QVERIFY(named("webOrderCancel"));
        // Accept gives way to the ready and cancel buttons; both sets must not be there together.
        QVERIFY(!named("webOrderAccept"));
        QVERIFY(tap("prepChip_25"));
        QVERIFY(waitNamed("webOrderPrepTime"));
        QCOMPARE(textOf("webOrderPrepTime"), QStringLiteral("Prep time: 25 min"));
        shot("webOrdersWide");

        QVERIFY(tap("webOrderReady"));
        // Marking the order ready closes its details, and the check is repeated because the panel
        // may take a moment to go.
        QTRY_VERIFY(!named("webOrderDetails"));
        QCOMPARE(tiles(), (QStringList{"#2404", "#2402", "#2398"}));
        QCOMPARE(textOf("webOrdersCount"), QStringLiteral("3 orders"));
        QVERIFY(tap("statusPill_ready"));
        // The ready pill is added to the two entry statuses. #2401, made ready above, comes back
        // together with #2403 and #2397, six tiles in all, newest first.
        QCOMPARE(tiles(), (QStringList{"#2401", "#2404", "#2402", "#2398", "#2403", "#2397"}));

        // "Yesterday" and every status at once hold nothing unless the page was made just after midnight.
        QVERIFY(tap("webOrdersClearAll"));
        QCOMPARE(tiles().size(), 8);
        // With no filter left there is nothing to clear, so the button itself goes.
        QVERIFY(!named("webOrdersClearAll"));
        QVERIFY(tap("sortPill_total"));
        QCOMPARE(tiles().first(), QStringLiteral("#2399"));
        QCOMPARE(tiles().last(), QStringLiteral("#2397"));
    }

    void narrowStackedAndFullPageDetails() {
        // A fresh page, as on entering it again.
        QObject *holder = window->findChild<QObject *>("pageHolder");
        // Emptying the source removes the old page and its state. The mobile flag and the width
        // are changed while no page is loaded, so the new one starts out narrow.
        holder->setProperty("source", QString());
        ServiceLocator::get<AppViewModel>()->setIsMobile(true);
        window->resize(400, 800);
        // The window system may apply the resize later, so the test waits for it before loading.
        QTRY_COMPARE(window->width(), 400);
        holder->setProperty("source", QStringLiteral("qrc:/App/WebOrdersView.qml"));
        QVERIFY(waitNamed("webOrderTile_#2404", 5000));
        QVERIFY(waitNamed("statusPill_awaitingAcceptance"));
        QTest::qWait(300);
        shot("webOrdersNarrow");

        QVERIFY(tap("webOrderTile_#2404"));
        QVERIFY(waitNamed("webOrderBack"));
        // On a narrow window the details replace the list and its filters instead of standing
        // beside them.
        QVERIFY(!named("statusPill_awaitingAcceptance"));
        QVERIFY(tap("webOrderAccept"));
        QVERIFY(waitNamed("webOrderReady"));
        // #2404 is a pickup order, hence "Ready" and not the "Call Delivery" of the wide test.
        QCOMPARE(textOf("webOrderReady"), QStringLiteral("Ready"));
        shot("webOrdersNarrowDetails");
        // Going back closes the details and brings the filters back.
        QVERIFY(tap("webOrderBack"));
        QVERIFY(waitNamed("statusPill_awaitingAcceptance"));
        QVERIFY(!named("webOrderDetails"));
    }
};

// The window and the mouse events need a GUI application, unlike the tests of the rules.
QTEST_MAIN(TestWebOrdersScreen)
#include "tst_web_orders_screen.moc"
