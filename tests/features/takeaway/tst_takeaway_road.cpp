// A cashier's takeaway road in the real root view against the demo back-end, driven only by taps and
// typing: sign in, Takeaway, three products (one weighed, one through the editor with a size, one more),
// HOLD under a call name; then a new order of two products, PAYMENT in cash, CLOSE. Once on a wide window,
// then again on a narrow one. With PELMORA_ROAD_SHOTS set to a folder, the takeaway page is saved there.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>

#include "app_main.h"
#include "app_router.h"
#include "app_viewmodel.h"
#include "lang.h"
#include "demo_backend.h"
#include "order_viewmodel.h"
#include "payment_viewmodel.h"
#include "service_locator.h"
#include "screen_host.h"
#include "test_support.h"

using nlohmann::json;

class TestTakeawayRoad : public QObject {
    Q_OBJECT

    DemoBackend m_backend;
    QQuickWindow *m_window = nullptr;

    // ---- the driver: what a user sees, found by name or by its text, and tapped at its centre

    static bool shownOnScreen(QQuickItem *item) {
        if (!item->isVisible() || item->width() <= 0 || item->height() <= 0 || item->opacity() == 0) return false;
        for (QQuickItem *p = item->parentItem(); p; p = p->parentItem())
            if (!p->isVisible() || p->opacity() == 0) return false;
        return true;
    }

    template <typename Match>
    static QQuickItem *findShown(QQuickItem *from, const Match &match) {
        if (!from->isVisible()) return nullptr;
        if (match(from) && shownOnScreen(from)) return from;
        // Topmost first: later children are drawn over earlier ones.
        const auto children = from->childItems();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (QQuickItem *found = findShown(*it, match)) return found;
        return nullptr;
    }

    QQuickItem *named(const QString &name) const {
        return findShown(m_window->contentItem(), [&](QQuickItem *i) { return i->objectName() == name; });
    }
    QQuickItem *withText(const QString &text) const {
        return findShown(m_window->contentItem(), [&](QQuickItem *i) {
            const QVariant t = i->property("text");
            return t.isValid() && t.toString().trimmed() == text;
        });
    }

    // A text shown with markup ("<b>Espresso</b> (Single)") that begins with the words.
    QQuickItem *startingWith(const QString &words) const {
        static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
        return findShown(m_window->contentItem(), [&](QQuickItem *i) {
            const QVariant t = i->property("text");
            return t.isValid() && t.toString().remove(tags).trimmed().startsWith(words);
        });
    }

    QQuickItem *waitNamed(const QString &name, int timeout = 8000) {
        QQuickItem *found = nullptr;
        return QTest::qWaitFor([&] { return (found = named(name)) != nullptr; }, timeout) ? found : nullptr;
    }
    QQuickItem *waitText(const QString &text, int timeout = 8000) {
        QQuickItem *found = nullptr;
        return QTest::qWaitFor([&] { return (found = withText(text)) != nullptr; }, timeout) ? found : nullptr;
    }

    bool tap(QQuickItem *target) {
        if (!target) return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }
    // Found, a moment for the transition that brought it in, then found again: a reload may have made it anew.
    bool tapNamed(const QString &name) {
        if (!waitNamed(name)) return false;
        QTest::qWait(80);
        return tap(waitNamed(name));
    }
    bool tapText(const QString &text) {
        if (!waitText(text)) return false;
        QTest::qWait(80);
        return tap(waitText(text));
    }

    void type(const QString &text) {
        for (const QChar ch : text) QTest::keyClick(m_window, ch.toLatin1());
    }

    void shot(const QString &name) {
        const QString folder = qEnvironmentVariable("PELMORA_ROAD_SHOTS");
        if (folder.isEmpty()) return;
        QTest::qWait(400);
        m_window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    OrderViewModel *orders() const { return ServiceLocator::get<OrderViewModel>(); }
    bool noCurrentTakeawayOrder() const { return orders()->currentTakeawayOrders().empty(); }

    // The held orders the demo keeps, by call name.
    json heldNamed(const std::string &callName) {
        for (const auto &[id, order] : m_backend.state()["takeaway"].items())
            if (order.contains("TakeAwayData") && order["TakeAwayData"].value("CallName", std::string()) == callName)
                return order;
        return nullptr;
    }

    // ---- steps of the road

    // A product of the category: the catalogue's product card, then the weight dialog or the editor.
    void openCategory(const QString &categoryId) { QVERIFY2(tapNamed(QStringLiteral("category_") + categoryId), qPrintable(categoryId)); }

    void addThroughEditor(const QString &productId, const QString &sizeText = QString()) {
        QVERIFY2(tapNamed(QStringLiteral("product_") + productId), qPrintable(productId));
        QVERIFY2(waitNamed(QStringLiteral("editorSave")), "the editor is open");
        if (!sizeText.isEmpty()) QVERIFY2(tapText(sizeText), qPrintable(sizeText));
        QTest::qWait(150);
        QVERIFY(tapNamed(QStringLiteral("editorSave")));
        QVERIFY2(QTest::qWaitFor([&] { return !named(QStringLiteral("editorSave")); }, 5000), "the editor closes");
    }

    // A product without extras or weight: one tap adds it.
    void addAtOnce(const QString &productId) {
        const int before = m_backend.server().count(QStringLiteral("Takeaway/Pricing"));
        QVERIFY2(tapNamed(QStringLiteral("product_") + productId), qPrintable(productId));
        QVERIFY2(QTest::qWaitFor([&] { return m_backend.server().count(QStringLiteral("Takeaway/Pricing")) > before &&
                                              !orders()->isLoading() && !orders()->loadingOrder(); }, 8000),
                 "the line is added and priced");
    }

    void addWeighed(const QString &productId, const QString &amountKey) {
        QVERIFY(tapNamed(QStringLiteral("product_") + productId));
        QVERIFY2(waitNamed(QStringLiteral("weightDisplay")), "the weight dialog is open");
        QVERIFY2(tapText(amountKey), qPrintable(amountKey));
        QVERIFY(tapNamed(QStringLiteral("weightAdd")));
        QVERIFY2(QTest::qWaitFor([&] { return !named(QStringLiteral("weightAdd")); }, 5000), "the weight dialog closes");
    }

    // The takeaway order: the wide catalogue's first tab, or page 18 from the narrow bottom bar.
    void showOrder(bool narrow) {
        if (narrow) QVERIFY(tapNamed(QStringLiteral("takeawayEntry_18")));
        QVERIFY2(waitNamed(QStringLiteral("takeawayLines")), "the takeaway order's lines are shown");
    }

    // The category cards: on a narrow window the bar's catalogue entry, which loads the catalogue afresh.
    void showCatalogue(bool narrow) {
        if (!narrow) return;
        QVERIFY(tapNamed(QStringLiteral("takeawayEntry_1")));
        QVERIFY2(waitNamed(QStringLiteral("categoryGrid")), "the category cards");
    }

    int lineRows() {
        QQuickItem *list = named(QStringLiteral("takeawayLines"));
        return list ? list->property("count").toInt() : -1;
    }

    void road(bool narrow, const std::string &callName) {
        const QString tag = narrow ? QStringLiteral("narrow") : QStringLiteral("wide");
        // Takeaway from the menu; on the narrow window, already in takeaway, the bar's catalogue entry.
        if (narrow)
            QVERIFY2(tapNamed(QStringLiteral("takeawayEntry_1")), "the takeaway bar's catalogue entry");
        else
            QVERIFY2(tapNamed(QStringLiteral("topnavEntry_1")), "Takeaway entry");
        // A tap while the main screen's first page is still loading can be lost (its end sets the mode again):
        // the cashier taps once more.
        if (!narrow && !QTest::qWaitFor([] { return ServiceLocator::get<AppViewModel>()->mode() == QLatin1String("Takeaway"); }, 3000))
            QVERIFY(tapNamed(QStringLiteral("topnavEntry_1")));
        QTRY_COMPARE_WITH_TIMEOUT(ServiceLocator::get<AppViewModel>()->mode(), QStringLiteral("Takeaway"), 5000);

        // Three products: weighed, from the editor with a size, from the editor as it opens.
        openCategory(QStringLiteral("pc-grill"));
        addWeighed(QStringLiteral("p-lamb-chops"), QStringLiteral("1/2"));
        showCatalogue(narrow);
        openCategory(QStringLiteral("pc-coffee"));
        addAtOnce(QStringLiteral("p-espresso"));
        showCatalogue(narrow);
        openCategory(QStringLiteral("pc-drinks"));
        addAtOnce(QStringLiteral("p-cola"));
        showOrder(narrow);
        QTRY_COMPARE_WITH_TIMEOUT(lineRows(), 3, 5000);
        // The espresso's line opens in the editor: a double instead.
        QVERIFY2(QTest::qWaitFor([&] { return startingWith(QStringLiteral("Espresso (")); }, 5000), "the espresso's line");
        QTest::qWait(80);
        QVERIFY(tap(startingWith(QStringLiteral("Espresso ("))));
        QVERIFY2(waitNamed(QStringLiteral("editorSave")), "the editor is open on the line");
        QTest::qWait(500); // the narrow editor page slides in
        QVERIFY2(tapText(QStringLiteral("Double")), "the double size");
        QTest::qWait(150);
        QVERIFY(tapNamed(QStringLiteral("editorSave")));
        QVERIFY2(QTest::qWaitFor([&] { return !named(QStringLiteral("editorSave")); }, 5000), "the editor closes");
        showOrder(narrow);
        QTRY_VERIFY_WITH_TIMEOUT(orders()->totalTakeawayItems() == 3 && !orders()->isLoading(), 5000);
        shot(QStringLiteral("takeaway-%1-lines").arg(tag));

        // HOLD under a call name, once the notice over the bar has gone.
        QVERIFY2(QTest::qWaitFor([&] { return !withText(Lang::instance().message_product_updated()); }, 5000), "notice gone");
        QVERIFY(tapNamed(QStringLiteral("takeawayHold")));
        QVERIFY2(tapNamed(QStringLiteral("callNameField")), "the call-name form");
        type(QString::fromStdString(callName));
        shot(QStringLiteral("takeaway-%1-onhold").arg(tag));
        QVERIFY(tapNamed(QStringLiteral("onHoldSave")));
        QTRY_VERIFY_WITH_TIMEOUT(noCurrentTakeawayOrder(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!heldNamed(callName).is_null(), 5000);
        const json held = heldNamed(callName);
        QCOMPARE(held["OrderProducts"].size(), size_t(3));
        QVERIFY(held["TakeAwayData"]["OrderNumber"].is_number());
        bool weighed = false, sized = false;
        for (const auto &line : held["OrderProducts"]) {
            weighed = weighed || (line.value("ProductId", "") == "p-lamb-chops" && line.value("Weight", 0.0) == 0.5);
            sized = sized || (line.value("ProductId", "") == "p-espresso" && line.value("ProductSizeId", "") == "sz-espresso-2");
        }
        QVERIFY2(weighed && sized, held.dump().c_str());

        // A new order of two products, paid in cash.
        showCatalogue(narrow);
        if (!named(QStringLiteral("product_p-beer"))) openCategory(QStringLiteral("pc-drinks"));
        addAtOnce(QStringLiteral("p-beer"));
        addAtOnce(QStringLiteral("p-water"));
        showOrder(narrow);
        QTRY_COMPARE_WITH_TIMEOUT(lineRows(), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!orders()->isLoading() && !orders()->loadingOrder() && !orders()->isCalculating(), 5000);
        QTest::qWait(500); // the page has settled after its switch
        QVERIFY(tapNamed(QStringLiteral("takeawayPayment")));
        QVERIFY2(waitNamed(QStringLiteral("paymentHeader")), "the payment screen");
        // Cash: a button on a wide window; the narrow form's list starts on it, the first type.
        if (narrow)
            QVERIFY2(waitText(QStringLiteral("Cash")), "cash chosen");
        else
            QVERIFY2(tapNamed(QStringLiteral("paymentType_pt-cash")), "cash");
        // The keypad takes keys once the form has worked out its amounts.
        QVERIFY(QTest::qWaitFor([] { return !ServiceLocator::get<PaymentViewModel>()->paymentIsLoading(); }, 5000));
        QTest::qWait(300);
        for (const QString &key : {QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("0")})
            QVERIFY(tapNamed(QStringLiteral("numPadKey_") + key));
        QVERIFY2(QTest::qWaitFor([&] {
                     QQuickItem *amount = named(QStringLiteral("amountButton"));
                     return amount && amount->property("text").toString().contains(QStringLiteral("6.00"));
                 }, 3000),
                 "the amount typed");
        shot(QStringLiteral("takeaway-%1-payment").arg(tag));
        QVERIFY(tapNamed(QStringLiteral("payButton")));
        QVERIFY2(waitNamed(QStringLiteral("paymentCloseButton"), 8000), "payment completed");
        QVERIFY(tapNamed(QStringLiteral("paymentCloseButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("paymentHeader")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(noCurrentTakeawayOrder(), 5000);
        // CLOSE leads a narrow window to the catalogue; the order page then has nothing. The order tab is
        // tapped once the catalogue shows, as a user would: a tap before the switch would be undone by it.
        if (narrow) {
            QVERIFY2(waitNamed(QStringLiteral("categoryGrid")), "CLOSE shows the catalogue");
            QVERIFY(tapNamed(QStringLiteral("takeawayEntry_18")));
        }
        QVERIFY2(waitNamed(QStringLiteral("takeawayEmpty")), "no takeaway order is left");
        shot(QStringLiteral("takeaway-%1-paid").arg(tag));
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        TestSupport::clearStorage();
        QVERIFY(m_backend.start() != 0);
    }

    void holdThenPayWideAndNarrow() {
        QQmlApplicationEngine engine;
        prepareEngine(engine);
        engine.load(rootViewUrl());
        QVERIFY(!engine.rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(m_window);
        m_window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));

        // Sign in: the server's address, then the PIN.
        QQuickItem *choice = waitNamed(QStringLiteral("apiUrlChoice"));
        QVERIFY(choice);
        QVERIFY(QMetaObject::invokeMethod(choice, "activated", Q_ARG(int, 1)));
        QVERIFY(tapNamed(QStringLiteral("apiUrlNewField")));
        QTest::keySequence(m_window, QKeySequence::SelectAll);
        type(m_backend.baseUrl());
        QVERIFY(tapNamed(QStringLiteral("apiUrlSubmit")));
        QVERIFY2(waitNamed(QStringLiteral("pinKeyboard")), "the PIN step");
        for (const QString &digit : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")})
            QVERIFY(tapNamed(QStringLiteral("pinKey_") + digit));
        QVERIFY(QTest::qWaitFor([] { return AppRouter::instance().currentPage() == QLatin1String("AppView"); }, 10000));

        // The table plan stands: the main screen is ready for a tap.
        QVERIFY2(waitNamed(QStringLiteral("tablesTitle"), 10000),
                 "the table plan");
        road(false, "Maria");
        if (QTest::currentTestFailed()) return;

        m_window->resize(700, 900);
        QTRY_VERIFY_WITH_TIMEOUT(ServiceLocator::get<AppViewModel>()->isMobile(), 5000);
        road(true, "Nikos");
    }
};

QTEST_MAIN(TestTakeawayRoad)
#include "tst_takeaway_road.moc"
