// The end of a takeaway order's life: destroyed or abandoned on the server, dropped here, or taken back
// from the held list.
#include "order_viewmodel.h"
#include "task_helpers.h"

#include "app_viewmodel.h"
#include "takeaway_order_state.h"

namespace {
using task_helpers::detach;
} // namespace

QCoro::Task<> OrderViewModel::destroyTakeawayOrder() {
    QPointer<OrderViewModel> self(this);
    setIsLoadingValue(true);
    setIsCalculating(true);
    setIsLoadingOrder(true);
    bool refused = false;
    if (const auto order = currentTakeawayOrder()) {
        const OrderModel sent = *order;
        const bool ok = co_await m_service.destroyTakeAwayOrder(sent);
        if (!self) co_return;
        if (ok) {
            if (currentTakeawayOrder() == order) setCurrentTakeawayOrdersValue({});
            if (auto *t = takeaway()) t->setTotalTakeawayItems(0);
        } else {
            refused = true;
        }
    }
    setIsLoadingValue(false);
    setIsCalculating(false);
    setIsLoadingOrder(false);
    calculateTakeawayItems();
    // The page switch would otherwise be the only sign that the order is still there.
    if (refused) postError();
    if (auto *a = ServiceLocator::get<AppViewModel>()) co_await a->setSelectedIndex(1);
}

QCoro::Task<> OrderViewModel::abandonTakeawayOrder() {
    QPointer<OrderViewModel> self(this);
    const auto unsaved = currentTakeawayOrder();
    if (unsaved && !unsaved->id) {
        // Never reached the server: nothing to cancel there.
        co_await resetCurrentTakeawayOrders();
        co_return;
    }
    setIsLoadingValue(true);
    setIsCalculating(true);
    setIsLoadingOrder(true);
    bool refused = false;
    if (const auto order = currentTakeawayOrder()) {
        const QStringList ids{order->id.value_or(QString())};
        const bool ok = co_await m_service.abandonTakeAwayOrder(ids);
        if (!self) co_return;
        if (ok) {
            if (currentTakeawayOrder() == order) setCurrentTakeawayOrdersValue({});
            if (auto *t = takeaway()) t->setTotalTakeawayItems(0);
        } else {
            refused = true;
        }
    }
    setIsLoadingValue(false);
    setIsCalculating(false);
    setIsLoadingOrder(false);
    calculateTakeawayItems();
    if (refused) postError();
    if (auto *a = ServiceLocator::get<AppViewModel>()) co_await a->setSelectedIndex(1);
}

void OrderViewModel::startDestroyTakeawayOrder() { detach(destroyTakeawayOrder()); }

void OrderViewModel::startAbandonTakeawayOrder() { detach(abandonTakeawayOrder()); }

void OrderViewModel::startResetCurrentTakeawayOrders() { detach(resetCurrentTakeawayOrders()); }
