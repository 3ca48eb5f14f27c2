#pragma once
// Tells when the user presses anywhere in the window outside an item. It watches the window's input without
// taking any of it, so the press still reaches the button or card under it.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include "app_export.h"

class APP_EXPORT TapOutside : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit TapOutside(QObject *parent = nullptr);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void targetChanged();
    void enabledChanged();
    void tapped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QQuickWindow *window);

    QPointer<QQuickItem> m_target;
    QPointer<QQuickWindow> m_window;
    bool m_enabled = true;
};
