#pragma once
// What the main screen's bars show of the neighbouring stores, read in C++ where QML cannot see the records:
// whether a table, table category or product category is chosen (absent texts, not ""), the breadcrumb
// chain, the narrow app bar's table and takeaway rows, and a product page's title. Every value follows the
// stores; one `changed` signal tells QML to read them again.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include "app_export.h"
#include "order_model.h"
#include "table_model.h"

class APP_EXPORT ShellState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool hasSelectedTable READ hasSelectedTable NOTIFY changed)
    Q_PROPERTY(bool hasSelectedTableCategory READ hasSelectedTableCategory NOTIFY changed)
    Q_PROPERTY(bool hasSelectedTableData READ hasSelectedTableData NOTIFY changed)
    Q_PROPERTY(bool hasSelectedProductCategory READ hasSelectedProductCategory NOTIFY changed)
    Q_PROPERTY(QString selectedTableDataId READ selectedTableDataId NOTIFY changed)
    // [{text, kind}] for the breadcrumb bar.
    Q_PROPERTY(QVariantList crumbs READ crumbs NOTIFY changed)
    // Narrow app bar, table row.
    Q_PROPERTY(QString tableRowText READ tableRowText NOTIFY changed)
    Q_PROPERTY(QString tableTotalText READ tableTotalText NOTIFY changed)
    Q_PROPERTY(int tablePersons READ tablePersons NOTIFY changed)
    // Narrow app bar, takeaway row.
    Q_PROPERTY(int takeawayCount READ takeawayCount NOTIFY changed)
    Q_PROPERTY(QString takeawayName READ takeawayName NOTIFY changed)
    Q_PROPERTY(QString takeawayTotalText READ takeawayTotalText NOTIFY changed)
    // The product page's title: the text of the product's first text entry.
    Q_PROPERTY(QString productTitle READ productTitle NOTIFY changed)

public:
    explicit ShellState(QObject *parent = nullptr);
    static ShellState *create(QQmlEngine *, QJSEngine *);

    bool hasSelectedTable() const;
    bool hasSelectedTableCategory() const;
    bool hasSelectedTableData() const;
    bool hasSelectedProductCategory() const { return productCategorySelected(); }
    static bool productCategorySelected();
    QString selectedTableDataId() const;
    QVariantList crumbs() const;
    QString tableRowText() const;
    QString tableTotalText() const;
    int tablePersons() const;
    int takeawayCount() const;
    QString takeawayName() const;
    QString takeawayTotalText() const;
    QString productTitle() const;

    // The table's name in the current language (else its first), as the breadcrumb bar shows it.
    static QString tableName(const TableModel &table, qint64 langId);
    // "category - table" from the first text entries; the category looked up among the loaded ones.
    static QString tableRowText(const TableModel &table, const std::vector<TableCategoryModel> &categories);

signals:
    void changed();

private:
    void follow(QObject *store, const char *const *signalNames);
};
