// The amount keypad: key sequences on a text of cents (with its cap), and which quick keys each mode offers.
#include <QtTest>

#include "amount_keypad.h"
#include "format_helpers.h"

// Checks the keypad's rules without a window. The sequences rows feed keys one after another to
// AmountKeypad::press, each on the text left by the key before, and compare the whole trail of
// texts. The quickKeys rows check what kind of key each of the three quick rows shows for a set of
// flags. The last case covers pressKey, the variant-based entry used from QML.
class TestAmountKeypad : public QObject {
    Q_OBJECT

private slots:
    void sequences_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("flags"); // any of: tip, disabled, nochange, hidetotal
        // The text after each key; "=" where the key changes nothing.
        QTest::addColumn<QString>("texts");

        QTest::newRow("digits keep the leading zero, backspace drops the last")
            << "0" << "1 2 5 0 back" << 0.0 << "" << "01 012 0125 01250 0125";
        QTest::newRow("backspace on one character gives 0") << "7" << "back back" << 0.0 << "" << "0 0";
        QTest::newRow("C clears any text") << "123456" << "C" << 0.0 << "" << "0";
        QTest::newRow("00 appends two zeros") << "12" << "00" << 0.0 << "" << "1200";
        // 12.5 x 100 is written as the double 1250.0, point included. The 5 then lands after the
        // point, giving 1250.05 and not 12500.05 or 12505.
        QTest::newRow("total key writes total x 100 with a point, then digits append")
            << "0" << "quick1 5" << 12.5 << "" << "1250.0 1250.05";
        // 00 turns 1250.0 into 1250.000. Before the 5 is added the text shrinks back to 1250.0, so
        // the result is 1250.05 and not 1250.0005.
        QTest::newRow("a point text is reduced before appending")
            << "0" << "quick1 00 5" << 12.5 << "" << "1250.0 1250.000 1250.05";
        // 0.29 has no exact binary form, so 0.29 x 100 gives 28.999999999999996, and the text
        // shows that number unrounded.
        QTest::newRow("the double product is written out") << "0" << "quick1" << 0.29 << "" << "28.999999999999996";
        // The trailing zero goes first: 1250.50 becomes 1250.5, and the 5 makes it 1250.55.
        QTest::newRow("owner texts with a point") << "1250.50" << "5" << 0.0 << "" << "1250.55";
        QTest::newRow("a trailing point") << "1250." << "5" << 0.0 << "" << "1250.05";
        // A quick key replaces the text: the second press gives 10000, not 500010000.
        QTest::newRow("change keys give 50 and 100 euros") << "0" << "quick2 quick3" << 42.3 << "" << "5000 10000";
        QTest::newRow("disabled: digits do nothing, C and quick keys still act")
            << "12" << "5 00 C quick2" << 0.0 << "disabled" << "= = 0 5000";
        // The tip presets are cents like any other text: 0.50, 1.00 and 2.00 euros, even with a
        // total of 99.
        QTest::newRow("tip quick keys are fixed whatever the total")
            << "0" << "quick1 quick2 quick3" << 99.0 << "tip" << "50 100 200";
        QTest::newRow("no change: quick keys 2 and 3 ignore presses")
            << "12" << "quick2 quick3 quick1" << 12.5 << "nochange" << "= = 1250.0";
        QTest::newRow("hidden total: quick key 1 ignores presses") << "12" << "quick1" << 42.3 << "hidetotal" << "=";
        // Nine significant digits of cents at most: 9,999,999.99 €.
        QTest::newRow("a tenth digit is refused") << "12345678" << "9 1 00" << 0.0 << "" << "123456789 = =";
        // Seven digits and 00 make exactly nine, so both the 8 and the second 00 are refused.
        QTest::newRow("00 past the cap is refused, one digit still fits") << "1234567" << "00 8 00" << 0.0 << ""
                                                                           << "123456700 = =";
        // The text grows to thirteen characters, four zeros and nine digits, before a key is
        // refused. The cap counts digits from the first one that isn't zero, not characters.
        QTest::newRow("leading zeros do not count") << "0" << "0 0 0 1 2 3 4 5 6 7 8 9 1" << 0.0 << ""
                                                    << "00 000 0000 00001 000012 0000123 00001234 000012345 "
                                                       "0000123456 00001234567 000012345678 0000123456789 =";
        // 1234550.0 has eight digits, as the zero after the point counts too. One 5 makes nine,
        // 1234550.05, and the next two are refused.
        QTest::newRow("digits after the total key's point count") << "0" << "quick1 5 5 5" << 12345.5 << ""
                                                                  << "1234550.0 1234550.05 = =";
        QTest::newRow("C and backspace still act at the cap") << "123456789" << "5 back C" << 0.0 << ""
                                                              << "= 12345678 0";
        QTest::newRow("unknown keys do nothing") << "12" << "x" << 0.0 << "" << "=";
    }

    void sequences() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(double, total);
        QFETCH(QString, flags);
        QFETCH(QString, texts);
        // The flags are found by substring. "nochange" is the reverse of its option: change is
        // allowed unless the row names it.
        const NumPadOptions options{.total = total,
                                    .isTip = flags.contains("tip"),
                                    .isDisabled = flags.contains("disabled"),
                                    .allowChange = !flags.contains("nochange"),
                                    .hideTotal = flags.contains("hidetotal")};
        QString text = start;
        QStringList seen;
        for (const QString &key : keys.split(' ')) {
            // An empty optional means the key was ignored. The trail then gets "=" and the text is
            // carried on unchanged to the next key.
            const auto next = AmountKeypad::press(text, key, options);
            seen << (next ? *next : QStringLiteral("="));
            if (next) text = *next;
        }
        QCOMPARE(seen.join(' '), texts);
    }

    void quickKeys_data() {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("kinds"); // rows 1 to 3
        QTest::newRow("tip") << "tip" << "preset preset preset";
        QTest::newRow("tip ignores the change flag") << "tip nochange" << "preset preset preset";
        QTest::newRow("amount, change") << "" << "total preset preset";
        // Keys that can't be used differ in kind: without change, rows 2 and 3 are "disabled",
        // while a hidden total leaves row 1 "blank".
        QTest::newRow("amount, no change") << "nochange" << "total disabled disabled";
        QTest::newRow("deposit keypad: total hidden") << "hidetotal" << "blank preset preset";
    }

    void quickKeys() {
        QFETCH(QString, flags);
        QFETCH(QString, kinds);
        QStringList seen;
        // Rows are counted from 1, matching the key names quick1 to quick3.
        for (int row = 1; row <= 3; ++row)
            seen << AmountKeypad::quickKeyInfo(row, 12.5, flags.contains("tip"), !flags.contains("nochange"),
                                               flags.contains("hidetotal"))
                        .value("kind")
                        .toString();
        QCOMPARE(seen.join(' '), kinds);
        // The total key names the total as money.
        if (kinds.startsWith("total"))
            QCOMPARE(AmountKeypad::quickKeyInfo(1, 12.5, false, true, false).value("label").toString(),
                     string_helper::formatCurrency(12.5));
    }

    // The QML entry: undefined for "nothing happens".
    void qmlEntry() {
        // The two calls differ only in the fifth argument. With true the 5 is ignored and the
        // variant is invalid; with false the 5 is appended and 12 becomes 125.
        QVERIFY(!AmountKeypad::pressKey("12", "5", 0, false, true, true, false).isValid());
        QCOMPARE(AmountKeypad::pressKey("12", "5", 0, false, false, true, false).toString(), QString("125"));
    }
};

QTEST_GUILESS_MAIN(TestAmountKeypad)
#include "tst_amount_keypad.moc"
