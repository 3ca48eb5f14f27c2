#pragma once
// What the takeaway order screen shows and offers, worked out from the current takeaway order and the
// stores' flags.

#include <QString>
#include <optional>

#include "app_export.h"
#include "order_model.h"

namespace takeaway_order {

enum class View { Empty, Loading, OnHold, Lines };

struct ViewInputs {
    bool orderLoading = false;    // OrderViewModel.isLoading or loadingOrder
    bool settingsLoading = false; // an order action runs
    bool hasOrder = false;
    bool hasLines = false;
    bool showOnHold = false;
};
// The first rule that applies: nothing to show, the loader, no lines, the call-name form, the lines.
APP_EXPORT View view(const ViewInputs &in);

// Footer amounts. The amount due reads 0 while any card-payment status is set, while the order is priced,
// and while the order has no remaining price or no total at all.
APP_EXPORT double orderTotal(const OrderModel &order);
APP_EXPORT double orderDue(const OrderModel &order, bool cardPaymentStatusSet, bool isCalculating);
APP_EXPORT double paid(const OrderModel &order);

// HOLD saves a recalled order (one with an id) again under its call name; every other order (also one called
// "PENDING", or one named by a linked customer) is held for the first time.
APP_EXPORT bool isReHold(const OrderModel &order);
// The linked customer's "last first" name, held at once; none when the call-name form must ask.
APP_EXPORT std::optional<QString> customerCallName(const OrderModel &order);

// A second hold or payment must not start while one is under way: HOLD waits for a hold and for the
// store's loading, and neither button is offered while a card payment waits at the terminal or for its
// manual confirmation.
APP_EXPORT bool holdEnabled(bool isHolding, bool orderLoading, bool cardPaymentBusy);
APP_EXPORT bool paymentEnabled(bool isHolding, bool cardPaymentBusy);

} // namespace takeaway_order
