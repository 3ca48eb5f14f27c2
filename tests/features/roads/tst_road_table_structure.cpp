// A waiter changes how parties sit, in the real window against the demo back-end, by taps only: a table's
// party moves to a free table, two units of a line are split onto another table, two tables of the full
// garden are merged, and a cashier takes a partial payment of two units in cash. The plan shows each result.
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using nlohmann::json;
using namespace Steps;

namespace {
// "product:quantity" of each line of the table's order at the demo, "" without an order.
QString linesAt(RoadDriver &d, const std::string &table) {
    const json &orders = d.demoState()["orders"];
    // The key is tested before the lookup because nlohmann's operator[] on a const object must not
    // be given a key that is absent. A table without an order therefore ends here with an empty
    // string.
    if (!orders.contains(table)) return {};
    QStringList out;
    // The lines keep the order in which the demo lists them, so callers compare the sequence as
    // well as the content. One salad followed by two souvlaki gives "p-greek-salad:1
    // p-souvlaki:2".
    for (const auto &l : orders[table]["OrderProducts"])
        out << QString::fromStdString(l.value("ProductId", "")) + QLatin1Char(':') + QString::number(l.value("Quantity", 0));
    return out.join(QLatin1Char(' '));
}

// The plan's card of the table shows it free or occupied (the wide plan first needs its room tapped).
RoadStep tableShows(const QString &category, const QString &table, bool free) {
    return until(QStringLiteral("the plan shows ") + table + (free ? QStringLiteral(" free") : QStringLiteral(" occupied")),
                 [table, free](RoadDriver &r) {
                     // Three things must agree: the card exists, its availability equals the
                     // wanted one, and its amount is empty exactly when the table is free. A card
                     // marked free that still shows an amount does not pass.
                     QQuickItem *card = r.byName("table_" + table);
                     return card && card->property("available").toBool() == free &&
                            r.textOf(QStringLiteral("amount"), card).isEmpty() == free;
                 },
                 [category](RoadDriver &r) {
                     // The room is tapped only if it is found, so the same step also serves a
                     // layout that has no such item.
                     if (QQuickItem *room = r.byName("tableCategory_" + category)) r.tap(room);
                 });
}
// With PELMORA_SHOTS set, a picture of the window as it stands.
RoadStep picture(const QString &name) {
    // The step returns true whatever the shot does, so a picture cannot fail a road. The suffix
    // keeps the two layouts apart: "move" is saved as "move-narrow" or "move-wide".
    return check(QStringLiteral("a picture of ") + name, [name](RoadDriver &r) {
        r.shot(name + (RoadDriver::narrowFromEnvironment() ? QStringLiteral("-narrow") : QStringLiteral("-wide")));
        return true;
    });
}
} // namespace

// One window and one demo state serve the whole class, and what a test changes stays changed for
// the next. The tests therefore work on separate tables: H2 and H3, H5 and H6, G1 and G2, and H8.
// Keep a new test off these, or account for what was left there.
class TestRoadTableStructure : public QObject {
    Q_OBJECT

    RoadDriver road;

    // From the plan: the table, then its actions sheet (the order page's menu on a narrow window).
    Road openActions(const QString &category, const QString &table) {
        // The road first goes back to the plan, so a test can start from whatever screen the one
        // before it ended on.
        Road steps = RoadSteps::toPlan(road) + RoadSteps::openTable(road, category, table) + RoadSteps::showOrder(road);
        steps << quiet() << tap(RoadDriver::narrowFromEnvironment() ? "orderViewMore" : "breadcrumbMore")
              << shown("OrderSettingsMobileView")
              << waitingIf(QStringLiteral("the actions sheet's table tiles"),
                           [](RoadDriver &r) { return r.byName(QStringLiteral("orderAction_move")) == nullptr; });
        return steps;
    }

private slots:
    void initTestCase() {
        // A failure here or at the sign-in makes Qt Test skip the test functions, which would have
        // no usable window to work in.
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
        QVERIFY2(road.signIn(), qPrintable(road.error()));
    }

    void moveToAFreeTable() {
        // Read while the road is being put together, before RUN_ROAD plays its steps, and captured
        // by value below. Reading it inside the check would give the state after the move.
        const QString before = linesAt(road, "hall-2");
        const Road move = openActions("hall", "hall-2") + Road{
            tap("orderAction_move"),
            shown("actionMove"),
            tap("pickerCategory_hall", "actionMove"),
            tap("pickerTable_hall-3", "actionMove"),
            picture("move"),
            tap("moveSubmit"),
            gone("actionMove"),
            gone("OrderSettingsMobileView"),
            shown("TableCategoriesView"),
            check("the party sits at H3 now", [before](RoadDriver &d) {
                // Both ends are compared, so an order copied to H3 but left at H2 as well would
                // fail.
                return linesAt(d, "hall-3") == before && linesAt(d, "hall-2").isEmpty();
            }),
            quiet(),
            tableShows("hall", "hall-2", true),
            tableShows("hall", "hall-3", false),
            picture("move-plan"),
        };
        RUN_ROAD(road, move);
    }

    void splitTwoUnitsToAnotherTable() {
        // H5: a salad and three souvlaki; two souvlaki go to H6.
        const Road split = openActions("hall", "hall-5") + Road{
            tap("orderAction_split"),
            shown("actionSplit"),
            tap("selectLine_1", "actionSplit"),
            tap("selectUnit_1-0", "actionSplit"),
            tap("selectUnit_1-1", "actionSplit"),
            tap("splitSelectTable"),
            tap("pickerCategory_hall", "actionSplit"),
            tap("pickerTable_hall-6", "actionSplit"),
            picture("split"),
            tap("splitSubmit"),
            gone("actionSplit"),
            gone("OrderSettingsMobileView"),
            check("two souvlaki went to H6 as one id twice", [](RoadDriver &d) {
                // Units are sent one by one: two units of a line appear as its id twice, not as an
                // id with a quantity. Of three souvlaki one stays at H5 and two arrive at H6.
                const json body = d.lastBody("DineIn/SplitTable");
                // The is_object test stands first because indexing a null body by key would throw
                // instead of failing the check.
                return body.is_object() && body["tableBId"] == "hall-6" && body["orderProductIdsForRemove"].size() == 2 &&
                       body["orderProductIdsForRemove"][0] == body["orderProductIdsForRemove"][1] &&
                       linesAt(d, "hall-5") == QLatin1String("p-greek-salad:1 p-souvlaki:1") &&
                       linesAt(d, "hall-6") == QLatin1String("p-souvlaki:2");
            }),
            quiet(),
        } + RoadSteps::toPlan(road) + Road{tableShows("hall", "hall-6", false)};
        RUN_ROAD(road, split);
    }

    void mergeInTheFullGarden() {
        // Both orders are read before the merge, since afterwards G1 has none left to compare
        // with.
        const QString a = linesAt(road, "garden-1"), b = linesAt(road, "garden-2");
        Road merge = openActions("garden", "garden-1") + Road{
            tap("orderAction_merge"),
            shown("actionMerge"),
            tap("pickerCategory_garden", "actionMerge"),
            tap("pickerTable_garden-2", "actionMerge"),
            picture("merge"),
            tap("mergeSubmit"),
            check("G1's order joined G2's", [a, b](RoadDriver &d) {
                // The order of joining matters: G2's own lines come first and G1's are appended
                // after them.
                return linesAt(d, "garden-1").isEmpty() && linesAt(d, "garden-2") == b + QLatin1Char(' ') + a;
            }),
            quiet(),
        };
        // The layouts part here. On a wide window the merge sheet goes away by itself; on a narrow
        // one it stays open with its button disabled, and has to be closed before the actions
        // sheet beneath it can be.
        if (RoadDriver::narrowFromEnvironment())
            merge << check("the narrow sheet stays, its MERGE waiting for another table", [](RoadDriver &d) {
                QQuickItem *button = d.byName(QStringLiteral("mergeSubmit"));
                return button && !button->isEnabled();
            }) << tap("tableActionClose") << gone("actionMerge");
        else
            merge << gone("actionMerge");
        // Unlike after a move or a split, the actions sheet is still open after a merge, so the
        // road closes it itself.
        merge << tap("orderActionsClose") << gone("OrderSettingsMobileView")
              << check("the order shown is G2's", [](RoadDriver &d) {
                     const QStringList texts = d.shownTexts();
                     return texts.contains(QStringLiteral("G2")) || texts.contains(QStringLiteral("Garden - G2"));
                 });
        merge += RoadSteps::toPlan(road) + Road{tableShows("garden", "garden-1", true), tableShows("garden", "garden-2", false)};
        RUN_ROAD(road, merge);
    }

    // Units 0 and 3 are not neighbours, so the choice is shown to work unit by unit. Two beers at
    // 5.00 make 10.00, and of the full 30.00 there remain 20.00.
    void partialPaymentOfTwoUnitsInCash() {
        // Maria's party (H8): six beers at 5.00; two are paid.
        const Road pay = openActions("hall", "hall-8") + Road{
            tap("orderAction_partialPayment"),
            shown("partialPayment"),
            tap("selectLine_0", "partialPayment"),
            tap("selectUnit_0-0", "partialPayment"),
            tap("selectUnit_0-3", "partialPayment"),
            picture("partial"),
            check("two of six chosen", [](RoadDriver &d) { return d.textOf("partialUnitsText") == QLatin1String("2 / 6"); }),
            tap("partialSubmit"),
            shown("paymentView"),
        } + RoadSteps::choosePaymentType(road, "pt-cash", "Cash") + Road{
            check("the screen asks for the two beers", [](RoadDriver &d) {
                return d.containsText(d.byName(QStringLiteral("paymentView")), QStringLiteral("€10.00"));
            }),
            picture("partial-payment"),
            tap("partialPayButton", "paymentView"),
            shownText("Payment completed!"),
            check("two units of the beer line were paid, 10.00 in cash", [](RoadDriver &d) {
                const json body = d.lastBody("DineIn/OrderPartialPayment");
                if (!body.is_object() || body["Amount"] != 10.0 || body["paymentTypeId"] != "pt-cash") return false;
                // Each paid unit is an entry of its own with quantity 1, and the shared
                // OrderProductId shows that both come from the same beer line.
                const json &entries = body["partialOrderProducts"];
                return entries.size() == 2 && entries[0]["Quantity"] == 1 && entries[1]["Quantity"] == 1 &&
                       entries[0]["OrderProductId"] == entries[1]["OrderProductId"];
            }),
            tap("paymentCloseButton"),
            gone("paymentView"),
        } + RoadSteps::toPlan(road) + Road{
            tableShows("hall", "hall-8", false),
            check("four beers are left to pay", [](RoadDriver &d) {
                // The exact comparison of doubles holds because 20.0 has an exact binary form. A
                // missing RemainingPrice reads as 0.0 and fails the check.
                const json &order = d.demoState()["orders"]["hall-8"];
                return order.value("RemainingPrice", 0.0) == 20.0;
            }),
        };
        RUN_ROAD(road, pay);
    }
};

QTEST_MAIN(TestRoadTableStructure)
#include "tst_road_table_structure.moc"
