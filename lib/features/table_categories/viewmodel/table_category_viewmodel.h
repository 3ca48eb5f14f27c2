#pragma once
// The table store: the table categories with their tables as the server last sent them, the chosen category
// and table, the chosen table's full record (with its dine-in order), the table search and the tags used on
// the chosen table. The order, payment and order-action stores read the selection and reload it after each
// change on the server.
//
// Asynchronous actions are coroutines for C++ callers (`co_await tables->getTableCategories()`); QML starts
// them with the matching `start...` invokable, which does not wait.

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"
#include "table_list_models.h"
#include "table_model.h"

class TableCategoriesService;

class APP_EXPORT TableCategoryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(TableCategoryViewModel)

    OBSERVABLE_RO(bool, isServiceRequestLoading, setIsServiceRequestLoading, false)
    // Null texts are "none".
    OBSERVABLE_RO(QString, selectedTableCategory, setSelectedTableCategoryValue, QString())
    OBSERVABLE_RO(QString, selectedTableCategoryName, setSelectedTableCategoryName, QString())
    OBSERVABLE_RO(QString, selectedTable, setSelectedTableValue, QString())
    OBSERVABLE_RO(bool, isSearching, setIsSearchingValue, false)
    OBSERVABLE_RO(bool, loadingTables, setLoadingTables, false)
    // The last load of the plan ended with no categories to show (it failed, or the server has none): the page
    // says so and can be pulled down to load again.
    OBSERVABLE_RO(bool, loadFailed, setLoadFailed, false)
    OBSERVABLE_RO(QString, selectedCategoryColor, setSelectedCategoryColorValue, QString())

    // A list of texts, or null while the chosen table has none loaded.
    Q_PROPERTY(QVariant tableTags READ qmlTableTags NOTIFY tableTagsChanged)
    // Lists the screens show.
    Q_PROPERTY(TableCategoryListModel *tableCategories READ tableCategoriesModel CONSTANT)
    Q_PROPERTY(TableListModel *selectedTableCategoryTables READ selectedTableCategoryTablesModel CONSTANT)
    Q_PROPERTY(TableListModel *searchResults READ searchResultsModel CONSTANT)
    Q_PROPERTY(bool hasSelectedTableCategoryTables READ hasSelectedTableCategoryTables
                   NOTIFY selectedTableCategoryTablesChanged)
    // What the screens read of the chosen table's record.
    Q_PROPERTY(bool hasSelectedTableData READ hasSelectedTableData NOTIFY selectedTableDataChanged)
    Q_PROPERTY(bool selectedTableIsFree READ selectedTableIsFree NOTIFY selectedTableDataChanged)
    Q_PROPERTY(int selectedTablePersons READ selectedTablePersons NOTIFY selectedTableDataChanged)
    Q_PROPERTY(QString selectedTableTempText READ selectedTableTempText NOTIFY selectedTableDataChanged)
    Q_PROPERTY(bool selectedTableHasOrder READ selectedTableHasOrder NOTIFY selectedTableDataChanged)
    Q_PROPERTY(QString selectedOrderComments READ selectedOrderComments NOTIFY selectedTableDataChanged)

public:
    explicit TableCategoryViewModel(QObject *parent = nullptr);
    ~TableCategoryViewModel() override;

    const std::vector<TableCategoryModel> &tableCategories() const { return m_tableCategories; }
    const std::optional<std::vector<TableModel>> &selectedTableCategoryTables() const {
        return m_selectedTableCategoryTables;
    }
    const std::optional<std::vector<TableModel>> &searchResults() const { return m_searchResults; }
    const std::optional<TableModel> &selectedTableData() const { return m_selectedTableData; }
    const std::optional<QStringList> &tableTags() const { return m_tableTags; }

    TableCategoryListModel *tableCategoriesModel() const { return m_tableCategoriesModel; }
    TableListModel *selectedTableCategoryTablesModel() const { return m_selectedTablesModel; }
    TableListModel *searchResultsModel() const { return m_searchResultsModel; }
    // The plain write of the chosen table's record (tests of other stores set a table up with it).
    void setSelectedTableData(std::optional<TableModel> table);
    bool hasSelectedTableCategoryTables() const { return m_selectedTableCategoryTables.has_value(); }
    bool hasSelectedTableData() const { return m_selectedTableData.has_value(); }
    bool selectedTableIsFree() const;
    int selectedTablePersons() const;
    QString selectedTableTempText() const;
    bool selectedTableHasOrder() const;
    QString selectedOrderComments() const;

    // ---- actions
    QCoro::Task<> getTableCategories();
    QCoro::Task<> setSelectedTableCategory(QString categoryId); // a null id chooses none
    QCoro::Task<> getTableById();
    // getTableById, handing back the table as read: none when no table is chosen, the read failed or it
    // answered for a table left meanwhile.
    QCoro::Task<std::optional<TableModel>> readSelectedTable();
    // The table's reply that another store has just read for the same need (the order store's load): taken as
    // getTableById takes its own, when it is still the selected table.
    void takeTableReply(const QString &tableId, const std::optional<TableModel> &table);
    Q_INVOKABLE void setSelectedTable(const QString &tableId);
    Q_INVOKABLE void tableSearch(const QString &query);
    // Kept for the search field, which calls it; searching ends through an empty search.
    Q_INVOKABLE void setIsSearching(bool value);
    Q_INVOKABLE void addTagToTable(const QString &tag);
    Q_INVOKABLE void setSelectedCategoryColor(const QString &color);
    Q_INVOKABLE void resetTableCategory();
    Q_INVOKABLE void resetSelectedTable();
    Q_INVOKABLE void resetTableView(bool full);

    Q_INVOKABLE void startGetTableCategories();
    Q_INVOKABLE void startSetSelectedTableCategory(const QString &categoryId);
    Q_INVOKABLE void startGetTableById();

signals:
    void tableCategoriesChanged();
    void selectedTableCategoryTablesChanged();
    void searchResultsChanged();
    void selectedTableDataChanged();
    void tableTagsChanged();

private:
    void postError();
    void setTableCategories(std::vector<TableCategoryModel> categories);
    void setSelectedTableCategoryTables(std::optional<std::vector<TableModel>> tables);
    void setSearchResults(std::optional<std::vector<TableModel>> tables);
    void setTableTags(std::optional<QStringList> tags);
    QVariant qmlTableTags() const;
    qint64 langId() const;
    void recountTableItems() const;
    // The category's tables and name as the chosen category's.
    void showCategory(const TableCategoryModel &category);

    std::vector<TableCategoryModel> m_tableCategories;
    std::optional<std::vector<TableModel>> m_selectedTableCategoryTables;
    std::optional<std::vector<TableModel>> m_searchResults;
    std::optional<TableModel> m_selectedTableData;
    std::optional<QStringList> m_tableTags;

    // The category a running reload of the plan chooses again when it ends. The reload chooses none while
    // it waits, so a second one started meanwhile (a move reloads the plan and switches to it) takes this
    // one rather than none.
    QString m_reloadCategory;
    int m_reloads = 0;

    TableCategoryListModel *m_tableCategoriesModel;
    TableListModel *m_selectedTablesModel;
    TableListModel *m_searchResultsModel;
    std::unique_ptr<TableCategoriesService> m_service;
};
