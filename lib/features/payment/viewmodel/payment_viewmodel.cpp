/*
 * Sends payments for a table's order, a takeaway order or chosen lines to the payment service and
 * turns the outcome into flags that the screens observe. Each payment coroutine passes a reply
 * either to the polling loop in getCardPaymentStatus, when the card payment still runs, or
 * straight to paymentResponse, which updates the order store and judges whether the order is paid.
 * Polling, manual confirmation and cancellation share the card status, the card handle, the start
 * time and the generation counter. After each service call a QPointer is checked first, because
 * the store can be destroyed while the request is out.
 */
#include "payment_viewmodel.h"
#include "task_helpers.h"

#include <QPointer>

#include "app_viewmodel.h"
#include "lang.h"
#include "logger.h"
#include "order_viewmodel.h"
#include "payment_amounts.h"
#include "product_category_viewmodel.h"
#include "snack_message_model.h"
#include "table_category_viewmodel.h"

namespace {
// Starts an action of another store without waiting for it.
using task_helpers::detach;

// These lookups can give null, so callers test the result before using it.
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }
TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }

// The dine-in order of the selected table as the table store holds it, or null.
OrderModelPtr selectedTableOrder() {
    auto *store = tables();
    if (!store) return nullptr;
    const auto &data = store->selectedTableData();
    return data ? data->dineInOrder : nullptr;
}

// Takes the first of the current takeaway orders; without a store or with an empty list there is
// nothing to pay and the result is null.
OrderModelPtr currentTakeawayOrder() {
    auto *store = orders();
    if (!store || store->currentTakeawayOrders().empty()) return nullptr;
    return store->currentTakeawayOrders().front();
}

// Records built outside the coroutines: this compiler destroys a braced temporary inside a coroutine twice.
TakeAwayDataModel pendingTakeawayPart() { return TakeAwayDataModel{.onHold = true, .callName = QStringLiteral("PENDING")}; }

// The empty id marks this row as the placeholder in PosListModel, and noneIfEmpty turns such an id
// into no terminal at all.
PosModel terminalPlaceholder() {
    return PosModel{.id = QString(""),
                    .friendlyText = Lang::instance().payment_select_terminal(),
                    .isAvailable = false,
                    .isSoftPos = false};
}

// Shared by the check of a payment's first reply and by the polling loop, so both agree on which
// codes keep a card payment running.
bool inProgress(int status) { return status == 2 || status == 4; }

// Undefined and null from QML as well as an empty text all become nullopt, so the service gets
// either a usable id or none.
std::optional<QString> noneIfEmpty(const QVariant &value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    const QString text = value.toString();
    if (text.isEmpty()) return std::nullopt;
    return text;
}
} // namespace

// The list model is a child of the store and is deleted with it.
PaymentViewModel::PaymentViewModel(QObject *parent)
    : QObject(parent), m_clock(std::make_shared<SystemPaymentClock>()), m_posModel(new PosListModel(this)) {}

PaymentViewModel::~PaymentViewModel() {
    // The window may close while a card payment is followed: the polling ends at its pause, without another
    // request, rather than resuming later into a store that is gone or never ending at all.
    ++m_pollGeneration;
    // The counter has to rise before the pauses end: a loop that wakes here compares it and stops.
    m_clock->endPauses();
}

// A null clock brings back the system clock, so m_clock is never null and the coroutines use it
// without a check.
void PaymentViewModel::setClock(std::shared_ptr<PaymentClock> clock) {
    m_clock = clock ? std::move(clock) : std::make_shared<SystemPaymentClock>();
}

// Signals only a real change, so the polling can set pending on each pass without waking the
// bindings.
void PaymentViewModel::setCardPaymentStatus(std::optional<CardPaymentEnum::Value> status) {
    if (m_cardPaymentStatus == status) return;
    m_cardPaymentStatus = status;
    emit cardPaymentStatusChanged();
}

void PaymentViewModel::setPosDevices(std::optional<std::vector<PosModel>> devices) {
    // Read before the move below, which overwrites the old state.
    const bool hadDevices = m_posDevices.has_value();
    m_posDevices = std::move(devices);
    m_posModel->setDevices(m_posDevices.value_or(std::vector<PosModel>{}));
    // Going from absent to absent is silent. A present list signals even if it equals the old one,
    // since the contents are not compared.
    if (hadDevices != m_posDevices.has_value() || m_posDevices) emit posDevicesChanged();
}

void PaymentViewModel::setCardPaymentData(std::optional<CardPaymentResponseModel> data) {
    // Worked out before the move. A present handle counts as changed each time, so every answered
    // poll signals; clearing an already empty one does not.
    const bool changed = data.has_value() != m_cardPaymentData.has_value() || data.has_value();
    m_cardPaymentData = std::move(data);
    if (changed) emit cardPaymentDataChanged();
}

// Without an app store the mode is empty, which matches neither "dineIn" nor "Takeaway" in the
// comparisons below.
QString PaymentViewModel::mode() const {
    auto *store = app();
    return store ? store->mode() : QString();
}

// With the start time gone, the next polling pass sets a new one and the time limit counts from
// zero.
void PaymentViewModel::clearCardTimer() {
    m_cardPaymentStartTime.reset();
    setShowCardPaymentButton(false);
}

void PaymentViewModel::postPaymentError(int duration) {
    if (auto *store = app())
        store->setSnackMessage(
            SnackMessageModel{.message = Lang::instance().payment_error(), .type = QStringLiteral("error"), .duration = duration});
}

void PaymentViewModel::setServiceLoading(bool value) {
    if (auto *store = ServiceLocator::get<ProductCategoryViewModel>()) store->setIsServiceLoading(value);
}

void PaymentViewModel::setOrderLoading(bool value) {
    if (auto *store = orders()) store->setIsLoadingOrder(value);
}

// True only if the reply is marked as a card payment and has a handle whose status is in progress.
// Callers rely on this and dereference the handle without testing it again.
bool PaymentViewModel::reportsRunningCardPayment(const std::optional<bool> &isCardPayment,
                                                 const std::optional<CardPaymentResponseModel> &handle) {
    return isCardPayment.value_or(false) && handle && handle->cardPaymentStatus &&
           inProgress(int(*handle->cardPaymentStatus));
}

// "25%" loses its sign, is parsed as 25 and divided by 100, giving 0.25. A text that cannot be
// parsed comes back unchanged, percent sign included.
QString PaymentViewModel::normalizedDiscountText(const QString &text) {
    if (text.isEmpty()) return text;
    std::optional<double> number;
    if (text.contains(QLatin1Char('%'))) {
        QString digits = text;
        digits.remove(QLatin1Char('%'));
        if (const auto value = payment_amounts::parseDecimal(digits)) number = *value / 100.0;
    } else {
        number = payment_amounts::parseDecimal(text);
    }
    return number ? payment_amounts::shortestDecimal(*number) : text;
}

// ---- payments ----------------------------------------------------------------------------------------------

QCoro::Task<> PaymentViewModel::dineInOrderPayment(QString paymentTypeId, std::optional<QString> terminalId,
                                                   double amount, double tip) {
    // The status is pending for any payment type at first; the failure branches, the polling or
    // paymentResponse replace it.
    setPaymentIsLoading(true);
    setCardPaymentStatus(CardPaymentEnum::pending);
    setServiceLoading(true);

    const QPointer<PaymentViewModel> self(this);
    if (OrderModelPtr tableOrder = selectedTableOrder()) {
        const auto reply = co_await m_service.dineinOrderPayment(tableOrder->id.value_or(QString()), paymentTypeId,
                                                                 terminalId, amount, tip);
        if (!self) co_return;
        // A reply without an order is treated like no reply, because there would be nothing to
        // apply.
        if (!reply || !reply->order) {
            setCardPaymentStatus(CardPaymentEnum::failed);
            postPaymentError(4000);
        } else {
            // The table store may have reloaded the table meanwhile: its current order gets the payments.
            if (OrderModelPtr current = selectedTableOrder()) tableOrder = current;
            // Only the payment histories are taken over, and only if the reply has them; the rest
            // of the table's order stays as the table store has it.
            if (reply->order->paymentTypeHistories)
                tableOrder->paymentTypeHistories = reply->order->paymentTypeHistories;
            const auto &receipt = reply->receipt;
            // A missing receipt is no failure here: the payment is then applied as one that has
            // already ended.
            if (receipt && reportsRunningCardPayment(receipt->isCardPayment, receipt->cardPaymentResponse)) {
                setCardPaymentStatus(CardPaymentEnum::pending);
                setCardPaymentData(receipt->cardPaymentResponse);
                co_await getCardPaymentStatus(*receipt->cardPaymentResponse, reply->order);
                if (!self) co_return;
            } else {
                // paymentResponse only ever raises paymentFinished, so a value set here survives
                // the call even if the summed payments stay below the total.
                const auto status = reply->order->orderStatus.value_or(0);
                if (status == 2 || status == 4) setPaymentFinished(true);
                // The table's own order is passed on, not the reply's, so the payments are
                // compared with the total price it holds.
                co_await paymentResponse(tableOrder);
            }
        }
    } else {
        // Nothing to pay: shown as a failure so that the screen can be closed.
        setCardPaymentStatus(CardPaymentEnum::failed);
    }

    // Success and failure both end here, so the flags raised at the start are lowered whatever the
    // result.
    setPaymentIsLoading(false);
    setShouldRefreshValue(true);
    setServiceLoading(false);
}

QCoro::Task<> PaymentViewModel::takeawayOrderPayment(QString paymentTypeId, std::optional<QString> terminalId,
                                                     double amount, double tip) {
    setPaymentIsLoading(true);
    setCardPaymentStatus(CardPaymentEnum::pending);
    setServiceLoading(true);

    const QPointer<PaymentViewModel> self(this);
    // Held for the whole request, so the order that is sent stays the same if the order store
    // switches to another one meanwhile.
    const OrderModelPtr order = currentTakeawayOrder();
    std::optional<PaymentResponseModel> reply;
    if (order) {
        // The server files an order without a takeaway part under a call name.
        if (!order->takeAwayData) order->takeAwayData = pendingTakeawayPart();
        // The text is rewritten in the order itself, not in a copy. A second attempt does no harm:
        // "10%" has become "0.1", which has no percent sign left to divide by.
        if (order->totalDiscountPercentage && !order->totalDiscountPercentage->isEmpty())
            order->totalDiscountPercentage = normalizedDiscountText(*order->totalDiscountPercentage);
        reply = co_await m_service.payment(order, paymentTypeId, terminalId, amount, tip);
        if (!self) co_return;
    }

    // Runs before the failure check, so the server's order is taken over even when the receipt is
    // missing.
    if (reply && reply->order)
        if (auto *store = orders()) detach(store->setCurrentTakeawayOrder(reply->order));

    // Having no current order also ends here, since the reply was never filled; unlike a table
    // without an order, this posts the error message.
    if (!reply || !reply->order || !reply->receipt) {
        setCardPaymentStatus(CardPaymentEnum::failed);
        postPaymentError(40000);
    } else if (reportsRunningCardPayment(reply->receipt->isCardPayment, reply->receipt->cardPaymentResponse)) {
        setCardPaymentStatus(CardPaymentEnum::pending);
        // Remembered before the pause, so that a counter raised during it keeps the polling from
        // starting.
        const quint64 generation = m_pollGeneration;
        co_await m_clock->sleep(1000);
        // The store went meanwhile: no polling starts.
        if (generation == m_pollGeneration) {
            co_await getCardPaymentStatus(*reply->receipt->cardPaymentResponse, reply->order);
            if (!self) co_return;
        }
    } else {
        co_await paymentResponse(reply->order);
    }

    setPaymentIsLoading(false);
    setShouldRefreshValue(true);
    setServiceLoading(false);
}

QCoro::Task<> PaymentViewModel::partialPayment(QString paymentTypeId, std::optional<QString> terminalId,
                                               double amount) {
    auto *orderStore = orders();
    // A vector of its own, or an empty one without an order store; paymentResponse later resets
    // the store's selection for a table.
    const std::vector<PartialOrderProductModel> products =
        orderStore ? orderStore->partialPaymentProducts() : std::vector<PartialOrderProductModel>{};
    setPaymentIsLoading(true);
    setServiceLoading(true);

    PartialPaymentModel request;
    // The table goes along whenever one is selected, the order id only in dine-in mode.
    if (auto *store = tables(); store && !store->selectedTable().isNull()) request.tableId = store->selectedTable();
    if (mode() == QLatin1String("dineIn")) {
        if (const OrderModelPtr order = selectedTableOrder()) request.orderId = order->id;
    }
    request.orderOrigin = 2;
    request.paymentTypeId = paymentTypeId;
    request.amount = amount;
    request.terminalId = terminalId;
    request.partialOrderProducts = products;

    const QPointer<PaymentViewModel> self(this);
    const auto reply = co_await m_service.partialPayOrder(request);
    if (!self) co_return;
    if (reply && reply->order) {
        if (reportsRunningCardPayment(reply->isCardPayment, reply->cardPaymentResponse)) {
            setCardPaymentStatus(CardPaymentEnum::pending);
            co_await getCardPaymentStatus(*reply->cardPaymentResponse, reply->order);
            if (!self) co_return;
        } else {
            co_await paymentResponse(reply->order);
        }
        // Set however the polling ended: here the flag says that this partial payment is over, not
        // that the whole order is paid.
        setPaymentFinished(true);
    } else {
        // Without a reply nothing is known to be paid: a failure, and the order stays unpaid.
        setCardPaymentStatus(CardPaymentEnum::failed);
        postPaymentError(4000);
    }

    setIsLoading(false);
    setPaymentIsLoading(false);
    setServiceLoading(false);
    setOrderLoading(false);
}

// Nothing in here suspends, so the whole body runs in one go and a caller awaiting it continues
// with the flags already settled.
QCoro::Task<> PaymentViewModel::paymentResponse(OrderModelPtr order) {
    setIsLoading(true);
    const QString currentMode = mode();
    const bool takeaway = currentMode == QLatin1String("Takeaway");
    const bool dineIn = currentMode == QLatin1String("dineIn");
    auto *orderStore = orders();
    setOrderLoading(true);

    if (takeaway && orderStore) {
        // The order store's actions are started in this sequence but not awaited, so the code
        // below must not count on their results. A null order leaves the reset without a new
        // current order.
        detach(orderStore->resetCurrentTakeawayOrders());
        orderStore->setIsLoadingOrder(true);
        if (order) detach(orderStore->setCurrentTakeawayOrder(order));
        detach(orderStore->reCaclulateTakeawayOrder());
    }

    // Copied before the table's order is reloaded, so the sum below does not depend on what that
    // does to the list.
    const std::vector<PaymentHistoryModel> histories =
        order && order->paymentTypeHistories ? *order->paymentTypeHistories : std::vector<PaymentHistoryModel>{};

    if (dineIn && orderStore) {
        orderStore->resetPartialPaymentProducts();
        orderStore->calculateTableItems();
        detach(orderStore->getOrder());
    }

    if (!histories.empty() && order && order->totalPrice) {
        // Cancelled entries are left out. With a total of 20.00, entries of 12.50 and 7.50 plus a
        // cancelled 5.00 give 20.00 and finish the order; 12.50 and 7.49 give 19.99 and leave it
        // open.
        double paid = 0;
        for (const auto &entry : histories)
            if (!entry.isCancelled.value_or(false)) paid += entry.amount.value_or(0.0);
        // Compared in cents, because summed doubles can miss the total by a tiny fraction.
        if (payment_amounts::toCents(paid) >= payment_amounts::toCents(*order->totalPrice)) {
            if (takeaway && orderStore) detach(orderStore->resetCurrentTakeawayOrders());
            setPaymentFinished(true);
        }
    } else {
        // Without histories or a total price there is nothing to compare, so the order counts as
        // paid. A null order takes this path too.
        if (orderStore) {
            detach(orderStore->reCaclulateTakeawayOrder());
            if (takeaway)
                detach(orderStore->resetCurrentTakeawayOrders());
            else
                detach(orderStore->getOrder());
        }
        setPaymentFinished(true);
    }

    setIsLoading(false);
    // Success describes this one payment, also when it covers just a part of the order;
    // paymentFinished speaks for the order.
    setCardPaymentStatus(CardPaymentEnum::success);
    setOrderLoading(false);
    // With no co_await in the body, this statement is what makes the function a coroutine.
    co_return;
}

// ---- card payments -----------------------------------------------------------------------------------------

QCoro::Task<std::optional<int>> PaymentViewModel::getCardPaymentStatus(CardPaymentResponseModel handle,
                                                                       OrderModelPtr order) {
    // The handle and the order are by-value parameters and live in the coroutine frame, so the
    // loop keeps them even after m_cardPaymentData is cleared.
    const QPointer<PaymentViewModel> self(this);
    const quint64 generation = m_pollGeneration;
    // When the first of an unbroken run of unanswered status requests went out.
    std::optional<QDateTime> unansweredSince;
    // One pass per poll; the chain of polls is a loop rather than nested calls.
    for (;;) {
        setPaymentIsLoading(true);
        // A status of payManually is kept, because payManually() applies its confirmation only
        // while that status stands.
        setCardPaymentStatus(m_cardPaymentStatus == CardPaymentEnum::payManually ? CardPaymentEnum::payManually
                                                                                 : CardPaymentEnum::pending);
        // Set on the first pass only, so the time limit covers the whole chain of polls and not a
        // single request.
        if (!m_cardPaymentStartTime) m_cardPaymentStartTime = m_clock->now();

        const QDateTime asked = m_clock->now();
        const auto reply = co_await m_service.getCardPaymentStatus(handle);
        const std::optional<int> answer = reply.status;
        // Confirmed by hand while the request was out (that confirmation applied the order), or the store went.
        if (!self || generation != m_pollGeneration) co_return answer;

        // A start cleared while the request was out (status reset, cancellation) counts as "just started".
        const qint64 elapsed =
            m_cardPaymentStartTime ? m_cardPaymentStartTime->msecsTo(m_clock->now()) / 1000 : 0;
        const std::optional<int> limit = app() ? app()->cardPaymentTimeLimit() : std::nullopt;
        qCDebug(lcPayment).noquote() << "time limit: " + (limit ? QString::number(*limit) : QStringLiteral("null")) +
                                            " - elapsed: " + QString::number(elapsed) + "s";
        // Whole seconds are compared: with a limit of 60, 59.9 seconds count as 59 and 60.0 offers
        // the manual confirmation. Polling goes on either way, and without a limit the offer is
        // never made.
        if (limit && elapsed >= *limit) {
            setShowCardPaymentButton(true);
            setCardPaymentStatus(CardPaymentEnum::payManually);
        } else {
            setShowCardPaymentButton(false);
        }

        // The terminal may still charge the card while the server is out of reach: giving up at once would
        // have the cashier take the payment again. Ask again, and only give up after a while of no answers.
        if (!answer && reply.unanswered) {
            // Counted from when the request went out, so the time spent waiting for it is
            // included. If one sent at 0 s fails at 20 s and the next, sent at 21 s, fails at 31
            // s, the 30 s limit is reached.
            if (!unansweredSince) unansweredSince = asked;
            // The handle is known from the payment's reply: the cashier can still confirm or cancel by it.
            setCardPaymentData(handle);
            const bool givenUp = unansweredSince->msecsTo(m_clock->now()) >= kCardStatusUnansweredLimitMs;
            if (!givenUp && !m_cancelOrder) {
                co_await m_clock->sleep(1000);
                // The counter also rises in the destructor, where a QPointer to the store is not
                // null yet because ~QObject is what clears it.
                if (generation != m_pollGeneration) co_return answer;
                continue;
            }
            if (!givenUp) {
                // An accepted cancellation ends the polling at the next answer, as it would with a number.
                clearCardTimer();
                setCancelOrder(false);
                co_return answer;
            }
        }
        // Reached by a reply that came but holds no status, which fails at once, and by a run of
        // unanswered requests that was given up. The loading flag stays up here; the payment
        // coroutine that awaits the loop lowers it.
        if (!answer) {
            clearCardTimer();
            setCardPaymentStatus(CardPaymentEnum::failed);
            co_return std::nullopt;
        }
        // Any status number ends the run, so a later outage gets the full waiting time again.
        unansweredSince.reset();

        // Manual confirmation and cancellation both work on this stored handle.
        setCardPaymentData(handle);

        if (inProgress(*answer) && !m_cancelOrder) {
            co_await m_clock->sleep(1000);
            if (generation != m_pollGeneration) co_return answer;
            continue;
        }

        // Tested before the cancellation, so a payment that went through despite an accepted
        // cancellation is still applied to the order.
        if (*answer == 1) {
            clearCardTimer();
            co_await paymentResponse(order);
            setPaymentIsLoading(false);
            setCardPaymentStatus(CardPaymentEnum::success);
            // A payment that went through is never cancelled afterwards.
            setCardPaymentData(std::nullopt);
        } else if (*answer == 3) {
            clearCardTimer();
            setCardPaymentStatus(CardPaymentEnum::failed);
        } else if (m_cancelOrder) {
            clearCardTimer();
            setCancelOrder(false);
        }
        co_return answer;
    }
}

QCoro::Task<> PaymentViewModel::payManually() {
    // Without a stored handle there is no payment to confirm, and no request goes out.
    if (!m_cardPaymentData) co_return;
    const QPointer<PaymentViewModel> self(this);
    const OrderModelPtr answer = co_await m_service.manualPayment(*m_cardPaymentData);
    // The status is tested after the wait because the polling may have finished the payment
    // meanwhile, and applying it again would be wrong. Without an answer everything stays as it
    // was, so the cashier can try again.
    if (!self || !answer || m_cardPaymentStatus != CardPaymentEnum::payManually) co_return;
    // The polling that is still running must not apply the order again.
    ++m_pollGeneration;
    clearCardTimer();
    co_await paymentResponse(answer);
    setPaymentIsLoading(false);
    setIsLoading(false);
    setCardPaymentStatus(CardPaymentEnum::success);
    // Set even if paymentResponse found the paid sum below the total.
    setPaymentFinished(true);
    setOrderLoading(false);
    // With the handle gone, a repeated confirmation or a cancellation has nothing left to send.
    setCardPaymentData(std::nullopt);
}

QCoro::Task<> PaymentViewModel::cancelPaymentAction() {
    setCancelPayment(true);
    setPaymentIsLoading(true);
    // With no handle stored, only the flags are reset and the server is not asked.
    if (m_cardPaymentData) {
        const QPointer<PaymentViewModel> self(this);
        const bool accepted = co_await m_service.cancelCardPayment(*m_cardPaymentData);
        if (!self) co_return;
        // The status is read again after the wait: if a poll has ended the payment meanwhile, its
        // result stays on show.
        if (accepted && m_cardPaymentStatus == CardPaymentEnum::pending) {
            setCancelOrder(true);
            setCardPaymentStatus(std::nullopt);
        }
    }
    // A refused cancellation comes through here too. If the polling goes on, its next passes raise
    // the loading flag, start a new time limit and store the handle again.
    clearCardTimer();
    setPaymentIsLoading(false);
    setShouldRefreshValue(true);
    setCardPaymentData(std::nullopt);
    setCancelPayment(false);
}

// ---- screen support ----------------------------------------------------------------------------------------

QCoro::Task<> PaymentViewModel::resetPaymentStatus() {
    setPaymentIsLoading(true);
    setCardPaymentStatus(std::nullopt);
    // The generation is not raised, so a polling loop that is under way continues, with its time
    // limit starting over.
    clearCardTimer();
    const QPointer<PaymentViewModel> self(this);
    co_await m_clock->sleep(50);
    if (!self) co_return;
    setPaymentIsLoading(false);
    setShouldRefreshValue(true);
}

QCoro::Task<std::optional<std::vector<PosModel>>> PaymentViewModel::getPosDevices() {
    const QPointer<PaymentViewModel> self(this);
    const auto devices = co_await m_service.getPosDevices();
    if (!self) co_return std::nullopt;
    // An empty list is treated like a failed request: the devices become absent rather than a list
    // holding just the placeholder.
    if (!devices || devices->empty()) {
        setPosDevices(std::nullopt);
        co_return std::nullopt;
    }
    std::vector<PosModel> list;
    list.push_back(terminalPlaceholder());
    for (const auto &pos : *devices)
        if (!pos.friendlyText || !pos.friendlyText->isEmpty()) list.push_back(pos);
    setPosDevices(std::move(list));
    // A copy: QCoro 0.8 moves from an lvalue given to co_return, which would empty the member.
    co_return std::optional<std::vector<PosModel>>(m_posDevices);
}

// Sends no request; it prepares the flags for a new payment. paymentFinished is true in a fresh
// store and goes false here.
void PaymentViewModel::getPaymentMethods() {
    setPaymentIsLoading(false);
    setIsLoading(false);
    setPaymentFinished(false);
}

// Leaves the card status and the handle alone; only the loading flag and the form's amounts are
// affected.
void PaymentViewModel::clearPayment() {
    setPaymentIsLoading(false);
    setShouldRefreshValue(true);
}

// Takes the refresh request back once it has been served, despite sounding like the opposite.
void PaymentViewModel::setShouldRefresh() { setShouldRefreshValue(false); }

// Only the time-limit state goes; the status, the handle and a running poll remain.
void PaymentViewModel::reset() { clearCardTimer(); }

// ---- QML entries -------------------------------------------------------------------------------------------

void PaymentViewModel::startDineInOrderPayment(const QString &paymentTypeId, const QVariant &terminalId,
                                               double amount, double tip) {
    // The coroutine takes its arguments by value, so the references received here need not outlive
    // this call.
    detach(dineInOrderPayment(paymentTypeId, noneIfEmpty(terminalId), amount, tip));
}

void PaymentViewModel::startTakeawayOrderPayment(const QString &paymentTypeId, const QVariant &terminalId,
                                                 double amount, double tip) {
    detach(takeawayOrderPayment(paymentTypeId, noneIfEmpty(terminalId), amount, tip));
}

void PaymentViewModel::startPartialPayment(const QString &paymentTypeId, const QVariant &terminalId, double amount) {
    detach(partialPayment(paymentTypeId, noneIfEmpty(terminalId), amount));
}

void PaymentViewModel::startPayManually() { detach(payManually()); }
void PaymentViewModel::startResetPaymentStatus() { detach(resetPaymentStatus()); }
// The returned list is discarded; the screens read it from the posDevices property.
void PaymentViewModel::startGetPosDevices() { detach(getPosDevices()); }

// The card handle appears only as "set" or "null", so its contents stay out of the text.
QString PaymentViewModel::toString() const {
    const auto flag = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    QStringList lines;
    lines << QStringLiteral("isLoading: ") + flag(isLoading())
          << QStringLiteral("paymentIsLoading: ") + flag(paymentIsLoading())
          << QStringLiteral("paymentFinished: ") + flag(paymentFinished())
          << QStringLiteral("shouldRefresh: ") + flag(shouldRefresh())
          << QStringLiteral("posDevices: ") +
                 (m_posDevices ? QString::number(m_posDevices->size()) + QStringLiteral(" terminals") : QStringLiteral("null"))
          << QStringLiteral("cardPaymentStatus: ") +
                 (m_cardPaymentStatus ? CardPaymentEnum::toString(*m_cardPaymentStatus) : QStringLiteral("null"))
          << QStringLiteral("cancelPayment: ") + flag(cancelPayment())
          << QStringLiteral("cardPaymentData: ") + (m_cardPaymentData ? QStringLiteral("set") : QStringLiteral("null"))
          << QStringLiteral("cancelOrder: ") + flag(cancelOrder())
          << QStringLiteral("showCardPaymentButton: ") + flag(showCardPaymentButton())
          << QStringLiteral("cardPaymentStartTime: ") +
                 (m_cardPaymentStartTime ? m_cardPaymentStartTime->toString(Qt::ISODate) : QStringLiteral("null"));
    return lines.join(QStringLiteral(",\n"));
}
