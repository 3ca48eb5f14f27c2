// The text accessor against the expected catalogue texts: every key in English, the fixed Greek and Spanish
// texts, fallbacks to English, plural forms, locale resolution and what a language switch reaches.
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <limits>
#include <memory>
#include <set>
#include <string>

#include "app_main.h"
#include "catalogue_fixture.h"
#include "lang.h"

namespace {

// Only exactly 1 takes the "one" form; negative counts take "other" like 0 and 2.
const int kCounts[] = {-1, 0, 1, 2, 7};
// The count column's value for a plain text.
const int kPlain = std::numeric_limits<int>::min();

// Builds the expected plural text by putting the count in place of each %n: "%n items" with 7
// gives "7 items". The digits are plain, without grouping, and -1 keeps its sign.
QString withCount(const char *form, int count)
{
    return QString::fromUtf8(form).replace(QLatin1String("%n"), QString::number(count));
}

// Reads a key through its accessor: the property of a plain text, the method of a plural one.
QString readKey(const char *key, int count = kPlain)
{
    Lang &lang = Lang::instance();
    if (count == kPlain) {
        // Looks the property up by its name at run time. An unknown name gives an invalid value,
        // and the marker text returned then puts the key into the failure message.
        const QVariant value = lang.property(key);
        if (!value.isValid())
            return QStringLiteral("<no accessor %1>").arg(QLatin1String(key));
        return value.toString();
    }
    QString text;
    // The call fails if no invokable method of that name takes an int. It has to be direct,
    // because the text is returned through the local variable.
    if (!QMetaObject::invokeMethod(&lang, key, Qt::DirectConnection, Q_RETURN_ARG(QString, text), Q_ARG(int, count)))
        return QStringLiteral("<no plural accessor %1>").arg(QLatin1String(key));
    return text;
}

// Adds one row per plain text, and one per count for a plural text.
template <std::size_t N>
void addRows(const char *language, const ExpectedText (&table)[N])
{
    for (const ExpectedText &entry : table) {
        // An entry without a plain text is a plural one and carries the forms one and other
        // instead. It gives five rows, one for each value in kCounts.
        if (entry.text) {
            QTest::addRow("%s/%s", language, entry.key)
                << QString::fromLatin1(language) << QByteArray(entry.key) << kPlain << QString::fromUtf8(entry.text);
            continue;
        }
        for (int count : kCounts) {
            // With count 1 the row expects the one form, with -1, 0, 2 and 7 the other form. The
            // count is part of the row name, so the five rows stay apart.
            QTest::addRow("%s/%s/%d", language, entry.key, count)
                << QString::fromLatin1(language) << QByteArray(entry.key) << count << withCount(count == 1 ? entry.one : entry.other, count);
        }
    }
}

// Loads only on a change, as the tables give many rows in a row for one language. The comparison
// works for short names such as "el", which load() keeps as they are.
void useLanguage(const QString &language)
{
    if (Lang::instance().localeName() != language)
        Lang::instance().load(language);
}

// Compares the characters of the keys, not their addresses, since the tables hold separate arrays
// of C strings.
template <std::size_t N>
bool contains(const ExpectedText (&table)[N], const char *key)
{
    for (const ExpectedText &entry : table) {
        if (qstrcmp(entry.key, key) == 0)
            return true;
    }
    return false;
}

// The line structure of a text: its CR LF, lone LF and lone CR breaks and whether it ends in a space.
QString lineStructure(const QString &text)
{
    // Example: "A\r\nB\n " gives "CRLF LF trailing-space". Two texts with different words but the
    // same breaks give the same result.
    QString shape;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The pair is tested before the single characters, and the extra step skips its LF;
        // otherwise one CR LF would count as a CR and an LF. The length check covers a CR at the
        // very end.
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            shape += QLatin1String("CRLF ");
            ++i;
        } else if (text.at(i) == QLatin1Char('\r')) {
            shape += QLatin1String("CR ");
        } else if (text.at(i) == QLatin1Char('\n')) {
            shape += QLatin1String("LF ");
        }
    }
    if (text.endsWith(QLatin1Char(' ')))
        shape += QLatin1String("trailing-space");
    return shape;
}

} // namespace

// The tests work on the one Lang instance of the process, and the language loaded by one test is
// still there in the next. englishTexts has to stay first, because its opening rows need a process
// in which nothing was loaded.
class TestLang : public QObject
{
    Q_OBJECT

private slots:
    // Rows run in order: first with no language ever loaded (every accessor gives its own English text), then
    // through the English catalogue, then under a language without a catalogue (the accessors' English again).
    void englishTexts_data()
    {
        // addRows() fills these columns by position, so their order and types must match what it
        // streams: QString, QByteArray, int, QString.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        addRows("", kEnglishTexts);
        addRows("en", kEnglishTexts);
        addRows("fr", kEnglishTexts);
    }
    void englishTexts()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, key);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // An empty language means that nothing has been loaded, which shows in the name the
        // accessor starts with. No call here returns to that state, so these rows cannot follow
        // the others.
        if (language.isEmpty())
            QCOMPARE(Lang::instance().localeName(), QStringLiteral("en_US"));
        else
            useLanguage(language);
        QCOMPARE(readKey(key.constData(), count), expected);
    }

    void fixedTranslations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        addRows("el", kGreekFixedTexts);
        addRows("es", kSpanishFixedTexts);
        // The keys a catalogue lacks show the English text.
        QTest::newRow("el/customer_address_bell") << QStringLiteral("el") << QByteArray("customer_address_bell") << kPlain << QStringLiteral("BELL");
        QTest::newRow("es/action_save") << QStringLiteral("es") << QByteArray("action_save") << kPlain << QStringLiteral("SAVE");
        QTest::newRow("es/app_settings_disabled") << QStringLiteral("es") << QByteArray("app_settings_disabled") << kPlain << QStringLiteral("Disabled");
        QTest::newRow("es/app_settings_enabled") << QStringLiteral("es") << QByteArray("app_settings_enabled") << kPlain << QStringLiteral("Enabled");
    }
    void fixedTranslations()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, key);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // The rows are grouped as el, es, el, es, so the whole table needs no more than four
        // loads.
        useLanguage(language);
        QCOMPARE(readKey(key.constData(), count), expected);
    }

    // Each compiled catalogue holds exactly the keys its language has.
    void catalogueKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("en") << QStringLiteral("en") << QStringList();
        QTest::newRow("el") << QStringLiteral("el") << QStringList{kGreekMissingKeys[0]};
        QStringList spanishMissing;
        for (const char *key : kSpanishMissingKeys)
            spanishMissing << QString::fromLatin1(key);
        QTest::newRow("es") << QStringLiteral("es") << spanishMissing;
    }
    void catalogueKeys()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, missing);
        // A translator of its own that is never installed: it answers from this catalogue alone.
        // Read through Lang, a missing key would be hidden by the English fallback.
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/pelmora_%1.qm").arg(language)));
        QStringList lacking;
        int held = 0;
        for (const ExpectedText &entry : kEnglishTexts) {
            // In a catalogue built on ids the key stands in the place of the source text and there
            // is no context. A plural key is asked with a count of 2, a plain one with -1, which
            // means no count. An empty answer means the key is not there.
            if (catalogue.translate(nullptr, entry.key, nullptr, entry.text ? -1 : 2).isEmpty())
                lacking << QString::fromLatin1(entry.key);
            else
                ++held;
        }
        // Both lists are sorted, so the order of the keys in the tables does not matter.
        lacking.sort();
        missing.sort();
        QCOMPARE(lacking, missing);
        QCOMPARE(held, int(std::size(kEnglishTexts)) - int(missing.size()));
    }

    // The translators' texts keep the English line breaks and trailing spaces (the fixed texts may differ).
    void translationsKeepLineStructure_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("el") << QStringLiteral("el");
        QTest::newRow("es") << QStringLiteral("es");
    }
    void translationsKeepLineStructure()
    {
        QFETCH(QString, language);
        useLanguage(language);
        for (const ExpectedText &entry : kEnglishTexts) {
            // A key is left out only for the language that fixes its text: one fixed in Greek
            // alone is still checked in Spanish. Keys a catalogue lacks need no exception, as they
            // read as English and match it.
            if (contains(kGreekFixedTexts, entry.key) && language == QLatin1String("el"))
                continue;
            if (contains(kSpanishFixedTexts, entry.key) && language == QLatin1String("es"))
                continue;
            // One count for each form: 1 reaches the first, 2 the other.
            const QList<int> counts = entry.text ? QList<int>{kPlain} : QList<int>{1, 2};
            for (int count : counts) {
                const QString english =
                    entry.text ? QString::fromUtf8(entry.text) : withCount(count == 1 ? entry.one : entry.other, count);
                const QString translated = readKey(entry.key, count);
                QVERIFY2(!translated.isEmpty(), entry.key);
                // A %n still in the text would mean that the count was never filled in.
                QVERIFY2(!translated.contains(QLatin1String("%n")), entry.key);
                QCOMPARE(lineStructure(translated), lineStructure(english));
                // The marker for a plain text is negative, so only plural texts must show their
                // number, the form for 1 included.
                if (count >= 0)
                    QVERIFY2(translated.contains(QString::number(count)), entry.key);
            }
        }
    }

    // The rows fix the rule: names of up to four characters stay untouched, even in upper case. In
    // longer ones the first dash or underscore after the language becomes an underscore, and a
    // rest of two letters is put in upper case.
    void canonicalizedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("canonical");
        QTest::newRow("short") << QStringLiteral("el") << QStringLiteral("el");
        QTest::newRow("upper case, short") << QStringLiteral("EL") << QStringLiteral("EL");
        QTest::newRow("four characters") << QStringLiteral("en-u") << QStringLiteral("en-u");
        QTest::newRow("dash") << QStringLiteral("en-us") << QStringLiteral("en_US");
        QTest::newRow("underscore") << QStringLiteral("en_us") << QStringLiteral("en_US");
        QTest::newRow("already canonical") << QStringLiteral("el_GR") << QStringLiteral("el_GR");
        QTest::newRow("no separator") << QStringLiteral("english") << QStringLiteral("english");
        // Four letters follow the separator here, so their case is kept: sr-Latn gives sr_Latn,
        // not sr_LATN.
        QTest::newRow("long rest kept") << QStringLiteral("sr-Latn") << QStringLiteral("sr_Latn");
        QTest::newRow("only the first separator") << QStringLiteral("zh-Hant-TW") << QStringLiteral("zh_Hant-TW");
    }
    void canonicalizedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, canonical);
        QCOMPARE(Lang::canonicalizedName(name), canonical);
    }

    // Each row loads after the previous one; the texts, the name and the process-wide locale follow the last.
    void loadResolvesLocale_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("invoice"); // receipt_type_tim in the language served
        QTest::addColumn<QLocale::Language>("formats");
        // The name keeps the case it was given, while the search for a catalogue and for the
        // formats still arrives at Greek.
        QTest::newRow("upper case reaches Greek") << QStringLiteral("EL") << QStringLiteral("") << QStringLiteral("EL") << QStringLiteral("Τιμολόγιο") << QLocale::Greek;
        QTest::newRow("English with country") << QStringLiteral("en") << QStringLiteral("US") << QStringLiteral("en_US") << QStringLiteral("Invoice") << QLocale::English;
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("") << QStringLiteral("es") << QStringLiteral("Factura") << QLocale::Spanish;
        QTest::newRow("es then el") << QStringLiteral("el") << QStringLiteral("") << QStringLiteral("el") << QStringLiteral("Τιμολόγιο") << QLocale::Greek;
        QTest::newRow("el then es again") << QStringLiteral("es") << QStringLiteral("") << QStringLiteral("es") << QStringLiteral("Factura") << QLocale::Spanish;
        // There is no need for a catalogue of its own for es_MX: the texts come from the Spanish
        // one.
        QTest::newRow("dashed name") << QStringLiteral("es-mx") << QStringLiteral("") << QStringLiteral("es_MX") << QStringLiteral("Factura") << QLocale::Spanish;
        QTest::newRow("el") << QStringLiteral("el") << QStringLiteral("") << QStringLiteral("el") << QStringLiteral("Τιμολόγιο") << QLocale::Greek;
        // Name and formats become French although the texts are English. Coming after Greek, the
        // row also shows that the earlier catalogue no longer answers.
        QTest::newRow("fr after el is English") << QStringLiteral("fr") << QStringLiteral("") << QStringLiteral("fr") << QStringLiteral("Invoice") << QLocale::French;
        QTest::newRow("Greek with country") << QStringLiteral("el") << QStringLiteral("GR") << QStringLiteral("el_GR") << QStringLiteral("Τιμολόγιο") << QLocale::Greek;
    }
    void loadResolvesLocale()
    {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(QString, localeName);
        QFETCH(QString, invoice);
        QFETCH(QLocale::Language, formats);
        Lang &lang = Lang::instance();
        // Created before the load so that it catches the signal. One load must announce itself
        // exactly once, even though texts, name and locale all change.
        QSignalSpy changed(&lang, &Lang::languageChanged);
        QCOMPARE(lang.load(language, country), &Lang::current());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(lang.localeName(), localeName);
        QCOMPARE(lang.receipt_type_tim(), invoice);
        // A QLocale built without arguments takes the process-wide default, so this reads what
        // load() set for all later formatting.
        QCOMPARE(QLocale().language(), formats);
    }

    void numbersFollowLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("weekday"); // 2024-01-01 was a Monday
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("1,234.50") << QStringLiteral("Monday");
        QTest::newRow("el") << QStringLiteral("el") << QStringLiteral("1.234,50") << QStringLiteral("Δευτέρα");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("1234,50") << QStringLiteral("lunes");
    }
    void numbersFollowLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, number);
        QFETCH(QString, weekday);
        Lang::instance().load(language);
        QString formatted = QLocale().toString(1234.5, 'f', 2);
        // Spanish grouping of four-digit numbers differs between locale data releases; the separator is the point.
        if (language == QLatin1String("es"))
            formatted.remove(QLatin1Char('.'));
        // With the dots gone, 1.234,50 and 1234,50 both compare as 1234,50 for Spanish.
        QCOMPARE(formatted, number);
        QCOMPARE(QLocale().toString(QDate(2024, 1, 1), QStringLiteral("dddd")), weekday);
    }

    // A switch re-evaluates QML bindings to Lang properties and to qsTrId without reloading anything.
    void qmlBindingsFollowSwitch()
    {
        Lang::instance().load(QStringLiteral("en"));
        // Two kinds of binding are tested. One that reads a Lang property follows its change
        // signal; one that calls qsTrId has no property to follow and is refreshed only when the
        // engine translates anew.
        QQmlEngine engine;
        prepareEngine(engine);
        QQmlComponent component(&engine);
        // A method call gives a binding nothing to watch, so viaPlural reads Lang.localeName
        // first; without that read it would keep the English text after a switch.
        component.setData(R"(
            import QtQml
            import App
            QtObject {
                property string viaProperty: Lang.order_place_items
                property string viaPlural: { Lang.localeName; return Lang.results_text(1) }
                //% "PLACE ITEMS"
                property string viaId: qsTrId("order_place_items")
                //% "BELL"
                property string missingInGreek: qsTrId("customer_address_bell")
            })",
                          QUrl(QStringLiteral("qrc:/tst_lang_inline.qml")));
        // The caller owns what create() returns. Declared after the engine, the object is
        // destroyed before it.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("viaProperty").toString(), QStringLiteral("PLACE ITEMS"));
        QCOMPARE(object->property("viaId").toString(), QStringLiteral("PLACE ITEMS"));

        Lang::instance().load(QStringLiteral("el"));
        const QString greek = Lang::instance().order_place_items();
        // If Greek had the English text here, the comparisons below would pass even with bindings
        // that never moved.
        QVERIFY(greek != QStringLiteral("PLACE ITEMS"));
        QCOMPARE(object->property("viaProperty").toString(), greek);
        QCOMPARE(object->property("viaId").toString(), greek);
        // qsTrId returns the bare id when no translator knows it. Greek lacks this key, so BELL
        // shows that English still answers behind the Greek catalogue.
        QCOMPARE(object->property("missingInGreek").toString(), QStringLiteral("BELL"));
        QCOMPARE(object->property("viaPlural").toString(), Lang::instance().results_text(1));

        // Going from Greek to a language without a catalogue must take the Greek texts away again,
        // not leave the last ones standing.
        Lang::instance().load(QStringLiteral("fr"));
        QCOMPARE(object->property("viaProperty").toString(), QStringLiteral("PLACE ITEMS"));
        QCOMPARE(object->property("viaId").toString(), QStringLiteral("PLACE ITEMS"));
    }
};

QTEST_MAIN(TestLang)

#include "tst_lang.moc"
