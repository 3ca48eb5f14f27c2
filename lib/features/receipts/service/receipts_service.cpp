#include "receipts_service.h"

#include "api_client.h"
#include "path_segment.h"
#include "reply_reader.h"

namespace {
using ordered = nlohmann::ordered_json;

// Built outside the coroutines: a braced temporary made from a coroutine's local is destroyed twice by this
// compiler.
ApiOptions withBody(ordered body) {
    ApiOptions options;
    options.data = std::move(body);
    return options;
}

ApiOptions deferred() {
    ApiOptions options;
    options.deferBody = true;
    return options;
}

// The day's receipts: an entry that does not read is left out, the others stay.
constexpr auto anyReceipt = [](const PastReceiptModel &) { return true; };

ordered integers(const QList<int> &list) {
    ordered a = ordered::array();
    for (int v : list) a.push_back(v);
    return a;
}

ordered texts(const QStringList &list) {
    ordered a = ordered::array();
    for (const auto &t : list) a.push_back(t.toStdString());
    return a;
}

ordered pastReceiptsBody(const QString &day, const QList<int> &origins, const QStringList &paymentTypeIds,
                         const QList<int> &receiptTypes) {
    ordered body = ordered::object();
    body["Day"] = day.toStdString();
    body["OrderOrigins"] = integers(origins);
    body["ReceiptTypes"] = integers(receiptTypes);
    body["PaymentTypeIds"] = texts(paymentTypeIds);
    body["GetOrdersSorting"] = 2;
    return body;
}

ordered transformBody(const QString &customerId, const QString &receiptId) {
    ordered body = ordered::object();
    body["ReceiptId"] = receiptId.toStdString();
    body["CustomerId"] = customerId.toStdString();
    return body;
}

// The id goes in as one encoded segment: an id cannot reach another request.
QCoro::Task<std::optional<ReceiptDetailsModel>> detailsById(QString prefix, QString receiptId) {
    const auto segment = pathSegment(receiptId);
    if (!segment) co_return std::nullopt;
    ApiOptions options = deferred();
    auto response = co_await apiClient(QStringLiteral("get"), prefix + *segment, std::move(options));
    auto details = co_await reply_reader::readRecord<ReceiptDetailsModel>(std::move(response));
    // Only the details of the receipt asked for answer the request: another receipt's, or a record naming
    // none, would be shown (or cancelled) in its place.
    if (!details || details->id != receiptId) co_return std::nullopt;
    co_return details;
}
} // namespace

QCoro::Task<std::optional<std::vector<PastReceiptModel>>> ReceiptsService::fetchAllReceipts(
    QString day, QList<int> origins, QStringList paymentTypeIds, QList<int> receiptTypes) {
    ApiOptions options = withBody(pastReceiptsBody(day, origins, paymentTypeIds, receiptTypes));
    options.deferBody = true;
    auto response =
        co_await apiClient(QStringLiteral("post"), QStringLiteral("Payment/GetPastReceipts"), std::move(options));
    co_return co_await reply_reader::readEntries<PastReceiptModel>(std::move(response), anyReceipt);
}

QCoro::Task<std::optional<ReceiptDetailsModel>> ReceiptsService::getReceiptById(QString receiptId) {
    co_return co_await detailsById(QStringLiteral("Payment/GetReceiptById/"), receiptId);
}

QCoro::Task<std::optional<ReceiptDetailsModel>> ReceiptsService::reprintReceipt(QString receiptId) {
    co_return co_await detailsById(QStringLiteral("Payment/RePrintReceiptById/"), receiptId);
}

QCoro::Task<std::optional<ReceiptDetailsModel>> ReceiptsService::cancelReceipt(QString receiptId) {
    co_return co_await detailsById(QStringLiteral("Payment/CancelReceipt/"), receiptId);
}

QCoro::Task<bool> ReceiptsService::transformReceipt(QString customerId, QString receiptId) {
    const auto response = co_await apiClient(QStringLiteral("post"), QStringLiteral("Payment/ChangeReceiptType"),
                                             withBody(transformBody(customerId, receiptId)));
    co_return !response.error.has_value();
}
