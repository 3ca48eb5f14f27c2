#pragma once
// The sign-in store of the separate server-address and sign-in pages: the health check of an address, the
// errors those pages show, and the failed requests the request function reports.

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "auth_service.h"
#include "observable.h"
#include "request_failure_sink.h"
#include "service_locator.h"

class APP_EXPORT AuthViewModel : public QObject, public RequestFailureSink {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(AuthViewModel)

    // Read by the route guard; nothing sets it true.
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
    void requestFailed(const QString &path, const QString &status) override { setError(path, status); }

    // Checks the address; a pass stores it and asks the router for the sign-in page (loginType "/login").
    QCoro::Task<> validateApiUrl(QString address);
    // Empties the secure key store.
    QCoro::Task<> deleteApiUrl();

    Q_INVOKABLE void startValidateApiUrl(const QString &address) { validateApiUrl(address); }
    Q_INVOKABLE void startDeleteApiUrl() { deleteApiUrl(); }

    Q_INVOKABLE QString toString() const;

signals:
    void errorReported(const QString &path, const QString &status);
    void openSignInPage(const QString &loginType);

private:
    AuthService m_service;
};
