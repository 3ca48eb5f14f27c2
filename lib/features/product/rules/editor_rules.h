#pragma once
// The rules of the product editor's choices, the weight keypad and the tags field, as plain functions over
// the records: which entry a control marks when it starts, how a tap changes the line's extras, what a key
// does to the typed weight, which tag texts are accepted. The store and the screens only call these.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app_export.h"
#include "initial_data_model.h"
#include "order_product_model.h"
#include "product_category_model.h"

namespace editor_rules {

// ---- line and product
// A line's modifier entries are told apart by modifier id and qualifier id; "" counts as no qualifier.
APP_EXPORT bool hasQualifier(const OrderProductModifiersModel &entry);
APP_EXPORT bool sameEntry(const OrderProductModifiersModel &a, const OrderProductModifiersModel &b);

// The entry a tap on a modifier adds: count 1, the modifier's unit price, the qualifier's texts and factor
// (factor 1 without a qualifier, or when the qualifier carries none).
APP_EXPORT OrderProductModifiersModel newEntry(const ModifiersModel &modifier, const QualifiersModel *qualifier);

// The line's entries after a tap on `modifier`: without a qualifier the modifier's unqualified entry counts
// up (or is added); with one, the pair is added once and a repeated tap changes nothing.
APP_EXPORT std::vector<OrderProductModifiersModel>
addModifier(const std::optional<std::vector<OrderProductModifiersModel>> &entries, const ModifiersModel &modifier,
            const QualifiersModel *qualifier);

// The line's entries after a tap on `entry` among them: an unqualified entry loses one count and goes at 0,
// a qualified one goes at once.
APP_EXPORT std::vector<OrderProductModifiersModel>
removeModifier(const std::optional<std::vector<OrderProductModifiersModel>> &entries,
               const OrderProductModifiersModel &entry);

// The amount an entry shows: unit price x count x factor.
APP_EXPORT double entryAmount(const OrderProductModifiersModel &entry);

// A line copied through its JSON form, as the editor's working copy of an order line; it keeps the line's
// time, which that form writes under another key than it reads.
APP_EXPORT OrderProductModelPtr copyLine(const OrderProductModel &line);

// The default order type of the application mode's order origin (2 in "dineIn", 1 otherwise); null when the
// initial data have no such origin or it names none.
APP_EXPORT QString defaultOrderTypeId(const std::optional<InitialDataModel> &initialData, const QString &appMode);

// The plate-order value a new line takes: the product's default plate order when the initial data have it,
// else the first plate order; none without plate orders.
APP_EXPORT std::optional<qint64> newLinePlateOrder(const std::optional<InitialDataModel> &initialData,
                                                   const std::optional<QString> &defaultPlateOrderId);

// ---- controls' marks (-1 = nothing marked)
// Sizes: the size marked at start (the first when the line has none; the line's own otherwise).
APP_EXPORT int initialSizeIndex(const std::vector<SizeModel> &sizes, const std::optional<QString> &productSizeId);
// Sizes: the mark after a tap on `tapped` (a weight size is always marked; another one toggles).
APP_EXPORT int sizeMarkAfterTap(int marked, int tapped, bool isWeight);
// Sizes and the weight dialog's size buttons: a product with one size always shows it marked.
APP_EXPORT bool sizeDrawnMarked(int index, int marked, int count);
// Order types: the entry marked at start. `lineOrderType` null or "-1" means the line has none.
APP_EXPORT int initialOrderTypeIndex(const std::vector<OrderTypesModel> &types, const QString &lineOrderType,
                                     const QString &defaultId);
// Plate orders: the entry marked at start; the first when the line has none.
APP_EXPORT int initialPlateOrderIndex(const std::vector<PlateOrdersModel> &plateOrders,
                                      const std::optional<qint64> &linePlateOrder);
// Plate orders: the position a chosen entry stands for (its value), kept inside the list.
APP_EXPORT int plateOrderPosition(const std::vector<PlateOrdersModel> &plateOrders, int chosenIndex);

// ---- quantity field
// The quantity a typed text sets: 1 for "" and for numbers of 1 or less; none for text that is no whole number.
APP_EXPORT std::optional<int> quantityFromText(const QString &text);
// Minus: none while the quantity is 1 or less (the field shows 1 again).
APP_EXPORT std::optional<int> quantityMinus(int quantity);

// ---- weight keypad
// The largest amount that can be typed, in thousandths of the unit (999 999.999, a thousand tonnes when the
// unit is the kilogram): far above what any scale weighs, far from any overflow, and still fits the display.
inline constexpr qint64 kMaxWeightAmount = 999'999'999;
// Leading zeros are kept as typed ("05"); this bounds how many.
inline constexpr int kMaxWeightDigits = 12;
// The amount text after a key: digits and "00" append, "1/4" "1/2" "1" (the quantity keys "q1/4", "q1/2",
// "q1") set 250, 500 and 1000, "C" clears to "0", "back" drops the last character. A key that would pass the
// limit leaves the amount as it was.
APP_EXPORT QString weightKey(const QString &amount, const QString &key);
APP_EXPORT double weightOf(const QString &amount); // in units: the amount / 1000
// Whether the dialog offers ADD.
APP_EXPORT bool weightShowsAdd(const std::optional<QString> &selectedSize, const std::optional<QString> &weightSizeId,
                               bool isStandalone, const QString &amount);
// The product's weight size: the first size sold by weight.
APP_EXPORT const SizeModel *weightSize(const std::optional<std::vector<SizeModel>> &sizes);

// ---- tags field
// The validator: "Tag cannot be empty", "You've already entered that", or "" when accepted.
APP_EXPORT QString validateTag(const QString &text, const QStringList &entered);
// A typed text that ends a tag: the part before the first "." or ","; none while no separator is typed.
APP_EXPORT std::optional<QString> tagBeforeSeparator(const QString &text);
// What a typed tag becomes before the validator: trimmed and in capitals.
APP_EXPORT QString normaliseTypedTag(const QString &text);
// The distinct tags, in their order.
APP_EXPORT QStringList distinctTags(const QStringList &tags);

} // namespace editor_rules
