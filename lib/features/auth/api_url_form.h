#pragma once
// The start screen's server-address form: the built-in addresses of the build, the choice list, and which
// address the button submits.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include "app_export.h"

namespace api_urls {
// The server address the address steps offer, and the first content of the new-address field (a server on
// the local network). Both come from the build setting PELMORA_BUILTIN_API_URLS.
APP_EXPORT QString builtInApiUrl();
APP_EXPORT QString localApiUrl();
// The host shown after "Demo: " in the choice list.
APP_EXPORT QString hostOf(const QString &address);
} // namespace api_urls

class APP_EXPORT ApiUrlForm : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString selectedValue READ selectedValue WRITE setSelectedValue NOTIFY selectedValueChanged)
    Q_PROPERTY(QString newValue READ newValue WRITE setNewValue NOTIFY newValueChanged)
    // Whether the new-address field is shown.
    Q_PROPERTY(bool isNew READ isNew NOTIFY selectedValueChanged)
    // The choice list: {value, host} entries, the built-in address first, then "new".
    Q_PROPERTY(QVariantList dropdownItems READ dropdownItems CONSTANT)
    Q_PROPERTY(QString builtInApiUrl READ builtInApiUrl CONSTANT)

public:
    explicit ApiUrlForm(QObject *parent = nullptr);

    QString selectedValue() const { return m_selectedValue; }
    void setSelectedValue(const QString &value);
    QString newValue() const { return m_newValue; }
    void setNewValue(const QString &value);
    bool isNew() const { return m_selectedValue == QLatin1String("new"); }
    QVariantList dropdownItems() const;
    QString builtInApiUrl() const { return api_urls::builtInApiUrl(); }

    // What the button hands to AppViewModel.validateApiUrl.
    Q_INVOKABLE QString submittedAddress() const;

signals:
    void selectedValueChanged();
    void newValueChanged();

private:
    QString m_selectedValue;
    QString m_newValue;
};
