#pragma once
// The choice of a target table for moving, splitting and merging: which categories open, which tables are
// offered, how many are free. Free counts leave the current table out. A move goes to a free table only; a
// split or a merge may go to an occupied table, so their categories open whenever they hold a table other
// than the current one (a full room still takes a merge).

#include <QObject>
#include <QQmlEngine>
#include <optional>
#include <vector>

#include "app_export.h"
#include "record_list_model.h"
#include "table_model.h"

namespace table_picker {
enum class Kind { Move, Split, Merge };

APP_EXPORT QString nameOf(const std::optional<std::vector<TextModel>> &text);
// Tables other than the current one with status 1.
APP_EXPORT int freeTables(const TableCategoryModel &category, const QString &currentId);
APP_EXPORT int allTables(const TableCategoryModel &category);
// The red mark: no table of the category has status 1.
APP_EXPORT bool noneAvailable(const TableCategoryModel &category);
APP_EXPORT bool opens(const TableCategoryModel &category, const QString &currentId, Kind kind);
// The cards under an open category: free tables for a move, every table but the current one for a split,
// every table for a merge (the current one marked and not tappable).
APP_EXPORT std::vector<TableModel> offered(const TableCategoryModel &category, const QString &currentId, Kind kind);
APP_EXPORT bool canTarget(const TableModel &table, const QString &currentId);
} // namespace table_picker

struct TablePickerCategoryRow {
    TableCategoryModel category;
    int free = 0;
    bool opens = false;
};

class APP_EXPORT TablePickerCategories : public RecordListModel<TablePickerCategoryRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a table picker")
public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, FreeRole, TotalRole, OpensRole, NoneAvailableRole, OpenRole };
    Q_ENUM(Role)
    explicit TablePickerCategories(const QString *openId, QObject *parent = nullptr);
    void setRows(std::vector<TablePickerCategoryRow> rows) { resetItems(std::move(rows)); }
    using RecordListModel::refresh;

private:
    const QString *m_openId;
};

struct TablePickerTableRow {
    TableModel table;
    bool current = false;
};

class APP_EXPORT TablePickerTables : public RecordListModel<TablePickerTableRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a table picker")
public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, ColorRole, LightTextRole, CurrentRole, TargetRole };
    Q_ENUM(Role)
    explicit TablePickerTables(const QString *targetId, QObject *parent = nullptr);
    void setRows(std::vector<TablePickerTableRow> rows) { resetItems(std::move(rows)); }
    using RecordListModel::refresh;

private:
    const QString *m_targetId;
};

// One picker of an open screen. The current table is taken once when the screen opens; the categories
// follow the table store, keeping the open category and the target by id.
class APP_EXPORT TablePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Variant { Move, Split, Merge };
    Q_ENUM(Variant)

private:
    Q_PROPERTY(Variant variant READ variant WRITE setVariant NOTIFY variantChanged)
    Q_PROPERTY(TablePickerCategories *categories READ categories CONSTANT)
    Q_PROPERTY(TablePickerTables *tables READ tables CONSTANT)
    Q_PROPERTY(QString currentTableId READ currentTableId NOTIFY changed)
    Q_PROPERTY(QString currentTableName READ currentTableName NOTIFY changed)
    Q_PROPERTY(QString openCategoryId READ openCategoryId NOTIFY changed)
    Q_PROPERTY(bool hasTarget READ hasTarget NOTIFY changed)
    Q_PROPERTY(QString targetId READ targetId NOTIFY changed)
    Q_PROPERTY(QString targetName READ targetName NOTIFY changed)
    Q_PROPERTY(QString targetCategoryName READ targetCategoryName NOTIFY changed)
    // A merge already posted for this target: its button waits for another target.
    Q_PROPERTY(bool locked READ locked NOTIFY changed)

public:
    explicit TablePicker(QObject *parent = nullptr);

    Variant variant() const { return m_variant; }
    void setVariant(Variant variant);
    TablePickerCategories *categories() const { return m_categories; }
    TablePickerTables *tables() const { return m_tables; }
    QString currentTableId() const { return m_currentId; }
    QString currentTableName() const { return m_currentName; }
    QString openCategoryId() const { return m_openId; }
    bool hasTarget() const { return !m_targetId.isEmpty(); }
    QString targetId() const { return m_targetId; }
    QString targetName() const { return m_targetName; }
    QString targetCategoryName() const { return m_targetCategoryName; }
    bool locked() const { return m_locked; }

    // The selected table of the table store becomes the current table; the categories follow the store.
    Q_INVOKABLE void load();
    // For tests and for `load`.
    void setCurrentTable(const QString &id, const QString &name);
    void setTableCategories(std::vector<TableCategoryModel> categories);

    Q_INVOKABLE void tapCategory(int row);
    Q_INVOKABLE void tapTable(int row);
    Q_INVOKABLE void clearTarget();
    // Only a merge of the target shown locks the button.
    Q_INVOKABLE void lockFor(const QString &tableAId, const QString &tableBId);
    // Opens a category by id (BACK in the split keeps the one opened before).
    void openCategory(const QString &id);

signals:
    void variantChanged();
    void changed();

private:
    table_picker::Kind kind() const;
    void rebuild();
    void setLocked(bool value);

    Variant m_variant = Move;
    std::vector<TableCategoryModel> m_source;
    QString m_currentId;
    QString m_currentName;
    QString m_openId;
    QString m_targetId;
    QString m_targetName;
    QString m_targetCategoryName;
    bool m_locked = false;
    bool m_following = false;
    TablePickerCategories *m_categories;
    TablePickerTables *m_tables;
};
