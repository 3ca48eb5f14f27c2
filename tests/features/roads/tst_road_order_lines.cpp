// A waiter changes unsent lines in the real window, against the demo back-end: a line swiped away is not
// sent; a line whose size is changed in the editor (SAVE, then the sheet closed) keeps the new size, and the
// program lives on.
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using nlohmann::json;
using namespace Steps;

namespace {
QStringList sentProducts(const json &order) {
    QStringList products;
    for (const auto &line : order["OrderProducts"]) products << QString::fromStdString(line.value("ProductId", ""));
    products.sort();
    return products;
}
} // namespace

class TestRoadOrderLines : public QObject {
    Q_OBJECT

    RoadDriver road;

private slots:
    void initTestCase() {
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
        QVERIFY2(road.signIn(), qPrintable(road.error()));
    }

    // Each road starts on the table plan, whatever the one before left on screen.
    void init() { RUN_ROAD(road, RoadSteps::toPlan(road)); }

    // Table B1 holds one sent espresso. Tzatziki and cola are added, tzatziki swiped away, the rest placed.
    void swipedUnsentLineIsNotSent() {
        road.forgetRequests();
        const Road steps = RoadSteps::openTable(road, "bar", "bar-1") + RoadSteps::showOrder(road) + Road{shown("paymentButton")} +
                           RoadSteps::addPlain(road, "pc-starters", "p-tzatziki") +
                           RoadSteps::addPlain(road, "pc-drinks", "p-cola") + RoadSteps::showOrder(road) + Road{
            swipeRowLeft("line_", "Tzatziki"),
            check("the tzatziki line is gone and stays gone", [](RoadDriver &d) {
                return !d.rowWithText("line_", "Tzatziki") && d.rowWithText("line_", "Cola") && d.rowWithText("line_", "Espresso");
            }),
            tap("placeItemsButton"),
            check("one order went out", [](RoadDriver &d) { return d.count("DineIn/Order") == 1; }),
            waitingIf(QStringLiteral("a swiped unsent line to leave the table's order"), [](RoadDriver &d) {
                return sentProducts(d.lastBody("DineIn/Order")).contains("p-tzatziki");
            }),
            check("the order went out with the cola only", [](RoadDriver &d) {
                const auto sent = d.requests("DineIn/Order");
                return sent.size() == 1 && sentProducts(sent.front().json()) == QStringList{"p-cola"};
            }),
            check("the server's order has no tzatziki", [](RoadDriver &d) {
                return !sentProducts(d.demoState()["orders"]["bar-1"]).contains("p-tzatziki");
            }),
        } + RoadSteps::backToPlan(road);
        RUN_ROAD(road, steps);
    }

    // On the same table: an espresso added at a tap, its line opened in the editor and made a double.
    void lineSizeChangedInTheEditor() {
        road.forgetRequests();
        const Road steps = RoadSteps::openTable(road, "bar", "bar-1") + RoadSteps::showOrder(road) + Road{shown("paymentButton")} +
                           RoadSteps::addPlain(road, "pc-coffee", "p-espresso") + RoadSteps::showOrder(road) + Road{
            tapRow("line_", "Espresso (Single)"),
            shown("editorSave"),
            tapRow("sizeButton", "Double"),
            tap("editorSave"),
            // SAVE leaves the sheet open; a tap outside or Esc closes it.
            key(Qt::Key_Escape),
            gone("editorSave"),
            check("the program lives and the line shows the new size", [](RoadDriver &d) {
                return d.window() && d.window()->isVisible() && d.rowWithText("line_", "Espresso (Double)");
            }),
            tap("placeItemsButton"),
            check("the espresso went out as a double", [](RoadDriver &d) {
                const auto sent = d.requests("DineIn/Order");
                if (sent.size() != 1) return false;
                const json body = sent.front().json();
                for (const auto &line : body["OrderProducts"])
                    if (line.value("ProductId", "") == "p-espresso" && line.value("Quantity", 0) > 0)
                        return line.value("ProductSizeId", "") == "sz-espresso-2";
                return false;
            }),
        } + RoadSteps::backToPlan(road);
        RUN_ROAD(road, steps);
    }
};

QTEST_MAIN(TestRoadOrderLines)
#include "tst_road_order_lines.moc"
