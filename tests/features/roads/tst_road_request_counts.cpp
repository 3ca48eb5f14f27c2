// What the demo back-end hears while a user goes about common needs, by taps only: opening a table, merging
// two tables, opening the payment screen of a takeaway order and switching to takeaway. Each need is asked
// for once: no request goes out twice with the same verb, path and body within one of these roads.
#include <QtTest>

#include "road_driver.h"
#include "road_steps.h"

using namespace Steps;

namespace {
// "VERB path body" of each request the back-end received since it last forgot them, with how often each came.
QMap<QString, int> received(RoadDriver &d) {
    QMap<QString, int> counts;
    for (const RecordedRequest &r : d.backend().server().requests())
        ++counts[r.method + QLatin1Char(' ') + r.path + (r.query.isEmpty() ? QString() : QLatin1Char('?') + r.query) +
                 QLatin1Char(' ') + QString::fromUtf8(r.body)];
    return counts;
}

// The requests sent more than once, each with its count; empty when every need was asked for once.
QString repeated(const QMap<QString, int> &counts) {
    QStringList out;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > 1) out << QString::number(it.value()) + QStringLiteral("x ") + it.key().left(160);
    return out.join(QLatin1Char('\n'));
}

Road enterTakeaway() {
    if (!RoadDriver::narrowFromEnvironment())
        return {tap("topnavEntry_1"), shown("category_pc-drinks"), shown("crumb_takeaway"), quiet()};
    return {until(QStringLiteral("the takeaway catalogue is shown"),
                  [](RoadDriver &d) { return d.byName(QStringLiteral("takeawayEntry_1")) && !d.popupOpen(); },
                  [](RoadDriver &d) {
                      if (QQuickItem *entry = d.byName(QStringLiteral("drawerEntry_1"))) d.tap(entry);
                      else if (QQuickItem *menu = d.byName(QStringLiteral("appBarLeading"))) d.tap(menu);
                  }),
            quiet()};
}
} // namespace

class TestRoadRequestCounts : public QObject {
    Q_OBJECT

    RoadDriver road;

    // Runs the road with the back-end's record emptied first; the road's requests, each once.
    void expectEachOnce(const Road &steps, const QStringList &mustHear) {
        RUN_ROAD(road, Road{quiet()});
        road.forgetRequests();
        RUN_ROAD(road, steps);
        const QMap<QString, int> counts = received(road);
        QStringList all;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) all << QString::number(it.value()) + "x " + it.key().left(100);
        qInfo().noquote() << "requests:\n" + all.join('\n');
        for (const QString &path : mustHear) QVERIFY2(road.count(path) > 0, qPrintable(path + " was not asked for"));
        const QString twice = repeated(counts);
        QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("asked more than once:\n") + twice));
    }

private slots:
    void initTestCase() {
        QVERIFY2(road.open(RoadDriver::windowFromEnvironment()), qPrintable(road.error()));
        QVERIFY2(road.signIn(), qPrintable(road.error()));
        RUN_ROAD(road, RoadSteps::toPlan(road));
    }

    void openATable() {
        // On a narrow window the table's order shows on a page of its own, opened after the table was read.
        expectEachOnce(RoadSteps::openTable(road, "hall", "hall-5") + RoadSteps::showOrder(road) + Road{quiet()},
                       {"Table/GetById/"});
    }

    void mergeTwoTables() {
        RUN_ROAD(road, RoadSteps::toPlan(road) + RoadSteps::openTable(road, "garden", "garden-1") +
                           RoadSteps::showOrder(road) + Road{quiet()});
        Road merge{tap(RoadDriver::narrowFromEnvironment() ? "orderViewMore" : "breadcrumbMore"),
                   shown("OrderSettingsMobileView"),
                   waitingIf(QStringLiteral("the actions sheet's table tiles"),
                             [](RoadDriver &r) { return r.byName(QStringLiteral("orderAction_merge")) == nullptr; }),
                   tap("orderAction_merge"),
                   shown("actionMerge"),
                   tap("pickerCategory_garden", "actionMerge"),
                   tap("pickerTable_garden-2", "actionMerge"),
                   tap("mergeSubmit"),
                   check("the demo merged the tables",
                         [](RoadDriver &d) { return d.count(QStringLiteral("DineIn/MergeTable")) == 1; }),
                   quiet()};
        expectEachOnce(merge, {"DineIn/MergeTable", "Table/GetById/"});
    }

    void switchToTakeaway() {
        RUN_ROAD(road, RoadSteps::toPlan(road));
        expectEachOnce(enterTakeaway(), {"ProductCategory/GetAll"});
    }

    void openTakeawayPayment() {
        Road order;
        if (RoadDriver::narrowFromEnvironment()) order << tap("takeawayEntry_1") << shown("category_pc-drinks");
        order << tap("category_pc-drinks") << tap("product_p-cola") << quiet();
        RUN_ROAD(road, order);
        Road pay;
        if (RoadDriver::narrowFromEnvironment()) pay << tap("takeawayEntry_18") << shown("takeawayLines");
        else pay << tapText("PRODUCTS") << shown("takeawayLines");
        pay << tap("takeawayPayment") << shown("paymentView") << quiet();
        expectEachOnce(pay, {"Takeaway/Pricing"});
    }
};

QTEST_MAIN(TestRoadRequestCounts)
#include "tst_road_request_counts.moc"
