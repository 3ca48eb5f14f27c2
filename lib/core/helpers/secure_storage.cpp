/*
 * Keeps a till's local choices in the platform's preferences store and hands one value, the API
 * URL, to the separate secure key store. Structured settings travel as JSON text: setters
 * serialize a record or list under a fixed key, and getters parse it back, falling back to
 * built-in defaults when the text is absent or does not read. The default mode is stored as plain
 * text. Nothing is cached here, so each getter reads the store again.
 */
#include "secure_storage.h"

#include <QSettings>
#include <optional>

#include "json_helpers.h"
#include "platform_services.h"

namespace {

QSettings *prefs() { return PlatformServices::instance().preferences(); }

// The stored JSON text of a key; nothing when the key is absent or the text does not parse.
std::optional<nlohmann::json> readJson(const QString &key) {
    QSettings *s = prefs();
    if (!s->contains(key)) return std::nullopt;
    // Stored text "null" still parses, to a JSON null, so callers must check the kind themselves.
    return parseJson(s->value(key).toString().toUtf8());
}

void writeJson(const QString &key, const nlohmann::ordered_json &json) {
    prefs()->setValue(key, QString::fromStdString(json.dump()));
}

} // namespace

QList<int> SecureStorage::defaultNav() { return {0, 1, 21, 6, 7, 8, 9}; }

PreferencesModel SecureStorage::defaultPreferences() {
    PreferencesModel p;
    p.leftColumnWidth = 300.0;
    p.rightColumnWidth = 340.0;
    p.categorySize = 150.0;
    p.categoryFontSize = 13.0;
    p.itemSize = 150.0;
    p.itemIconSize = 35.0;
    p.itemFontSize = 13.0;
    p.topNavFontSize = 16.0;
    p.extrasFontSize = 11.0;
    p.orderItemScale = 1.0;
    p.categoryIsBold = false;
    p.productIsBold = false;
    p.categoryIsUppercase = false;
    p.productIsUppercase = false;
    return p;
}

AppSettingsModel SecureStorage::defaultAppSettings() {
    AppSettingsModel s;
    s.autoAdd = true;
    s.paymentRedirect = true;
    s.placeOrderRedirectToCategories = true;
    s.enablePartialPayment = true;
    return s;
}

QString SecureStorage::getDefaultMode() const {
    QSettings *s = prefs();
    // Only an absent key gives "dineIn"; a stored empty text is returned as it is.
    if (!s->contains(QStringLiteral("defaultMode"))) return QStringLiteral("dineIn");
    return s->value(QStringLiteral("defaultMode")).toString();
}

void SecureStorage::setDefaultMode(const QString &mode) const { prefs()->setValue(QStringLiteral("defaultMode"), mode); }

QList<int> SecureStorage::getNav() const {
    const auto json = readJson(QStringLiteral("nav"));
    if (!json || !json->is_array()) return defaultNav();
    QList<int> nav;
    for (const auto &id : *json) {
        // One entry that is not an integer discards the whole list: [0, 1.0, 6] gives the
        // defaults, while a stored [] stays an empty list.
        if (!id.is_number_integer()) return defaultNav();
        nav.append(id.get<int>());
    }
    return nav;
}

bool SecureStorage::setNav(const QList<int> &nav) const {
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (int id : nav) json.push_back(id);
    writeJson(QStringLiteral("nav"), json);
    return true;
}

PreferencesModel SecureStorage::getPreferences() const {
    const auto json = readJson(QStringLiteral("userPreferences"));
    if (!json) return defaultPreferences();
    // The fallback replaces the whole record; defaults are not merged in field by field.
    return PreferencesModel::fromJson(*json).value_or(defaultPreferences());
}

bool SecureStorage::setPreferences(const PreferencesModel &preferences) const {
    writeJson(QStringLiteral("userPreferences"), preferences.toJson());
    return true;
}

AppSettingsModel SecureStorage::getAppSettings() const {
    const auto json = readJson(QStringLiteral("appSettings"));
    if (!json) return defaultAppSettings();
    return AppSettingsModel::fromJson(*json).value_or(defaultAppSettings());
}

bool SecureStorage::setAppSettings(const AppSettingsModel &settings) const {
    writeJson(QStringLiteral("appSettings"), settings.toJson());
    return true;
}

// The URL is taken by value so that the coroutine's own copy outlives the suspension at the write.
QCoro::Task<bool> SecureStorage::writeSecureData(QString url) const {
    co_return co_await PlatformServices::instance().secureKeyStore()->write(QStringLiteral("apiUrl"), url);
}
