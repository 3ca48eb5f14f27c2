#pragma once
// The machine's own settings in the preference store, and the access token in the secure key store.
// Preference values are held in memory once loaded, so their operations return at once; the keychain's
// complete later.

#include <QCoroTask>
#include <QString>
#include <optional>

#include "app_export.h"
#include "language_list_model.h"

namespace auth_utils {

APP_EXPORT std::optional<QString> getApiUrl();
// True when the address reads back after storing.
APP_EXPORT bool setApiUrl(const QString &url);

APP_EXPORT std::optional<QString> getDeviceId();
APP_EXPORT bool setDeviceId(const QString &id);

// `code` from "langCode" and `id` from "langId"; either stays absent when nothing is stored.
APP_EXPORT LanguageListModel getLang();
APP_EXPORT void setLang(const QString &code, const QString &id);

// "light" when nothing is stored.
APP_EXPORT QString getTheme();
APP_EXPORT void setTheme(const QString &name);

APP_EXPORT QCoro::Task<bool> setToken(QString token);
APP_EXPORT QCoro::Task<bool> deleteToken();

// The application reset: every preference goes except the device id, and the token leaves the keychain.
APP_EXPORT QCoro::Task<> clearStorage();

} // namespace auth_utils
