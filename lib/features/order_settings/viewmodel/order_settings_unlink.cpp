// Unlinking the customer of the order in hand, kept apart from the other order actions.
#include "order_settings_viewmodel.h"
#include "task_helpers.h"

#include <QPointer>

#include "app_viewmodel.h"
#include "lang.h"
#include "order_settings_service.h"
#include "order_viewmodel.h"
#include "table_category_viewmodel.h"

namespace {
using task_helpers::detach;
} // namespace

// Dine-in asks the server and then reloads the table; takeaway changes the order held in memory
// and hands the list back to the order store. In other modes only the loading flags are lowered.
QCoro::Task<> OrderSettingsViewModel::unlinkCustomer() {
    QPointer<OrderSettingsViewModel> self(this);
    auto *app = ServiceLocator::get<AppViewModel>();
    const QString mode = app ? app->mode() : QString();

    if (mode == QLatin1String("dineIn")) {
        setIsLoading(true);
        setIsServiceRequestLoading(true);
        auto *tables = ServiceLocator::get<TableCategoryViewModel>();
        const QString tableId = tables ? tables->selectedTable() : QString();
        OrderModelPtr order;
        if (tables && tables->selectedTableData()) order = tables->selectedTableData()->dineInOrder;
        // Both ids must be known and non-empty; otherwise no request is sent and the flags simply
        // fall.
        if (order && order->id && !order->id->isEmpty() && !tableId.isEmpty()) {
            const QString orderId = *order->id;
            const bool unlinked = co_await m_service->unlinkCustomer(orderId, tableId);
            if (!self) co_return;
            // The customer stays shown as linked, as the server still holds it.
            if (!unlinked && app) app->postNotice(Lang::instance().error_action(), QStringLiteral("error"), 4000);
            // The store is looked up again because the wait may have outlasted the earlier
            // pointer. The reload runs after a failure too, so the screen shows what the server
            // holds.
            if ((tables = ServiceLocator::get<TableCategoryViewModel>())) detach(tables->getTableById());
        }
    } else if (mode == QLatin1String("Takeaway")) {
        auto *orders = ServiceLocator::get<OrderViewModel>();
        if (orders && !orders->currentTakeawayOrders().empty()) {
            const OrderModelPtr order = orders->currentTakeawayOrders().front();
            // The pointer refers to the order in the store's list, so clearing it here changes the
            // list passed back below.
            order->customerId.reset();
            order->customer.reset();
            detach(orders->setCurrentTakeawayOrders(orders->currentTakeawayOrders()));
        }
    }
    setIsLoading(false);
    setIsServiceRequestLoading(false);
}

void OrderSettingsViewModel::startUnlinkCustomer() { detach(unlinkCustomer()); }
