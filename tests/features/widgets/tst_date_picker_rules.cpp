/*
 * Checks the date picker's rules without a window: writing and reading days, the range that may be
 * picked, the locale's names and week start, and the month grid. Most tests are tables of rows fed
 * to one rule function. The grid is checked against QDate instead of stored layouts, over each
 * possible opening weekday and both week starts. The last test puts the pieces together in
 * MonthDaysModel, where year, month and locale decide the cells.
 */
#include <QAbstractItemModelTester>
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
        // An invalid day has no text at all, rather than a placeholder.
        QTest::newRow("invalid") << QDate() << "";
    }
    void dayText() {
        QFETCH(QDate, day);
        QFETCH(QString, text);
        // The namespace is spelled out because inside the class the plain name would find this
        // test slot. The same holds for rangeFirst.
        QCOMPARE(date_picker_rules::dayText(day), text);
        // A valid day must survive the trip to text and back; an invalid one has only empty text
        // and is left out.
        if (day.isValid()) QCOMPARE(parseDay(text), day);
    }

    void rangeFirst_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("first");
        const QDate fixed(2025, 1, 1);
        QTest::newRow("clock after the fixed day") << QDate(2025, 3, 7) << fixed;
        QTest::newRow("clock on the fixed day") << fixed << fixed;
        // The range starts on the fixed day or today, whichever is earlier. With the clock on 15
        // November 2024 a start of 1 January 2025 would lie after the end.
        QTest::newRow("clock before it: today, never an empty range") << QDate(2024, 11, 15) << QDate(2024, 11, 15);
    }
    void rangeFirst() {
        QFETCH(QDate, today);
        QFETCH(QDate, first);
        QCOMPARE(date_picker_rules::rangeFirst(QDate(2025, 1, 1), today), first);
        // Whatever the clock says, today itself can be picked.
        QVERIFY(isSelectable(today, date_picker_rules::rangeFirst(QDate(2025, 1, 1), today), today));
    }

    // Both ends of the range, 1 January and 7 March 2025, can be picked; the days just outside
    // them and an invalid day cannot.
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
        // One selectable day is enough: March counts although only its first seven days lie in the
        // range.
        QTest::newRow("month of the last day") << 2025 << 3 << true;
        QTest::newRow("month after") << 2025 << 4 << false;
        // Month 13 is turned down and does not roll over into the next January.
        QTest::newRow("no such month") << 2025 << 13 << false;
    }
    void months() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(bool, shown);
        QCOMPARE(monthHasSelectable(year, month, QDate(2025, 1, 1), QDate(2025, 3, 7)), shown);
    }

    // A day inside the range comes back unchanged, and one outside moves to the nearer end.
    void clampDayIntoRange() {
        const QDate first(2025, 1, 1), last(2025, 3, 7);
        QCOMPARE(clampDay(QDate(2025, 2, 2), first, last), QDate(2025, 2, 2));
        QCOMPARE(clampDay(QDate(2026, 1, 1), first, last), last);
        QCOMPARE(clampDay(QDate(2020, 1, 1), first, last), first);
    }

    void locale_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        // An empty code, when no language is stored, falls back to Greek.
        QTest::newRow("none stored: Greek") << "" << "el_EL";
        // The language code is repeated in capitals as the region, giving en_EN.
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
        // Month 0 does not exist and gives an empty title.
        QCOMPARE(monthTitle(2025, 0, QStringLiteral("en_EN")), QString());
    }

    // Each day of the grid stands in the column of the weekday QDate gives it, whichever weekday opens the
    // month and whichever weekday opens the locale's weeks.
    void monthGridMatchesTheCalendar_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("weekStart");
        QTest::addColumn<int>("leadingBlanks");
        // The seven months open on seven different weekdays, so with both week starts each
        // possible number of leading blanks, 0 to 6, occurs.
        const QList<std::pair<int, int>> months = {
            {2024, 1},  // Monday the 1st
            {2026, 12}, // Tuesday
            {2025, 1},  // Wednesday
            {2024, 2},  // Thursday, 29 days
            {2025, 8},  // Friday
            {2026, 8},  // Saturday
            {2026, 2},  // Sunday, 28 days filling exactly four weeks from Sunday
        };
        for (const auto &[year, month] : months)
            for (int start : {1, 7}) {
                // Days run from Monday 1 to Sunday 7. December 2026 opens on a Tuesday: (2 - 1 +
                // 7) % 7 is 1 blank from Monday, (2 - 7 + 7) % 7 is 2 from Sunday. Adding 7 keeps
                // the value from going negative, where % would give a negative result.
                const int lead = (QDate(year, month, 1).dayOfWeek() - start + 7) % 7;
                QTest::addRow("%d-%02d from %s", year, month, start == 1 ? "Monday" : "Sunday")
                    << year << month << start << lead;
            }
    }
    void monthGridMatchesTheCalendar() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, weekStart);
        QFETCH(int, leadingBlanks);
        const auto cells = monthCells(year, month, weekStart);
        QCOMPARE(cells.size() % 7, 0u);
        // Fewer than seven cells may follow the last day, so no empty week is added. December 2026
        // from Sunday needs 2 + 31 = 33 cells and gets 35. The subtraction is unsigned, so a grid
        // too small for its days wraps to a huge number and fails too.
        QVERIFY(cells.size() - size_t(leadingBlanks + QDate(year, month, 1).daysInMonth()) < 7);
        int expected = 0;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] == 0) {
                // Zero marks a blank, allowed only before the 1st or after the last day.
                QVERIFY2(expected == 0 || expected == QDate(year, month, 1).daysInMonth(), "a gap inside the month");
                continue;
            }
            // The days must count up by one with none missing or repeated.
            QCOMPARE(cells[i], ++expected);
            const int column = int(i % 7);
            // Turns the column back into a weekday. With weeks from Sunday, column 0 gives (6 + 0)
            // % 7 + 1 = 7, Sunday, and column 1 gives 7 % 7 + 1 = 1, Monday.
            QCOMPARE((weekStart - 1 + column) % 7 + 1, QDate(year, month, cells[i]).dayOfWeek());
        }
        // Catches a grid that stops before the end of the month, which the checks in the loop
        // would let pass.
        QCOMPARE(expected, QDate(year, month, 1).daysInMonth());
        QCOMPARE(std::count(cells.begin(), cells.begin() + leadingBlanks, 0), qsizetype(leadingBlanks));
    }

    void weekStartAndNamesFollowTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("weekStart");
        QTest::addColumn<QString>("firstName");
        // The Greek and Spanish names are asked of QLocale rather than written out, so the test
        // does not depend on the wording of Qt's locale data.
        QTest::newRow("Greek: Monday") << "el_EL" << 1 << QLocale(QLocale::Greek).standaloneDayName(1, QLocale::ShortFormat);
        QTest::newRow("Spanish: Monday") << "es_ES" << 1 << QLocale(QLocale::Spanish).standaloneDayName(1, QLocale::ShortFormat);
        QTest::newRow("English: Sunday") << "en_EN" << 7 << "Sun";
    }
    void weekStartAndNamesFollowTheLocale() {
        QFETCH(QString, locale);
        QFETCH(int, weekStart);
        QFETCH(QString, firstName);
        QCOMPARE(firstWeekday(locale), weekStart);
        const QStringList names = weekdayNames(locale, weekStart);
        QCOMPARE(names.size(), 7);
        // The list is turned to begin with the day that opens the week, matching the first column
        // of the grid.
        QCOMPARE(names.front(), firstName);
        // A set drops repeats, so a size of 7 means seven different names.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 7);
    }

    // A month out of range or a week start of 0 gives no cells at all.
    void invalidMonthHasNoCells() {
        QVERIFY(monthCells(2025, 13, 1).empty());
        QVERIFY(monthCells(2025, 3, 0).empty());
    }

    void modelHoldsTheGridOfItsMonth() {
        MonthDaysModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setLocaleName(QStringLiteral("en_EN"));
        model.setYear(2026);
        model.setMonth(12);
        // December 2026 opens on a Tuesday: two blanks before the 1st in a week from Sunday.
        QCOMPARE(model.rowCount(), 35);
        QCOMPARE(model.data(model.index(1, 0), MonthDaysModel::DayRole).toInt(), 0);
        QCOMPARE(model.data(model.index(2, 0), MonthDaysModel::DayRole).toInt(), 1);
        QCOMPARE(model.data(model.index(2, 0), MonthDaysModel::DayTextRole).toString(), QStringLiteral("2026-12-01"));
        // Row 28 opens the fifth week: 28 less the two blanks, plus one, is the 27th.
        QCOMPARE(model.data(model.index(28, 0), MonthDaysModel::DayRole).toInt(), 27); // Sunday, first column
        QCOMPARE(model.weekdays().front(), QStringLiteral("Sun"));
        model.setLocaleName(QStringLiteral("el_EL"));
        // Switching to Greek moves the week start to Monday, which leaves one blank, so the 1st
        // moves from row 2 to row 1. Changing the locale must rebuild the cells and not only the
        // names.
        QCOMPARE(model.data(model.index(1, 0), MonthDaysModel::DayRole).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDatePickerRules)
#include "tst_date_picker_rules.moc"
