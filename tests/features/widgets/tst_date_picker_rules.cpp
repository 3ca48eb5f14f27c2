#include <QtTest>

#include "date_picker_rules.h"

using namespace date_picker_rules;

class TestDatePickerRules : public QObject {
    Q_OBJECT
private slots:
    void dayText_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("text");
        QTest::newRow("one-digit month and day") << QDate(2025, 3, 7) << "2025-03-07";
        QTest::newRow("two digits") << QDate(2025, 12, 31) << "2025-12-31";
        QTest::newRow("invalid") << QDate() << "";
    }
    void dayText() {
        QFETCH(QDate, day);
        QFETCH(QString, text);
        QCOMPARE(date_picker_rules::dayText(day), text);
        if (day.isValid()) QCOMPARE(parseDay(text), day);
    }

    void rangeFirst_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("first");
        const QDate fixed(2025, 1, 1);
        QTest::newRow("clock after the fixed day") << QDate(2025, 3, 7) << fixed;
        QTest::newRow("clock on the fixed day") << fixed << fixed;
        QTest::newRow("clock before it: today, never an empty range") << QDate(2024, 11, 15) << QDate(2024, 11, 15);
    }
    void rangeFirst() {
        QFETCH(QDate, today);
        QFETCH(QDate, first);
        QCOMPARE(date_picker_rules::rangeFirst(QDate(2025, 1, 1), today), first);
        QVERIFY(isSelectable(today, date_picker_rules::rangeFirst(QDate(2025, 1, 1), today), today));
    }

    void selectable_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("selectable");
        QTest::newRow("first") << QDate(2025, 1, 1) << true;
        QTest::newRow("before first") << QDate(2024, 12, 31) << false;
        QTest::newRow("last") << QDate(2025, 3, 7) << true;
        QTest::newRow("after last") << QDate(2025, 3, 8) << false;
        QTest::newRow("invalid") << QDate() << false;
    }
    void selectable() {
        QFETCH(QDate, day);
        QFETCH(bool, selectable);
        QCOMPARE(isSelectable(day, QDate(2025, 1, 1), QDate(2025, 3, 7)), selectable);
    }

    void months_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("shown");
        QTest::newRow("month of the first day") << 2025 << 1 << true;
        QTest::newRow("month before") << 2024 << 12 << false;
        QTest::newRow("month of the last day") << 2025 << 3 << true;
        QTest::newRow("month after") << 2025 << 4 << false;
        QTest::newRow("no such month") << 2025 << 13 << false;
    }
    void months() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(bool, shown);
        QCOMPARE(monthHasSelectable(year, month, QDate(2025, 1, 1), QDate(2025, 3, 7)), shown);
    }

    void clampDayIntoRange() {
        const QDate first(2025, 1, 1), last(2025, 3, 7);
        QCOMPARE(clampDay(QDate(2025, 2, 2), first, last), QDate(2025, 2, 2));
        QCOMPARE(clampDay(QDate(2026, 1, 1), first, last), last);
        QCOMPARE(clampDay(QDate(2020, 1, 1), first, last), first);
    }

    void locale_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("none stored: Greek") << "" << "el_EL";
        QTest::newRow("english") << "en" << "en_EN";
        QTest::newRow("spanish") << "es" << "es_ES";
    }
    void locale() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(pickerLocale(code), name);
    }

    void monthTitleFollowsTheLocale() {
        QCOMPARE(monthTitle(2025, 3, QStringLiteral("en_EN")), QStringLiteral("March 2025"));
        QCOMPARE(monthTitle(2025, 3, QStringLiteral("el_EL")), QStringLiteral("Μάρτιος 2025"));
        QCOMPARE(monthTitle(2025, 0, QStringLiteral("en_EN")), QString());
    }
};

QTEST_GUILESS_MAIN(TestDatePickerRules)
#include "tst_date_picker_rules.moc"
