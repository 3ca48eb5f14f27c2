/*
 * Drives the discount sheet on top of the shared order settings store: open() clears the choice
 * and load() asks for the rules, while storeChanged() reads each outcome from the store's flags
 * and either settles or starts the retry timer, which calls load() again. The rules stay in the
 * store; this object keeps only the choice, the failure count and two flags. apply() ends the
 * cycle for good, as nothing sets m_applied back.
 */
#include "order_discount_state.h"
#include "task_helpers.h"

#include "order_settings_viewmodel.h"

namespace order_discount {
// With 1000, 2000 and 10000 the first failure waits 1000, the second 2000, and the third and later
// ones 10000. The empty list has to be caught first, because the clamp needs an upper bound of at
// least 1.
int retryDelay(int failures, const QList<int> &delays) {
    if (delays.isEmpty()) return 0;
    return delays[std::clamp(failures, 1, int(delays.size())) - 1];
}

const QList<int> &defaultRetryDelays() {
    static const QList<int> delays{1000, 2000, 10000};
    return delays;
}
} // namespace order_discount

namespace {
OrderSettingsViewModel *settings() { return ServiceLocator::get<OrderSettingsViewModel>(); }

using task_helpers::detach;
} // namespace

OrderDiscountState::OrderDiscountState(QObject *parent)
    : QObject(parent), m_delays(order_discount::defaultRetryDelays()) {
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &OrderDiscountState::load);
    if (auto *s = settings()) {
        connect(s, &OrderSettingsViewModel::isServiceRequestLoadingChanged, this, &OrderDiscountState::storeChanged);
        connect(s, &OrderSettingsViewModel::discountChanged, this, &OrderDiscountState::storeChanged);
    }
}

void OrderDiscountState::open() {
    m_selected.reset();
    m_selectedIndex = -1;
    emit selectionChanged();
    load();
}

void OrderDiscountState::load() {
    auto *s = settings();
    if (!s || m_applied) return;
    // Set before the request starts, so that a failure reported during the call is already counted
    // as this sheet's own.
    m_asked = true;
    s->startGetDiscounts();
    // A request that ended at once (no server address) counts as failed now.
    storeChanged();
}

void OrderDiscountState::storeChanged() {
    emit changed();
    auto *s = settings();
    if (!s || s->isServiceRequestLoading()) return;
    if (s->hasDiscount()) {
        m_asked = false;
        m_failures = 0;
        m_retry.stop();
        return;
    }
    // No rules and nothing running: the last request failed (or the rules were cleared meanwhile).
    if (m_applied || m_retry.isActive()) return;
    if (m_asked) ++m_failures;
    m_asked = false;
    // The count is still 0 when the rules vanished without a request from here; the first pause is
    // used then.
    m_retry.start(order_discount::retryDelay(std::max(m_failures, 1), m_delays));
}

void OrderDiscountState::setDiscountType(const QString &type) {
    if (type == m_discountType) return;
    m_discountType = type;
    emit discountTypeChanged();
}

bool OrderDiscountState::loading() const { return settings() && settings()->isServiceRequestLoading(); }
bool OrderDiscountState::rulesLoaded() const { return settings() && settings()->hasDiscount(); }
// The rulesLoaded() test guards the read of the discount behind it.
bool OrderDiscountState::noPermission() const { return rulesLoaded() && !settings()->discount()->discountOnTotalOrder; }

bool OrderDiscountState::listShown() const {
    return !loading() && rulesLoaded() && settings()->discount()->discountOnTotalOrder &&
           !settings()->discount()->discountTypes.empty();
}

QStringList OrderDiscountState::texts() const {
    QStringList out;
    if (rulesLoaded())
        for (const auto &d : settings()->discount()->discountTypes) out << d.text;
    return out;
}

void OrderDiscountState::choose(int index) {
    // Only from the list the sheet shows.
    if (!listShown()) return;
    const auto &list = settings()->discount()->discountTypes;
    if (index < 0 || index >= int(list.size())) return;
    // Copied out of the store's list, so the choice outlives the reset of the rules in apply().
    m_selected = list[std::size_t(index)];
    m_selectedIndex = index;
    emit selectionChanged();
}

void OrderDiscountState::apply() {
    auto *s = settings();
    if (!s || !m_selected) return;
    // Must be set before the reset: clearing the rules can signal storeChanged(), which would
    // otherwise schedule a new request.
    m_applied = true;
    m_retry.stop();
    s->startResetDiscounts();
    detach(s->setOrderDiscount(m_discountType, m_selected));
}

QVariantList OrderDiscountState::retryDelays() const {
    QVariantList out;
    for (int d : m_delays) out << d;
    return out;
}

void OrderDiscountState::setRetryDelays(const QVariantList &delays) {
    m_delays.clear();
    for (const auto &d : delays) m_delays << d.toInt();
    // An empty list brings back the default pauses. A timer already running keeps its old pause.
    if (m_delays.isEmpty()) m_delays = order_discount::defaultRetryDelays();
}
