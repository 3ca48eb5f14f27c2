#pragma once
// The rules of the shared day picker, so that its QML only lays out: which days may be chosen, which months
// can be shown, the month title and the day text handed back. Days travel as "yyyy-MM-dd" texts (the form
// the stores send); months are 1 to 12 here, whereas Qt Quick's MonthGrid counts them from 0.

#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include "app_export.h"
#include "record_list_model.h"

namespace date_picker_rules {

// "yyyy-MM-dd": the year as a plain number, month and day always two digits.
APP_EXPORT QString dayText(const QDate &day);
// The day of such a text; an invalid date for anything else.
APP_EXPORT QDate parseDay(const QString &text);

// The first day a picker offers: the fixed first day, or today when the clock is before it, so that the
// range is never empty.
APP_EXPORT QDate rangeFirst(const QDate &fixedFirst, const QDate &today);

// Whether `day` lies within [first, last]; an invalid bound does not restrict.
APP_EXPORT bool isSelectable(const QDate &day, const QDate &first, const QDate &last);

// Whether any day of the month (`month` 1..12) lies within [first, last].
APP_EXPORT bool monthHasSelectable(int year, int month, const QDate &first, const QDate &last);

// The day to show first: `initial` moved into [first, last].
APP_EXPORT QDate clampDay(const QDate &initial, const QDate &first, const QDate &last);

// The picker's locale name for a language code: the code, "_" and the code in capitals ("el_EL"); "el" when
// no code is given.
APP_EXPORT QString pickerLocale(const QString &langCode);

// The month heading, e.g. "March 2025", in the locale's stand-alone month name.
APP_EXPORT QString monthTitle(int year, int month, const QString &localeName);

// The weekday a locale's weeks start on (1 = Monday ... 7 = Sunday, as QDate counts them).
APP_EXPORT int firstWeekday(const QString &localeName);

// The grid of a month (`month` 1..12) in weeks of seven columns, the first column being `firstWeekday`:
// 0 for a cell before the 1st or after the last day, else the day of the month. The 1st stands under the
// weekday QDate gives it; the grid ends with the week of the last day.
APP_EXPORT std::vector<int> monthCells(int year, int month, int firstWeekday);

// The short weekday names of the grid's columns, from `firstWeekday` on.
APP_EXPORT QStringList weekdayNames(const QString &localeName, int firstWeekday);

} // namespace date_picker_rules

// The cells of the month a picker shows, for its grid: `day` is 0 for an empty cell.
class APP_EXPORT MonthDaysModel : public RecordListModel<int> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY monthChanged)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY monthChanged)
    Q_PROPERTY(QString localeName READ localeName WRITE setLocaleName NOTIFY monthChanged)
    Q_PROPERTY(QStringList weekdays READ weekdays NOTIFY monthChanged)

public:
    enum Role { DayRole = Qt::UserRole + 1, DayTextRole };
    explicit MonthDaysModel(QObject *parent = nullptr);

    int year() const { return m_year; }
    void setYear(int year);
    int month() const { return m_month; }
    void setMonth(int month);
    QString localeName() const { return m_localeName; }
    void setLocaleName(const QString &name);
    QStringList weekdays() const;

signals:
    void monthChanged();

private:
    void rebuild();

    int m_year = 0;
    int m_month = 0;
    QString m_localeName;
};

class APP_EXPORT DatePickerRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString today() const { return date_picker_rules::dayText(QDate::currentDate()); }
    Q_INVOKABLE QString dayText(int year, int month, int day) const {
        return date_picker_rules::dayText(QDate(year, month, day));
    }
    Q_INVOKABLE QString rangeFirst(const QString &fixedFirst, const QString &today) const;
    Q_INVOKABLE bool isSelectable(int year, int month, int day, const QString &first, const QString &last) const;
    Q_INVOKABLE bool monthHasSelectable(int year, int month, const QString &first, const QString &last) const;
    Q_INVOKABLE QString clampDay(const QString &initial, const QString &first, const QString &last) const;
    // The year and month (1..12) of a day text, for the grid's first month.
    Q_INVOKABLE int yearOf(const QString &day) const;
    Q_INVOKABLE int monthOf(const QString &day) const;
    Q_INVOKABLE QString pickerLocale(const QString &langCode) const { return date_picker_rules::pickerLocale(langCode); }
    Q_INVOKABLE QString monthTitle(int year, int month, const QString &localeName) const {
        return date_picker_rules::monthTitle(year, month, localeName);
    }
};
