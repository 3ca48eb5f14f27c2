// The customer actions of the order-actions store: search, tax-authority lookup, save and link.
#include "order_settings_viewmodel.h"
#include "order_settings_stores.h"
#include "task_helpers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include "app_viewmodel.h"
#include "customer_form_rules.h"
#include "lang.h"
#include "logger.h"
#include "order_settings_service.h"
#include "order_viewmodel.h"
#include "receipts_viewmodel.h"
#include "table_category_viewmodel.h"

#include <qcorotimer.h>

namespace {
using namespace order_settings_stores;
const QString kError = QStringLiteral("error");

using task_helpers::detach;

// Without an app store the message is dropped.
void notify(const QString &message) {
    if (auto *a = app()) a->postNotice(message, kError, 4000);
}

// The selected table's order id and the table id, when both are known.
std::optional<std::pair<QString, QString>> tableLink() {
    const OrderModelPtr order = selectedTableOrder();
    const QString tableId = tables() ? tables()->selectedTable() : QString();
    // An id can be absent or present but empty; both count as no link, which keeps requests with
    // blank ids from going out.
    if (!order || !order->id || order->id->isEmpty() || tableId.isEmpty()) return std::nullopt;
    return std::make_pair(*order->id, tableId);
}

// Detached: the caller goes on without waiting for the transform or learning its result.
void startTransform(const QString &customerId, const QString &receiptId) {
    if (auto *r = ServiceLocator::get<ReceiptsViewModel>()) detach(r->transformReceipt(customerId, receiptId));
}
} // namespace

void OrderSettingsViewModel::setCustomers(std::optional<std::vector<CustomerModel>> customers) {
    // The optional keeps "no list" apart from "empty list"; the model shows both as no rows. It is
    // filled before the signal, so listeners find the two in step.
    m_customers = std::move(customers);
    m_customersModel->setCustomers(m_customers.value_or(std::vector<CustomerModel>{}));
    emit customersChanged();
}

void OrderSettingsViewModel::setAadeInfo(std::optional<AadeInfoModel> info) {
    m_aadeInfo = std::move(info);
    emit aadeInfoChanged();
}

// Takes its text by value, as the coroutine outlives the call and a reference could dangle after
// the first wait. Text under three characters, such as "ab", sends no request and leaves the list
// as it is.
QCoro::Task<> OrderSettingsViewModel::getCustomer(QString searchText) {
    QPointer<OrderSettingsViewModel> self(this);
    if (searchText.size() >= 3) {
        // Each search takes the next number. If search 1 is still running when search 2 starts,
        // the answer to 1 finds the counter at 2 and returns, leaving list and loader to 2.
        const quint64 search = ++m_customerSearch;
        // The list shows the loader while the search runs; a failed search puts back what it showed.
        std::optional<std::vector<CustomerModel>> shown = m_customers;
        setIsServiceRequestLoading(true);
        setCustomers(std::vector<CustomerModel>{});
        auto found = co_await m_service->getCustomer(searchText);
        if (!self) co_return;
        // A later search (or a reset) owns the list and the flag now.
        if (search != m_customerSearch) co_return;
        // An answer with no customers is still an answer and leaves the list empty; only a missing
        // one goes to the else branch.
        if (found) {
            setCustomers(std::move(found));
        } else {
            setCustomers(std::move(shown));
            notify(Lang::instance().error_action());
        }
    }
    setIsServiceRequestLoading(false);
}

void OrderSettingsViewModel::resetCustomers() {
    // Makes a running search outdated, so its answer can't refill the list. That search then
    // returns before lowering the loading flag, which is why it is lowered here.
    ++m_customerSearch;
    setIsServiceRequestLoading(false);
    setCustomers(std::vector<CustomerModel>{});
}

QCoro::Task<> OrderSettingsViewModel::getDataFromAade(QString taxNumber) {
    QPointer<OrderSettingsViewModel> self(this);
    const quint64 lookup = ++m_aadeLookup;
    // Counts requests still unanswered, outdated ones included. With lookups 4 and 5 running it is
    // 2; the answer to 4 brings it to 1 and is dropped, the answer to 5 brings it to 0 and is
    // used.
    ++m_aadePending;
    setIsServiceRequestLoading(true);
    auto info = co_await m_service->getAadeInfo(taxNumber);
    if (!self) co_return;
    // Must come before the test for an outdated lookup, or dropped answers would stay counted as
    // pending.
    --m_aadePending;
    // The reply of an earlier lookup, arriving last, must not fill the form with another company.
    if (lookup != m_aadeLookup) co_return;
    if (info) setAadeInfo(std::move(info));
    else notify(Lang::instance().error_action()); // the form keeps what it holds; the arrow asks again
    setIsServiceRequestLoading(false);
}

void OrderSettingsViewModel::clearAadeInfo() {
    // A lookup still under way belongs to the form that was left; its reply is dropped.
    if (m_aadePending > 0) {
        ++m_aadeLookup;
        // A save shares this loading flag; while one runs, the flag is left for it to lower.
        if (!m_savingCustomer) setIsServiceRequestLoading(false);
    }
    // Signals even when no reply was held, so listeners must cope with an empty one.
    setAadeInfo(std::nullopt);
}

// Saves first, then ties the new id to the current order according to the mode, and last starts
// the receipt transform. Once the server has given an id the result is true, even if linking
// fails.
QCoro::Task<bool> OrderSettingsViewModel::createCustomer(QVariantMap formValues, QString kind, QString receiptId,
                                                         bool update) {
    QPointer<OrderSettingsViewModel> self(this);
    // A second SAVE before the first answers would save the customer twice.
    if (m_savingCustomer) co_return false;
    m_savingCustomer = true;
    // Forgets the refusal of an earlier save, so that the form doesn't read it as the outcome of
    // this one.
    m_customerSaveRefused = false;
    setIsServiceRequestLoading(true);

    CustomerModel customer = customer_rules::buildCustomer(formValues, kind, update);
    const CustomerModel sent = customer;
    const auto response = co_await m_service->saveCustomer(sent);
    if (!self) co_return false;

    const nlohmann::json &body = response.body();
    // The order of tests matters: the key must exist and be a string before it is read, because
    // reading another type as a string throws. A success status without a non-empty "Id" counts as
    // not saved.
    const bool saved = response.ok() && body.is_object() && body.contains("Id") && body["Id"].is_string() &&
                       !body["Id"].get<std::string>().empty();
    if (!saved) {
        // No status becomes 0 and so falls outside the refusal range: with an error set, 409 is a
        // refusal, while 503 or 0 gives the general message.
        const int status = response.statusCode.value_or(0);
        // Only the server's refusal says the customer exists; a lost connection or a server fault does not.
        const bool refused = response.error && status >= 400 && status < 500;
        m_customerSaveRefused = refused;
        notify(refused ? Lang::instance().alert_user_exists() : Lang::instance().error_action());
        setIsServiceRequestLoading(false);
        m_savingCustomer = false;
        co_return false;
    }

    const QString id = QString::fromStdString(body["Id"].get<std::string>());
    // The request went out as a separate copy; this one takes the server's id and is what the
    // takeaway order receives.
    customer.id = id;
    if (auto *a = app()) a->setOrderSettingAction();

    bool linked = false;
    const QString currentMode = mode();
    if (currentMode == kTakeaway) {
        if (const OrderModelPtr order = currentTakeawayOrder()) {
            order->customerId = id;
            order->customer = customer;
            if (auto *o = orders()) detach(o->setCurrentTakeawayOrder(order));
            qCDebug(lcOrder) << "customer saved for the takeaway order" << id;
            linked = true;
        }
    } else if (currentMode == kDineIn) {
        // tableLink reads the order from the loaded table data, so the table is fetched before the
        // link is worked out, and again after it so that the shown order carries the customer.
        if (auto *t = tables()) co_await t->getTableById();
        if (!self) co_return true;
        if (const auto link = tableLink()) {
            const QString orderId = link->first;
            const QString tableId = link->second;
            linked = co_await m_service->assignCustomer(orderId, tableId, id);
            // The customer is already saved, so a store destroyed meanwhile still reports true.
            if (!self) co_return true;
            if (auto *t = tables()) co_await t->getTableById();
            if (!self) co_return true;
        }
    }
    // Saved but not linked: the save stands, and the cashier learns that the order has no customer, so that
    // nobody saves the customer a second time.
    if (!linked && receiptId.isEmpty() && (currentMode == kTakeaway || currentMode == kDineIn))
        notify(Lang::instance().alert_customer_saved_not_linked());

    // Lives in the coroutine's frame and so survives the wait; the loading flag stays up for
    // another 100 ms.
    QTimer pause;
    pause.setSingleShot(true);
    pause.start(100);
    co_await pause;
    if (!self) co_return true;
    setIsServiceRequestLoading(false);
    if (!receiptId.isEmpty()) startTransform(id, receiptId);
    if (update) setShouldRefresh(true);
    setIsServiceRequestLoading(false);
    // Both endings, failure above and success here, lower this guard; a path that forgot it would
    // make later saves return false at once.
    m_savingCustomer = false;
    co_return true;
}

QCoro::Task<> OrderSettingsViewModel::assignCustomer(CustomerModel customer, QString receiptId) {
    QPointer<OrderSettingsViewModel> self(this);
    setIsServiceRequestLoading(true);
    const QString customerId = customer.id.value_or(QString());
    const QString currentMode = mode();
    bool linked = false;

    if (currentMode == kDineIn) {
        if (const auto link = tableLink()) {
            const QString orderId = link->first;
            const QString tableId = link->second;
            linked = co_await m_service->assignCustomer(orderId, tableId, customerId);
            if (!self) co_return;
        }
        // Reloads the table whether or not the link was made, without waiting.
        if (auto *t = tables()) detach(t->getTableById());
    } else if (currentMode == kTakeaway) {
        if (const OrderModelPtr order = currentTakeawayOrder()) {
            order->customerId = customerId;
            order->customer = customer;
            const QString name = customer_rules::callName(customer);
            // The takeaway data may not exist yet; it is then created with the name alone,
            // otherwise the other details are kept.
            if (order->takeAwayData)
                order->takeAwayData->callName = name;
            else
                order->takeAwayData = TakeAwayDataModel{std::nullopt, std::nullopt, std::nullopt, name};
            if (auto *o = orders()) {
                o->setIsLoadingOrder(true);
                detach(o->setCurrentTakeawayOrder(order));
                // The order store is the timer's context object, so the callback is dropped if
                // that store is destroyed within the 100 ms.
                QTimer::singleShot(100, o, [o] { o->setIsLoadingOrder(false); });
            }
            linked = true;
        }
    }
    if (!linked && receiptId.isEmpty() && (currentMode == kTakeaway || currentMode == kDineIn))
        notify(Lang::instance().error_action());
    if (!receiptId.isEmpty()) startTransform(customerId, receiptId);
    changeRequest();
    setIsServiceRequestLoading(false);
}

void OrderSettingsViewModel::startGetCustomer(const QString &searchText) { detach(getCustomer(searchText)); }
void OrderSettingsViewModel::startGetDataFromAade(const QString &taxNumber) { detach(getDataFromAade(taxNumber)); }

void OrderSettingsViewModel::startAssignCustomer(int row, const QString &receiptId) {
    const auto &items = m_customersModel->items();
    // The row comes from outside and the list may have shrunk since; a row out of range is
    // ignored.
    if (row < 0 || row >= int(items.size())) return;
    // The customer is copied into the coroutine, so a new search can replace the list while the
    // link is under way.
    detach(assignCustomer(items[std::size_t(row)], receiptId));
}

// Modes other than takeaway read the selected table's order. The customer goes through JSON text
// into a map, the form that CustomerFormState::startEdit turns back into a record; without an
// order or customer the map is empty.
QVariantMap OrderSettingsViewModel::currentOrderCustomer() const {
    const QString currentMode = mode();
    OrderModelPtr order;
    if (currentMode == kTakeaway)
        order = currentTakeawayOrder();
    else
        order = selectedTableOrder();
    if (!order || !order->customer) return {};
    const std::string json = order->customer->toJson().dump();
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object().toVariantMap();
}
