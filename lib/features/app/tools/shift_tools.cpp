/*
 * Computes deposit amounts, pickable days and revenue sums, and runs the searches of the
 * revenue-by-user report. Sums are held in whole cents and turned into euros only for display. A
 * search clears the report, waits for the app view model's answer, then fills rows and totals
 * together. Searches may overlap, so a shared generation counter decides whose answer counts. The
 * rows, totals and loading flag share one `changed` signal, sent once they agree with each other.
 */
#include "shift_tools.h"

#include <QLocale>
#include <QPointer>

#include "amount_keypad.h"
#include "app_viewmodel.h"
#include "lang.h"
#include "auth_utils.h"
#include "date_picker_rules.h"
#include "format_helpers.h"
#include "payment_amounts.h"

namespace shift_tools {

std::optional<QString> depositKey(const QString &amount, const QString &key) {
    NumPadOptions options;
    options.hideTotal = true;
    return AmountKeypad::press(amount, key, options);
}

QDate firstPickableDay(const QDate &today) { return today.addDays(-kPickerDays); }

QDate lastPickableDay(const QDate &today, bool upToToday) { return upToToday ? today : today.addDays(kPickerDays); }

// Midnight is in local time; an invalid day gives an invalid result.
QDateTime pickedDay(const QDate &day) { return QDateTime(day, QTime(0, 0)); }

std::vector<qint64> revenueTotalsInCents(const std::vector<RevenueByUserModel> &rows) {
    // There are seven sums even without rows, so a caller that wants none for an empty report must
    // check for that itself.
    std::vector<qint64> sums(7, 0);
    for (const RevenueByUserModel &row : rows) {
        // The order here is the order of the sums, and so of the texts QML receives. A new column
        // also needs the two sevens changed.
        const std::optional<double> amounts[] = {row.totalAmount,   row.cardAmount, row.cashAmount, row.creditAmount,
                                                 row.depositAmount, row.irisAmount, row.tipAmount};
        // Each amount becomes cents before it is added, so 0.10 and 0.20 make 30 with no binary
        // fraction building up. An absent amount counts as 0.
        for (size_t i = 0; i < 7; ++i) sums[i] = payment_amounts::addCents(sums[i], payment_amounts::toCents(amounts[i].value_or(0.0)));
    }
    return sums;
}

} // namespace shift_tools

// ---- ShiftTools -----------------------------------------------------------------------------------------------

QVariant ShiftTools::depositKey(const QString &amount, const QString &key) {
    const auto next = shift_tools::depositKey(amount, key);
    // Only "no change" becomes undefined; an emptied amount is still a text.
    return next ? QVariant(*next) : QVariant();
}

double ShiftTools::depositEuros(const QString &amount) { return payment_amounts::centsToEuros(amount); }

QString ShiftTools::depositLabel(const QString &amount) {
    return string_helper::formatCurrency(payment_amounts::centsToEuros(amount));
}

// This form is for display; the day picker's functions use another one. An invalid date gives an
// empty text.
QString ShiftTools::dayText(const QDateTime &date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

QString ShiftTools::firstPickableDay() {
    // Today is read at each call, so a caller that keeps the text past midnight keeps the old
    // limit.
    return date_picker_rules::dayText(shift_tools::firstPickableDay(QDate::currentDate()));
}

QString ShiftTools::lastPickableDay(bool upToToday) {
    return date_picker_rules::dayText(shift_tools::lastPickableDay(QDate::currentDate(), upToToday));
}

QString ShiftTools::dayOf(const QDateTime &date) { return date_picker_rules::dayText(date.date()); }

QDateTime ShiftTools::pickedDay(const QString &day) {
    return shift_tools::pickedDay(date_picker_rules::parseDay(day));
}

QString ShiftTools::pickerLocaleName() {
    return date_picker_rules::pickerLocale(auth_utils::getLang().code.value_or(QString()));
}

// ---- RevenueRowsModel -----------------------------------------------------------------------------------------

RevenueRowsModel::RevenueRowsModel(QObject *parent) : RecordListModel(parent) {
    using string_helper::formatCurrency;
    // Makes the getter for one money column. The member pointer is captured by value because the
    // getter outlives this call.
    auto money = [](std::optional<double> RevenueByUserModel::*field) {
        return [field](const RevenueByUserModel &r) { return QVariant(formatCurrency((r.*field).value_or(0.0))); };
    };
    setRoles({
        {NumberOfReceiptRole, "numberOfReceipt",
         [](const RevenueByUserModel &r) { return QVariant(QString::number(r.numberOfReceipt.value_or(0))); }},
        {DateRole, "date",
         [this](const RevenueByUserModel &r) {
             // Reads the language code when the cell is asked for, so `setLanguageCode` need not
             // set the roles again.
             return QVariant(string_helper::formatDate(r.date.value_or(QString()), QStringLiteral("dayOnly"),
                                                       m_languageCode));
         }},
        {UserRole, "user",
         [](const RevenueByUserModel &r) {
             return QVariant(r.lastName.value_or(QString()) + QLatin1Char(' ') + r.firstName.value_or(QString()));
         }},
        {TotalRole, "total", money(&RevenueByUserModel::totalAmount)},
        {CardRole, "card", money(&RevenueByUserModel::cardAmount)},
        {CashRole, "cash", money(&RevenueByUserModel::cashAmount)},
        {CreditRole, "credit", money(&RevenueByUserModel::creditAmount)},
        {DepositRole, "deposit", money(&RevenueByUserModel::depositAmount)},
        {IrisRole, "iris", money(&RevenueByUserModel::irisAmount)},
        {TipRole, "tip", money(&RevenueByUserModel::tipAmount)},
    });
}

void RevenueRowsModel::setLanguageCode(const QString &code) {
    if (m_languageCode == code) return;
    m_languageCode = code;
    // The dates are the only cells that depend on the code, so the other columns are left alone.
    refresh({DateRole});
}

// ---- RevenueByUserState ---------------------------------------------------------------------------------------

RevenueByUserState::RevenueByUserState(QObject *parent) : QObject(parent) {}

QStringList RevenueByUserState::totals() const {
    QStringList texts;
    for (qint64 cents : m_totals) texts << string_helper::formatCurrency(double(cents) / 100.0);
    return texts;
}

// Until a day is picked this is the moment the report was created; afterwards it is the picked
// day's midnight.
void RevenueByUserState::search() { getRevenueData(m_selectedDate); }

void RevenueByUserState::pickDay(const QString &day) { pickDay(date_picker_rules::parseDay(day)); }

void RevenueByUserState::pickDay(const QDate &day) {
    // Also catches unreadable text from the overload above, before a running search or the shown
    // rows are disturbed.
    if (!day.isValid()) return;
    const QDateTime picked = shift_tools::pickedDay(day);
    // The coroutine runs at once up to its first wait, so `changed` goes out while `selectedDate`
    // still holds the former day. The new day is therefore passed as an argument.
    getRevenueData(picked);
    m_selectedDate = picked;
    emit selectedDateChanged();
}

void RevenueByUserState::print() {
    if (auto *app = ServiceLocator::get<AppViewModel>()) app->startPrintRevenueByUser(m_selectedDate);
}

// The date is taken by value because a reference could dangle once the coroutine waits.
QCoro::Task<> RevenueByUserState::getRevenueData(QDateTime date) {
    // The report may be closed during the wait; this pointer then turns null and the members are
    // not touched.
    QPointer<RevenueByUserState> self(this);
    auto *app = ServiceLocator::get<AppViewModel>();
    // If search 2 starts while search 1 waits, the counter stands at 2, and the answer to 1 no
    // longer matches.
    const quint64 generation = ++m_generation;
    // What a failed search puts back: the rows shown before it.
    if (!m_isLoading) m_shownRows = m_rows.items();
    // The rows were saved above only if no search was running: during one they are already
    // cleared, and saving them again would lose the good copy.
    m_totals.clear();
    m_rows.setRows({});
    m_isLoading = true;
    emit changed();
    auto task = app->revenueByUser(date);
    auto rows = co_await std::move(task);
    // A later search has cleared the rows and waits for its own answer: this older one is shown no more.
    if (!self || generation != m_generation) co_return;
    if (!rows) {
        // "The server is down" must not read as "no revenue that day".
        rows = std::move(m_shownRows);
        app->postNotice(Lang::instance().error_action(), QStringLiteral("error"), 4000);
    }
    m_shownRows.clear();
    // Must come before the rows are moved into the model below. An empty answer gives no totals
    // rather than seven zeros, and after a failure the sums are worked out again from the restored
    // rows.
    m_totals = rows->empty() ? std::vector<qint64>{} : shift_tools::revenueTotalsInCents(*rows);
    // Set before the rows so that their dates are first read in the current language.
    if (app->defaultLanguage()) m_rows.setLanguageCode(app->defaultLanguage()->code.value_or(QString()));
    m_rows.setRows(std::move(*rows));
    // Only the latest search gets this far, so an outdated answer cannot end the loading state
    // early.
    m_isLoading = false;
    emit changed();
}
