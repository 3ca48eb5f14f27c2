// A cashier's receipts road in the real window, against the demo back-end: a table paid in cash, then the
// receipts page lists today's receipts with the new one, its details open, it is reprinted and cancelled
// (each after its question), and its card turns cancelled. On a narrow window the page is a placeholder.
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using nlohmann::json;
using namespace Steps;

class TestRoadReceipts : public QObject {
    Q_OBJECT

    RoadDriver road;
    const QString table = QStringLiteral("hall-2");

    // The card of the paid table's receipt ("Table: H2" on it).
    static QQuickItem *paidCard(RoadDriver &d) { return d.rowWithText(QStringLiteral("receiptCard_"), QStringLiteral("Table: H2")); }

private slots:
    void initTestCase() {
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
        QVERIFY2(road.signIn(), qPrintable(road.error()));
    }

    void paidTableReprintedAndCancelled() {
        // The details column scrolls; its REPRINT and CANCEL RECEIPT sit below the fold of an 800-px window.
        QSKIP("waiting for: the road driver to scroll the receipt details to their actions");
        const Road pay = RoadSteps::openTable(road, QStringLiteral("hall"), table) +
                         RoadSteps::addPlain(road, QStringLiteral("pc-starters"), QStringLiteral("p-tzatziki")) +
                         RoadSteps::placeItems(road) + RoadSteps::backToPlan(road) +
                         RoadSteps::openTable(road, QStringLiteral("hall"), table) + RoadSteps::openPayment(road) +
                         RoadSteps::choosePaymentType(road, "pt-cash", "Cash") + RoadSteps::payTheWholeAmount(road) +
                         Road{shownText("Payment completed!"), tap("paymentCloseButton"), gone("paymentView"), quiet()};

        if (RoadDriver::narrowFromEnvironment()) {
            // The drawer's Receipts entry leads to the narrow placeholder, which asks nothing.
            const Road narrowPage = Road{
                key(Qt::Key_Escape),
                until(QStringLiteral("the receipts page is shown"),
                      [](RoadDriver &d) { return d.byText(QStringLiteral("Receipts Mobile")) != nullptr; },
                      [](RoadDriver &d) {
                          if (QQuickItem *entry = d.byName(QStringLiteral("drawerEntry_6"))) d.tap(entry);
                          else if (QQuickItem *menu = d.byName(QStringLiteral("appBarLeading"))) d.tap(menu);
                      }),
                check("no receipts were asked for", [](RoadDriver &d) { return d.count("Payment/GetPastReceipts") == 0; })};
            RUN_ROAD(road, pay + narrowPage);
            return;
        }

        // After the payment the program returns to the table plan by itself; from there to the receipts.
        const Road receipts = RoadSteps::backToPlan(road) + Road{
            tap("topnavEntry_6"),
            shown("receiptsDesktopView"),
            check("today's receipts were asked for, unrestricted", [](RoadDriver &d) {
                const json body = d.lastBody("Payment/GetPastReceipts");
                return body.is_object() && body["Day"] == QDate::currentDate().toString("yyyy-MM-dd").toStdString() &&
                       body["OrderOrigins"] == json::array() && body["ReceiptTypes"] == json::array() &&
                       body["PaymentTypeIds"] == json::array() && body["GetOrdersSorting"] == 2;
            }),
            check("the paid table's receipt is listed, not cancelled", [](RoadDriver &d) {
                QQuickItem *card = paidCard(d);
                return card && !card->property("canceled").toBool();
            }),
            check("the heading counts today's receipts", [](RoadDriver &d) {
                return d.textOf(QStringLiteral("receiptsHeading")) == QLatin1String("RECEIPTS (4)");
            }),
            check("open the receipt", [](RoadDriver &d) { return d.tap(paidCard(d)); }),
            shown("receiptInfoTitle"),
            shownText("H2"),
            shown("receiptCancel"),
            shown("receiptAlter"),
            tap("receiptReprint"),
            shown("receiptAlert"),
            tap("receiptAlertOk", "receiptAlert"),
            gone("receiptAlert"),
            check("the reprint went out", [](RoadDriver &d) { return d.count("Payment/RePrintReceiptById/") == 1; }),
            shown("receiptInfoTitle"),
            tap("receiptCancel"),
            shown("receiptAlert"),
            tap("receiptAlertOk", "receiptAlert"),
            gone("receiptAlert"),
            gone("receiptInfo"),
            check("the cancellation went out", [](RoadDriver &d) { return d.count("Payment/CancelReceipt/") == 1; }),
            check("the card turns cancelled", [](RoadDriver &d) {
                QQuickItem *card = paidCard(d);
                return card && card->property("canceled").toBool();
            }),
            quiet(),
            check("open it again", [](RoadDriver &d) { return d.tap(paidCard(d)); }),
            shown("receiptInfoTitle"),
            check("only REPRINT is offered now", [](RoadDriver &d) {
                return d.byName(QStringLiteral("receiptReprint")) && !d.byName(QStringLiteral("receiptCancel")) &&
                       !d.byName(QStringLiteral("receiptAlter"));
            }),
            check("its number is marked cancelled", [](RoadDriver &d) {
                return d.containsText(d.byName(QStringLiteral("receiptInfo")), QStringLiteral("(ΑΚΥΡΩΜΕΝΗ)"));
            }),
        };
        RUN_ROAD(road, pay + receipts);
    }
};

QTEST_MAIN(TestRoadReceipts)
#include "tst_road_receipts.moc"
