// The order's information and actions in the real window, against the demo back-end, by taps and typing:
// the ORDER tab shows an occupied table's facts; the actions sheet sets the persons and a comment and the
// chips follow; a discount chosen in the discount sheet changes the total; DELETE ORDER frees the table.
#include <QtTest>

#include "format_helpers.h"
#include "road_driver.h"
#include "road_steps.h"

using nlohmann::json;
using namespace Steps;

namespace {
// The ORDER tab: on a narrow window on the order's own page, on a wide one beside the catalogue.
Road showOrderInfo(const RoadDriver &d) {
    if (RoadSteps::narrow(d)) return RoadSteps::showOrder(d) + Road{tap("orderTab"), shown("dineInOrderInfo")};
    return {tap("panelOrderTab"), shown("dineInOrderInfo")};
}

// The actions sheet: the order page's more button on a narrow window, the breadcrumb bar's on a wide one.
Road openActions(const RoadDriver &d) {
    return {tap(RoadSteps::narrow(d) ? "orderViewMore" : "breadcrumbMore"), shown("orderActionsGrid")};
}

QString chip(const RoadDriver &d, const QString &which) {
    return RoadSteps::narrow(d) ? which + "Chip" : "header" + which.left(1).toUpper() + which.mid(1) + "Chip";
}

// A picture of the window when PELMORA_SHOTS names a folder, for a look at the screens.
RoadStep shot(const QString &name) {
    return check("picture " + name, [name](RoadDriver &r) {
        const QString dir = qEnvironmentVariable("PELMORA_SHOTS");
        if (!dir.isEmpty())
            r.grab(dir + "/" + name + (RoadSteps::narrow(r) ? "_narrow" : "_wide") + ".png");
        return true;
    });
}

RoadStep cardShows(const QString &card, const QString &text) {
    return check(card + " shows " + text, [card, text](RoadDriver &r) {
        QQuickItem *item = r.byName(card, r.byName(QStringLiteral("dineInOrderInfo")));
        return item && r.containsText(item, text);
    });
}
} // namespace

class TestRoadOrderInfo : public QObject {
    Q_OBJECT

    RoadDriver road;

private slots:
    void initTestCase() {
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
        QVERIFY2(road.signIn(), qPrintable(road.error()));
    }

    // The party's table: its facts on the ORDER tab; persons and a comment set from the actions sheet.
    void factsPersonsAndComments() {
        const Road facts = RoadSteps::openTable(road, "hall", "hall-8") + showOrderInfo(road) + Road{
            cardShows("infoTable", "H8"),
            cardShows("infoTable", "(Maria's party)"),
            cardShows("infoPersons", "8"),
            cardShows("infoTotal", string_helper::formatCurrency(30)),
            // The last card may lie below the fold of a wide window's panel: the user scrolls to it.
            scrollTo("infoCustomer"),
            cardShows("infoCustomer", "Papadopoulou Maria"),
            check("the customer chip shows the initials", [](RoadDriver &r) {
                QQuickItem *c = r.byName(chip(r, "customer"));
                return c && r.containsText(c, "P. M.");
            }),
            quiet(),
            shot("order_info"),
        };
        const Road persons = openActions(road) + Road{
            quiet(),
            shot("actions_sheet"),
            tap("orderAction_persons"),
            shown("personsAlert"),
            tap("personsField"),
            key(Qt::Key_Backspace),
            type("5"),
            tap("personsUpdate"),
            gone("personsAlert"),
            check("the persons went to the server", [](RoadDriver &r) {
                const json body = r.lastBody("DineIn/UpdateNumberOfCustomersInTable");
                return body.is_object() && body["tableId"] == "hall-8" && body["numberOfPersons"] == 5;
            }),
        };
        const Road comments = Road{
            shown("orderActionsGrid"),
            tap("orderAction_comments"),
            shown("commentsDialog"),
            tap("commentsField"),
            type("window seat"),
            tap("commentsUpdate"),
            gone("commentsDialog"),
            check("the comment went to the server", [](RoadDriver &r) {
                const json body = r.lastBody("DineIn/UpdateCommentsInOrder");
                return body.is_object() && body["OrderComments"] == "window seat";
            }),
            tap("orderActionsClose"),
            gone("orderActionsGrid"),
            check("the persons chip follows", [](RoadDriver &r) {
                QQuickItem *c = r.byName(chip(r, "persons"));
                return c && c->property("isSet").toBool() && r.containsText(c, "5");
            }),
            check("the comments chip follows", [](RoadDriver &r) {
                QQuickItem *c = r.byName(chip(r, "comments"));
                return c && c->property("isSet").toBool();
            }),
            cardShows("infoPersons", "5"),
            cardShows("infoComments", "window seat"),
            quiet(),
            shot("chips_follow"),
        };
        // The CUSTOMER tab beside the catalogue (wide windows only): the customer with the visit statistics.
        Road customer;
        if (!RoadSteps::narrow(road))
            customer = {tap("panelCustomerTab"), shown("customerName"),
                        check("the customer's visits are shown", [](RoadDriver &r) {
                            QQuickItem *panel = r.byName(QStringLiteral("customerData"));
                            return panel && r.containsText(panel, "Papadopoulou") && r.containsText(panel, "NUMBER OF VISITS") &&
                                   r.containsText(panel, "7") && r.containsText(panel, "maria@example.com");
                        }),
                        quiet(), shot("customer_data"), tap("panelProductsTab")};
        RUN_ROAD(road, facts + persons + comments + customer + RoadSteps::toPlan(road));
    }

    // The order type for every line of the table: the dialog keeps its choice while the sheet stays open,
    // and UPDATE closes dialog and sheet and reprices the lines with the type chosen.
    void orderTypeForTheWholeOrder() {
        auto typeShown = [](const QString &text) {
            return check("the order-type box shows " + text, [text](RoadDriver &r) {
                QQuickItem *box = r.byName(QStringLiteral("orderTypeBox"));
                return box && box->property("displayText").toString() == text;
            });
        };
        const Road steps = RoadSteps::openTable(road, "terrace", "terrace-3") + RoadSteps::showOrder(road) +
                           Road{shown("paymentButton")} + openActions(road) + Road{
            tap("orderAction_orderType"),
            shown("orderTypeDialog"),
            typeShown("Dine in"),
            tap("orderTypeBox"),
            tapText("Take away"),
            typeShown("Take away"),
            tap("orderTypeCancel"),
            gone("orderTypeDialog"),
            tap("orderAction_orderType"),
            typeShown("Take away"),
            quiet(),
            shot("order_type"),
            tap("orderTypeUpdate"),
            gone("orderTypeDialog"),
            gone("orderActionsGrid"),
            check("the line is priced with the type chosen", [](RoadDriver &r) {
                const json body = r.lastBody("Takeaway/PricingOrderProduct");
                return body.is_object() && body["OrderTypeId"] == "ot-take" && body["ProductId"] == "p-cappuccino";
            }),
        };
        RUN_ROAD(road, steps + RoadSteps::toPlan(road));
    }

    // A table of 26.00: 10 % off from the discount sheet, then the order deleted from the actions sheet.
    void discountThenDeleteOrder() {
        const Road discount = RoadSteps::openTable(road, "hall", "hall-2") + showOrderInfo(road) + Road{
            cardShows("infoTotal", string_helper::formatCurrency(26)),
            tap("infoButton", "infoDiscount"),
            shown("discountList"),
            tap("discountList"),
            tapText("10%"),
            shown("discountApply"),
            shot("discount_sheet"),
            tap("discountApply"),
            gone("orderDiscount"),
            check("the discount went to the server", [](RoadDriver &r) {
                const json body = r.lastBody("Discount/SetDiscount");
                return body.is_object() && body["TableId"] == "hall-2" && body["DiscountPercentage"] == 10.0 &&
                       body["DiscountAmount"] == 0.0 && body["DiscountOnTotalOrder"] == true;
            }),
            cardShows("infoTotal", string_helper::formatCurrency(23.4)),
            cardShows("infoTotal", string_helper::formatCurrency(26)),
            cardShows("infoDiscount", string_helper::formatCurrency(2.6)),
            quiet(),
            shot("discounted"),
        };
        const Road cancel = openActions(road) + Road{
            tap("orderAction_cancelOrder"),
            shown("cancelOrderDialog"),
            quiet(),
            shot("cancel_dialog"),
            tap("cancelOrderDelete"),
            gone("cancelOrderDialog"),
            gone("orderActionsGrid"),
            shown("tableCategory_hall"),
        } + RoadSteps::tableIsFree(road, "hall", "hall-2");
        RUN_ROAD(road, discount + cancel);
    }
};

QTEST_MAIN(TestRoadOrderInfo)
#include "tst_road_order_info.moc"
