/*
 * Feeds the two tabs of held orders and lets a tap bring one back. The order store's list is split
 * by onhold::split, wrapped into tiles and pushed into two models owned by the panel. That runs at
 * construction and again on each onHoldOrdersChanged, replacing both lists whole. recall takes the
 * opposite path, from a row back to its order and on to the order store.
 */
#include "onhold_list_panel.h"
#include "task_helpers.h"

#include "app_viewmodel.h"
#include "onhold_rules.h"
#include "order_viewmodel.h"

namespace {
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }

// Empty when there is no app store, no default language or no code for it.
QString localeCode() {
    auto *app = ServiceLocator::get<AppViewModel>();
    return app && app->defaultLanguage() ? app->defaultLanguage()->code.value_or(QString()) : QString();
}

using task_helpers::detach;

std::vector<OnholdTile> tilesOf(const std::vector<OrderModelPtr> &list, bool pending, const QDateTime &now) {
    std::vector<OnholdTile> tiles;
    tiles.reserve(list.size());
    for (const auto &order : list) tiles.push_back({order, pending, now});
    return tiles;
}
} // namespace

OnholdTileListModel::OnholdTileListModel(QObject *parent) : RecordListModel(parent) {
    using T = const OnholdTile &;
    // The roles dereference the tile's order without a check, so a tile must never hold a null
    // order.
    setRoles({
        {NumberRole, "number", [](T t) -> QVariant { return onhold::numberText(*t.order); }},
        {StartRole, "start", [](T t) -> QVariant { return onhold::startText(*t.order, localeCode()); }},
        {CallNameRole, "callName",
         [](T t) -> QVariant {
             // A missing call name becomes an invalid QVariant rather than "", so the card can
             // tell the two apart.
             const auto &part = t.order->takeAwayData;
             return part && part->callName ? QVariant(*part->callName) : QVariant();
         }},
        {ElapsedRole, "elapsed", [](T t) -> QVariant { return onhold::elapsedText(*t.order, t.now); }},
        {TotalRole, "total", [](T t) -> QVariant { return onhold::totalText(*t.order); }},
        {TintRole, "tint", [](T t) -> QVariant { return onhold::tint(*t.order, t.pending); }},
    });
}

// Rows come from QML and may be -1 or past the end after a rebuild; those give null.
OrderModelPtr OnholdTileListModel::orderAt(int row) const {
    return row >= 0 && row < int(items().size()) ? items()[size_t(row)].order : nullptr;
}

OnholdListPanel::OnholdListPanel(QObject *parent)
    : QObject(parent), m_held(new OnholdTileListModel(this)), m_pending(new OnholdTileListModel(this)) {
    if (auto *o = orders()) {
        connect(o, &OrderViewModel::onHoldOrdersChanged, this, &OnholdListPanel::rebuild);
        connect(o, &OrderViewModel::isLoadingChanged, this, &OnholdListPanel::loadingChanged);
    }
    // The store may already hold a listing, for which no signal will come, so the tabs are filled
    // once by hand.
    rebuild();
}

bool OnholdListPanel::loading() const { return orders() && orders()->isLoading(); }

void OnholdListPanel::rebuild() {
    auto *o = orders();
    const auto parts = onhold::split(o ? o->onHoldOrders() : std::vector<OrderModelPtr>{});
    // One moment serves both tabs, so their elapsed times agree with each other.
    const QDateTime now = QDateTime::currentDateTime();
    m_held->setTiles(tilesOf(parts.held, false, now));
    m_pending->setTiles(tilesOf(parts.pending, true, now));
}

void OnholdListPanel::recall(bool pendingTab, int row) {
    // The row counts within the chosen tab: recall(true, 0) means the first pending order, not the
    // first held one.
    const OrderModelPtr order = (pendingTab ? m_pending : m_held)->orderAt(row);
    auto *o = orders();
    if (!order || !o) return;
    // The task is detached, so recall returns to QML without waiting for it to finish.
    detach(o->setCurrentTakeawayOrders({order}));
}

int OnholdListPanel::tileMaxWidth(double windowWidth) const { return onhold::tileMaxWidth(windowWidth); }
