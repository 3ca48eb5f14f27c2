#pragma once
// The one way to open a dialog, sheet or screen over the pages, for a page and a store action alike. The
// shell's host (ShellDialogs, parented to the window's overlay) attaches itself; every frame it opens is
// owned by the overlay, so a page switch, a Loader's reload or a model reset under it cannot destroy it.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QVariantMap>

#include "app_export.h"

class APP_EXPORT ScreenHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The attached host, null until the shell's window stands.
    Q_PROPERTY(QObject *host READ host NOTIFY hostChanged)

public:
    static ScreenHost &instance();
    static ScreenHost *create(QQmlEngine *, QJSEngine *);

    QObject *host() const { return m_host; }

    // Called by the shell's host once; a later host (another window) replaces it.
    Q_INVOKABLE void attach(QObject *host);
    Q_INVOKABLE void detach(QObject *host);

    // Opens the screen `name` with `properties` in the attached host; returns its frame, or null when no
    // host stands (nothing opens then, with a warning).
    Q_INVOKABLE QObject *open(const QString &name, const QVariantMap &properties = {});

signals:
    void hostChanged();
    // After a frame has opened.
    void opened(QObject *frame, const QString &name);

private:
    // One instance for the stores and every engine: QML reaches it through create().
    explicit ScreenHost(QObject *parent = nullptr);
    QPointer<QObject> m_host;
};
