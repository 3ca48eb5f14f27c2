/*
 * Follows one target item into whatever window shows it and filters that window's events,
 * comparing each press with the item's bounds. Both setTarget and the item's windowChanged signal
 * lead to watch, which keeps the filter on one window at a time.
 */
#include "tap_outside.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

TapOutside::TapOutside(QObject *parent) : QObject(parent) {}

void TapOutside::setTarget(QQuickItem *target) {
    if (m_target == target) return;
    // Otherwise the old item's window changes would still move the filter.
    if (m_target) disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    if (target) connect(target, &QQuickItem::windowChanged, this, &TapOutside::watch);
    watch(target ? target->window() : nullptr);
    emit targetChanged();
}

void TapOutside::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    emit enabledChanged();
}

void TapOutside::watch(QQuickWindow *window) {
    if (m_window == window) return;
    if (m_window) m_window->removeEventFilter(this);
    m_window = window;
    if (window) window->installEventFilter(this);
}

bool TapOutside::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_window || !m_enabled || !m_target) return false;
    QPointF scenePosition;
    if (event->type() == QEvent::MouseButtonPress)
        scenePosition = static_cast<QMouseEvent *>(event)->scenePosition();
    else if (event->type() == QEvent::TouchBegin && !static_cast<QTouchEvent *>(event)->points().isEmpty())
        scenePosition = static_cast<QTouchEvent *>(event)->points().first().scenePosition();
    else
        return false;
    // Mapping into the item's own coordinates takes its position, scale and rotation into account.
    if (!m_target->contains(m_target->mapFromScene(scenePosition))) emit tapped();
    return false;
}
