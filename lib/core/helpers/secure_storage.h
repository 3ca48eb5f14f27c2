#pragma once
// The stored records and choices of the machine: default mode, active navigation entries, view preferences,
// application settings, and the checked server address in the keychain. Holds nothing itself; every
// instance reads and writes the same stores.

#include <QCoroTask>
#include <QList>
#include <QString>

#include "app_export.h"
#include "app_settings_model.h"
#include "preferences_model.h"

class APP_EXPORT SecureStorage {
public:
    static QList<int> defaultNav();
    static PreferencesModel defaultPreferences();
    static AppSettingsModel defaultAppSettings();

    // "dineIn" when nothing is stored.
    QString getDefaultMode() const;
    void setDefaultMode(const QString &mode) const;

    // The stored list, or the default list when nothing usable is stored.
    QList<int> getNav() const;
    // Stored as a JSON array without spaces: [0,1,21,6,7,8,9].
    bool setNav(const QList<int> &nav) const;

    // A stored record is used as it stands; the defaults apply only when nothing usable is stored.
    PreferencesModel getPreferences() const;
    bool setPreferences(const PreferencesModel &preferences) const;

    AppSettingsModel getAppSettings() const;
    bool setAppSettings(const AppSettingsModel &settings) const;

    // The server address that passed the health check.
    QCoro::Task<bool> writeSecureData(QString url) const;
};
