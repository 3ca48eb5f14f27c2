#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT AuthViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(AuthViewModel)

    OBSERVABLE(bool, isAuth, setIsAuth, false)
    OBSERVABLE(bool, isLoading, setIsLoading, false)
    OBSERVABLE(bool, apiUrlIsHealthy, setApiUrlIsHealthy, false)
    OBSERVABLE(QString, authError, setAuthError, QString())
    OBSERVABLE(QString, pinError, setPinError, QString())

public:
    explicit AuthViewModel(QObject *parent = nullptr);

public:
    // The request function reports every failed request here: the relative path as the caller passed it and
    // the HTTP status in decimal, or "unknown" when no reply came. Only a 404 on the PIN sign-in is kept.
    Q_INVOKABLE void setError(const QString &path, const QString &status);

signals:
    void errorReported(const QString &path, const QString &status);
};
