/*
 * Carries out the order actions of the settings screens: discounts, guest count, table name,
 * comments, receipt language, cancelling and analysis. A `start...` entry detaches a coroutine,
 * which reads the selected table or takeaway order from the stores, awaits the service and, when a
 * dine-in change succeeds, detaches reloads instead of patching the order itself. Takeaway changes
 * are written straight into the shared order object. The object can be destroyed while a coroutine
 * is suspended, so a `QPointer` taken at the start is tested after an await before any member is
 * used. The two loading flags are shared by the actions, not counted per action.
 */
#include "order_settings_viewmodel.h"
#include "order_settings_stores.h"
#include "task_helpers.h"

#include <QPointer>
#include <QTimer>

#include "app_viewmodel.h"
#include "lang.h"
#include "logger.h"
#include "order_settings_service.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"
#include "table_category_viewmodel.h"

#include <qcorotimer.h>

namespace {
using namespace order_settings_stores;

using task_helpers::detach;

using task_helpers::pause;

// Without an app view model the notice is dropped silently, so no caller has to check for one
// first.
void notify(const QString &message, const QString &type, int duration) {
    if (auto *a = app()) a->postNotice(message, type, duration);
}

// Gives a null string when there is no table store, which callers test with `isNull()` or
// `isEmpty()` before they build a request.
QString selectedTableId() { return tables() ? tables()->selectedTable() : QString(); }

// "10%" -> "0.1", "12.5%" -> "0.125", "100%" -> "1.0"; none when the rest is not a number.
std::optional<QString> percentageFraction(const QString &text) {
    QString digits = text;
    digits.remove(QLatin1Char('%'));
    bool ok = false;
    const double value = digits.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    // Fifteen significant digits keep binary rounding noise out of the text: 7% gives "0.07". A
    // whole result such as "1" gains ".0", but exponent forms such as "1e-05" must stay as they
    // are, since a suffix would make them unreadable as numbers.
    QString out = QString::number(value / 100.0, 'g', 15);
    if (!out.contains(QLatin1Char('.')) && !out.contains(QLatin1Char('e'))) out += QStringLiteral(".0");
    return out;
}
} // namespace

// The customer list model is a QObject child and is deleted with this object, while the service
// belongs to the `unique_ptr`.
OrderSettingsViewModel::OrderSettingsViewModel(QObject *parent)
    : QObject(parent), m_service(std::make_unique<OrderSettingsService>()),
      m_customersModel(new CustomerListModel(this)) {}

// Defined here because the header only forward-declares `OrderSettingsService`, and the
// `unique_ptr` needs the complete type to delete it.
OrderSettingsViewModel::~OrderSettingsViewModel() = default;

// Emits on each call, also when the rules are the same as before, so `hasDiscount` is read again
// after every load or reset.
void OrderSettingsViewModel::setDiscount(std::optional<DiscountModel> discount) {
    m_discount = std::move(discount);
    emit discountChanged();
}

// Flips the flag rather than setting it, so the result depends on the state at the call, and two
// calls in a row cancel out.
void OrderSettingsViewModel::changeRequest() { setIsServiceRequestLoading(!m_isServiceRequestLoading); }

void OrderSettingsViewModel::setType(const QString &) {}

// ---- discounts --------------------------------------------------------------------------------------------

QCoro::Task<> OrderSettingsViewModel::setOrderDiscount(QString kind, std::optional<DiscountTypeModel> selectedDiscount,
                                                       bool remove) {
    // Both flags go up before the mode is known; each path that runs to the end lowers them again
    // at the bottom. The takeaway path reads neither `kind` nor `remove`: there the discount
    // always covers the whole order, and a missing `selectedDiscount` means removal.
    QPointer<OrderSettingsViewModel> self(this);
    setIsServiceRequestLoading(true);
    setIsLoading(true);
    // Read once before the first await, so switching the mode during a request cannot send the
    // rest of the action down the other path.
    const QString currentMode = mode();

    if (currentMode == kDineIn) {
        const OrderModelPtr order = selectedTableOrder();
        const QString tableId = selectedTableId();
        if (order && !tableId.isNull()) {
            const bool wholeOrder = kind == QLatin1String("order");
            // Stays without a value for a whole-order discount. For selected lines it always holds
            // a list, which is empty when nothing is selected or no line matches.
            std::optional<QStringList> lineIds;
            if (!wholeOrder) {
                QStringList collected;
                const QStringList cartIds = orders() ? orders()->selectedCartItems() : QStringList{};
                if (!cartIds.isEmpty() && order->orderProducts) {
                    // Translates cart ids into order line ids, in the order of the selection. The
                    // first line with a matching cart id wins, and a cart id without a line is
                    // skipped.
                    for (const auto &cartId : cartIds)
                        for (const auto &line : *order->orderProducts)
                            if (line->cartId == cartId) {
                                collected << line->id.value_or(QString());
                                break;
                            }
                }
                lineIds = collected;
            }
            // At most one of the two becomes non-zero: type 2 fills the amount and type 1 the
            // percentage, so a type 1 discount of 10 sends 0 and 10. A removal, or a call without
            // a discount, sends zero for both.
            double amount = 0.0;
            double percentage = 0.0;
            if (!remove && selectedDiscount) {
                if (selectedDiscount->type == 2) amount = selectedDiscount->amount;
                if (selectedDiscount->type == 1) percentage = selectedDiscount->amount;
            }
            const auto response = co_await m_service->setOrderDiscount(!wholeOrder, wholeOrder, order->id.value_or(QString()),
                                                                       lineIds, tableId, amount, percentage);
            if (!self) co_return;
            setIsServiceRequestLoading(false);
            setIsLoading(false);
            // The order in memory has not been touched on this path, so the new prices only show
            // up through these reloads.
            if (!response.error) {
                if (auto *o = orders()) detach(o->getOrder());
                if (auto *t = tables()) {
                    detach(t->getTableById());
                    detach(t->getTableCategories());
                }
                if (auto *c = ServiceLocator::get<ProductCategoryViewModel>()) detach(c->getProductCategories());
            } else {
                // No order reload follows a refusal: the order panel's loading state that the discount reset
                // raised would otherwise stay up.
                if (auto *o = orders()) o->setIsLoadingOrder(false);
                notify(Lang::instance().message_discount_cannot_be_applied(), QStringLiteral("error"), 2000);
            }
        }
    } else if (currentMode == kTakeaway) {
        auto *o = orders();
        if (o) o->setIsLoadingOrder(true);
        const OrderModelPtr order = currentTakeawayOrder();
        if (order && !selectedDiscount) {
            co_await pause(50);
            if (!self) co_return;
            order->hasTotalOrderDiscount = false;
            order->isPercentageDiscount = false;
            order->totalDiscountAmount = 0.0;
            order->totalDiscountPercentage = QString();
            if (o) detach(o->caclulateTakeawayOrder(order));
        } else if (order && selectedDiscount) {
            // The rate comes from the label and not from `amount`: the label "10%" is stored as
            // the text "0.1". A type 2 discount stores its amount and clears the percentage text,
            // so a rate from an earlier discount cannot linger.
            const bool percentage = selectedDiscount->type == 1;
            order->hasTotalOrderDiscount = true;
            order->isPercentageDiscount = percentage;
            order->totalDiscountAmount = selectedDiscount->type == 2 ? selectedDiscount->amount : 0.0;
            if (percentage) {
                const auto fraction = percentageFraction(selectedDiscount->text);
                if (!fraction) {
                    // A label that is not a number cannot be turned into a rate: nothing is priced.
                    order->hasTotalOrderDiscount = false;
                    order->isPercentageDiscount = false;
                    order->totalDiscountPercentage = QString();
                    notify(Lang::instance().message_discount_cannot_be_applied(), QStringLiteral("error"), 2000);
                } else {
                    order->totalDiscountPercentage = *fraction;
                }
            } else {
                order->totalDiscountPercentage = QString();
            }
            // False here only after an unreadable label, which skips the pricing. Otherwise the
            // calculation is awaited, so the item and order recalculation below starts after it
            // has finished.
            if (order->hasTotalOrderDiscount == true) {
                if (o) co_await o->caclulateTakeawayOrder(order);
                if (!self) co_return;
            }
        }
        // Reached also without a takeaway order or after a refused label, so the order panel's
        // loading state raised above comes down in those cases too.
        if ((o = orders())) {
            o->calculateTakeawayItems();
            detach(o->reCaclulateTakeawayOrder());
            o->setIsLoadingOrder(false);
        }
    }
    setIsServiceRequestLoading(false);
    setIsLoading(false);
}

QCoro::Task<> OrderSettingsViewModel::getDiscounts() {
    QPointer<OrderSettingsViewModel> self(this);
    setIsServiceRequestLoading(true);
    auto rules = co_await m_service->getDiscounts();
    if (!self) co_return;
    // A load that brings nothing keeps the rules already held, and no change is signalled.
    if (rules) setDiscount(std::move(rules));
    setIsServiceRequestLoading(false);
}

QCoro::Task<> OrderSettingsViewModel::resetDiscounts() {
    QPointer<OrderSettingsViewModel> self(this);
    setIsServiceRequestLoading(true);
    setIsLoading(true);
    // Nothing in this method lowers the three loading states it raises. A `setOrderDiscount` that
    // runs afterwards brings down the two flags of this class, so a caller that stops after the
    // reset leaves them up.
    if (auto *o = orders()) o->setIsLoadingOrder(true);
    co_await pause(50);
    if (!self) co_return;
    setDiscount(std::nullopt);
}

// ---- persons, name, comments, language ------------------------------------------------------------------

QCoro::Task<> OrderSettingsViewModel::updateNumberOfPersons(int numberOfPersons) {
    QPointer<OrderSettingsViewModel> self(this);
    changeRequest();
    setIsServiceRequestLoading(true);
    const QString tableId = selectedTableId();
    auto *t = tables();
    if (!tableId.isNull() && t) {
        // A free table takes the number through its table parameters, any other through an update
        // request. Missing table data counts as not free. The order that comes back serves only as
        // a sign of success, since the stores load their own copy.
        const bool free = t->selectedTableData() && t->selectedTableData()->tableStatus == 1;
        std::optional<OrderModel> order;
        if (free) {
            order = co_await m_service->addTableParameters(tableId, numberOfPersons);
        } else {
            NumberOfPersonsModel request;
            request.tableId = tableId;
            request.orderOrigin = 1;
            request.numberOfPersons = numberOfPersons;
            order = co_await m_service->updateNumberOfPersons(request);
        }
        if (!self) co_return;
        if (order) {
            if (auto *o = orders()) detach(o->getOrder());
            if ((t = tables())) detach(t->getTableById());
        }
    }
    changeRequest();
    setIsServiceRequestLoading(false);
    setIsLoading(false);
}

QCoro::Task<> OrderSettingsViewModel::updateTableName(QString name, bool tableIsFree) {
    QPointer<OrderSettingsViewModel> self(this);
    const QString tableId = selectedTableId();
    if (tableId.isNull()) co_return;
    bool ok = false;
    if (tableIsFree) {
        // No number of persons is passed, only the name. The returned value is reduced to whether
        // there was one, so both branches end in the same success test.
        ok = (co_await m_service->addTableParameters(tableId, std::nullopt, name)).has_value();
    } else {
        TableNameModel request;
        request.tableId = tableId;
        request.tempText = name.isNull() ? QStringLiteral("") : name;
        ok = co_await m_service->updateTableName(request);
    }
    if (!self || !ok) co_return;
    if (auto *o = orders()) detach(o->getOrder());
    if (auto *t = tables()) {
        detach(t->getTableCategories());
        detach(t->getTableById());
    }
}

QCoro::Task<> OrderSettingsViewModel::updateOrderComments(QString comments) {
    QPointer<OrderSettingsViewModel> self(this);
    setIsServiceRequestLoading(true);
    setIsLoading(true);
    const QString currentMode = mode();
    if (currentMode == kDineIn) {
        OrderCommentsModel request;
        request.tableId = selectedTableId().isNull() ? std::nullopt : std::optional<QString>(selectedTableId());
        // Clearing the text sends no comment at all rather than an empty one. A missing table id
        // is likewise left out, and the request still goes to the service.
        request.orderComments = comments.isEmpty() ? std::nullopt : std::optional<QString>(comments);
        request.orderOrigin = 2;
        const bool ok = co_await m_service->updateOrderComments(request);
        if (!self) co_return;
        if (ok) {
            if (auto *t = tables()) detach(t->getTableCategories());
            if (auto *o = orders()) detach(o->getOrder());
        }
    } else if (currentMode == kTakeaway) {
        if (const OrderModelPtr order = currentTakeawayOrder()) {
            order->comments = comments.isNull() ? QStringLiteral("") : comments;
            // The comment was written into the shared order object, so the store gets its own list
            // back through its setter with the edit already in it.
            if (auto *o = orders()) detach(o->setCurrentTakeawayOrders(o->currentTakeawayOrders()));
        }
    }
    setIsLoading(false);
    setIsServiceRequestLoading(false);
}

QCoro::Task<> OrderSettingsViewModel::updateReceiptLanguage(int language) {
    QPointer<OrderSettingsViewModel> self(this);
    const OrderModelPtr order = selectedTableOrder();
    // Both a table and its order are required, although the request carries only the order id. A
    // refusal ends without a notice or a reload.
    if (selectedTableId().isNull() || !order) co_return;
    ReceiptLanguageModel request;
    request.orderId = order->id;
    request.language = language;
    const bool ok = co_await m_service->updateReceiptLanguage(request);
    if (!self || !ok) co_return;
    if (auto *o = orders()) detach(o->getOrder());
}

// ---- cancel and analysis ----------------------------------------------------------------------------------

QCoro::Task<> OrderSettingsViewModel::cancelOrder() {
    QPointer<OrderSettingsViewModel> self(this);
    setIsLoading(true);
    const OrderModelPtr order = selectedTableOrder();
    const QString tableId = selectedTableId();
    // Without an order id or a table nothing is sent and no notice appears; the action just lowers
    // the loading flag.
    if (order && order->id && !order->id->isEmpty() && !tableId.isEmpty()) {
        CancelOrderModel request;
        request.tableId = tableId;
        request.orderId = order->id;
        request.orderOrigin = 2;
        const bool ok = co_await m_service->cancelOrder(request);
        if (!self) co_return;
        if (ok) {
            if (auto *a = app()) detach(a->setSelectedIndex(0));
            if (auto *o = orders()) detach(o->getOrder());
            if (auto *t = tables()) {
                detach(t->getTableCategories());
                detach(t->getTableById());
            }
        } else {
            // The sheets have closed already: without a notice the user cannot tell that nothing happened.
            notify(Lang::instance().error_action(), QStringLiteral("error"), 4000);
        }
    }
    setIsLoading(false);
}

QCoro::Task<> OrderSettingsViewModel::getOrderAnalysis() {
    QPointer<OrderSettingsViewModel> self(this);
    const OrderModelPtr order = selectedTableOrder();
    const QString tableId = selectedTableId();
    // These checks also make the dereference of `order->id` below valid. Analysis changes no order
    // data, so it ends in a notice and starts no reload.
    if (!order || !order->id || order->id->isEmpty() || tableId.isEmpty()) co_return;
    const bool ok = co_await m_service->getOrderAnalysis(*order->id);
    if (!self) co_return;
    if (ok)
        notify(Lang::instance().action_order_analysis_success(), QStringLiteral("info"), 4000);
    else
        notify(Lang::instance().action_order_analysis_fail(), QStringLiteral("error"), 4000);
}

// ---- QML entries ------------------------------------------------------------------------------------------

void OrderSettingsViewModel::startGetDiscounts() { detach(getDiscounts()); }
void OrderSettingsViewModel::startResetDiscounts() { detach(resetDiscounts()); }
void OrderSettingsViewModel::startUpdateNumberOfPersons(int n) { detach(updateNumberOfPersons(n)); }
// The coroutines take their strings by value, so the text lives in the coroutine frame after the
// caller's reference is gone. Changing those parameters to references would leave them dangling
// after the first suspension.
void OrderSettingsViewModel::startUpdateTableName(const QString &name, bool tableIsFree) {
    detach(updateTableName(name, tableIsFree));
}
void OrderSettingsViewModel::startUpdateOrderComments(const QString &comments) { detach(updateOrderComments(comments)); }
void OrderSettingsViewModel::startUpdateReceiptLanguage(int language) { detach(updateReceiptLanguage(language)); }
void OrderSettingsViewModel::startCancelOrder() { detach(cancelOrder()); }
void OrderSettingsViewModel::startGetOrderAnalysis() { detach(getOrderAnalysis()); }
void OrderSettingsViewModel::startRemoveOrderDiscount() {
    // Dine-in reads the missing discount and `remove` as zero amounts, while takeaway needs only
    // the missing discount to clear the order's fields.
    detach(setOrderDiscount(QStringLiteral("order"), std::nullopt, true));
}
