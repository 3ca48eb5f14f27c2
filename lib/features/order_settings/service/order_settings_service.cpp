/*
 * Turns table, order, discount and customer settings into HTTP requests and reduces the replies to
 * what callers need: a parsed model, a status code, a yes or no, or the whole response. Request
 * bodies are built as ordered JSON and wrapped in ApiOptions, by withBody in the general case and
 * by unread where the reply's content does not matter. The two lookups that put user text in the
 * path go through pathSegment first and leave the parsing to reply_reader. The methods share
 * helpers but no state, so no order of calls is needed between them.
 */
#include "order_settings_service.h"

#include "api_client.h"
#include "path_segment.h"
#include "reply_reader.h"

namespace {
using ordered = nlohmann::ordered_json;

ordered ids(const QStringList &list) {
    // Starting from array() makes an empty list go out as []; a default-constructed JSON value
    // would be null instead.
    ordered a = ordered::array();
    for (const auto &id : list) a.push_back(id.toStdString());
    return a;
}

std::string str(const QString &text) { return text.toStdString(); }

// The error flag is tested first, so the body of a failed request is never parsed as an order.
std::optional<OrderModel> orderOf(const ClientResponseModel &response) {
    if (response.error) return std::nullopt;
    return OrderModel::fromJson(response.body());
}

// A response without a status code becomes 0, which is no valid HTTP status, so callers of
// mergeTable and splitTable can tell it from a real answer.
int statusOf(const ClientResponseModel &response) { return response.statusCode.value_or(0); }

constexpr auto anyCustomer = [](const CustomerModel &) { return true; };

// For the requests whose answer is only success or failure: the body is not read.
ApiOptions unread(ordered body) {
    // Fits callers that look only at the status code or the error flag; a method that parses
    // body() or calls answeredTrue() needs withBody instead.
    ApiOptions options;
    options.data = std::move(body);
    options.ignoreBody = true;
    return options;
}

// Built outside the coroutines: a braced temporary made from a coroutine's local is destroyed twice by this
// compiler.
ApiOptions withBody(ordered body) {
    ApiOptions options;
    options.data = std::move(body);
    return options;
}

// The parameters are taken by value so that they live in the coroutine frame while the request is
// suspended. Success means only that the error flag is unset; what the reply says is not looked
// at.
QCoro::Task<bool> succeeds(QString method, QString path, ordered body) {
    const auto response = co_await apiClient(method, path, withBody(std::move(body)));
    co_return !response.error;
}
} // namespace

QCoro::Task<std::optional<OrderModel>> OrderSettingsService::addTableParameters(QString tableId,
                                                                                std::optional<int> numberOfPersons,
                                                                                std::optional<QString> tableTempText) {
    ordered body = ordered::object();
    // These four values match the ones OrderViewModel::ensureLocalOrder gives a new local order.
    body["Offline"] = false;
    body["OrderOrigin"] = 2;
    body["OrderStatus"] = 1;
    body["Language"] = 2;
    ordered dineIn = ordered::object();
    dineIn["TableId"] = str(tableId);
    // Missing values are still sent: no number of persons goes out as 0, no text as an empty
    // string.
    dineIn["NumberOfPersons"] = numberOfPersons.value_or(0);
    dineIn["TableTempText"] = str(tableTempText.value_or(QString()));
    body["DineInData"] = std::move(dineIn);
    body["OrderProducts"] = ordered::array();
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("DineIn/CreateTableParametersForEmptyTable"),
                                             withBody(std::move(body)));
    co_return orderOf(response);
}

// Hands back the whole response, so judging errors is left to the caller. The two flags, the
// amount and the percentage are passed on as given; nothing here checks that they agree.
QCoro::Task<ClientResponseModel> OrderSettingsService::setOrderDiscount(bool discountOnOrderProducts,
                                                                        bool discountOnTotalOrder, QString orderId,
                                                                        std::optional<QStringList> orderProductIds,
                                                                        QString tableId, double discountAmount,
                                                                        double discountPercentage) {
    ordered body = ordered::object();
    body["OrderId"] = str(orderId);
    body["TableId"] = str(tableId);
    body["OrderOrigin"] = 2;
    body["DiscountOnTotalOrder"] = discountOnTotalOrder;
    body["DiscountOnOrderProducts"] = discountOnOrderProducts;
    body["adHocDiscount"] = false;
    body["DiscountPercentage"] = discountPercentage;
    body["DiscountAmount"] = discountAmount;
    // No list and an empty list differ on the wire: nullopt is sent as null, an empty list as [],
    // and ids a and b as ["a","b"].
    body["OrderProductsIds"] = orderProductIds ? ids(*orderProductIds) : ordered(nullptr);
    co_return co_await apiClient(QStringLiteral("post"), QStringLiteral("Discount/SetDiscount"), withBody(std::move(body)));
}

QCoro::Task<std::optional<OrderModel>> OrderSettingsService::updateNumberOfPersons(NumberOfPersonsModel request) {
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("DineIn/UpdateNumberOfCustomersInTable"),
                                             withBody(request.toJson()));
    co_return orderOf(response);
}

QCoro::Task<ClientResponseModel> OrderSettingsService::saveCustomer(CustomerModel customer) {
    co_return co_await apiClient(QStringLiteral("post"), QStringLiteral("Customer/Save"), withBody(customer.toJson()));
}

QCoro::Task<std::optional<DiscountModel>> OrderSettingsService::getDiscounts() {
    const auto response = co_await apiClient(QStringLiteral("get"), QStringLiteral("Discount/AskDiscountList"));
    // Nullopt here means the request failed, which is not the same as a discount model with
    // nothing in it.
    if (response.error) co_return std::nullopt;
    co_return DiscountModel::fromJson(response.body());
}

QCoro::Task<bool> OrderSettingsService::updateTableName(TableNameModel request) {
    co_return co_await succeeds(QStringLiteral("put"), QStringLiteral("Table/SetTempTextOfTable"), request.toJson());
}

QCoro::Task<int> OrderSettingsService::mergeTable(QString tableAId, QString tableBId) {
    ordered body = ordered::object();
    body["TableAId"] = str(tableAId);
    body["TableBId"] = str(tableBId);
    // Fixed to true for a merge, whereas moveTable lets its caller choose the value.
    body["SetTableAasAvailable"] = true;
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("DineIn/MergeTable"), unread(std::move(body)));
    co_return statusOf(response);
}

QCoro::Task<int> OrderSettingsService::splitTable(QStringList orderProductIds, QString tableAId, QString tableBId) {
    ordered body = ordered::object();
    // JSON keys are case-sensitive: this body and moveTable's use tableAId, mergeTable's uses
    // TableAId, so a body cannot be copied between them unchanged.
    body["tableAId"] = str(tableAId);
    body["tableBId"] = str(tableBId);
    body["orderProductIdsForRemove"] = ids(orderProductIds);
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("DineIn/SplitTable"), unread(std::move(body)));
    co_return statusOf(response);
}

QCoro::Task<bool> OrderSettingsService::updateReceiptLanguage(ReceiptLanguageModel request) {
    co_return co_await succeeds(QStringLiteral("post"), QStringLiteral("DineIn/UpdateLanguageAtDineInOrder"), request.toJson());
}

QCoro::Task<std::optional<std::vector<CustomerModel>>> OrderSettingsService::getCustomer(QString searchText) {
    const auto segment = pathSegment(searchText);
    // Without a usable path segment no request is made, and the caller gets the same nullopt type
    // as for other missing results.
    if (!segment) co_return std::nullopt;
    ApiOptions options;
    options.deferBody = true;
    // Not const, unlike most replies here, because the response is moved into the reader.
    auto response =
        co_await apiClient(QStringLiteral("get"), QStringLiteral("Customer/GetByText/") + *segment, std::move(options));
    // Read off the window's thread; a customer that does not read is left out.
    co_return co_await reply_reader::readEntries<CustomerModel>(std::move(response), anyCustomer);
}

QCoro::Task<std::optional<AadeInfoModel>> OrderSettingsService::getAadeInfo(QString taxNumber) {
    const auto segment = pathSegment(taxNumber);
    if (!segment) co_return std::nullopt;
    ApiOptions options;
    // The body is left for readRecord to deal with, as in getCustomer, but one record is expected
    // here instead of a list.
    options.deferBody = true;
    auto response =
        co_await apiClient(QStringLiteral("get"), QStringLiteral("Aade/GetAadeInfo/") + *segment, std::move(options));
    co_return co_await reply_reader::readRecord<AadeInfoModel>(std::move(response));
}

QCoro::Task<bool> OrderSettingsService::cancelOrder(CancelOrderModel request) {
    // The request data travels as a JSON body on the DELETE, not in the path.
    co_return co_await succeeds(QStringLiteral("delete"), QStringLiteral("DineIn/CancelDineInOrder"), request.toJson());
}

QCoro::Task<bool> OrderSettingsService::updateOrderComments(OrderCommentsModel request) {
    co_return co_await succeeds(QStringLiteral("post"), QStringLiteral("DineIn/UpdateCommentsInOrder"), request.toJson());
}

QCoro::Task<bool> OrderSettingsService::assignCustomer(QString orderId, QString tableId, QString customerId) {
    ordered body = ordered::object();
    body["OrderId"] = str(orderId);
    body["TableId"] = str(tableId);
    body["OrderOrigin"] = 2;
    body["CustomerId"] = str(customerId);
    // The link shows on the order only when the server says "true": any other 200 linked nothing we know of.
    const auto response =
        co_await apiClient(QStringLiteral("post"), QStringLiteral("Customer/AssignCustomerToOrder"), withBody(std::move(body)));
    co_return response.answeredTrue();
}

QCoro::Task<bool> OrderSettingsService::moveTable(bool setTableAAsAvailable, QString tableAId, QString tableBId) {
    ordered body = ordered::object();
    body["tableAId"] = str(tableAId);
    body["tableBId"] = str(tableBId);
    body["SetTableAasAvailable"] = setTableAAsAvailable;
    const auto response =
        co_await apiClient(QStringLiteral("post"), QStringLiteral("DineIn/MoveTable"), unread(std::move(body)));
    // Collapses the outcome to a bool, where mergeTable and splitTable pass on the status code.
    co_return !response.error;
}

// Posts the order id and reports only whether the request succeeded; no analysis data reaches the
// caller.
QCoro::Task<bool> OrderSettingsService::getOrderAnalysis(QString orderId) {
    ordered body = ordered::object();
    body["OrderId"] = str(orderId);
    co_return co_await succeeds(QStringLiteral("post"), QStringLiteral("DineIn/OrderAnalysis"), std::move(body));
}

QCoro::Task<bool> OrderSettingsService::unlinkCustomer(QString orderId, QString tableId) {
    ordered body = ordered::object();
    body["OrderId"] = str(orderId);
    body["TableId"] = str(tableId);
    body["OrderOrigin"] = 2;
    // Uses the same endpoint as assignCustomer, with an explicit null in place of the customer id;
    // str() of an empty QString would send "" instead. Any reply without an error counts as
    // success, while assignCustomer also needs the answer to be true.
    body["CustomerId"] = nullptr;
    co_return co_await succeeds(QStringLiteral("post"), QStringLiteral("Customer/AssignCustomerToOrder"), std::move(body));
}
