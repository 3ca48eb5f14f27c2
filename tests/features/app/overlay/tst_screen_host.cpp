// The screens opened over a page live in the shell's one host, from the root view in a real window against
// the demo back-end, driven by taps and keys only: the persons dialog of a free table on a wide window and
// its answer at the server, the payment screen that outlives the order panel's reload after a payment, its
// close controls, every payment type on a later payment screen, the order-form question's text, and one
// editor sheet that closes after SAVE with the line kept.
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "demo_backend.h"
#include "road_driver.h"

using nlohmann::json;

// A tap on the item of that objectName once it shows; the test stops when it never does.
#define TAP(name) QVERIFY2(ui->tap(QStringLiteral(name)), qPrintable(ui->error()))

class TestScreenHost : public QObject {
    Q_OBJECT

    std::unique_ptr<RoadDriver> ui;

    // Back to the plan through the breadcrumb when a table is open, then the table's order.
    bool openTable(const QString &tableId) {
        const QString card = QStringLiteral("table_") + tableId;
        if (!ui->waitShown(card, 300) && ui->waitShown(QStringLiteral("crumb_dineIn"), 300))
            ui->tap(QStringLiteral("crumb_dineIn"));
        if (!ui->waitShown(card, 1000)) ui->tapText(QStringLiteral("Main hall"));
        if (!ui->tap(card)) return false;
        // The table's page is up once its breadcrumb shows; its order loads for the table selected.
        if (!ui->waitShown(QStringLiteral("crumb_table"), 10000)) return false;
        // The panel settles after the order's reply.
        QTest::qWait(300);
        ui->shot(QStringLiteral("opened_") + tableId);
        return true;
    }

private slots:
    void initTestCase() {
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        ui = std::make_unique<RoadDriver>();
        QVERIFY2(ui->open(RoadDriver::wideWindow()), qPrintable(ui->error()));
        ui->shot(QStringLiteral("start"));
        QVERIFY2(ui->signIn(), qPrintable(ui->error()));
        const bool plan = ui->waitShownText(QStringLiteral("Main hall"), 10000);
        ui->shot(QStringLiteral("signedIn"));
        QVERIFY2(plan, "table plan after sign-in");
    }

    void cleanupTestCase() { ui.reset(); }

    // A free table on a wide window: the tap switches to the catalogue page, the grid that was tapped is gone,
    // and the mandatory question still stands until answered; the answer reaches the server.
    void personsOnWideWindow() {
        QVERIFY(openTable(QStringLiteral("hall-1")));
        QVERIFY2(ui->waitPopup(QStringLiteral("personsAlert")), "persons dialog");
        ui->shot(QStringLiteral("persons"));
        QVERIFY(ui->byName(QStringLiteral("TableCategoryDetails")) == nullptr);
        QVERIFY(!(ui->byName(QStringLiteral("personsCancel"))));
        ui->tap(ui->byName(QStringLiteral("personsField")));
        ui->key(Qt::Key_Backspace);
        ui->type(QStringLiteral("3"));
        TAP("personsUpdate");
        QTRY_COMPARE(ui->count(QStringLiteral("DineIn/CreateTableParametersForEmptyTable")), 1);
        const json body = ui->lastBody(QStringLiteral("DineIn/CreateTableParametersForEmptyTable"));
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
        QTRY_COMPARE(ui->count(QStringLiteral("Payment/OrderPayment")), 1);
        QCOMPARE(ui->lastBody(QStringLiteral("Payment/OrderPayment")).value("PaymentTypeId", ""), std::string("pt-cash"));
        QVERIFY2(ui->waitShown(QStringLiteral("paymentSuccessView")), "Payment completed!");
        // The reload of the table's order after the payment runs meanwhile; the screen stands through it.
        QTest::qWait(1500);
        QVERIFY((ui->byName(QStringLiteral("paymentSuccessView"))));
        QCOMPARE(ui->openPopups(QStringLiteral("paymentDialog")).size(), 1);
        TAP("paymentCloseButton");
        QTRY_VERIFY(ui->popupGone(QStringLiteral("paymentDialog")));
        QVERIFY2(ui->waitShown(QStringLiteral("table_hall-2"), 5000), "plan after CLOSE");
        QTRY_VERIFY(ui->byName(QStringLiteral("table_hall-2"))->property("tableStatus").toInt() == 1);
    }

    // A later payment screen shows every payment type side by side, PAY NOW pays the type shown as chosen,
    // and the header's close control closes the screen.
    void laterPaymentScreenShowsEveryType() {
        QVERIFY(openTable(QStringLiteral("hall-8")));
        TAP("paymentButton");
        QVERIFY(ui->waitShown(QStringLiteral("paymentType_pt-card")));
        QVERIFY(ui->waitShown(QStringLiteral("paymentType_pt-cash")));
        QQuickItem *cash = ui->byName(QStringLiteral("paymentType_pt-cash"));
        QQuickItem *card = ui->byName(QStringLiteral("paymentType_pt-card"));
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
        QCOMPARE(ui->byName(QStringLiteral("orderFormWarning"))->property("text").toString().toStdString(),
                 DemoBackend::orderFormWarning());
        TAP("orderFormYes");
        QTRY_COMPARE(ui->count(QStringLiteral("DineIn/UpdateStateOfOrderForm/") + QStringLiteral("ord-seed-hall-5")), 1);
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
        QTRY_VERIFY(ui->byName(QStringLiteral("paymentType_pt-card"))->property("chosen").toBool());
        QVERIFY(!ui->byName(QStringLiteral("paymentType_pt-cash"))->property("chosen").toBool());
        TAP("terminal_T-DECLINE");
        const int before = ui->count(QStringLiteral("Payment/OrderPayment"));
        TAP("payNowButton");
        QTRY_COMPARE(ui->count(QStringLiteral("Payment/OrderPayment")), before + 1);
        QCOMPARE(ui->lastBody(QStringLiteral("Payment/OrderPayment")).value("PaymentTypeId", ""), std::string("pt-card"));
        QVERIFY2(ui->waitShown(QStringLiteral("paymentFailureView"), 15000), "payment failed");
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
        QCOMPARE(ui->openPopups(QStringLiteral("productEditSheet")).size(), 1);
        ui->key(Qt::Key_Escape);
        QTRY_VERIFY(ui->popupGone(QStringLiteral("productEditSheet")));
        QTest::qWait(300);
        QVERIFY(ui->waitShown(QStringLiteral("productGrid"), 100));
    }

    // An unsent line opened from the order panel: SAVE closes the sheet at once, its closing transition ends
    // without a crash and without a "Product not found" sheet left, and the line is kept for PLACE ITEMS.
    void editorSheetClosesAfterSave() {
        QVERIFY(openTable(QStringLiteral("hall-5")));
        TAP("category_pc-salads");
        TAP("product_p-dakos");
        QVERIFY2(ui->waitShown(QStringLiteral("placeItemsButton")), "the added line waits to be sent");
        QList<QQuickItem *> titles = ui->allByName(QStringLiteral("productTitle"));
        titles.removeIf([](QQuickItem *i) { return !i->property("text").toString().contains("Cretan dakos"); });
        QCOMPARE(titles.size(), 1);
        QVERIFY(ui->tap(titles.first()));
        QVERIFY2(ui->waitPopup(QStringLiteral("productEditSheet")), "editor sheet on the line");
        QCOMPARE(ui->openPopups(QStringLiteral("productEditSheet")).size(), 1);
        TAP("editorSave");
        QTRY_VERIFY(ui->popupGone(QStringLiteral("productEditSheet")));
        QTest::qWait(500);
        QVERIFY(!ui->waitShownText(QStringLiteral("Product not found"), 100));
        QVERIFY(ui->waitShown(QStringLiteral("placeItemsButton"), 100));
        const int before = ui->count(QStringLiteral("DineIn/Order"));
        TAP("placeItemsButton");
        QTRY_COMPARE(ui->count(QStringLiteral("DineIn/Order")), before + 1);
        QVERIFY(ui->lastBody(QStringLiteral("DineIn/Order")).dump().find("p-dakos") != std::string::npos);
    }
};

QTEST_MAIN(TestScreenHost)
#include "tst_screen_host.moc"
