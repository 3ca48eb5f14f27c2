/*
 * Keeps a set of filters and the receipts fetched for them, and runs the server actions on single
 * receipts. The filter setters send nothing; getReceipts reads the filters, takes the list away
 * and fills it from the reply. Each coroutine marks itself as running before its await, and
 * touches members afterwards only once its QPointer shows that the store still exists. A
 * successful cancellation or change raises shouldRefesh rather than reloading, so whoever watches
 * that flag has to call getReceipts.
 */
#include "receipts_viewmodel.h"
#include "task_helpers.h"

#include <QDate>
#include <QPointer>

#include "app_viewmodel.h"
#include "auth_utils.h"
#include "format_helpers.h"
#include "date_picker_rules.h"
#include "lang.h"
#include "receipt_type_model.h"
#include "receipts_service.h"

namespace {
using task_helpers::detach;
} // namespace

ReceiptsViewModel::ReceiptsViewModel(QObject *parent)
    : QObject(parent), m_service(std::make_unique<ReceiptsService>()), m_receiptsModel(new PastReceiptListModel(this)) {}

// Defined here because the header only forward-declares ReceiptsService, and unique_ptr needs the
// complete type to delete it.
ReceiptsViewModel::~ReceiptsViewModel() = default;

// None and an empty list look the same in the model; hasReceiptList tells them apart. The signal
// comes last, so its listeners find the optional and the model in agreement.
void ReceiptsViewModel::setReceipts(std::optional<std::vector<PastReceiptModel>> receipts) {
    m_receipts = std::move(receipts);
    m_receiptsModel->setReceipts(m_receipts.value_or(std::vector<PastReceiptModel>{}));
    emit receiptsChanged();
}

// Has to follow each change of m_listLoading or m_actionsRunning. When a list arrives while one
// reprint still runs, false || 1 > 0 keeps the flag up.
void ReceiptsViewModel::updateIsLoading() { setIsLoadingValue(m_listLoading || m_actionsRunning > 0); }

void ReceiptsViewModel::postError() {
    if (auto *app = ServiceLocator::get<AppViewModel>())
        app->postNotice(Lang::instance().error_action(), QStringLiteral("error"), 4000);
}

QCoro::Task<> ReceiptsViewModel::getReceipts(bool reset) {
    QPointer<ReceiptsViewModel> self(this);
    // The grid shows its loader while the list is asked for; a failed request puts back what it showed.
    if (!m_listLoading) m_shownReceipts = m_receipts;
    // Has to come after the copy above, which would otherwise save none. A second request finds
    // the list already none, which is why the copy is skipped while one is loading.
    setReceipts(std::nullopt);
    if (reset) setSelectedDayValue(date_picker_rules::dayText(QDate::currentDate()));
    // Counted before the day is checked, so clearing the day also outdates a running request: if
    // request 1 is out and this call makes the counter 2, reply 1 no longer matches and is
    // dropped.
    const quint64 request = ++m_listRequest;
    if (selectedDay().isNull()) {
        // Nothing to list: an earlier request's reply no longer stands for the filters.
        m_listLoading = false;
        updateIsLoading();
        co_return;
    }

    m_listLoading = true;
    updateIsLoading();
    auto result = co_await m_service->fetchAllReceipts(selectedDay(), selectedOrigins(), selectedPayments(),
                                                        selectedTypes());
    if (!self) co_return;
    // A later SEARCH has been sent meanwhile: its reply is the one the filters now stand for.
    if (request != m_listRequest) co_return;
    const bool failed = !result;
    // A failure brings back the earlier list, so hasReceiptList turns true again if there was one;
    // after a failed first request it stays false.
    setReceipts(failed ? std::move(m_shownReceipts) : std::move(result));
    // A moved-from optional still counts as holding a value, so it is emptied explicitly.
    m_shownReceipts.reset();
    m_listLoading = false;
    updateIsLoading();
    // SEARCH asks again.
    if (failed) postError();
}

// Returns the details to the caller and stores none of them. None means a failed request or a
// store destroyed during the wait; the notice is posted in the first case alone.
QCoro::Task<std::optional<ReceiptDetailsModel>> ReceiptsViewModel::getReceiptById(QString receiptId) {
    QPointer<ReceiptsViewModel> self(this);
    ++m_receiptLoads;
    setIsLoadingReceiptValue(true);
    auto details = co_await m_service->getReceiptById(receiptId);
    if (!self) co_return std::nullopt;
    // The count is shared with transformReceipt: with two loads running, the first to end takes it
    // from 2 to 1 and the flag stays up.
    if (--m_receiptLoads == 0) setIsLoadingReceiptValue(false);
    // Tapping the card again asks again.
    if (!details) postError();
    co_return details;
}

// The id is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the await.
QCoro::Task<> ReceiptsViewModel::reprintReceipt(QString receiptId) {
    QPointer<ReceiptsViewModel> self(this);
    ++m_actionsRunning;
    updateIsLoading();
    const auto details = co_await m_service->reprintReceipt(receiptId);
    if (!self) co_return;
    --m_actionsRunning;
    updateIsLoading();
    if (!details) postError();
}

QCoro::Task<> ReceiptsViewModel::cancelReceipt(QString receiptId) {
    QPointer<ReceiptsViewModel> self(this);
    ++m_actionsRunning;
    updateIsLoading();
    const auto details = co_await m_service->cancelReceipt(receiptId);
    if (!self) co_return;
    // Raised before the action is counted off: if a listener starts the reload at once,
    // m_listLoading is already true below and isLoading does not drop in between.
    if (details) setShouldRefeshValue(true);
    --m_actionsRunning;
    updateIsLoading();
    // The details have closed already: without a notice the cashier would believe it cancelled.
    if (!details) postError();
}

QCoro::Task<> ReceiptsViewModel::transformReceipt(QString customerId, QString receiptId) {
    QPointer<ReceiptsViewModel> self(this);
    ++m_receiptLoads;
    setIsLoadingReceiptValue(true);
    const bool changed = co_await m_service->transformReceipt(customerId, receiptId);
    if (!self) co_return;
    if (changed) setShouldRefeshValue(true);
    if (--m_receiptLoads == 0) setIsLoadingReceiptValue(false);
    if (!changed) postError();
}

// A QCoro task runs at once up to its first suspension, so the old list is already gone when this
// returns.
void ReceiptsViewModel::startGetReceipts(bool reset) { detach(getReceipts(reset)); }
void ReceiptsViewModel::startReprintReceipt(const QString &receiptId) { detach(reprintReceipt(receiptId)); }
void ReceiptsViewModel::startCancelReceipt(const QString &receiptId) { detach(cancelReceipt(receiptId)); }
void ReceiptsViewModel::startTransformReceipt(const QString &customerId, const QString &receiptId) {
    detach(transformReceipt(customerId, receiptId));
}

// Leaves an empty list rather than none, so hasReceiptList is true. With the day null,
// getReceipts(false) returns without asking the server.
void ReceiptsViewModel::resetFilters() {
    setSelectedDayValue(QString());
    setSelectedOriginsValue({});
    setSelectedTypesValue({});
    setSelectedPaymentsValue({});
    setReceipts(std::vector<PastReceiptModel>{});
}

namespace {
template <typename List, typename Key>
List toggled(List list, const Key &key) {
    // Works on its own copy of the list. Toggling 3 in {1, 3} gives {1}; toggling 2 gives {1, 3,
    // 2}, as new keys go to the end.
    if (list.contains(key)) list.removeAll(key);
    else list.append(key);
    return list;
}

QVariantMap option(const QString &label, const QVariant &value) {
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}
} // namespace

void ReceiptsViewModel::setSelectedOrigin(int origin) { setSelectedOrigins(toggled(selectedOrigins(), origin)); }
void ReceiptsViewModel::setSelectedType(int type) { setSelectedTypes(toggled(selectedTypes(), type)); }
void ReceiptsViewModel::setSelectedPayment(const QString &paymentTypeId) {
    setSelectedPayments(toggled(selectedPayments(), paymentTypeId));
}

QVariantList ReceiptsViewModel::originOptions() const {
    QVariantList out;
    auto *app = ServiceLocator::get<AppViewModel>();
    if (!app || !app->initialData() || !app->initialData()->orderOrigins) return out;
    // An origin without a key gets an empty label, and one without a value gets 0.
    for (const auto &origin : *app->initialData()->orderOrigins)
        out.append(option(origin.key.value_or(QString()), int(origin.value.value_or(0))));
    return out;
}

QVariantList ReceiptsViewModel::typeOptions() const {
    QVariantList out;
    // The value goes out as an int, the form setSelectedType takes back.
    for (const auto &type : getReceiptTypes()) out.append(option(type.text, int(type.value)));
    return out;
}

QVariantList ReceiptsViewModel::paymentOptions() const {
    QVariantList out;
    auto *app = ServiceLocator::get<AppViewModel>();
    if (!app || !app->initialData() || !app->initialData()->paymentType) return out;
    // Labels are resolved at the time of the call and no signal announces a change, so after a
    // language switch the options must be asked for again.
    for (const auto &type : *app->initialData()->paymentType)
        out.append(option(string_helper::getLangText(type.text, app->langId()), type.id.value_or(QString())));
    return out;
}

QString ReceiptsViewModel::pickerLocale() const {
    return date_picker_rules::pickerLocale(auth_utils::getLang().code.value_or(QString()));
}
