/*
 * Fills the entry lists of two dialogs once, from the app's initial data, and passes each choice
 * on to the order store. Texts and values sit in parallel lists, so one row index addresses both.
 * A dialog starts with a `start...` call, which writes a default choice, may change it with
 * `choose...`, and ends with a cancel or confirm. The choice itself is kept in the store, not
 * here.
 */
#include "bulk_edit_choices.h"

#include "app_viewmodel.h"
#include "format_helpers.h"
#include "order_viewmodel.h"

namespace {
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }
} // namespace

BulkEditChoices::BulkEditChoices(QObject *parent) : QObject(parent) {
    const auto initial = app() ? app()->initialData() : std::nullopt;
    if (!initial) return;
    const qint64 langId = app()->langId();
    if (initial->plateOrders)
        for (const auto &plate : *initial->plateOrders) {
            m_plateTexts << string_helper::getLangText(plate.text, langId);
            // Each entry adds to both lists, even without a value, to keep the rows aligned. Any
            // negative value is later treated as missing.
            m_plateValues << plate.value.value_or(-1);
        }
    if (initial->orderTypes)
        for (const auto &type : *initial->orderTypes) {
            m_typeTexts << (type.text && !type.text->empty() ? type.text->front().text.value_or(QString()) : QString());
            m_typeIds << type.id.value_or(QString());
        }
}

int BulkEditChoices::startPlateOrder() {
    // The first entry is shown and is what UPDATE applies; where values follow positions that is plate order
    // 0, and with no plate orders at all the edit runs with 0 too.
    const qint64 first = !m_plateValues.isEmpty() && m_plateValues.front() >= 0 ? m_plateValues.front() : 0;
    if (auto *o = orders()) o->setNewPlateOrder(first);
    return m_plateValues.isEmpty() ? -1 : 0;
}

int BulkEditChoices::choosePlateOrder(int index) {
    // A row outside the list falls back to the opening choice, which also overwrites what was
    // chosen before.
    if (index < 0 || index >= m_plateValues.size()) return startPlateOrder();
    // An entry without a value stands for its position, as in the product editor.
    const qint64 value = m_plateValues[index] >= 0 ? m_plateValues[index] : index;
    if (auto *o = orders()) o->setNewPlateOrder(value);
    // With values 2, 5, 2, choosing row 2 writes 2 and shows row 0, the first with that value. An
    // entry without a value keeps its own row, since searching for its position could find another
    // entry.
    return m_plateValues[index] >= 0 ? plateOrderIndex(value) : index;
}

int BulkEditChoices::plateOrderIndex(qint64 value) const { return int(m_plateValues.indexOf(value)); }

void BulkEditChoices::cancelPlateOrder() {
    // An empty variant and not 0, because 0 is itself a plate order that can be chosen.
    if (auto *o = orders()) o->setNewPlateOrder(QVariant());
}

void BulkEditChoices::confirmPlateOrder() {
    if (auto *o = orders()) o->startUpdatePartialPlateOrder();
}

int BulkEditChoices::startOrderType() {
    if (m_typeIds.isEmpty()) return -1;
    if (auto *o = orders()) o->setNewOrderType(m_typeIds.front());
    return 0;
}

int BulkEditChoices::chooseOrderType(int index) {
    // Unlike with plate orders, a row outside the list leaves the store's choice as it is.
    if (index < 0 || index >= m_typeIds.size()) return -1;
    if (auto *o = orders()) o->setNewOrderType(m_typeIds[index]);
    return int(m_typeIds.indexOf(m_typeIds[index]));
}

void BulkEditChoices::cancelOrderType() {
    if (auto *o = orders()) o->setNewOrderType(QString());
}

void BulkEditChoices::confirmOrderType() {
    if (m_typeIds.isEmpty()) return;
    if (auto *o = orders()) o->startUpdateOrderType();
}
