/*
 * Builds the two fixed colour tables that the rest of the theme reads. Each is a full array
 * indexed by ColorRole, made by make() from a partial list of role and value pairs. Both tables
 * are function-local statics, built on the first call and then handed out by const reference, so
 * reading a colour later is only an array access.
 */
#include "color_schemes.h"

namespace {

// Turns the pairs into a full table. The place of surface in the list does not matter, as it is
// looked up first; if a role is given twice, the last value wins. A list without surface would
// leave the missing roles at 0, which is fully transparent.
ColorScheme make(bool dark, std::initializer_list<std::pair<ColorRole, QRgb>> given) {
    ColorScheme s;
    s.dark = dark;
    QRgb surface = 0;
    for (const auto &[role, rgb] : given)
        if (role == ColorRole::surface) surface = rgb;
    // Has to come before the given values are written, or it would overwrite them.
    s.colors.fill(surface);
    for (const auto &[role, rgb] : given) s.colors[size_t(role)] = rgb;
    return s;
}

} // namespace

// The brand fills (orange, blue, green) are light in both schemes: their on-colours are dark tones of their
// own hue, as white on them does not read. White reads on the error red, in both schemes.

const ColorScheme &ColorScheme::light() {
    using R = ColorRole;
    // Values are 0xAARRGGBB. surfaceBright, surfaceDim, surfaceContainerLow and surfaceContainer
    // are not listed, so they become 0xFFFFFBFF.
    static const ColorScheme scheme = make(false, {
        {R::primary, 0xFFF9A216}, {R::onPrimary, 0xFF2A1700},
        {R::primaryContainer, 0xFFFFDDB7}, {R::onPrimaryContainer, 0xFF2A1700},
        {R::secondary, 0xFF51B2FF}, {R::onSecondary, 0xFF001D33},
        {R::secondaryContainer, 0xFFFCDDBC}, {R::onSecondaryContainer, 0xFF281805},
        {R::tertiary, 0xFF66CC99}, {R::onTertiary, 0xFF002111},
        {R::tertiaryContainer, 0xFFD6E9B9}, {R::onTertiaryContainer, 0xFF121F02},
        {R::error, 0xFFBA1A1A}, {R::onError, 0xFFFFFFFF},
        {R::errorContainer, 0xFFFFDAD6}, {R::onErrorContainer, 0xFF570A0D},
        {R::surface, 0xFFFFFBFF}, {R::onSurface, 0xFF1F1B16},
        {R::surfaceContainerLowest, 0xFFFFFFFF}, {R::surfaceContainerHigh, 0xFFFFFFFF},
        {R::surfaceContainerHighest, 0xFFF2F2F2}, {R::onSurfaceVariant, 0xFF504539},
        {R::outline, 0xFF827568}, {R::outlineVariant, 0xFFD4C4B5},
        {R::shadow, 0xFF000000}, {R::scrim, 0xFF000000},
        {R::inverseSurface, 0xFF352F2A}, {R::onInverseSurface, 0xFFF9EFE7},
        {R::inversePrimary, 0xFFFFB95D}, {R::surfaceTint, 0xFF855400},
        {R::primaryText, 0xFF855400}, {R::secondaryText, 0xFF00629E},
        {R::tertiaryText, 0xFF006D43}, {R::errorText, 0xFFBA1A1A},
    });
    return scheme;
}

const ColorScheme &ColorScheme::darkScheme() {
    using R = ColorRole;
    // The same four roles are left out as in the light scheme, and surfaceContainerLowest too, so
    // these five become 0xFF050505.
    static const ColorScheme scheme = make(true, {
        {R::primary, 0xFFF9A216}, {R::onPrimary, 0xFF2A1700},
        {R::primaryContainer, 0xFF653E00}, {R::onPrimaryContainer, 0xFFFFDDB8},
        {R::secondary, 0xFF51B2FF}, {R::onSecondary, 0xFF001D33},
        {R::secondaryContainer, 0xFF005234}, {R::onSecondaryContainer, 0xFFFFFFFF},
        {R::tertiary, 0xFF66CC99}, {R::onTertiary, 0xFF002111},
        {R::tertiaryContainer, 0xFF004A76}, {R::onTertiaryContainer, 0xFFCEE5FF},
        {R::error, 0xFFBA1A1A}, {R::onError, 0xFFFFFFFF},
        {R::errorContainer, 0xFF93000A}, {R::onErrorContainer, 0xFFFFDAD6},
        {R::surface, 0xFF050505}, {R::onSurface, 0xFFEBE1D9},
        {R::surfaceContainerHigh, 0xFF000000},
        {R::surfaceContainerHighest, 0xFF202020}, {R::onSurfaceVariant, 0xFFD4C4B5},
        {R::outline, 0xFF9C8E80}, {R::outlineVariant, 0xFF504539},
        {R::shadow, 0xFF000000}, {R::scrim, 0xFF000000},
        {R::inverseSurface, 0xFFEBE1D9}, {R::onInverseSurface, 0xFF1F1B16},
        {R::inversePrimary, 0xFF855300}, {R::surfaceTint, 0xFFFFB95E},
        {R::primaryText, 0xFFF9A216}, {R::secondaryText, 0xFF51B2FF},
        {R::tertiaryText, 0xFF66CC99}, {R::errorText, 0xFFFFB4AB},
    });
    return scheme;
}
