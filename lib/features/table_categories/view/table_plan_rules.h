#pragma once
// What the table plan shows and what a tap on a table does. The screens bind to these; the rules are here so
// that they can be tested without a window.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

#include "app_export.h"

namespace table_plan {
// "loader", "grid" or "hint": the middle column of the wide layout.
APP_EXPORT QString desktopContent(bool isSearching, bool hasCategoryTables, bool loadingTables,
                                  bool isServiceRequestLoading);
// "loader", "categories" or "tables": the narrow layout.
APP_EXPORT QString mobileContent(bool isServiceRequestLoading, bool appIsLoading, bool hasCategoryTables,
                                 bool isSearching);
// The table grid's title: the category's name while its tables are shown, else the plain title (searching,
// or no category chosen: the name a table or an earlier category left behind is not a title then).
APP_EXPORT QString gridTitle(const QString &categoryName, bool hasCategoryTables, bool isSearching,
                             const QString &tablesText);
// A free table without persons asks for them when the branch makes them mandatory.
APP_EXPORT bool asksForPersons(bool mandatory, const QVariant &tableStatus, const QVariant &numberOfPersons);
} // namespace table_plan

class APP_EXPORT TablePlanRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Whether the branch requires the number of persons (from the last initial data).
    Q_PROPERTY(bool personsMandatory READ personsMandatory NOTIFY personsMandatoryChanged)

public:
    explicit TablePlanRules(QObject *parent = nullptr);

    Q_INVOKABLE QString desktopContent(bool isSearching, bool hasCategoryTables, bool loadingTables,
                                       bool isServiceRequestLoading) const {
        return table_plan::desktopContent(isSearching, hasCategoryTables, loadingTables, isServiceRequestLoading);
    }
    Q_INVOKABLE QString mobileContent(bool isServiceRequestLoading, bool appIsLoading, bool hasCategoryTables,
                                      bool isSearching) const {
        return table_plan::mobileContent(isServiceRequestLoading, appIsLoading, hasCategoryTables, isSearching);
    }
    Q_INVOKABLE QString gridTitle(const QString &categoryName, bool hasCategoryTables, bool isSearching,
                                  const QString &tablesText) const {
        return table_plan::gridTitle(categoryName, hasCategoryTables, isSearching, tablesText);
    }
    // The tap on a table card: starts the page switch, then chooses the category and the table, in that order,
    // so the switch sees the selection from before. True when the persons dialog must open next.
    Q_INVOKABLE bool openTable(const QString &tableId, const QString &tableCategoryId, const QVariant &tableStatus,
                               const QVariant &numberOfPersons, bool personsMandatory) const;
    bool personsMandatory() const;

signals:
    void personsMandatoryChanged();
};
