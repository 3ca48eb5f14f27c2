#pragma once
// The separate server-address page's field: the typed address in lower case, the suggestions, and which
// address "VALIDATE API" sends to the health check.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

#include "app_export.h"

class APP_EXPORT ApiUrlPageForm : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString apiAddress READ apiAddress NOTIFY apiAddressChanged)
    Q_PROPERTY(QStringList suggestions READ suggestions CONSTANT)
    Q_PROPERTY(bool canValidate READ canValidate NOTIFY apiAddressChanged)

public:
    explicit ApiUrlPageForm(QObject *parent = nullptr);

    QString apiAddress() const { return m_apiAddress; }
    QStringList suggestions() const;
    bool canValidate() const { return !m_apiAddress.isEmpty(); }

    // Every change of the field's text.
    Q_INVOKABLE void setText(const QString &text);
    // The suggestions that hold the typed text, for the field's list.
    Q_INVOKABLE QStringList matchingSuggestions(const QString &text) const;
    // The address to check: the built-in one for "demo", the typed one otherwise; "" sends nothing.
    Q_INVOKABLE QString addressToCheck() const;

signals:
    void apiAddressChanged();

private:
    QString m_apiAddress{QLatin1String("")};
};
