/*
 * Holds the colours shown now and moves them from one scheme to the other. setIsDark() copies the
 * shown colours to m_from, flips the flag and starts m_animation; each tick stores the progress
 * and emits colorsChanged, and the bindings then read color() again, which blends m_from with the
 * target scheme. Button styles and the text colour for foreign fills are worked out here as well,
 * without touching that state.
 */
#include "theme.h"

#include <cmath>

namespace {

// Rounds to the nearest step: from 0 to 255 at t = 0.5 gives 127.5, so 128. The bound keeps the
// channel in 0..255 even for a t outside 0..1.
int lerpChannel(int a, int b, double t) { return qBound(0, int(std::lround(a + (b - a) * t)), 255); }

QRgb lerp(QRgb a, QRgb b, double t) {
    return qRgba(lerpChannel(qRed(a), qRed(b), t), lerpChannel(qGreen(a), qGreen(b), t),
                 lerpChannel(qBlue(a), qBlue(b), t), lerpChannel(qAlpha(a), qAlpha(b), t));
}

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. Black
// gives 0 and white 1.
double luminance(const QColor &c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor withOpacity(QColor c, double opacity) {
    c.setAlphaF(opacity);
    return c;
}

} // namespace

Theme::Theme(QObject *parent) : QObject(parent) {
    m_from = ColorScheme::light().colors;
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setEasingCurve(QEasingCurve::Linear);
    // Connected after the start and end values are set, so setting them up sends no colour change.
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_progress = v.toDouble();
        emit colorsChanged();
    });
}

Theme *Theme::instance() {
    static Theme *self = new Theme;
    return self;
}

// The QML engine calls this for its singleton. C++ ownership keeps the engine from deleting an
// object that C++ code shares through instance().
Theme *Theme::create(QQmlEngine *, QJSEngine *) {
    Theme *self = instance();
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}

// Sets the duration to 0 just for this call, so setIsDark() takes its branch without animation.
// The field is written directly, as the setter would emit animationDurationChanged twice.
void Theme::showAtOnce(bool dark) {
    const int duration = m_animationDuration;
    m_animationDuration = 0;
    setIsDark(dark);
    m_animationDuration = duration;
}

void Theme::setIsDark(bool dark) {
    if (dark == m_isDark) return;
    // Start from what is shown now, so a change during a change does not jump.
    for (size_t i = 0; i < m_from.size(); ++i) m_from[i] = color(ColorRole(i)).rgba();
    // Only after the copy above: color() picks its target by this flag, so flipping it first would
    // record the wrong colours.
    m_isDark = dark;
    m_animation.stop();
    if (m_animationDuration > 0) {
        // At 0 color() returns m_from, so the signals below cause no visible jump before the first
        // tick.
        m_progress = 0.0;
        m_animation.setDuration(m_animationDuration);
        m_animation.start();
    } else {
        m_progress = 1.0;
    }
    emit isDarkChanged();
    emit colorsChanged();
}

void Theme::setAnimationDuration(int ms) {
    if (ms == m_animationDuration) return;
    m_animationDuration = ms;
    emit animationDurationChanged();
}

QColor Theme::color(ColorRole role) const {
    const QRgb target = scheme().colors[size_t(role)];
    if (m_progress >= 1.0) return QColor::fromRgba(target);
    return QColor::fromRgba(lerp(m_from[size_t(role)], target, m_progress));
}

// Compares the WCAG contrast of both candidates; 1.05 is white's luminance plus 0.05. Mid grey
// 0xFF808080 gives about 3.9 on white and 4.3 on the near-black, so the near-black is taken. A tie
// goes to white, and the fill's alpha plays no part.
QColor Theme::textOn(const QColor &fill) const {
    static const QColor white(Qt::white), dark = QColor::fromRgba(0xFF1F1B16);
    const double l = luminance(fill);
    const double onWhite = 1.05 / (l + 0.05), onDark = (l + 0.05) / (luminance(dark) + 0.05);
    return onWhite >= onDark ? white : dark;
}

QColor Theme::navigationBarSurfaceTint() const { return withOpacity(surface(), 0.4); }

QColor Theme::navigationBarIndicator() const { return withOpacity(primary(), 0.1); }

// The first size flag that is true wins, in the order small, large, wide; `pad` counts only when
// none is. Margins run left, top, right, bottom.
ButtonStyleModel Theme::buttonStyle(const QColor &color, const ButtonStyleOptions &options) {
    ButtonStyleModel style;
    if (options.isSmall.value_or(false)) style.padding = QMarginsF(5, 10, 5, 10);
    else if (options.isLarge.value_or(false)) style.padding = QMarginsF(5, 18, 5, 18);
    else if (options.isWide.value_or(false)) style.padding = QMarginsF(30, 10, 30, 10);
    else if (options.pad) style.padding = *options.pad;
    else style.padding = QMarginsF(5, 10, 5, 10);
    style.background = options.isOutlined ? QColor(Qt::transparent) : color;
    if (options.borderColor) {
        style.borderColor = *options.borderColor;
        style.borderWidth = 1;
    } else {
        style.borderColor = style.background;
        style.borderWidth = 0;
    }
    return style;
}

ButtonStyleModel Theme::buttonStyle(const QColor &color, const QVariantMap &options) const {
    ButtonStyleOptions o;
    auto flag = [&](const char *key) -> std::optional<bool> {
        const QVariant v = options.value(QLatin1String(key));
        if (!v.isValid() || v.isNull()) return std::nullopt;
        return v.toBool();
    };
    const QVariant border = options.value(QStringLiteral("borderColor"));
    if (border.isValid() && !border.isNull()) o.borderColor = border.value<QColor>();
    o.isLarge = flag("isLarge");
    o.isOutlined = flag("isOutlined").value_or(false);
    o.isSmall = flag("isSmall");
    o.isWide = flag("isWide");
    const QVariantMap pad = options.value(QStringLiteral("pad")).toMap();
    if (!pad.isEmpty()) {
        // The two axis values are fallbacks for the sides: { horizontal: 8, left: 2 } gives left
        // 2, right 8, and 0 for top and bottom.
        const double h = pad.value(QStringLiteral("horizontal")).toDouble();
        const double v = pad.value(QStringLiteral("vertical")).toDouble();
        auto side = [&](const char *key, double fallback) {
            const QVariant s = pad.value(QLatin1String(key));
            return s.isValid() ? s.toDouble() : fallback;
        };
        o.pad = QMarginsF(side("left", h), side("top", v), side("right", h), side("bottom", v));
    }
    return buttonStyle(color, o);
}

ColorConstants *ColorConstants::instance() {
    static ColorConstants *self = new ColorConstants;
    return self;
}

ColorConstants *ColorConstants::create(QQmlEngine *, QJSEngine *) {
    ColorConstants *self = instance();
    QJSEngine::setObjectOwnership(self, QJSEngine::CppOwnership);
    return self;
}
