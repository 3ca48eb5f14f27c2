#include "app_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include "logger.h"

namespace app_fonts {
namespace {

bool g_loaded = false;

const QString kTextFamily = QStringLiteral("Open Sans");
const QString kThemeFamily = QStringLiteral("OpenSans");

// Makes a family available: already known to the font database (installed as a system font), or loaded from
// the first file found. Returns whether the family can be drawn.
bool ensureFamily(const QString &family, const QStringList &files) {
    if (QFontDatabase::hasFamily(family)) return true;
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family)) return true;
    }
    qCWarning(lcApp) << "font not found:" << family;
    return false;
}

} // namespace

QString iconFamily() { return QStringLiteral("Material Icons"); }

// Asking the font database about a family makes it read every system font, and registering a file parses it:
// neither is done before the first frame. The theme's name for the text family is mapped at once (the system's
// family, when installed, is found when the first text is drawn); the files are registered only when the system
// does not have the family, which is asked when an icon or the text font is first needed.
void load() {
    if (g_loaded) return;
    g_loaded = true;
    QFont::insertSubstitution(kThemeFamily, kTextFamily); // the theme names the family without a space
}

namespace {
const QString kFontDir = QStringLiteral("/usr/share/fonts/truetype/");

bool iconFontAvailable() {
    static const bool available = ensureFamily(
        iconFamily(), {kFontDir + QStringLiteral("material-design-icons-iconfont/MaterialIcons-Regular.ttf")});
    return available;
}
} // namespace

void ensureTextFont() {
    static const bool available = [] {
        if (QFontDatabase::hasFamily(kTextFamily)) return true;
        // Every face registered, so that weights other than regular come from the font, not from synthesis.
        for (const char *face : {"Regular", "Semibold", "Bold", "Light", "Italic", "ExtraBold"})
            QFontDatabase::addApplicationFont(kFontDir + QStringLiteral("open-sans/OpenSans-%1.ttf").arg(QLatin1String(face)));
        const bool found = QFontDatabase::hasFamily(kTextFamily);
        if (!found) qCWarning(lcApp) << "font not found:" << kTextFamily;
        return found;
    }();
    Q_UNUSED(available);
}

bool hasIconFont() {
    if (!g_loaded) return false;
    ensureTextFont();
    return iconFontAvailable();
}

} // namespace app_fonts
