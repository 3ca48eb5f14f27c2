#pragma once
// The receipts of the chosen day as the grid shows them, one card per row in the server's order.

#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "receipt_model.h"
#include "record_list_model.h"

class APP_EXPORT PastReceiptListModel : public RecordListModel<PastReceiptModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the receipts store owns it")

public:
    enum Role {
        ReceiptIdRole = Qt::UserRole + 1,
        ReceiptNumberRole,
        DtStampRole,
        TotalPriceRole,
        ReceiptTypeRole,
        CanceledRole,
        CustomerNameRole,     // undefined when the row has none
        TableTextRole,
        PaymentTypeTextRole,
        OrderOriginTextRole,
        CardColorRole,        // "error", "invoice", "secondary" or "grey"
    };
    Q_ENUM(Role)

    explicit PastReceiptListModel(QObject *parent = nullptr);

    void setReceipts(std::vector<PastReceiptModel> receipts) { resetItems(std::move(receipts)); }
};
