#pragma once
// What the receipts screens show of a receipt: the card's colour, which actions its type and state allow,
// and the texts of the details' rows.

#include <QString>
#include <optional>
#include <vector>

#include "app_export.h"
#include "initial_data_model.h"
#include "receipt_model.h"

namespace receipt_rules {

// The card's colour by the first rule that holds: cancelled "error", an invoice (3) "invoice", a retail
// receipt (1) "secondary", anything else "grey".
APP_EXPORT QString cardColor(bool canceled, std::optional<qint64> receiptType);

struct ReceiptActions {
    bool reprint = true; // every receipt, also a cancelled one
    bool alter = false;  // change into an invoice
    bool cancel = false;
    bool operator==(const ReceiptActions &) const = default;
};
// By the receipt type's rights; a cancelled receipt may only be reprinted, an absent flag is not cancelled.
APP_EXPORT ReceiptActions actionsFor(std::optional<qint64> receiptType, std::optional<bool> canceled);

// The payment types used, each once in order of first appearance, leaving out cancelled and partial
// payments: each text, a blank, and ", " after every text but the last, then a blank ("Cash , Card  ").
APP_EXPORT QString paymentTypesText(const std::optional<std::vector<PaymentHistoryModel>> &histories);

// The number, a blank, and "(ΑΚΥΡΩΜΕΝΗ)" for a cancelled receipt.
APP_EXPORT QString receiptNumberText(std::optional<qint64> number, std::optional<bool> canceled);

// The current language's name of the type, "" for an unknown one.
APP_EXPORT QString receiptTypeText(std::optional<qint64> receiptType);

// The origin's key, " - " and the table text; without a table text the key alone.
APP_EXPORT QString orderTypeText(const std::optional<std::vector<OrderOriginsModel>> &origins,
                                 std::optional<qint64> orderOrigin, const std::optional<QString> &tableText);

// The first address as "street no, zip, city".
APP_EXPORT QString addressText(const CustomerAddressModel &address);

struct Row {
    QString title;
    QString text;
    bool operator==(const Row &) const = default;
};
// The rows under "INFO". `langCode` is the locale of the date.
APP_EXPORT std::vector<Row> infoRows(const ReceiptDetailsModel &receipt,
                                     const std::optional<std::vector<OrderOriginsModel>> &origins,
                                     const QString &langCode);
// The rows under "CUSTOMER INFO": none without a customer id or record.
APP_EXPORT std::vector<Row> customerRows(const ReceiptDetailsModel &receipt);

} // namespace receipt_rules
