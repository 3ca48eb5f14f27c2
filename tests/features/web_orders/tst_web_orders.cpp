// The web-orders page's rules and state: the grid on entering, the filters and the sort, the badge counts,
// the moves between states, the preparation time and the elapsed and date labels.

#include <QAbstractItemModelTester>
#include <QTest>
#include <ctime>

#include "web_order_rules.h"
#include "web_orders_state.h"

using namespace web_orders;

namespace {
// Reads the model behind the grid, so the numbers come already filtered and sorted; comparing the
// list checks both which orders are shown and their sequence.
QStringList shownNumbers(const WebOrdersState &state) {
    QStringList numbers;
    for (const MockWebOrder &order : state.orders()->items()) numbers << order.orderNumber;
    return numbers;
}

// "toggle:status:ready", "clear:source", "sort:total", "clearAll", "open:1", "act:accept".
void apply(WebOrdersState &state, const QStringList &steps) {
    // Steps run left to right on the same state, so a later one meets whatever the earlier ones
    // opened or selected. Verbs are compared as whole words, which keeps "clear" and "clearAll"
    // apart. An unknown verb marks the test failed, but QFAIL returns only from this helper and
    // the caller still runs on.
    for (const QString &step : steps) {
        // Part 0 is the verb and the rest are its arguments: "toggle:status:ready" gives three
        // parts, "prep:25" gives two. The parts are read by index, so a toggle must carry two
        // arguments and each other verb except clearAll one.
        const QStringList part = step.split(QLatin1Char(':'));
        if (part[0] == QLatin1String("toggle")) state.toggleFilter(part[1], part[2]);
        else if (part[0] == QLatin1String("clear")) state.clearGroup(part[1]);
        else if (part[0] == QLatin1String("sort")) state.setSort(part[1]);
        else if (part[0] == QLatin1String("clearAll")) state.clearAll();
        else if (part[0] == QLatin1String("open")) state.openOrderById(part[1]);
        else if (part[0] == QLatin1String("act")) state.act(part[1]);
        else if (part[0] == QLatin1String("prep")) state.setPrepTime(part[1].toInt());
        else QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

// Counts come in pill order, so expected lists are read by position. For the statuses that is
// awaiting, accepted, ready, rejected, canceled.
QList<int> pillCounts(const WebOrderPillModel *pills) {
    QList<int> counts;
    for (const WebOrderPill &pill : pills->items()) counts << pill.count;
    return counts;
}

// The date and time are taken in the process's local zone, which is Athens once initTestCase has
// run.
QDateTime local(int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi)); }
} // namespace

// Checks the state object and the free rule functions without a window. Qt Test fills a table from
// each slot ending in _data, then calls the slot of the same name once for each row; QFETCH reads
// the columns by name, so names and types must agree in both. Slots that need a WebOrdersState
// build their own, so no filter or open order carries over. The time zone is what they share.
class TestWebOrders : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the other slots and their data tables, so every local time
    // below is built in the zone set here.
    void initTestCase() {
        // A zone with daylight saving, so the date filters meet days of 23 and 25 hours.
        qputenv("TZ", "Europe/Athens");
        // Makes the C library read TZ again; a changed variable alone may not reach conversions
        // made after it.
        tzset();
    }

    // Uses the state just as constructed, with no restart and no steps. Awaiting and accepted are
    // selected from the start, so four of the eight sample orders show and hasActiveFilters is
    // already true.
    void enteringShowsTheOpenOrdersNewestFirst() {
        WebOrdersState state;
        // Watches the model and reports a broken model contract as a test failure. It is declared
        // after the state, so it is destroyed first, while the state still exists.
        QAbstractItemModelTester tester(state.orders(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(shownNumbers(state), (QStringList{"#2401", "#2404", "#2402", "#2398"}));
        QCOMPARE(state.shownCount(), 4);
        QCOMPARE(state.shownActiveCount(), 4);
        QVERIFY(state.hasActiveFilters());
        QVERIFY(!state.hasOpenOrder());
        QList<bool> selected;
        for (const WebOrderPill &pill : state.statusPills()->items()) selected << pill.selected;
        QCOMPARE(selected, (QList<bool>{true, true, false, false, false}));
    }

    // Each row gives the steps for a fresh state and what must follow. The active column counts
    // shown orders that are still awaiting or accepted: 4 when all eight are shown, 0 when only
    // ready ones are.
    void filtersAndSort_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("active");
        QTest::addColumn<bool>("filtersActive");
        const QStringList allByDate{"#2401", "#2404", "#2402", "#2398", "#2403", "#2397", "#2400", "#2399"};
        QTest::newRow("all statuses") << QStringList{"clear:status"} << allByDate << 4 << false;
        // A sort other than by date counts as an active filter even when no pill in the filter
        // groups is selected.
        QTest::newRow("all by total") << QStringList{"clear:status", "sort:total"}
                                      << QStringList{"#2399", "#2404", "#2402", "#2398", "#2401", "#2400", "#2403",
                                                     "#2397"}
                                      << 4 << true;
        QTest::newRow("back to date") << QStringList{"clear:status", "sort:total", "sort:date"} << allByDate << 4
                                      << false;
        // The first two toggles switch off the statuses selected on entering; without them the
        // ready orders would be added to the open ones.
        QTest::newRow("ready only") << QStringList{"toggle:status:awaitingAcceptance", "toggle:status:accepted",
                                                   "toggle:status:ready"}
                                    << QStringList{"#2403", "#2397"} << 0 << true;
        QTest::newRow("wolt, every status") << QStringList{"clear:status", "toggle:source:wolt"}
                                            << QStringList{"#2401", "#2400"} << 1 << true;
        // Values within one group widen the choice, while separate groups narrow it. Wolt or efood
        // is combined with the two open statuses, so Wolt's #2400, which the row above shows,
        // drops out here.
        QTest::newRow("wolt or efood, open ones") << QStringList{"toggle:source:wolt", "toggle:source:efood"}
                                                  << QStringList{"#2401", "#2402"} << 2 << true;
        // The second toggle undoes the first. The filters still count as active because the two
        // entry statuses remain selected.
        QTest::newRow("source toggled twice") << QStringList{"toggle:source:app", "toggle:source:app"}
                                              << QStringList{"#2401", "#2404", "#2402", "#2398"} << 4 << true;
        QTest::newRow("today, every status") << QStringList{"clear:status", "toggle:date:today"} << allByDate << 4
                                             << true;
        // With the clock at ten the oldest order, 120 minutes old, arrived at 08:00, so yesterday
        // is empty.
        QTest::newRow("yesterday alone") << QStringList{"clear:status", "toggle:date:yesterday"} << QStringList{}
                                         << 0 << true;
        // The status group is not cleared here, so the two dates together let through just the
        // four open orders.
        QTest::newRow("today or yesterday") << QStringList{"toggle:date:yesterday", "toggle:date:today"}
                                            << QStringList{"#2401", "#2404", "#2402", "#2398"} << 4 << true;
        // Clearing everything does not return to the entry state: the two entry statuses go as
        // well, so all eight orders show, and the sort is back to date.
        QTest::newRow("clear all") << QStringList{"toggle:source:eshop", "sort:total", "clearAll"} << allByDate << 4
                                   << false;
        // An unknown status, group or sort is ignored without closing, hiding or reordering
        // anything, so the grid stays as on entering.
        QTest::newRow("unknown values change nothing")
            << QStringList{"toggle:status:lost", "toggle:colour:red", "sort:name"}
            << QStringList{"#2401", "#2404", "#2402", "#2398"} << 4 << true;
    }

    void filtersAndSort() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QFETCH(int, active);
        QFETCH(bool, filtersActive);
        WebOrdersState state;
        // Ten in the morning: every sample order arrived today.
        const QDateTime now = local(2026, 12, 23, 10, 0);
        // The first argument sets the moment the sample orders are dated from, and the second is
        // the clock the state asks later. Both give the same moment, so results do not depend on
        // the machine's clock.
        state.restart(now, [now] { return now; });
        apply(state, steps);
        QCOMPARE(shownNumbers(state), shown);
        QCOMPARE(state.shownCount(), shown.size());
        QCOMPARE(state.shownActiveCount(), active);
        QCOMPARE(state.hasActiveFilters(), filtersActive);
    }

    // Badges are counted over all orders, not over the grid. Each list therefore adds up to eight,
    // except the dates, where one order can fall under both today and this week.
    void badgesCountEveryOrderWhateverTheFilters() {
        WebOrdersState state;
        // Seventy minutes before 01:00 is 23:50 and 120 minutes before is 23:00, both on the 22nd.
        // That gives 6 for today, 2 for yesterday and 8 for the week.
        const QDateTime now = local(2026, 12, 23, 1, 0); // the 70 and 120 minutes old ones came yesterday
        state.restart(now, [now] { return now; });
        // The step lists build on each other: the Wolt and today filters of the second are still
        // on when the third picks canceled.
        for (const QStringList &steps : {QStringList{}, QStringList{"toggle:source:wolt", "toggle:date:today"},
                                          QStringList{"clear:status", "toggle:status:canceled"}}) {
            apply(state, steps);
            QCOMPARE(pillCounts(state.statusPills()), (QList<int>{2, 2, 2, 1, 1}));
            QCOMPARE(pillCounts(state.sourcePills()), (QList<int>{2, 2, 2, 2}));
            QCOMPARE(pillCounts(state.datePills()), (QList<int>{6, 2, 8}));
        }
        // Rejecting one moves its count.
        state.clearAll();
        // The order goes from awaiting to rejected, so the first count falls from 2 to 1 and the
        // fourth rises from 1 to 2; the total stays eight.
        apply(state, {"open:1", "act:reject"});
        QCOMPARE(pillCounts(state.statusPills()), (QList<int>{1, 2, 2, 2, 1}));
    }

    void yesterdayTwoHoursAfterMidnight() {
        WebOrdersState state;
        // The oldest order is 120 minutes old and so arrived at 00:05, still today. Five minutes
        // past two is just late enough to leave yesterday empty.
        const QDateTime now = local(2026, 12, 23, 2, 5);
        state.restart(now, [now] { return now; });
        QCOMPARE(pillCounts(state.datePills()), (QList<int>{8, 0, 8}));
        apply(state, {"clear:status", "toggle:date:yesterday"});
        QCOMPARE(state.shownCount(), 0);
    }

    // The order column is an id, while the grid is compared by order number: id 1 is #2401, 2 is
    // #2402, 3 is #2403, 4 is #2404 and 7 is #2398. An action the order's status does not allow
    // must change nothing.
    void stateChanges_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("readyLabel");
        QTest::addColumn<QStringList>("shown");
        const QStringList initial{"#2401", "#2404", "#2402", "#2398"};
        // Accepting keeps the order open and in the grid, as accepted is among the entry statuses.
        // The label on the ready button depends on the kind of order: "Call Delivery" here,
        // "Ready" for the pickup order in the next row.
        QTest::newRow("accept delivery order") << QStringList{"open:1", "act:accept"} << "1" << "accepted" << true
                                               << "Call Delivery" << initial;
        QTest::newRow("accept pickup order") << QStringList{"open:4", "act:accept"} << "4" << "accepted" << true
                                             << "Ready" << initial;
        // Rejecting closes the details, and the order leaves the grid because rejected is not a
        // selected status.
        QTest::newRow("reject") << QStringList{"open:1", "act:reject"} << "1" << "rejected" << false << ""
                                << QStringList{"#2404", "#2402", "#2398"};
        QTest::newRow("call delivery") << QStringList{"open:2", "act:ready"} << "2" << "ready" << false << ""
                                       << QStringList{"#2401", "#2404", "#2398"};
        QTest::newRow("pickup ready") << QStringList{"open:7", "act:ready"} << "7" << "ready" << false << ""
                                      << QStringList{"#2401", "#2404", "#2402"};
        QTest::newRow("cancel accepted") << QStringList{"open:7", "act:cancel"} << "7" << "canceled" << false << ""
                                         << QStringList{"#2401", "#2404", "#2402"};
        QTest::newRow("accept then ready") << QStringList{"open:4", "act:accept", "act:ready"} << "4" << "ready"
                                           << false << "" << QStringList{"#2401", "#2402", "#2398"};
        // An awaiting order must be accepted first: ready and cancel are both refused, and the
        // details stay open.
        QTest::newRow("awaiting cannot be readied") << QStringList{"open:1", "act:ready", "act:cancel"} << "1"
                                                    << "awaitingAcceptance" << true << "Call Delivery" << initial;
        // Once accepted, an order can no longer be rejected, and accepting it again has no effect.
        QTest::newRow("accepted cannot be rejected") << QStringList{"open:2", "act:reject", "act:accept"} << "2"
                                                     << "accepted" << true << "Call Delivery" << initial;
        // The status filter is cleared first so that the ready order is in the grid. A finished
        // order takes neither accept nor cancel.
        QTest::newRow("ready stays ready") << QStringList{"clear:status", "open:3", "act:accept", "act:cancel"}
                                           << "3" << "ready" << true << "Ready"
                                           << QStringList{"#2401", "#2404", "#2402", "#2398", "#2403", "#2397",
                                                          "#2400", "#2399"};
        // Accepting moves the order out of the filter, so it leaves the grid, yet its details stay
        // open. The grid and the open order are thus separate: the open one need not be among
        // those shown.
        QTest::newRow("accepted under an awaiting-only filter")
            << QStringList{"toggle:status:accepted", "open:1", "act:accept"} << "1" << "accepted" << true
            << "Call Delivery" << QStringList{"#2404"};
        // Changing a filter closes the details even when the order still matches: #2401 is a Wolt
        // order and stays in the grid.
        QTest::newRow("a filter closes the order") << QStringList{"open:1", "toggle:source:wolt"} << "1"
                                                   << "awaitingAcceptance" << false << "" << QStringList{"#2401"};
        // Sorting only reorders the grid, so unlike a filter it keeps the details open.
        QTest::newRow("the sort leaves it open") << QStringList{"open:1", "sort:total"} << "1"
                                                 << "awaitingAcceptance" << true << "Call Delivery"
                                                 << QStringList{"#2404", "#2402", "#2398", "#2401"};
        QTest::newRow("clear all closes it") << QStringList{"open:1", "clearAll"} << "1" << "awaitingAcceptance"
                                             << false << ""
                                             << QStringList{"#2401", "#2404", "#2402", "#2398", "#2403", "#2397",
                                                            "#2400", "#2399"};
    }

    void stateChanges() {
        QFETCH(QStringList, steps);
        QFETCH(QString, order);
        QFETCH(QString, status);
        QFETCH(bool, open);
        QFETCH(QString, readyLabel);
        QFETCH(QStringList, shown);
        WebOrdersState state;
        apply(state, steps);
        // Looks in the full list rather than the grid, since a rejected, canceled or filtered
        // order is no longer shown there.
        const auto it = std::find_if(state.allOrders().begin(), state.allOrders().end(),
                                     [&](const MockWebOrder &o) { return o.id == order; });
        QVERIFY(it != state.allOrders().end());
        QCOMPARE(statusName(it->status), status);
        QCOMPARE(state.hasOpenOrder(), open);
        QCOMPARE(shownNumbers(state), shown);
        // The label column is compared only while an order is open, so rows that end closed leave
        // it empty.
        if (open) {
            const QVariantMap details = state.openOrder();
            QCOMPARE(details.value("orderId").toString(), order);
            QCOMPARE(details.value("status").toString(), status);
            QCOMPARE(details.value("readyLabel").toString(), readyLabel);
            QCOMPARE(details.value("hasActions").toBool(), hasActions(it->status));
        } else {
            // With no order open both the details map and the lines model must be empty, so
            // nothing of the last order lingers.
            QVERIFY(state.openOrder().isEmpty());
            QCOMPARE(state.openLines()->count(), 0);
        }
    }

    void prepTimeAndLines() {
        WebOrdersState state;
        apply(state, {"open:2"});
        // Order 2 is already accepted in the sample data and starts with 20 minutes.
        QCOMPARE(state.openOrder().value("prepTimeMinutes").toInt(), 20);
        apply(state, {"prep:25"});
        QCOMPARE(state.openOrder().value("prepTimeMinutes").toInt(), 25);
        QVERIFY(state.hasOpenOrder());
        // The choices run from 10 to 60 in steps of 5, so 7 and 65 are ignored and the 25 set
        // before stays.
        apply(state, {"prep:7", "prep:65"}); // not among the chips
        QCOMPARE(state.openOrder().value("prepTimeMinutes").toInt(), 25);

        // Lines in cents: the stored total stands beside lines that add up to more.
        apply(state, {"open:1"});
        // An awaiting order has no preparation time yet, which is a null value and not zero.
        QVERIFY(state.openOrder().value("prepTimeMinutes").isNull());
        QCOMPARE(state.openOrder().value("totalText").toString(), QStringLiteral("€24.50"));
        QStringList lines;
        for (const MockWebOrderItem &item : state.openLines()->items())
            lines << QString::number(item.quantity) + " " + item.name + " " + formatEuros(item.lineTotalCents());
        // The four lines add up to €29.00 against the stored €24.50, so the total must not be
        // recomputed from the lines.
        QCOMPARE(lines, (QStringList{"1 Margherita €12.00", "2 Coca Cola €5.00", "1 Garlic Bread €5.50",
                                     "1 Tiramisu €6.50"}));

        // A finished order takes no preparation time.
        apply(state, {"clear:status", "open:3", "prep:30"});
        // 30 is among the choices, so it is the ready status and not the value that refuses it.
        QVERIFY(state.openOrder().value("prepTimeMinutes").isNull());
        QCOMPARE(prepTimeChoices(), (QList<int>{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}));
    }

    // Ages are in seconds before ten o'clock on 23 December. Under a minute, future times
    // included, the label is "Τώρα"; under a day it is hours and minutes, rounded down; from a
    // full day on it is the date and time.
    void elapsedLabels_data() {
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<QString>("label");
        QTest::newRow("just now") << qint64(0) << QStringLiteral("Τώρα");
        QTest::newRow("59 seconds") << qint64(59) << QStringLiteral("Τώρα");
        QTest::newRow("still to come") << qint64(-600) << QStringLiteral("Τώρα");
        QTest::newRow("one minute") << qint64(60) << QStringLiteral("1m");
        // 330 seconds is five and a half minutes, and the half is dropped.
        QTest::newRow("5 min") << qint64(5 * 60 + 30) << QStringLiteral("5m");
        QTest::newRow("59 min") << qint64(59 * 60 + 59) << QStringLiteral("59m");
        QTest::newRow("60 min") << qint64(60 * 60) << QStringLiteral("1h");
        // "ago" appears only when both hours and minutes are shown; whole hours and plain minutes
        // stand alone.
        QTest::newRow("70 min") << qint64(70 * 60) << QStringLiteral("1h 10m ago");
        QTest::newRow("120 min") << qint64(120 * 60) << QStringLiteral("2h");
        // One second short of a day is 23 hours and 59 full minutes, the last label before dates
        // take over.
        QTest::newRow("23h 59m") << qint64(24 * 3600 - 1) << QStringLiteral("23h 59m ago");
        QTest::newRow("a day") << qint64(24 * 3600) << QStringLiteral("22 Dec 10:00");
        // Nine days before the 23rd is the 14th, and the extra hour turns 10:00 into 09:00.
        QTest::newRow("days ago") << qint64(9 * 24 * 3600 + 3600) << QStringLiteral("14 Dec 09:00");
    }

    void elapsedLabels() {
        QFETCH(qint64, ageSeconds);
        QFETCH(QString, label);
        const QDateTime now = local(2026, 12, 23, 10, 0);
        // The age is subtracted, so -600 puts the arrival ten minutes after now.
        QCOMPARE(elapsedLabel(now.addSecs(-ageSeconds), now), label);
    }

    void tilesShowTheirAges() {
        WebOrdersState state;
        const QDateTime now = local(2026, 12, 23, 10, 0);
        QDateTime clock = now;
        state.restart(now, [&clock] { return clock; });
        // Drops the entry statuses so that all eight orders, finished ones too, are in the grid.
        state.clearGroup("status");
        QStringList labels;
        for (int row = 0; row < state.orders()->count(); ++row)
            labels << state.orders()->get(row).value("elapsedLabel").toString();
        // The rows run newest first, so the ages rise from 5 to 120 minutes.
        QCOMPARE(labels, (QStringList{"5m", "12m", "18m", "22m", "35m", "45m", "1h 10m ago", "2h"}));
        const QVariantMap first = state.orders()->get(0);
        QCOMPARE(first.value("totalText").toString(), QStringLiteral("€24.50"));
        // Five minutes before ten, written out in full beside the short age.
        QCOMPARE(first.value("arrivalText").toString(), QStringLiteral("23/12/2026 09:55"));
        QCOMPARE(first.value("sourceLetter").toString(), QStringLiteral("W"));
        QVERIFY(first.value("isAwaiting").toBool());
    }

    // The keys go by calendar days in local time, not by spans of 24 hours.
    void dateKeys_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("arrival");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("matches");
        const QDateTime twoAm = local(2026, 12, 23, 2, 0);
        QTest::newRow("today after midnight") << twoAm << local(2026, 12, 23, 0, 1) << "today" << true;
        // Only 2 hours 10 minutes old, yet it belongs to yesterday and, as the next row shows, not
        // to today.
        QTest::newRow("yesterday before midnight") << twoAm << local(2026, 12, 22, 23, 50) << "yesterday" << true;
        QTest::newRow("yesterday is not today") << twoAm << local(2026, 12, 22, 23, 50) << "today" << false;
        // Yesterday includes its own first moment; the next row, one minute earlier, is already
        // out.
        QTest::newRow("yesterday at its midnight") << twoAm << local(2026, 12, 22, 0, 0) << "yesterday" << true;
        QTest::newRow("two days back") << twoAm << local(2026, 12, 21, 23, 59) << "yesterday" << false;
        // The clocks went back on 25 October: that day had 25 hours.
        QTest::newRow("yesterday of 25 hours, morning") << local(2026, 10, 26, 2, 0) << local(2026, 10, 25, 0, 30)
                                                        << "yesterday" << true;
        // Going back 24 hours from Monday's midnight would reach only 01:00 on the 25th and lose
        // the 00:30 arrival of the row above. Both ends of the long day must match.
        QTest::newRow("yesterday of 25 hours, evening") << local(2026, 10, 26, 2, 0) << local(2026, 10, 25, 23, 30)
                                                        << "yesterday" << true;
        // The clocks went forward on 29 March: that day had 23 hours.
        QTest::newRow("yesterday of 23 hours") << local(2026, 3, 30, 2, 0) << local(2026, 3, 29, 0, 30)
                                               << "yesterday" << true;
        // Going back 24 hours from midnight on the 30th would reach 23:00 on the 28th and wrongly
        // take this 23:30 arrival for yesterday's.
        QTest::newRow("before a day of 23 hours") << local(2026, 3, 30, 2, 0) << local(2026, 3, 28, 23, 30)
                                                  << "yesterday" << false;
        const QDateTime wednesday = local(2026, 12, 23, 10, 0);
        QTest::newRow("week: Monday midnight is not after") << wednesday << local(2026, 12, 21, 0, 0) << "thisWeek"
                                                            << false;
        // The week's lower bound is strict: 00:00 on Monday fails in the row above and 00:01
        // passes.
        QTest::newRow("week: Monday just after") << wednesday << local(2026, 12, 21, 0, 1) << "thisWeek" << true;
        QTest::newRow("week: Sunday before") << wednesday << local(2026, 12, 20, 23, 59) << "thisWeek" << false;
        QTest::newRow("week: on Monday itself") << local(2026, 12, 21, 9, 0) << local(2026, 12, 21, 8, 0)
                                                << "thisWeek" << true;
        // Sunday closes the week and does not open a new one, so on the 27th the week still
        // reaches back six days to Monday the 21st.
        QTest::newRow("week: Sunday night counts the whole week") << local(2026, 12, 27, 23, 0)
                                                                  << local(2026, 12, 21, 0, 5) << "thisWeek" << true;
        // An unknown key matches nothing, even for an order one minute old.
        QTest::newRow("other key") << wednesday << wednesday.addSecs(-60) << "lastMonth" << false;
    }

    void dateKeys() {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, arrival);
        QFETCH(QString, key);
        QFETCH(bool, matches);
        QCOMPARE(matchesDateKey(arrival, key, now), matches);
    }

    void namesPrintAsTypeAndValue() {
        QCOMPARE(printed(WebOrderSource::efood), QStringLiteral("WebOrderSource.efood"));
        QCOMPARE(printed(WebOrderStatus::awaitingAcceptance), QStringLiteral("WebOrderStatus.awaitingAcceptance"));
        // Amounts are whole cents, and the cents are padded to two digits: 5 becomes 0.05, not
        // 0.5.
        QCOMPARE(formatEuros(5), QStringLiteral("€0.05"));
        QCOMPARE(formatEuros(5620), QStringLiteral("€56.20"));
    }
};

// Starts a core application only, with no GUI, as the rules and the state need no window.
QTEST_GUILESS_MAIN(TestWebOrders)
#include "tst_web_orders.moc"
