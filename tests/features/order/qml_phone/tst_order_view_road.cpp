// The narrow window's order page from the root view against the demo back-end, driven only by taps and keys:
// the server address and the PIN are entered on the start screen, a table is opened on the plan, a product
// tapped in the catalogue; page 2 of the bottom bar shows the line in its PRODUCTS tab, and PLACE ITEMS there
// sends it; pulling the lines down reloads the order, the chips open their screens over the page, and the ORDER
// tab shows the order information part.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
#include "app_viewmodel.h"
#include "demo_backend.h"
#include "lang.h"
#include "table_category_viewmodel.h"
#include "test_support.h"

using nlohmann::json;

namespace {
bool shownInTree(QQuickItem *item) {
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() == 0) return false;
    return true;
}

QQuickItem *findItem(QQuickItem *root, const QString &objectName) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->objectName() == objectName) return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, objectName)) return found;
    return nullptr;
}

QQuickItem *findText(QQuickItem *root, const QString &text) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->property("text").toString() == text) return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findText(child, text)) return found;
    return nullptr;
}

void shot(QQuickWindow *window, const QString &name) {
    if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) return;
    QTest::qWait(800);
    window->grabWindow().save(qEnvironmentVariable("PELMORA_SHOTS") + QLatin1Char('/') + name + ".png");
}
} // namespace

class TestOrderViewRoad : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackend> backend;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    bool m_failed = false;

    // The titles of the order panel's lines.
    QStringList titles() const {
        QStringList out;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *i) {
            if (!i || !i->isVisible()) return;
            if (i->objectName() == QLatin1String("productTitle")) out << i->property("text").toString();
            for (QQuickItem *c : i->childItems()) walk(c);
        };
        walk(item(QStringLiteral("orderLines")));
        return out;
    }
    int tableLoads() const {
        int n = 0;
        for (const auto &r : backend->server().requests())
            if (r.path.startsWith(QLatin1String("Table/GetById/")) && r.lastSegment() == QLatin1String("hall-2")) ++n;
        return n;
    }
    QQuickItem *root() const { return window->contentItem(); }
    QQuickItem *item(const QString &name) const { return findItem(root(), name); }

    // Shown, laid out and inside the window (screens slide in from below).
    bool tappable(QQuickItem *target) const {
        if (!target || !shownInTree(target) || target->width() <= 0) return false;
        return QRect(QPoint(0, 0), window->size()).contains(centreOf(target));
    }
    static QPoint centreOf(QQuickItem *target) {
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    }
    // Taps what `find` finds, found afresh after each wait: a reload may remake the item meanwhile.
    template <typename Find>
    void tapFound(Find find, const QString &what) {
        QTRY_VERIFY2_WITH_TIMEOUT(tappable(find()), qPrintable(what), 10000);
        QTest::mouseMove(window, centreOf(find()));
        // Apart from the last tap by more than a double click's interval, and after the screen has settled.
        QTest::qWait(450);
        QTRY_VERIFY2_WITH_TIMEOUT(tappable(find()), qPrintable(what), 10000);
        const QPoint centre = centreOf(find());
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, centre, 30);
    }
    void tapNamed(const QString &name) {
        tapFound([&] { return item(name); }, name);
    }
    void tapText(const QString &text) {
        tapFound([&] { return findText(root(), text); }, text);
    }

private slots:
    void initTestCase() {
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        QQuickStyle::setStyle(QStringLiteral("Material"));
        TestSupport::initApp();
        TestSupport::clearStorage();
        backend = std::make_unique<DemoBackend>();
        QVERIFY(backend->start() != 0);

        engine = std::make_unique<QQmlApplicationEngine>();
        prepareEngine(*engine);
        engine->load(rootViewUrl());
        QCOMPARE(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        window->resize(390, 800); // a phone: below the wide frame's 850
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(window->width(), 390);
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // Later steps lean on earlier ones: the first failure ends the road, with a picture when asked for.
    void init() {
        if (m_failed) QSKIP("an earlier step failed");
    }
    void cleanup() {
        if (!QTest::currentTestFailed()) return;
        m_failed = true;
        shot(window, QStringLiteral("failed_") + QString::fromLatin1(QTest::currentTestFunction()));
    }

    void cleanupTestCase() {
        engine.reset();
        backend.reset();
    }

    void signInOnTheStartScreen() {
        // A new server address, typed.
        tapNamed(QStringLiteral("apiUrlChoice"));
        if (QTest::currentTestFailed()) return;
        tapText(Lang::current().init_new_api());
        if (QTest::currentTestFailed()) return;
        // The list closes with a transition that still takes presses.
        QObject *list = item(QStringLiteral("apiUrlChoice"))->property("popup").value<QObject *>();
        QTRY_VERIFY(list && !list->property("visible").toBool());
        tapNamed(QStringLiteral("apiUrlNewField"));
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(item(QStringLiteral("apiUrlNewField"))->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : backend->baseUrl()) QTest::keyClick(window, c.toLatin1());
        tapNamed(QStringLiteral("apiUrlSubmit"));
        if (QTest::currentTestFailed()) return;
        for (const char *key : {"pinKey_1", "pinKey_2", "pinKey_3", "pinKey_4"}) {
            tapNamed(QString::fromLatin1(key));
            if (QTest::currentTestFailed()) return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("appView")), 10000);
        QVERIFY(item(QStringLiteral("bottomNavigationBar")));
    }

    void openATableAndAddAProduct() {
        // Taps land where the plan stands once its loads are over.
        QTRY_VERIFY(!ServiceLocator::get<TableCategoryViewModel>()->loadingTables());
        tapNamed(QStringLiteral("tableCategory_hall"));
        if (QTest::currentTestFailed()) return;

        tapNamed(QStringLiteral("table_hall-2"));
        if (QTest::currentTestFailed()) return;
        tapNamed(QStringLiteral("category_pc-coffee"));
        if (QTest::currentTestFailed()) return;
        const int priced = backend->server().count(QStringLiteral("Takeaway/PricingOrderProduct"));
        tapNamed(QStringLiteral("product_p-espresso"));
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(backend->server().count(QStringLiteral("Takeaway/PricingOrderProduct")) > priced);
    }

    void pageTwoShowsTheLineAndTheChips() {
        const int loads = tableLoads();
        tapNamed(QStringLiteral("dineInEntry_2"));
        if (QTest::currentTestFailed()) return;
        QTRY_COMPARE(ServiceLocator::get<AppViewModel>()->selectedIndex(), 2);
        QTRY_VERIFY(item(QStringLiteral("OrderView")));
        // The page loads the table's order as it opens.
        QTRY_VERIFY(tableLoads() > loads);

        QTRY_VERIFY(item(QStringLiteral("productsTab")));
        QVERIFY(item(QStringLiteral("orderTab")));
        QVERIFY(item(QStringLiteral("orderViewMore")));
        // The demo's hall-2 seats two: the persons chip says so.
        QTRY_COMPARE(item(QStringLiteral("personsChip"))->findChild<QQuickItem *>(QStringLiteral("chipText"))
                         ->property("text").toString(),
                     QStringLiteral("2 "));
        // The new line beside the table's sent lines, with PLACE ITEMS under them.
        QTRY_VERIFY(item(QStringLiteral("orderLines")));
        QTRY_VERIFY(titles().size() == 3);
        QVERIFY2(titles().filter(QStringLiteral("Espresso")).size() == 1, qPrintable(titles().join(", ")));
        QTRY_VERIFY(item(QStringLiteral("placeItemsButton")));
        shot(window, QStringLiteral("narrow_order_view_products"));
    }

    void pullingTheLinesDownReloadsTheOrder() {
        QQuickItem *lines = item(QStringLiteral("orderLines"));
        QVERIFY(lines);
        const int loads = tableLoads();
        QPoint at = lines->mapToScene(QPointF(lines->width() / 2, 20)).toPoint();
        QTest::qWait(450);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
        for (int i = 0; i < 20; ++i) {
            at.ry() += 12;
            QTest::mouseMove(window, at, 16);
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at, 16);
        QTRY_VERIFY(tableLoads() > loads);
        // The ring goes once the reload has ended, and the lines are back.
        QTRY_VERIFY(!item(QStringLiteral("orderViewRefresh")));
        QTRY_COMPARE(titles().size(), 3);
    }

    void theOrderTabShowsTheInformationPart() {
        tapNamed(QStringLiteral("orderTab"));
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!item(QStringLiteral("orderLines")));
        shot(window, QStringLiteral("narrow_order_view_order"));
        tapNamed(QStringLiteral("productsTab"));
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(item(QStringLiteral("orderLines")));
    }

    void thePersonsChipOpensTheDialogOverThePage() {
        tapNamed(QStringLiteral("personsChip"));
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(item(QStringLiteral("personsField")));
        QCOMPARE(item(QStringLiteral("personsField"))->property("text").toString(), QStringLiteral("2"));
        // Over the page, not inside it: a page switch cannot take it away.
        for (QQuickItem *i = item(QStringLiteral("personsField")); i; i = i->parentItem())
            QVERIFY(i->objectName() != QLatin1String("OrderView"));
        shot(window, QStringLiteral("narrow_order_view_persons"));
        tapNamed(QStringLiteral("personsCancel"));
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(!item(QStringLiteral("personsField")));
        QVERIFY(item(QStringLiteral("placeItemsButton")));
    }

    void theMoreButtonOpensTheOrderActions() {
        tapNamed(QStringLiteral("orderViewMore"));
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(item(QStringLiteral("OrderSettingsMobileView")));
        // A tap above the sheet closes it.
        QTest::qWait(450);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(window->width() / 2, 20));
        QTRY_VERIFY(!item(QStringLiteral("OrderSettingsMobileView")));
    }

    void placeItemsSendsTheLine() {
        const int before = backend->server().count(QStringLiteral("DineIn/Order"));
        tapNamed(QStringLiteral("placeItemsButton"));
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY_WITH_TIMEOUT(backend->server().count(QStringLiteral("DineIn/Order")) > before, 10000);
        const auto *posted = backend->server().lastRequest(QStringLiteral("DineIn/Order"));
        QVERIFY(posted);
        const json body = posted->json();
        QCOMPARE(body["DineInData"]["TableId"], "hall-2");
        bool sentEspresso = false;
        for (const auto &line : body["OrderProducts"])
            if (line["ProductId"] == "p-espresso" && line["OrderProductStatus"] == 0) sentEspresso = true;
        QVERIFY2(sentEspresso, body.dump().c_str());
        // The server now holds the line as sent.
        bool stored = false;
        for (const auto &line : backend->state()["orders"]["hall-2"]["OrderProducts"])
            if (line["ProductId"] == "p-espresso" && line["OrderProductStatus"] == 3) stored = true;
        QVERIFY(stored);
    }
};

QTEST_MAIN(TestOrderViewRoad)
#include "tst_order_view_road.moc"
