#include "pos_list_model.h"

int PosListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_devices.size());
}

QVariant PosListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const PosModel &pos = m_devices[size_t(index.row())];
    switch (role) {
    case IdRole:
        return pos.id.value_or(QString());
    case Qt::DisplayRole:
    case FriendlyTextRole:
        return pos.friendlyText.value_or(QString());
    case TerminalIdRole:
        return pos.terminalId ? QVariant(*pos.terminalId) : QVariant();
    case IsAvailableRole:
        return pos.isAvailable.value_or(false);
    case IsPlaceholderRole:
        return pos.id.value_or(QString()).isEmpty();
    default:
        return {};
    }
}

QHash<int, QByteArray> PosListModel::roleNames() const {
    return {{IdRole, "id"},
            {FriendlyTextRole, "friendlyText"},
            {TerminalIdRole, "terminalId"},
            {IsAvailableRole, "isAvailable"},
            {IsPlaceholderRole, "isPlaceholder"}};
}

void PosListModel::setDevices(std::vector<PosModel> devices) {
    const bool countChanges = devices.size() != m_devices.size();
    beginResetModel();
    m_devices = std::move(devices);
    endResetModel();
    if (countChanges) emit countChanged();
}

QVariantMap PosListModel::get(int row) const {
    if (row < 0 || row >= count()) return {};
    QVariantMap entry;
    const QModelIndex i = index(row);
    const auto names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) entry.insert(QString::fromLatin1(it.value()), data(i, it.key()));
    return entry;
}
