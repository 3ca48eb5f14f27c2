/*
 * Gives QML one object to read the current takeaway order from and to send changes through. It
 * keeps no copy: each getter looks up the stores again and takes the front order of the order
 * store's list. Signals from the order, settings and app stores are merged into a single
 * changed(), on which the bindings read their values again. Actions go the other way, to the store
 * concerned, and return no result, so a screen sees the effect through the next changed().
 */
#include "takeaway_order_facts.h"
#include "task_helpers.h"

#include <QVariantMap>

#include "app_viewmodel.h"
#include "format_helpers.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"
#include "takeaway_info_rules.h"

namespace {
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }
OrderSettingsViewModel *settings() { return ServiceLocator::get<OrderSettingsViewModel>(); }

// Null when the order store is missing or its list is empty; callers test for that before reading.
// Only the first order of the list counts as current.
OrderModelPtr currentOrder() {
    auto *o = orders();
    return o && !o->currentTakeawayOrders().empty() ? o->currentTakeawayOrders().front() : nullptr;
}

using task_helpers::detach;
} // namespace

// Each property shares the one signal, so a new getter that depends on another store signal needs
// that signal connected here, or its bindings go stale.
TakeawayOrderFacts::TakeawayOrderFacts(QObject *parent) : QObject(parent) {
    const auto update = [this] { emit changed(); };
    // Connections are made only to stores found at construction. The getters look again on each
    // call, but a store registered later would not trigger changed().
    if (auto *o = orders()) {
        connect(o, &OrderViewModel::currentTakeawayOrdersChanged, this, update);
        connect(o, &OrderViewModel::loadingOrderChanged, this, update);
        connect(o, &OrderViewModel::isLoadingChanged, this, update);
    }
    if (auto *s = settings()) connect(s, &OrderSettingsViewModel::isServiceRequestLoadingChanged, this, update);
    // These two matter to orderTypes, whose entries come from the initial data and whose texts
    // depend on the language.
    if (auto *a = app()) {
        connect(a, &AppViewModel::initialDataChanged, this, update);
        connect(a, &AppViewModel::langIdChanged, this, update);
    }
}

bool TakeawayOrderFacts::hasOrder() const { return currentOrder() != nullptr; }
bool TakeawayOrderFacts::settingsLoading() const { return settings() && settings()->isServiceRequestLoading(); }
bool TakeawayOrderFacts::headerBusy() const { return settingsLoading() || (orders() && orders()->loadingOrder()); }

bool TakeawayOrderFacts::hasTakeAwayData() const {
    const auto o = currentOrder();
    return o && o->takeAwayData;
}
// Two kinds of nothing: a null string without an order, and "-" when an order exists but lacks the
// fact. The number and total getters follow the same split.
QString TakeawayOrderFacts::callName() const {
    const auto o = currentOrder();
    return o ? takeaway_info::callNameText(*o) : QString();
}
QString TakeawayOrderFacts::orderNumber() const {
    const auto o = currentOrder();
    return o ? takeaway_info::orderNumberText(*o) : QString();
}
QString TakeawayOrderFacts::dailyNumber() const {
    const auto o = currentOrder();
    return o ? takeaway_info::dailyNumberText(*o) : QString();
}
int TakeawayOrderFacts::productCount() const {
    const auto o = currentOrder();
    return o ? takeaway_info::productCount(*o) : 0;
}
// Not the opposite of hasComments: an order whose comments are "" is neither absent nor commented,
// so both return false.
bool TakeawayOrderFacts::commentsAbsent() const {
    const auto o = currentOrder();
    return !o || !o->comments;
}
QString TakeawayOrderFacts::comments() const {
    const auto o = currentOrder();
    return o ? o->comments.value_or(QString()) : QString();
}
bool TakeawayOrderFacts::hasComments() const {
    const auto o = currentOrder();
    return o && takeaway_info::hasComments(*o);
}
QString TakeawayOrderFacts::total() const {
    const auto o = currentOrder();
    return o ? takeaway_info::totalText(*o) : QString();
}
// The rule's "none" becomes a null string here, as a QString property cannot carry an optional.
QString TakeawayOrderFacts::struckTotal() const {
    const auto o = currentOrder();
    return o ? takeaway_info::struckTotalText(*o).value_or(QString()) : QString();
}
bool TakeawayOrderFacts::hasCustomer() const {
    const auto o = currentOrder();
    return o && o->customer;
}
bool TakeawayOrderFacts::customerIsCompany() const {
    const auto o = currentOrder();
    return o && o->customer && o->customer->isCompany;
}
QString TakeawayOrderFacts::customerName() const {
    const auto o = currentOrder();
    return o ? takeaway_info::customerName(*o) : QString();
}
// Without an order this is false, although the rule itself would accept an order that has no paid
// amount.
bool TakeawayOrderFacts::offersLifecycle() const {
    const auto o = currentOrder();
    return o && takeaway_info::offersLifecycle(*o);
}

QVariantList TakeawayOrderFacts::orderTypes() const {
    QVariantList out;
    auto *a = app();
    // A missing app store, missing initial data or missing type list gives an empty list, so a
    // repeater over it simply draws nothing.
    if (!a || !a->initialData() || !a->initialData()->orderTypes) return out;
    for (const auto &type : *a->initialData()->orderTypes) {
        QVariantMap entry;
        // A type without an id is still listed, with an empty one, so entries stay in step with
        // the source list.
        entry.insert(QStringLiteral("id"), type.id.value_or(QString()));
        entry.insert(QStringLiteral("text"), string_helper::getLangText(type.text, a->langId()));
        out.push_back(entry);
    }
    return out;
}

void TakeawayOrderFacts::clearComments() {
    if (auto *s = settings()) s->startUpdateOrderComments(QStringLiteral(""));
}

void TakeawayOrderFacts::unlinkCustomer() {
    if (auto *s = settings()) s->startUnlinkCustomer();
}

// The id is forwarded unchecked; it is expected to be one of the ids that orderTypes hands out.
void TakeawayOrderFacts::chooseOrderType(const QString &orderTypeId) {
    if (auto *o = orders()) o->startUpdateTakeawayOrderType(orderTypeId);
}

void TakeawayOrderFacts::dropOrder() {
    if (auto *o = orders()) o->startResetCurrentTakeawayOrders();
}

void TakeawayOrderFacts::destroyOrder() {
    if (auto *o = orders()) o->startDestroyTakeawayOrder();
}

void TakeawayOrderFacts::abandonOrder() {
    if (auto *o = orders()) o->startAbandonTakeawayOrder();
}
