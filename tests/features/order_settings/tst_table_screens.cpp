// The table actions' screens in the real root view against the demo back-end, each opened in the shared
// sheet through the shell's screen host over the table's order, as the actions sheet's tiles open them, and
// then driven by taps only.
#include <QtTest>

#include "road_driver.h"
#include "screen_host.h"
#include "../roads/road_steps.h"

using nlohmann::json;
using namespace RoadSteps;

// Drives the split, move, merge and partial payment screens by taps, then checks the request that
// went out, the demo server's orders and what is left on screen. Each of these cases starts with
// openOver, which walks to a table and opens the wanted screen through the screen host. The driver
// is built and signed in once by initTestCase and shared, so orders changed by one case stay
// changed for those after it. The cases therefore have to keep to separate tables, as they do now.
class TestTableScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<RoadDriver> d;

    // PELMORA_SHOTS names the directory, so "move" is saved as move.png inside it. With the
    // variable unset or empty the call does nothing.
    void shot(const QString &name) {
        if (!qEnvironmentVariableIsEmpty("PELMORA_SHOTS"))
            d->grab(qEnvironmentVariable("PELMORA_SHOTS") + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    bool openOver(const QString &category, const QString &table, const QString &screen) {
        // The first step pairs a condition, the table's tile exists, with the tap on its category.
        // The lambdas copy the names they need, so the road holds no reference to the parameters.
        const Road room{until(QStringLiteral("the room's tables are shown"),
                              [table](RoadDriver &r) { return r.byName("table_" + table) != nullptr; },
                              [category](RoadDriver &r) { r.tap("tableCategory_" + category); }),
                        tap("table_" + table), quiet()};
        // The steps of toPlan come first, because the previous case may have left another view on
        // screen. A failed road is logged and ends here, before any screen is opened.
        if (!d->run(toPlan(*d) + room)) {
            qWarning().noquote() << d->error();
            return false;
        }
        // As the actions sheet's tiles open them.
        return ScreenHost::instance().open(QStringLiteral("PartSheet"), {{QStringLiteral("name"), screen}}) != nullptr;
    }

private slots:
    void initTestCase() {
        d = std::make_unique<RoadDriver>();
        QVERIFY2(d->open(RoadDriver::windowFromEnvironment()), qPrintable(d->error()));
        QVERIFY2(d->signIn(), qPrintable(d->error()));
    }

    void split() {
        QVERIFY(openOver("hall", "hall-5", "ActionSplit"));
        QVERIFY2(d->run({shown("actionSplit"), tap("selectLine_1"), tap("selectUnit_1-0"), tap("selectUnit_1-2"),
                         tap("selectLine_0")}),
                 qPrintable(d->error()));
        shot("split-units");
        QVERIFY2(d->run({tap("splitSelectTable"), tap("pickerCategory_garden"), tap("pickerTable_garden-2")}),
                 qPrintable(d->error()));
        shot("split-table");
        QVERIFY2(d->run({tap("splitSubmit"), gone("actionSplit"), quiet()}), qPrintable(d->error()));
        const json body = d->lastBody(QStringLiteral("DineIn/SplitTable"));
        const json &lines = d->demoState()["orders"]["garden-2"]["OrderProducts"];
        QCOMPARE(body["tableAId"], "hall-5");
        QCOMPARE(body["tableBId"], "garden-2");
        QCOMPARE(body["orderProductIdsForRemove"].size(), size_t(3));
        QCOMPARE(body["orderProductIdsForRemove"][0], body["orderProductIdsForRemove"][1]);
        QVERIFY(body["orderProductIdsForRemove"][0] != body["orderProductIdsForRemove"][2]);
        QCOMPARE(lines.size(), size_t(3)); // the salad it had, two souvlaki and the salad moved
    }

    void move() {
        QVERIFY(openOver("hall", "hall-2", "ActionMove"));
        QVERIFY2(d->run({shown("actionMove"), tap("pickerCategory_hall"), tap("pickerTable_hall-3")}),
                 qPrintable(d->error()));
        shot("move");
        QVERIFY2(d->run({tap("moveSubmit"), gone("actionMove"), shown("TableCategoriesView"), quiet()}),
                 qPrintable(d->error()));
        // The body is compared byte for byte, so the order of the keys and their spelling count as
        // well as the values.
        QCOMPARE(d->requests(QStringLiteral("DineIn/MoveTable")).last().body,
                 QByteArray(R"({"tableAId":"hall-2","tableBId":"hall-3","SetTableAasAvailable":true})"));
        QCOMPARE(d->demoState()["orders"]["hall-3"]["OrderProducts"].size(), size_t(2));
    }

    void merge() {
        QVERIFY(openOver("garden", "garden-1", "ActionMerge"));
        QVERIFY2(d->run({shown("actionMerge"), tap("pickerCategory_garden"), tap("pickerTable_garden-3")}),
                 qPrintable(d->error()));
        shot("merge");
        QVERIFY2(d->run({tap("mergeSubmit"), quiet()}), qPrintable(d->error()));
        QCOMPARE(d->count(QStringLiteral("DineIn/MergeTable")), 1);
        // The merged table must have no entry left at all; an empty order under garden-1 would
        // fail here.
        QVERIFY(!d->demoState()["orders"].contains("garden-1"));
        // The two layouts end differently: the narrow one keeps the sheet open and the case must
        // close it itself, while in the wide one it is already gone.
        if (RoadDriver::narrowFromEnvironment()) {
            // The sheet stays with both tables; MERGE waits for another table B.
            QQuickItem *merge = d->byName(QStringLiteral("mergeSubmit"));
            QVERIFY(merge);
            QVERIFY(!merge->isEnabled());
            // The tap comes first. If the driver refuses it, that is enough; if it goes through,
            // the number of merge requests must still be 1.
            QVERIFY(!d->tap(merge) || d->count(QStringLiteral("DineIn/MergeTable")) == 1);
            QVERIFY2(d->run({tap("tableActionClose"), gone("actionMerge")}), qPrintable(d->error()));
        } else {
            QVERIFY(!d->byName(QStringLiteral("actionMerge")));
        }
    }

    void partial() {
        QVERIFY(openOver("hall", "hall-8", "PartialPayment"));
        QVERIFY2(d->run({shown("partialPayment"), tap("selectLine_0"), tap("selectUnit_0-0"), tap("selectUnit_0-1")}),
                 qPrintable(d->error()));
        shot("partial");
        QVERIFY2(d->run({tap("partialSubmit"), gone("partialPayment"), shown("paymentView"), quiet()}),
                 qPrintable(d->error()));
        shot("partial-payment");
        d->closePopup();
    }
};

QTEST_MAIN(TestTableScreens)
#include "tst_table_screens.moc"
