#pragma once
// The rules a screen's layout is held to, as plain functions over colours, boxes and names, so that each can
// be tested on its own; layout_audit applies them to the items of a window.

#include <QColor>
#include <QRectF>
#include <QString>

namespace LayoutRules {
// What a text must reach against its background (WCAG AA for normal text).
constexpr double minimumContrast = 4.5;
// Rounding in layouts: boxes that differ by less than this count as touching, not overlapping or outside.
constexpr double tolerance = 1.0;

// `top` laid over `bottom` by its alpha; the result is opaque when `bottom` is.
QColor over(const QColor &top, const QColor &bottom);
// The WCAG contrast ratio of two opaque colours (1 to 21).
double contrastRatio(const QColor &a, const QColor &b);

// Whether a control's text (laid over its background by its alpha) falls short of the minimum contrast. A
// disabled control is exempt, as WCAG exempts inactive components: its faded text is what says it cannot be
// used now.
bool contrastShortfall(const QColor &text, const QColor &background, bool enabled);

// Whether `inner` leaves `outer` by more than the tolerance on any side.
bool leaves(const QRectF &inner, const QRectF &outer);
// Whether two boxes share an area wider and higher than the tolerance.
bool overlap(const QRectF &a, const QRectF &b);

// Whether a text's drawn size overflows its box. `elides`: the text elides along its width; `wraps`: it
// wraps; `truncated`: the text item cut lines or characters off (maximumLineCount or eliding).
bool textOverflows(const QSizeF &content, const QSizeF &box, bool elides, bool wraps, bool truncated);

// A name assistive technology can read: some visible text and no markup.
bool plainName(const QString &name);
} // namespace LayoutRules
