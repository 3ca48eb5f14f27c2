// A cashier's held takeaway orders in the real window against the demo back-end, by taps and typing only:
// an order held under a call name, found in the held list, taken back, a product added and held again;
// then the demo's held order of another customer taken back, given comments from the header and rid of
// them on its information, and abandoned from there; a recalled order dropped with NEW stays held; last, a
// new order linked to a customer is held under the customer's name and listed. The list shows the demo's
// PENDING order apart.
// With PELMORA_SHOTS set to a folder, the screens are saved there.
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using nlohmann::json;
using namespace Steps;

namespace {
bool isNarrow() { return RoadDriver::narrowFromEnvironment(); }

// The held order the demo keeps under the call name, or null.
json heldNamed(RoadDriver &d, const std::string &callName) {
    for (const auto &[id, order] : d.demoState()["takeaway"].items())
        if (order["TakeAwayData"].is_object() && order["TakeAwayData"].value("CallName", std::string()) == callName)
            return order;
    return nullptr;
}

QStringList productsOf(const json &order) {
    QStringList out;
    if (order.is_object())
        for (const auto &line : order["OrderProducts"]) out << QString::fromStdString(line.value("ProductId", ""));
    out.sort();
    return out;
}

RoadStep shot(const QString &name) {
    return check("picture " + name, [name](RoadDriver &d) {
        if (!qEnvironmentVariableIsEmpty("PELMORA_SHOTS")) QTest::qWait(400); // transitions end
        d.shot(name + (isNarrow() ? "-narrow" : "-wide"));
        return true;
    });
}

// Takeaway: the top navigation's entry, or the narrow drawer's.
Road enterTakeaway() {
    // The wide bar's chain starts at the mode the window is in.
    if (!isNarrow()) return {tap("topnavEntry_1"), shown("category_pc-drinks"), shown("crumb_takeaway"), gone("crumb_dineIn"), quiet()};
    return {until(QStringLiteral("the takeaway catalogue is shown"),
                  [](RoadDriver &d) { return d.byName(QStringLiteral("takeawayEntry_1")) && !d.popupOpen(); },
                  [](RoadDriver &d) {
                      if (QQuickItem *entry = d.byName(QStringLiteral("drawerEntry_1"))) d.tap(entry);
                      else if (QQuickItem *menu = d.byName(QStringLiteral("appBarLeading"))) d.tap(menu);
                  }),
            quiet()};
}

// A product added at a tap; the narrow bar's catalogue entry first.
Road addProduct(const QString &category, const QString &product) {
    Road steps;
    if (isNarrow()) steps << tap("takeawayEntry_1") << shown("category_" + category);
    steps << tap("category_" + category) << tap("product_" + product) << quiet();
    return steps;
}

// The order's lines: the wide catalogue's first tab, page 18 on a narrow window.
Road showOrder() {
    if (isNarrow()) return {tap("takeawayEntry_18"), shown("takeawayLines")};
    return {tapText("PRODUCTS"), shown("takeawayLines")};
}

Road showInfo() {
    if (isNarrow()) return {tap("takeawayEntry_20"), shown("TakeawayOrderInfo")};
    return {tapText("ORDER"), shown("TakeawayOrderInfo")};
}

// The held list: page 19 on a narrow window, the breadcrumbs' on-hold sheet on a wide one.
Road openHeldList() {
    return {tap(isNarrow() ? "takeawayEntry_19" : "onHoldCard"), shown("onholdHeldGrid"), quiet()};
}

RoadStep noCurrentOrder() {
    return check("no takeaway order is current", [](RoadDriver &d) {
        // The narrow header keeps its room; with no order it shows nothing to press.
        return !d.byName(QStringLiteral("takeawayNew")) && !d.byName(QStringLiteral("TakeawayOrderHeader"));
    });
}
} // namespace

class TestRoadTakeawayHeld : public QObject {
    Q_OBJECT

    RoadDriver road;

private slots:
    void initTestCase() {
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
        QVERIFY2(road.signIn(), qPrintable(road.error()));
        RUN_ROAD(road, enterTakeaway());
    }

    void holdRecallAddHoldAgain() {
        road.forgetRequests();
        const Road hold = addProduct("pc-drinks", "p-cola") + showOrder() + Road{
            tap("takeawayHold"), tap("callNameField"), type("Kostas"), tap("onHoldSave"),
            check("the demo holds Kostas's cola", [](RoadDriver &d) {
                return productsOf(heldNamed(d, "Kostas")) == QStringList{"p-cola"};
            }),
            noCurrentOrder(), quiet()};
        RUN_ROAD(road, hold);

        const Road recall = openHeldList() + Road{
            shot("held-list"),
            check("the tabs count two held orders and one pending", [](RoadDriver &d) {
                return d.textOf(QStringLiteral("onholdTabHeld")).trimmed() == QLatin1String("ON HOLD (2)") &&
                       d.textOf(QStringLiteral("onholdTabPending")).trimmed() == QLatin1String("PENDING (1)");
            }),
            check("the demo's paid-in-part order is not in the held tab",
                  [](RoadDriver &d) { return !d.rowWithText(QStringLiteral("onholdCard_"), QStringLiteral("PENDING")); }),
            tap("onholdTabPending"),
            check("the pending tab shows the order a payment left", [](RoadDriver &d) {
                return d.rowWithText(QStringLiteral("onholdCard_"), QStringLiteral("PENDING")) &&
                       !d.rowWithText(QStringLiteral("onholdCard_"), QStringLiteral("Kostas"));
            }),
            shot("held-list-pending"),
            tap("onholdTabHeld"),
            tapRow("onholdCard_", "Kostas"),
            gone("onholdHeldGrid"),
            check("nothing was asked of the server by the recall", [](RoadDriver &d) {
                return d.count("Takeaway/CreateOnHoldTakeAwayOrder") == 1;
            }),
        } + addProduct("pc-drinks", "p-water") + showOrder() + Road{
            shot("recalled"),
            check("the recalled order holds its cola and the water", [](RoadDriver &d) {
                return d.rowWithText(QStringLiteral("line_"), QStringLiteral("Cola")) &&
                       d.rowWithText(QStringLiteral("line_"), QStringLiteral("Water"));
            }),
            // Another order type from the header's menu: the lines are priced again.
            tap("headerOrderTypes"),
            shown("orderType_ot-dine"),
            shot("order-types"),
            tap("orderType_ot-dine"),
            gone("orderType_ot-dine"),
            quiet(),
            tap("takeawayHold"),
            check("held again under its name with both lines, of the chosen order type", [](RoadDriver &d) {
                const json held = heldNamed(d, "Kostas");
                if (d.count("Takeaway/CreateOnHoldTakeAwayOrder") != 2 ||
                    productsOf(held) != QStringList({"p-cola", "p-water"}))
                    return false;
                for (const auto &line : held["OrderProducts"])
                    if (line.value("OrderTypeId", "") != "ot-dine") return false;
                return true;
            }),
            noCurrentOrder(), quiet()};
        RUN_ROAD(road, recall);
    }

    void abandonAnotherHeldOrder() {
        road.forgetRequests();
        const Road steps = openHeldList() + Road{
            tapRow("onholdCard_", "Eleni"),
            gone("onholdHeldGrid"),
            quiet(),
        } + showInfo() + Road{
            check("the information names the order and counts its lines", [](RoadDriver &d) {
                return d.textOf(QStringLiteral("infoNameValue")) == QLatin1String("Eleni") &&
                       d.textOf(QStringLiteral("infoProductsValue")) == QLatin1String("2");
            }),
            // Comments from the header's card, shown on the information, then removed there.
            tap("headerComments"),
            tap("commentsField"),
            type("ring twice"),
            tap("commentsUpdate"),
            gone("commentsField"),
            check("the information shows the comments with their delete button", [](RoadDriver &d) {
                return d.textOf(QStringLiteral("infoCommentsBelow")) == QLatin1String("ring twice") &&
                       d.byName(QStringLiteral("infoCommentsDelete"));
            }),
            shot("info"),
            tap("infoCommentsDelete"),
            check("the comments are gone and can be added again", [](RoadDriver &d) {
                return d.byName(QStringLiteral("infoCommentsAdd")) && d.textOf(QStringLiteral("infoCommentsBelow")).isEmpty();
            }),
            tap("takeawayAbandon"),
            shown("infoDialog"),
            shot("abandon-question"),
            tap("infoDialogOk"),
            check("the demo was asked to cancel Eleni's order alone", [](RoadDriver &d) {
                return d.lastBody("Takeaway/CancelOnHoldTakeAwayOrders") == json::array({"tk-seed-held"});
            }),
            check("Eleni's order is no longer held", [](RoadDriver &d) { return heldNamed(d, "Eleni").is_null(); }),
            noCurrentOrder(), quiet(),
        } + openHeldList() + Road{
            check("the held tab keeps Kostas only", [](RoadDriver &d) {
                return d.textOf(QStringLiteral("onholdTabHeld")).trimmed() == QLatin1String("ON HOLD (1)") &&
                       d.rowWithText(QStringLiteral("onholdCard_"), QStringLiteral("Kostas"));
            }),
            key(Qt::Key_Escape)};
        RUN_ROAD(road, steps);
    }

    // NEW on a recalled order drops it on this machine only: the server still holds it.
    void newOrderDropsTheRecalledOneHereOnly() {
        road.forgetRequests();
        const Road steps = openHeldList() + Road{
            tapRow("onholdCard_", "Kostas"),
            gone("onholdHeldGrid"),
            quiet(),
            tap(isNarrow() ? "takeawayNew" : "newOrderCard"),
            shown("infoDialogOk"),
            tap("infoDialogOk"),
            noCurrentOrder(),
            quiet(),
            check("nothing but the listing went to the server", [](RoadDriver &d) {
                return d.count("Takeaway/CreateOnHoldTakeAwayOrder") == 0 && d.count("Destroy/Order") == 0 &&
                       d.count("Takeaway/CancelOnHoldTakeAwayOrders") == 0;
            }),
        } + openHeldList() + Road{
            check("the held list still shows Kostas's order",
                  [](RoadDriver &d) { return d.rowWithText(QStringLiteral("onholdCard_"), QStringLiteral("Kostas")) != nullptr; }),
            key(Qt::Key_Escape)};
        RUN_ROAD(road, steps);
    }

    // An order that was never held, linked to a customer from the header's card: HOLD holds it for the first
    // time under the customer's name, and the held list shows it.
    void customerOrderHeldAndListed() {
        road.forgetRequests();
        const Road steps = addProduct("pc-drinks", "p-cola") + Road{
            tap("headerCustomer"),
            shown("linkCustomer"),
            tap("customerSearchField", "linkCustomer"),
            type("Acme"),
            shownText(QStringLiteral("Found 1 result for ")),
            tap("customerRowLink", "linkCustomer"),
            gone("linkCustomer"),
            quiet(),
        } + showOrder() + Road{
            shot("customer-linked"),
            tap("takeawayHold"),
            shownText(QStringLiteral("Order saved")),
            check("the demo holds the cola under the customer's name", [](RoadDriver &d) {
                return productsOf(heldNamed(d, "S.A. Acme")) == QStringList{"p-cola"};
            }),
            check("held for the first time: no id went out, the customer did", [](RoadDriver &d) {
                const json body = d.lastBody(QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder"));
                return d.count("Takeaway/CreateOnHoldTakeAwayOrder") == 1 && !body.contains("Id") &&
                       body["CustomerId"] == "cu-acme" && body["TakeAwayData"]["OnHold"] == true;
            }),
            noCurrentOrder(), quiet(),
        } + openHeldList() + Road{
            shot("held-list-customer"),
            check("the held list shows the customer's order",
                  [](RoadDriver &d) { return d.rowWithText(QStringLiteral("onholdCard_"), QStringLiteral("S.A. Acme")) != nullptr; }),
            key(Qt::Key_Escape)};
        RUN_ROAD(road, steps);
    }
};

QTEST_MAIN(TestRoadTakeawayHeld)
#include "tst_road_takeaway_held.moc"
