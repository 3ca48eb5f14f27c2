/*
 * Turns each ordering operation into one request to the server and the reply into a plain result.
 * A method builds named options, through `withBody` when it posts a model, awaits `apiClient`, and
 * maps the response to a bool, a record or an optional. The methods differ in how much of the
 * reply they demand: some need just a request without an error, some the answer "true", and the
 * two that report a held order also compare ids through `heldOrder`. The two list requests hand
 * their reply to `reply_reader` instead of reading the body here. No state is shared between
 * calls.
 */
#include "order_service.h"

#include <cmath>

#include "api_client.h"
#include "logger.h"
#include "path_segment.h"
#include "reply_reader.h"

namespace {
// Options are built into a named value first: GCC 12 mishandles a braced temporary inside a co_await
// expression.
ApiOptions withBody(nlohmann::ordered_json body, std::optional<QString> token = std::nullopt) {
    ApiOptions options;
    options.data = std::move(body);
    options.requestAccessToken = std::move(token);
    return options;
}

// A price reply is a bare number; a body the client did not take for JSON arrives as its text.
std::optional<double> readPrice(const nlohmann::json &body) {
    // A number and a numeric text lead to the same result. Objects, arrays, booleans and null fall
    // through to the last line and count as no price, which is different from a price of 0.
    if (body.is_number()) {
        const double value = body.get<double>();
        if (std::isfinite(value)) return value;
        return std::nullopt;
    }
    if (body.is_string()) {
        bool ok = false;
        const double value = QString::fromStdString(body.get<std::string>()).trimmed().toDouble(&ok);
        if (ok && std::isfinite(value)) return value;
    }
    return std::nullopt;
}

// A hold stands only when the server answers with the held order as a record that reads, under an id of its
// own: the one the order already had, or a new one for an order never held.
std::optional<OrderModel> heldOrder(const ClientResponseModel &response, const std::optional<QString> &sentId) {
    // The error is tested before the body is read, so a failed request is not also logged as an
    // unreadable order.
    if (response.error) return std::nullopt;
    auto held = OrderModel::fromJson(response.body());
    if (!held) {
        qCWarning(lcOrder) << "Takeaway/CreateOnHoldTakeAwayOrder: the reply is not an order";
        return std::nullopt;
    }
    if (!held->id || held->id->isEmpty()) return std::nullopt;
    // Without a sent id the order was not held before, and whichever id the server gave is
    // accepted. With "A1" sent, a reply under "A2" is refused; otherwise the caller would go on
    // with the id of a different order.
    if (sentId && !sentId->isEmpty() && *held->id != *sentId) {
        qCWarning(lcOrder) << "Takeaway/CreateOnHoldTakeAwayOrder: the reply names another order";
        return std::nullopt;
    }
    return held;
}

// The filter for `readEntries` when no entry is to be left out by its content.
constexpr auto anyPrinter = [](const TaxMachinePrinterModel &) { return true; };

// A held order is recalled, held again, destroyed or abandoned by its id: an entry without one (an entry of
// nulls among them) is none the server holds, and is left out like an entry that does not read.
bool isHeldOrder(const OrderModel &order) { return order.id && !order.id->isEmpty(); }

// Orders are shared by their holders; each is made shared on the worker that reads it.
struct OrderListReader {
    template <class Value>
    std::optional<std::vector<OrderModelPtr>> operator()(const Value &root) const {
        // The predicate leaves out single entries, while a list that cannot be read at all gives
        // no value. An empty vector is therefore a valid answer, and callers can tell "nothing on
        // hold" from "not known".
        auto orders = Json::EntriesReader<OrderModel, decltype(&isHeldOrder)>{&isHeldOrder}(root);
        if (!orders) return std::nullopt;
        std::vector<OrderModelPtr> shared;
        shared.reserve(orders->size());
        // Each record is moved into its own shared object, so the whole order is not copied;
        // `orders` holds moved-from records afterwards and ends with this call.
        for (auto &order : *orders) shared.push_back(std::make_shared<OrderModel>(std::move(order)));
        return shared;
    }
};
} // namespace

// The parameters of these coroutines are taken by value because the body goes on after a
// suspension, when a caller's temporary may be gone. A reference here could dangle once `co_await`
// returns.
QCoro::Task<Either<OrderModelPtr>> OrderService::placeOrder(OrderModel order,
                                                            std::optional<QString> requestAccessToken) const {
    ApiOptions options = withBody(order.toJson(), requestAccessToken);
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("DineIn/Order"), std::move(options));
    if (response.error) co_return Either<OrderModelPtr>::right(*response.error);
    const auto &body = response.body();
    if (body.is_object()) {
        const auto id = body.find("Id");
        // This test comes before the order is read, so that an empty "Id" gets its own answer
        // instead of passing as a stored order. `is_string` must come before `get`, which throws
        // when the id is null or a number.
        if (id != body.end() && id->is_string() && id->get<std::string>().empty())
            co_return Either<OrderModelPtr>::right(QStringLiteral("null"));
    }
    auto stored = OrderModel::fromJson(body);
    if (!stored) {
        qCWarning(lcOrder) << "DineIn/Order: the reply is not an order";
        co_return Either<OrderModelPtr>::right(QStringLiteral("invalid reply"));
    }
    // The caller gets the server's copy, built from the reply, and not the `order` that was sent;
    // values the server changed are found there.
    co_return Either<OrderModelPtr>::left(std::make_shared<OrderModel>(std::move(*stored)));
}

QCoro::Task<bool> OrderService::updateStateOfOrderForm(QString orderId) const {
    const auto segment = pathSegment(orderId);
    // An id that gives no path segment ends the call before any request is made. The caller sees
    // the same `false` as for a failed request.
    if (!segment) co_return false;
    const auto response =
        co_await apiClient(QStringLiteral("get"), QStringLiteral("DineIn/UpdateStateOfOrderForm/") + *segment);
    co_return !response.error;
}

QCoro::Task<std::optional<CustomerOrderModel>> OrderService::getOrderCustomer(QString customerId) const {
    const auto segment = pathSegment(customerId);
    // An unusable id and a failed request give the same empty result, so the caller cannot tell
    // them apart.
    if (!segment) co_return std::nullopt;
    const auto response =
        co_await apiClient(QStringLiteral("get"), QStringLiteral("customer/GetCustomerInfo/") + *segment);
    if (response.error) co_return std::nullopt;
    co_return CustomerOrderModel::fromJson(response.body());
}

QCoro::Task<std::optional<QString>> OrderService::createOnHoldTakeAwayOrder(OrderModel order) const {
    // Kept for comparison with the reply: an order that already has an id must come back under it,
    // while one without an id gets the server's new one, which is what this call returns.
    const std::optional<QString> sentId = order.id;
    ApiOptions options = withBody(order.toJson());
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder"),
                                             std::move(options));
    const auto held = heldOrder(response, sentId);
    if (!held) co_return std::nullopt;
    co_return held->id;
}

QCoro::Task<bool> OrderService::cancelOnHoldTakeAwayOrder(OrderModel order) const {
    ApiOptions options = withBody(order.toJson());
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder"),
                                             std::move(options));
    // Success here means that the request ended without an error. The body is not looked at, so
    // unlike the other two calls on this route it does not check the id that came back.
    co_return !response.error;
}

QCoro::Task<OrderModelPtr> OrderService::updateOnHoldTakeAwayOrder(OrderModel order) const {
    const std::optional<QString> sentId = order.id;
    // An update needs an order that is already held. Without this check `heldOrder` would have no
    // id to compare and would accept a newly created hold as the update.
    if (!sentId || sentId->isEmpty()) co_return OrderModelPtr{};
    ApiOptions options = withBody(order.toJson());
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("Takeaway/CreateOnHoldTakeAwayOrder"),
                                             std::move(options));
    auto stored = heldOrder(response, sentId);
    if (!stored) co_return OrderModelPtr{};
    co_return std::make_shared<OrderModel>(std::move(*stored));
}

QCoro::Task<bool> OrderService::destroyTakeAwayOrder(OrderModel order) const {
    ApiOptions options = withBody(order.toJson());
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("Destroy/Order"), std::move(options));
    co_return response.answeredTrue();
}

QCoro::Task<bool> OrderService::abandonTakeAwayOrder(QStringList orderIds) const {
    // Made as an array from the start, because a default JSON value is null: an empty `orderIds`
    // is thus sent as [] and not as null. The request goes out in that case too.
    auto ids = nlohmann::ordered_json::array();
    for (const auto &id : orderIds) ids.push_back(id.toStdString());
    ApiOptions options = withBody(std::move(ids));
    const auto response =
        co_await apiClient(QStringLiteral("post"), QStringLiteral("Takeaway/CancelOnHoldTakeAwayOrders"), std::move(options));
    co_return response.answeredTrue();
}

QCoro::Task<std::optional<std::vector<OrderModelPtr>>> OrderService::getOnHoldTakeAwayOrders() const {
    ApiOptions options;
    options.deferBody = true;
    // Not const, so that the response can be moved into the reader, which takes it over for the
    // worker.
    auto response =
        co_await apiClient(QStringLiteral("get"), QStringLiteral("Takeaway/GetAllOnHoldTakeAwayOrders"), std::move(options));
    co_return co_await reply_reader::readOffThread(std::move(response), OrderListReader{});
}

QCoro::Task<std::optional<OrderPriceResponseModel>> OrderService::calculateTakeawayPrice(OrderModel order) const {
    ApiOptions options = withBody(order.toJson());
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("Takeaway/Pricing"), std::move(options));
    if (response.error) {
        // A failure is returned as a filled optional, so having a value does not mean having a
        // price. Callers need to look at `error` first.
        OrderPriceResponseModel failed;
        failed.error = *response.error;
        co_return failed;
    }
    co_return OrderPriceResponseModel::fromJson(response.body());
}

QCoro::Task<std::optional<double>> OrderService::calculateProductPrice(OrderProductModel line) const {
    ApiOptions options = withBody(line.toJson());
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("Takeaway/PricingOrderProduct"),
                                             std::move(options));
    if (response.error) co_return std::nullopt;
    // No value stands both for a failed request and for a reply that is not a finite number.
    co_return readPrice(response.body());
}

QCoro::Task<std::vector<TaxMachinePrinterModel>> OrderService::getTaxMachinePrinters() const {
    ApiOptions options;
    options.deferBody = true;
    auto response =
        co_await apiClient(QStringLiteral("get"), QStringLiteral("Print/GetTaxMachinePrinters"), std::move(options));
    auto printers = co_await reply_reader::readEntries<TaxMachinePrinterModel>(std::move(response), anyPrinter);
    // A list that could not be read becomes an empty one, so the caller cannot tell it from a
    // server without printers. The move lets `value_or` hand over the vector instead of copying
    // it.
    co_return std::move(printers).value_or(std::vector<TaxMachinePrinterModel>{});
}
