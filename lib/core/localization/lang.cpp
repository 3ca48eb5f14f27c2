#include "lang.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

#include "logger.h"

namespace {

// The languages that have a catalogue, compiled into the library as :/i18n/pelmora_<language>.qm.
const QStringList kCatalogueLanguages = {QStringLiteral("el"), QStringLiteral("en"), QStringLiteral("es")};
const QString kEnglish = QStringLiteral("en");

// The text before the first "-" or "_", lower-cased.
QString languagePart(const QString &name)
{
    qsizetype end = name.size();
    for (const QChar separator : {QLatin1Char('-'), QLatin1Char('_')}) {
        const qsizetype at = name.indexOf(separator);
        if (at >= 0 && at < end)
            end = at;
    }
    return name.left(end).toLower();
}

// The names under which a locale name may be served, in the order they are tried.
QStringList candidateNames(const QString &name)
{
    return {name, Lang::canonicalizedName(name), languagePart(name)};
}

QString withCount(QString form, int count)
{
    return form.replace(QLatin1String("%n"), QString::number(count));
}

} // namespace

Lang::Lang()
{
    // QML must never delete the process-wide instance, whichever engine reaches it first.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
}

Lang::~Lang()
{
    if (QCoreApplication::instance()) {
        for (QTranslator *translator : std::as_const(m_installed))
            QCoreApplication::removeTranslator(translator);
    }
}

Lang &Lang::instance()
{
    static Lang lang;
    return lang;
}

Lang *Lang::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    setEngine(qmlEngine);
    return &instance();
}

void Lang::setEngine(QQmlEngine *engine)
{
    if (!engine)
        return;
    Lang &lang = instance();
    lang.m_engines.removeAll(nullptr);
    for (const QPointer<QQmlEngine> &known : std::as_const(lang.m_engines)) {
        if (known == engine)
            return;
    }
    lang.m_engines.append(engine);
}

QString Lang::canonicalizedName(const QString &name)
{
    qsizetype separator = -1;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name.at(i) == QLatin1Char('-') || name.at(i) == QLatin1Char('_')) {
            separator = i;
            break;
        }
    }
    if (name.size() <= 4 || separator < 0)
        return name;
    QString rest = name.mid(separator + 1);
    if (rest.size() < 4)
        rest = rest.toUpper();
    return name.left(separator) + QLatin1Char('_') + rest;
}

QString Lang::localeName() const
{
    // Read before any load, the name is "en_US".
    return m_localeName.isEmpty() ? QStringLiteral("en_US") : m_localeName;
}

bool Lang::isLoaded() const
{
    return !m_localeName.isEmpty();
}

Lang *Lang::load(const QString &languageCode, const QString &countryCode)
{
    return load(countryCode.isEmpty() ? languageCode : languageCode + QLatin1Char('_') + countryCode);
}

Lang *Lang::load(const QString &locale)
{
    const QString name = canonicalizedName(locale);
    if (!initializeMessages(name))
        qCDebug(lcApp) << "no catalogue for" << locale << "- texts stay English";
    m_localeName = name;

    // Dates, numbers and currency follow the language; a name QLocale does not know falls back to its language.
    QLocale formats(name);
    if (formats.language() == QLocale::C)
        formats = QLocale(languagePart(name));
    QLocale::setDefault(formats);

    installTranslators();
    retranslateEngines();
    emit languageChanged();
    return this;
}

bool Lang::initializeMessages(const QString &localeName)
{
    QString chosen;
    for (const QString &candidate : candidateNames(localeName)) {
        if (kCatalogueLanguages.contains(candidate)) {
            chosen = candidate;
            break;
        }
    }
    if (chosen.isEmpty())
        return false;
    if (!m_registry.contains(chosen)) {
        QTranslator *catalogue = catalogueFor(chosen);
        m_registry.insert(chosen, catalogue);
        m_registry.insert(canonicalizedName(chosen), catalogue);
        // A cached "no catalogue" may now have one.
        m_hasLastLookup = false;
    }
    return true;
}

QTranslator *Lang::catalogueFor(const QString &language)
{
    auto found = m_catalogues.find(language);
    if (found != m_catalogues.end())
        return found->second.get();
    auto catalogue = std::make_unique<QTranslator>();
    const QString path = QStringLiteral(":/i18n/pelmora_%1.qm").arg(language);
    if (!catalogue->load(path))
        qCWarning(lcApp) << "cannot load the catalogue" << path;
    return m_catalogues.emplace(language, std::move(catalogue)).first->second.get();
}

const QTranslator *Lang::currentCatalogue() const
{
    if (m_registry.isEmpty())
        return nullptr;
    const QString name = localeName();
    if (m_hasLastLookup && m_lastLookupName == name)
        return m_lastLookupCatalogue;
    const QTranslator *found = nullptr;
    for (const QString &candidate : candidateNames(name)) {
        found = m_registry.value(candidate);
        if (found)
            break;
    }
    m_lastLookupName = name;
    m_lastLookupCatalogue = found;
    m_hasLastLookup = true;
    return found;
}

void Lang::installTranslators()
{
    if (!QCoreApplication::instance())
        return;
    for (QTranslator *translator : std::as_const(m_installed))
        QCoreApplication::removeTranslator(translator);
    m_installed.clear();

    // English below the current catalogue, so that qsTrId falls back to English like the accessors do.
    QTranslator *english = catalogueFor(kEnglish);
    QCoreApplication::installTranslator(english);
    m_installed.append(english);
    auto *current = const_cast<QTranslator *>(currentCatalogue());
    if (current && current != english) {
        QCoreApplication::installTranslator(current);
        m_installed.append(current);
    }
}

void Lang::retranslateEngines()
{
    m_engines.removeAll(nullptr);
    for (const QPointer<QQmlEngine> &engine : std::as_const(m_engines))
        engine->retranslate();
}

QString Lang::lookup(const char *key, const char *english) const
{
    if (const QTranslator *catalogue = currentCatalogue()) {
        const QString text = catalogue->translate(nullptr, key);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(english);
}

QString Lang::lookupPlural(const char *key, int count, const char *englishOne, const char *englishOther) const
{
    if (const QTranslator *catalogue = currentCatalogue()) {
        // The catalogue's plural rule reads a negative count by its magnitude (-1 as "one"); every count but
        // exactly 1 takes "other", so the rule is asked with a count that stands for its form.
        const QString form = catalogue->translate(nullptr, key, nullptr, count == 1 ? 1 : 2);
        if (!form.isEmpty())
            return withCount(form, count);
    }
    return withCount(QString::fromUtf8(count == 1 ? englishOne : englishOther), count);
}
