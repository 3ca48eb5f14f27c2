#pragma once
// The platform services the program registers at start-up. The library reaches them only through
// `PlatformServices`; the program fills it with the real implementations and tests with stand-ins.

#include <QCoroTask>
#include <QObject>
#include <QSettings>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app_export.h"

// Network connectivity: a one-off check and a stream of changes (`onlineChanged`).
class APP_EXPORT ConnectivityService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isOnline() const = 0;
signals:
    void onlineChanged(bool online);
};

// Connectivity whose state is set by hand: the fallback when no system backend loads, and the tests' stand-in.
class APP_EXPORT ManualConnectivityService : public ConnectivityService {
    Q_OBJECT
public:
    explicit ManualConnectivityService(bool online = true, QObject *parent = nullptr)
        : ConnectivityService(parent), m_online(online) {}
    bool isOnline() const override { return m_online; }
    void setOnline(bool online) {
        if (online == m_online) return;
        m_online = online;
        emit onlineChanged(online);
    }
private:
    bool m_online;
};

// The system keychain. Every call completes asynchronously; failures are reported as false / nothing.
class APP_EXPORT SecureKeyStore {
public:
    virtual ~SecureKeyStore() = default;
    virtual QCoro::Task<bool> write(QString key, QString value) = 0;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<bool> remove(QString key) = 0;
    // Removes every entry this application filed.
    virtual QCoro::Task<bool> removeAll() = 0;
};

// In-memory keychain for tests and for machines without a keychain service.
class APP_EXPORT MemorySecureKeyStore : public SecureKeyStore {
public:
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> remove(QString key) override;
    QCoro::Task<bool> removeAll() override;
    // Synchronous view for tests.
    std::optional<QString> peek(const QString &key) const;
private:
    std::vector<std::pair<QString, QString>> m_entries;
};

// Keeps the display awake while the application runs.
class APP_EXPORT WakeLock {
public:
    virtual ~WakeLock() = default;
    virtual void enable() = 0;
    virtual void disable() = 0;
};

class APP_EXPORT NoWakeLock : public WakeLock {
public:
    void enable() override {}
    void disable() override {}
};

// Uncaught faults go here; the default reports nothing.
class APP_EXPORT ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual bool isEnabled() const { return false; }
    virtual void report(const QString &kind, const QString &message) { Q_UNUSED(kind) Q_UNUSED(message) }
};

// Standard folders of the system.
class APP_EXPORT FileLocations {
public:
    virtual ~FileLocations() = default;
    virtual QString appDataLocation() const = 0;
    virtual QString tempLocation() const = 0;
};

// The process-wide set of platform services. Filled once, in registration order, before the library starts.
class APP_EXPORT PlatformServices {
public:
    static PlatformServices &instance();

    // Records the order in which services were registered (the program registers eight).
    const std::vector<QString> &registrationOrder() const { return m_order; }

    void registerConnectivity(std::shared_ptr<ConnectivityService> s);
    void registerDeviceName(QString name);
    void registerSecureKeyStore(std::shared_ptr<SecureKeyStore> s);
    void registerVersionText(QString version);
    void registerFileLocations(std::shared_ptr<FileLocations> s);
    void registerErrorReporter(std::shared_ptr<ErrorReporter> s);
    void registerPreferenceStore(std::shared_ptr<QSettings> s);
    void registerWakeLock(std::shared_ptr<WakeLock> s);

    // Accessors; each falls back to a harmless stand-in when nothing was registered.
    ConnectivityService *connectivity();
    QString deviceName() const { return m_deviceName; }
    SecureKeyStore *secureKeyStore();
    QString versionText() const { return m_versionText; }
    FileLocations *fileLocations();
    ErrorReporter *errorReporter();
    QSettings *preferences();
    WakeLock *wakeLock();

    // Drops every registration (tests only).
    void reset();

private:
    std::vector<QString> m_order;
    std::shared_ptr<ConnectivityService> m_connectivity;
    QString m_deviceName;
    std::shared_ptr<SecureKeyStore> m_secure;
    QString m_versionText;
    std::shared_ptr<FileLocations> m_files;
    std::shared_ptr<ErrorReporter> m_errors;
    std::shared_ptr<QSettings> m_prefs;
    std::shared_ptr<WakeLock> m_wakeLock;
};
