#pragma once
// Receipts: the receipt a payment issues, one receipt's details and one row of the receipts list.

#include "card_payment_response_model.h"
#include "order_model.h"

// The receipt returned with a payment. It is an order by type only: its reading leaves the order's fields
// unset and its writer writes none of them.
class APP_EXPORT ReceiptModel : public OrderModel {
public:
    std::optional<QString> orderId{}; // the paid order
    std::optional<qint64> orderNumber{};
    std::optional<qint64> number{};
    std::optional<QString> machineText{};
    std::optional<qint64> receiptType{}; // a receipt type's value
    std::optional<qint64> receiptNumber{};
    std::optional<QString> series{};
    std::optional<QString> tableText{};
    std::optional<QString> customerName{};
    std::optional<QString> customerNotes{};
    std::optional<bool> canceled{};
    std::optional<QString> cancelReceiptId{};
    std::optional<bool> isReceiptPrinted{};
    std::optional<qint64> providedId{};
    std::optional<qint64> bankId{};
    std::optional<QString> bankName{};
    std::optional<bool> isCardPayment{}; // the payment runs on a card terminal
    std::optional<CardPaymentResponseModel> cardPaymentResponse{};

    static std::optional<ReceiptModel> fromJson(const nlohmann::json &json);

    static std::optional<ReceiptModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const override;
};

struct APP_EXPORT ReceiptDetailsModel {
    std::optional<QString> id{};
    OrderModelPtr order{};
    std::optional<qint64> orderOrigin{}; // 2 dine-in, 1 takeaway
    std::optional<qint64> receiptType{};
    std::optional<qint64> receiptNumber{};
    std::optional<QString> dtStamp{}; // read from "DTstamp", with a lower-case s
    std::optional<QString> tableText{};
    std::optional<QString> customerId{};
    std::optional<QString> customerName{};
    std::optional<CustomerModel> customer{}; // read only when "CustomerId" is set
    std::optional<double> totalPrice{};
    std::optional<double> totalNetPrice{};
    std::optional<double> totalVatPrice{};
    std::optional<std::vector<VatCategoriesModel>> vats{};
    std::optional<bool> canceled{};
    std::optional<std::vector<PaymentHistoryModel>> paymentTypeHistories{};

    static std::optional<ReceiptDetailsModel> fromJson(const nlohmann::json &json);

    static std::optional<ReceiptDetailsModel> fromJson(const Json::FastValue &json);
    // Only "TableText": the receipts screen logs a receipt by it.
    nlohmann::ordered_json toJson() const;
};

// One row of the receipts list. A row without "DTStamp" is not a row: fromJson fails.
struct APP_EXPORT PastReceiptModel {
    std::optional<QString> receiptId{};
    std::optional<qint64> receiptNumber{};
    QString dtStamp{};
    std::optional<double> totalPrice{};
    std::optional<qint64> orderOrigin{};
    std::optional<QString> orderOriginText{};
    std::optional<qint64> receiptType{};
    std::optional<QString> receiptTypeText{};
    std::optional<QString> customerName{};
    std::optional<QString> comments{};
    std::optional<bool> canceled{}; // false when the server sent none
    std::optional<QString> tableText{};
    std::optional<QString> paymentTypeText{}; // the payment types used

    static std::optional<PastReceiptModel> fromJson(const nlohmann::json &json);

    static std::optional<PastReceiptModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
