/*
 * Turns payment actions into requests through apiClient and the replies into models. The JSON
 * bodies come from static builders that need no network, and each coroutine sends at most one
 * request. Most replies pass hasBody() before they are parsed, so a failed call and a null reply
 * both end as the empty result. The card status goes further and keeps a request that got no whole
 * reply apart from a reply without a usable number.
 */
#include "payment_service.h"

#include "api_client.h"
#include "logger.h"

using nlohmann::json;
using nlohmann::ordered_json;

namespace {
// The key stays in the body with a JSON null instead of being left out.
ordered_json textOrNull(const std::optional<QString> &text) {
    return text ? ordered_json(text->toStdString()) : ordered_json(nullptr);
}

// Built outside the coroutines: this compiler destroys a braced temporary inside a coroutine twice.
ApiOptions withBody(ordered_json body) {
    ApiOptions options;
    options.data = std::move(body);
    return options;
}

// A successful reply whose body is JSON null counts as having none, so the parsers behind this
// check are not handed a null.
bool hasBody(const ClientResponseModel &response) {
    return response.ok() && !response.body().is_null();
}
} // namespace

ordered_json PaymentService::dineinOrderPaymentBody(const QString &orderId, const QString &paymentTypeId,
                                                    const std::optional<QString> &terminalId, double amount,
                                                    double tip) {
    ordered_json body = ordered_json::object();
    body["OrderId"] = orderId.toStdString();
    // The origin separates the two kinds of order: 2 for a table here and in partialPaymentBody(),
    // 1 in takeawayPaymentBody().
    body["OrderOrigin"] = 2;
    body["ReceiptType"] = 1;
    body["PaymentTypeId"] = paymentTypeId.toStdString();
    body["Amount"] = amount;
    body["TipAmount"] = tip;
    // The receipt's language, not the interface's.
    body["Language"] = 1;
    body["TerminalId"] = textOrNull(terminalId);
    return body;
}

ordered_json PaymentService::takeawayPaymentBody(const OrderModel &order, const QString &paymentTypeId,
                                                 const std::optional<QString> &terminalId, double amount,
                                                 double tip) {
    ordered_json payment = ordered_json::object();
    // There is no OrderId in this part, unlike the dine-in body: the whole order travels beside
    // the payment in the same request.
    payment["OrderOrigin"] = 1;
    payment["ReceiptType"] = 1;
    payment["PaymentTypeId"] = paymentTypeId.toStdString();
    payment["Amount"] = amount;
    payment["TipAmount"] = tip;
    payment["Language"] = 1;
    payment["TerminalId"] = textOrNull(terminalId);
    ordered_json body = ordered_json::object();
    // The two keys differ in case, "order" and "Payment"; JSON keys are case-sensitive, so keep
    // them as they are.
    body["order"] = order.toJson();
    body["Payment"] = std::move(payment);
    return body;
}

ordered_json PaymentService::partialPaymentBody(const PartialPaymentModel &request) {
    // The caller's request is const, so the origin is set on a copy, replacing whatever origin the
    // request carried.
    PartialPaymentModel copy = request;
    // Partial payments exist for tables only.
    copy.orderOrigin = 2;
    return copy.toJson();
}

std::optional<int> PaymentService::readStatus(const json &body) {
    // The number 3 gives 3, and so does the text " 3 " after trimming. A fraction such as 2.5, a
    // boolean, an object or a text like "abc" gives no status.
    if (body.is_number_integer()) return body.get<int>();
    if (body.is_string()) {
        bool ok = false;
        const int value = QString::fromStdString(body.get<std::string>()).trimmed().toInt(&ok);
        // An empty or non-numeric text makes toInt return 0, so without this check it would pass
        // for status 0.
        if (ok) return value;
    }
    return std::nullopt;
}

QCoro::Task<std::optional<PaymentResponseModel>> PaymentService::dineinOrderPayment(
    QString orderId, QString paymentTypeId, std::optional<QString> terminalId, double amount, double tip) {
    const auto response = co_await apiClient(
        QStringLiteral("post"), QStringLiteral("Payment/OrderPayment"),
        withBody(dineinOrderPaymentBody(orderId, paymentTypeId, terminalId, amount, tip)));
    if (!hasBody(response)) co_return std::nullopt;
    co_return PaymentResponseModel::fromJson(response.body());
}

QCoro::Task<std::optional<PaymentResponseModel>> PaymentService::payment(OrderModelPtr order, QString paymentTypeId,
                                                                         std::optional<QString> terminalId,
                                                                         double amount, double tip) {
    // The body builder takes the order by reference, so a null pointer has to stop here; no
    // request is sent.
    if (!order) co_return std::nullopt;
    const auto response =
        co_await apiClient(QStringLiteral("post"), QStringLiteral("Takeaway/Order"),
                           withBody(takeawayPaymentBody(*order, paymentTypeId, terminalId, amount, tip)));
    if (!hasBody(response)) co_return std::nullopt;
    co_return PaymentResponseModel::fromJson(response.body());
}

QCoro::Task<std::optional<PartialPaymentResponseModel>> PaymentService::partialPayOrder(PartialPaymentModel request) {
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("DineIn/OrderPartialPayment"),
                                             withBody(partialPaymentBody(request)));
    if (!hasBody(response)) co_return std::nullopt;
    co_return PartialPaymentResponseModel::fromJson(response.body());
}

QCoro::Task<std::optional<std::vector<PosModel>>> PaymentService::getPosDevices() {
    const auto response = co_await apiClient(QStringLiteral("get"), QStringLiteral("Pos/GetAllPos"));
    // An empty array is a valid answer and gives an empty list, whereas a failed call or a body
    // that is not an array gives nullopt.
    if (!response.ok() || !response.body().is_array()) co_return std::nullopt;
    std::vector<PosModel> devices;
    for (const json &entry : response.body()) {
        // An entry that cannot be read as a terminal is left out, and the others are still
        // returned.
        if (auto pos = PosModel::fromJson(entry)) devices.push_back(std::move(*pos));
    }
    co_return devices;
}

QCoro::Task<PaymentService::CardStatusAnswer> PaymentService::getCardPaymentStatus(CardPaymentResponseModel handle) {
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("Payment/CardPaymentStatus"),
                                             withBody(handle.toJson()));
    CardStatusAnswer answer;
    if (!hasBody(response)) {
        // 0: no reply at all; 10022: the host could not be looked up.
        const int code = response.statusCode.value_or(-1);
        // With the error set, a 503 marks the question as worth asking again, while a 404 does
        // not: there the server did reply.
        answer.unanswered = response.error && (code == 0 || code == 10022 || code >= 500);
        co_return answer;
    }
    // A body without a readable number leaves the status empty with unanswered still false, which
    // lets the caller tell it from a lost reply.
    answer.status = readStatus(response.body());
    co_return answer;
}

QCoro::Task<OrderModelPtr> PaymentService::manualPayment(CardPaymentResponseModel handle) {
    // The server's path starts with a lower-case "payment".
    const auto response = co_await apiClient(
        QStringLiteral("post"), QStringLiteral("payment/ConfirmCardPaymentManually"), withBody(handle.toJson()));
    if (!hasBody(response)) co_return OrderModelPtr{};
    auto order = OrderModel::fromJson(response.body());
    // An order that cannot be read gives the same null pointer as a missing body, so the caller
    // has one failure case to handle.
    if (!order) co_return OrderModelPtr{};
    co_return std::make_shared<OrderModel>(std::move(*order));
}

QCoro::Task<bool> PaymentService::cancelCardPayment(CardPaymentResponseModel handle) {
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("Payment/CancelCardPayments"),
                                             withBody(handle.toJson()));
    // Tells only that the call succeeded with a non-null body; the content of the body is not
    // looked at.
    co_return hasBody(response);
}
