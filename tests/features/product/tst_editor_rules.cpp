// The product editor's rules as tables of cases: the extras a run of taps leaves on a line, the weight
// keypad's text edits and its limit, when the weight dialog offers ADD, the quantity field, the controls'
// starting marks, the line copy and the tag validator.
#include <QtTest>

#include "editor_rules.h"

using namespace editor_rules;

namespace {
// Language 1 is the single entry. The text is read as UTF-8, so non-ASCII names would survive.
std::vector<TextModel> texts(const char *text) {
    return {TextModel({.language = 1, .text = QString::fromUtf8(text)})};
}

// The id doubles as the display text, which lets a test tell from the text which modifier an entry
// came from.
ModifiersModel modifier(const char *id, double price) {
    ModifiersModel m;
    m.id = QString::fromLatin1(id);
    m.price = price;
    m.text = texts(id);
    return m;
}

// A factor of 0.0 plays the part of a qualifier that has no factor of its own.
QualifiersModel qualifier(const char *id, double factor) {
    QualifiersModel q;
    q.id = QString::fromLatin1(id);
    q.text = texts(id);
    q.priceFactor = factor;
    return q;
}

// "m1:3" for an unqualified entry of count 3, "m1/q1:1" for a qualified one.
QString describe(const std::vector<OrderProductModifiersModel> &entries) {
    // Missing ids print as "?" and missing counts as -1, so an incomplete entry shows up as a
    // readable mismatch. hasQualifier() is asked before the qualifier id is dereferenced, and an
    // empty list gives an empty string.
    QStringList parts;
    for (const auto &e : entries) {
        QString part = e.modifierId.value_or(QStringLiteral("?"));
        if (hasQualifier(e)) part += QLatin1Char('/') + *e.qualifierId;
        parts << part + QLatin1Char(':') + QString::number(e.quantity.value_or(-1));
    }
    return parts.join(QLatin1Char(' '));
}
} // namespace

// Calls the functions of editor_rules directly with hand-built models, without a server or view
// models. Each slot ending in _data fills the table for the slot of the same name, which Qt Test
// runs once per row.
class TestEditorRules : public QObject {
    Q_OBJECT

private slots:
    // Taps on extras: "m1" adds modifier m1, "q1>m1" the modifier with qualifier q1, "-N" taps entry N away.
    void extrasAfterTaps_data() {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("entries");
        QTest::newRow("one tap") << QStringList{"m1"} << "m1:1";
        QTest::newRow("three taps count up") << QStringList{"m1", "m1", "m1"} << "m1:3";
        // The first two removals lower the count from 3 to 2 and then 1; the third takes the entry
        // out of the list. The index stays 0 because the entry survives until then.
        QTest::newRow("three taps, three removals") << QStringList{"m1", "m1", "m1", "-0", "-0", "-0"} << "";
        QTest::newRow("qualified entry beside the plain one") << QStringList{"m1", "q1>m1"} << "m1:1 m1/q1:1";
        // Unlike a plain tap, a repeated tap with the same qualifier does not count up.
        QTest::newRow("same pair again changes nothing") << QStringList{"q1>m1", "q1>m1"} << "m1/q1:1";
        // The plain taps skip the qualified entry and start one of their own behind it, so entries
        // keep the order in which they were first tapped.
        QTest::newRow("qualified then plain tap counts the plain one")
            << QStringList{"q1>m1", "m1", "m1"} << "m1/q1:1 m1:2";
        QTest::newRow("other qualifier is its own entry") << QStringList{"q1>m1", "q2>m1"} << "m1/q1:1 m1/q2:1";
        QTest::newRow("qualifier applies to its modifier only") << QStringList{"q1>m2", "m1"} << "m2/q1:1 m1:1";
        // Entry 0 is the plain one and entry 1 the qualified one, so removal has to match on the
        // qualifier as well as on the modifier.
        QTest::newRow("one removal takes the qualified entry") << QStringList{"m1", "q1>m1", "-1"} << "m1:1";
        QTest::newRow("removal lowers a count") << QStringList{"m1", "m1", "m2", "-0"} << "m1:1 m2:1";
    }
    void extrasAfterTaps() {
        QFETCH(QStringList, taps);
        QFETCH(QString, entries);
        const std::vector<ModifiersModel> mods = {modifier("m1", 0.5), modifier("m2", 1.0)};
        const std::vector<QualifiersModel> quals = {qualifier("q1", 1.5), qualifier("q2", 0.0)};
        // Starts without a list, like a line that has no extras yet, so the first tap also checks
        // that addModifier() creates one.
        std::optional<std::vector<OrderProductModifiersModel>> line;
        for (const QString &tap : taps) {
            if (tap.startsWith(QLatin1Char('-'))) {
                // A copy, because the next statement replaces the list the entry comes from. The
                // index refers to the list as the previous taps left it.
                const auto entry = (*line)[tap.mid(1).toInt()];
                line = removeModifier(line, entry);
                continue;
            }
            const QStringList parts = tap.split(QLatin1Char('>'));
            // "m1" splits into one part and "q1>m1" into two, so the last part names the modifier
            // in both forms.
            const QString modId = parts.last();
            // A null qualifier means a plain tap; an unknown qualifier id in a row would also end
            // up here as a plain tap.
            const QualifiersModel *q = nullptr;
            if (parts.size() == 2)
                for (const auto &candidate : quals)
                    if (candidate.id == parts.first()) q = &candidate;
            // The result is dereferenced without a check, so a row may name only m1 or m2.
            const auto m = std::find_if(mods.begin(), mods.end(), [&](const ModifiersModel &x) { return x.id == modId; });
            line = addModifier(line, *m, q);
        }
        // Reads the list without testing for one, so a row needs at least one tap. After the last
        // removal the list is expected to be present and empty, which prints as "".
        QCOMPARE(describe(*line), entries);
    }

    // An entry takes over the price and texts at the moment it is made. Without a qualifier it
    // still carries factor 1.0 and an empty text list, while its qualifier id stays unset.
    void newEntryCarriesPriceTextsAndFactor() {
        const auto m = modifier("m1", 0.8);
        const auto q = qualifier("q1", 1.5);
        const auto plain = newEntry(m, nullptr);
        QCOMPARE(plain.finalPrice, 0.8);
        QCOMPARE(plain.qualifierPriceFactor, 1.0);
        QVERIFY(!plain.qualifierId);
        QVERIFY(plain.qualifierText && plain.qualifierText->empty());
        const auto qualified = newEntry(m, &q);
        QCOMPARE(qualified.qualifierId, QStringLiteral("q1"));
        QCOMPARE(qualified.qualifierText->front().text(), QStringLiteral("q1"));
        QCOMPARE(qualified.qualifierPriceFactor, 1.5);
        // A qualifier without a factor leaves the price as it is.
        const auto noFactor = qualifier("q2", 0.0);
        // Taking 0.0 literally would make the extra free, so the entry gets 1.0 instead.
        QCOMPARE(newEntry(m, &noFactor).qualifierPriceFactor, 1.0);

        auto counted = plain;
        counted.quantity = 3;
        counted.qualifierPriceFactor = 1.5;
        // Price times count times factor: 0.8 x 3 x 1.5 = 3.6.
        QCOMPARE(entryAmount(counted), 0.8 * 3 * 1.5);
    }

    // An entry may arrive with "" as its qualifier id instead of none. A plain tap must find it
    // and raise 2 to 3 rather than start a second entry, and removal must find it again and lower
    // it to 2.
    void emptyQualifierIdCountsAsNone() {
        OrderProductModifiersModel fromServer;
        fromServer.modifierId = QStringLiteral("m1");
        fromServer.qualifierId = QStringLiteral("");
        fromServer.quantity = 2;
        const auto after = addModifier(std::vector{fromServer}, modifier("m1", 0.5), nullptr);
        QCOMPARE(describe(after), QStringLiteral("m1:3"));
        QCOMPARE(describe(removeModifier(after, after.front())), QStringLiteral("m1:2"));
    }

    // Keys typed on a fresh dialog ("0"), and the amount text they leave.
    void weightKeypad_data() {
        // "amount" is the raw text the keys build up, counted in thousandths of the unit; "weight"
        // is that text divided by 1000, with three decimals.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("weight");
        // Digits are appended to the starting "0", which is not dropped. "05" therefore means 5
        // thousandths.
        QTest::newRow("digit after the zero") << QStringList{"5"} << "05" << "0.005";
        // The fraction key writes "500" in place of the text, and the digit is then appended:
        // "5005" is 5.005.
        QTest::newRow("half then a digit") << QStringList{"q1/2", "5"} << "5005" << "5.005";
        // The 7 first gives "07"; the quarter key then replaces the whole text, so nothing typed
        // earlier remains.
        QTest::newRow("quarter") << QStringList{"7", "q1/4"} << "250" << "0.250";
        QTest::newRow("one then zero") << QStringList{"q1", "0"} << "10000" << "10.000";
        QTest::newRow("double zero") << QStringList{"00"} << "000" << "0.000";
        QTest::newRow("clear") << QStringList{"00", "C"} << "0" << "0.000";
        // A text of one character falls back to "0" and never becomes empty, so there is always a
        // number to convert.
        QTest::newRow("backspace on one digit") << QStringList{"C", "back"} << "0" << "0.000";
        QTest::newRow("backspace on 05") << QStringList{"5", "back"} << "0" << "0.000";
        // "500" becomes "50" and then "5"; no leading zero is put back.
        QTest::newRow("backspace to 5") << QStringList{"q1/2", "back", "back"} << "5" << "0.005";
        QTest::newRow("backspace on 5") << QStringList{"q1/2", "back", "back", "back"} << "0" << "0.000";
        QTest::newRow("backspace drops the last") << QStringList{"q1", "back"} << "100" << "0.100";
        // Weights a scale shows are never cut short; the bound lies at 999 999.999 in the unit, and a key past
        // it is ignored.
        QTest::newRow("a hundred kilos") << QStringList{"q1", "0", "0"} << "100000" << "100.000";
        // The starting zero adds a character but no value, so all seven typed digits still count.
        QTest::newRow("every digit kept")
            << QStringList{"1", "2", "3", "4", "5", "6", "7"} << "01234567" << "1234.567";
        QTest::newRow("largest weight") << QStringList{"9", "9", "9", "9", "9", "9", "9", "9", "9"} << "0999999999"
                                        << "999999.999";
        // The tenth 9 would make 9999999999 thousandths, above the bound of 999999999, so the text
        // stays as it was after the ninth.
        QTest::newRow("past the largest") << QStringList{"9", "9", "9", "9", "9", "9", "9", "9", "9", "9"}
                                          << "0999999999" << "999999.999";
        // Zeros never reach the value bound, so the text's length is limited too. Seven presses
        // would give 15 characters, but the expected text has 11: the first zero and five accepted
        // presses.
        QTest::newRow("zeros cannot grow the text without end")
            << QStringList{"00", "00", "00", "00", "00", "00", "00"} << "00000000000" << "0.000";
        QTest::newRow("unknown key") << QStringList{"x", "."} << "0" << "0.000";
    }
    void weightKeypad() {
        QFETCH(QStringList, keys);
        QFETCH(QString, amount);
        QFETCH(QString, weight);
        QString text = QStringLiteral("0");
        // Each key works on the text the previous one returned; weightKey() keeps no state between
        // calls.
        for (const QString &k : keys) text = weightKey(text, k);
        QCOMPARE(text, amount);
        QCOMPARE(QString::number(weightOf(text), 'f', 3), weight);
        // Checked for every row. The constant is in thousandths like the amount, hence the
        // division.
        QVERIFY(weightOf(text) <= kMaxWeightAmount / 1000.0);
    }

    // Whether ADD is offered depends on the chosen size, the product's weight size, the kind of
    // dialog and the amount as text.
    void weightAdd_data() {
        QTest::addColumn<QString>("selected"); // "" none
        QTest::addColumn<QString>("weightSize"); // "" the product has none
        QTest::addColumn<bool>("standalone");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("shows");
        QTest::newRow("weight size, nothing typed") << "kg" << "kg" << true << "0" << false;
        QTest::newRow("weight size, typed") << "kg" << "kg" << true << "250" << true;
        // The text is compared, not the weight: "000" differs from the untouched "0" and counts as
        // typed although it stands for 0.
        QTest::newRow("weight size, double zero") << "kg" << "kg" << true << "000" << true;
        // A size that is not sold by weight needs no amount, so the untouched "0" does not hold
        // ADD back.
        QTest::newRow("other size, nothing typed") << "portion" << "kg" << true << "0" << true;
        QTest::newRow("no weight size") << "portion" << "" << true << "0" << true;
        // A typed amount is not enough here, because a standalone dialog has to know which size to
        // add. Inside the editor, as the next rows show, the amount decides when no size is
        // chosen.
        QTest::newRow("standalone, none chosen") << "" << "kg" << true << "500" << false;
        QTest::newRow("editor, none chosen, typed") << "" << "kg" << false << "500" << true;
        QTest::newRow("editor, none chosen, nothing typed") << "" << "kg" << false << "0" << false;
    }
    void weightAdd() {
        QFETCH(QString, selected);
        QFETCH(QString, weightSize);
        QFETCH(bool, standalone);
        QFETCH(QString, amount);
        QFETCH(bool, shows);
        // Rows write "" for a missing id, while the rule tells absent from present by the
        // optional, so the empty string is converted first.
        const auto opt = [](const QString &s) { return s.isEmpty() ? std::nullopt : std::optional<QString>(s); };
        QCOMPARE(weightShowsAdd(opt(selected), opt(weightSize), standalone, amount), shows);
    }

    // Whole numbers below 1 and a cleared field become 1; text that is not a whole number sets
    // nothing. The -1 in the table cannot be mistaken for a result, since "-4" also yields 1.
    void quantityField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("quantity"); // -1: nothing set
        QTest::newRow("cleared") << "" << 1;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("twelve") << "12" << 12;
        QTest::newRow("negative") << "-4" << 1;
        QTest::newRow("decimal") << "1.5" << -1;
        QTest::newRow("letters") << "ab" << -1;
    }
    void quantityField() {
        QFETCH(QString, text);
        QFETCH(int, quantity);
        QCOMPARE(quantityFromText(text).value_or(-1), quantity);
    }

    // At 1 or below there is no next lower quantity and the result is empty, so the minus button
    // cannot take a line to 0.
    void quantityButtons() {
        QVERIFY(!quantityMinus(1));
        QVERIFY(!quantityMinus(0));
        QCOMPARE(quantityMinus(3).value_or(-1), 2);
    }

    // Sizes: start mark and the mark after taps ("w" a weight size).
    void sizeMarks() {
        std::vector<SizeModel> sizes(3);
        sizes[0].productSizeId = QStringLiteral("a");
        sizes[1].productSizeId = QStringLiteral("b");
        sizes[2].productSizeId = QStringLiteral("c");
        // Without a stored size the first one is marked. A stored id that is no longer in the list
        // gives -1 instead, so no other size is passed off as the line's own.
        QCOMPARE(initialSizeIndex(sizes, std::nullopt), 0);
        QCOMPARE(initialSizeIndex(sizes, QStringLiteral("c")), 2);
        QCOMPARE(initialSizeIndex(sizes, QStringLiteral("gone")), -1);
        QCOMPARE(initialSizeIndex({}, std::nullopt), -1);
        // The arguments are the current mark, the tapped index and whether the tapped size is a
        // weight size.
        QCOMPARE(sizeMarkAfterTap(0, 1, false), 1);
        QCOMPARE(sizeMarkAfterTap(1, 1, false), -1); // the marked size again: no mark
        QCOMPARE(sizeMarkAfterTap(1, 1, true), 1);   // a weight size stays marked
        QVERIFY(sizeDrawnMarked(0, -1, 1));          // a single size is always drawn marked
        // With two sizes, a mark of -1 leaves both unmarked; the exception for a single size no
        // longer applies.
        QVERIFY(!sizeDrawnMarked(0, -1, 2));
        QVERIFY(sizeDrawnMarked(1, 1, 2));
    }

    // The line's own type wins over the default, and both "" and "-1" count as having none. The
    // first type is marked when there is no default either.
    void orderTypeStart_data() {
        QTest::addColumn<QString>("lineType");
        QTest::addColumn<QString>("defaultId");
        QTest::addColumn<int>("marked");
        QTest::newRow("no type, default") << "" << "ot-b" << 1;
        QTest::newRow("-1 is no type") << "-1" << "ot-b" << 1;
        QTest::newRow("no type, no default") << "" << "" << 0;
        QTest::newRow("line's own type") << "ot-c" << "ot-b" << 2;
        // An unknown type on the line does not fall back to the default; nothing is marked.
        QTest::newRow("unknown type") << "ot-x" << "ot-b" << -1;
    }
    void orderTypeStart() {
        QFETCH(QString, lineType);
        QFETCH(QString, defaultId);
        QFETCH(int, marked);
        std::vector<OrderTypesModel> types(3);
        types[0].id = QStringLiteral("ot-a");
        types[1].id = QStringLiteral("ot-b");
        types[2].id = QStringLiteral("ot-c");
        QCOMPARE(initialOrderTypeIndex(types, lineType, defaultId), marked);
    }

    // newLinePlateOrder() takes an id and returns the plate's value, whereas the other two
    // functions give positions in the list. The values start out equal to the positions and are
    // changed further down to separate the two.
    void plateOrders() {
        InitialDataModel data;
        std::vector<PlateOrdersModel> plates(3);
        for (int i = 0; i < 3; ++i) {
            plates[size_t(i)].id = QStringLiteral("po-%1").arg(i);
            plates[size_t(i)].value = i;
        }
        data.plateOrders = plates;
        QCOMPARE(newLinePlateOrder(data, QStringLiteral("po-2")).value_or(-1), 2);
        // An empty, unknown or absent id falls back to 0, the value of the first plate.
        QCOMPARE(newLinePlateOrder(data, QStringLiteral("")).value_or(-1), 0);
        QCOMPARE(newLinePlateOrder(data, QStringLiteral("po-missing")).value_or(-1), 0);
        QCOMPARE(newLinePlateOrder(data, std::nullopt).value_or(-1), 0);
        // With no plates to choose from, or no initial data at all, the line gets no plate order,
        // even though an id is given.
        data.plateOrders = std::vector<PlateOrdersModel>{};
        QVERIFY(!newLinePlateOrder(data, QStringLiteral("po-2")));
        QVERIFY(!newLinePlateOrder(std::nullopt, QStringLiteral("po-2")));

        QCOMPARE(initialPlateOrderIndex(plates, std::nullopt), 0);
        QCOMPARE(initialPlateOrderIndex(plates, 2), 2);
        QCOMPARE(plateOrderPosition(plates, 1), 1);
        // Values that do not number the list from 0 keep the chosen entry instead of running past the end.
        plates[2].value = 3;
        // Entry 2 now has value 3, but three plates end at index 2, so the entry's own index is
        // returned.
        QCOMPARE(plateOrderPosition(plates, 2), 2);
    }

    // Only the dine-in row expects the default of origin 2. The others, including the receipts
    // page with its Greek name, expect that of origin 1.
    void defaultOrderTypeByMode_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typeId");
        QTest::newRow("dine-in") << "dineIn" << "ot-dine";
        QTest::newRow("takeaway") << "Takeaway" << "ot-take";
        QTest::newRow("delivery") << "Delivery" << "ot-take";
        QTest::newRow("receipts page") << "Αποδείξεις" << "ot-take";
    }
    void defaultOrderTypeByMode() {
        QFETCH(QString, mode);
        QFETCH(QString, typeId);
        InitialDataModel data;
        OrderOriginsModel takeaway, dine;
        takeaway.value = 1;
        takeaway.defaultOrderTypeId = QStringLiteral("ot-take");
        dine.value = 2;
        dine.defaultOrderTypeId = QStringLiteral("ot-dine");
        data.orderOrigins = std::vector<OrderOriginsModel>{takeaway, dine};
        QCOMPARE(defaultOrderTypeId(data, mode), typeId);
        // Without initial data the result is an empty string, which initialOrderTypeIndex() in
        // turn treats as no default.
        QVERIFY(defaultOrderTypeId(std::nullopt, mode).isEmpty());
    }

    // The copy keeps the cart id and the initial time, so it still stands for the same line. Two
    // fields are normalised: a weight of 0.0 becomes no weight, and a missing tag becomes an empty
    // string.
    void lineCopyIsDetachedAndKeepsItsTime() {
        OrderProductModel line;
        line.cartId = QStringLiteral("c-1");
        line.productId = QStringLiteral("p-1");
        line.quantity = 2;
        line.dtInitial = QStringLiteral("2024-05-01T12:00:00.000");
        line.weight = 0.0;
        line.comments = QStringLiteral("well done");
        const auto copy = copyLine(line);
        QCOMPARE(copy->cartId, line.cartId);
        QCOMPARE(copy->quantity, line.quantity);
        QCOMPARE(copy->comments, line.comments);
        QCOMPARE(copy->dtInitial, line.dtInitial);
        QVERIFY(!copy->weight);
        QCOMPARE(copy->tagText, QStringLiteral(""));
        // Changing the copy must leave the source line at 2, so edits can be dropped without
        // touching the original.
        copy->quantity = 5;
        QCOMPARE(line.quantity, 2);
    }

    // An empty message means the tag is accepted.
    void tagValidator_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entered");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << QStringList{} << "Tag cannot be empty";
        QTest::newRow("blank") << "   " << QStringList{} << "Tag cannot be empty";
        QTest::newRow("repeat") << "WINDOW" << QStringList{"WINDOW"} << "You've already entered that";
        // Blanks around the text are ignored in the comparison, so they cannot be used to enter
        // the same tag twice.
        QTest::newRow("repeat with blanks") << " WINDOW " << QStringList{"WINDOW"} << "You've already entered that";
        QTest::newRow("accepted") << "TERRACE" << QStringList{"WINDOW"} << "";
    }
    void tagValidator() {
        QFETCH(QString, text);
        QFETCH(QStringList, entered);
        QFETCH(QString, message);
        QCOMPARE(validateTag(text, entered), message);
    }

    void tagSeparators() {
        QCOMPARE(tagBeforeSeparator(QStringLiteral("window,")).value_or(QStringLiteral("-")), QStringLiteral("window"));
        // The text is cut at the first separator of either kind, so "a.b,c" gives "a" and not
        // "a.b".
        QCOMPARE(tagBeforeSeparator(QStringLiteral("a.b,c")).value_or(QStringLiteral("-")), QStringLiteral("a"));
        // Without a separator there is no finished tag yet, which is reported as no value rather
        // than as an empty tag.
        QVERIFY(!tagBeforeSeparator(QStringLiteral("window")));
        // Trims and changes to capitals beyond ASCII, with the Greek accent kept.
        QCOMPARE(normaliseTypedTag(QStringLiteral("  παράθυρο ")), QStringLiteral("ΠΑΡΆΘΥΡΟ"));
        // The first occurrence of each tag stays in its place; later repeats are dropped.
        QCOMPARE(distinctTags({"A", "B", "A"}), QStringList({"A", "B"}));
    }
};

// These rules need no window system, so the suite runs on a plain core application.
QTEST_GUILESS_MAIN(TestEditorRules)
#include "tst_editor_rules.moc"
