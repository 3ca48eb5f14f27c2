#pragma once
// The receipts' server requests. Stateless: a failed request becomes none (or false) and the store decides
// what to show.

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app_export.h"
#include "receipt_model.h"

class APP_EXPORT ReceiptsService {
public:
    // The receipts of `day` ("yyyy-MM-dd"); an empty filter list does not restrict and is sent as [].
    QCoro::Task<std::optional<std::vector<PastReceiptModel>>> fetchAllReceipts(QString day, QList<int> origins,
                                                                              QStringList paymentTypeIds,
                                                                              QList<int> receiptTypes);
    QCoro::Task<std::optional<ReceiptDetailsModel>> getReceiptById(QString receiptId);
    QCoro::Task<std::optional<ReceiptDetailsModel>> reprintReceipt(QString receiptId);
    QCoro::Task<std::optional<ReceiptDetailsModel>> cancelReceipt(QString receiptId);
    // Changes the receipt into an invoice for the customer; the reply's body is not read.
    QCoro::Task<bool> transformReceipt(QString customerId, QString receiptId);
};
