// PAYMENT from a table's order in the real window. On a narrow window the payment screen is a page of its
// own over the whole window: Esc and taps where a dialog's margin would be leave it standing, and only its
// close button leaves it, back to the order. On a wide window it is a dialog 100 smaller than the window each
// way, which a tap outside it closes.
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using namespace Steps;

namespace {
RoadStep picture(const QString &name) {
    return check("a picture of " + name, [name](RoadDriver &d) {
        if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) return true;
        d.waitQuiet();
        d.shot(name + (RoadDriver::narrowFromEnvironment() ? QStringLiteral("_narrow") : QStringLiteral("_wide")));
        return true;
    });
}

QRectF sceneBox(const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

void tapAt(RoadDriver &d, QPointF point) {
    QTest::mouseClick(d.window(), Qt::LeftButton, {}, point.toPoint());
    QTest::qWait(100);
}
} // namespace

class TestRoadPaymentScreen : public QObject {
    Q_OBJECT

    RoadDriver road;

private slots:
    void initTestCase() {
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
        QVERIFY2(road.signIn(), qPrintable(road.error()));
    }

    void init() { RUN_ROAD(road, RoadSteps::toPlan(road)); }

    // Table H8 holds sent lines: its order offers PAYMENT.
    void paymentScreenLeftOnlyAsItSays() {
        Road steps = RoadSteps::openTable(road, "hall", "hall-8") + RoadSteps::showOrder(road) +
                     Road{shown("paymentButton")} + RoadSteps::openPayment(road) + Road{picture("payment_screen")};
        if (RoadDriver::narrowFromEnvironment()) {
            steps += Road{
                check("the payment screen fills the window, with no dialog around it", [](RoadDriver &d) {
                    QQuickItem *screen = d.byName(QStringLiteral("paymentView"));
                    const QRectF window(0, 0, d.window()->width(), d.window()->height());
                    return screen && !d.popupOpen() && sceneBox(screen) == window && !d.byName(QStringLiteral("bottomBar"));
                }),
                check("Esc and taps where a dialog's margin would be leave it standing", [](RoadDriver &d) {
                    d.key(Qt::Key_Escape);
                    const qreal w = d.window()->width();
                    tapAt(d, {3, 3});
                    tapAt(d, {w / 2, 3});
                    tapAt(d, {3, 60});
                    return d.byName(QStringLiteral("paymentView")) && d.byName(QStringLiteral("paymentViewClose"));
                }),
                tap("paymentViewClose"),
                gone("paymentView"),
                shown("OrderView"),
                check("back on the table's order, PAYMENT still offered",
                      [](RoadDriver &d) { return d.byName(QStringLiteral("paymentButton")) != nullptr; }),
            };
        } else {
            steps += Road{
                check("the payment dialog leaves a margin of 50 around it", [](RoadDriver &d) {
                    QQuickItem *screen = d.byName(QStringLiteral("paymentView"));
                    if (!screen || d.openPopups(QStringLiteral("paymentDialog")).size() != 1) return false;
                    const QRectF box = sceneBox(screen);
                    return box.width() <= d.window()->width() - 100 && box.height() <= d.window()->height() - 100;
                }),
                check("a tap in the margin closes it", [](RoadDriver &d) {
                    if (d.byName(QStringLiteral("paymentView"))) tapAt(d, {20, d.window()->height() / 2.0});
                    return d.popupGone(QStringLiteral("paymentDialog"));
                }),
                gone("paymentView"),
                shown("paymentButton"),
            };
        }
        RUN_ROAD(road, steps);
    }
};

QTEST_MAIN(TestRoadPaymentScreen)
#include "tst_road_payment_screen.moc"
