/*
 * Runs the address check and turns failed requests into errors for the sign-in pages.
 * validateApiUrl resets the flags, awaits AuthService, then either publishes the address and
 * requests the sign-in page or empties the key store and sets an error.
 */
#include "auth_viewmodel.h"

#include <QPointer>

#include "app_viewmodel.h"
#include "auth_utils.h"
#include "platform_services.h"

AuthViewModel::AuthViewModel(QObject *parent) : QObject(parent) {}

void AuthViewModel::setError(const QString &path, const QString &status) {
    emit errorReported(path, status);
    if (path == QLatin1String("User/loginWithPin") && status == QLatin1String("404"))
        setPinError(QStringLiteral("Το pin είναι λάθος"));
}

QCoro::Task<> AuthViewModel::validateApiUrl(QString address) {
    // The object may be destroyed while the coroutine waits, so self is tested after each co_await
    // before a member is touched.
    QPointer<AuthViewModel> self(this);
    setIsLoading(true);
    setIsAuth(false);
    if (auto *app = ServiceLocator::get<AppViewModel>()) app->resetProceedToApp();
    const bool healthy = co_await m_service.checkHealth(address);
    if (!self) co_return;
    if (healthy) {
        setApiUrlIsHealthy(true);
        auth_utils::setApiUrl(address);
        setIsLoading(false);
        // A null text means no error, and toString prints it as "null".
        setAuthError(QString());
        emit openSignInPage(QStringLiteral("/login"));
    } else {
        // The key store is emptied before isLoading drops, so the loading state also covers the
        // removal.
        co_await PlatformServices::instance().secureKeyStore()->removeAll();
        if (!self) co_return;
        setApiUrlIsHealthy(false);
        setIsLoading(false);
        setAuthError(QStringLiteral("Api not valid"));
    }
}

// No member is used after the wait, so this needs no self check.
QCoro::Task<> AuthViewModel::deleteApiUrl() { co_await PlatformServices::instance().secureKeyStore()->removeAll(); }

QString AuthViewModel::toString() const {
    auto text = [](const QString &v) { return v.isNull() ? QStringLiteral("null") : v; };
    auto flag = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringList{QStringLiteral("isAuth: ") + flag(isAuth()), QStringLiteral("isLoading: ") + flag(isLoading()),
                       QStringLiteral("apiUrlIsHealthy: ") + flag(apiUrlIsHealthy()),
                       QStringLiteral("authError: ") + text(authError()),
                       QStringLiteral("pinError: ") + text(pinError())}
        .join(QLatin1Char('\n'));
}
