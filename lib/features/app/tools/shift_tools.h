#pragma once
// The shift tools' rules: what a deposit-keypad key does to the amount, the days the date choice offers, the
// day a pick gives, and the revenue-by-user report a search fills. QML reads the rules as the singleton
// `ShiftTools` and makes one `RevenueByUserState` per opened report.

#include <QDateTime>
#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>
#include <optional>
#include <vector>

#include "app_export.h"
#include "record_list_model.h"
#include "revenue_by_user_model.h"

namespace shift_tools {
// The date choice reaches this many days either side of today.
constexpr int kPickerDays = 356;

// The new text of cents after a key of the deposit keypad, or none when the key changes nothing; capped as
// the payment keypad is (AmountKeypad::kMaxDigits).
APP_EXPORT std::optional<QString> depositKey(const QString &amount, const QString &key);
// Earliest and latest day offered. A daily fiscal report cannot be undone, so it is offered up to today only.
APP_EXPORT QDate firstPickableDay(const QDate &today);
APP_EXPORT QDate lastPickableDay(const QDate &today, bool upToToday);
// A picked day stands for its midnight.
APP_EXPORT QDateTime pickedDay(const QDate &day);

// The column sums in whole cents, in the order total, card, cash, credit, deposit, Iris, tip.
APP_EXPORT std::vector<qint64> revenueTotalsInCents(const std::vector<RevenueByUserModel> &rows);
} // namespace shift_tools

class APP_EXPORT ShiftTools : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The new text, or undefined when the key changes nothing.
    Q_INVOKABLE static QVariant depositKey(const QString &amount, const QString &key);
    Q_INVOKABLE static double depositEuros(const QString &amount);
    Q_INVOKABLE static QString depositLabel(const QString &amount);
    Q_INVOKABLE static QString dayText(const QDateTime &date);
    // Days as the day picker takes them, "yyyy-MM-dd".
    Q_INVOKABLE static QString firstPickableDay();
    Q_INVOKABLE static QString lastPickableDay(bool upToToday);
    Q_INVOKABLE static QString dayOf(const QDateTime &date);
    Q_INVOKABLE static QDateTime pickedDay(const QString &day);
    // The picker's locale from the stored language choice.
    Q_INVOKABLE static QString pickerLocaleName();
};

// The rows of one revenue-by-user answer.
class APP_EXPORT RevenueRowsModel : public RecordListModel<RevenueByUserModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by RevenueByUserState")

public:
    enum Roles {
        NumberOfReceiptRole = Qt::UserRole + 1,
        DateRole,
        UserRole,
        TotalRole,
        CardRole,
        CashRole,
        CreditRole,
        DepositRole,
        IrisRole,
        TipRole,
    };
    explicit RevenueRowsModel(QObject *parent = nullptr);
    void setRows(std::vector<RevenueByUserModel> rows) { resetItems(std::move(rows)); }
    // Re-read the dates after a language change.
    void setLanguageCode(const QString &code);

private:
    QString m_languageCode;
};

// The state of one opened revenue-by-user report: the day asked for, the rows and totals of the answer to the
// latest search, and whether that search still runs.
class APP_EXPORT RevenueByUserState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime selectedDate READ selectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    // False while no answer is shown (none yet, or a failed or empty one).
    Q_PROPERTY(bool hasRows READ hasRows NOTIFY changed)
    Q_PROPERTY(RevenueRowsModel *rows READ rows CONSTANT)
    // The seven sums as currency texts, empty while there are none.
    Q_PROPERTY(QStringList totals READ totals NOTIFY changed)

public:
    explicit RevenueByUserState(QObject *parent = nullptr);

    QDateTime selectedDate() const { return m_selectedDate; }
    bool isLoading() const { return m_isLoading; }
    bool hasRows() const { return m_rows.count() > 0; }
    RevenueRowsModel *rows() { return &m_rows; }
    QStringList totals() const;
    const std::vector<qint64> &totalsInCents() const { return m_totals; }

    Q_INVOKABLE void search();
    Q_INVOKABLE void pickDay(const QString &day);
    void pickDay(const QDate &day);
    Q_INVOKABLE void print();

    // Loads one day; searches are not queued, and only the answer to the latest one is shown.
    QCoro::Task<> getRevenueData(QDateTime date);

signals:
    void selectedDateChanged();
    void changed();

private:
    QDateTime m_selectedDate = QDateTime::currentDateTime();
    RevenueRowsModel m_rows;
    std::vector<qint64> m_totals;
    std::vector<RevenueByUserModel> m_shownRows;
    bool m_isLoading = false;
    quint64 m_generation = 0;
};
