/*
 * Reads and writes the discount permissions together with the list of discounts that can be
 * picked. Each record has one filler that both fromJson overloads pass to readObject, and toJson
 * writes the same keys back. The fillers are strict: an amount that cannot be read or a discount
 * list that comes back unset raises JsonFormatError instead of leaving the field at its default.
 */
#include "discount_model.h"

#include "json_fast.h"

#include <cmath>

using namespace Json;

namespace {

// A number, or a text holding a decimal number (some servers send amounts as text).
double readDiscountAmount(const auto &j) {
    const auto *v = field(j, "Amount");
    // Without this check a discount lacking its amount would keep the default 0 and look like a
    // real discount of nothing.
    if (!v)
        throw JsonFormatError();
    if (isNumber(*v))
        return makeDouble(*v);
    if (!isText(*v))
        throw JsonFormatError();
    bool ok = false;
    const double amount = textOf(*v).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(amount))
        throw JsonFormatError();
    return amount;
}

} // namespace

namespace {
constexpr auto fillDiscountTypeModel = [](DiscountTypeModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.text = required(readText(j, "Text"));
        r.amount = readDiscountAmount(j);
        r.type = required(readInt(j, "Type"));
};
} // namespace

std::optional<DiscountTypeModel> DiscountTypeModel::fromJson(const nlohmann::json &json) { return readObject<DiscountTypeModel>(json, fillDiscountTypeModel); }
std::optional<DiscountTypeModel> DiscountTypeModel::fromJson(const FastValue &json) { return readObject<DiscountTypeModel>(json, fillDiscountTypeModel); }

nlohmann::ordered_json DiscountTypeModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "Text", text);
    // The amount is a double by now, so an amount that arrived as text does not keep its original
    // spelling.
    put(o, "Amount", amount);
    put(o, "Type", type);
    return o;
}

namespace {
constexpr auto fillDiscountModel = [](DiscountModel &r, const auto &j) {
        r.discountOnTotalOrder = required(readBool(j, "DiscountOnTotalOrder"));
        r.discountOnOrderProducts = required(readBool(j, "DiscountOnOrderProducts"));
        r.adHocDiscount = required(readBool(j, "AdHocDiscount"));
        auto types = readList<DiscountTypeModel>(j, "DiscountTypes");
        // Only an unset list is refused; one that was read but has no entries passes, leaving no
        // discounts to pick.
        if (!types)
            throw JsonFormatError();
        r.discountTypes = std::move(*types);
};
} // namespace

std::optional<DiscountModel> DiscountModel::fromJson(const nlohmann::json &json) { return readObject<DiscountModel>(json, fillDiscountModel); }
std::optional<DiscountModel> DiscountModel::fromJson(const FastValue &json) { return readObject<DiscountModel>(json, fillDiscountModel); }

nlohmann::ordered_json DiscountModel::toJson() const {
    auto o = object();
    put(o, "DiscountOnTotalOrder", discountOnTotalOrder);
    put(o, "DiscountOnOrderProducts", discountOnOrderProducts);
    put(o, "AdHocDiscount", adHocDiscount);
    put(o, "DiscountTypes", discountTypes);
    return o;
}
