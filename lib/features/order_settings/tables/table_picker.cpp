/*
 * Turns the store's categories, the current table, the open category and the variant into two row
 * lists, one of categories and one of the tables under the open category. A change to one of these
 * inputs goes through a full rebuild, while a change of target only refreshes the target mark on
 * the existing rows. Both lists read the open and target ids through pointers into the picker. The
 * free functions hold the rules for counting, opening and offering, and the same target check
 * serves both opening a category and accepting a tap.
 */
#include "table_picker.h"

#include <algorithm>

#include "format_helpers.h"
#include "service_locator.h"
#include "table_category_viewmodel.h"

namespace table_picker {
// Takes the first text entry only; no entries, or an entry without text, give an empty name.
QString nameOf(const std::optional<std::vector<TextModel>> &text) {
    if (!text || text->empty()) return {};
    return text->front().text().value_or(QString());
}

// If two tables have status 1 and one of them is the current table, the count is 1.
int freeTables(const TableCategoryModel &category, const QString &currentId) {
    if (!category.tables) return 0;
    return int(std::count_if(category.tables->begin(), category.tables->end(), [&](const TableModel &t) {
        return t.id.value_or(QString()) != currentId && t.tableStatus == 1;
    }));
}

int allTables(const TableCategoryModel &category) { return category.tables ? int(category.tables->size()) : 0; }

// Unlike the free count, this includes the current table: a category whose only table with status
// 1 is the current one shows 0 free but no mark. A category without tables is marked.
bool noneAvailable(const TableCategoryModel &category) {
    if (!category.tables) return true;
    return std::none_of(category.tables->begin(), category.tables->end(),
                        [](const TableModel &t) { return t.tableStatus == 1; });
}

// An empty id is refused because an empty target id stands for no target chosen.
bool canTarget(const TableModel &table, const QString &currentId) {
    return table.id && !table.id->isEmpty() && *table.id != currentId;
}

// With every table occupied, a move finds 0 free tables and stays closed, while a split or merge
// needs just one table that passes the target check.
bool opens(const TableCategoryModel &category, const QString &currentId, Kind kind) {
    if (kind == Kind::Move) return freeTables(category, currentId) > 0;
    if (!category.tables) return false;
    return std::any_of(category.tables->begin(), category.tables->end(),
                       [&](const TableModel &t) { return canTarget(t, currentId); });
}

// Neither skip applies to a merge, so the current table stays in the list and the rebuild flags
// it. The order of the category is kept.
std::vector<TableModel> offered(const TableCategoryModel &category, const QString &currentId, Kind kind) {
    std::vector<TableModel> tables;
    if (!category.tables) return tables;
    for (const auto &t : *category.tables) {
        const bool current = t.id.value_or(QString()) == currentId;
        if (kind == Kind::Move && (current || t.tableStatus != 1)) continue;
        if (kind == Kind::Split && current) continue;
        tables.push_back(t);
    }
    return tables;
}
} // namespace table_picker

// ---- lists ------------------------------------------------------------------------------------------------

TablePickerCategories::TablePickerCategories(const QString *openId, QObject *parent)
    : RecordListModel(parent), m_openId(openId) {
    using R = const TablePickerCategoryRow &;
    // The open role compares with the picker's id at the time of reading, not with a value stored
    // in the row. The empty check keeps a category with an empty id from showing as open when none
    // is.
    setRoles({{IdRole, "categoryId", [](R r) -> QVariant { return r.category.id.value_or(QString()); }},
              {NameRole, "name", [](R r) -> QVariant { return table_picker::nameOf(r.category.text); }},
              {FreeRole, "free", [](R r) -> QVariant { return r.free; }},
              {TotalRole, "total", [](R r) -> QVariant { return table_picker::allTables(r.category); }},
              {OpensRole, "opens", [](R r) -> QVariant { return r.opens; }},
              {NoneAvailableRole, "noneAvailable",
               [](R r) -> QVariant { return table_picker::noneAvailable(r.category); }},
              {OpenRole, "open",
               [this](R r) -> QVariant { return !m_openId->isEmpty() && r.category.id == *m_openId; }}},
             NameRole);
}

TablePickerTables::TablePickerTables(const QString *targetId, QObject *parent)
    : RecordListModel(parent), m_targetId(targetId) {
    using R = const TablePickerTableRow &;
    // The target role also reads the picker's id live, so a new target needs a refresh of that
    // role but no new rows. The current flag, in contrast, is fixed when the row is built.
    setRoles({{IdRole, "tableId", [](R r) -> QVariant { return r.table.id.value_or(QString()); }},
              {NameRole, "name", [](R r) -> QVariant { return table_picker::nameOf(r.table.text); }},
              {ColorRole, "colorText", [](R r) -> QVariant { return r.table.color.value_or(QString()); }},
              {LightTextRole, "lightText",
               [](R r) -> QVariant { return string_helper::isDark(r.table.color.value_or(QString())); }},
              {CurrentRole, "current", [](R r) -> QVariant { return r.current; }},
              {TargetRole, "target",
               [this](R r) -> QVariant { return !m_targetId->isEmpty() && r.table.id == *m_targetId; }}},
             NameRole);
}

// ---- the picker -------------------------------------------------------------------------------------------

TablePicker::TablePicker(QObject *parent)
    : QObject(parent), m_categories(new TablePickerCategories(&m_openId, this)),
      m_tables(new TablePickerTables(&m_targetId, this)) {}

table_picker::Kind TablePicker::kind() const {
    switch (m_variant) {
    case Split: return table_picker::Kind::Split;
    case Merge: return table_picker::Kind::Merge;
    default: return table_picker::Kind::Move;
    }
}

// The variant decides which categories open and which tables are offered, so both lists are
// rebuilt when it changes.
void TablePicker::setVariant(Variant variant) {
    if (m_variant == variant) return;
    m_variant = variant;
    emit variantChanged();
    rebuild();
}

// Without a store nothing changes. The later signal updates the categories only; the current table
// stays as taken here until the next load.
void TablePicker::load() {
    auto *store = ServiceLocator::get<TableCategoryViewModel>();
    if (!store) return;
    const auto &data = store->selectedTableData();
    QString name = data ? table_picker::nameOf(data->text) : QString();
    setCurrentTable(store->selectedTable(), name);
    setTableCategories(store->tableCategories());
    // The screen may load again on the same picker. Without the flag each load would add a
    // connection, and one store change would then rebuild the lists several times.
    if (!m_following) {
        m_following = true;
        connect(store, &TableCategoryViewModel::tableCategoriesChanged, this, [this, store] {
            setTableCategories(store->tableCategories());
        });
    }
}

void TablePicker::setCurrentTable(const QString &id, const QString &name) {
    m_currentId = id;
    m_currentName = name;
    rebuild();
}

// The open category and the target are held by id, so they carry over to the new categories.
void TablePicker::setTableCategories(std::vector<TableCategoryModel> categories) {
    m_source = std::move(categories);
    rebuild();
}

void TablePicker::rebuild() {
    std::vector<TablePickerCategoryRow> rows;
    const TableCategoryModel *open = nullptr;
    for (const auto &c : m_source) {
        rows.push_back({c, table_picker::freeTables(c, m_currentId), table_picker::opens(c, m_currentId, kind())});
        // Points into the stored source, not into the rows, because those are moved into the list
        // model before the tables are built. If the open id is no longer among the categories, the
        // table list becomes empty but the id is kept, so the category shows open again if it
        // returns.
        if (!m_openId.isEmpty() && c.id == m_openId) open = &c;
    }
    m_categories->setRows(std::move(rows));

    std::vector<TablePickerTableRow> tables;
    if (open)
        for (const auto &t : table_picker::offered(*open, m_currentId, kind()))
            tables.push_back({t, t.id.value_or(QString()) == m_currentId});
    m_tables->setRows(std::move(tables));
    emit changed();
}

void TablePicker::openCategory(const QString &id) {
    m_openId = id;
    rebuild();
}

void TablePicker::tapCategory(int row) {
    const auto &rows = m_categories->items();
    if (row < 0 || row >= int(rows.size())) return;
    const auto &r = rows[std::size_t(row)];
    if (!r.opens) return;
    // The id is copied out first, since opening a category rebuilds the rows that the reference
    // points into. Tapping the open category passes an empty id, which closes it.
    const QString id = r.category.id.value_or(QString());
    openCategory(m_openId == id ? QString() : id);
}

void TablePicker::tapTable(int row) {
    const auto &rows = m_tables->items();
    if (row < 0 || row >= int(rows.size())) return;
    const TableModel &table = rows[std::size_t(row)].table;
    if (!table_picker::canTarget(table, m_currentId)) return;
    // A second tap on the target releases it; clearing already refreshes the mark and signals, so
    // nothing more is done here.
    if (m_targetId == table.id) {
        clearTarget();
        return;
    } else {
        m_targetId = table.id.value_or(QString());
        m_targetName = table_picker::nameOf(table.text);
        m_targetCategoryName.clear();
        // The tapped table belongs to the open category, so the category name is looked up by the
        // open id. It is stored as text and stays with the target when another category is opened
        // later.
        for (const auto &c : m_source)
            if (c.id == m_openId) m_targetCategoryName = table_picker::nameOf(c.text);
    }
    // The lock belongs to the previous target, so choosing another one lifts it.
    m_locked = false;
    m_tables->refresh({TablePickerTables::TargetRole});
    emit changed();
}

void TablePicker::clearTarget() {
    m_targetId.clear();
    m_targetName.clear();
    m_targetCategoryName.clear();
    m_locked = false;
    m_tables->refresh({TablePickerTables::TargetRole});
    emit changed();
}

// Both ids must still match. If a merge of A into B is reported after the user has moved on to C,
// the target is C and its button stays usable.
void TablePicker::lockFor(const QString &tableAId, const QString &tableBId) {
    if (tableAId == m_currentId && tableBId == m_targetId) setLocked(true);
}

void TablePicker::setLocked(bool value) {
    if (m_locked == value) return;
    m_locked = value;
    emit changed();
}
