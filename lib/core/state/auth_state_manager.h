/*
 * Keeps connection and sign-in state as observable properties and computes three more from them:
 * token presence, status text and permission. The computed ones store nothing and are worked out
 * at each read. The constructor ties the status and permission signals to their source fields, so
 * a new input to either getter needs its own connection there.
 */
#pragma once
// Everything about the machine's connection and the signed-in user. Holds state only; the application
// store's actions write it. Absent texts are null QStrings.

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT AuthStateManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(AuthStateManager)

    OBSERVABLE(bool, isAuth, setIsAuth, false)
    OBSERVABLE(QString, token, setToken, QString())
    OBSERVABLE_RO(QString, authError, setAuthErrorValue, QString())
    OBSERVABLE(QString, permissionToken, setPermissionToken, QString())
    OBSERVABLE(bool, accessGranted, setAccessGranted, false)
    OBSERVABLE(QString, apiUrl, setApiUrl, QString())
    OBSERVABLE(bool, apiUrlIsHealthy, setApiUrlIsHealthy, false)
    // AuthSteps value, -1 while absent.
    OBSERVABLE(int, step, setStep, -1)
    // AuthMessages value, -1 while absent.
    OBSERVABLE(int, stepMessage, setStepMessage, -1)
    OBSERVABLE(bool, initializeStarted, setInitializeStarted, false)
    OBSERVABLE(bool, appIsLoading, setAppIsLoading, false)
    OBSERVABLE(QString, fullName, setFullName, QString(""))
    OBSERVABLE(QString, branchName, setBranchName, QString(""))
    OBSERVABLE(QStringList, userRights, setUserRights, {})
    OBSERVABLE(QString, deviceName, setDeviceName, QString())
    OBSERVABLE(QString, deviceId, setDeviceId, QString())

    Q_PROPERTY(bool hasValidToken READ hasValidToken NOTIFY tokenChanged)
    Q_PROPERTY(QString authStatusMessage READ authStatusMessage NOTIFY authStatusMessageChanged)
    Q_PROPERTY(bool hasPermissions READ hasPermissions NOTIFY hasPermissionsChanged)

public:
    explicit AuthStateManager(QObject *parent = nullptr);

    // Tests presence only: a null and an empty token both give false.
    bool hasValidToken() const { return !m_token.isEmpty(); }
    QString authStatusMessage() const;
    // Both parts are needed, in either order of arrival. Unlike hasValidToken, an empty but
    // non-null token counts as present here.
    bool hasPermissions() const { return !m_permissionToken.isNull() && m_accessGranted; }

    // A null text clears the error.
    Q_INVOKABLE void setAuthError(const QString &text);

signals:
    // Also sent when the text stays the same, such as a new name while an error is showing.
    void authStatusMessageChanged();
    void hasPermissionsChanged();
};
