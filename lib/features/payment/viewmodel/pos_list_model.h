#pragma once
// The card terminals as the payment screens list them: the "Select terminal" placeholder (empty id) first,
// then the server's terminals.

#include <QAbstractListModel>
#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "pos_model.h"

class APP_EXPORT PosListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by PaymentViewModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        FriendlyTextRole,
        TerminalIdRole,
        IsAvailableRole,
        IsPlaceholderRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_devices.size()); }
    const std::vector<PosModel> &devices() const { return m_devices; }
    void setDevices(std::vector<PosModel> devices);

    // A row as {id, friendlyText, terminalId, isAvailable, isPlaceholder}; an empty map out of range.
    Q_INVOKABLE QVariantMap get(int row) const;

signals:
    void countChanged();

private:
    std::vector<PosModel> m_devices;
};
