#include "app_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include "logger.h"

namespace app_fonts {
namespace {

bool g_loaded = false;
bool g_hasIcons = false;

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

void load() {
    if (g_loaded) return;
    g_loaded = true;
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/");
    g_hasIcons = ensureFamily(iconFamily(),
                              {dir + QStringLiteral("material-design-icons-iconfont/MaterialIcons-Regular.ttf")});
    QStringList textFiles;
    for (const char *face : {"Regular", "Semibold", "Bold", "Light", "Italic", "ExtraBold"})
        textFiles << dir + QStringLiteral("open-sans/OpenSans-%1.ttf").arg(QLatin1String(face));
    // Every face registered, so that weights other than regular come from the font, not from synthesis.
    if (!QFontDatabase::hasFamily(kTextFamily))
        for (const QString &file : textFiles) QFontDatabase::addApplicationFont(file);
    if (QFontDatabase::hasFamily(kTextFamily))
        QFont::insertSubstitution(kThemeFamily, kTextFamily); // the theme names the family without a space
    else
        qCWarning(lcApp) << "font not found:" << kTextFamily;
}

bool hasIconFont() { return g_hasIcons; }

} // namespace app_fonts
