/*
 * Pure functions over colours, boxes and strings that keep no state between calls. The contrast
 * check blends the text onto its background, turns both colours into luminances and compares their
 * ratio with the minimum. The box checks share one tolerance, so a difference of exactly that size
 * still passes.
 */
#include "layout_rules.h"

#include <QRegularExpression>
#include <QSizeF>
#include <cmath>

namespace LayoutRules {

QColor over(const QColor &top, const QColor &bottom) {
    // Black at alpha 0.5 over opaque white gives weights 0.5 and 0.5, so a mid grey with alpha 1.
    const double a = top.alphaF();
    const double b = bottom.alphaF() * (1 - a);
    const double alpha = a + b;
    // Two fully transparent colours would make mix divide by zero.
    if (alpha <= 0) return QColor(0, 0, 0, 0);
    auto mix = [&](double t, double u) { return (t * a + u * b) / alpha; };
    QColor out;
    out.setRgbF(float(mix(top.redF(), bottom.redF())), float(mix(top.greenF(), bottom.greenF())),
                float(mix(top.blueF(), bottom.blueF())), float(alpha));
    return out;
}

namespace {
double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(const QColor &c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 keeps the divisor above zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool contrastShortfall(const QColor &text, const QColor &background, bool enabled) {
    if (!enabled) return false;
    // contrastRatio ignores alpha, so faded text must be blended first.
    return contrastRatio(over(text, background), background) < minimumContrast;
}

bool leaves(const QRectF &inner, const QRectF &outer) {
    return inner.left() < outer.left() - tolerance || inner.top() < outer.top() - tolerance ||
           inner.right() > outer.right() + tolerance || inner.bottom() > outer.bottom() + tolerance;
}

bool overlap(const QRectF &a, const QRectF &b) {
    const QRectF shared = a.intersected(b);
    // Disjoint boxes intersect in an empty rectangle, which fails both tests.
    return shared.width() > tolerance && shared.height() > tolerance;
}

bool textOverflows(const QSizeF &content, const QSizeF &box, bool elides, bool wraps, bool truncated) {
    if (truncated && !elides) return true;
    if (!elides && !wraps && content.width() > box.width() + tolerance) return true;
    // Height counts even for text that elides or wraps.
    return content.height() > box.height() + tolerance;
}

bool plainName(const QString &name) {
    // "&nbsp;" matches, while "Salt & Pepper" does not.
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[a-z]+;"));
    return !name.trimmed().isEmpty() && !markup.match(name).hasMatch();
}
} // namespace LayoutRules
