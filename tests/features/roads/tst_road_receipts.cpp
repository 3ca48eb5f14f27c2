// A cashier's receipts road in the real window, against the demo back-end: a table paid in cash, then the
// receipts page lists today's receipts with the new one, its details open (afresh at each tap), it is
// reprinted and cancelled (each after its question; the actions sit below the fold of the details), and its
// card turns cancelled; a retail receipt asked to become an invoice opens the customer screen for it; a day
// picked without receipts is listed only with SEARCH. On a narrow window the page is a placeholder.
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using nlohmann::json;
using namespace Steps;

class TestRoadReceipts : public QObject {
    Q_OBJECT

    RoadDriver road;
    const QString table = QStringLiteral("hall-2");
    // The 15th of last month: the demo has receipts of today and yesterday only.
    const QDate emptyDay = [] {
        const QDate lastMonth = QDate::currentDate().addMonths(-1);
        return QDate(lastMonth.year(), lastMonth.month(), 15);
    }();

    // The card of the paid table's receipt ("Table: H2" on it).
    static QQuickItem *paidCard(RoadDriver &d) { return d.rowWithText(QStringLiteral("receiptCard_"), QStringLiteral("Table: H2")); }

    // With PELMORA_SHOTS set, a picture of the screen as the road passes it, named by the window.
    static RoadStep picture(const QString &name) {
        return check(QStringLiteral("a picture of ") + name, [name](RoadDriver &d) {
            d.shot(QStringLiteral("receipts_%1_%2").arg(name, RoadDriver::narrowFromEnvironment() ? "narrow" : "wide"));
            return true;
        });
    }

private slots:
    void initTestCase() {
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
        QVERIFY2(road.signIn(), qPrintable(road.error()));
    }

    void paidTableReprintedAndCancelled() {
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
                check("the menu has closed over the page", [](RoadDriver &d) { return !d.popupOpen(); }),
                check("no receipts were asked for", [](RoadDriver &d) { return d.count("Payment/GetPastReceipts") == 0; }),
                picture("page")};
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
            quiet(),
            picture("details"),
            check("tapping the open receipt loads it afresh", [](RoadDriver &d) {
                const int before = d.count("Payment/GetReceiptById/");
                return d.tap(paidCard(d)) && d.waitFor([&] { return d.count("Payment/GetReceiptById/") == before + 1; });
            }),
            shown("receiptInfoTitle"),
            // The details scroll: their actions sit below the fold of the column.
            scrollTo("receiptAlter"),
            scrollTo("receiptCancel"),
            scrollTo("receiptReprint"),
            picture("actions"),
            tap("receiptReprint"),
            shown("receiptAlert"),
            picture("question"),
            tap("receiptAlertOk", "receiptAlert"),
            gone("receiptAlert"),
            check("the reprint went out", [](RoadDriver &d) { return d.count("Payment/RePrintReceiptById/") == 1; }),
            shown("receiptInfo"),
            scrollTo("receiptCancel"),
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
            check("its number is marked cancelled", [](RoadDriver &d) {
                return d.containsText(d.byName(QStringLiteral("receiptInfo")), QStringLiteral("(ΑΚΥΡΩΜΕΝΗ)"));
            }),
            scrollTo("receiptReprint"),
            check("only REPRINT is offered now", [](RoadDriver &d) {
                return d.byName(QStringLiteral("receiptReprint")) && !d.byNameScrolled(QStringLiteral("receiptCancel")) &&
                       !d.byNameScrolled(QStringLiteral("receiptAlter"));
            }),
            // A retail receipt asked to become an invoice: the customer screen opens over the page with the
            // receipt's id, the details close, and leaving the screen changes nothing on the server.
            check("open this morning's receipt", [](RoadDriver &d) {
                return d.tap(d.rowWithText(QStringLiteral("receiptCard_"), QStringLiteral("Table: H3")));
            }),
            shown("receiptInfoTitle"),
            shownText("H3"),
            scrollTo("receiptAlter"),
            tap("receiptAlter"),
            shown("receiptAlert"),
            tap("receiptAlertOk", "receiptAlert"),
            gone("receiptAlert"),
            gone("receiptInfo"),
            check("the customer screen opens for the receipt", [](RoadDriver &d) {
                const QList<QObject *> sheets = d.openPopups(QStringLiteral("partSheet"));
                QObject *sheet = sheets.isEmpty() ? nullptr : sheets.first();
                return sheet && sheet->property("name").toString() == QLatin1String("LinkCustomer") &&
                       sheet->property("properties").toMap().value(QStringLiteral("receiptId")) == QLatin1String("rc-seed-1");
            }),
            until(QStringLiteral("the customer screen is left"), [](RoadDriver &d) { return !d.popupOpen(); },
                  [](RoadDriver &d) { d.closePopup(); }),
            check("no receipt was changed", [](RoadDriver &d) { return d.count("Payment/ChangeReceiptType") == 0; }),
            gone("receiptInfo"),
            // A day of last month with no receipts: picking it asks nothing and leaves the list and the open
            // details; SEARCH closes the details and lists the day, and the grid says so, the heading without
            // a count.
            check("open this morning's receipt again", [](RoadDriver &d) {
                return d.tap(d.rowWithText(QStringLiteral("receiptCard_"), QStringLiteral("Table: H3")));
            }),
            shown("receiptInfoTitle"),
            check("from here on only new requests count", [](RoadDriver &d) { d.forgetRequests(); return true; }),
            tap("receiptsPickDay"),
            shown("datePicker"),
            picture("picker"),
            tap("datePickerPrevious", "datePicker"),
            tap("datePickerDay_" + emptyDay.toString("yyyy-MM-dd"), "datePicker"),
            tap("datePickerOk", "datePicker"),
            gone("datePicker"),
            check("the filter shows the day", [this](RoadDriver &d) {
                return d.textOf(QStringLiteral("receiptsDay")) == emptyDay.toString("d/MM/yyyy");
            }),
            check("picking a day asks nothing", [](RoadDriver &d) { return d.count("Payment/GetPastReceipts") == 0; }),
            shown("receiptCard_901"),
            shown("receiptInfoTitle"),
            tap("receiptsSearch"),
            gone("receiptInfo"),
            shown("receiptsNoResults"),
            quiet(),
            picture("empty_day"),
            check("the picked day was asked for", [this](RoadDriver &d) {
                return d.lastBody("Payment/GetPastReceipts")["Day"] == emptyDay.toString("yyyy-MM-dd").toStdString();
            }),
            check("the heading counts nothing", [](RoadDriver &d) {
                return d.textOf(QStringLiteral("receiptsHeading")) == QLatin1String("RECEIPTS");
            }),
        };
        RUN_ROAD(road, pay + receipts);
    }
};

QTEST_MAIN(TestRoadReceipts)
#include "tst_road_receipts.moc"
