// A waiter's main road in the real window, against the demo back-end: sign in, open a free table (the
// number of persons asked and sent), order three products (one plain, one weighed, one through the
// editor), PLACE ITEMS, back on the plan open the table again, pay its exact amount in cash and close it.
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using nlohmann::json;
using namespace Steps;

class TestRoadTableOrder : public QObject {
    Q_OBJECT

    RoadDriver road;
    const QString table = QStringLiteral("hall-1");

private slots:
    void initTestCase() {
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
        QVERIFY2(road.signIn(), qPrintable(road.error()));
    }

    void tableOrderedPlacedAndPaidInCash() {
        // A free table asks for the number of persons and sends it.
        const Road persons = RoadSteps::openTable(road, QStringLiteral("hall"), table) + Road{
            shown("personsAlert"),
            tap("personsField"),
            check("the field is selected for typing", [](RoadDriver &d) {
                QQuickItem *field = d.byName("personsField");
                return field && field->hasActiveFocus();
            }),
            key(Qt::Key_Backspace),
            type("3"),
            tap("personsUpdate"),
            gone("personsAlert"),
            check("the persons went to the server", [this](RoadDriver &d) {
                const json body = d.lastBody("DineIn/CreateTableParametersForEmptyTable");
                return body.is_object() && body["DineInData"]["TableId"] == table.toStdString() &&
                       body["DineInData"]["NumberOfPersons"] == 3;
            }),
        };
        // Three products, one plain, one weighed, one through the editor; PLACE ITEMS sends them.
        const Road order = RoadSteps::addPlain(road, QStringLiteral("pc-starters"), QStringLiteral("p-tzatziki")) +
                           RoadSteps::addWeighed(road, QStringLiteral("pc-grill"), QStringLiteral("p-lamb-chops"), QStringLiteral("q1/2")) +
                           RoadSteps::addThroughEditor(road, QStringLiteral("pc-grill"), QStringLiteral("p-mixed-grill"),
                                                       RoadSteps::weighInEditor(QStringLiteral("By the kilo"), QStringLiteral("q1"))) +
                           RoadSteps::placeItems(road) + Road{
            check("one order with the three lines and the persons went out", [this](RoadDriver &d) {
                const auto sent = d.requests("DineIn/Order");
                if (sent.size() != 1) return false;
                const json body = sent.front().json();
                QStringList products;
                for (const auto &line : body["OrderProducts"]) products << QString::fromStdString(line.value("ProductId", ""));
                products.sort();
                return body["DineInData"]["TableId"] == table.toStdString() && body["DineInData"]["NumberOfPersons"] == 3 &&
                       products == QStringList{"p-lamb-chops", "p-mixed-grill", "p-tzatziki"};
            }),
            check("the weighed lines went with their weights", [](RoadDriver &d) {
                const json body = d.lastBody("DineIn/Order");
                std::map<std::string, double> weights;
                for (const auto &line : body["OrderProducts"])
                    weights[line.value("ProductId", "")] = line.value("Weight", 0.0);
                return weights["p-lamb-chops"] == 0.5 && weights["p-mixed-grill"] == 1.0;
            }),
        };
        // Back on the plan the table opens with its sent lines and PAYMENT; its exact amount is paid in cash;
        // after CLOSE the plan shows the table free.
        const Road payment = RoadSteps::backToPlan(road) + RoadSteps::openTable(road, QStringLiteral("hall"), table) + RoadSteps::showOrder(road) + Road{
            shown("paymentButton"),
            check("its three sent lines show", [](RoadDriver &d) {
                return d.rowWithText("line_", "Tzatziki") && d.rowWithText("line_", "Lamb chops") && d.rowWithText("line_", "Mixed grill");
            }),
        } + RoadSteps::openPayment(road) + RoadSteps::choosePaymentType(road, "pt-cash", "Cash") +
                               RoadSteps::payTheWholeAmount(road) + Road{
            shownText("Payment completed!"),
            check("the exact amount was paid in cash", [](RoadDriver &d) {
                const json body = d.lastBody("Payment/OrderPayment");
                // 4.00 tzatziki, 19.00 for half a kilo of lamb chops, 32.00 for a kilo of mixed grill.
                return body.is_object() && body["PaymentTypeId"] == "pt-cash" && body["Amount"] == 55.0;
            }),
            tap("paymentCloseButton"),
            gone("paymentView"),
        } + RoadSteps::tableIsFree(road, QStringLiteral("hall"), table);
        RUN_ROAD(road, persons + order + payment);
    }
};

QTEST_MAIN(TestRoadTableOrder)
#include "tst_road_table_order.moc"
