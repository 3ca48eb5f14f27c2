/*
 * Reads and writes the lines of an order, with their modifiers and VAT amounts, and also the sizes
 * a product is sold in. A line's filler has its nested records and lists read through their own
 * types, and its toJson writes them back in the same nested way. The VAT records share one
 * template pair, while the other types each have a filler lambda that both parsers use. As in the
 * order itself, put keeps an unset key as null and putIfSet drops it, so switching one for the
 * other changes what the receiver gets.
 */
#include "order_product_model.h"

#include "json_fast.h"

using namespace Json;

namespace {

// Shared by the three VAT records, which are separate types with no common base used here. The
// template only needs members called percentage and totalVatAmount. Vat cannot be deduced from the
// argument and must be named at the call, while Value follows from the parser's type that is
// passed in.
template <class Vat, class Value>
std::optional<Vat> readVat(const Value &json) {
    return readObject<Vat>(json, [](Vat &r, const auto &j) {
        r.percentage = readSharedText(j, "Percentage");
        r.totalVatAmount = readAmount(j, "TotalVatAmount");
    });
}

// Here the record type is deduced from the argument, so each toJson just passes *this. Both keys
// are kept when unset, which means an empty VAT record still has its full shape.
template <class Vat>
nlohmann::ordered_json writeVat(const Vat &vat) {
    auto o = object();
    put(o, "Percentage", vat.percentage);
    put(o, "TotalVatAmount", vat.totalVatAmount);
    return o;
}

} // namespace

std::optional<TotalProductVatModel> TotalProductVatModel::fromJson(const nlohmann::json &json) {
    return readVat<TotalProductVatModel>(json);
}

std::optional<TotalProductVatModel> TotalProductVatModel::fromJson(const FastValue &json) {
    return readVat<TotalProductVatModel>(json);
}
nlohmann::ordered_json TotalProductVatModel::toJson() const { return writeVat(*this); }

std::optional<TotalModifiersVatModel> TotalModifiersVatModel::fromJson(const nlohmann::json &json) {
    return readVat<TotalModifiersVatModel>(json);
}

std::optional<TotalModifiersVatModel> TotalModifiersVatModel::fromJson(const FastValue &json) {
    return readVat<TotalModifiersVatModel>(json);
}
nlohmann::ordered_json TotalModifiersVatModel::toJson() const { return writeVat(*this); }

std::optional<VatCategoriesModel> VatCategoriesModel::fromJson(const nlohmann::json &json) {
    return readVat<VatCategoriesModel>(json);
}

std::optional<VatCategoriesModel> VatCategoriesModel::fromJson(const FastValue &json) {
    return readVat<VatCategoriesModel>(json);
}
nlohmann::ordered_json VatCategoriesModel::toJson() const { return writeVat(*this); }

namespace {
constexpr auto fillDineInOrderProductDataModel = [](DineInOrderProductDataModel &r, const auto &j) {
        r.plateOrder = readInt(j, "PlateOrder");
};
} // namespace

std::optional<DineInOrderProductDataModel> DineInOrderProductDataModel::fromJson(const nlohmann::json &json) { return readObject<DineInOrderProductDataModel>(json, fillDineInOrderProductDataModel); }
std::optional<DineInOrderProductDataModel> DineInOrderProductDataModel::fromJson(const FastValue &json) { return readObject<DineInOrderProductDataModel>(json, fillDineInOrderProductDataModel); }

// Without a plate order this gives an empty object, not one with a null in it.
nlohmann::ordered_json DineInOrderProductDataModel::toJson() const {
    auto o = object();
    putIfSet(o, "PlateOrder", plateOrder);
    return o;
}

namespace {
// Modifier and qualifier belong to one entry: each has its own id and its own list of texts, while
// the quantity, prices and VAT are given once for both.
constexpr auto fillOrderProductModifiersModel = [](OrderProductModifiersModel &r, const auto &j) {
        r.modifierId = readText(j, "ModifierId");
        r.quantity = readInt(j, "Quantity");
        r.modifierText = readList<TextModel>(j, "ModifierText");
        r.qualifierText = readList<TextModel>(j, "QualifierText");
        r.netPrice = readAmount(j, "NetPrice");
        r.mainPrice = readAmount(j, "MainPrice");
        r.finalPrice = readAmount(j, "FinalPrice");
        r.totalPrice = readAmount(j, "TotalPrice");
        r.totalDiscountAmount = readInt(j, "TotalDiscountAmount");
        // Reuses the product line's VAT type, so a change to TotalProductVatModel also changes how
        // modifiers are read and written.
        r.totalVat = readRecord<TotalProductVatModel>(j, "TotalVat");
        r.qualifierId = readText(j, "QualifierId");
        r.qualifierPriceFactor = readAmount(j, "QualifierPriceFactor");
};
} // namespace

std::optional<OrderProductModifiersModel> OrderProductModifiersModel::fromJson(const nlohmann::json &json) { return readObject<OrderProductModifiersModel>(json, fillOrderProductModifiersModel); }
std::optional<OrderProductModifiersModel> OrderProductModifiersModel::fromJson(const FastValue &json) { return readObject<OrderProductModifiersModel>(json, fillOrderProductModifiersModel); }

// The modifier id and the quantity are the fixed part and go out as null when unset. A modifier
// "5" taken twice, with nothing else known, gives {"ModifierId":"5","Quantity":2}.
nlohmann::ordered_json OrderProductModifiersModel::toJson() const {
    auto o = object();
    put(o, "ModifierId", modifierId);
    put(o, "Quantity", quantity);
    putIfSet(o, "ModifierText", modifierText);
    putIfSet(o, "QualifierText", qualifierText);
    putIfSet(o, "NetPrice", netPrice);
    putIfSet(o, "MainPrice", mainPrice);
    putIfSet(o, "FinalPrice", finalPrice);
    putIfSet(o, "TotalPrice", totalPrice);
    putIfSet(o, "TotalDiscountAmount", totalDiscountAmount);
    putIfSet(o, "TotalVat", totalVat);
    putIfSet(o, "QualifierId", qualifierId);
    putIfSet(o, "QualifierPriceFactor", qualifierPriceFactor);
    return o;
}

namespace {
// Runs once for each line, on a record that a parser's object is read into. Most fields stay unset
// when their key is absent, so later code can tell a missing price from a price of 0; the tag text
// is the exception.
constexpr auto fillOrderProductModel = [](OrderProductModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.productSizeId = readText(j, "ProductSizeId");
        r.productId = readText(j, "ProductId");
        r.priceListId = readSharedText(j, "PriceListId");
        r.cartId = readText(j, "CartId");
        r.tempCartId = readText(j, "TempCartId");
        r.orderProductStatus = readInt(j, "OrderProductStatus");
        r.quantity = readInt(j, "Quantity");
        r.weight = readReal(j, "Weight");
        r.orderTypeId = readSharedText(j, "OrderTypeId");
        r.orderTypeName = readList<TextModel>(j, "OrderTypeName");
        r.comments = readText(j, "Comments");
        r.dtInitial = readText(j, "DTInitial");
        // A missing tag becomes an empty text instead of an unset field. The writer's putIfSet
        // therefore sends TagText for every line that was read, and leaves it out only for a line
        // built in code without a tag.
        r.tagText = readText(j, "TagText").value_or(QString());
        r.totalProductsPrice = readAmount(j, "TotalProductsPrice");
        r.finalProductPriceBeforeDiscount = readAmount(j, "FinalProductPriceBeforeDiscount");
        r.totalProductsPriceBeforeDiscount = readAmount(j, "TotalProductsPriceBeforeDiscount");
        r.finalProductPrice = readAmount(j, "FinalProductPrice");
        r.finalModifiersPrice = readAmount(j, "FinalModifiersPrice");
        r.mainProductPrice = readAmount(j, "MainProductPrice");
        // This price skips the read helpers: the value is looked up first and converted only if
        // the pointer is not null. Without that test a missing key would mean dereferencing a null
        // pointer; with it the field simply stays unset.
        if (const auto *v = field(j, "MainModifiersPrice"))
            r.mainModifiersPrice = makeDouble(*v);
        r.totalOrderDiscountPercentage = readSharedText(j, "TotalOrderDiscountPercentage");
        r.totalOrderDiscountAmount = readAmount(j, "TotalOrderDiscountAmount");
        r.individualDiscountPercentage = readSharedText(j, "IndividualDiscountPercentage");
        r.individualDiscountAmount = readAmount(j, "IndividualDiscountAmount");
        r.totalProductVat = readRecord<TotalProductVatModel>(j, "TotalProductVat");
        r.totalModifiersVat = readList<TotalModifiersVatModel>(j, "TotalModifiersVat");
        r.dineInOrderProductData = readRecord<DineInOrderProductDataModel>(j, "DineInOrderProductData");
        // The deepest level of an order: each entry is read by OrderProductModifiersModel, which
        // in turn reads its own texts and VAT.
        r.orderProductModifiers = readList<OrderProductModifiersModel>(j, "OrderProductModifiers");
        r.tmpPrice = readAmount(j, "tmpPrice");
};
} // namespace

std::optional<OrderProductModel> OrderProductModel::fromJson(const nlohmann::json &json) { return readObject<OrderProductModel>(json, fillOrderProductModel); }
std::optional<OrderProductModel> OrderProductModel::fromJson(const FastValue &json) { return readObject<OrderProductModel>(json, fillOrderProductModel); }

// The ids of size, product and cart, the temporary cart id, tmpPrice and the order type id are
// written even when unset, as null. The line's own Id is left out instead, so a line that has none
// yet carries no such key.
nlohmann::ordered_json OrderProductModel::toJson() const {
    auto o = object();
    putIfSet(o, "Id", id);
    put(o, "ProductSizeId", productSizeId);
    put(o, "ProductId", productId);
    putIfSet(o, "PriceListId", priceListId);
    put(o, "CartId", cartId);
    put(o, "tmpPrice", tmpPrice);
    put(o, "TempCartId", tempCartId);
    putIfSet(o, "OrderProductStatus", orderProductStatus);
    putIfSet(o, "Quantity", quantity);
    // There are three outcomes. An unset weight gives no key at all, 0.35 goes out as 0.35, and 0
    // or -1 goes out as null. Both sides of the conditional must be optionals, because the empty
    // one is what makes put write null.
    if (weight) // a weight of 0 or less is no weight
        put(o, "Weight", *weight > 0 ? weight : std::optional<double>());
    put(o, "OrderTypeId", orderTypeId);
    putIfSet(o, "OrderTypeName", orderTypeName);
    putIfSet(o, "Comments", comments);
    putIfSet(o, "DtInitial", dtInitial);
    putIfSet(o, "TagText", tagText);
    putIfSet(o, "TotalProductsPrice", totalProductsPrice);
    putIfSet(o, "FinalProductPriceBeforeDiscount", finalProductPriceBeforeDiscount);
    putIfSet(o, "TotalProductsPriceBeforeDiscount", totalProductsPriceBeforeDiscount);
    putIfSet(o, "FinalProductPrice", finalProductPrice);
    putIfSet(o, "FinalModifiersPrice", finalModifiersPrice);
    putIfSet(o, "MainProductPrice", mainProductPrice);
    putIfSet(o, "MainModifiersPrice", mainModifiersPrice);
    putIfSet(o, "TotalOrderDiscountPercentage", totalOrderDiscountPercentage);
    putIfSet(o, "TotalOrderDiscountAmount", totalOrderDiscountAmount);
    putIfSet(o, "IndividualDiscountPercentage", individualDiscountPercentage);
    putIfSet(o, "IndividualDiscountAmount", individualDiscountAmount);
    putIfSet(o, "TotalProductVat", totalProductVat);
    putIfSet(o, "TotalModifiersVat", totalModifiersVat);
    putIfSet(o, "DineInOrderProductData", dineInOrderProductData);
    putIfSet(o, "OrderProductModifiers", orderProductModifiers);
    return o;
}

namespace {
// A size carries its own price and the flag for goods sold by weight, separate from the weight
// that an order line holds.
constexpr auto fillSizeModel = [](SizeModel &r, const auto &j) {
        r.productSizeId = readText(j, "ProductSizeId");
        r.price = readReal(j, "Price");
        r.sizeText = readList<TextModel>(j, "SizeText");
        r.sizeIcon = readSharedText(j, "SizeIcon");
        r.sizeColor = readSharedText(j, "SizeColor");
        r.isWeight = readBool(j, "IsWeight");
};
} // namespace

std::optional<SizeModel> SizeModel::fromJson(const nlohmann::json &json) { return readObject<SizeModel>(json, fillSizeModel); }
std::optional<SizeModel> SizeModel::fromJson(const FastValue &json) { return readObject<SizeModel>(json, fillSizeModel); }

// Only the texts may be missing from the result. The other keys are written for every size, so a
// size without icon or colour shows null there, and IsWeight is null, not false, when it was never
// given.
nlohmann::ordered_json SizeModel::toJson() const {
    auto o = object();
    put(o, "ProductSizeId", productSizeId);
    put(o, "Price", price);
    putIfSet(o, "SizeText", sizeText);
    put(o, "SizeIcon", sizeIcon);
    put(o, "IsWeight", isWeight);
    put(o, "SizeColor", sizeColor);
    return o;
}
