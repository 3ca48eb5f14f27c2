/*
 * Does the day picker's date arithmetic on QDate values, with a text-based layer for QML on top.
 * DatePickerRules parses its day texts, calls the free function of the same name and formats any
 * resulting day as text again. An invalid QDate stands for "not given" throughout, so an empty or
 * unreadable bound simply does not restrict. MonthDaysModel keeps a year, month and locale, and
 * recomputes its cells when one of them changes.
 */
#include "date_picker_rules.h"

#include <QLocale>

namespace date_picker_rules {

// 7 March 2025 gives "2025-03-07". An invalid day gives an empty text, which parseDay turns back
// into an invalid day.
QString dayText(const QDate &day) {
    if (!day.isValid()) return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QDate parseDay(const QString &text) {
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

// With a fixed first day of 10 March and a clock at 8 March the result is 8 March. If only one day
// is valid, that one is returned.
QDate rangeFirst(const QDate &fixedFirst, const QDate &today) {
    if (!fixedFirst.isValid()) return today;
    if (!today.isValid()) return fixedFirst;
    return std::min(fixedFirst, today);
}

bool isSelectable(const QDate &day, const QDate &first, const QDate &last) {
    if (!day.isValid()) return false;
    if (first.isValid() && day < first) return false;
    if (last.isValid() && day > last) return false;
    return true;
}

// An overlap test on the month's first and last day: a range starting on 31 March still includes
// March, as its end is not before that day.
bool monthHasSelectable(int year, int month, const QDate &first, const QDate &last) {
    const QDate start(year, month, 1);
    if (!start.isValid()) return false;
    const QDate end(year, month, start.daysInMonth());
    if (first.isValid() && end < first) return false;
    if (last.isValid() && start > last) return false;
    return true;
}

// Without a valid initial day it starts from today. The lower bound is applied last, so it wins if
// the bounds cross: first 10, last 5 gives 10.
QDate clampDay(const QDate &initial, const QDate &first, const QDate &last) {
    QDate day = initial.isValid() ? initial : QDate::currentDate();
    if (last.isValid() && day > last) day = last;
    if (first.isValid() && day < first) day = first;
    return day;
}

QString pickerLocale(const QString &langCode) {
    // A code of blanks counts as none, and surrounding blanks are dropped: " de " gives "de_DE".
    const QString code = langCode.trimmed().isEmpty() ? QStringLiteral("el") : langCode.trimmed();
    return code + QLatin1Char('_') + code.toUpper();
}

QString monthTitle(int year, int month, const QString &localeName) {
    if (month < 1 || month > 12) return QString();
    QLocale locale(localeName);
    QString name = locale.standaloneMonthName(month, QLocale::LongFormat);
    // Some locales write month names in lower case, so Spanish "marzo" becomes "Marzo" for the
    // heading. The check keeps name[0] off an empty string.
    if (!name.isEmpty()) name[0] = name.at(0).toUpper();
    return name + QLatin1Char(' ') + QString::number(year);
}

int firstWeekday(const QString &localeName) { return int(QLocale(localeName).firstDayOfWeek()); }

std::vector<int> monthCells(int year, int month, int firstWeekday) {
    const QDate first(year, month, 1);
    if (!first.isValid() || firstWeekday < 1 || firstWeekday > 7) return {};
    // Empty cells before the 1st; adding 7 keeps the difference from going negative. March 2025
    // starts on a Saturday (6), so Monday-first weeks get 5 empty cells and Sunday-first (7) get
    // 6. Those 5 plus 31 days make 36 cells, padded to 42 below.
    const int lead = (first.dayOfWeek() - firstWeekday + 7) % 7;
    const int days = first.daysInMonth();
    std::vector<int> cells(size_t(lead), 0);
    for (int d = 1; d <= days; ++d) cells.push_back(d);
    while (cells.size() % 7 != 0) cells.push_back(0);
    return cells;
}

QStringList weekdayNames(const QString &localeName, int firstWeekday) {
    const QLocale locale(localeName);
    QStringList names;
    // Wraps within 1 to 7: starting from Sunday (7), the next step gives 6 + 1 = 7, % 7 = 0, + 1 =
    // 1, Monday.
    for (int i = 0; i < 7; ++i)
        names << locale.standaloneDayName((firstWeekday - 1 + i) % 7 + 1, QLocale::ShortFormat);
    return names;
}

} // namespace date_picker_rules

MonthDaysModel::MonthDaysModel(QObject *parent) : RecordListModel(parent) {
    // The day text reads m_year and m_month when a row is read, so the setters store the new value
    // before rebuilding.
    setRoles({
        {DayRole, "day", [](const int &d) { return QVariant(d); }},
        {DayTextRole, "dayText",
         [this](const int &d) { return QVariant(d ? date_picker_rules::dayText(QDate(m_year, m_month, d)) : QString()); }},
    }, DayTextRole);
}

void MonthDaysModel::setYear(int year) {
    if (year == m_year) return;
    m_year = year;
    rebuild();
}

void MonthDaysModel::setMonth(int month) {
    if (month == m_month) return;
    m_month = month;
    rebuild();
}

void MonthDaysModel::setLocaleName(const QString &name) {
    if (name == m_localeName) return;
    m_localeName = name;
    rebuild();
}

// Uses the same first weekday as rebuild, which keeps the names above the right columns.
QStringList MonthDaysModel::weekdays() const {
    return date_picker_rules::weekdayNames(m_localeName, date_picker_rules::firstWeekday(m_localeName));
}

// While year or month is still 0 the grid is empty, so setting them one after the other is fine.
// Rows are reset, not matched: the empty cells all hold 0, and the same day number has another
// text in another month.
void MonthDaysModel::rebuild() {
    resetItems(date_picker_rules::monthCells(m_year, m_month, date_picker_rules::firstWeekday(m_localeName)));
    emit monthChanged();
}

using namespace date_picker_rules;

// The namespace is spelled out because the plain name would find this method instead of the free
// function.
QString DatePickerRules::rangeFirst(const QString &fixedFirst, const QString &today) const {
    return date_picker_rules::dayText(date_picker_rules::rangeFirst(parseDay(fixedFirst), parseDay(today)));
}

// A day the month does not have, such as 31 April, makes an invalid QDate and is not selectable.
bool DatePickerRules::isSelectable(int year, int month, int day, const QString &first, const QString &last) const {
    return date_picker_rules::isSelectable(QDate(year, month, day), parseDay(first), parseDay(last));
}

bool DatePickerRules::monthHasSelectable(int year, int month, const QString &first, const QString &last) const {
    return date_picker_rules::monthHasSelectable(year, month, parseDay(first), parseDay(last));
}

QString DatePickerRules::clampDay(const QString &initial, const QString &first, const QString &last) const {
    return date_picker_rules::dayText(date_picker_rules::clampDay(parseDay(initial), parseDay(first), parseDay(last)));
}

// Falls back to the current year for an unreadable text; monthOf does so on the same condition, so
// the two together name one month.
int DatePickerRules::yearOf(const QString &day) const {
    const QDate d = parseDay(day);
    return d.isValid() ? d.year() : QDate::currentDate().year();
}

int DatePickerRules::monthOf(const QString &day) const {
    const QDate d = parseDay(day);
    return d.isValid() ? d.month() : QDate::currentDate().month();
}
