// Choosing single units of a table's sent lines: the entries, the counters and fills the tiles show, the
// ids a split sends, the entries a partial payment hands over, and the split's refusal of all units.
#include <QtTest>

#include "action_split_state.h"
#include "lang.h"
#include "order_viewmodel.h"
#include "payment_amounts.h"
#include "select_products_model.h"
#include "table_category_viewmodel.h"
#include "test_support.h"

using nlohmann::json;

namespace {
// Builds one order line for the model. The defaults are what the tests lean on: status 3 counts as
// sent, product "p-1" is shared unless another is named, and a total of 0.0 means price plays no
// part. The cart id is derived from the id, so lines of the same product still differ in both ids.
OrderProductModelPtr lineOf(const char *id, qint64 quantity, qint64 status = 3, const char *product = "p-1",
                            double total = 0.0) {
    auto line = std::make_shared<OrderProductModel>();
    line->id = QString::fromLatin1(id);
    line->cartId = QStringLiteral("cart-") + QString::fromLatin1(id);
    line->productId = QString::fromLatin1(product);
    line->quantity = quantity;
    line->orderProductStatus = status;
    line->totalProductsPrice = total;
    return line;
}

// A small script of taps: "L0" taps line 0, "U0-1" its second unit, "C0" its check box.
void play(SelectProductsModel &m, const QString &script) {
    // Steps are parted by blanks and empty parts are skipped, so an empty script plays nothing and
    // leaves the model as offered.
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString arg = step.mid(1);
        if (step.startsWith(QLatin1Char('L'))) m.tapLine(arg.toInt());
        if (step.startsWith(QLatin1Char('C'))) m.toggleChildren(arg.toInt());
        // For "U0-1" the argument is "0-1": section 0 is the line and section 1 the unit, both
        // counted from 0.
        if (step.startsWith(QLatin1Char('U'))) m.tapUnit(arg.section(QLatin1Char('-'), 0, 0).toInt(),
                                                         arg.section(QLatin1Char('-'), 1, 1).toInt());
    }
}

// Writes the selection as "rowId:lineId" pairs in the order selected() returns them, so comparing
// the text also checks the order of choice. A unit of a longer line has a row id such as "0-1", a
// one-unit line just its index, such as "1".
QString entries(const SelectProductsModel &m) {
    QStringList out;
    for (const auto &s : m.selected()) out << s.rowId + QLatin1Char(':') + s.id;
    return out.join(QLatin1Char(' '));
}
} // namespace

// Each test builds its own model or split state, so no choice is carried from one to the next.
// What they share is the table view model, which the two split tests fill with a table before
// load() and reset at their end.
class TestLineSelection : public QObject {
    Q_OBJECT

    TableCategoryViewModel *tables = nullptr;

    // Offered: A (3 units), B (1), C (2 units, same product as A).
    void offer(SelectProductsModel &m) {
        // A and C have the same product on purpose: a selection kept by product instead of by line
        // would count the units of C on A as well. Scripts name the lines by index: A is 0, B is
        // 1, C is 2.
        m.setOffered({lineOf("A", 3, 3, "p-1"), lineOf("B", 1, 3, "p-2"), lineOf("C", 2, 3, "p-1")});
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        tables = ServiceLocator::get<TableCategoryViewModel>();
    }

    // The counter, fill and check box columns describe line A in every row, even where the script
    // taps B or C, so those rows also show that A is left alone. The counter text ends in a blank.
    // An expand value of -1 means no line is expanded.
    void choosing_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("counterA"); // counter of the 3-unit line
        QTest::addColumn<double>("fillA");
        QTest::addColumn<bool>("checkedA");
        QTest::addColumn<int>("expand");

        // "L0" on a line of several units expands it and chooses nothing; the one entry comes from
        // "U0-1". One of three units gives the fill 1.0 / 3.
        QTest::newRow("second unit of three alone") << "L0 U0-1" << "0-1:A" << "1/3 " << 1.0 / 3 << false << 0;
        // With some but not all units chosen the check box clears the line; it does not fill it
        // up.
        QTest::newRow("check box releases a partly chosen line") << "L0 U0-1 C0" << "" << "0/3 " << 0.0 << false << 0;
        // The first C0 finds one unit and releases it, the second finds none and chooses all
        // three, in unit order.
        QTest::newRow("check box again chooses all") << "L0 U0-1 C0 C0" << "0-0:A 0-1:A 0-2:A" << "3/3 " << 1.0 << true << 0;
        // Same set as the check box gives, but listed in the order of the taps: 2, 0, 1.
        QTest::newRow("units one by one tick the box") << "L0 U0-2 U0-0 U0-1" << "0-2:A 0-0:A 0-1:A" << "3/3 " << 1.0
                                                       << true << 0;
        QTest::newRow("a one-unit line is chosen by a tap, never expands") << "L1" << "1:B" << "0/3 " << 0.0 << false << -1;
        QTest::newRow("a one-unit line tapped again is released") << "L1 L1" << "" << "0/3 " << 0.0 << false << -1;
        // The check box chooses the units of a line without expanding it.
        QTest::newRow("two lines of one product stay apart") << "C2" << "2-0:C 2-1:C" << "0/3 " << 0.0 << false << -1;
        QTest::newRow("releasing the first keeps the second in its place")
            << "L0 U0-0 L1 U0-1 U0-0" << "1:B 0-1:A" << "1/3 " << 1.0 / 3 << false << 0;
        QTest::newRow("expanding another line collapses the first") << "L0 L2" << "" << "0/3 " << 0.0 << false << 2;
        QTest::newRow("tapping the expanded line collapses it") << "L0 L0" << "" << "0/3 " << 0.0 << false << -1;
    }

    void choosing() {
        QFETCH(QString, script);
        SelectProductsModel m;
        offer(m);
        play(m, script);
        QTEST(entries(m), "entries");
        QTEST(m.counterText(0, m.revision()), "counterA");
        QFETCH(double, fillA);
        // QCOMPARE on doubles allows a tiny relative difference, so thirds compare well; an
        // expected 0.0 has to be met exactly.
        QCOMPARE(m.fraction(0, m.revision()), fillA);
        QTEST(m.fullyChosen(0, m.revision()), "checkedA");
        QTEST(m.expand(), "expand");
        // The unit rows show the same entries as the check box.
        for (int u = 0; u < 3; ++u)
            QCOMPARE(m.unitChosen(0, u, m.revision()), entries(m).contains(QStringLiteral("0-%1:A").arg(u)));
    }

    void lineOfNoUnits() {
        // A quantity-0 line is chosen like a one-unit line and its fill has a value.
        SelectProductsModel m;
        m.setOffered({lineOf("Z", 0)});
        // A fill worked out as chosen divided by quantity would be 0 / 0 here, so this line needs
        // a value of its own: 0.0 before the tap and 1.0 after it.
        QCOMPARE(m.fraction(0, m.revision()), 0.0);
        QVERIFY(!m.fullyChosen(0, m.revision()));
        m.tapLine(0);
        QCOMPARE(entries(m), QStringLiteral("0:Z"));
        QCOMPARE(m.fraction(0, m.revision()), 1.0);
        QVERIFY(m.fullyChosen(0, m.revision()));
        // Asks the function directly, with an empty selection and a quantity of 0.
        QCOMPARE(line_selection::totalSelected({}, QStringLiteral("Z"), 0), 0.0);
    }

    void splitIdsAndPartialEntries() {
        // 2 units of A and 1 of B: A twice, B once, in the order of choice; never a quantity.
        SelectProductsModel m;
        offer(m);
        // B is chosen between two units of A, so a result grouped by line (A, A, B) would not
        // pass.
        play(m, "L0 U0-0 L1 U0-2");
        QCOMPARE(m.splitIds(), (QStringList{"A", "B", "A"}));
        const auto paid = line_selection::partialEntries(m.selected());
        // The size is checked first because paid[1] is read below.
        QCOMPARE(paid.size(), size_t(3));
        for (const auto &entry : paid) QCOMPARE(entry.quantity, std::optional<qint64>(1));
        // Comparing the whole text also shows that no further field is sent with the entry.
        QCOMPARE(paid[1].toJson().dump(), std::string(R"({"OrderProductId":"B","Quantity":1})"));
    }

    void offeredLinesAreTheSentOnes() {
        json order = {{"Id", "o"},
                      {"OrderProducts", json::array({{{"Id", "unsent"}, {"OrderProductStatus", 0}, {"Quantity", 4}},
                                                     {{"Id", "s1"}, {"OrderProductStatus", 3}, {"Quantity", 2}},
                                                     {{"Id", "paid"}, {"OrderProductStatus", 5}, {"Quantity", 7}},
                                                     {{"Id", "s2"}, {"OrderProductStatus", 3}, {"Quantity", 3}}})}};
        const auto table = TableModel::fromJson(json{{"Id", "t"}, {"DineInOrder", order}});
        QStringList ids;
        for (const auto &l : line_selection::offeredLines(table)) ids << *l->id;
        QCOMPARE(ids, (QStringList{"s1", "s2"}));
        // Counts units, not lines: 2 + 3 from the status 3 lines. The 4 unsent and 7 paid units
        // stay out.
        QCOMPARE(line_selection::sentUnits(table), 5);
        QCOMPARE(line_selection::sentUnits(std::nullopt), 0);
    }

    void splitSteps() {
        // Sent lines of 2 and 3 units: all five chosen is refused in place; four go on to the table step.
        json order = {{"Id", "o"},
                      {"OrderProducts", json::array({{{"Id", "A"}, {"OrderProductStatus", 3}, {"Quantity", 2}},
                                                     {{"Id", "B"}, {"OrderProductStatus", 3}, {"Quantity", 3}}})}};
        // load() takes no argument, so the chosen table has to be in place before it is called.
        tables->setSelectedTableValue(QStringLiteral("t"));
        tables->setSelectedTableData(TableModel::fromJson(json{{"Id", "t"}, {"TableStatus", 2}, {"DineInOrder", order}}));

        ActionSplitState state;
        state.load();
        QCOMPARE(state.selection()->sentUnits(), 5);
        state.selectTable(); // nothing chosen: nothing happens
        QCOMPARE(state.splitStep(), QStringLiteral("selectProducts"));
        QVERIFY(state.error().isEmpty());

        state.selection()->toggleChildren(0);
        state.selection()->toggleChildren(1);
        state.selectTable();
        QCOMPARE(state.splitStep(), QStringLiteral("selectProducts"));
        QCOMPARE(state.error(), Lang::instance().split_error());
        // The refusal leaves the choice as it was, so the user can release one unit and go on.
        QCOMPARE(state.selection()->selectedCount(), 5);
        // The error goes away by itself; nothing is pressed in between.
        QTRY_VERIFY_WITH_TIMEOUT(state.error().isEmpty(), 4000);

        // The unit was chosen by the check box above, so this tap releases it: 5 - 1 = 4.
        state.selection()->tapUnit(1, 2); // four of five
        state.selectTable();
        QCOMPARE(state.splitStep(), QStringLiteral("selectTable"));
        QVERIFY(state.error().isEmpty());

        // Going back drops the choice and the expansion too, not just the step.
        state.back();
        QCOMPARE(state.splitStep(), QStringLiteral("selectProducts"));
        QCOMPARE(state.selection()->selectedCount(), 0);
        QCOMPARE(state.selection()->expand(), -1);
        tables->resetSelectedTable();
    }

    void refusalRestartsItsTime() {
        json order = {{"Id", "o"}, {"OrderProducts", json::array({{{"Id", "A"}, {"OrderProductStatus", 3}, {"Quantity", 1}}})}};
        tables->setSelectedTableData(TableModel::fromJson(json{{"Id", "t"}, {"DineInOrder", order}}));
        ActionSplitState state;
        state.load();
        // The table has one sent unit in all, so choosing it is already choosing everything and
        // selectTable() refuses.
        state.selection()->tapLine(0);
        state.selectTable();
        QTest::qWait(2000);
        // The second press must start the time anew. If the message still ran on the first press's
        // time, one lasting less than 3.5 s would be gone at the check below.
        state.selectTable();
        QTest::qWait(1500); // 3.5 s after the first press, 1.5 s after the second
        QVERIFY(!state.error().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(state.error().isEmpty(), 3000);
        tables->resetSelectedTable();
    }

    void partialDue_data() {
        // Lines: A 3 units for 9.00, B 3 units for 10.00, C 1 unit for 4.50, Z no units for 4.00.
        QTest::addColumn<QString>("script");
        QTest::addColumn<double>("due");
        // 9.00 / 3 units = 3.00, times 2.
        QTest::newRow("2 of a 9.00 3-unit line") << "L0 U0-0 U0-2" << 6.0;
        // 10.00 * 2 / 3 = 6.666..., rounded to 6.67. Rounding each unit first would give 3.33 * 2
        // = 6.66.
        QTest::newRow("2 of a 10.00 3-unit line, in whole cents") << "L1 U1-0 U1-1" << 6.67;
        // The two units of B arrive as separate entries with C between them. They still have to be
        // added up before rounding, or the sum would be 6.66 + 4.50.
        QTest::newRow("2 of 10.00 chosen apart still round once") << "L1 U1-2 L2 U1-0" << 6.67 + 4.5;
        QTest::newRow("a line of no units counts once") << "L3" << 4.0;
        QTest::newRow("nothing chosen") << "" << 0.0;
    }
    void partialDue() {
        QFETCH(QString, script);
        QFETCH(double, due);
        SelectProductsModel m;
        // The price is the total of the line, not of one unit.
        m.setOffered({lineOf("A", 3, 3, "p-1", 9.0), lineOf("B", 3, 3, "p-2", 10.0), lineOf("C", 1, 3, "p-3", 4.5),
                      lineOf("Z", 0, 3, "p-4", 4.0)});
        play(m, script);
        OrderModel order;
        // The due amount is worked out from the order's lines and the chosen entries together, so
        // the order gets the same lines the model offered.
        order.orderProducts = m.offered();
        // The amount the payment screen asks for.
        QCOMPARE(payment_amounts::partialPaymentDue(&order, line_selection::partialEntries(m.selected())), due);
    }

    void wholeTable_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("whole");
        QTest::newRow("3 of 4 items") << 3 << 4 << false;
        QTest::newRow("every item") << 4 << 4 << true;
    }
    // The rule works on two plain counts, so it is tested without a model or a table.
    void wholeTable() {
        QFETCH(int, chosen);
        QFETCH(int, items);
        QTEST(split_rules::wholeTable(chosen, items), "whole");
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its generated moc code has to be included
// below it.
QTEST_MAIN(TestLineSelection)
#include "tst_line_selection.moc"
