// The order panel's rules: sorting and grouping of the shown lines with their headings, the header's
// entries, the amount due, the swipes by status, list and right, the actions bar, and what a row shows.
#include <QtTest>

#include "format_helpers.h"
#include "order_line_rules.h"
#include "order_panel_rules.h"

using namespace order_panel;

namespace {
// A line written as "cartId:status:hhmm:plate:tag"; an empty field leaves the value out, "~" is an empty tag.
OrderProductModelPtr line(const QString &written) {
    // Fields past the end of the string read as empty, because QStringList::value() gives an empty
    // string for a missing index. So "a:0" and "a:0:::" build the same line. "b:3:1200::" becomes
    // cart id b, status 3, started at 12:00, with no plate order and no tag.
    const QStringList f = written.split(QLatin1Char(':'));
    auto l = std::make_shared<OrderProductModel>();
    l->cartId = f.value(0);
    // An empty status field leaves the optional unset, which is not the same as status 0: the
    // sorting rows expect a line without status after the others, while 0 comes first.
    if (!f.value(1).isEmpty()) l->orderProductStatus = f.value(1).toLongLong();
    // The four digits are cut in two, so "0930" gives 09 and 30. The day is the same for all lines
    // written this way, so their order by time rests on these digits alone.
    if (!f.value(2).isEmpty()) l->dtInitial = QStringLiteral("2024-03-05T%1:%2:00").arg(f.value(2).left(2), f.value(2).mid(2));
    // Without a plate field the line gets no dine-in data at all, rather than dine-in data with an
    // empty plate order.
    if (!f.value(3).isEmpty()) l->dineInOrderProductData = DineInOrderProductDataModel{f.value(3).toLongLong()};
    // An empty field already means "no tag", so a tag that is present but empty needs a sign of
    // its own. The tests keep the two apart because lines can carry either.
    if (f.value(4) == QLatin1String("~")) l->tagText = QString("");
    else if (!f.value(4).isEmpty()) l->tagText = f.value(4);
    // Lines written this way count one piece. Tests that depend on another quantity, such as 0 for
    // a line taken away, build theirs with priced().
    l->quantity = 1;
    return l;
}

// Makes new line objects at each call, in the order written. Two calls with the same text give
// lines that are equal in content but are different pointers, which matters where a test compares
// the pointers themselves.
std::vector<OrderProductModelPtr> lines(const QStringList &specs) {
    std::vector<OrderProductModelPtr> out;
    for (const auto &s : specs) out.push_back(line(s));
    return out;
}

// Reduces lines to their cart ids, so that a failed comparison prints readable lists. It reads the
// cart id without a check, so the lines given must have one; line() sets it even when the field is
// empty.
QStringList cartIds(const std::vector<OrderProductModelPtr> &ls) {
    QStringList out;
    for (const auto &l : ls) out.append(*l->cartId);
    return out;
}

// The plate orders known to the heading tests: 1, 2 and 3. The 2 stored with each text is the same
// number the tests pass to groupHeadings(), so change both together. A plate order outside this
// list, such as 7, has no text to show.
std::vector<PlateOrdersModel> plateOrders() {
    std::vector<PlateOrdersModel> list;
    const std::pair<qint64, const char *> entries[] = {{1, "Ορεκτικά"}, {2, "Κυρίως"}, {3, "Επιδόρπια"}};
    for (const auto &[value, text] : entries) {
        PlateOrdersModel p;
        p.value = value;
        p.text = std::vector<LanguageTextModel>{{qint64(2), QString::fromUtf8(text)}};
        list.push_back(p);
    }
    return list;
}

// The headings by status use these in order: the first for statuses 0 and 1, the second for 3 and
// the third for 5.
const StatusTexts statusTexts{"to be sent", "sent", "paid"};

// Builds a line for the sums of the amount due. An absent price stays unset instead of becoming 0.
// The rows below expect tmpPrice to count for unsent lines (status 0) and totalProductsPrice for
// sent ones (status 3).
OrderProductModelPtr priced(const QString &cartId, qint64 status, qint64 quantity, std::optional<double> tmp,
                            std::optional<double> total) {
    auto l = std::make_shared<OrderProductModel>();
    l->cartId = cartId;
    l->orderProductStatus = status;
    l->quantity = quantity;
    l->tmpPrice = tmp;
    l->totalProductsPrice = total;
    return l;
}
} // namespace

// Calls the rule functions directly with hand-made values, without a server, a QML engine or a
// panel. Where a test has a partner ending in _data, Qt Test runs it once per row of that table,
// and QFETCH reads the columns by name and type. Several slots share their name with the function
// they test, so those calls are written with order_panel:: or order_line:: in front; without it
// the name would find the slot.
class TestOrderPanelRules : public QObject {
    Q_OBJECT

private slots:
    void sorting_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        // The statuses rise as 0, 3, 5 while the times run 10:00, 12:00, 11:00. A sort that looked
        // at status, or left the lines alone, would give a, b, c and fail both rows that use this
        // list.
        const QStringList timed{"a:0:1000::", "b:3:1200::", "c:5:1100::"};
        QTest::newRow("- newest first") << "-" << timed << QStringList({"b", "c", "a"});
        QTest::newRow("time newest first") << "time" << timed << QStringList({"b", "c", "a"});
        // d (10:00) comes before b (09:00). Lines a and c have no time to compare, so they follow
        // in the order they came.
        QTest::newRow("time: lines without a time last, in their order")
            << "time" << QStringList({"a:::", "b:0:0900::", "c:::", "d:0:1000::"}) << QStringList({"d", "b", "a", "c"});
        // b and d both have status 3 and must stay in that order, so the sort has to be stable: 5,
        // 3, 0, 3, 1 becomes c(0), e(1), b(3), d(3), a(5).
        QTest::newRow("status lowest first, equal keys keep their order")
            << "status" << QStringList({"a:5", "b:3", "c:0", "d:3", "e:1"}) << QStringList({"c", "e", "b", "d", "a"});
        // A missing status must not be read as 0, or a would come first together with c.
        QTest::newRow("status: a line without status last") << "status" << QStringList({"a:", "b:3", "c:0"})
                                                            << QStringList({"c", "b", "a"});
        QTest::newRow("plate 2, 1, 2 shows 1, 2, 2") << "plate" << QStringList({"a:0::2:", "b:0::1:", "c:0::2:"})
                                                     << QStringList({"b", "a", "c"});
        QTest::newRow("plate: lines without plate order last")
            << "plate" << QStringList({"a:0:::", "b:0::3:", "c:0::1:"}) << QStringList({"c", "b", "a"});
        QTest::newRow("tag ascending") << "tag" << QStringList({"a:0:::vip", "b:0:::bar", "c:0:::terrace"})
                                       << QStringList({"b", "c", "a"});
        // A missing tag (a) and an empty one (c) rank as equal: both come after the tagged lines,
        // and a stays ahead of c as in the input.
        QTest::newRow("tag: untagged and empty tags last")
            << "tag" << QStringList({"a:0:::", "b:0:::vip", "c:0:::~", "d:0:::bar"}) << QStringList({"d", "b", "a", "c"});
    }
    void sorting() {
        QFETCH(QString, key);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        // QFETCH has declared a local variable named lines, which hides the helper function; the
        // leading :: reaches the helper. The same is done in the other tests with a column of that
        // name.
        auto shown = ::lines(lines);
        // Sorts the vector in place, so the comparison below reads the same variable.
        sortLines(shown, key);
        QCOMPARE(cartIds(shown), expected);
    }

    // Hiding goes by cart id and leaves the order of the remaining lines as it was. Hiding each id
    // leaves an empty list.
    void hiddenLinesAreNotShown() {
        const auto all = lines({"a:0", "b:3", "c:3"});
        QCOMPARE(cartIds(shownLines(all, {"b"})), QStringList({"a", "c"}));
        QVERIFY(shownLines(all, {"a", "b", "c"}).empty());
        // An edited copy of a sent line keeps its cart id: the original hides, the local copy shows.
        const auto copy = lines({"b:0"});
        // The list now holds two lines with cart id b, first the unsent copy and then the sent
        // original, followed by c. The hidden id matches both of them, so the id alone cannot tell
        // which one to drop.
        const std::vector<OrderProductModelPtr> withCopy{copy[0], all[1], all[2]};
        // The third argument names the local lines, which stay although their id is hidden.
        // Pointers are compared here because the cart ids would read b, c whichever of the two b
        // lines had been kept.
        QCOMPARE(shownLines(withCopy, {"b"}, copy), std::vector<OrderProductModelPtr>({copy[0], all[2]}));
    }

    // Each heading stands above the first line of its group in the sorted list; "cartId=text" per heading.
    void headings_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");
        // The line has both a plate order and a tag, so the missing heading comes from the key and
        // not from a lack of something to group by.
        QTest::newRow("none for -") << "-" << QStringList({"a:0::1:vip"}) << QStringList();
        QTest::newRow("none for time") << "time" << QStringList({"a:0::1:vip"}) << QStringList();
        // Sorted by plate the lines are b(1), a(2), c(2). b opens group 1 and a opens group 2; c
        // belongs to the group a has opened and gets no heading.
        QTest::newRow("plate, in the initial data's order")
            << "plate" << QStringList({"a:0::2:", "b:0::1:", "c:0::2:"}) << QStringList({"b=Ορεκτικά", "a=Κυρίως"});
        // Plate order 7 is not in plateOrders(), so line a is still listed, after b, but nothing
        // stands above it.
        QTest::newRow("plate order not in the initial data has none")
            << "plate" << QStringList({"a:0::7:", "b:0::3:"}) << QStringList({"b=Επιδόρπια"});
        // Sorted by tag the lines are a(bar), c(bar), d(vip), b(x), e(none). The tag x is one
        // character long, too short for a heading, and c repeats the group of a.
        QTest::newRow("tag: two characters or more, first appearance")
            << "tag" << QStringList({"a:0:::bar", "b:0:::x", "c:0:::bar", "d:0:::vip", "e:0:::"})
            << QStringList({"a=bar", "d=vip"});
        // Statuses 0 and 1 share the text "to be sent" but are separate groups, so the text
        // appears twice, above a and above c. A rule that compared texts instead of statuses would
        // lose the second one.
        QTest::newRow("status: 0 and 1 apart, then sent and paid")
            << "status" << QStringList({"a:0", "b:0", "c:1", "d:3", "e:5", "f:3"})
            << QStringList({"a=to be sent", "c=to be sent", "d=sent", "e=paid"});
        QTest::newRow("status 4 has none") << "status" << QStringList({"a:4", "b:3"}) << QStringList({"b=sent"});
    }
    // Sorts before asking for headings, since a heading is tied to the line that comes first in
    // the sorted list. With plates 2, 1, 2 in unsorted order the headings would come out in
    // another order. The texts are compared as stored here; the capitals are made later, by
    // headingFor().
    void headings() {
        QFETCH(QString, key);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);
        auto shown = ::lines(lines);
        sortLines(shown, key);
        QStringList got;
        for (const auto &h : groupHeadings(shown, key, plateOrders(), 2, statusTexts)) got.append(h.cartId + "=" + h.text);
        QCOMPARE(got, expected);
    }

    // Headings are drawn in capitals without accents, above their line only.
    void headingFor() {
        const auto shown = lines({"a:0::1:", "b:0::1:"});
        const auto headings = groupHeadings(shown, "plate", plateOrders(), 2, statusTexts);
        // The stored text "Ορεκτικά" loses its accent as well as its small letters. The title of a
        // takeaway order, tested further down, keeps its accents, so the two cannot share one
        // conversion.
        QCOMPARE(order_panel::headingFor(headings, *shown[0]), QStringLiteral("ΟΡΕΚΤΙΚΑ"));
        // Line b has the same plate order as a, so it has no heading of its own and gets an empty
        // string.
        QCOMPARE(order_panel::headingFor(headings, *shown[1]), QString());
    }

    // The tag entry is offered under the same limit that tag headings use: a tag of two characters
    // or more. One such line is enough, even beside untagged ones.
    void tagEntry_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("offered");
        QTest::newRow("no tags") << QStringList({"a:0", "b:3"}) << false;
        QTest::newRow("one character") << QStringList({"a:0:::x"}) << false;
        QTest::newRow("two characters") << QStringList({"a:0", "b:0:::xy"}) << true;
    }
    void tagEntry() {
        QFETCH(QStringList, lines);
        QFETCH(bool, offered);
        QCOMPARE(tagEntryOffered(::lines(lines)), offered);
    }

    // One chosen entry sets two keys: one for the panel and one for the store. The panel has no
    // "time" key of its own, so both "-" and "time" give it "-" and give the store "time"; those
    // two entries differ in groupMode alone.
    void chooseGroup_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("panelKey");
        QTest::addColumn<QString>("storeKey");
        QTest::addColumn<bool>("groupMode");
        QTest::newRow("SORTING") << "-" << "-" << "time" << true;
        QTest::newRow("by time") << "time" << "-" << "time" << false;
        QTest::newRow("by plate order") << "plate" << "plate" << "plate" << true;
        QTest::newRow("by status") << "status" << "status" << "status" << true;
    }
    void chooseGroup() {
        QFETCH(QString, entry);
        QFETCH(QString, panelKey);
        QFETCH(QString, storeKey);
        QFETCH(bool, groupMode);
        const auto choice = order_panel::chooseGroup(entry);
        QCOMPARE(choice.panelKey, panelKey);
        QCOMPARE(choice.storeKey, storeKey);
        QCOMPARE(choice.groupMode, groupMode);
    }

    // Columns: the local order's lines, the server's lines, the hidden cart ids, the server's
    // remaining price, its payments and the expected amount. In short, the server's unpaid part
    // plus the price of new local lines.
    void dineInAmountDue_data() {
        QTest::addColumn<std::vector<OrderProductModelPtr>>("local");
        QTest::addColumn<std::vector<OrderProductModelPtr>>("server");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QVariant>("remaining");
        QTest::addColumn<std::vector<PaymentHistoryModel>>("payments");
        QTest::addColumn<double>("due");
        using Payments = std::vector<PaymentHistoryModel>;
        // An invalid QVariant stands for a remaining price that was not given. It is kept apart
        // from 0.0, which has a row of its own below.
        const QVariant none;
        // A local unsent line at 4.5, a sent line the local order takes away (quantity 0) that the server
        // prices at 10, and a paid line at 7: only the unsent line is due.
        QTest::newRow("replaced and paid lines do not count")
            << std::vector{priced("n", 0, 1, 4.5, {}), priced("s", 3, 0, {}, {})}
            << std::vector{priced("s", 3, 1, {}, 10.0), priced("p", 5, 1, {}, 7.0)} << QStringList() << none
            << Payments{} << 4.5;
        // Line s has quantity 2 and a total of 10, yet it adds 10 and not 20: the total covers the
        // whole line. 10 + 2.5 = 12.5.
        QTest::newRow("sent lines on the server count")
            << std::vector<OrderProductModelPtr>{} << std::vector{priced("s", 3, 2, {}, 10.0), priced("t", 3, 1, {}, 2.5)}
            << QStringList() << none << Payments{} << 12.5;
        // s is hidden, so its 10 drops out and the 2 of line t remains.
        QTest::newRow("hidden server lines do not count")
            << std::vector<OrderProductModelPtr>{} << std::vector{priced("s", 3, 1, {}, 10.0), priced("t", 3, 1, {}, 2.0)}
            << QStringList({"s"}) << none << Payments{} << 2.0;
        // An edited copy of the sent line s shares its cart id: the copy counts, the original does not.
        QTest::newRow("a local copy of a hidden sent line counts in its place")
            << std::vector{priced("s", 0, 1, 10.0, {})} << std::vector{priced("s", 3, 1, {}, 10.0)}
            << QStringList({"s"}) << QVariant(10.0) << Payments{} << 10.0;
        // Each line here adds nothing for a different reason: n is unsent without a price, z has
        // quantity 0, o has status 1 and s is sent without a price. The 3 and the 6 must not
        // appear in the sum.
        QTest::newRow("absent prices count as 0; quantity 0 and status 1 are not due")
            << std::vector{priced("n", 0, 1, {}, {}), priced("z", 0, 0, 3.0, {}), priced("o", 1, 1, 6.0, {})}
            << std::vector{priced("s", 3, 1, {}, {})} << QStringList() << none << Payments{} << 0.0;

        // A table of 37 on which 10 was paid as an amount: 27 is due, with a new line of 3 on top.
        const auto table37 = std::vector{priced("a", 3, 1, {}, 8.5), priced("b", 3, 3, {}, 28.5)};
        // The server's lines come to 8.5 + 28.5 = 37. Less the 10 paid that is 27, and the new
        // line of 3 makes 30. The remaining price of 27 already reflects the payment, so taking 10
        // from it again would give 20 and fail.
        QTest::newRow("an amount paid is taken away")
            << std::vector{priced("n", 0, 1, 3.0, {})} << table37 << QStringList() << QVariant(27.0)
            << Payments{{.amount = 10.0}} << 30.0;
        // The payment of 10 is listed but cancelled, so the full 37 stays due.
        QTest::newRow("a cancelled payment paid nothing")
            << std::vector<OrderProductModelPtr>{} << table37 << QStringList() << QVariant(37.0)
            << Payments{{.amount = 10.0, .isCancelled = true}} << 37.0;
        // The paid line is out of the sum by its status already.
        QTest::newRow("a payment of lines is not taken away again")
            << std::vector<OrderProductModelPtr>{} << std::vector{priced("a", 5, 1, {}, 8.5), priced("b", 3, 3, {}, 28.5)}
            << QStringList() << QVariant(28.5) << Payments{{.amount = 8.5, .isPartialPayment = true}} << 28.5;
        // The lines alone would give 37 + 3 = 40. With no payment listed, the server's lower
        // remaining price is used for its part: 27 + 3 = 30.
        QTest::newRow("paid with no payment listed: the server's remaining price")
            << std::vector{priced("n", 0, 1, 3.0, {})} << table37 << QStringList() << QVariant(27.0) << Payments{}
            << 30.0;
        // The lines add up to 37, but the remaining price of 33.3 is lower and no payment explains
        // the gap, so 33.3 is due.
        QTest::newRow("a discount in the remaining price")
            << std::vector<OrderProductModelPtr>{} << table37 << QStringList() << QVariant(33.3) << Payments{} << 33.3;
        // A remaining price of 0 with no payment listed is taken as not filled in yet, not as
        // paid. Otherwise a table of 37 would show nothing to pay.
        QTest::newRow("nothing paid and no remaining price yet: the lines")
            << std::vector<OrderProductModelPtr>{} << table37 << QStringList() << QVariant(0.0) << Payments{} << 37.0;
        // The same remaining price of 0, now with a payment of 37 to explain it. The server's part
        // is 37 - 37 = 0 and the new line of 2 is what remains.
        QTest::newRow("paid in full: only new lines")
            << std::vector{priced("n", 0, 1, 2.0, {})} << table37 << QStringList() << QVariant(0.0)
            << Payments{{.amount = 37.0}} << 2.0;
        // 5 - 8 would give -3; the result stops at 0.
        QTest::newRow("never below 0")
            << std::vector<OrderProductModelPtr>{} << std::vector{priced("a", 3, 1, {}, 5.0)} << QStringList()
            << none << Payments{{.amount = 8.0}} << 0.0;
    }
    void dineInAmountDue() {
        QFETCH(std::vector<OrderProductModelPtr>, local);
        QFETCH(std::vector<OrderProductModelPtr>, server);
        QFETCH(QStringList, hidden);
        QFETCH(QVariant, remaining);
        QFETCH(std::vector<PaymentHistoryModel>, payments);
        QFETCH(double, due);
        ServerAmounts amounts;
        // Left unset when the row gives no remaining price, so the rule can tell "not given" from
        // 0.
        if (remaining.isValid()) amounts.remainingPrice = remaining.toDouble();
        amounts.payments = payments;
        QCOMPARE(order_panel::dineInAmountDue(local, server, hidden, amounts), due);
    }

    // The amount is the order's due price or, while that is 0, its total; the unpaid part is then
    // added. 5 due of 20 with 2 unpaid gives 7, while 0 due of 20 with 1.5 unpaid gives 21.5.
    void otherModeAmountDue_data() {
        QTest::addColumn<double>("orderDue");
        QTest::addColumn<double>("orderTotal");
        QTest::addColumn<QVariant>("unpaid");
        QTest::addColumn<double>("due");
        QTest::newRow("nothing due yet: the total") << 0.0 << 20.0 << QVariant() << 20.0;
        QTest::newRow("due plus unpaid") << 5.0 << 20.0 << QVariant(2.0) << 7.0;
        QTest::newRow("total plus unpaid") << 0.0 << 20.0 << QVariant(1.5) << 21.5;
    }
    void otherModeAmountDue() {
        QFETCH(double, orderDue);
        QFETCH(double, orderTotal);
        QFETCH(QVariant, unpaid);
        QFETCH(double, due);
        QCOMPARE(order_panel::otherModeAmountDue(orderDue, orderTotal,
                                                 unpaid.isValid() ? std::optional<double>(unpaid.toDouble()) : std::nullopt),
                 due);
    }

    // The footer needs three things together: false as first argument, true as last, and a card
    // payment that is absent or successful. After the two accepted cases, each condition is broken
    // on its own, so a failure points to one of them.
    void footer() {
        QVERIFY(footerShown(false, std::nullopt, true));
        QVERIFY(footerShown(false, CardPaymentEnum::success, true));
        for (const auto other : {CardPaymentEnum::pending, CardPaymentEnum::failed, CardPaymentEnum::payManually,
                                 CardPaymentEnum::cancelled})
            QVERIFY(!footerShown(false, other, true));
        QVERIFY(!footerShown(true, std::nullopt, true));
        QVERIFY(!footerShown(false, std::nullopt, false));

        // The full payment leaves isPartialPayment unset, so this also covers a payment for which
        // the field was never filled in.
        PaymentHistoryModel full{.amount = 5.0};
        PaymentHistoryModel partial{.amount = 2.0, .isPartialPayment = true};
        // The footer's info needs at least one payment and no partial one. A missing list and an
        // empty list count alike, and a single partial payment beside a full one is enough to turn
        // it off.
        QVERIFY(!footerShowInfo(std::nullopt));
        QVERIFY(!footerShowInfo(std::vector<PaymentHistoryModel>{}));
        QVERIFY(footerShowInfo(std::vector{full}));
        QVERIFY(!footerShowInfo(std::vector{full, partial}));
    }

    // The number in extras picks what the test body adds to a bare line. Comments count as soon as
    // they are present, even when empty, while a tag or a list of modifiers must have content. The
    // result is 3.0 or 0.0.
    void density_data() {
        QTest::addColumn<int>("extras");
        QTest::addColumn<double>("density");
        QTest::newRow("plain") << 0 << 0.0;
        QTest::newRow("empty comments") << 1 << 3.0;
        QTest::newRow("a modifier") << 2 << 3.0;
        QTest::newRow("a tag") << 3 << 3.0;
        QTest::newRow("an empty tag") << 4 << 0.0;
        QTest::newRow("an empty modifier list") << 5 << 0.0;
    }
    void density() {
        QFETCH(int, extras);
        QFETCH(double, density);
        OrderProductModel l;
        if (extras == 1) l.comments = QString("");
        // One modifier with no fields set: its presence is what counts, not its text.
        if (extras == 2) l.orderProductModifiers = std::vector<OrderProductModifiersModel>(1);
        if (extras == 3) l.tagText = QString("vip");
        if (extras == 4) l.tagText = QString("");
        if (extras == 5) l.orderProductModifiers = std::vector<OrderProductModifiersModel>{};
        QCOMPARE(lineDensity(l), density);
    }

    // Outcome written as "<action>/<dismissed|back>[/awaited]".
    void swipes_data() {
        QTest::addColumn<int>("kind"); // 0 panel, 1 takeaway and receipt lists
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QVariant>("takeawayTotal");
        QTest::addColumn<QString>("toTheRight");
        QTest::addColumn<QString>("toTheLeft");
        const QVariant none;
        // Reads as: swiping right adds one and the row slides back, swiping left removes the line
        // and the row goes away.
        QTest::newRow("panel 0") << 0 << 0 << "dineIn" << false << none << "add/back" << "remove/dismissed";
        QTest::newRow("panel 1 dine-in") << 0 << 1 << "dineIn" << true << none << "none/back" << "none/back";
        QTest::newRow("panel 1 takeaway") << 0 << 1 << "Takeaway" << false << none << "add/back" << "remove/back";
        // This row and the next differ in the right alone. Copying a sent line does not need it,
        // but removing one does: without it the left swipe does nothing and the row slides back.
        QTest::newRow("panel 3 without the right") << 0 << 3 << "dineIn" << false << none << "copy/back" << "none/back";
        QTest::newRow("panel 3 with the right") << 0 << 3 << "dineIn" << true << none << "copy/back" << "removeSent/dismissed";
        QTest::newRow("panel 5") << 0 << 5 << "dineIn" << true << none << "none/back" << "none/back";
        QTest::newRow("list 0 dine-in") << 1 << 0 << "dineIn" << false << none << "addSameSize/back" << "remove/dismissed";
        // The body gives the line a price of 8. A takeaway total of 5 is below that, so removing
        // the line is refused and the row slides back. With a total of 9 the removal goes through.
        QTest::newRow("list 0 takeaway, total 5 under the line's 8")
            << 1 << 0 << "Takeaway" << false << QVariant(5.0) << "copyTakeaway/back" << "refuse/back";
        QTest::newRow("list 0 takeaway, total 9") << 1 << 0 << "Takeaway" << false << QVariant(9.0) << "copyTakeaway/back"
                                                  << "remove/dismissed";
        // With no total known there is nothing to compare against the 8, so the line can be
        // removed.
        QTest::newRow("list 0 takeaway, no total yet") << 1 << 0 << "Takeaway" << false << none << "copyTakeaway/back"
                                                       << "remove/dismissed";
        // The same total of 5 as in the refused takeaway row: the comparison does not apply to
        // delivery.
        QTest::newRow("list 0 delivery, total 5") << 1 << 0 << "Delivery" << false << QVariant(5.0)
                                                  << "addSameSize/back" << "remove/dismissed";
        QTest::newRow("list 1 takeaway") << 1 << 1 << "Takeaway" << false << none << "addSameWeight/back" << "remove/back";
        QTest::newRow("list 1 delivery") << 1 << 1 << "Delivery" << false << none << "none/back" << "none/back";
        // Unlike the panel, the list lets a sent line be removed without the right. The row slides
        // back and the outcome is marked as awaited instead of being dismissed at once.
        QTest::newRow("list 3, no right needed") << 1 << 3 << "dineIn" << false << none << "copy/back"
                                                 << "removeSent/back/awaited";
        QTest::newRow("list 5") << 1 << 5 << "Takeaway" << true << none << "none/back" << "none/back";
    }
    void swipes() {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, mode);
        QFETCH(bool, right);
        QFETCH(QVariant, takeawayTotal);
        QFETCH(QString, toTheRight);
        QFETCH(QString, toTheLeft);
        OrderProductModel l;
        l.orderProductStatus = status;
        // The fixed price that the takeawayTotal column is weighed against; changing it changes
        // which rows expect "refuse".
        l.totalProductsPrice = 8.0;
        SwipeContext context{mode, right,
                             takeawayTotal.isValid() ? std::optional<double>(takeawayTotal.toDouble()) : std::nullopt};
        // Turns an outcome into the short text used in the table. The names are looked up by the
        // number of the action, so they must stand in the same order as the enum's values; an
        // action added in the middle of the enum needs its name in the same place here.
        const auto name = [](const SwipeOutcome &o) {
            static const char *actions[] = {"none", "add", "addSameSize", "addSameWeight", "copy",
                                            "copyTakeaway", "remove", "removeSent", "refuse"};
            QString s = QString(actions[int(o.action)]) + (o.dismissed ? "/dismissed" : "/back");
            return o.awaited ? s + "/awaited" : s;
        };
        const auto k = kind == 0 ? ListKind::Panel : ListKind::List;
        QCOMPARE(name(swipeRight(k, l, context)), toTheRight);
        QCOMPARE(name(swipeLeft(k, l, context)), toTheLeft);
        // Checked for each row, since it depends on the line alone and not on the list, the mode
        // or the right: in these rows a paid line (5) is the one without a delete background.
        QCOMPARE(showsDeleteBackground(l), status != 5);
    }

    // An unsent line (0) decides for PLACE ITEMS even when sent lines stand beside it. Without
    // one, a sent line (3) gives PAYMENT. Lines with status 1 or 5 alone leave the bar empty.
    void actionsBar_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("button");
        QTest::newRow("only status 1: empty") << QStringList({"a:1", "b:1"}) << int(BarButton::None);
        QTest::newRow("no lines: empty") << QStringList() << int(BarButton::None);
        QTest::newRow("sent and one unsent: PLACE ITEMS") << QStringList({"a:3", "b:0", "c:3"}) << int(BarButton::PlaceItems);
        QTest::newRow("sent and paid: PAYMENT") << QStringList({"a:5", "b:3"}) << int(BarButton::Payment);
        QTest::newRow("paid only: empty") << QStringList({"a:5"}) << int(BarButton::None);
    }
    void actionsBar() {
        QFETCH(QStringList, lines);
        QFETCH(int, button);
        QCOMPARE(int(barButton(::lines(lines))), button);
        // Ties the two rules together: unsent lines exist in exactly those rows where the bar
        // offers PLACE ITEMS. Status 1 does not count as unsent here.
        QCOMPARE(hasUnsentLines(::lines(lines)), button == int(BarButton::PlaceItems));
    }

    // A printer is asked for when the flag is true and the order has no lines, whether the order
    // is null, its list is empty or its list is absent. An unset flag acts like false.
    void printerAndOrderForm() {
        OrderModel withLines;
        withLines.orderProducts = lines({"a:3"});
        OrderModel empty;
        empty.orderProducts = std::vector<OrderProductModelPtr>{};
        OrderModel noList;
        QVERIFY(asksForPrinter(true, nullptr));
        QVERIFY(asksForPrinter(true, &empty));
        QVERIFY(asksForPrinter(true, &noList));
        QVERIFY(!asksForPrinter(true, &withLines));
        QVERIFY(!asksForPrinter(false, nullptr));
        QVERIFY(!asksForPrinter(std::nullopt, nullptr));

        // isPrinted has three states. The order form is asked for when it is known to be false;
        // true and unset both skip it.
        OrderModel unprinted;
        unprinted.isPrinted = false;
        OrderModel printed;
        printed.isPrinted = true;
        QVERIFY(asksOrderForm(&unprinted));
        QVERIFY(!asksOrderForm(&printed));
        QVERIFY(!asksOrderForm(&noList)); // not known: straight to payment
        QVERIFY(!asksOrderForm(nullptr));
    }

    void preselectedPrinter_data() {
        QTest::addColumn<QStringList>("printers"); // "id" or "id*" for the default one
        QTest::addColumn<QVariant>("selected");
        // Two printers are marked as default and the first of them wins, so the choice follows the
        // order of the list.
        QTest::newRow("second is default") << QStringList({"p1", "p2*", "p3*"}) << QVariant(QString("p2"));
        QTest::newRow("no default: the first") << QStringList({"p1", "p2"}) << QVariant(QString("p1"));
        // The rule returns a record even for an empty list, so callers must check its id before
        // using it.
        QTest::newRow("empty list: a record without id") << QStringList() << QVariant();
    }
    void preselectedPrinter() {
        QFETCH(QStringList, printers);
        QFETCH(QVariant, selected);
        std::vector<TaxMachinePrinterModel> list;
        for (QString p : printers) {
            TaxMachinePrinterModel m;
            // The star is read before the next line strips it; the other way round no printer
            // would be the default. The loop takes the string by value because it is changed here.
            m.isDefault = p.endsWith('*');
            p.remove('*');
            m.id = p;
            list.push_back(m);
        }
        const auto chosen = order_panel::preselectedPrinter(list);
        // Compares presence first, so that the id is read below when there is one.
        QCOMPARE(chosen.id.has_value(), selected.isValid());
        if (selected.isValid()) QCOMPARE(*chosen.id, selected.toString());
    }

    void takeawayTitle_data() {
        QTest::addColumn<QVariant>("lastName");  // invalid: no customer
        QTest::addColumn<QVariant>("firstName"); // invalid: absent
        QTest::addColumn<QVariant>("callName");  // invalid: no takeaway data
        QTest::addColumn<QString>("title");
        const QVariant none;
        // The names are written as UTF-8 in the source, so they are converted explicitly before
        // they are stored in the row.
        auto text = [](const char *utf8) { return QVariant(QString::fromUtf8(utf8)); };
        // Capitals keep their accents, and a final sigma becomes a plain capital sigma.
        QTest::newRow("customer, Greek with accents")
            << text("Παπαδοπούλου") << text("Ελένη") << text("PENDING") << QString::fromUtf8("ΠΑΠΑΔΟΠΟΎΛΟΥ ΕΛΈΝΗ");
        // Without a customer the call name becomes the title. In the row above both are given and
        // the customer's name wins over "PENDING".
        QTest::newRow("call name, Greek") << none << none << text("Νίκος") << QString::fromUtf8("ΝΊΚΟΣ");
        QTest::newRow("call name, Spanish") << none << none << text("José Peña") << QString::fromUtf8("JOSÉ PEÑA");
        // The space between last and first name stays when the first name is absent, so the
        // expected title ends in a space.
        QTest::newRow("company without first name") << text("Kafeneio Lemoni") << none << none
                                                    << QStringLiteral("KAFENEIO LEMONI ");
        QTest::newRow("empty call name") << none << none << text("") << QString();
        QTest::newRow("nothing to name") << none << none << none << QString();
    }
    void takeawayTitle() {
        QFETCH(QVariant, lastName);
        QFETCH(QVariant, firstName);
        QFETCH(QVariant, callName);
        QFETCH(QString, title);
        OrderModel order;
        // The first name is used only together with a last name, so a row that gives a first name
        // alone would build an order without a customer.
        if (lastName.isValid()) {
            CustomerModel customer;
            customer.lastName = lastName.toString();
            if (firstName.isValid()) customer.firstName = firstName.toString();
            order.customer = customer;
        }
        // An invalid column leaves the order without takeaway data, whereas an empty call name
        // gives data holding an empty name. Both lead to an empty title.
        if (callName.isValid()) order.takeAwayData = TakeAwayDataModel{.callName = callName.toString()};
        QCOMPARE(order_panel::takeawayTitle(&order), title);
        QCOMPARE(order_panel::takeawayTitle(nullptr), QString());
    }

    // Three digits shrink the quantity to 16.5 and four to 14, so that longer numbers take less
    // room; one and two digits share the full size of 18.
    void quantityFontSize_data() {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<double>("size");
        QTest::newRow("7") << qint64(7) << 18.0;
        QTest::newRow("12") << qint64(12) << 18.0;
        QTest::newRow("100") << qint64(100) << 16.5;
        QTest::newRow("1000") << qint64(1000) << 14.0;
        QTest::newRow("10000") << qint64(10000) << 18.0;
    }
    void quantityFontSize() {
        QFETCH(qint64, quantity);
        QFETCH(double, size);
        QCOMPARE(order_line::quantityFontSize(quantity), size);
    }

    void modifiers() {
        const auto texts = [](const char *t) { return std::vector<TextModel>{TextModel({.text = QString::fromUtf8(t)})}; };
        OrderProductModel l;
        QVERIFY(order_line::modifierEntries(l).isEmpty());
        // Three cases in one list: a plain modifier, one with a quantity of 2 and a qualifier, and
        // one whose qualifier has a text but an empty id. The quantity is written when it is above
        // 1, the qualifier goes in front when its id is not empty, and a comma follows each entry
        // but the last.
        l.orderProductModifiers = std::vector<OrderProductModifiersModel>{
            {.quantity = 1, .modifierText = texts("Φέτα")},
            {.quantity = 2, .modifierText = texts("Ελιές"), .qualifierText = texts("Πολύ"), .qualifierId = QString("q")},
            {.quantity = 1, .modifierText = texts("Σάλτσα"), .qualifierText = texts("Λίγο"), .qualifierId = QString("")}};
        QCOMPARE(order_line::modifierEntries(l), QStringList({"Φέτα,", "Πολύ Ελιές(2),", "Σάλτσα"}));
        // Cutting the list to one entry shows that the comma depends on the place in the list: the
        // first entry had one above and loses it now that it is the last.
        l.orderProductModifiers->resize(1);
        QCOMPARE(order_line::modifierEntries(l), QStringList({"Φέτα"}));
    }

    // The suffix builds up in steps on one line: nothing without a size id, then the size's text,
    // and once a weight is set the weight takes the place of that text. The weight has three
    // decimals and uses the size's abbreviation, so 0.25 reads 0.250 kg. The leading space belongs
    // to the suffix.
    void sizeSuffix() {
        CatalogueProductModel product;
        product.sizes = std::vector<SizeModel>{
            {.productSizeId = QString("kg"), .sizeText = std::vector<TextModel>{TextModel({.text = QString("By the kilo"),
                                                                                           .abbreviation = QString("kg")})}}};
        OrderProductModel l;
        QCOMPARE(order_line::sizeSuffix(&product, l), QString());
        l.productSizeId = QString("kg");
        QCOMPARE(order_line::sizeSuffix(&product, l), QString(" (By the kilo)"));
        l.weight = 0.25;
        QCOMPARE(order_line::sizeSuffix(&product, l), QString(" (0.250 kg)"));
    }

    void price_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("pricing");
        QTest::addColumn<QVariant>("tmp");
        QTest::addColumn<QVariant>("total");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QString>("shown"); // "" when nothing is shown; "~x" for struck; "|y" the price before discount
        const QVariant none;
        // Expected amounts go through the same formatter as the rule, so the rows check which
        // price is chosen and not how currency is written.
        const auto money = [](double v) { return string_helper::formatCurrency(v); };
        QTest::newRow("dine-in unsent") << "dineIn" << 0 << false << QVariant(4.5) << none << none << money(4.5);
        // An unsent line without a price shows zero, while the sent line without a price two rows
        // below is shown with an empty text. "=" stands for that empty text, to tell it from a
        // price that is not shown.
        QTest::newRow("dine-in unsent, no price yet") << "dineIn" << 0 << false << none << none << none << money(0);
        QTest::newRow("dine-in sent") << "dineIn" << 3 << false << none << QVariant(10.0) << none << money(10);
        QTest::newRow("dine-in sent, no price: no amount") << "dineIn" << 3 << false << none << none << none << QString("=");
        // The "|" is added by the test body; the space after it is part of the text the rule
        // returns for the price before discount.
        QTest::newRow("dine-in discounted") << "dineIn" << 3 << false << none << QVariant(8.0) << QVariant(10.0)
                                            << money(8) + "| " + money(10);
        QTest::newRow("dine-in paid is struck") << "dineIn" << 5 << false << none << QVariant(7.0) << none << "~" + money(7);
        // Takeaway shows the 3.0 that the body passes as the answered price and ignores the line's
        // own 4.5. The discounted takeaway row works the same way: 3, not 8, and no price before
        // discount.
        QTest::newRow("takeaway: its own answer") << "Takeaway" << 0 << false << QVariant(4.5) << none << none << money(3);
        // While pricing is under way even the answered 3.0 is held back, so no outdated amount is
        // shown.
        QTest::newRow("takeaway while pricing: nothing") << "Takeaway" << 0 << true << none << none << none << QString();
        QTest::newRow("takeaway discounted: no price before") << "Takeaway" << 3 << false << none << QVariant(8.0)
                                                              << QVariant(10.0) << money(3);
        QTest::newRow("delivery: nothing") << "Delivery" << 0 << false << QVariant(4.5) << none << none << QString();
    }
    void price() {
        QFETCH(QString, mode);
        QFETCH(int, status);
        QFETCH(bool, pricing);
        QFETCH(QVariant, tmp);
        QFETCH(QVariant, total);
        QFETCH(QVariant, before);
        QFETCH(QString, shown);
        OrderProductModel l;
        l.orderProductStatus = status;
        if (tmp.isValid()) l.tmpPrice = tmp.toDouble();
        if (total.isValid()) l.totalProductsPrice = total.toDouble();
        if (before.isValid()) l.totalProductsPriceBeforeDiscount = before.toDouble();
        // The answered price is fixed at 3.0, a value no other column uses, so a 3 in the result
        // can come from nowhere else.
        const auto p = order_line::price(l, mode, 3.0, pricing);
        QString got;
        // Writes the result in the form of the "shown" column. When the price is not shown, got
        // stays empty, which is what the rows for delivery and for pricing under way expect.
        if (p.shown) got = (p.struck ? "~" : "") + (p.text.isEmpty() ? QString("=") : p.text) +
                           (p.beforeDiscountText.isEmpty() ? QString() : "|" + p.beforeDiscountText);
        QCOMPARE(got, shown);
    }
};

// Runs the tests on a core application without a GUI, which is enough because no window or QML
// item is made here. A test that needs one would call for QTEST_MAIN, as in the panel's other
// tests.
QTEST_GUILESS_MAIN(TestOrderPanelRules)
#include "tst_order_panel_rules.moc"
