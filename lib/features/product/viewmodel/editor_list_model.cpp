#include "editor_list_model.h"

EditorListModel::EditorListModel(QStringList roles, QObject *parent) : QAbstractListModel(parent), m_roles(std::move(roles)) {}

void EditorListModel::setRows(QList<QVariantMap> rows) {
    // The editor reloads its product when it opens; the same rows keep the controls' buttons in place.
    if (rows == m_rows) return;
    const int before = count();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (before != count()) emit countChanged();
}

QVariantMap EditorListModel::get(int row) const {
    if (row < 0 || row >= count()) return {};
    return m_rows.at(row);
}

int EditorListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant EditorListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const int column = role - Qt::UserRole - 1;
    if (column < 0 || column >= m_roles.size()) return {};
    return m_rows.at(index.row()).value(m_roles.at(column));
}

QHash<int, QByteArray> EditorListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i) names.insert(Qt::UserRole + 1 + i, m_roles.at(i).toUtf8());
    return names;
}
