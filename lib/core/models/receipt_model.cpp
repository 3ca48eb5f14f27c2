/*
 * Converts three views of a receipt from and to JSON: the receipt issued by a payment, the full
 * details of one receipt, and a row in a list of past receipts. They overlap in fields but not in
 * rules: the details hold a whole order and read the customer only under a condition, while a past
 * receipt has a required time stamp and a cancel flag that defaults to false. Each has one generic
 * lambda behind its two fromJson overloads, so the rules are the same for both JSON readers.
 */
#include "receipt_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
// OrderNumber, Number and ReceiptNumber are three separate keys and go to three separate fields;
// none is derived from another.
constexpr auto fillReceiptModel = [](ReceiptModel &r, const auto &j) {
        r.orderId = readText(j, "OrderId");
        r.orderNumber = readInt(j, "OrderNumber");
        r.number = readInt(j, "Number");
        r.machineText = readText(j, "MachineText");
        r.receiptType = readInt(j, "ReceiptType");
        r.receiptNumber = readInt(j, "ReceiptNumber");
        r.series = readText(j, "Series");
        r.tableText = readText(j, "TableText");
        r.customerName = readText(j, "CustomerName");
        r.customerNotes = readText(j, "CustomerNotes");
        // Kept as readBool returns it, so a receipt without the key is not turned into "not
        // cancelled" as it is for a past receipt.
        r.canceled = readBool(j, "Canceled");
        r.cancelReceiptId = readText(j, "CancelReceiptId");
        r.isReceiptPrinted = readBool(j, "IsReceiptPrinted");
        r.providedId = readInt(j, "ProvidedId");
        r.bankId = readInt(j, "BankId");
        r.bankName = readText(j, "BankName");
        r.isCardPayment = readBool(j, "IsCardPayment");
        r.cardPaymentResponse = readRecord<CardPaymentResponseModel>(j, "CardPaymentResponse");
};
} // namespace

std::optional<ReceiptModel> ReceiptModel::fromJson(const nlohmann::json &json) { return readObject<ReceiptModel>(json, fillReceiptModel); }
std::optional<ReceiptModel> ReceiptModel::fromJson(const FastValue &json) { return readObject<ReceiptModel>(json, fillReceiptModel); }

nlohmann::ordered_json ReceiptModel::toJson() const {
    auto o = object();
    put(o, "OrderId", orderId);
    put(o, "OrderNumber", orderNumber);
    put(o, "Number", number);
    put(o, "MachineText", machineText);
    put(o, "ReceiptType", receiptType);
    put(o, "ReceiptNumber", receiptNumber);
    put(o, "Series", series);
    put(o, "TableText", tableText);
    put(o, "CustomerName", customerName);
    put(o, "CustomerNotes", customerNotes);
    put(o, "Canceled", canceled);
    put(o, "CancelReceiptId", cancelReceiptId);
    put(o, "IsReceiptPrinted", isReceiptPrinted);
    put(o, "ProvidedId", providedId);
    put(o, "BankId", bankId);
    put(o, "BankName", bankName);
    put(o, "IsCardPayment", isCardPayment);
    // The only key of this record written through putIfSet; the others go through put.
    putIfSet(o, "CardPaymentResponse", cardPaymentResponse);
    return o;
}

namespace {
// The order of the lines matters here: customerId has to be read before the test that decides
// whether the customer is read.
constexpr auto fillReceiptDetailsModel = [](ReceiptDetailsModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.order = readShared<OrderModel>(j, "Order");
        r.orderOrigin = readInt(j, "OrderOrigin");
        r.receiptType = readInt(j, "ReceiptType");
        r.receiptNumber = readInt(j, "ReceiptNumber");
        // This key is spelt "DTstamp", while the past receipt uses "DTStamp" with a capital S.
        // They are two different keys, so neither spelling can be copied to the other.
        r.dtStamp = readText(j, "DTstamp");
        r.tableText = readText(j, "TableText");
        r.customerId = readText(j, "CustomerId");
        r.customerName = readText(j, "CustomerName");
        // The customer record is read only for a receipt that names a customer by id. If
        // CustomerId gives no value, customer keeps its initial state even when the reply has a
        // "Customer" object, though customerName is still filled from its own key. Moving this
        // above the CustomerId line would skip the customer each time.
        if (r.customerId)
            r.customer = readRecordOrUnset<CustomerModel>(j, "Customer");
        // The three totals are taken as the server sent them; they are not added up from the order
        // or from the VAT list, nor checked against each other.
        r.totalPrice = readAmount(j, "TotalPrice");
        r.totalNetPrice = readAmount(j, "TotalNetPrice");
        r.totalVatPrice = readAmount(j, "TotalVatPrice");
        r.vats = readList<VatCategoriesModel>(j, "Vats");
        r.canceled = readBool(j, "Canceled");
        r.paymentTypeHistories = readList<PaymentHistoryModel>(j, "PaymentTypeHistories");
};
} // namespace

std::optional<ReceiptDetailsModel> ReceiptDetailsModel::fromJson(const nlohmann::json &json) { return readObject<ReceiptDetailsModel>(json, fillReceiptDetailsModel); }
std::optional<ReceiptDetailsModel> ReceiptDetailsModel::fromJson(const FastValue &json) { return readObject<ReceiptDetailsModel>(json, fillReceiptDetailsModel); }

// Writes the table text alone, so the result cannot be used to store or copy a receipt's details.
nlohmann::ordered_json ReceiptDetailsModel::toJson() const {
    auto o = object();
    put(o, "TableText", tableText);
    return o;
}

namespace {
// One row of the list: type, origin and payment type come with display texts of their own, so a
// row can be shown without looking up the codes.
constexpr auto fillPastReceiptModel = [](PastReceiptModel &r, const auto &j) {
        r.receiptId = readText(j, "ReceiptId");
        r.receiptNumber = readInt(j, "ReceiptNumber");
        // The only field of the three receipt records that goes through required; the other texts
        // of a row may be missing.
        r.dtStamp = required(readText(j, "DTStamp"));
        r.totalPrice = readAmount(j, "TotalPrice");
        r.orderOrigin = readInt(j, "OrderOrigin");
        r.orderOriginText = readText(j, "OrderOriginText");
        r.receiptType = readInt(j, "ReceiptType");
        r.receiptTypeText = readText(j, "ReceiptTypeText");
        r.customerName = readText(j, "CustomerName");
        r.comments = readText(j, "Comments");
        // A missing flag counts as not cancelled, so canceled holds true or false after reading
        // and never an unset state. A row without the key gives false, and toJson then writes
        // false.
        r.canceled = readBool(j, "Canceled").value_or(false);
        r.tableText = readText(j, "TableText");
        r.paymentTypeText = readText(j, "PaymentTypeText");
};
} // namespace

std::optional<PastReceiptModel> PastReceiptModel::fromJson(const nlohmann::json &json) { return readObject<PastReceiptModel>(json, fillPastReceiptModel); }
std::optional<PastReceiptModel> PastReceiptModel::fromJson(const FastValue &json) { return readObject<PastReceiptModel>(json, fillPastReceiptModel); }

// Uses the same thirteen keys as the reader, including the "DTStamp" spelling, so a key changed in
// one place must be changed in the other.
nlohmann::ordered_json PastReceiptModel::toJson() const {
    auto o = object();
    put(o, "ReceiptId", receiptId);
    put(o, "ReceiptNumber", receiptNumber);
    put(o, "DTStamp", dtStamp);
    put(o, "TotalPrice", totalPrice);
    put(o, "OrderOrigin", orderOrigin);
    put(o, "OrderOriginText", orderOriginText);
    put(o, "ReceiptType", receiptType);
    put(o, "ReceiptTypeText", receiptTypeText);
    put(o, "CustomerName", customerName);
    put(o, "Comments", comments);
    put(o, "Canceled", canceled);
    put(o, "TableText", tableText);
    put(o, "PaymentTypeText", paymentTypeText);
    return o;
}
