/*
 * Exposes each receipt of the list to QML through named roles, each backed by a getter that reads
 * one PastReceiptModel. Missing values take two paths: some getters hand on an undefined value,
 * others substitute an empty text, zero or false.
 */
#include "past_receipt_list_model.h"

#include "receipt_rules.h"

namespace {
// An absent value becomes an invalid QVariant, which QML sees as undefined, so a delegate can tell
// a missing number from 0.
template <typename T>
QVariant opt(const std::optional<T> &value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}
} // namespace

PastReceiptListModel::PastReceiptListModel(QObject *parent) : RecordListModel<PastReceiptModel>(parent) {
    setRoles({
        {ReceiptIdRole, "receiptId", [](const PastReceiptModel &r) { return QVariant(r.receiptId.value_or(QString())); }},
        {ReceiptNumberRole, "receiptNumber", [](const PastReceiptModel &r) { return opt(r.receiptNumber); }},
        {DtStampRole, "dtStamp", [](const PastReceiptModel &r) { return QVariant(r.dtStamp); }},
        {TotalPriceRole, "totalPrice", [](const PastReceiptModel &r) { return QVariant(r.totalPrice.value_or(0.0)); }},
        {ReceiptTypeRole, "receiptType", [](const PastReceiptModel &r) { return opt(r.receiptType); }},
        {CanceledRole, "canceled", [](const PastReceiptModel &r) { return QVariant(r.canceled.value_or(false)); }},
        {CustomerNameRole, "customerName", [](const PastReceiptModel &r) { return opt(r.customerName); }},
        {TableTextRole, "tableText", [](const PastReceiptModel &r) { return QVariant(r.tableText.value_or(QString())); }},
        {PaymentTypeTextRole, "paymentTypeText",
         [](const PastReceiptModel &r) { return QVariant(r.paymentTypeText.value_or(QString())); }},
        {OrderOriginTextRole, "orderOriginText",
         [](const PastReceiptModel &r) { return QVariant(r.orderOriginText.value_or(QString())); }},
        {CardColorRole, "cardColor",
         [](const PastReceiptModel &r) {
             // An absent flag counts as not cancelled: type 3 gives "invoice" without it and
             // "error" once it is true.
             return QVariant(receipt_rules::cardColor(r.canceled.value_or(false), r.receiptType));
         }},
    });
}
