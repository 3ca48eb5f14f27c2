/*
 * Carries out the decisions of shell_rules on the stores. An action reads the current state from
 * the stores, asks the matching rule, and then either returns a confirmation request or applies
 * the steps in order: mode first, then table state or page. After a confirmation,
 * confirmContinue() receives the changeMode and index of that request back and finishes the
 * switch. A page number below 0 in a rule's answer means that the page stays.
 */
#include "shell_actions.h"

#include <QAbstractItemModel>

#include "app_viewmodel.h"
#include "order_list_model.h"
#include "order_viewmodel.h"
#include "product_category_viewmodel.h"
#include "service_locator.h"
#include "shell_rules.h"
#include "shell_state.h"
#include "table_category_viewmodel.h"

namespace {
AppViewModel *app() { return ServiceLocator::get<AppViewModel>(); }
TableCategoryViewModel *tables() { return ServiceLocator::get<TableCategoryViewModel>(); }
OrderViewModel *orders() { return ServiceLocator::get<OrderViewModel>(); }

// The catalogue store is reached by name for the one reload the breadcrumb bar starts.
void resetCatalogueIfEmpty() {
    auto *store = ServiceLocator::get<ProductCategoryViewModel>();
    if (!store) return;
    const QVariant categories = store->property("productCategories");
    // The property may hold an item model or a plain list. Whatever is neither, a missing property
    // included, counts as empty and so starts the reload.
    bool empty = true;
    if (auto *model = qobject_cast<QAbstractItemModel *>(categories.value<QObject *>())) empty = model->rowCount() == 0;
    else if (categories.canConvert<QVariantList>()) empty = categories.toList().isEmpty();
    if (empty) QMetaObject::invokeMethod(store, "startResetCatalogue");
}
} // namespace

QVariantMap ShellActions::confirmRequest(const QString &changeMode, const QVariant &index) {
    return {{QStringLiteral("confirm"), true}, {QStringLiteral("changeMode"), changeMode}, {QStringLiteral("index"), index}};
}

QVariantMap ShellActions::chooseNavEntry(int id) {
    auto *a = app();
    const auto choice = shell_rules::chooseNavEntry(id, a->allowNavigate());
    // Leaves before the first store call, so a user who declines finds mode, table and page
    // unchanged.
    if (choice.confirm) return confirmRequest(choice.changeMode, choice.index ? QVariant(*choice.index) : QVariant());
    // The mode is set before the switch starts, so the switch already sees it.
    if (!choice.setMode.isEmpty()) a->setMode(choice.setMode);
    if (choice.resetTableCategory) tables()->resetTableCategory();
    if (choice.selectIndex >= 0) a->setSelectedIndex(choice.selectIndex);
    return {};
}

void ShellActions::confirmContinue(const QString &changeMode, const QVariant &index) {
    auto *a = app();
    // Runs for every confirmation, even when the rule below yields no step, as for "changeIndex"
    // without an index.
    a->removeUnsentProducts();
    std::optional<int> i;
    // QML may pass undefined or null. Without this test toInt() would turn either into 0, a real
    // page.
    if (index.isValid() && !index.isNull()) i = index.toInt();
    const auto steps = shell_rules::confirmContinue(changeMode, i);
    // The mode changes before the page, as in chooseNavEntry(): for "Takeaway" first changeMode(),
    // then page 1.
    if (steps.changeMode) a->changeMode();
    if (steps.selectIndex >= 0) a->setSelectedIndex(steps.selectIndex);
}

QVariantMap ShellActions::back(const QString &action) {
    auto *a = app();
    if (action == QLatin1String("takeawayBack")) {
        const int target = shell_rules::takeawayBackTarget(a->selectedIndex());
        // Only pages 18, 19 and 20 have a target; on others nothing happens.
        if (target >= 0) a->setSelectedIndex(target);
    } else if (action == QLatin1String("dineInBack")) {
        const auto step = shell_rules::dineInBack(a->mode(), a->selectedIndex(), a->allowNavigate(),
                                                  ShellState::productCategorySelected());
        if (step.confirm) return confirmRequest(QStringLiteral("Tables"));
        // From page 2 in dine-in mode this selects page 1, and the table view is reset afterwards.
        if (step.selectIndex >= 0) a->setSelectedIndex(step.selectIndex);
        if (step.resetTableView) tables()->resetTableView(false);
    } else if (action == QLatin1String("categoryBack")) {
        tables()->resetTableView(false);
    }
    return {};
}

QVariantMap ShellActions::crumbPressed(const QString &kind) {
    auto *a = app();
    auto *t = tables();
    if (kind == QLatin1String("takeaway")) {
        a->setSelectedIndex(1);
    } else if (kind == QLatin1String("dineIn")) {
        // Asked before the category reset, which would otherwise already have happened if the user
        // declines.
        if (!a->allowNavigate()) return confirmRequest(QStringLiteral("Tables"));
        t->resetTableCategory();
        a->setSelectedIndex(0);
    } else if (kind == QLatin1String("tableCategory")) {
        if (!a->allowNavigate()) return confirmRequest(QStringLiteral("Tables"));
        t->setSelectedTableCategory(t->selectedTableCategory());
        a->setSelectedIndex(0);
    } else if (kind == QLatin1String("table")) {
        // The table stays the same: no confirmation.
        const QString tableId = t->selectedTableData() ? t->selectedTableData()->id.value_or(QString()) : QString();
        // The table id was read above, ahead of the page switch and the possible catalogue reload,
        // and the same table is selected again after both. Without table data or an id the string
        // is null and no table is selected.
        a->setSelectedIndex(1);
        resetCatalogueIfEmpty();
        if (!tableId.isNull()) t->setSelectedTable(tableId);
    }
    return {};
}

void ShellActions::openOrderActions() { app()->setOrderSettingAction(); }

void ShellActions::reloadOnHold() { orders()->getOnHoldTakeAwayOrders(); }

void ShellActions::dropCurrentTakeawayOrder() {
    // With no current takeaway order the store is left alone.
    if (orders()->currentTakeawayOrdersModel()->count() > 0) orders()->resetCurrentTakeawayOrders();
}

bool ShellActions::signOutAsks() const {
    return shell_rules::signOutAsks(app()->mode(), orders()->currentTakeawayOrdersModel()->count());
}

void ShellActions::signOut() {
    auto *a = app();
    // The page changes first, so no order page is still selected when resetOrders() empties the
    // order store below.
    a->setSelectedIndex(0);
    a->logOut();
    orders()->resetOrders();
}

void ShellActions::themeButton(bool darkButton) {
    auto *a = app();
    if (shell_rules::themeButtonToggles(darkButton, a->isDark())) a->toggleTheme();
}

void ShellActions::chooseLanguage(const QVariant &value) {
    // An unset value would otherwise become 0 in toLongLong() and be passed on as a language id.
    if (!value.isValid() || value.isNull()) return;
    app()->updateAppLanguage(value.toLongLong());
}
