/*
 * Translates role numbers into positions in the role table, through which data() and rowMap() call
 * value(); declareRoles() must have filled both hashes first.
 */
#include "record_list_model.h"

void RecordListModelBase::refresh(const QList<int> &roles) {
    // An empty list has no valid first or last index to report.
    if (itemCount() > 0) emit dataChanged(index(0), index(itemCount() - 1), roles);
}

QVariant RecordListModelBase::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const auto found = m_index.constFind(role);
    return found == m_index.cend() ? QVariant() : value(index.row(), *found);
}

QVariantMap RecordListModelBase::rowMap(int row) const {
    if (row < 0 || row >= itemCount()) return {};
    QVariantMap entry;
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it)
        entry.insert(QString::fromUtf8(it.value()), value(row, m_index.value(it.key())));
    return entry;
}

void RecordListModelBase::declareRoles(const std::vector<std::pair<int, QByteArray>> &roles, int displayRole) {
    m_names.clear();
    m_index.clear();
    for (std::size_t i = 0; i < roles.size(); ++i) {
        m_names.insert(roles[i].first, roles[i].second);
        m_index.insert(roles[i].first, int(i));
    }
    // Added to m_index only, so roleNames() and rowMap() do not show the row text twice.
    if (displayRole && m_index.contains(displayRole)) m_index.insert(Qt::DisplayRole, m_index.value(displayRole));
}
