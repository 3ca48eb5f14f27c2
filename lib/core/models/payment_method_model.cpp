/*
 * Writes a payment method as JSON; the model has no reader.
 */
#include "payment_method_model.h"

using namespace Json;

nlohmann::ordered_json PaymentMethodModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "Text", text);
    put(o, "Icon", icon);
    return o;
}
