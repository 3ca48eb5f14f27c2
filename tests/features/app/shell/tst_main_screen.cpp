// The main screen as a whole: the offline banner follows the connectivity service, notices show once each
// and go after their duration, the frame follows the window's width, and a page switch that would drop a
// table's unsent lines waits for the confirmation.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "lang.h"
#include "main_screen_controller.h"
#include "order_viewmodel.h"
#include "screen_host.h"
#include "table_category_viewmodel.h"
#include "test_support.h"
#include "theme.h"

namespace {
// A line carries just an id and a status. In these tests status 0 counts as unsent, while 1 and 3
// do not hold up a page switch.
OrderProductModelPtr line(const QString &id, int status) {
    auto l = std::make_shared<OrderProductModel>();
    l->id = id;
    l->orderProductStatus = status;
    return l;
}

// Ids come in the order of the lines, and a line without an id gives an empty string. The order
// must have its product list set, since the list is dereferenced unchecked.
QStringList lineIds(const OrderModelPtr &order) {
    QStringList ids;
    for (const auto &l : *order->orderProducts) ids << l->id.value_or(QString());
    return ids;
}
} // namespace

// Every test gets a fresh engine and window from init(), but the view models come from
// ServiceLocator and outlive them, so cleanup() puts back the state a test changed there. Tests
// act through posted notices, clicks and view model setters, then read the result from the item
// tree or the models.
class TestMainScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Owned by the engine as its root object, so it is valid from init() until cleanup() resets
    // the engine.
    QQuickWindow *m_window = nullptr;

    AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
    TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }
    OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }

    // Repeater delegates have a visual parent only, so the item tree is searched as well as the object tree.
    // Each object is visited once: an item is usually both a visual and an object child of its parent, and
    // walking both trees without a mark takes exponential time in the depth.
    static QQuickItem *search(QObject *root, const QString &name, QSet<QObject *> &seen) {
        // The set is shared through the whole recursion. An object reached a second time gives
        // null, which is right because its subtree was already searched or is being searched.
        if (seen.contains(root)) return nullptr;
        seen.insert(root);
        if (auto *item = qobject_cast<QQuickItem *>(root)) {
            if (item->objectName() == name) return item;
            for (QQuickItem *child : item->childItems())
                if (auto *found = search(child, name, seen)) return found;
        }
        // Objects that are not items are walked through too, so an item held by a non-visual
        // object is still reached. A non-item itself is never returned, even if its name matches.
        for (QObject *child : root->children())
            if (auto *found = search(child, name, seen)) return found;
        return nullptr;
    }
    static QQuickItem *search(QObject *root, const QString &name) {
        QSet<QObject *> seen;
        return search(root, name, seen);
    }
    // The content item comes first, so an item of the page wins over one of the same name found
    // only from the window. The result is null when neither walk finds it, and it may go stale
    // when the frame is rebuilt.
    QQuickItem *find(const char *name) {
        if (auto *found = search(m_window->contentItem(), QString::fromLatin1(name))) return found;
        return search(m_window, QString::fromLatin1(name));
    }
    // False for a missing item as well as a hidden one. A test that must tell the two apart checks
    // find() as well.
    bool shown(const char *name) {
        auto *item = find(name);
        return item && item->isVisible();
    }
    // The checks return from this helper, not from the calling test, which by default runs on with
    // the failure recorded.
    void click(QQuickItem *item) {
        QVERIFY(item);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // A delegate may exist before its layout has given it a size; a click then would land on
        // its corner instead of its middle.
        QTRY_VERIFY(item->isVisible() && item->width() > 0);
        // Window coordinates are needed for the mouse event: an item of 100 x 40 whose corner is
        // at 20,10 in the scene is clicked at 70,30.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    }
    // Searches by QObject, since a popup is not an item and find() would not return it. The filter
    // on "opened" passes over dialogs that exist but are closed, so null means no question stands.
    QObject *openDialog() {
        for (QObject *o : m_window->findChildren<QObject *>(QStringLiteral("confirmNavigate")))
            if (o->property("opened").toBool()) return o;
        return nullptr;
    }

    // A selected table whose local order holds two unsent lines and one sent line.
    OrderModelPtr tableWithUnsentLines() {
        auto order = std::make_shared<OrderModel>();
        DineInDataModel dineIn;
        dineIn.tableId = QStringLiteral("t1");
        order->dineInData = dineIn;
        // Lines a and c are unsent and b is sent, so a confirmed switch leaves just b. The
        // returned pointer is the one given to the store, which lets a test see lines being
        // dropped.
        order->orderProducts = std::vector<OrderProductModelPtr>{line("a", 0), line("b", 3), line("c", 0)};
        orders()->setCurrentOrdersValue({order});
        // Must match the order's tableId, which ties the order to the selected table.
        tables()->setSelectedTableValue(QStringLiteral("t1"));
        return order;
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        Lang::instance().load(QStringLiteral("en"));
        // The initial data count as loaded, so the screen starts no sign-in work of its own.
        app()->setInitialData(InitialDataModel{});
        // The tests click the entries 1 and 6, so both have to be in this list.
        app()->setActiveNavItems(QList<int>{0, 1, 21, 6, 7, 8, 9});
        AuthStateManager *auth = ServiceLocator::get<AuthStateManager>();
        auth->setIsAuth(true);
    }

    // Runs before each test. Connectivity is set online before the view is built, so a test that
    // ended offline does not pass its banner on.
    void init() {
        TestSupport::connectivity()->setOnline(true);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        prepareEngine(*m_engine);
        // The window starts 1280 wide, which is in the wide frame; tests of the narrow frame
        // shrink it themselves. The dialogs get the window's overlay as their host.
        m_engine->loadData(R"(
            import QtQuick
            import QtQuick.Controls
            import QtQuick.Templates as T
            import App
            ApplicationWindow {
                id: window
                width: 1280; height: 800; visible: true
                readonly property Item overlayItem: T.Overlay.overlay
                ShellDialogs { host: window.overlayItem }
                AppView { objectName: "screen"; anchors.fill: parent }
            })");
        // A QML error leaves the list of root objects empty, so this check stops the test before
        // the window is used.
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup() {
        // The engine goes first, so no view is left to react while the shared models are put back
        // to their defaults.
        m_engine.reset();
        m_window = nullptr;
        orders()->setCurrentOrdersValue({});
        tables()->setSelectedTableValue(QString());
        app()->setModeValue(QStringLiteral("dineIn"));
        app()->setSelectedIndexValue(0);
    }

    void offlineUntilTheFirstReport() {
        ManualConnectivityService service(false);
        // Uses a service and a controller of its own, apart from the app's. The service is
        // declared first so that it outlives the controller, which holds a pointer to it.
        MainScreenController controller(&service, nullptr);
        QVERIFY(controller.isOffline());
        service.setOnline(true);
        QVERIFY(!controller.isOffline());
    }

    void offlineBannerFollowsConnectivity() {
        QTRY_VERIFY(!shown("offlineBanner"));
        // The same item is read through all three states, so the footer has to survive the
        // changes. The leading space belongs to the expected text.
        auto *status = find("footerConnectionText");
        QCOMPARE(status->property("text").toString(), QStringLiteral(" Online"));

        TestSupport::connectivity()->setOnline(false);
        QTRY_VERIFY(shown("offlineBanner"));
        QCOMPARE(status->property("text").toString(), QStringLiteral(" Offline"));

        TestSupport::connectivity()->setOnline(true);
        QTRY_VERIFY(!shown("offlineBanner"));
        QCOMPARE(status->property("text").toString(), QStringLiteral(" Online"));
    }

    void noticesShowOnceEachForTheirDuration() {
        app()->postNotice(QStringLiteral("Saved"), QStringLiteral("success"), 400);
        // Posted before the first one has gone, with the same text, type and duration: equal
        // notices must be queued and not merged.
        app()->postNotice(QStringLiteral("Saved"), QStringLiteral("success"), 400);
        auto *text = find("noticeText");
        QTRY_VERIFY(shown("noticeBar"));
        QCOMPARE(text->property("text").toString(), QStringLiteral("Saved"));
        // Taken at once: the store holds no pending notice any more.
        QVERIFY(!app()->snackMessage() || app()->snackMessage()->message.isEmpty());

        // The identical second notice follows the first, then the bar goes.
        QElapsedTimer elapsed;
        elapsed.start();
        // Ends when the bar goes or after 450 ms, whichever is first; the next line then waits for
        // the real end.
        QTRY_VERIFY(!shown("noticeBar") || elapsed.elapsed() > 450);
        QTRY_VERIFY_WITH_TIMEOUT(!shown("noticeBar"), 2000);
        // Two notices take about 800 ms, and the 100 ms of slack covers the clock starting after
        // the bar was first seen. Were the second one dropped, the bar would go at about 400 ms
        // and fail here.
        QVERIFY2(elapsed.elapsed() >= 700, "two notices of 400 ms each are shown one after the other");
        // Nothing comes back when the frame rebuilds.
        m_window->setWidth(800);
        QTest::qWait(100);
        QVERIFY(!shown("noticeBar"));
    }

    // A notice posted while a sheet stands over the main screen shows above the sheet and its barrier.
    void noticeShowsAboveASheet() {
        m_window->resize(600, 900);
        // Guarded, because the sheet may be deleted once it is closed; the pointer then turns null
        // and the last check accepts that.
        QPointer<QObject> sheet =
            ScreenHost::instance().open(QStringLiteral("PartSheet"), {{QStringLiteral("name"), QStringLiteral("CreateCustomer")}});
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("opened").toBool());
        app()->postNotice(QStringLiteral("Not saved"), QStringLiteral("error"), 5000);
        auto *bar = find("noticeBar");
        QTRY_VERIFY(bar && bar->isVisible());
        QTest::qWait(100);
        // Visibility alone would also hold for a bar under the sheet, so the drawn pixels are
        // compared. A barrier lying over the bar would tint its colour and break the exact match.
        const QImage picture = m_window->grabWindow();
        // The bar's own colour at its left end, beside the text.
        const QPoint inside = bar->mapToScene(QPointF(8, bar->height() / 2)).toPoint() * m_window->devicePixelRatio();
        QCOMPARE(picture.pixelColor(inside), Theme::instance()->property("error").value<QColor>());
        QMetaObject::invokeMethod(sheet, "close");
        // The host lets a closed sheet go.
        QTRY_VERIFY(!sheet || !sheet->property("visible").toBool());
    }

    // Pairs a notice type with the theme property its bar takes its colour from; "warning" and
    // "info" share one.
    void noticeColours_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("role");
        QTest::newRow("success") << "success" << "tertiary";
        QTest::newRow("error") << "error" << "error";
        QTest::newRow("warning") << "warning" << "primary";
        QTest::newRow("info") << "info" << "primary";
    }
    void noticeColours() {
        QFETCH(QString, type);
        QFETCH(QString, role);
        // The long duration keeps the bar up while its colour is read, so that the close control
        // is what ends it.
        app()->postNotice(QStringLiteral("Note"), type, 5000);
        auto *bar = find("noticeBar");
        QTRY_VERIFY(bar->isVisible());
        QObject *theme = Theme::instance();
        QCOMPARE(bar->property("color").value<QColor>(), theme->property(role.toLatin1()).value<QColor>());
        click(find("noticeClose"));
        QTRY_VERIFY(!bar->isVisible());
    }

    // A notice lies in the lane kept for it at the foot of the page, on either frame and however long its
    // text: it covers none of the page's controls, and the page keeps its place while it shows.
    void noticeKeepsToItsLane_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("message");
        // 600 gives the narrow frame and 850 is the smallest width that gives the wide one. The
        // repeated sentence is there to make the text far longer than one line of the narrow
        // window.
        QTest::newRow("narrow") << 600 << QStringLiteral("Printed");
        QTest::newRow("the wide frame at its narrowest") << 850 << QStringLiteral("Printed");
        QTest::newRow("wide, a long text") << 1280 << QStringLiteral("This action cannot be completed. ").repeated(6);
        QTest::newRow("narrow, a long text") << 600 << QStringLiteral("This action cannot be completed. ").repeated(6);
    }
    void noticeKeepsToItsLane() {
        QFETCH(int, width);
        QFETCH(QString, message);
        m_window->resize(width, 900);
        QTRY_COMPARE(m_window->width(), width);
        // Scene coordinates make items under different parents comparable.
        auto rectOf = [](const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        QQuickItem *page = find("pageLoader");
        QTRY_VERIFY(page && page->height() > 0);
        QTest::qWait(50);
        // Taken before the notice is posted, as the reference for both the overlap check and the
        // check that the page has not moved.
        const QRectF pageBefore = rectOf(page);
        app()->postNotice(message, QStringLiteral("error"), 5000);
        auto *bar = find("noticeBar");
        QTRY_VERIFY(bar && bar->isVisible());
        QTRY_VERIFY(bar->height() > 0);
        const QRectF lane = rectOf(find("noticeLane"));
        const QRectF shown = rectOf(bar);
        // One pixel of tolerance on each side absorbs rounding: a lane from y 800 to 850 accepts a
        // bar between 799 and 851.
        QVERIFY2(lane.adjusted(-1, -1, 1, 1).contains(shown),
                 qPrintable(QStringLiteral("bar at %1,%2 %3x%4, lane at %5,%6 %7x%8").arg(shown.x()).arg(shown.y()).arg(shown.width())
                                .arg(shown.height()).arg(lane.x()).arg(lane.y()).arg(lane.width()).arg(lane.height())));
        // Edges that merely touch do not count as intersecting, so the bar may begin exactly where
        // the page ends.
        QVERIFY(!shown.intersects(pageBefore));
        QCOMPARE(rectOf(page), pageBefore);
        click(find("noticeClose"));
        QTRY_VERIFY(!bar->isVisible());
    }

    void frameFollowsWidth() {
        QTRY_VERIFY(shown("topnav"));
        QVERIFY(shown("footer"));
        QVERIFY(!find("appBar"));
        // Tests both sides of the limit: 849 is narrow and 850 is wide again.
        m_window->setWidth(849);
        // Looked up anew on every poll, since the bar does not exist in the wide frame and is
        // created by the change.
        QTRY_VERIFY(find("appBar") && find("appBar")->isVisible());
        QVERIFY(!shown("topnav"));
        QVERIFY(!shown("footer"));
        QVERIFY(shown("bottomNavigationBar"));
        m_window->setWidth(850);
        QTRY_VERIFY(shown("topnav"));
        QTRY_VERIFY(!find("appBar"));
    }

    // With "continue" the row names the mode and page of the entry clicked; with "cancel" it names
    // the starting ones, "dineIn" and 4.
    void topNavigationWaitsForUnsentLines_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("page");
        QTest::newRow("receipts, continue") << "topnavEntry_6" << true << QString::fromUtf8("Αποδείξεις") << 6;
        QTest::newRow("receipts, cancel") << "topnavEntry_6" << false << "dineIn" << 4;
        QTest::newRow("takeaway, continue") << "topnavEntry_1" << true << "Takeaway" << 1;
    }
    void topNavigationWaitsForUnsentLines() {
        QFETCH(QString, entry);
        QFETCH(bool, confirm);
        QFETCH(QString, mode);
        QFETCH(int, page);
        app()->setSelectedIndexValue(4);
        const OrderModelPtr order = tableWithUnsentLines();
        // Makes sure the set-up really blocks the switch, so the dialog below has its reason.
        QVERIFY(!app()->allowNavigate());

        click(find(entry.toLatin1()));
        QTRY_VERIFY(openDialog());
        // Nothing changes while the question stands.
        QCOMPARE(app()->selectedIndex(), 4);
        QCOMPARE(lineIds(order), (QStringList{"a", "b", "c"}));

        click(find(confirm ? "confirmNavigateContinue" : "confirmNavigateCancel"));
        QTRY_VERIFY(!openDialog());
        // The order is the same object the store holds: continuing drops a and c and keeps the
        // sent b, cancelling leaves all three.
        QCOMPARE(lineIds(order), confirm ? QStringList{"b"} : (QStringList{"a", "b", "c"}));
        QTRY_COMPARE(app()->mode(), mode);
        QTRY_COMPARE(app()->selectedIndex(), page);
        // Waits for the load begun by the switch, so that it does not run into the reset in
        // cleanup().
        QTRY_VERIFY(!app()->isLoading());
    }

    // The Greek and Spanish question breaks its line with a lone CR, which a label would not show as a break.
    void unsentQuestionBreaksItsLine_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("secondLine");
        QTest::newRow("el") << "el" << QString::fromUtf8("Αν συνεχίσετε, θα χαθούν!");
        QTest::newRow("es") << "es" << "If you continue, they will be lost";
        QTest::newRow("en") << "en" << "If you continue, they will be lost";
    }
    void unsentQuestionBreaksItsLine() {
        QFETCH(QString, language);
        QFETCH(QString, secondLine);
        Lang::instance().load(language);
        app()->setSelectedIndexValue(4);
        tableWithUnsentLines();
        click(find("crumb_dineIn"));
        QTRY_VERIFY(openDialog());
        auto *text = find("confirmNavigateText");
        QVERIFY(text);
        // A lone CR left in the text would give one part here instead of two.
        const QStringList lines = text->property("text").toString().split(QLatin1Char('\n'));
        // English is restored before the comparisons, because a failing one returns at once and
        // would leave the language to the tests that follow.
        Lang::instance().load(QStringLiteral("en"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.last(), secondLine);
        QVERIFY(!lines.first().contains(QLatin1Char('\r')));
    }

    void tapOutsideKeepsTheLines() {
        app()->setSelectedIndexValue(4);
        const OrderModelPtr order = tableWithUnsentLines();
        click(find("crumb_dineIn"));
        QTRY_VERIFY(openDialog());
        // A point in the window's corner, away from the dialog; closing this way must count as
        // cancelling.
        QTest::mouseClick(m_window, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!openDialog());
        QCOMPARE(lineIds(order), (QStringList{"a", "b", "c"}));
        QCOMPARE(app()->selectedIndex(), 4);
    }

    void withoutUnsentLinesTheSwitchIsAtOnce() {
        app()->setSelectedIndexValue(4);
        // Replaces the lines after the table was selected, so permission to navigate has to follow
        // the order's present lines. Statuses 3 and 1 both count as sent.
        tableWithUnsentLines()->orderProducts = std::vector<OrderProductModelPtr>{line("b", 3), line("d", 1)};
        QVERIFY(app()->allowNavigate());
        click(find("topnavEntry_6"));
        QTRY_COMPARE(app()->selectedIndex(), 6);
        QVERIFY(!openDialog());
    }
};

QTEST_MAIN(TestMainScreen)
#include "tst_main_screen.moc"
