// The table-structure actions of the order-actions store: move a party, split chosen units onto another
// table, merge two tables. Their screens have closed by the time the server answers, so a failure the user
// could not otherwise see is posted as a notice.
#include "order_settings_viewmodel.h"
#include "order_settings_stores.h"
#include "task_helpers.h"

#include <QPointer>
#include <QTimer>

#include <qcorotimer.h>

#include "app_viewmodel.h"
#include "lang.h"
#include "logger.h"
#include "order_settings_service.h"
#include "order_viewmodel.h"
#include "table_category_viewmodel.h"

namespace {
using namespace order_settings_stores;

using task_helpers::detach;

using task_helpers::pause;

void notifyFailure() {
    if (auto *a = app()) a->postNotice(Lang::instance().error_action(), QStringLiteral("error"), 4000);
}
} // namespace

// On success the order, the table plan and the selected table are all fetched again, detached, so
// the loading flag falls without waiting for them. On failure nothing is reloaded and the screen
// index stays.
QCoro::Task<> OrderSettingsViewModel::moveTable(bool setTableAAsAvailable, QString tableAId, QString tableBId) {
    QPointer<OrderSettingsViewModel> self(this);
    setIsServiceRequestLoading(true);
    const bool ok = co_await m_service->moveTable(setTableAAsAvailable, tableAId, tableBId);
    // The store may be destroyed during the wait; members are touched only after this check.
    if (!self) co_return;
    if (ok) {
        setIsLoading(false);
        if (auto *o = orders()) detach(o->getOrder());
        if (auto *t = tables()) {
            detach(t->getTableCategories());
            detach(t->getTableById());
        }
        if (auto *a = app()) detach(a->setSelectedIndex(0));
    } else {
        notifyFailure();
    }
    setIsServiceRequestLoading(false);
}

// The status picks the outcome: 200 reloads, 400 has its own message, and other values give the
// general failure notice.
QCoro::Task<> OrderSettingsViewModel::splitTable(QStringList orderProductIds, bool wholeTable, QString tableAId,
                                                 QString tableBId) {
    QPointer<OrderSettingsViewModel> self(this);
    setIsServiceRequestLoading(true);
    setIsLoading(true);
    const int status = co_await m_service->splitTable(orderProductIds, tableAId, tableBId);
    if (!self) co_return;
    if (status == 200 && wholeTable) {
        // The source is left empty: back to the plan, on the category that was showing.
        const QString category = tables() ? tables()->selectedTableCategory() : QString();
        // The category is read just before leaving the screen and set again after the pause, so
        // the plan returns to it even if the selection changed in between.
        if (auto *a = app()) detach(a->setSelectedIndex(0));
        // A short wait between switching the screen and reloading the plan; the store may vanish
        // here too, hence the second check.
        co_await pause(50);
        if (!self) co_return;
        if (auto *t = tables()) {
            detach(t->getTableCategories());
            detach(t->setSelectedTableCategory(category));
        }
    } else if (status == 200) {
        // Units remain on the source table, so the user stays there and its contents are fetched
        // again with the plan and the order.
        if (auto *t = tables()) {
            detach(t->getTableCategories());
            detach(t->getTableById());
        }
        if (auto *o = orders()) detach(o->getOrder());
    } else if (status == 400) {
        if (auto *a = app())
            a->postNotice(Lang::instance().message_split_cannot_be_applied(), QStringLiteral("error"), 2000);
    } else {
        qCDebug(lcApp) << "split refused with status" << status;
        notifyFailure();
    }
    // Reached by success and failure alike, so neither flag stays raised after an answer.
    setIsServiceRequestLoading(false);
    setIsLoading(false);
}

// Table B is the one that remains selected: merging table 3 into table 7 ends with 7 selected and
// its data being fetched.
QCoro::Task<> OrderSettingsViewModel::mergeTable(QString tableAId, QString tableBId) {
    QPointer<OrderSettingsViewModel> self(this);
    setIsServiceRequestLoading(true);
    setIsLoading(true);
    const int status = co_await m_service->mergeTable(tableAId, tableBId);
    if (!self) co_return;
    if (status == 200) {
        if (auto *t = tables()) {
            detach(t->getTableCategories());
            // Must come before getTableById, which takes no id and so depends on what the store
            // has selected.
            t->setSelectedTable(tableBId);
            detach(t->getTableById());
        }
        if (auto *o = orders()) detach(o->getOrder());
        // Sent only on status 200, with the reloads started but not necessarily finished;
        // listeners can't count on fresh table data yet.
        emit tableMerged(tableAId, tableBId);
    } else {
        notifyFailure();
    }
    setIsServiceRequestLoading(false);
    setIsLoading(false);
}

void OrderSettingsViewModel::startMoveTable(bool setTableAAsAvailable, const QString &tableAId,
                                            const QString &tableBId) {
    // The references are copied into the coroutine's own parameters, so the caller's strings may
    // go away as soon as this returns. The split and merge starters work the same way.
    detach(moveTable(setTableAAsAvailable, tableAId, tableBId));
}
void OrderSettingsViewModel::startSplitTable(const QStringList &orderProductIds, bool wholeTable,
                                             const QString &tableAId, const QString &tableBId) {
    detach(splitTable(orderProductIds, wholeTable, tableAId, tableBId));
}
void OrderSettingsViewModel::startMergeTable(const QString &tableAId, const QString &tableBId) {
    detach(mergeTable(tableAId, tableBId));
}
