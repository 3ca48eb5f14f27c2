// A waiter works on the sent lines of a table in the real window, against the demo back-end: two sent lines
// ticked in select mode get another plate order and go out again with their ids at PLACE ITEMS; a sent line
// is deleted through the actions sheet; an unsent line swiped away is never sent.
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using nlohmann::json;
using namespace Steps;

namespace {
// The posted line with the server id, or null.
json lineWithId(const json &body, const std::string &id) {
    for (const auto &line : body.value("OrderProducts", json::array()))
        if (line.value("Id", "") == id) return line;
    return nullptr;
}

qint64 plateOrderOf(const json &line) {
    if (!line.is_object() || !line.contains("DineInOrderProductData") || !line["DineInOrderProductData"].is_object())
        return -1;
    const json &data = line["DineInOrderProductData"];
    return data.contains("PlateOrder") && data["PlateOrder"].is_number() ? data["PlateOrder"].get<qint64>() : -1;
}

bool shownAsTicked(RoadDriver &d, const QString &product) {
    QQuickItem *row = d.rowWithText("line_", product);
    return row && row->property("opacity").toDouble() > 0.9;
}

// A picture of the screen as it settled, through the driver's PELMORA_SHOTS pictures, per window size.
RoadStep picture(const QString &name) {
    return check("a picture of " + name, [name](RoadDriver &d) {
        if (qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) return true;
        d.waitQuiet();
        d.shot(name + (RoadDriver::narrowFromEnvironment() ? QStringLiteral("_narrow") : QStringLiteral("_wide")));
        return true;
    });
}

// Select mode on, the products' rows ticked, then the actions sheet.
Road tickAndOpenActions(const QStringList &products) {
    Road steps{tap("selectModeSwitch"), shown("selectModeTitle")};
    for (const auto &product : products) steps << tapRow("line_", product);
    steps << check("the ticked rows stand out", [products](RoadDriver &d) {
        for (const auto &p : products)
            if (!shownAsTicked(d, p)) return false;
        return true;
    });
    steps << picture("ticked") << tap("selectedActionsButton") << shown("selectedActionsSheet") << picture("actions");
    return steps;
}
} // namespace

class TestRoadSentLines : public QObject {
    Q_OBJECT

    RoadDriver road;

private slots:
    void initTestCase() {
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
        QVERIFY2(road.signIn(), qPrintable(road.error()));
    }

    void init() { RUN_ROAD(road, RoadSteps::toPlan(road)); }

    // Table H2 holds two sent lines, moussaka (mains) and water (starters): both become desserts.
    void sentLinesTakeAnotherPlateOrder() {
        road.forgetRequests();
        const Road steps = RoadSteps::openTable(road, "hall", "hall-2") + RoadSteps::showOrder(road) +
                           Road{shown("paymentButton")} + tickAndOpenActions({"Moussaka", "Water"}) + Road{
            tap("plateOrderTile", "selectedActionsSheet"),
            shown("bulkEditDialog"),
            tap("plateOrderChoice", "bulkEditDialog"),
            tap("plateOrderEntry_2"),
            check("desserts chosen", [](RoadDriver &d) {
                QQuickItem *box = d.byName(QStringLiteral("plateOrderChoice"));
                return box && box->property("currentIndex").toInt() == 2 && !d.byName(QStringLiteral("plateOrderEntry_0"));
            }),
            picture("plate_order_dialog"),
            tap("bulkEditUpdate", "bulkEditDialog"),
            gone("bulkEditDialog"),
            check("nothing went out yet, and both lines still show", [](RoadDriver &d) {
                return d.count("DineIn/Order") == 0 && d.rowWithText("line_", "Moussaka") && d.rowWithText("line_", "Water");
            }),
            check("both show as lines to be sent, at their prices", [](RoadDriver &d) {
                QQuickItem *moussaka = d.rowWithText("line_", "Moussaka");
                QQuickItem *water = d.rowWithText("line_", "Water");
                return moussaka && water && d.containsText(moussaka, "24.00") && d.containsText(water, "2.00") &&
                       d.textOf(QStringLiteral("amountDue")).contains("26.00");
            }),
            picture("edited"),
            // The bulk edit ends select mode: the panel no longer asks to select products.
            gone("selectModeTitle"),
            tap("placeItemsButton"),
            check("one order went out with both lines, their ids and the new plate order", [](RoadDriver &d) {
                const auto sent = d.requests("DineIn/Order");
                if (sent.size() != 1) return false;
                const json body = sent.front().json();
                const json moussaka = lineWithId(body, "line-p-moussaka");
                const json water = lineWithId(body, "line-p-water");
                return plateOrderOf(moussaka) == 3 && plateOrderOf(water) == 3 &&
                       moussaka.value("CartId", "") == "cart-p-moussaka" && water.value("CartId", "") == "cart-p-water";
            }),
        } + RoadSteps::backToPlan(road);
        RUN_ROAD(road, steps);
    }

    // On the same table the water is deleted: one post holding the water alone at quantity 0; the moussaka stays.
    void sentLineDeleted() {
        road.forgetRequests();
        const Road steps = RoadSteps::openTable(road, "hall", "hall-2") + RoadSteps::showOrder(road) +
                           Road{shown("paymentButton")} + tickAndOpenActions({"Water"}) + Road{
            tap("deleteTile", "selectedActionsSheet"),
            gone("selectedActionsSheet"),
            check("one post deleted the water alone", [](RoadDriver &d) {
                const auto sent = d.requests("DineIn/Order");
                if (sent.size() != 1) return false;
                const json lines = sent.front().json().value("OrderProducts", json::array());
                return lines.size() == 1 && lines[0].value("Id", "") == "line-p-water" && lines[0].value("Quantity", -1) == 0;
            }),
            check("the water is gone from the screen and from the server, the moussaka stays", [](RoadDriver &d) {
                if (d.rowWithText("line_", "Water") || !d.rowWithText("line_", "Moussaka")) return false;
                for (const auto &line : d.demoState()["orders"]["hall-2"]["OrderProducts"])
                    if (line.value("ProductId", "") == "p-water") return false;
                return true;
            }),
            picture("deleted"),
        };
        RUN_ROAD(road, steps);
    }

    // A tzatziki added to the table and swiped away: nothing goes out, the sent moussaka stays.
    void swipedUnsentLineIsNotSent() {
        road.forgetRequests();
        const Road steps = RoadSteps::openTable(road, "hall", "hall-2") + RoadSteps::showOrder(road) +
                           Road{shown("paymentButton")} + RoadSteps::addPlain(road, "pc-starters", "p-tzatziki") +
                           RoadSteps::showOrder(road) + Road{
            swipeRowLeft("line_", "Tzatziki"),
            check("the tzatziki is gone, the moussaka stays and nothing went out", [](RoadDriver &d) {
                return !d.rowWithText("line_", "Tzatziki") && d.rowWithText("line_", "Moussaka") &&
                       d.count("DineIn/Order") == 0;
            }),
            quiet(),
            check("still nothing went out", [](RoadDriver &d) { return d.count("DineIn/Order") == 0; }),
        };
        RUN_ROAD(road, steps);
    }
};

QTEST_MAIN(TestRoadSentLines)
#include "tst_road_sent_lines.moc"
