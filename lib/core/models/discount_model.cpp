#include "discount_model.h"

#include <cmath>

using namespace Json;

namespace {

// A number, or a text holding a decimal number (some servers send amounts as text).
double readDiscountAmount(const nlohmann::json &j) {
    const nlohmann::json *v = field(j, "Amount");
    if (!v)
        throw JsonFormatError();
    if (v->is_number())
        return makeDouble(*v);
    if (!v->is_string())
        throw JsonFormatError();
    bool ok = false;
    const double amount = toQString(v->get_ref<const std::string &>()).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(amount))
        throw JsonFormatError();
    return amount;
}

} // namespace

std::optional<DiscountTypeModel> DiscountTypeModel::fromJson(const nlohmann::json &json) {
    return readObject<DiscountTypeModel>(json, [](DiscountTypeModel &r, const nlohmann::json &j) {
        r.id = readText(j, "Id");
        r.text = required(readText(j, "Text"));
        r.amount = readDiscountAmount(j);
        r.type = required(readInt(j, "Type"));
    });
}

nlohmann::ordered_json DiscountTypeModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "Text", text);
    put(o, "Amount", amount);
    put(o, "Type", type);
    return o;
}

std::optional<DiscountModel> DiscountModel::fromJson(const nlohmann::json &json) {
    return readObject<DiscountModel>(json, [](DiscountModel &r, const nlohmann::json &j) {
        r.discountOnTotalOrder = required(readBool(j, "DiscountOnTotalOrder"));
        r.discountOnOrderProducts = required(readBool(j, "DiscountOnOrderProducts"));
        r.adHocDiscount = required(readBool(j, "AdHocDiscount"));
        auto types = readList<DiscountTypeModel>(j, "DiscountTypes");
        if (!types)
            throw JsonFormatError();
        r.discountTypes = std::move(*types);
    });
}

nlohmann::ordered_json DiscountModel::toJson() const {
    auto o = object();
    put(o, "DiscountOnTotalOrder", discountOnTotalOrder);
    put(o, "DiscountOnOrderProducts", discountOnOrderProducts);
    put(o, "AdHocDiscount", adHocDiscount);
    put(o, "DiscountTypes", discountTypes);
    return o;
}
