#include "auth_viewmodel.h"

AuthViewModel::AuthViewModel(QObject *parent) : QObject(parent) {}

void AuthViewModel::setError(const QString &path, const QString &status) {
    emit errorReported(path, status);
    if (path == QLatin1String("User/loginWithPin") && status == QLatin1String("404"))
        setPinError(QStringLiteral("Το pin είναι λάθος"));
}
