/*
 * Turns each order action into a flat JSON object with a fixed set of keys, in the order of the
 * put calls.
 */
#include "order_action_models.h"

using namespace Json;

nlohmann::ordered_json NumberOfPersonsModel::toJson() const {
    auto o = object();
    put(o, "tableId", tableId);
    put(o, "orderOrigin", orderOrigin);
    // Both numbers are plain integers and cannot be unset, so a value the caller never fills in
    // goes out as 0, not null.
    put(o, "numberOfPersons", numberOfPersons);
    return o;
}

nlohmann::ordered_json TableNameModel::toJson() const {
    auto o = object();
    put(o, "TableId", tableId);
    put(o, "TempText", tempText);
    return o;
}

nlohmann::ordered_json ReceiptLanguageModel::toJson() const {
    auto o = object();
    put(o, "OrderId", orderId);
    put(o, "Language", language);
    return o;
}

nlohmann::ordered_json CancelOrderModel::toJson() const {
    auto o = object();
    put(o, "TableId", tableId);
    put(o, "OrderId", orderId);
    put(o, "OrderOrigin", orderOrigin);
    return o;
}

nlohmann::ordered_json OrderCommentsModel::toJson() const {
    auto o = object();
    put(o, "TableId", tableId);
    put(o, "OrderComments", orderComments);
    put(o, "OrderOrigin", orderOrigin);
    return o;
}
