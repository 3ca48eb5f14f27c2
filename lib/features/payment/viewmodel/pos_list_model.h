#pragma once
// The card terminals as the payment screens list them: the "Select terminal" placeholder (empty id) first,
// then the server's terminals.

#include <QQmlEngine>
#include <vector>

#include "app_export.h"
#include "pos_model.h"
#include "record_list_model.h"

class APP_EXPORT PosListModel : public RecordListModel<PosModel> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by PaymentViewModel")

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        FriendlyTextRole,
        TerminalIdRole,
        IsAvailableRole,
        IsPlaceholderRole,
    };

    explicit PosListModel(QObject *parent = nullptr);

    const std::vector<PosModel> &devices() const { return items(); }
    void setDevices(std::vector<PosModel> devices) { resetItems(std::move(devices)); }

    // A row as {id, friendlyText, terminalId, isAvailable, isPlaceholder}; an empty map out of range.
    Q_INVOKABLE QVariantMap get(int row) const { return rowMap(row); }
};
