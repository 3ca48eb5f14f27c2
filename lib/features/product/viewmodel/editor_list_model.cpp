#include "editor_list_model.h"

EditorListModel::EditorListModel(QStringList roles, QObject *parent) : RecordListModel(parent) {
    std::vector<RoleEntry> entries;
    for (int i = 0; i < roles.size(); ++i) {
        const QString name = roles.at(i);
        entries.push_back({Qt::UserRole + 1 + i, name.toUtf8(), [name](const QVariantMap &row) { return row.value(name); }});
    }
    setRoles(std::move(entries));
}

void EditorListModel::setRows(QList<QVariantMap> rows) {
    // The editor reloads its product when it opens; the same rows keep the controls' buttons in place.
    if (std::equal(rows.cbegin(), rows.cend(), items().cbegin(), items().cend())) return;
    resetItems(std::vector<QVariantMap>(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end())));
}

QVariantMap EditorListModel::get(int row) const {
    if (row < 0 || row >= count()) return {};
    return items()[std::size_t(row)];
}
