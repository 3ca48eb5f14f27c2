/*
 * Derives the status text from the error, the sign-in flag and the name, and chains their change
 * signals to those of the computed properties.
 */
#include "auth_state_manager.h"

AuthStateManager::AuthStateManager(QObject *parent) : QObject(parent) {
    connect(this, &AuthStateManager::authErrorChanged, this, &AuthStateManager::authStatusMessageChanged);
    connect(this, &AuthStateManager::isAuthChanged, this, &AuthStateManager::authStatusMessageChanged);
    connect(this, &AuthStateManager::fullNameChanged, this, &AuthStateManager::authStatusMessageChanged);
    connect(this, &AuthStateManager::permissionTokenChanged, this, &AuthStateManager::hasPermissionsChanged);
    connect(this, &AuthStateManager::accessGrantedChanged, this, &AuthStateManager::hasPermissionsChanged);
}

QString AuthStateManager::authStatusMessage() const {
    // The error wins even while signed in. The test is for null, so an empty but non-null error
    // gives a blank status.
    if (!m_authError.isNull()) return m_authError;
    if (m_isAuth) return QStringLiteral("Authenticated as ") + m_fullName;
    return QStringLiteral("Not authenticated");
}

void AuthStateManager::setAuthError(const QString &text) { setAuthErrorValue(text); }
