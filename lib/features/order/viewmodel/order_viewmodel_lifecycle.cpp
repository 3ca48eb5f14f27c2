// The end of a takeaway order's life: destroyed or abandoned on the server, dropped here, or taken back
// from the held list.
#include "order_viewmodel.h"
#include "task_helpers.h"

#include "app_viewmodel.h"
#include "takeaway_order_state.h"

namespace {
using task_helpers::detach;
} // namespace

void OrderViewModel::beginTakeawayEnd() {
    setIsLoadingValue(true);
    setIsCalculating(true);
    setIsLoadingOrder(true);
}

void OrderViewModel::finishTakeawayEnd(const OrderModelPtr &order, bool accepted) {
    if (order && accepted) {
        if (currentTakeawayOrder() == order) setCurrentTakeawayOrdersValue({});
        if (auto *t = takeaway()) t->setTotalTakeawayItems(0);
    }
    setIsLoadingValue(false);
    setIsCalculating(false);
    setIsLoadingOrder(false);
    calculateTakeawayItems();
    // The page switch would otherwise be the only sign that the order is still there.
    if (order && !accepted) postError();
}

QCoro::Task<> OrderViewModel::destroyTakeawayOrder() {
    QPointer<OrderViewModel> self(this);
    beginTakeawayEnd();
    const auto order = currentTakeawayOrder();
    bool ok = true;
    if (order) {
        const OrderModel sent = *order;
        ok = co_await m_service.destroyTakeAwayOrder(sent);
        if (!self) co_return;
    }
    finishTakeawayEnd(order, ok);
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
    beginTakeawayEnd();
    const auto order = currentTakeawayOrder();
    bool ok = true;
    if (order) {
        const QStringList ids{order->id.value_or(QString())};
        ok = co_await m_service.abandonTakeAwayOrder(ids);
        if (!self) co_return;
    }
    finishTakeawayEnd(order, ok);
    if (auto *a = ServiceLocator::get<AppViewModel>()) co_await a->setSelectedIndex(1);
}

void OrderViewModel::startDestroyTakeawayOrder() { detach(destroyTakeawayOrder()); }

void OrderViewModel::startAbandonTakeawayOrder() { detach(abandonTakeawayOrder()); }

void OrderViewModel::startResetCurrentTakeawayOrders() { detach(resetCurrentTakeawayOrders()); }
