#include "receipt_type_model.h"

#include <QCoreApplication>

using namespace Json;

nlohmann::ordered_json ReceiptTypeModel::toJson() const {
    auto o = object();
    put(o, "key", key);
    put(o, "value", value);
    put(o, "text", text);
    put(o, "allowCancel", allowCancel);
    put(o, "allowTransform", allowTransform);
    return o;
}

std::vector<ReceiptTypeModel> getReceiptTypes() {
    struct Row {
        const char *key;
        const char *messageId;
        bool allowCancel;
        bool allowTransform;
    };
    static const Row rows[] = {
        //% "Order Slip"
        {"DP", QT_TRID_NOOP("receipt_type_dp"), false, false},
        //% "Retail Receipt"
        {"ALP", QT_TRID_NOOP("receipt_type_alp"), true, true},
        //% "Special Cancellation Document"
        {"EAS", QT_TRID_NOOP("receipt_type_eas"), false, false},
        //% "Invoice"
        {"TIM", QT_TRID_NOOP("receipt_type_tim"), true, false},
        //% "Cancellation Invoice"
        {"ATI", QT_TRID_NOOP("receipt_type_ati"), false, false},
        //% "Self-Delivery Receipt"
        {"AAY", QT_TRID_NOOP("receipt_type_aay"), true, false},
        //% "Self-Delivery Cancellation Document"
        {"ASA", QT_TRID_NOOP("receipt_type_asa"), false, false},
        //% "Return Receipt"
        {"AEP", QT_TRID_NOOP("receipt_type_aep"), false, false},
        //% "Credit Invoice"
        {"PTI", QT_TRID_NOOP("receipt_type_pti"), false, false},
        //% "Dispatch Note"
        {"DAP", QT_TRID_NOOP("receipt_type_dap"), false, false},
    };
    std::vector<ReceiptTypeModel> types;
    types.reserve(std::size(rows));
    qint64 value = 0;
    for (const Row &row : rows) {
        ReceiptTypeModel type;
        type.key = QString::fromLatin1(row.key);
        type.value = value++;
        type.text = qtTrId(row.messageId);
        type.allowCancel = row.allowCancel;
        type.allowTransform = row.allowTransform;
        types.push_back(std::move(type));
    }
    return types;
}
