/*
 * Reads and writes the machine's settings through the shared preference store, and the access
 * token through the secure key store. The preference functions return directly, while those
 * touching the token are coroutines that have to be awaited.
 */
#include "auth_utils.h"

#include <QSettings>

#include "platform_services.h"

namespace {

QSettings *prefs() { return PlatformServices::instance().preferences(); }

// Asking contains() first keeps a key that was never stored apart from one stored with an empty
// text.
std::optional<QString> readText(const QString &key) {
    QSettings *s = prefs();
    if (!s->contains(key)) return std::nullopt;
    return s->value(key).toString();
}

} // namespace

namespace auth_utils {

std::optional<QString> getApiUrl() { return readText(QStringLiteral("apiUrl")); }

bool setApiUrl(const QString &url) {
    prefs()->setValue(QStringLiteral("apiUrl"), url);
    return getApiUrl().has_value();
}

std::optional<QString> getDeviceId() { return readText(QStringLiteral("deviceId")); }

bool setDeviceId(const QString &id) {
    prefs()->setValue(QStringLiteral("deviceId"), id);
    return true;
}

LanguageListModel getLang() {
    LanguageListModel lang;
    lang.code = readText(QStringLiteral("langCode"));
    lang.id = readText(QStringLiteral("langId"));
    return lang;
}

void setLang(const QString &code, const QString &id) {
    prefs()->setValue(QStringLiteral("langId"), id);
    prefs()->setValue(QStringLiteral("langCode"), code);
}

QString getTheme() { return readText(QStringLiteral("theme")).value_or(QStringLiteral("light")); }

void setTheme(const QString &name) { prefs()->setValue(QStringLiteral("theme"), name); }

// The token is taken by value so that the coroutine owns its text while the write is pending.
QCoro::Task<bool> setToken(QString token) {
    co_return co_await PlatformServices::instance().secureKeyStore()->write(QStringLiteral("token"), token);
}

QCoro::Task<bool> deleteToken() {
    co_return co_await PlatformServices::instance().secureKeyStore()->remove(QStringLiteral("token"));
}

QCoro::Task<> clearStorage() {
    // Read before clear(), which removes every key including this one; it is put back afterwards.
    const std::optional<QString> deviceId = getDeviceId();
    prefs()->clear();
    if (deviceId) setDeviceId(*deviceId);
    // Writes the cleared preferences out before the coroutine waits for the key store.
    prefs()->sync();
    co_await deleteToken();
}

} // namespace auth_utils
