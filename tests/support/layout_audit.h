#pragma once
// Holds what a window shows to the layout rules: texts that are cut or overflow their box, controls outside
// the window or their popup, controls that overlap, button texts with too little contrast, tappable items
// without a plain accessible name, a popup that stays over the screen while the user works on (the notice)
// lying over a control. The top layer is audited: the open popups (each on its own), and the window's
// content unless a modal one covers it. Accessibility is switched on first, as a screen reader would.

#include <QHash>
#include <QPointF>
#include <QQuickWindow>
#include <QStringList>

namespace LayoutAudit {
// Switches accessibility on, so that the controls expose their roles and names as to a screen reader.
void enableAccessibility();
// One line per fault found on what the window shows now.
QStringList audit(QQuickWindow *window);
// Where each shown tappable item with an objectName sits (its centre in the window).
QHash<QString, QPointF> tappablePlaces(QQuickWindow *window);
// The named items that moved (by more than a pixel) between two snapshots, both present.
QStringList moved(const QHash<QString, QPointF> &before, const QHash<QString, QPointF> &after);
} // namespace LayoutAudit
