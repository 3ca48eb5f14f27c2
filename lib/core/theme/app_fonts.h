#pragma once
// The fonts the screens draw with: the theme's text font "OpenSans" and the Material icon font, whose icons are
// drawn by ligature name ("close", "receipt"). Both come from the system (Debian's fonts-open-sans and
// fonts-material-design-icons-iconfont); a missing one leaves the toolkit's default font, and icons fall back
// to symbols of the system font.

#include <QString>

#include "app_export.h"

namespace app_fonts {

// The family that draws icons by ligature name.
APP_EXPORT QString iconFamily();

// Maps the theme's text family once; later calls do nothing. Needs the GUI application.
APP_EXPORT void load();

// Registers the text font's files when the system lacks the family (once).
APP_EXPORT void ensureTextFont();

// Whether the icon font is available (false before load()); the first call looks the fonts up.
APP_EXPORT bool hasIconFont();

} // namespace app_fonts
