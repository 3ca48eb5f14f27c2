// A cashier's card payments in the real window, against the demo back-end (whose terminal reports "in
// progress" twice before it answers): a whole bill by card; a split bill, part by card, CONTINUE, the rest
// in cash; and a later payment screen that still shows every payment type side by side.
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using nlohmann::json;
using namespace Steps;

namespace {
// The payment types the demo offers.
const QStringList paymentTypes{QStringLiteral("pt-cash"), QStringLiteral("pt-card")};

// The demo's terminal answers "in progress" to the first two status requests and the result to the third.
bool wasPolledInProgress(RoadDriver &d) { return d.count(QStringLiteral("Payment/CardPaymentStatus")) >= 3; }
} // namespace

class TestRoadCardPayments : public QObject {
    Q_OBJECT

    RoadDriver road;

    // Card and the first terminal: the payment screen asks for the terminal once card is chosen.
    Road chooseCardOnTerminal() const {
        return RoadSteps::choosePaymentType(road, "pt-card", "Card") + RoadSteps::chooseTerminal(road, "T-100", "Bar terminal");
    }

private slots:
    void initTestCase() {
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
        QVERIFY2(road.signIn(), qPrintable(road.error()));
    }

    // Each road starts on the table plan, whatever the one before left on screen.
    void init() { RUN_ROAD(road, RoadSteps::toPlan(road)); }

    // Table H2: 2 moussaka and 2 water, 26.00, nothing paid. The keypad stays where it was when card brings
    // the terminal's chooser and when TIP brings its percentages: the cashier's next tap is on its keys.
    void cardPaymentInProgressThenSuccess() {
        road.forgetRequests();
        // Where the whole-amount key rests once the screen has settled: the same place for a moment.
        const auto atRest = [](std::function<bool(QPointF)> verdict, const QString &name = QStringLiteral("numPadQuick1")) {
            auto last = std::make_shared<QPointF>();
            auto stillFor = std::make_shared<QElapsedTimer>();
            return [last, stillFor, verdict, name](RoadDriver &d) {
                QQuickItem *key = d.byName(name, d.byName(QStringLiteral("paymentView")));
                if (!key) return false;
                const QPointF at = key->mapToScene(QPointF(0, 0));
                if (at != *last || !stillFor->isValid()) {
                    *last = at;
                    stillFor->start();
                    return false;
                }
                return stillFor->elapsed() > 400 && verdict(at);
            };
        };
        const auto keyAt = std::make_shared<QPointF>();
        const Road keypadNoted{check("the whole-amount key comes to rest", atRest([keyAt](QPointF at) {
            *keyAt = at;
            return true;
        }))};
        const Road keypadStays{check("the whole-amount key keeps its place", atRest([keyAt](QPointF at) { return at == *keyAt; }))};
        const auto payAt = std::make_shared<QPointF>();
        const Road payNoted{check("PAYMENT comes to rest", atRest([payAt](QPointF at) {
            *payAt = at;
            return true;
        }, QStringLiteral("payButton")))};
        const Road payStays{check("PAYMENT keeps its place", atRest([payAt](QPointF at) { return at == *payAt; }, QStringLiteral("payButton")))};
        const Road steps = RoadSteps::openTable(road, "hall", "hall-2") + RoadSteps::showOrder(road) + Road{shown("paymentButton")} +
                           RoadSteps::openPayment(road) + keypadNoted + RoadSteps::choosePaymentType(road, "pt-card", "Card") + keypadStays +
                           RoadSteps::chooseTerminal(road, "T-100", "Bar terminal") + keypadStays +
                           // TIP brings its percentages and AMOUNT takes them away: the keypad stays put.
                           payNoted + Road{tap("tipButton", "paymentView"), check("the percentages show", [](RoadDriver &d) {
                               QQuickItem *row = d.byName("tipPercentages", d.byName("paymentView"));
                               return row && row->isVisible() && row->opacity() == 1 && row->isEnabled();
                           })} + payStays +
                           Road{tap("amountButton", "paymentView")} + keypadStays + payStays +
                           RoadSteps::payTheWholeAmount(road) + Road{
            shownText("Processing payment..."),
            check("the card payment went to the terminal for the whole bill", [](RoadDriver &d) {
                const json body = d.lastBody("Payment/OrderPayment");
                return body.is_object() && body["PaymentTypeId"] == "pt-card" && body["TerminalId"] == "T-100" &&
                       body["Amount"] == 26.0;
            }),
            shownText("Payment completed!"),
            check("the status was asked while the terminal was busy", wasPolledInProgress),
            check("no CONTINUE: nothing is left to pay", [](RoadDriver &d) { return !d.byName("paymentContinueButton"); }),
            tap("paymentCloseButton"),
            gone("paymentView"),
        } + RoadSteps::tableIsFree(road, "hall", "hall-2");
        RUN_ROAD(road, steps);
    }

    // A later payment screen: every payment type shows, each wide enough to read, and none over another.
    void secondPaymentScreenShowsEveryType() {
        const Road everyType = RoadDriver::narrowFromEnvironment()
            // Narrow: the type list offers both.
            ? Road{tap("paymentTypeChooser", "paymentView"), shownText("Cash"), shownText("Card"), key(Qt::Key_Escape)}
            : Road{check("cash and card both show, side by side", [](RoadDriver &d) {
                  QQuickItem *screen = d.byName("paymentView");
                  QRectF previous;
                  for (const QString &type : paymentTypes) {
                      QQuickItem *button = d.byName("paymentType_" + type, screen);
                      // Each its own button, wide enough for its name.
                      if (!button || button->width() < 100) return false;
                      const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
                      if (!previous.isNull() && previous.intersects(box)) return false;
                      previous = box;
                  }
                  return d.byText("Cash", screen) && d.byText("Card", screen);
              })};
        const Road steps = RoadSteps::openTable(road, "hall", "hall-8") + RoadSteps::showOrder(road) + Road{shown("paymentButton")} +
                           RoadSteps::openPayment(road) + everyType + Road{tap("paymentViewClose"), gone("paymentView")};
        RUN_ROAD(road, steps);
    }

    // Table H5: 37.00 of which 10.00 is paid. 10.00 by card, CONTINUE, the remaining 17.00 in cash.
    void partialCardPaymentThenCashForTheRest() {
        road.forgetRequests();
        const Road steps = RoadSteps::openTable(road, "hall", "hall-5") + RoadSteps::showOrder(road) + Road{shown("paymentButton")} +
                           RoadSteps::openPayment(road) + chooseCardOnTerminal() + Road{
            tap("numPadKey_C", "paymentView"),
            tap("numPadKey_1", "paymentView"),
            tap("numPadKey_0", "paymentView"),
            tap("numPadKey_00", "paymentView"),
            check("the amount reads 10.00", [](RoadDriver &d) { return d.textOf("amountButton").contains("10.00"); }),
            tap("payButton", "paymentView"),
            shownText("Payment completed!"),
            check("10.00 went by card", [](RoadDriver &d) {
                const json body = d.lastBody("Payment/OrderPayment");
                return body.is_object() && body["PaymentTypeId"] == "pt-card" && body["Amount"] == 10.0;
            }),
            tap("paymentContinueButton"),
        } + RoadSteps::choosePaymentType(road, "pt-cash", "Cash") + Road{
            check("the rest is due: 17.00", [](RoadDriver &d) { return d.textOf("dueText").contains("17.00"); }),
        } + RoadSteps::payTheWholeAmount(road) + Road{
            shownText("Payment completed!"),
            check("the rest went in cash", [](RoadDriver &d) {
                const json body = d.lastBody("Payment/OrderPayment");
                return body.is_object() && body["PaymentTypeId"] == "pt-cash" && body["Amount"] == 17.0;
            }),
            tap("paymentCloseButton"),
            gone("paymentView"),
        } + RoadSteps::tableIsFree(road, "hall", "hall-5");
        RUN_ROAD(road, steps);
    }
};

QTEST_MAIN(TestRoadCardPayments)
#include "tst_road_card_payments.moc"
