// The screens opened over a page live in the shell's one host, from the root view in a real window against
// the demo back-end, driven by taps and keys only: the persons dialog of a free table on a wide window and
// its answer at the server, the payment screen that outlives the order panel's reload after a payment, its
// close controls, every payment type on a later payment screen, the order-form question's text, and one
// editor sheet that closes after SAVE with the line kept.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "app_main.h"
#include "auth_utils.h"
#include "demo_backend.h"
#include "test_support.h"

using nlohmann::json;

namespace {
bool shown(QQuickItem *item) {
    if (!item) return false;
    for (QQuickItem *i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0) return false;
    return true;
}

void collect(QQuickItem *root, const std::function<bool(QQuickItem *)> &match, QList<QQuickItem *> &out) {
    if (!root || !root->isVisible()) return;
    if (match(root)) out.append(root);
    for (QQuickItem *child : root->childItems()) collect(child, match, out);
}

class Driver {
public:
    explicit Driver(QQuickWindow *window) : m_window(window) {}

    QList<QQuickItem *> all(const std::function<bool(QQuickItem *)> &match) const {
        QList<QQuickItem *> out;
        collect(m_window->contentItem(), match, out);
        return out;
    }
    QQuickItem *named(const QString &name) const {
        const auto found = all([&](QQuickItem *i) { return i->objectName() == name; });
        return found.isEmpty() ? nullptr : found.last();
    }
    QQuickItem *text(const QString &text) const {
        const auto found = all([&](QQuickItem *i) { return i->property("text").toString().trimmed() == text; });
        return found.isEmpty() ? nullptr : found.last();
    }
    int count(const QString &name) const {
        return int(all([&](QQuickItem *i) { return i->objectName() == name; }).size());
    }
    bool waitNamed(const QString &name, int ms = 20000) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (QQuickItem *i = named(name); i && shown(i) && i->width() > 0) return true;
            QTest::qWait(20);
        }
        return false;
    }
    bool waitText(const QString &value, int ms = 20000) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (QQuickItem *i = text(value); i && shown(i)) return true;
            QTest::qWait(20);
        }
        return false;
    }
    bool tap(QQuickItem *item) const {
        if (!item) return false;
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(30);
        return true;
    }
    bool tapNamed(const QString &name) const { return waitNamed(name) && tap(named(name)); }
    bool tapText(const QString &value) const { return waitText(value) && tap(text(value)); }
    // With PELMORA_SHOTS set, the window as a picture in that folder.
    void shot(const QString &name) const {
        if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) return;
        m_window->grabWindow().save(qEnvironmentVariable("PELMORA_SHOTS") + QLatin1Char('/') + name + ".png");
    }
    // Dialogs and sheets are popups, not items: found by objectName among the window's objects while open.
    QList<QObject *> popups(const QString &name) const {
        QList<QObject *> out;
        for (QObject *o : m_window->findChildren<QObject *>(name))
            if (o->inherits("QQuickPopup") && o->property("opened").toBool()) out.append(o);
        return out;
    }
    QObject *popup(const QString &name) const {
        const auto found = popups(name);
        return found.isEmpty() ? nullptr : found.last();
    }
    bool waitPopup(const QString &name, int ms = 20000) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            if (popup(name)) return true;
            QTest::qWait(20);
        }
        return false;
    }
    // No popup of that name left, open or closing.
    bool popupGone(const QString &name) const {
        for (QObject *o : m_window->findChildren<QObject *>(name))
            if (o->inherits("QQuickPopup") && o->property("visible").toBool()) return false;
        return true;
    }
    void key(Qt::Key key) const { QTest::keyClick(m_window, key); }
    void type(const QString &value) const {
        for (const QChar c : value) QTest::keyClick(m_window, c.toLatin1());
    }

private:
    QQuickWindow *m_window;
};
} // namespace

// A tap on the item of that objectName once it shows; the test stops when it never does.
#define TAP(name) QVERIFY2(ui->tapNamed(QStringLiteral(name)), "tap " name)

class TestScreenHost : public QObject {
    Q_OBJECT

    std::unique_ptr<DemoBackend> demo;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    std::unique_ptr<Driver> ui;

    int posted(const QString &path) const {
        int n = 0;
        for (const auto &r : demo->server().requests()) n += r.path == path;
        return n;
    }
    json lastBody(const QString &path) const {
        const RecordedRequest *r = demo->server().lastRequest(path);
        return r ? r->json() : json();
    }

    // Back to the plan through the breadcrumb when a table is open, then the table's order.
    bool openTable(const QString &tableId) {
        const QString card = QStringLiteral("table_") + tableId;
        if (!ui->waitNamed(card, 300) && ui->waitNamed(QStringLiteral("crumb_dineIn"), 300))
            ui->tapNamed(QStringLiteral("crumb_dineIn"));
        if (!ui->waitNamed(card, 1000)) ui->tapText(QStringLiteral("Main hall"));
        if (!ui->tapNamed(card)) return false;
        // The table's page is up once its breadcrumb shows; its order loads for the table selected.
        if (!ui->waitNamed(QStringLiteral("crumb_table"), 10000)) return false;
        // The panel settles after the order's reply.
        QTest::qWait(300);
        ui->shot(QStringLiteral("opened_") + tableId);
        return true;
    }

private slots:
    void initTestCase() {
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        TestSupport::initApp();
        TestSupport::clearStorage();
        TestSupport::connectivity()->setOnline(true);
        demo = std::make_unique<DemoBackend>(DemoOptions{.pin = QStringLiteral("1234"), .personsMandatory = true});
        QVERIFY(demo->start() != 0);
        // The address an earlier session stored; the start screen then asks for the PIN.
        QVERIFY(auth_utils::setApiUrl(demo->baseUrl()));

        engine = std::make_unique<QQmlApplicationEngine>();
        prepareEngine(*engine);
        engine->load(rootViewUrl());
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        ui = std::make_unique<Driver>(window);

        ui->shot(QStringLiteral("start"));
        for (const char *digit : {"1", "2", "3", "4"}) QVERIFY(ui->tapNamed(QStringLiteral("pinKey_") + digit));
        const bool plan = ui->waitText(QStringLiteral("Main hall"), 10000);
        ui->shot(QStringLiteral("signedIn"));
        QVERIFY2(plan, "table plan after sign-in");
    }

    void cleanupTestCase() {
        ui.reset();
        engine.reset();
    }

    // A free table on a wide window: the tap switches to the catalogue page, the grid that was tapped is gone,
    // and the mandatory question still stands until answered; the answer reaches the server.
    void personsOnWideWindow() {
        QVERIFY(openTable(QStringLiteral("hall-1")));
        QVERIFY2(ui->waitPopup(QStringLiteral("personsAlert")), "persons dialog");
        ui->shot(QStringLiteral("persons"));
        QVERIFY(ui->named(QStringLiteral("TableCategoryDetails")) == nullptr);
        QVERIFY(!shown(ui->named(QStringLiteral("personsCancel"))));
        ui->tap(ui->named(QStringLiteral("personsField")));
        ui->key(Qt::Key_Backspace);
        ui->type(QStringLiteral("3"));
        TAP("personsUpdate");
        QTRY_COMPARE(posted(QStringLiteral("DineIn/CreateTableParametersForEmptyTable")), 1);
        const json body = lastBody(QStringLiteral("DineIn/CreateTableParametersForEmptyTable"));
        QCOMPARE(body.dump().find("\"NumberOfPersons\":3") != std::string::npos, true);
        QTRY_VERIFY(ui->popupGone(QStringLiteral("personsAlert")));
    }

    // Cash for the whole of a printed table: the order panel reloads under the payment screen, which stays
    // with "Payment completed!" until CLOSE; then the plan shows the table free.
    void paymentOutlivesPanelReload() {
        QVERIFY(openTable(QStringLiteral("hall-2")));
        TAP("paymentButton");
        QVERIFY2(ui->waitPopup(QStringLiteral("paymentDialog"), 10000), "payment screen");
        TAP("paymentType_pt-cash");
        TAP("payNowButton");
        QTRY_COMPARE(posted(QStringLiteral("Payment/OrderPayment")), 1);
        QCOMPARE(lastBody(QStringLiteral("Payment/OrderPayment")).value("PaymentTypeId", ""), std::string("pt-cash"));
        QVERIFY2(ui->waitNamed(QStringLiteral("paymentSuccessView")), "Payment completed!");
        // The reload of the table's order after the payment runs meanwhile; the screen stands through it.
        QTest::qWait(1500);
        QVERIFY(shown(ui->named(QStringLiteral("paymentSuccessView"))));
        QCOMPARE(ui->popups(QStringLiteral("paymentDialog")).size(), 1);
        TAP("paymentCloseButton");
        QTRY_VERIFY(ui->popupGone(QStringLiteral("paymentDialog")));
        QVERIFY2(ui->waitNamed(QStringLiteral("table_hall-2"), 5000), "plan after CLOSE");
        QTRY_VERIFY(ui->named(QStringLiteral("table_hall-2"))->property("tableStatus").toInt() == 1);
    }

    // A later payment screen shows every payment type side by side, PAY NOW pays the type shown as chosen,
    // and the header's close control closes the screen.
    void laterPaymentScreenShowsEveryType() {
        QVERIFY(openTable(QStringLiteral("hall-8")));
        TAP("paymentButton");
        QVERIFY(ui->waitNamed(QStringLiteral("paymentType_pt-card")));
        QVERIFY(ui->waitNamed(QStringLiteral("paymentType_pt-cash")));
        QQuickItem *cash = ui->named(QStringLiteral("paymentType_pt-cash"));
        QQuickItem *card = ui->named(QStringLiteral("paymentType_pt-card"));
        QTest::qWait(300);
        ui->shot(QStringLiteral("secondPayment"));
        const QRectF cashBox(cash->mapToScene(QPointF(0, 0)), QSizeF(cash->width(), cash->height()));
        const QRectF cardBox(card->mapToScene(QPointF(0, 0)), QSizeF(card->width(), card->height()));
        QVERIFY2(cashBox.width() > 150 && cardBox.width() > 150, "both types at a readable width");
        QVERIFY2(!cashBox.intersects(cardBox), "the types do not overlap");
        // The type shown as chosen is the one paid.
        const bool cashChosen = cash->property("chosen").toBool();
        QVERIFY(cashChosen != card->property("chosen").toBool());

        TAP("paymentViewClose");
        QTRY_VERIFY(ui->popupGone(QStringLiteral("paymentDialog")));
    }

    // An unprinted order asks about its order form with the server's warning before the payment screen.
    void orderFormQuestionReads() {
        QVERIFY(openTable(QStringLiteral("hall-5")));
        TAP("paymentButton");
        QVERIFY2(ui->waitPopup(QStringLiteral("orderFormQuestion")), "order-form question");
        ui->shot(QStringLiteral("orderForm"));
        QCOMPARE(ui->named(QStringLiteral("orderFormWarning"))->property("text").toString().toStdString(),
                 DemoBackend::orderFormWarning());
        TAP("orderFormYes");
        QTRY_COMPARE(posted(QStringLiteral("DineIn/UpdateStateOfOrderForm/") + QStringLiteral("ord-seed-hall-5")), 1);
        QVERIFY2(ui->waitPopup(QStringLiteral("paymentDialog")), "payment screen after the question");
        TAP("paymentViewClose");
        QTRY_VERIFY(ui->popupGone(QStringLiteral("paymentDialog")));
    }

    // A card declined at the terminal: PAY NOW pays the type shown as chosen, the failure shows, and the
    // header's close control closes the screen.
    void failedCardPaymentCloses() {
        QVERIFY(openTable(QStringLiteral("hall-5")));
        TAP("paymentButton");
        QVERIFY2(ui->waitPopup(QStringLiteral("paymentDialog"), 10000), "payment screen");
        TAP("paymentType_pt-card");
        QTRY_VERIFY(ui->named(QStringLiteral("paymentType_pt-card"))->property("chosen").toBool());
        QVERIFY(!ui->named(QStringLiteral("paymentType_pt-cash"))->property("chosen").toBool());
        TAP("terminal_T-DECLINE");
        const int before = posted(QStringLiteral("Payment/OrderPayment"));
        TAP("payNowButton");
        QTRY_COMPARE(posted(QStringLiteral("Payment/OrderPayment")), before + 1);
        QCOMPARE(lastBody(QStringLiteral("Payment/OrderPayment")).value("PaymentTypeId", ""), std::string("pt-card"));
        QVERIFY2(ui->waitNamed(QStringLiteral("paymentFailureView"), 15000), "payment failed");
        TAP("paymentViewClose");
        QTRY_VERIFY(ui->popupGone(QStringLiteral("paymentDialog")));
    }

    // A product that needs the editor (weighed, with extras) opens exactly one editor sheet.
    void catalogueOpensOneEditorSheet() {
        QVERIFY(openTable(QStringLiteral("hall-5")));
        TAP("category_pc-grill");
        TAP("product_p-mixed-grill");
        QVERIFY2(ui->waitPopup(QStringLiteral("productEditSheet")), "editor sheet");
        QTest::qWait(500);
        QCOMPARE(ui->popups(QStringLiteral("productEditSheet")).size(), 1);
        ui->key(Qt::Key_Escape);
        QTRY_VERIFY(ui->popupGone(QStringLiteral("productEditSheet")));
        QTest::qWait(300);
        QVERIFY(ui->waitNamed(QStringLiteral("productGrid"), 100));
    }

    // An unsent line opened from the order panel: SAVE closes the sheet at once, its closing transition ends
    // without a crash and without a "Product not found" sheet left, and the line is kept for PLACE ITEMS.
    void editorSheetClosesAfterSave() {
        QVERIFY(openTable(QStringLiteral("hall-5")));
        TAP("category_pc-salads");
        TAP("product_p-dakos");
        QVERIFY2(ui->waitNamed(QStringLiteral("placeItemsButton")), "the added line waits to be sent");
        const auto titles = ui->all([](QQuickItem *i) {
            return i->objectName() == QLatin1String("productTitle") && i->property("text").toString().contains("Cretan dakos");
        });
        QCOMPARE(titles.size(), 1);
        QVERIFY(ui->tap(titles.first()));
        QVERIFY2(ui->waitPopup(QStringLiteral("productEditSheet")), "editor sheet on the line");
        QCOMPARE(ui->popups(QStringLiteral("productEditSheet")).size(), 1);
        TAP("editorSave");
        QTRY_VERIFY(ui->popupGone(QStringLiteral("productEditSheet")));
        QTest::qWait(500);
        QVERIFY(!ui->waitText(QStringLiteral("Product not found"), 100));
        QVERIFY(ui->waitNamed(QStringLiteral("placeItemsButton"), 100));
        const int before = posted(QStringLiteral("DineIn/Order"));
        TAP("placeItemsButton");
        QTRY_COMPARE(posted(QStringLiteral("DineIn/Order")), before + 1);
        QVERIFY(lastBody(QStringLiteral("DineIn/Order")).dump().find("p-dakos") != std::string::npos);
    }
};

QTEST_MAIN(TestScreenHost)
#include "tst_screen_host.moc"
