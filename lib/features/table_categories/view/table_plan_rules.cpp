/*
 * Decides what the table plan displays and carries out a tap on a table. The functions in
 * table_plan depend on their arguments alone, while TablePlanRules adds what needs the app and
 * table stores, both of which may be absent.
 */
#include "table_plan_rules.h"

#include "app_viewmodel.h"
#include "service_locator.h"
#include "table_category_viewmodel.h"

namespace table_plan {

QString desktopContent(bool isSearching, bool hasCategoryTables, bool loadingTables, bool isServiceRequestLoading) {
    // The order matters: a search shows the grid even during a load. Tables that are present while
    // just isServiceRequestLoading is up match neither this line nor the next and give "hint".
    if (isSearching || (hasCategoryTables && !loadingTables && !isServiceRequestLoading)) return QStringLiteral("grid");
    if (loadingTables) return QStringLiteral("loader");
    return QStringLiteral("hint");
}

QString mobileContent(bool isServiceRequestLoading, bool appIsLoading, bool hasCategoryTables, bool isSearching) {
    // Loading comes first here, so unlike the wide layout a search does not hide the loader.
    if (isServiceRequestLoading || appIsLoading) return QStringLiteral("loader");
    if (!hasCategoryTables && !isSearching) return QStringLiteral("categories");
    return QStringLiteral("tables");
}

QString gridTitle(const QString &categoryName, bool hasCategoryTables, bool isSearching, const QString &tablesText) {
    // The whole || chain is the condition. The name is tested for null, so an empty but non-null
    // name is still used as the title.
    return categoryName.isNull() || !hasCategoryTables || isSearching ? tablesText : categoryName;
}

bool asksForPersons(bool mandatory, const QVariant &tableStatus, const QVariant &numberOfPersons) {
    if (!mandatory) return false;
    // Status 1 is the free table. An undefined value from QML arrives as an invalid QVariant and
    // never asks.
    if (!tableStatus.isValid() || tableStatus.toLongLong() != 1) return false;
    // Missing, null and 0 all count as no persons: a free table with 0 asks, one with 4 does not.
    return !numberOfPersons.isValid() || numberOfPersons.isNull() || numberOfPersons.toLongLong() == 0;
}

} // namespace table_plan

TablePlanRules::TablePlanRules(QObject *parent) : QObject(parent) {
    if (auto *app = ServiceLocator::get<AppViewModel>())
        connect(app, &AppViewModel::initialDataChanged, this, &TablePlanRules::personsMandatoryChanged);
}

bool TablePlanRules::personsMandatory() const {
    auto *app = ServiceLocator::get<AppViewModel>();
    return app && app->initialData() && app->initialData()->addNumberOfPersonsMandatory.value_or(false);
}

bool TablePlanRules::openTable(const QString &tableId, const QString &tableCategoryId, const QVariant &tableStatus,
                               const QVariant &numberOfPersons, bool personsMandatory) const {
    auto *tables = ServiceLocator::get<TableCategoryViewModel>();
    // The plan shows the tapped table's category already (its tap fetched it): it is not fetched again. Asked
    // before the page switch, which reloads the categories and clears the choice meanwhile.
    const bool categoryShown = tables && !tableCategoryId.isNull() && tables->selectedTableCategory() == tableCategoryId;
    if (auto *app = ServiceLocator::get<AppViewModel>()) app->startSetSelectedIndex(1);
    if (tables) {
        // A null category id also comes this way; it clears the chosen category without a request.
        if (!categoryShown) tables->startSetSelectedTableCategory(tableCategoryId);
        // The category's reply is still awaited at this point, so the table is looked up in the
        // lists already held.
        tables->setSelectedTable(tableId);
    }
    return table_plan::asksForPersons(personsMandatory, tableStatus, numberOfPersons);
}
