/*
 * Turns a receipt's fields into what the screens show: a colour name, the permitted actions and
 * the title and text rows of the details. The functions keep no state between calls; row titles
 * come from the Lang singleton at call time, so rows must be built again after a language change.
 * infoRows and customerRows assemble their lists with the help of the smaller text functions, and
 * a type's name and rights both come from the same lookup.
 */
#include "receipt_rules.h"

#include "format_helpers.h"
#include "lang.h"
#include "receipt_type_model.h"

namespace receipt_rules {

namespace {
const QString kColon = QStringLiteral(": ");

// Absent and empty texts are treated alike.
bool filled(const std::optional<QString> &text) { return text && !text->isEmpty(); }

// Finds the first entry with this value. An absent or unknown type gives nullopt, which callers
// turn into an empty name or no extra rights.
std::optional<ReceiptTypeModel> typeOf(std::optional<qint64> receiptType) {
    if (!receiptType) return std::nullopt;
    for (auto &type : getReceiptTypes())
        if (type.value == *receiptType) return type;
    return std::nullopt;
}
} // namespace

QString cardColor(bool canceled, std::optional<qint64> receiptType) {
    // Tested before the type, so a cancelled invoice is "error" and not "invoice". An absent type
    // equals neither 3 nor 1 and falls through to "grey".
    if (canceled) return QStringLiteral("error");
    if (receiptType == 3) return QStringLiteral("invoice");
    if (receiptType == 1) return QStringLiteral("secondary");
    return QStringLiteral("grey");
}

ReceiptActions actionsFor(std::optional<qint64> receiptType, std::optional<bool> canceled) {
    ReceiptActions actions;
    // The defaults already allow reprinting only, so returning here, or finding no type below,
    // leaves both other actions off.
    if (canceled.value_or(false)) return actions;
    if (const auto type = typeOf(receiptType)) {
        actions.alter = type->allowTransform;
        actions.cancel = type->allowCancel;
    }
    return actions;
}

QString paymentTypesText(const std::optional<std::vector<PaymentHistoryModel>> &histories) {
    QStringList texts;
    if (histories)
        for (const auto &payment : *histories) {
            if (payment.isCancelled.value_or(false) || payment.isPartialPayment.value_or(false)) continue;
            // A payment without a text counts as an empty text, which is also listed once and
            // keeps its blanks and comma.
            const QString text = payment.paymentTypeText.value_or(QString());
            if (!texts.contains(text)) texts.append(text);
        }
    QString out;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // Cash, Card, Cash leaves two texts: the first adds "Cash , " and the last "Card  ", so a
        // single type ends in two blanks.
        out += texts.at(i) + QLatin1Char(' ');
        if (i + 1 < texts.size()) out += QLatin1Char(',');
        out += QLatin1Char(' ');
    }
    return out;
}

QString receiptNumberText(std::optional<qint64> number, std::optional<bool> canceled) {
    const QString n = number ? QString::number(*number) : QString();
    // The blank is added in either case: 42 gives "42 " when not cancelled, and a cancelled
    // receipt without a number starts with the blank.
    return n + QLatin1Char(' ') + (canceled.value_or(false) ? QStringLiteral("(ΑΚΥΡΩΜΕΝΗ)") : QString());
}

QString receiptTypeText(std::optional<qint64> receiptType) {
    const auto type = typeOf(receiptType);
    return type ? type->text : QString();
}

QString orderTypeText(const std::optional<std::vector<OrderOriginsModel>> &origins, std::optional<qint64> orderOrigin,
                      const std::optional<QString> &tableText) {
    QString name;
    // The first origin with the value wins. With no match the name stays empty, so table text "T4"
    // then gives " - T4".
    if (origins && orderOrigin)
        for (const auto &origin : *origins)
            if (origin.value == orderOrigin) {
                name = origin.key.value_or(QString());
                break;
            }
    // A receipt without a table (a takeaway) shows its origin alone, not a dangling " - ".
    if (!filled(tableText)) return name;
    return name + QStringLiteral(" - ") + *tableText;
}

QString addressText(const CustomerAddressModel &address) {
    // Separators stay when a part is missing: "Main" in "Athens" without number or zip becomes
    // "Main , , Athens".
    return address.addressName.value_or(QString()) + QLatin1Char(' ') + address.streetNo.value_or(QString()) +
           QStringLiteral(", ") + address.zipCode.value_or(QString()) + QStringLiteral(", ") +
           address.city.value_or(QString());
}

std::vector<Row> infoRows(const ReceiptDetailsModel &receipt,
                          const std::optional<std::vector<OrderOriginsModel>> &origins, const QString &langCode) {
    const Lang &lang = Lang::instance();
    std::vector<Row> rows;
    rows.push_back({lang.receipts_receipt_num() + kColon, receiptNumberText(receipt.receiptNumber, receipt.canceled)});
    rows.push_back({QString(), filled(receipt.tableText) ? *receipt.tableText : QStringLiteral("nope")});
    rows.push_back({string_helper::sanitizeUppercase(lang.receipts_type()), receiptTypeText(receipt.receiptType)});
    rows.push_back({lang.receipts_receipt_date() + kColon,
                    string_helper::formatDate(receipt.dtStamp.value_or(QString()), QStringLiteral("fullDate"), langCode)});
    rows.push_back({lang.receipts_receipt_order_type() + kColon,
                    orderTypeText(origins, receipt.orderOrigin, receipt.tableText)});
    // The test is on the history, not on the resulting text: a history holding only cancelled or
    // partial payments still adds the row, with an empty text.
    if (receipt.paymentTypeHistories && !receipt.paymentTypeHistories->empty())
        rows.push_back({lang.receipts_receipt_payment_type() + kColon, paymentTypesText(receipt.paymentTypeHistories)});
    // Absent amounts are formatted as 0, so the three price rows are present on each receipt.
    rows.push_back({lang.receipts_receipt_net_price() + kColon,
                    string_helper::formatCurrency(receipt.totalNetPrice.value_or(0.0))});
    rows.push_back({lang.receipts_receipt_vat_price() + kColon,
                    string_helper::formatCurrency(receipt.totalVatPrice.value_or(0.0))});
    rows.push_back({lang.receipts_receipt_total() + kColon, string_helper::formatCurrency(receipt.totalPrice.value_or(0.0))});
    return rows;
}

std::vector<Row> customerRows(const ReceiptDetailsModel &receipt) {
    std::vector<Row> rows;
    // Both the id and the record are required; past this line the customer can be dereferenced.
    if (!filled(receipt.customerId) || !receipt.customer) return rows;
    const Lang &lang = Lang::instance();
    const CustomerModel &customer = *receipt.customer;
    if (filled(receipt.customerName)) rows.push_back({lang.company() + kColon, *receipt.customerName});
    // Once invoice details exist both tax rows are added, even with empty texts, unlike the
    // contact rows below, which are left out when empty.
    if (const auto &invoice = customer.customerInvoiceInfo) {
        rows.push_back({lang.customer_company_vat() + kColon, invoice->afm.value_or(QString())});
        rows.push_back({lang.customer_company_tax_office() + kColon, invoice->doy.value_or(QString())});
    }
    if (filled(customer.phone)) rows.push_back({lang.customer_phone() + kColon, *customer.phone});
    if (filled(customer.mobile)) rows.push_back({lang.customer_mobile() + kColon, *customer.mobile});
    if (filled(customer.email)) rows.push_back({QStringLiteral("EMAIL: "), *customer.email});
    // Only the first address is shown; the emptiness test is what makes front() valid.
    if (customer.customerAddresses && !customer.customerAddresses->empty())
        rows.push_back({lang.customer_company_address(), addressText(customer.customerAddresses->front())});
    return rows;
}

} // namespace receipt_rules
