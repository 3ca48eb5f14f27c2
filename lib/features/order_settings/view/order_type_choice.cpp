/*
 * Takes a snapshot of the order types from the app store, keeps one of them selected and sends its
 * id for the dine-in order. load() fills the list and preselects the first entry; later changes in
 * the app store are not followed until load() runs again.
 */
#include "order_type_choice.h"

#include "app_viewmodel.h"
#include "format_helpers.h"
#include "order_viewmodel.h"

namespace order_actions {
std::vector<OrderTypeEntry> orderTypeEntries(const std::optional<InitialDataModel> &initialData, qint64 langId) {
    std::vector<OrderTypeEntry> out;
    if (!initialData || !initialData->orderTypes) return out;
    for (const OrderTypesModel &type : *initialData->orderTypes)
        out.push_back({type.id.value_or(QString()), string_helper::getLangText(type.text, langId)});
    return out;
}
} // namespace order_actions

OrderTypeChoice::OrderTypeChoice(QObject *parent) : QObject(parent) {}

void OrderTypeChoice::load() {
    auto *a = ServiceLocator::get<AppViewModel>();
    m_entries = a ? order_actions::orderTypeEntries(a->initialData(), a->langId())
                  : std::vector<order_actions::OrderTypeEntry>{};
    emit entriesChanged();
    // -2 is never a valid index, so the comparison in setSelectedIndex() cannot swallow the
    // signal, even when the result is the same 0 or -1 as before.
    m_selectedIndex = -2; // always announce the preselection
    setSelectedIndex(m_entries.empty() ? -1 : 0);
}

QStringList OrderTypeChoice::texts() const {
    QStringList out;
    for (const auto &e : m_entries) out << e.text;
    return out;
}

void OrderTypeChoice::setSelectedIndex(int index) {
    // Out-of-range values are ignored. With three entries 0 to 2 are accepted and -1 is refused
    // below, so a selection cannot be cleared while entries exist.
    if (index < -1 || index >= int(m_entries.size())) return;
    if (m_entries.empty()) index = -1;
    else if (index < 0) return;
    if (index == m_selectedIndex) return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

QString OrderTypeChoice::selectedId() const {
    return canUpdate() ? m_entries[std::size_t(m_selectedIndex)].id : QString();
}

// True means only that the update was started; its outcome is not reported here.
bool OrderTypeChoice::update() {
    if (!canUpdate()) return false;
    auto *o = ServiceLocator::get<OrderViewModel>();
    if (!o) return false;
    o->startUpdateDineInOrderType(selectedId());
    return true;
}
