/*
 * Holds the data behind a customer panel: the summary fetched for one customer id, the title and
 * text rows built from it, and the flags that say whether a fetch is due, running or finished. A
 * new id, component completion and the settings store's refresh flag lead to fetch(), which lets
 * one run() go at a time. When run() has its result it checks that the id is still the one it
 * asked for, then stores the summary, rebuilds the rows and emits changed, the notify signal of
 * the derived properties.
 */
#include "customer_data_state.h"

#include <QJsonDocument>
#include <QPointer>

#include "app_viewmodel.h"
#include "format_helpers.h"
#include "lang.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"

namespace customer_data {

// The order of the pushes is the order on screen. With an email as the only optional value set,
// the result is three rows: EMAIL, last visit amount and average amount.
std::vector<Row> rows(const CustomerOrderModel &summary, const QString &languageCode) {
    std::vector<Row> out;
    const Lang &lang = Lang::instance();
    auto contact = [&out](const QString &title, const std::optional<QString> &value) {
        if (value && !value->isEmpty()) out.push_back({title, *value});
    };
    if (summary.customer) {
        contact(QStringLiteral("EMAIL"), summary.customer->email);
        contact(lang.customer_phone(), summary.customer->phone);
        contact(lang.customer_mobile(), summary.customer->mobile);
    }
    if (summary.lastVisitDTStamp)
        out.push_back({lang.customer_last_visit(),
                       string_helper::formatDate(*summary.lastVisitDTStamp, QStringLiteral("fullDate"), languageCode)});
    if (summary.lastVisitBranchText) out.push_back({lang.customer_branch(), *summary.lastVisitBranchText});
    out.push_back({lang.customer_last_visit_amount(), string_helper::formatCurrency(summary.lastVisitAmount)});
    if (summary.numberOfVisits) out.push_back({lang.customer_total_visits(), QString::number(*summary.numberOfVisits)});
    out.push_back({lang.customer_average_amount(), string_helper::formatCurrency(summary.averageSpentAmount)});
    return out;
}

// Until a fetch has ended this is true whatever the other flags say; after that one flag is
// enough, so (true, false, false, true) shows progress and (true, false, false, false) does not.
bool showsProgress(bool fetchEnded, bool loadingCustomer, bool serviceRequestLoading, bool shouldRefresh) {
    return !fetchEnded || loadingCustomer || serviceRequestLoading || shouldRefresh;
}

} // namespace customer_data

CustomerRowModel::CustomerRowModel(QObject *parent) : RecordListModel(parent) {
    using R = customer_data::Row;
    setRoles({
        {TitleRole, "title", [](const R &r) { return QVariant(r.title); }},
        {TextRole, "text", [](const R &r) { return QVariant(r.text); }},
    }, TextRole);
}

namespace {
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }
OrderSettingsViewModel *settings() { return ServiceLocator::get<OrderSettingsViewModel>(); }
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
} // namespace

CustomerDataState::CustomerDataState(QObject *parent) : QObject(parent), m_rows(new CustomerRowModel(this)) {
    if (auto *o = orders()) connect(o, &OrderViewModel::isLoadingCustomerChanged, this, &CustomerDataState::changed);
    if (auto *s = settings()) {
        connect(s, &OrderSettingsViewModel::isServiceRequestLoadingChanged, this, &CustomerDataState::changed);
        connect(s, &OrderSettingsViewModel::shouldRefreshChanged, this, &CustomerDataState::refreshAsked);
    }
}

void CustomerDataState::setCustomerId(const QString &id) {
    if (id == m_customerId) return;
    m_customerId = id;
    emit customerIdChanged();
    // Before completion only the id is stored, because componentComplete() makes the first fetch.
    if (!m_complete) return;
    // The customer shown so far is not the order's any more: nothing of it stays to be edited.
    m_summary.reset();
    m_rows->setRows({});
    // Without an id there is no result to wait for, so the fetch counts as ended at once.
    m_fetchEnded = id.isEmpty();
    emit changed();
    if (!id.isEmpty()) fetch();
}

// Runs on both edges of the flag: going true starts a fetch, going false, as run() sets it, only
// updates progress. Without the test that reset would ask for yet another fetch.
void CustomerDataState::refreshAsked() {
    emit changed();
    if (auto *s = settings(); s && s->shouldRefresh()) fetch();
}

bool CustomerDataState::progress() const {
    auto *o = orders();
    auto *s = settings();
    return customer_data::showsProgress(m_fetchEnded, o && o->isLoadingCustomer(), s && s->isServiceRequestLoading(),
                                        s && s->shouldRefresh());
}

void CustomerDataState::fetch() {
    if (m_inFlight) {
        // Requests made during one run collapse into this flag, so three refreshes meanwhile lead
        // to one further fetch.
        m_again = true;
        return;
    }
    run();
}

QCoro::Task<> CustomerDataState::run() {
    // The QCoro task runs on after fetch() drops its handle, so this object can be destroyed
    // during the wait; the guard tells whether members may still be touched.
    QPointer<CustomerDataState> self(this);
    m_inFlight = true;
    ++m_fetches;
    emit changed();
    std::optional<CustomerOrderModel> summary;
    // Copied, since m_customerId can change during the wait and is compared with this afterwards.
    const QString id = m_customerId;
    if (auto *o = orders()) {
        summary = co_await o->getOrderCustomer(id);
    }
    // The refresh asked for is served, whether or not the panel still stands.
    if (auto *s = settings()) s->setShouldRefresh(false);
    if (!self) co_return;
    // Cleared before either fetch() below, which would otherwise only set m_again and start
    // nothing.
    m_inFlight = false;
    if (id != m_customerId) {
        // Another customer was linked meanwhile; its fetch follows.
        m_again = false;
        fetch();
        co_return;
    }
    m_summary = std::move(summary);
    m_fetchEnded = true;
    const QString code = app() && app()->defaultLanguage() ? app()->defaultLanguage()->code.value_or(QString()) : QString();
    m_rows->setRows(m_summary ? customer_data::rows(*m_summary, code) : std::vector<customer_data::Row>{});
    emit changed();
    if (m_again) {
        m_again = false;
        fetch();
    }
}

QString CustomerDataState::customerType() const {
    if (!hasCustomer()) return {};
    return m_summary->customer->isCompany ? QStringLiteral("company") : QStringLiteral("individual");
}

QVariantMap CustomerDataState::customer() const {
    if (!hasCustomer()) return {};
    // The record as the server wrote it, for the editor to read back.
    const std::string text = m_summary->customer->toJson().dump();
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).toVariant().toMap();
}

// Needs only a summary, not a customer record inside it, so the id can be filled while
// hasCustomer() is false.
QString CustomerDataState::editCustomerId() const { return m_summary ? m_summary->customerId.value_or(QString()) : QString(); }
