/*
 * Joins the takeaway order screen to the app's view models. The panel keeps no copy of the order:
 * each getter and each action looks up the first current takeaway order again, and the decisions
 * themselves are left to takeaway_order and order_panel. Store signals lead to rebuild(), which
 * refreshes the row model and emits changed(), so that QML reads the properties again. Taps and
 * swipes go the other way, into store calls whose effects come back through those same signals.
 */
#include "takeaway_order_panel.h"
#include "task_helpers.h"

#include "app_viewmodel.h"
#include "format_helpers.h"
#include "lang.h"
#include "logger.h"
#include "order_panel_rules.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"
#include "payment_viewmodel.h"
#include "product_category_viewmodel.h"
#include "snack_message_model.h"
#include "takeaway_order_rules.h"

namespace {
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }
PaymentViewModel *payments() { return ServiceLocator::get<PaymentViewModel>(); }

// The panel works on the front order only. Null means that there is no order store or that its
// list is empty, so callers test the result before using it.
OrderModelPtr currentOrder() {
    auto *o = orders();
    return o && !o->currentTakeawayOrders().empty() ? o->currentTakeawayOrders().front() : nullptr;
}

// Finds a line of the current order by its cart id, returning the first match. It returns null
// when the order has no such line, which the tap and swipe handlers treat as nothing to do.
OrderProductModelPtr lineOf(const QString &cartId) {
    const auto order = currentOrder();
    if (!order || !order->orderProducts) return nullptr;
    for (const auto &line : *order->orderProducts)
        if (line->cartId == cartId) return line;
    return nullptr;
}

// Covers both loading flags of the store, whereas rebuild() holds back the rows for isLoading()
// alone.
bool orderLoading() { return orders() && (orders()->isLoading() || orders()->loadingOrder()); }

// Only these two statuses block the HOLD and PAYMENT buttons. orderDue() is stricter: there, any
// status that is set makes the amount read 0.
bool cardPaymentBusy() {
    auto *p = payments();
    return p && p->cardPaymentStatus() &&
           (*p->cardPaymentStatus() == CardPaymentEnum::pending || *p->cardPaymentStatus() == CardPaymentEnum::payManually);
}

using task_helpers::detach;
} // namespace

// Every signal is wired to the same rebuild, because the properties share the one changed()
// notifier. Passing this as the context object ends the connections when the panel is destroyed.
// Connections are made only here, so a view model that the locator cannot supply at this point
// stays unconnected for the life of the panel.
TakeawayOrderPanel::TakeawayOrderPanel(QObject *parent) : QObject(parent), m_rows(new OrderLineListModel(this)) {
    const auto update = [this] { rebuild(); };
    if (auto *o = orders()) {
        connect(o, &OrderViewModel::currentTakeawayOrdersChanged, this, update);
        connect(o, &OrderViewModel::isLoadingChanged, this, update);
        connect(o, &OrderViewModel::loadingOrderChanged, this, update);
        connect(o, &OrderViewModel::isCalculatingChanged, this, update);
        connect(o, &OrderViewModel::showOnHoldChanged, this, update);
        connect(o, &OrderViewModel::isHoldingChanged, this, update);
        connect(o, &OrderViewModel::loadItemPriceChanged, this, update);
    }
    if (auto *s = ServiceLocator::get<OrderSettingsViewModel>()) {
        connect(s, &OrderSettingsViewModel::isLoadingChanged, this, update);
        connect(s, &OrderSettingsViewModel::isServiceRequestLoadingChanged, this, update);
    }
    if (auto *p = payments()) connect(p, &PaymentViewModel::cardPaymentStatusChanged, this, update);
    if (auto *c = ServiceLocator::get<ProductCategoryViewModel>())
        connect(c, &ProductCategoryViewModel::productListChanged, this, update);
    if (auto *a = app()) {
        connect(a, &AppViewModel::modeChanged, this, update);
        // holdLabel() is built from the current language, so a language switch has to announce
        // changed() as well.
        connect(a, &AppViewModel::langIdChanged, this, update);
        connect(a, &AppViewModel::initialDataChanged, this, update);
    }
}

// QML calls this once the element's initial properties are set. The reload comes first and the
// explicit rebuild second, so the rows and properties are refreshed even if the reload emits no
// signal.
void TakeawayOrderPanel::componentComplete() {
    if (auto *o = orders()) o->reloadTakeawayOrders();
    rebuild();
}

void TakeawayOrderPanel::rebuild() {
    // Rows are built only while the store is not loading, as the lines may be replaced meanwhile.
    const auto order = currentOrder();
    // While the store loads, the previous rows stay in the model, but changed() below is still
    // emitted so that view() can switch to the loader. The isLoadingChanged connection brings
    // control back here to fill the rows once loading ends.
    if (!(orders() && orders()->isLoading())) {
        auto *catalogue = ServiceLocator::get<ProductCategoryViewModel>();
        // Rows also need the product list. Without it the model is emptied, and productListChanged
        // triggers another attempt.
        if (order && order->orderProducts && catalogue && catalogue->hasProductList())
            m_rows->setLines(*order->orderProducts);
        else
            m_rows->setLines({});
    }
    emit changed();
}

QString TakeawayOrderPanel::view() const {
    const auto order = currentOrder();
    auto *settings = ServiceLocator::get<OrderSettingsViewModel>();
    takeaway_order::ViewInputs in;
    in.orderLoading = orderLoading();
    in.settingsLoading = settings && (settings->isLoading() || settings->isServiceRequestLoading());
    in.hasOrder = order != nullptr;
    in.hasLines = order && order->orderProducts && !order->orderProducts->empty();
    in.showOnHold = orders() && orders()->showOnHold();
    // The switch has no default, so compilers that check enum switches can report a View value
    // added later. Lines leaves through the break to the final return, which gives every path a
    // value.
    switch (takeaway_order::view(in)) {
    case takeaway_order::View::Empty: return QStringLiteral("empty");
    case takeaway_order::View::Loading: return QStringLiteral("loading");
    case takeaway_order::View::OnHold: return QStringLiteral("onHold");
    case takeaway_order::View::Lines: break;
    }
    return QStringLiteral("lines");
}

double TakeawayOrderPanel::orderTotal() const {
    const auto order = currentOrder();
    return order ? takeaway_order::orderTotal(*order) : 0.0;
}

double TakeawayOrderPanel::orderDue() const {
    const auto order = currentOrder();
    if (!order) return 0.0;
    // The test is whether a status exists, not which one it is, so a finished or failed card
    // payment also keeps the due amount at 0 until the status is cleared.
    const bool cardStatus = payments() && payments()->cardPaymentStatus().has_value();
    return takeaway_order::orderDue(*order, cardStatus, orders() && orders()->isCalculating());
}

double TakeawayOrderPanel::paid() const {
    const auto order = currentOrder();
    return order ? takeaway_order::paid(*order) : 0.0;
}

QString TakeawayOrderPanel::discountPriceText() const {
    const auto order = currentOrder();
    return string_helper::formatCurrency(order ? order->totalDiscountAmount.value_or(0.0) : 0.0);
}

bool TakeawayOrderPanel::isReHold() const {
    const auto order = currentOrder();
    return order && takeaway_order::isReHold(*order);
}

QString TakeawayOrderPanel::holdLabel() const {
    const Lang &lang = Lang::current();
    return isReHold() ? QStringLiteral(" ") + lang.action_hold() : QStringLiteral(" ") + lang.takeaway_hold() + QStringLiteral(" ");
}

bool TakeawayOrderPanel::holdEnabled() const {
    return takeaway_order::holdEnabled(orders() && orders()->isHolding(), orderLoading(), cardPaymentBusy());
}

// Unlike holdEnabled(), this ignores order loading: with loadingOrder set and nothing else under
// way, PAYMENT stays enabled while HOLD does not.
bool TakeawayOrderPanel::paymentEnabled() const {
    return takeaway_order::paymentEnabled(orders() && orders()->isHolding(), cardPaymentBusy());
}

void TakeawayOrderPanel::hold() {
    auto *o = orders();
    const auto order = currentOrder();
    // The enabled state is tested again here because QML can invoke this method whatever the
    // button shows, and a second hold must not start during the first.
    if (!o || !order || !holdEnabled()) return;
    // The order of the tests matters. A recalled order may also have a linked customer, and
    // testing the customer first would send it through setOrderOnHold() as a new hold instead of
    // updating the existing one.
    if (takeaway_order::isReHold(*order)) {
        detach(o->updateOrderOnHold());
        return;
    }
    if (const auto name = takeaway_order::customerCallName(*order)) {
        detach(o->setOrderOnHold(*name));
        return;
    }
    // Nothing is saved yet: the flag makes view() return "onHold" if the order has lines, and
    // saveOnHold() continues from the form.
    o->setShowOnHold(true);
}

void TakeawayOrderPanel::saveOnHold(const QString &callName) {
    auto *o = orders();
    if (!o) return;
    // The hold is started before the form closes, and the lines below do not look at its outcome.
    // The tab change applies only to a mobile app in "Takeaway" mode.
    detach(o->setOrderOnHold(callName));
    closeOnHold();
    if (auto *a = app(); a && a->isMobile() && a->mode() == QLatin1String("Takeaway")) detach(a->setSelectedIndex(1));
}

void TakeawayOrderPanel::closeOnHold() {
    if (auto *o = orders()) o->setShowOnHold(false);
}

void TakeawayOrderPanel::tapRow(const QString &cartId) {
    const auto line = lineOf(cartId);
    // Lines with status 5 do not open the editor, and neither does a cart id that is no longer in
    // the order.
    if (!line || line->orderProductStatus == 5) return;
    emit editorRequested(line->productId.value_or(QString()), cartId);
}

// order_panel picks the action from the line and the app mode, and this method only carries it
// out. The returned flag comes from the same outcome, not from the store call, so the row's
// animation does not wait for the store.
bool TakeawayOrderPanel::swipeRight(const QString &cartId) {
    const auto line = lineOf(cartId);
    auto *o = orders();
    if (!line || !o) return false;
    order_panel::SwipeContext context;
    context.mode = app() ? app()->mode() : QString();
    const auto outcome = order_panel::swipeRight(order_panel::ListKind::List, *line, context);
    const QString productId = line->productId.value_or(QString());
    switch (outcome.action) {
    case order_panel::SwipeAction::CopyTakeaway: o->copyTakeawayProduct(cartId); break;
    case order_panel::SwipeAction::QuickAddSameSize: detach(o->quickAddToCart(productId, line->productSizeId, line->weight)); break;
    // The size is passed as nullopt here, so only the weight is carried over from the swiped line.
    case order_panel::SwipeAction::QuickAddSameWeight: detach(o->quickAddToCart(productId, std::nullopt, line->weight)); break;
    case order_panel::SwipeAction::CopyExisting: detach(o->copyExistingProduct(cartId)); break;
    default: break;
    }
    return outcome.dismissed;
}

bool TakeawayOrderPanel::swipeLeft(const QString &cartId) {
    const auto line = lineOf(cartId);
    auto *o = orders();
    if (!line || !o) return false;
    order_panel::SwipeContext context;
    context.mode = app() ? app()->mode() : QString();
    // The left swipe also hands over the order's total price, which the right swipe leaves unset.
    if (const auto order = currentOrder()) context.takeawayTotal = order->totalPrice;
    const auto outcome = order_panel::swipeLeft(order_panel::ListKind::List, *line, context);
    switch (outcome.action) {
    case order_panel::SwipeAction::Remove: detach(o->removeFromCart(cartId, true)); break;
    // Sent lines are the selection road's, which decides by the mode.
    case order_panel::SwipeAction::RemoveSent: detach(o->removeSelectedFromCart(QStringList{cartId})); break;
    case order_panel::SwipeAction::Refuse:
        if (auto *a = app())
            a->setSnackMessage(SnackMessageModel{.message = Lang::current().error_action(),
                                                 .type = QStringLiteral("error"),
                                                 .duration = 4000});
        break;
    default: break;
    }
    return outcome.dismissed;
}
