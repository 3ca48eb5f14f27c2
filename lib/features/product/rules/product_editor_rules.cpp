/*
 * Adapts the editor_rules functions to plain argument and return types by fetching the records
 * they need from the view models. Empty or null arguments become nullopt on the way in where the
 * rules tell "none" from "unknown", and missing results become -1 on the way out. When the product
 * or the initial data are not there, the index lookups answer -1 before calling a rule.
 */
#include "product_editor_rules.h"

#include "app_viewmodel.h"
#include "editor_rules.h"
#include "product_viewmodel.h"

namespace {
// Returns its own copy, so callers can use its lists without holding on to the view model.
std::optional<InitialDataModel> initialData() {
    auto *app = ServiceLocator::get<AppViewModel>();
    return app ? app->initialData() : std::nullopt;
}
} // namespace

int ProductEditorRules::initialSizeIndex(const QString &lineSizeId) const {
    auto *store = ServiceLocator::get<ProductViewModel>();
    if (!store || !store->product() || !store->product()->sizes) return -1;
    // An empty id must become nullopt to mark the first size; passed on as "", it would be
    // searched for like any other id.
    return editor_rules::initialSizeIndex(*store->product()->sizes,
                                          lineSizeId.isEmpty() ? std::nullopt : std::optional<QString>(lineSizeId));
}

int ProductEditorRules::sizeMarkAfterTap(int marked, int tapped, bool isWeight) const {
    return editor_rules::sizeMarkAfterTap(marked, tapped, isWeight);
}

bool ProductEditorRules::sizeDrawnMarked(int index, int marked, int count) const {
    return editor_rules::sizeDrawnMarked(index, marked, count);
}

int ProductEditorRules::initialOrderTypeIndex(const QString &lineOrderTypeId) const {
    const auto data = initialData();
    if (!data || !data->orderTypes) return -1;
    auto *app = ServiceLocator::get<AppViewModel>();
    return editor_rules::initialOrderTypeIndex(*data->orderTypes, lineOrderTypeId,
                                               editor_rules::defaultOrderTypeId(data, app ? app->mode() : QString()));
}

int ProductEditorRules::initialPlateOrderIndex(const QVariant &plateOrder) const {
    const auto data = initialData();
    if (!data || !data->plateOrders) return -1;
    // Keeps a real 0 apart from no value: 0 is looked up among the plate orders, while null or
    // undefined marks the first entry.
    const std::optional<qint64> value = plateOrder.isValid() && !plateOrder.isNull()
                                            ? std::optional<qint64>(plateOrder.toLongLong())
                                            : std::nullopt;
    return editor_rules::initialPlateOrderIndex(*data->plateOrders, value);
}

int ProductEditorRules::plateOrderPosition(int chosenIndex) const {
    const auto data = initialData();
    if (!data || !data->plateOrders) return -1;
    return editor_rules::plateOrderPosition(*data->plateOrders, chosenIndex);
}

int ProductEditorRules::quantityFromText(const QString &text) const {
    // -1 cannot be mistaken for a quantity, as valid results start at 1.
    return editor_rules::quantityFromText(text).value_or(-1);
}

// 3 gives 2, while 1 gives -1 because nothing lower is allowed.
int ProductEditorRules::quantityMinus(int quantity) const { return editor_rules::quantityMinus(quantity).value_or(-1); }
