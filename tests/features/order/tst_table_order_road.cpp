// A table's order on the main road, in the real root view against the demo back-end: sign in with the PIN,
// open tables from the plan, swipe a line away, place the order, sign out. Every step is a tap, a drag or
// a key on what the window shows; the checks read the screen and the requests the server received.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
#include "app_router.h"
#include "app_viewmodel.h"
#include "demo_backend.h"
#include "format_helpers.h"
#include "service_locator.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// Finds items by object name or text among what is shown, taps and drags them, and waits for conditions.
class Screen {
public:
    explicit Screen(QQuickWindow *window) : m_window(window) {}

    QQuickItem *find(const QString &name) const { return search(m_window->contentItem(), name, false); }
    QQuickItem *findText(const QString &text) const { return search(m_window->contentItem(), text, true); }
    // Every shown item of the name, in tree order.
    QList<QQuickItem *> all(const QString &name) const {
        QList<QQuickItem *> out;
        collect(m_window->contentItem(), name, out);
        return out;
    }

    QQuickItem *waitFor(const QString &name, int timeout = 8000) const {
        QQuickItem *found = nullptr;
        if (!QTest::qWaitFor([&] { return (found = find(name)) != nullptr; }, timeout)) return nullptr;
        return found;
    }
    bool waitGone(const QString &name, int timeout = 8000) const {
        const bool gone = QTest::qWaitFor([&] { return find(name) == nullptr; }, timeout);
        return gone;
    }

    bool tap(QQuickItem *item) const {
        if (!item) return false;
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
        return true;
    }
    bool tap(const QString &name) const { return tap(waitFor(name)); }

    // A horizontal drag across the item, by a share of its width (negative: to the left).
    void drag(QQuickItem *item, double share) const {
        const QPointF start = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const double dx = item->width() * share;
        QTest::mousePress(m_window, Qt::LeftButton, {}, start.toPoint());
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(m_window, (start + QPointF(dx * i / steps, 0)).toPoint(), 10);
        }
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, (start + QPointF(dx, 0)).toPoint(), 10);
    }

    // Shown items whose object name starts with the prefix, in tree order.
    QList<QQuickItem *> allStartingWith(const QString &prefix) const {
        QList<QQuickItem *> out;
        collectPrefix(m_window->contentItem(), prefix, out);
        return out;
    }

    QString text(const QString &name) const {
        auto *item = find(name);
        return item ? item->property("text").toString() : QString();
    }

private:
    static bool shownOnScreen(QQuickItem *item) {
        return item->isVisible() && item->width() > 0 && item->height() > 0 && item->opacity() > 0;
    }
    static QQuickItem *search(QQuickItem *from, const QString &key, bool byText) {
        if (!from || !from->isVisible()) return nullptr;
        const bool match = byText ? from->property("text").toString() == key : from->objectName() == key;
        if (match && shownOnScreen(from)) return from;
        for (QQuickItem *child : from->childItems())
            if (QQuickItem *found = search(child, key, byText)) return found;
        return nullptr;
    }
    static void collectPrefix(QQuickItem *from, const QString &prefix, QList<QQuickItem *> &out) {
        if (!from || !from->isVisible()) return;
        if (from->objectName().startsWith(prefix) && shownOnScreen(from)) out.append(from);
        for (QQuickItem *child : from->childItems()) collectPrefix(child, prefix, out);
    }
    static void collect(QQuickItem *from, const QString &name, QList<QQuickItem *> &out) {
        if (!from || !from->isVisible()) return;
        if (from->objectName() == name && shownOnScreen(from)) out.append(from);
        for (QQuickItem *child : from->childItems()) collect(child, name, out);
    }

    QQuickWindow *m_window;
};
} // namespace

class TestTableOrderRoad : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackend> m_backend;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<Screen> m_screen;

    TestServer &server() { return m_backend->server(); }
    Screen &screen() { return *m_screen; }

    // Requests received from the index on, as "VERB path".
    QStringList requestsSince(std::size_t from) {
        QStringList out;
        const auto &all = server().requests();
        for (std::size_t i = from; i < all.size(); ++i) out << all[i].method + QLatin1Char(' ') + all[i].path;
        return out;
    }
    int countSince(std::size_t from, const QString &path) {
        int n = 0;
        const auto &all = server().requests();
        for (std::size_t i = from; i < all.size(); ++i) n += all[i].path == path ? 1 : 0;
        return n;
    }
    // Only with PELMORA_SHOTS set (a folder): the window as a picture to look at.
    void shot(const QString &name) {
        if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) return;
        QTest::qWait(800);
        m_window->grabWindow().save(qEnvironmentVariable("PELMORA_SHOTS") + QLatin1Char('/') + name + ".png");
    }
    // Lets every reply that is due arrive.
    void settle(int ms = 400) { QTest::qWait(ms); }

    bool signIn() {
        if (!QTest::qWaitFor([] { return AppRouter::instance().currentPage() == QLatin1String("InitView"); }, 5000))
            return false;
        if (!screen().waitFor(QStringLiteral("pinKey_1"))) return false;
        for (const char *digit : {"1", "2", "3", "4"}) screen().tap(QStringLiteral("pinKey_") + QLatin1String(digit));
        return QTest::qWaitFor([] { return AppRouter::instance().currentPage() == QLatin1String("AppView"); }, 10000) &&
               screen().waitFor(QStringLiteral("tableCategory_hall")) != nullptr;
    }

    // Taps the category card, then the table card; returns the number of requests before the table tap.
    std::size_t openTable(const QString &category, const QString &table) {
        screen().tap(QStringLiteral("tableCategory_") + category);
        QQuickItem *card = screen().waitFor(QStringLiteral("table_") + table);
        settle();
        const std::size_t before = server().requests().size();
        if (!card) qWarning() << "no card for" << table;
        screen().tap(card);
        return before;
    }

    void backToPlan() {
        QVERIFY(screen().tap(QStringLiteral("topnavEntry_0")));
        QVERIFY(screen().waitFor(QStringLiteral("tableCategory_hall")));
        settle();
    }

private slots:
    void initTestCase() {
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        TestSupport::initApp();
        TestSupport::clearStorage();
        m_backend = std::make_unique<DemoBackend>();
        QVERIFY(m_backend->start() != 0);
        // A server address stored by an earlier start: the start screen goes to the PIN step.
        TestSupport::preferences()->setValue(QStringLiteral("apiUrl"), m_backend->baseUrl());
        TestSupport::preferences()->setValue(QStringLiteral("defaultMode"), QStringLiteral("dineIn"));
        // One tap adds a product; a sent order brings the plan back.
        TestSupport::preferences()->setValue(QStringLiteral("appSettings"),
                                             QStringLiteral(R"({"autoAdd":true,"placeOrderRedirectToCategories":true})"));

        m_engine = std::make_unique<QQmlApplicationEngine>();
        prepareEngine(*m_engine);
        m_engine->load(rootViewUrl());
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        m_window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_screen = std::make_unique<Screen>(m_window);
    }

    void cleanupTestCase() {
        m_screen.reset();
        m_engine.reset();
        m_backend.reset();
    }

    // Signing in lists the tables once; opening an occupied table shows its sent lines with PAYMENT and the
    // amount it still owes, whatever order the page switch and the selection take.
    void openingATableLoadsItsOrder() {
        const std::size_t start = server().requests().size();
        QVERIFY(signIn());
        settle();
        QCOMPARE(countSince(start, QStringLiteral("TableCategory/GetAll")), 1);

        const std::size_t tap = openTable(QStringLiteral("hall"), QStringLiteral("hall-5"));
        QVERIFY(screen().waitFor(QStringLiteral("line_cart-p-souvlaki")));
        QVERIFY(screen().find(QStringLiteral("line_cart-p-greek-salad")));
        QVERIFY(screen().waitFor(QStringLiteral("paymentButton")));
        // Page 4: the bare catalogue screen, not the catalogue page with its own search field and loader.
        QVERIFY(screen().find(QStringLiteral("ProductCategoriesDesktopView")));
        QVERIFY(!screen().find(QStringLiteral("ProductCategoriesView")));
        // 37.00 of lines of which 10.00 was paid as an amount.
        QTRY_COMPARE(screen().text(QStringLiteral("amountDue")), string_helper::formatCurrency(27.0));
        shot(QStringLiteral("table_opened_from_the_plan"));
        settle();
        const QStringList sent = requestsSince(tap);
        QVERIFY2(sent.contains(QStringLiteral("GET Table/GetById/hall-5")), qPrintable(sent.join(QLatin1Char(10))));
        QCOMPARE(countSince(tap, QStringLiteral("TableCategory/GetById/hall")), 1);
        QCOMPARE(countSince(tap, QStringLiteral("Discount/AskDiscountList")), 1);

        // A second table straight after: its own lines.
        backToPlan();
        openTable(QStringLiteral("hall"), QStringLiteral("hall-2"));
        QVERIFY(screen().waitFor(QStringLiteral("line_cart-p-moussaka")));
        QVERIFY(!screen().find(QStringLiteral("line_cart-p-souvlaki")));
        QTRY_COMPARE(screen().text(QStringLiteral("amountDue")), string_helper::formatCurrency(26.0));
    }

    // Two products on a free table; the newer line swiped away to the left is gone from the panel, and
    // PLACE ITEMS sends only the other.
    void aSwipedLineIsNotSent() {
        backToPlan();
        openTable(QStringLiteral("hall"), QStringLiteral("hall-1"));
        QVERIFY(screen().tap(QStringLiteral("category_pc-coffee")));
        QVERIFY(screen().tap(QStringLiteral("product_p-espresso")));
        QTRY_COMPARE(screen().allStartingWith(QStringLiteral("line_")).size(), 1);
        QVERIFY(screen().tap(QStringLiteral("product_p-cappuccino")));
        QTRY_COMPARE(screen().allStartingWith(QStringLiteral("line_")).size(), 2);
        settle();

        // Newest first: the cappuccino's row stands on top.
        QQuickItem *newest = screen().allStartingWith(QStringLiteral("line_")).first();
        const QString swiped = newest->objectName();
        screen().drag(newest, -0.9);
        QTRY_VERIFY(!screen().find(swiped));
        settle();
        QTRY_COMPARE(screen().allStartingWith(QStringLiteral("line_")).size(), 1);
        QVERIFY(screen().find(QStringLiteral("placeItemsButton")));

        QVERIFY(screen().tap(QStringLiteral("placeItemsButton")));
        QVERIFY(screen().waitFor(QStringLiteral("tableCategory_hall")));
        const RecordedRequest *placed = server().lastRequest(QStringLiteral("DineIn/Order"));
        QVERIFY(placed);
        const json lines = placed->json()["OrderProducts"];
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines[0]["ProductId"], "p-espresso");
        QVERIFY(QStringLiteral("line_") + QString::fromStdString(lines[0]["CartId"].get<std::string>()) != swiped);
    }

    // Signing out from the settings drawer: whatever was asked before the token went, nothing goes out
    // after it; the next sign-in lists the plan again, once.
    void nothingIsAskedAfterSignOut() {
        QVERIFY(screen().tap(QStringLiteral("topnavSettings")));
        const std::size_t before = server().requests().size();
        QQuickItem *logout = screen().waitFor(QStringLiteral("endDrawerLogout"));
        QVERIFY(logout);
        // The drawer has slid in.
        QTRY_VERIFY(logout->mapToScene(QPointF(logout->width(), 0)).x() <= m_window->width());
        settle();
        QVERIFY(screen().tap(logout));
        QVERIFY(QTest::qWaitFor([] { return AppRouter::instance().currentPage() == QLatin1String("InitView"); }, 5000));
        settle(1500);
        const auto &all = server().requests();
        for (std::size_t i = before; i < all.size(); ++i)
            QVERIFY2(all[i].header("Authorization") == "Bearer " + DemoBackend::accessToken().toUtf8(),
                     qPrintable(all[i].path + QStringLiteral(" went out without the token")));
        const std::size_t signedOut = server().requests().size();
        settle(1000);
        QCOMPARE(requestsSince(signedOut), QStringList());

        const std::size_t again = server().requests().size();
        QVERIFY(signIn());
        settle();
        QCOMPARE(countSince(again, QStringLiteral("TableCategory/GetAll")), 1);
        QVERIFY(screen().waitFor(QStringLiteral("tableCategory_terrace")));
    }
};

QTEST_MAIN(TestTableOrderRoad)
#include "tst_table_order_road.moc"
