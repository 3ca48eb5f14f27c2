/*
 * Keeps the process-wide set of platform services and supplies a fallback for those not
 * registered. A register call appends a name to m_order and fills a slot; an accessor fills an
 * empty slot with its default on first use and returns that same object from then on, without
 * touching m_order. The raw pointers handed out stay owned by the slots, so services should be
 * registered before anything asks for them. The in-memory key store defined here is one of those
 * defaults.
 */
#include "platform_services.h"

#include <QStandardPaths>

QCoro::Task<bool> MemorySecureKeyStore::write(QString key, QString value) {
    // A linear search keeps one entry per key: writing "a" twice replaces the value instead of
    // adding a second pair.
    for (auto &e : m_entries)
        if (e.first == key) {
            e.second = value;
            co_return true;
        }
    m_entries.emplace_back(key, value);
    co_return true;
}

// An absent key gives nullopt, which differs from a key stored with an empty text.
QCoro::Task<std::optional<QString>> MemorySecureKeyStore::read(QString key) {
    co_return peek(key);
}

QCoro::Task<bool> MemorySecureKeyStore::remove(QString key) {
    // Removing an absent key also counts as success.
    std::erase_if(m_entries, [&](const auto &e) { return e.first == key; });
    co_return true;
}

QCoro::Task<bool> MemorySecureKeyStore::removeAll() {
    m_entries.clear();
    co_return true;
}

std::optional<QString> MemorySecureKeyStore::peek(const QString &key) const {
    for (const auto &e : m_entries)
        if (e.first == key) return e.second;
    return std::nullopt;
}

namespace {
class StandardFileLocations : public FileLocations {
public:
    QString appDataLocation() const override {
        // Qt builds this path from the organisation and application names, so those must be set
        // before it is asked for.
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QString tempLocation() const override { return QStandardPaths::writableLocation(QStandardPaths::TempLocation); }
};
} // namespace

// Created on the first call; C++ guarantees a single initialisation even with several threads.
PlatformServices &PlatformServices::instance() {
    static PlatformServices services;
    return services;
}

// A second registration replaces the service and adds its name to the order again.
void PlatformServices::registerConnectivity(std::shared_ptr<ConnectivityService> s) {
    m_order.push_back(QStringLiteral("connectivity"));
    m_connectivity = std::move(s);
}
void PlatformServices::registerDeviceName(QString name) {
    m_order.push_back(QStringLiteral("deviceInfo"));
    m_deviceName = std::move(name);
}
void PlatformServices::registerSecureKeyStore(std::shared_ptr<SecureKeyStore> s) {
    m_order.push_back(QStringLiteral("secureKeyStore"));
    m_secure = std::move(s);
}
void PlatformServices::registerVersionText(QString version) {
    m_order.push_back(QStringLiteral("packageInfo"));
    m_versionText = std::move(version);
}
void PlatformServices::registerFileLocations(std::shared_ptr<FileLocations> s) {
    m_order.push_back(QStringLiteral("fileLocations"));
    m_files = std::move(s);
}
void PlatformServices::registerErrorReporter(std::shared_ptr<ErrorReporter> s) {
    m_order.push_back(QStringLiteral("errorReporting"));
    m_errors = std::move(s);
}
void PlatformServices::registerPreferenceStore(std::shared_ptr<QSettings> s) {
    m_order.push_back(QStringLiteral("preferenceStore"));
    m_prefs = std::move(s);
}
void PlatformServices::registerWakeLock(std::shared_ptr<WakeLock> s) {
    m_order.push_back(QStringLiteral("wakeLock"));
    m_wakeLock = std::move(s);
}

ConnectivityService *PlatformServices::connectivity() {
    // The default reports online, so without a registered service the application counts as
    // connected.
    if (!m_connectivity) m_connectivity = std::make_shared<ManualConnectivityService>(true);
    return m_connectivity.get();
}
SecureKeyStore *PlatformServices::secureKeyStore() {
    if (!m_secure) m_secure = std::make_shared<MemorySecureKeyStore>();
    return m_secure.get();
}
FileLocations *PlatformServices::fileLocations() {
    if (!m_files) m_files = std::make_shared<StandardFileLocations>();
    return m_files.get();
}
ErrorReporter *PlatformServices::errorReporter() {
    if (!m_errors) m_errors = std::make_shared<ErrorReporter>();
    return m_errors.get();
}
QSettings *PlatformServices::preferences() {
    // A default QSettings takes its location from the application's organisation and name at this
    // moment.
    if (!m_prefs) m_prefs = std::make_shared<QSettings>();
    return m_prefs.get();
}
WakeLock *PlatformServices::wakeLock() {
    if (!m_wakeLock) m_wakeLock = std::make_shared<NoWakeLock>();
    return m_wakeLock.get();
}

// Assigning a fresh object empties the order and texts and releases every service; pointers
// obtained earlier dangle unless someone else shares ownership.
void PlatformServices::reset() { *this = PlatformServices(); }
