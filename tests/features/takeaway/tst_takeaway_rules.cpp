// What the held-orders list and the takeaway order's information decide, case by case.
#include <QtTest>

#include "onhold_rules.h"
#include "takeaway_info_rules.h"
#include "test_support.h"

namespace {
// Builds an order around its call name alone. With std::nullopt the takeaway part stays unset,
// while an empty string still creates one marked as on hold, so the two cases can be tested apart.
OrderModel withCallName(const std::optional<QString> &callName) {
    OrderModel o;
    if (callName) o.takeAwayData = TakeAwayDataModel{.onHold = true, .callName = *callName};
    return o;
}
} // namespace

// Qt Test runs the private slots in turn. A slot with a matching _data slot runs once per row of
// that table, and QFETCH reads columns by the names and types given to addColumn, so both sides
// must change together.
class TestTakeawayRules : public QObject {
    Q_OBJECT

private slots:
    // Fixes the default locale before the first case, so that text formatted through it does not
    // vary with the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

    void tab_data() {
        QTest::addColumn<QVariant>("callName"); // null: no takeaway part
        QTest::addColumn<bool>("pending");
        QTest::newRow("PENDING") << QVariant("PENDING") << true;
        QTest::newRow("pending in small letters is a call name") << QVariant("pending") << false;
        QTest::newRow("Pending") << QVariant("Pending") << false;
        QTest::newRow("PENDING with a blank") << QVariant("PENDING ") << false;
        QTest::newRow("empty call name") << QVariant("") << false;
        QTest::newRow("no takeaway part: held tab") << QVariant() << false;
    }

    void tab() {
        QFETCH(QVariant, callName);
        QFETCH(bool, pending);
        // A null QVariant stands for a missing takeaway part. The row with "" is not null, so it
        // reaches withCallName as a real but empty name.
        const OrderModel o = withCallName(callName.isNull() ? std::nullopt : std::optional(callName.toString()));
        QCOMPARE(onhold::isPending(o), pending);
        // The lone order must land in exactly one of the two lists, so both sizes are checked: a
        // "PENDING" row expects 1 and 0, the other rows 0 and 1.
        const auto parts = onhold::split({std::make_shared<OrderModel>(o)});
        QCOMPARE(parts.pending.size(), size_t(pending ? 1 : 0));
        QCOMPARE(parts.held.size(), size_t(pending ? 0 : 1));
    }

    void splitKeepsTheServersOrder() {
        std::vector<OrderModelPtr> list;
        for (const char *name : {"B", "PENDING", "A", "PENDING", "C"}) {
            auto o = std::make_shared<OrderModel>(withCallName(QString::fromLatin1(name)));
            // The id is the list's size before the push, so it equals the order's position: B gets
            // 0, the first PENDING 1, A 2, the second PENDING 3 and C 4.
            o->id = QString::number(list.size());
            list.push_back(o);
        }
        list.push_back(nullptr); // never a card
        const auto parts = onhold::split(list);
        QStringList held, pending;
        for (const auto &o : parts.held) held << *o->id;
        for (const auto &o : parts.pending) pending << *o->id;
        // QStringList comparison is sensitive to order, so this fails if split sorts or reverses a
        // list, not just if it misplaces an order. The null entry has no id and must be dropped.
        QCOMPARE(held, QStringList({"0", "2", "4"}));
        QCOMPARE(pending, QStringList({"1", "3"}));
    }

    void elapsed_data() {
        QTest::addColumn<QVariant>("start"); // null: absent
        QTest::addColumn<QString>("text");
        // Must stay equal to the moment passed to elapsedText in elapsed(), since the start times
        // below are counted back from it.
        const QDateTime now(QDate(2026, 12, 26), QTime(12, 0));
        const auto ago = [&](int minutes) { return QVariant(now.addSecs(-60 * minutes).toString(Qt::ISODate)); };
        // 25 * 60 + 5 is 1505 minutes: one full day of 1440 leaves 65 minutes, shown as 01:05
        // after the day count. The start is 25 December at 10:55.
        QTest::newRow("25 h 5 min") << ago(25 * 60 + 5) << "1d - 01:05";
        QTest::newRow("3 min") << ago(3) << "00:03";
        // 1439 minutes, the last value without a day part; one more minute would complete a day.
        QTest::newRow("just under a day") << ago(23 * 60 + 59) << "23:59";
        QTest::newRow("two days") << ago(48 * 60) << "2d - 00:00";
        // 90 seconds must read as one minute, so the unfinished minute is dropped and not rounded
        // up.
        QTest::newRow("with milliseconds") << QVariant(now.addSecs(-90).toString(Qt::ISODateWithMs)) << "00:01";
        QTest::newRow("absent") << QVariant() << "-";
        QTest::newRow("not a date") << QVariant("yesterday") << "-";
        QTest::newRow("empty") << QVariant("") << "-";
    }

    void elapsed() {
        QFETCH(QVariant, start);
        QFETCH(QString, text);
        OrderModel o;
        // An absent start leaves dtInitial unset, which keeps it a separate case from the empty
        // string, though both must read "-".
        if (!start.isNull()) o.dtInitial = start.toString();
        QCOMPARE(onhold::elapsedText(o, QDateTime(QDate(2026, 12, 26), QTime(12, 0))), text);
    }

    void tileWidth_data() {
        QTest::addColumn<double>("window");
        QTest::addColumn<int>("maxWidth");
        QTest::newRow("499") << 499.0 << 300;
        // Sits between the two whole widths to show that the window's width is not rounded up to
        // 500 before it is compared.
        QTest::newRow("499.5") << 499.5 << 300;
        QTest::newRow("500") << 500.0 << 200;
        QTest::newRow("1280") << 1280.0 << 200;
        QTest::newRow("320") << 320.0 << 300;
    }

    void tileWidth() {
        QFETCH(double, window);
        QFETCH(int, maxWidth);
        QCOMPARE(onhold::tileMaxWidth(window), maxWidth);
    }

    // Cards of orders that lack a fact read "-" for it, and the colour follows the tab and the customer.
    void cardTexts() {
        OrderModel bare;
        QCOMPARE(onhold::numberText(bare), QStringLiteral("#-"));
        QCOMPARE(onhold::startText(bare, QString()), QStringLiteral("-"));
        QCOMPARE(onhold::totalText(bare), QStringLiteral("-"));
        QCOMPARE(onhold::tint(bare, false), QStringLiteral("held"));
        QCOMPARE(onhold::tint(bare, true), QStringLiteral("pending"));

        OrderModel full = withCallName(QStringLiteral("Nikos"));
        full.takeAwayData->orderNumber = 1012;
        full.dtInitial = QStringLiteral("2026-03-05T09:07:00");
        full.totalPrice = 12.5;
        // An empty customer is enough: the tint depends on a customer being present, not on its
        // name. The pending tab still wins over it, as the last check shows.
        full.customer = CustomerModel{};
        QCOMPARE(onhold::numberText(full), QStringLiteral("#1012"));
        // Day and month carry no leading zero, but hours and minutes do.
        QCOMPARE(onhold::startText(full, QStringLiteral("en")), QStringLiteral("5/3 09:07"));
        QCOMPARE(onhold::totalText(full), QStringLiteral("€12.50"));
        QCOMPARE(onhold::tint(full, false), QStringLiteral("customer"));
        QCOMPARE(onhold::tint(full, true), QStringLiteral("pending"));
    }

    void lifecycleButtons_data() {
        QTest::addColumn<QVariant>("paid");
        QTest::addColumn<bool>("offered");
        QTest::newRow("nothing paid yet (absent)") << QVariant() << true;
        QTest::newRow("0") << QVariant(0.0) << true;
        QTest::newRow("partly paid") << QVariant(5.0) << false;
        // The smallest amount in cents already withdraws the buttons, so the paid sum must not be
        // rounded to whole units.
        QTest::newRow("a cent") << QVariant(0.01) << false;
    }

    void lifecycleButtons() {
        QFETCH(QVariant, paid);
        QFETCH(bool, offered);
        OrderModel o;
        // Left unset for the absent row, which must give the same answer as an explicit 0.
        if (!paid.isNull()) o.paidAmount = paid.toDouble();
        QCOMPARE(takeaway_info::offersLifecycle(o), offered);
    }

    void struckTotal_data() {
        QTest::addColumn<QVariant>("total");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QString>("struck"); // "" none
        QTest::newRow("discounted") << QVariant(9.0) << QVariant(10.0) << "€10.00";
        QTest::newRow("same as the total") << QVariant(10.0) << QVariant(10.0) << "";
        QTest::newRow("0") << QVariant(10.0) << QVariant(0.0) << "";
        QTest::newRow("absent") << QVariant(10.0) << QVariant() << "";
        // With no total to equal, the earlier price counts as different and is still struck
        // through.
        QTest::newRow("no total yet") << QVariant() << QVariant(10.0) << "€10.00";
    }

    void struckTotal() {
        QFETCH(QVariant, total);
        QFETCH(QVariant, before);
        QFETCH(QString, struck);
        OrderModel o;
        if (!total.isNull()) o.totalPrice = total.toDouble();
        if (!before.isNull()) o.totalPriceBeforeDiscounts = before.toDouble();
        // A missing result becomes an empty string here, matching the "" rows of the table.
        QCOMPARE(takeaway_info::struckTotalText(o).value_or(QString()), struck);
    }

    // A new order never held shows "-" for its numbers and has no name card; comments " " count as some.
    void infoFacts() {
        OrderModel fresh;
        QCOMPARE(takeaway_info::orderNumberText(fresh), QStringLiteral("-"));
        QCOMPARE(takeaway_info::dailyNumberText(fresh), QStringLiteral("-"));
        QCOMPARE(takeaway_info::totalText(fresh), QStringLiteral("-"));
        QCOMPARE(takeaway_info::productCount(fresh), 0);
        QCOMPARE(takeaway_info::customerName(fresh), QString());

        OrderModel held = withCallName(QStringLiteral("Nikos"));
        // Only the daily number is set, so the order number must still read "-": neither stands in
        // for the other.
        held.takeAwayData->dailyOrderNumber = 7;
        QCOMPARE(takeaway_info::callNameText(held), QStringLiteral("Nikos"));
        QCOMPARE(takeaway_info::orderNumberText(held), QStringLiteral("-"));
        QCOMPARE(takeaway_info::dailyNumberText(held), QStringLiteral("7"));
        held.orderProducts = std::vector<OrderProductModelPtr>{std::make_shared<OrderProductModel>(),
                                                               std::make_shared<OrderProductModel>()};
        // Three units on the first line make a sum of quantities differ from the two lines
        // expected.
        held.orderProducts->front()->quantity = 3;
        QCOMPARE(takeaway_info::productCount(held), 2); // lines, not units

        for (const auto &[comments, has] : std::vector<std::pair<std::optional<QString>, bool>>{
                 {std::nullopt, false}, {QStringLiteral(""), false}, {QStringLiteral(" "), true}, {QStringLiteral("x"), true}}) {
            held.comments = comments;
            QCOMPARE(takeaway_info::hasComments(held), has);
        }
        CustomerModel c;
        c.lastName = QStringLiteral("Papas");
        c.firstName = QStringLiteral("Nikos");
        held.customer = c;
        // The last name comes first, joined to the first name by one blank.
        QCOMPARE(takeaway_info::customerName(held), QStringLiteral("Papas Nikos"));
    }
};

QTEST_MAIN(TestTakeawayRules)
#include "tst_takeaway_rules.moc"
