/*
 * Builds the fixed list of receipt types from a static table and writes one type as JSON. The
 * table's row order is data: a type's number is its row's index. Names are looked up on each call,
 * so a list already handed out keeps the language it was made in.
 */
#include "receipt_type_model.h"

#include "lang.h"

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
        // A getter rather than its text: the static table is filled once and would otherwise keep
        // the first call's language.
        QString (Lang::*name)() const;
        bool allowCancel;
        bool allowTransform;
    };
    static const Row rows[] = {
        {"DP", &Lang::receipt_type_dp, false, false},   {"ALP", &Lang::receipt_type_alp, true, true},
        {"EAS", &Lang::receipt_type_eas, false, false}, {"TIM", &Lang::receipt_type_tim, true, false},
        {"ATI", &Lang::receipt_type_ati, false, false}, {"AAY", &Lang::receipt_type_aay, true, false},
        {"ASA", &Lang::receipt_type_asa, false, false}, {"AEP", &Lang::receipt_type_aep, false, false},
        {"PTI", &Lang::receipt_type_pti, false, false}, {"DAP", &Lang::receipt_type_dap, false, false},
    };
    const Lang &lang = Lang::instance();
    std::vector<ReceiptTypeModel> types;
    types.reserve(std::size(rows));
    qint64 value = 0;
    for (const Row &row : rows) {
        ReceiptTypeModel type;
        type.key = QString::fromLatin1(row.key);
        // Counts from 0 in row order: "DP" gets 0, "ALP" 1 and "DAP" 9, so a row put in the middle
        // renumbers those after it.
        type.value = value++;
        type.text = (lang.*row.name)();
        type.allowCancel = row.allowCancel;
        type.allowTransform = row.allowTransform;
        types.push_back(std::move(type));
    }
    return types;
}
