#pragma once
// A small list for the editor's choice controls (sizes, qualifiers, extras, the line's extras, order types,
// plate orders): rows of named values, replaced whole whenever the product, the line or the language changes.

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QVariantMap>

#include "app_export.h"

class APP_EXPORT EditorListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the product editor")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // `roles`: the names each row carries, in role order.
    explicit EditorListModel(QStringList roles, QObject *parent = nullptr);

    void setRows(QList<QVariantMap> rows);
    const QList<QVariantMap> &rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    // One row as a map, for screens that need it outside a delegate; empty for a bad index.
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QStringList m_roles;
    QList<QVariantMap> m_rows;
};
