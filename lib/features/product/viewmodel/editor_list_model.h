#pragma once
// A small list for the editor's choice controls (sizes, qualifiers, extras, the line's extras, order types,
// plate orders): rows of named values, replaced whole whenever the product, the line or the language changes.

#include <QQmlEngine>
#include <QVariantMap>

#include "app_export.h"
#include "record_list_model.h"

class APP_EXPORT EditorListModel : public RecordListModel<QVariantMap> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the product editor")

public:
    // `roles`: the names each row carries, in role order.
    explicit EditorListModel(QStringList roles, QObject *parent = nullptr);

    void setRows(QList<QVariantMap> rows);
    // One row as a map, for screens that need it outside a delegate; empty for a bad index.
    Q_INVOKABLE QVariantMap get(int row) const;
};
