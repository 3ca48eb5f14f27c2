/*
 * Creates the desktop implementations of the platform services and hands them to one
 * PlatformServices object. The program calls this before startApplication, which asks that object
 * for its wake lock.
 */
#include "platform_registration.h"

#include <QStandardPaths>
#include <QSysInfo>

#include "error_reporting_client.h"
#include "keychain_secure_store.h"
#include "screensaver_wake_lock.h"
#include "system_connectivity.h"

namespace {
// The application data path contains the organization and application names, so both must be set
// before it is asked for.
class StandardLocations : public FileLocations {
public:
    QString appDataLocation() const override {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QString tempLocation() const override { return QStandardPaths::writableLocation(QStandardPaths::TempLocation); }
};
} // namespace

void registerPlatformServices(PlatformServices &services) {
    services.registerConnectivity(makeSystemConnectivity());
    services.registerDeviceName(QSysInfo::machineHostName());
    services.registerSecureKeyStore(std::make_shared<KeychainSecureKeyStore>());
    // QStringLiteral needs PELMORA_VERSION to expand to a quoted string.
    services.registerVersionText(QStringLiteral(PELMORA_VERSION));
    services.registerFileLocations(std::make_shared<StandardLocations>());
    services.registerErrorReporter(std::make_shared<HttpErrorReporter>(QStringLiteral(PELMORA_ERROR_DSN)));
    services.registerPreferenceStore(
        std::make_shared<QSettings>(QStringLiteral("Pelmora"), QStringLiteral("pelmorav3")));
    services.registerWakeLock(std::make_shared<ScreensaverWakeLock>());
}
