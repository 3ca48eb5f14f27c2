/*
 * Forwards each request to open a screen to the attached host object, calling its openScreen
 * method by name. A host has to be attached before open() can succeed.
 */
#include "screen_host.h"

#include <QJSEngine>

#include "logger.h"

ScreenHost &ScreenHost::instance() {
    // Held through a pointer, so no destructor runs at program exit.
    static ScreenHost *host = new ScreenHost();
    return *host;
}

ScreenHost::ScreenHost(QObject *parent) : QObject(parent) {}

ScreenHost *ScreenHost::create(QQmlEngine *, QJSEngine *) {
    ScreenHost *host = &instance();
    // Without this the QML engine would own the object it gets from create() and delete it along
    // with itself.
    QJSEngine::setObjectOwnership(host, QJSEngine::CppOwnership);
    return host;
}

void ScreenHost::attach(QObject *host) {
    if (m_host == host) return;
    if (m_host) disconnect(m_host, &QObject::destroyed, this, nullptr);
    m_host = host;
    // The QPointer clears itself when the host dies; this connection only tells the bindings.
    if (host) connect(host, &QObject::destroyed, this, [this] { emit hostChanged(); });
    emit hostChanged();
}

void ScreenHost::detach(QObject *host) {
    // A host that was already replaced may detach late without removing its successor.
    if (m_host != host) return;
    m_host = nullptr;
    emit hostChanged();
}

QObject *ScreenHost::open(const QString &name, const QVariantMap &properties) {
    if (!m_host) {
        qCWarning(lcApp) << "no screen host to open" << name << "in";
        return nullptr;
    }
    QVariant frame;
    const bool called = QMetaObject::invokeMethod(m_host, "openScreen", Q_RETURN_ARG(QVariant, frame),
                                                  Q_ARG(QVariant, name), Q_ARG(QVariant, properties));
    QObject *object = called ? frame.value<QObject *>() : nullptr;
    if (!object) {
        qCWarning(lcApp) << "the screen host cannot open" << name;
        return nullptr;
    }
    emit opened(object, name);
    return object;
}
