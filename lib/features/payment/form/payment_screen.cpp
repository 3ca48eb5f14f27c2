/*
 * Works out what the payment screen displays from the shared stores, keeping only the width flag,
 * the history list and its locale as state of its own. Store and language signals lead to
 * refresh(), which refills the history list and emits the one `changed` signal, on which QML reads
 * the properties again and the getters compute afresh. The mode picks the source: the first
 * takeaway order or the selected table's order. The closing coroutines do their store work around
 * the closeScreen signal, and both can outlive the screen.
 */
#include "payment_screen.h"
#include "task_helpers.h"

#include "app_viewmodel.h"
#include "format_helpers.h"
#include "lang.h"
#include "logger.h"
#include "order_viewmodel.h"
#include "payment_viewmodel.h"
#include "service_locator.h"
#include "table_category_viewmodel.h"

namespace {
using task_helpers::detach;

// The stores are looked up at each use and tested for null by the callers; no pointer to them is
// kept in the screen.
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }
PaymentViewModel *payments() { return ServiceLocator::get<PaymentViewModel>(); }
TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }

// Without an app store the mode is empty, which matches neither "Takeaway" nor "dineIn", so the
// amount to pay becomes 0.
QString mode() { return app() ? app()->mode() : QString(); }
qint64 langId() { return app() ? app()->langId() : 0; }

// The first order of the list counts as the current one; null without a store or with an empty
// list.
OrderModelPtr takeawayOrder() {
    auto *store = orders();
    if (!store || store->currentTakeawayOrders().empty()) return nullptr;
    return store->currentTakeawayOrders().front();
}

// Taken from the app store's default language, whereas the table name in the header follows
// langId().
QString localeCode() {
    auto *store = app();
    return store && store->defaultLanguage() ? store->defaultLanguage()->code.value_or(QString()) : QString();
}

// A missing price, 0 and a negative one all count as not set, which sends amountToPay() on to its
// next candidate.
bool above0(const std::optional<double> &value) { return value && *value > 0; }
} // namespace

// ---- PaymentHistoryListModel -------------------------------------------------------------------------------

PaymentHistoryListModel::PaymentHistoryListModel(QObject *parent) : RecordListModel(parent) {
    using P = const PaymentHistoryModel &;
    // The date and time roles capture `this` because they read m_localeCode when they run, not
    // when the roles are set up.
    setRoles({{TypeNameRole, "typeName",
               [](P p) -> QVariant { return string_helper::sanitizeUppercase(p.paymentTypeText.value_or(QString())); }},
              {AmountTextRole, "amountText",
               [](P p) -> QVariant { return string_helper::formatCurrency(p.amount.value_or(0.0)); }},
              {TipTextRole, "tipText",
               [](P p) -> QVariant {
                   // A missing tip reads as 0 and gives an empty text; a tip of 2.50 gives the
                   // upper-case tip title, ": " and the formatted amount.
                   const double tip = p.tipAmount.value_or(0.0);
                   return tip > 0 ? string_helper::sanitizeUppercase(Lang::instance().payment_title_tip()) +
                                        QStringLiteral(": ") + string_helper::formatCurrency(tip)
                                  : QString();
               }},
              {HasStampRole, "hasStamp", [](P p) -> QVariant { return p.dtStamp.has_value(); }},
              {DateTextRole, "dateText",
               [this](P p) -> QVariant {
                   return p.dtStamp ? string_helper::formatDate(*p.dtStamp, QStringLiteral("dayOnly"), m_localeCode)
                                    : QString();
               }},
              {TimeTextRole, "timeText",
               [this](P p) -> QVariant {
                   return p.dtStamp ? string_helper::formatDate(*p.dtStamp, QStringLiteral("HH:mm"), m_localeCode)
                                    : QString();
               }},
              {IsCancelledRole, "isCancelled", [](P p) -> QVariant { return p.isCancelled.value_or(false); }}},
             TypeNameRole);
}

void PaymentHistoryListModel::setItems(std::vector<PaymentHistoryModel> items, QString localeCode) {
    // Stored before the rows are replaced, so date texts read for the new rows already use the new
    // locale.
    m_localeCode = std::move(localeCode);
    resetItems(std::move(items));
}

// ---- PaymentScreen -----------------------------------------------------------------------------------------

PaymentScreen::PaymentScreen(QObject *parent) : QObject(parent), m_history(new PaymentHistoryListModel(this)) {
    // One handler serves all the signals. Passing `this` as the connection context drops the
    // connections with the screen, so the captured pointer is not used after its end.
    const auto update = [this] { refresh(); };
    if (auto *pay = payments()) {
        connect(pay, &PaymentViewModel::isLoadingChanged, this, update);
        connect(pay, &PaymentViewModel::paymentIsLoadingChanged, this, update);
        connect(pay, &PaymentViewModel::paymentFinishedChanged, this, update);
        connect(pay, &PaymentViewModel::cardPaymentStatusChanged, this, update);
    }
    if (auto *store = orders()) {
        connect(store, &OrderViewModel::isCalculatingChanged, this, update);
        connect(store, &OrderViewModel::currentTakeawayOrdersChanged, this, update);
        connect(store, &OrderViewModel::partialPaymentProductsChanged, this, update);
    }
    if (auto *store = app()) {
        connect(store, &AppViewModel::modeChanged, this, update);
        connect(store, &AppViewModel::langIdChanged, this, update);
    }
    if (auto *store = tables()) connect(store, &TableCategoryViewModel::selectedTableDataChanged, this, update);
    connect(&Lang::instance(), &Lang::languageChanged, this, update);
    refresh();
}

void PaymentScreen::setIsMobile(bool value) {
    // Writing the same value again stays silent, so a QML binding on the width causes no needless
    // updates.
    if (m_isMobile == value) return;
    m_isMobile = value;
    // The width affects the header's wording only, so the history list is not refilled as
    // refresh() would do.
    emit changed();
}

void PaymentScreen::refresh() {
    // No order, or an order without histories, gives an empty list, which clears the rows of the
    // order shown before. The model receives a copy; the order's own list stays as it is.
    const OrderModelPtr order = historyOrder();
    m_history->setItems(order && order->paymentTypeHistories ? *order->paymentTypeHistories
                                                             : std::vector<PaymentHistoryModel>{},
                        localeCode());
    // Emitted last, so a handler that reads the history finds the new rows.
    emit changed();
}

// Works on its arguments alone, without any store. A takeaway order with remaining price 0,
// calculated price 12.50 and total 15 gives 12.50; a table order with remaining price 0 and total
// 40 gives 40. Takeaway mode without an order passes both branches and ends at 0.
double PaymentScreen::amountToPay(const QString &mode, const OrderModelPtr &takeawayOrder, bool hasTableOrder,
                                  const OrderModelPtr &tableOrder) {
    if (mode == QLatin1String("Takeaway") && takeawayOrder) {
        if (above0(takeawayOrder->remainingPrice)) return *takeawayOrder->remainingPrice;
        if (above0(takeawayOrder->calculatedPrice)) return *takeawayOrder->calculatedPrice;
        return takeawayOrder->totalPrice.value_or(0.0);
    }
    if (mode == QLatin1String("dineIn")) {
        if (tableOrder && above0(tableOrder->remainingPrice)) return *tableOrder->remainingPrice;
        if (!hasTableOrder || !tableOrder) return 0;
        return tableOrder->totalPrice.value_or(0.0);
    }
    return 0;
}

double PaymentScreen::amountToPay() const {
    auto *store = tables();
    // Guards the reads below: the table's order is touched only when a table is selected.
    const bool hasData = store && store->selectedTableData();
    return amountToPay(mode(), takeawayOrder(), hasData, hasData ? store->selectedTableData()->dineInOrder : nullptr);
}

QString PaymentScreen::headerText() const {
    const Lang &lang = Lang::instance();
    QString text = string_helper::sanitizeUppercase(lang.payment_payment()) + QStringLiteral(" - ");
    auto *store = tables();
    // Outside takeaway mode the table's name is added only when a table is selected; otherwise the
    // total follows the title directly. A narrow window leaves out the words "Table:" and
    // "Total:".
    if (mode() == QLatin1String("Takeaway")) {
        text += lang.appbar_takeaway();
    } else if (store && store->selectedTableData()) {
        const auto name = string_helper::getText(store->selectedTableData()->text, langId());
        text += lang.dinein_title() + (m_isMobile ? QStringLiteral(", ") : QStringLiteral(" Table: ")) +
                QStringLiteral(" ") + (name ? name->text().value_or(QString()) : QString());
    }
    text += QStringLiteral(", ") + (m_isMobile ? QString() : QStringLiteral(" Total: "));
    auto *pay = payments();
    // The amount can still change while a payment runs or the order is being calculated, so a dash
    // stands in for it until both are done.
    const bool busy = (pay && pay->paymentIsLoading()) || (orders() && orders()->isCalculating());
    text += busy ? QStringLiteral("-") : string_helper::formatCurrency(amountToPay());
    return text;
}

bool PaymentScreen::isLoading() const {
    auto *pay = payments();
    return pay && pay->isLoading();
}

bool PaymentScreen::showCloseButton() const {
    auto *pay = payments();
    // While a card payment waits at the terminal the screen cannot be closed from here.
    return !(pay && pay->cardPaymentStatus() == CardPaymentEnum::pending);
}

bool PaymentScreen::showHistoryTab() const {
    auto *pay = payments();
    // The tab goes away once the payment is finished; without a payment store it stays.
    return !(pay && pay->paymentFinished());
}

bool PaymentScreen::isPartialPayment() const {
    // Chosen products count in dine-in mode only; entries still in the store under another mode do
    // not make the payment partial.
    return mode() == QLatin1String("dineIn") && orders() && !orders()->partialPaymentProducts().empty();
}

OrderModelPtr PaymentScreen::historyOrder() const {
    // Every mode other than "dineIn" falls back to the takeaway order, while amountToPay() asks
    // for "Takeaway" exactly.
    if (mode() == QLatin1String("dineIn")) {
        auto *store = tables();
        return store && store->selectedTableData() ? store->selectedTableData()->dineInOrder : nullptr;
    }
    return takeawayOrder();
}

QString PaymentScreen::historyTotalText() const {
    const auto order = historyOrder();
    return string_helper::formatCurrency(order ? order->totalPrice.value_or(0.0) : 0.0);
}

QString PaymentScreen::historyPaidText() const {
    const auto order = historyOrder();
    return string_helper::formatCurrency(order ? order->paidAmount.value_or(0.0) : 0.0);
}

QString PaymentScreen::historyDueText() const {
    const auto order = historyOrder();
    // The remaining price as it stands, without the fallbacks of amountToPay(): a remaining price
    // of 0 reads as 0 here, not as the total.
    return string_helper::formatCurrency(order ? order->remainingPrice.value_or(0.0) : 0.0);
}

void PaymentScreen::open() {
    // Nothing is awaited here; what the call changes in the store reaches the screen through the
    // signals connected in the constructor.
    if (auto *pay = payments()) pay->getPaymentMethods();
    refresh();
}

QCoro::Task<> PaymentScreen::closeButton() {
    // The screen may be destroyed during either wait below, so `this` is not touched after them
    // and the signal goes through the guarded pointer.
    QPointer<PaymentScreen> self(this);
    auto *pay = payments();
    // Only a finished payment needs this: the payment is wound up first, then the takeaway order
    // is fetched again. Otherwise the screen closes at once.
    if (pay && pay->paymentFinished()) {
        co_await pay->cancelPaymentAction();
        if (auto *store = orders()) co_await store->getTakeawayOrder();
    }
    if (self) emit self->closeScreen();
}

void PaymentScreen::startCloseButton() { detach(closeButton()); }

QCoro::Task<> PaymentScreen::closeAction(QPointer<PaymentScreen> screen) {
    auto *pay = payments();
    auto *orderStore = orders();
    auto *appStore = app();
    // Started without waiting for it, so the screen closes without delay.
    if (pay) detach(pay->resetPaymentStatus());
    if (orderStore) orderStore->setIsLoadingOrder(true);
    if (screen) emit screen->closeScreen();
    // Directly connected handlers of closeScreen run inside the emit above, so the flag is raised
    // once more whatever they did with it.
    if (orderStore) orderStore->setIsLoadingOrder(true);
    // The pause goes through the payment store's clock, so a clock driven by hand controls it too.
    // Without a payment store there is no pause.
    if (pay) co_await pay->clock().sleep(500);
    if (appStore) detach(appStore->setSelectedIndex(0));
    // Lowered only after the index change has been started, so the order counts as loading for the
    // whole pause.
    if (orderStore) orderStore->setIsLoadingOrder(false);
}

void PaymentScreen::startCloseAction() { detach(closeAction(QPointer<PaymentScreen>(this))); }
