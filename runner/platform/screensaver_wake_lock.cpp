/*
 * Asks the session bus's screensaver service to hold off and keeps the cookie it returns, which
 * disable hands back. A cookie of 0 means nothing is held.
 */
#include "screensaver_wake_lock.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// A service that is not running counts as absent, even if the bus could start it.
bool available() {
    auto bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kService).value();
}
} // namespace

void ScreensaverWakeLock::enable() {
    if (m_cookie || !available()) return;
    QDBusInterface screensaver(kService, kPath, kService, QDBusConnection::sessionBus());
    QDBusReply<quint32> reply =
        screensaver.call(QStringLiteral("Inhibit"), QStringLiteral("pelmorav3"), QStringLiteral("Point of sale in use"));
    // After an error reply the cookie stays 0, so a later enable asks again.
    if (reply.isValid()) m_cookie = reply.value();
}

void ScreensaverWakeLock::disable() {
    if (!m_cookie || !available()) return;
    QDBusInterface screensaver(kService, kPath, kService, QDBusConnection::sessionBus());
    screensaver.call(QStringLiteral("UnInhibit"), m_cookie);
    m_cookie = 0;
}
