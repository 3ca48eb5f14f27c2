#pragma once
// The light and the dark colour scheme, by colour role, both with the orange brand colour as primary.

#include <QColor>
#include <array>

#include "app_export.h"

// Colour roles in a fixed order; roles without a value of their own take the surface colour.
// The four ...Text roles are the brand and error colours in a tone that reads on the scheme's surfaces: the
// brand fills are light, so on a light surface a text in them would be too faint.
#define THEME_COLOR_ROLES(X)                                                                         \
    X(primary) X(onPrimary) X(primaryContainer) X(onPrimaryContainer)                               \
    X(secondary) X(onSecondary) X(secondaryContainer) X(onSecondaryContainer)                       \
    X(tertiary) X(onTertiary) X(tertiaryContainer) X(onTertiaryContainer)                           \
    X(error) X(onError) X(errorContainer) X(onErrorContainer)                                       \
    X(surface) X(onSurface) X(surfaceBright) X(surfaceDim) X(surfaceContainerLowest)                \
    X(surfaceContainerLow) X(surfaceContainer) X(surfaceContainerHigh) X(surfaceContainerHighest)   \
    X(onSurfaceVariant) X(outline) X(outlineVariant) X(shadow) X(scrim)                             \
    X(inverseSurface) X(onInverseSurface) X(inversePrimary) X(surfaceTint)                          \
    X(primaryText) X(secondaryText) X(tertiaryText) X(errorText)

enum class ColorRole {
#define THEME_ROLE_ENUM(name) name,
    THEME_COLOR_ROLES(THEME_ROLE_ENUM)
#undef THEME_ROLE_ENUM
    count
};

struct APP_EXPORT ColorScheme {
    bool dark = false;
    std::array<QRgb, size_t(ColorRole::count)> colors{};

    QColor color(ColorRole role) const { return QColor::fromRgba(colors[size_t(role)]); }

    static const ColorScheme &light();
    static const ColorScheme &darkScheme();
};
