/*
 * Drives the split screen over two models, one holding the chosen units and the other the target
 * table. The unit step must pass the refusal check before the table step opens; going back drops
 * both the units and the target. Splitting reads both models and hands the ids to the
 * order-actions store.
 */
#include "action_split_state.h"

#include "lang.h"
#include "order_settings_viewmodel.h"
#include "order_viewmodel.h"
#include "service_locator.h"
#include "table_category_viewmodel.h"

namespace split_rules {
QString selectTableRefusal(int chosenUnits, int sentUnits) {
    return chosenUnits == sentUnits ? Lang::instance().split_error() : QString();
}

bool wholeTable(int chosenUnits, int totalTableItems) { return chosenUnits == totalTableItems; }
} // namespace split_rules

ActionSplitState::ActionSplitState(QObject *parent)
    : QObject(parent), m_selection(new SelectProductsModel(this)), m_picker(new TablePicker(this)) {
    m_picker->setVariant(TablePicker::Split);
    m_errorTimer.setSingleShot(true);
    m_errorTimer.setInterval(3000);
    connect(&m_errorTimer, &QTimer::timeout, this, [this] { setError(QString()); });
}

void ActionSplitState::load() {
    m_selection->load();
    m_picker->load();
}

void ActionSplitState::setError(const QString &text) {
    m_error = text;
    emit changed();
}

void ActionSplitState::selectTable() {
    if (m_selection->selectedCount() == 0) return;
    // With 3 sent units, choosing 3 is refused and choosing 2 goes on. The sent count is read from
    // the table store at this moment, while the choice comes from the lines taken at load.
    const QString refusal = split_rules::selectTableRefusal(m_selection->selectedCount(), m_selection->sentUnits());
    if (!refusal.isEmpty()) {
        setError(refusal);
        m_errorTimer.start(); // restarts a running one
        return;
    }
    m_step = QStringLiteral("selectTable");
    emit changed();
}

void ActionSplitState::back() {
    m_step = QStringLiteral("selectProducts");
    m_selection->clear();
    m_picker->clearTarget();
    emit changed();
}

void ActionSplitState::split() {
    if (!m_picker->hasTarget() || m_selection->selectedCount() == 0) return;
    const QStringList ids = m_selection->splitIds();
    auto *orders = ServiceLocator::get<OrderViewModel>();
    // The ids repeat per unit, so their number is a number of units: 2 units of one line give 2.
    // Without an order store the total is 0, which at least one chosen unit never equals, so the
    // table is not reported as emptied.
    const bool whole = split_rules::wholeTable(int(ids.size()), orders ? orders->totalTableItems() : 0);
    if (auto *store = ServiceLocator::get<OrderSettingsViewModel>())
        store->startSplitTable(ids, whole, m_picker->currentTableId(), m_picker->targetId());
}
