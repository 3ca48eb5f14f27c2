/*
 * Computes the editor's choices without keeping state: each function takes records or text and
 * returns a new value, leaving its inputs unchanged. addModifier and removeModifier both match
 * entries through sameEntry, so adding and removing agree on what counts as the same extra. The
 * index functions return -1 for no mark, while the quantity and tag functions use nullopt for no
 * result. The weight functions share one text format, a string of digits in thousandths of a unit
 * that weightKey edits and weightOf converts.
 */
#include "editor_rules.h"

#include <algorithm>

namespace editor_rules {

bool hasQualifier(const OrderProductModifiersModel &entry) { return entry.qualifierId && !entry.qualifierId->isEmpty(); }

namespace {
// Maps a missing id and "" to the same key; comparing the optionals directly would treat them as
// different entries.
QString qualifierKey(const std::optional<QString> &id) { return id && !id->isEmpty() ? *id : QString(); }
} // namespace

bool sameEntry(const OrderProductModifiersModel &a, const OrderProductModifiersModel &b) {
    return a.modifierId == b.modifierId && qualifierKey(a.qualifierId) == qualifierKey(b.qualifierId);
}

OrderProductModifiersModel newEntry(const ModifiersModel &modifier, const QualifiersModel *qualifier) {
    OrderProductModifiersModel entry;
    entry.modifierId = modifier.id;
    entry.quantity = 1;
    entry.modifierText = modifier.text.value_or(std::vector<TextModel>{});
    entry.qualifierText = qualifier ? qualifier->text.value_or(std::vector<TextModel>{}) : std::vector<TextModel>{};
    // Stays the price of one unit; entryAmount multiplies it by count and factor.
    entry.finalPrice = modifier.price;
    if (qualifier) entry.qualifierId = qualifier->id;
    // The server leaves the factor out (read as 0) when the qualifier does not change the price.
    entry.qualifierPriceFactor = qualifier && qualifier->priceFactor != 0.0 ? qualifier->priceFactor : 1.0;
    return entry;
}

std::vector<OrderProductModifiersModel> addModifier(const std::optional<std::vector<OrderProductModifiersModel>> &entries,
                                                    const ModifiersModel &modifier, const QualifiersModel *qualifier) {
    OrderProductModifiersModel added = newEntry(modifier, qualifier);
    if (!entries || entries->empty()) return {added};

    std::vector<OrderProductModifiersModel> result = *entries;
    bool present = false;
    for (auto &entry : result) {
        if (!sameEntry(entry, added)) continue;
        present = true;
        // With A counted 2, a plain tap on A gives 3. A tap on A with a qualifier not yet in the
        // list leaves that entry alone and appends a separate one with count 1.
        if (!qualifier) entry.quantity = entry.quantity.value_or(0) + 1;
    }
    if (!present) result.push_back(std::move(added));
    return result;
}

std::vector<OrderProductModifiersModel> removeModifier(const std::optional<std::vector<OrderProductModifiersModel>> &entries,
                                                       const OrderProductModifiersModel &entry) {
    std::vector<OrderProductModifiersModel> result;
    if (!entries) return result;
    for (const auto &e : *entries) {
        if (!sameEntry(e, entry)) {
            result.push_back(e);
            continue;
        }
        auto lowered = e;
        lowered.quantity = e.quantity.value_or(0) - 1;
        // A plain entry goes from 2 to 1 and stays, or from 1 to 0 and is dropped; a missing count
        // is read as 0 and dropped too. A qualified entry is dropped whatever its count. The other
        // entries keep their order.
        if (*lowered.quantity > 0 && !hasQualifier(lowered)) result.push_back(std::move(lowered));
    }
    return result;
}

double entryAmount(const OrderProductModifiersModel &entry) {
    // A price of 1.50, count 2 and factor 0.5 give 1.50. A missing price or count makes the amount
    // 0, while a missing factor leaves it unscaled.
    return entry.finalPrice.value_or(0.0) * double(entry.quantity.value_or(0)) * entry.qualifierPriceFactor.value_or(1.0);
}

OrderProductModelPtr copyLine(const OrderProductModel &line) {
    // Rebuilding the line from text keeps edits to the copy away from the original. If the JSON
    // cannot be read back, the result is a blank line that still receives the time below.
    const auto copy = OrderProductModel::fromJson(nlohmann::json::parse(line.toJson().dump()));
    auto result = std::make_shared<OrderProductModel>(copy.value_or(OrderProductModel{}));
    // An edited line is still the line ordered then: the panel sorts and shows it by that time.
    result->dtInitial = line.dtInitial;
    return result;
}

QString defaultOrderTypeId(const std::optional<InitialDataModel> &initialData, const QString &appMode) {
    if (!initialData || !initialData->orderOrigins) return QString();
    const qint64 wanted = appMode == QLatin1String("dineIn") ? 2 : 1;
    // The first origin with the wanted value settles the result, even when it names no default.
    for (const auto &origin : *initialData->orderOrigins)
        if (origin.value == wanted) return origin.defaultOrderTypeId.value_or(QString());
    return QString();
}

std::optional<qint64> newLinePlateOrder(const std::optional<InitialDataModel> &initialData,
                                        const std::optional<QString> &defaultPlateOrderId) {
    if (!initialData || !initialData->plateOrders || initialData->plateOrders->empty()) return std::nullopt;
    const auto &plates = *initialData->plateOrders;
    if (defaultPlateOrderId && !defaultPlateOrderId->isEmpty()) {
        // An id that is not in the list falls through to the first plate order instead of leaving
        // the line without one.
        const auto it = std::find_if(plates.begin(), plates.end(),
                                     [&](const PlateOrdersModel &p) { return p.id == defaultPlateOrderId; });
        if (it != plates.end()) return it->value;
    }
    return plates.front().value;
}

int initialSizeIndex(const std::vector<SizeModel> &sizes, const std::optional<QString> &productSizeId) {
    if (sizes.empty()) return -1;
    // No size and an unknown size differ: for sizes "s", "m", "l", nullopt gives 0, "m" gives 1
    // and "x" gives -1.
    if (!productSizeId) return 0;
    for (size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i].productSizeId == productSizeId) return int(i);
    return -1;
}

int sizeMarkAfterTap(int marked, int tapped, bool isWeight) {
    if (isWeight) return tapped;
    // With 2 marked, tapping 2 again gives -1 and tapping 0 gives 0; a weight size returns before
    // this and stays marked.
    return marked == tapped ? -1 : tapped;
}

bool sizeDrawnMarked(int index, int marked, int count) { return count == 1 || (marked >= 0 && index == marked); }

int initialOrderTypeIndex(const std::vector<OrderTypesModel> &types, const QString &lineOrderType,
                          const QString &defaultId) {
    if (types.empty()) return -1;
    const bool none = lineOrderType.isEmpty() || lineOrderType == QLatin1String("-1");
    // The first entry is marked only when neither the line nor the defaults name a type. A named
    // type missing from the list gives -1, so no other type is marked in its place.
    if (none && defaultId.isEmpty()) return 0;
    const QString wanted = none ? defaultId : lineOrderType;
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i].id == wanted) return int(i);
    return -1;
}

int initialPlateOrderIndex(const std::vector<PlateOrdersModel> &plateOrders, const std::optional<qint64> &linePlateOrder) {
    if (plateOrders.empty()) return -1;
    // Only a line without a value takes the first entry; a value not in the list gives -1.
    if (!linePlateOrder) return 0;
    for (size_t i = 0; i < plateOrders.size(); ++i)
        if (plateOrders[i].value == linePlateOrder) return int(i);
    return -1;
}

int plateOrderPosition(const std::vector<PlateOrdersModel> &plateOrders, int chosenIndex) {
    if (chosenIndex < 0 || chosenIndex >= int(plateOrders.size())) return -1;
    // With four entries, choosing index 1 whose value is 3 gives 3, but a value of 7 gives 1. An
    // entry without a value also stands for its own index.
    const qint64 value = plateOrders[size_t(chosenIndex)].value.value_or(chosenIndex);
    // Values number the list from 0; data that number it otherwise keep the chosen entry.
    return value >= 0 && value < qint64(plateOrders.size()) ? int(value) : chosenIndex;
}

std::optional<int> quantityFromText(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return 1;
    bool ok = false;
    // "-3" parses and becomes 1, while "abc", "2.5" and numbers too large for an int give nullopt.
    const int n = trimmed.toInt(&ok);
    if (!ok) return std::nullopt;
    return n <= 1 ? 1 : n;
}

std::optional<int> quantityMinus(int quantity) {
    if (quantity <= 1) return std::nullopt;
    return quantity - 1;
}

QString weightKey(const QString &amount, const QString &key) {
    if (key == QLatin1String("q1/4")) return QStringLiteral("250");
    if (key == QLatin1String("q1/2")) return QStringLiteral("500");
    if (key == QLatin1String("q1")) return QStringLiteral("1000");
    if (key == QLatin1String("C")) return QStringLiteral("0");
    // The amount never becomes empty: "12" turns into "1", and "5" into "0".
    if (key == QLatin1String("back")) return amount.size() <= 1 ? QStringLiteral("0") : amount.left(amount.size() - 1);
    static const QStringList digits = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                       QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                       QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                                       QStringLiteral("9"), QStringLiteral("00")};
    if (!digits.contains(key)) return amount;
    const QString next = amount + key;
    bool ok = false;
    const qint64 value = next.toLongLong(&ok);
    // "999999999" plus "0" exceeds the value limit and is refused. Zeros never reach that limit,
    // so the length check stops them: eleven zeros accept one more "0" but not "00".
    if (!ok || value > kMaxWeightAmount || next.size() > kMaxWeightDigits) return amount;
    return next;
}

// "1250" gives 1.25; text that is not a number gives 0.
double weightOf(const QString &amount) { return double(amount.toLongLong()) / 1000.0; }

bool weightShowsAdd(const std::optional<QString> &selectedSize, const std::optional<QString> &weightSizeId,
                    bool isStandalone, const QString &amount) {
    const bool typed = amount != QLatin1String("0");
    // A chosen weight size needs an amount, while another chosen size is enough by itself. With no
    // size chosen, ADD shows only inside the editor and only once an amount is typed.
    if (selectedSize) {
        if (weightSizeId && *selectedSize == *weightSizeId) return typed;
        return true;
    }
    return !isStandalone && typed;
}

// Returns a pointer into the caller's vector, valid only while that vector lives and is not
// changed; null when no size is sold by weight.
const SizeModel *weightSize(const std::optional<std::vector<SizeModel>> &sizes) {
    if (!sizes) return nullptr;
    for (const auto &s : *sizes)
        if (s.isWeight.value_or(false)) return &s;
    return nullptr;
}

QString validateTag(const QString &text, const QStringList &entered) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return QStringLiteral("Tag cannot be empty");
    // Compares the trimmed text, case-sensitively: " VIP " is refused when "VIP" is entered, "vip"
    // is not.
    if (entered.contains(trimmed)) return QStringLiteral("You've already entered that");
    return QString();
}

std::optional<QString> tagBeforeSeparator(const QString &text) {
    // "a,b.c" gives "a". A leading separator gives an empty string, which still differs from
    // nullopt: the separator was typed, but no tag came before it.
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(',')) return text.left(i);
    return std::nullopt;
}

QString normaliseTypedTag(const QString &text) { return text.trimmed().toUpper(); }

QStringList distinctTags(const QStringList &tags) {
    QStringList out;
    for (const auto &t : tags)
        if (!out.contains(t)) out << t;
    return out;
}

} // namespace editor_rules
