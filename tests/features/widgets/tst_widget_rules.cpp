/*
 * Table-driven checks of keypad input, key label size and sheet width. Each _data slot fills rows
 * that Qt Test feeds one by one to the slot of the same name without the suffix, where QFETCH
 * reads the columns back by name and type. A key press is checked both through the free function
 * and through a WidgetRules object.
 */
#include <QtTest>

#include "widget_rules.h"

class TestWidgetRules : public QObject {
    Q_OBJECT
private slots:
    void simpleNumPadKey_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("changes");
        QTest::addColumn<QString>("expected");

        QTest::newRow("digit on empty") << "" << "7" << 4 << true << "7";
        QTest::newRow("digit appends") << "12" << "0" << 4 << true << "120";
        // With changes false the expected column is not compared; its "" only fills the row.
        QTest::newRow("digit on full text") << "1234" << "5" << 4 << false << "";
        QTest::newRow("digit with length 0") << "" << "1" << 0 << false << "";
        QTest::newRow("backspace on full") << "1234" << "backspace" << 4 << true << "123";
        QTest::newRow("backspace on one") << "9" << "backspace" << 4 << true << "";
        // Backspace and clear on an empty value still return a value, "", while a refused digit
        // returns none.
        QTest::newRow("backspace on empty") << "" << "backspace" << 4 << true << "";
        QTest::newRow("clear") << "1234" << "C" << 4 << true << "";
        QTest::newRow("clear on empty") << "" << "C" << 4 << true << "";
        QTest::newRow("unknown key") << "12" << "x" << 4 << false << "";
    }
    void simpleNumPadKey() {
        QFETCH(QString, value);
        QFETCH(QString, key);
        QFETCH(int, length);
        QFETCH(bool, changes);
        QFETCH(QString, expected);

        const auto next = widget_rules::simpleNumPadKey(value, key, length);
        QCOMPARE(next.has_value(), changes);
        // A mismatch in the QCOMPARE above leaves the slot, so an empty optional is not
        // dereferenced here.
        if (changes) {
            QCOMPARE(*next, expected);
            // QCOMPARE takes a null and an empty QString as equal, so null needs its own check.
            QVERIFY(!next->isNull()); // owners compare "" with what they hold
        }
        // QML sees "nothing happens" as undefined.
        QCOMPARE(WidgetRules().simpleNumPadKey(value, key, length).isValid(), changes);
    }

    void numeralFontSize_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("size");
        // In these rows longer numbers get smaller type: 21 for one character, 20 for two, 17 for
        // five.
        QTest::newRow("digit") << "1" << true << 21;
        QTest::newRow("double zero") << "00" << true << 20;
        QTest::newRow("amount label") << "12,50" << true << 17;
        QTest::newRow("clear key") << "C" << false << 22;
        QTest::newRow("blank key") << "" << false << 22;
    }
    void numeralFontSize() {
        QFETCH(QString, label);
        QFETCH(bool, isNumber);
        QFETCH(int, size);
        QCOMPARE(widget_rules::numeralFontSize(label, isNumber), size);
    }

    void bottomSheetWidth_data() {
        QTest::addColumn<double>("window");
        QTest::addColumn<bool>("isMobile");
        QTest::addColumn<double>("width");
        // Wide rows expect 0.7 of the window: 1200 * 0.7 = 840.
        QTest::newRow("wide 1200") << 1200.0 << false << 840.0;
        QTest::newRow("wide 1280") << 1280.0 << false << 896.0;
        QTest::newRow("just over 800") << 850.0 << false << 595.0;
        QTest::newRow("800 is not wider than 800") << 800.0 << false << 800.0;
        QTest::newRow("narrow window") << 700.0 << true << 700.0;
        QTest::newRow("narrow flag on a wide window") << 1200.0 << true << 1200.0;
    }
    void bottomSheetWidth() {
        QFETCH(double, window);
        QFETCH(bool, isMobile);
        QFETCH(double, width);
        const double w = widget_rules::bottomSheetWidth(window, isMobile);
        QCOMPARE(w, width);
        // Full-width results would break the upper bound, so the range is checked only above 800
        // without the flag.
        if (!isMobile && window > 800) {
            QVERIFY(w >= window * 0.5);
            QVERIFY(w <= window * 0.7);
        }
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestWidgetRules)
#include "tst_widget_rules.moc"
