// The text and format functions give the exact texts screens show, in each language.
#include <QtTest>
#include <cmath>

#include <ctime>

#include "format_helpers.h"
#include "lang.h"

// Local time is Athens for every case, so stamps with and without an offset are told apart.
static const bool athensTime = [] {
    // Runs during static initialisation, before main, so the zone is set before any test data or
    // local QDateTime is made.
    qputenv("TZ", "Europe/Athens");
    // Makes the C library read TZ again, so that local time conversions use the new zone.
    tzset();
    return true;
}();

namespace {

// The text is set here; a test that needs a label without text resets it afterwards, as
// getLangTextPicksCurrentLanguageElseFirst does.
LanguageTextModel label(qint64 language, const QString &text) {
    LanguageTextModel t;
    t.language = language;
    t.text = text;
    return t;
}

// Leaving out the abbreviation passes a null QString, which becomes an unset optional.
// getProductSize uses this for the size that has no abbreviation.
TextModel text(qint64 language, const QString &value, const QString &abbreviation = QString()) {
    return TextModel({.language = language,
                      .text = value,
                      .abbreviation = abbreviation.isNull() ? std::nullopt : std::optional<QString>(abbreviation)});
}

// Passing nullopt leaves the flag unset, which calculatePaid tests as a case apart from false.
PaymentHistoryModel payment(double amount, std::optional<bool> cancelled) {
    PaymentHistoryModel p;
    p.amount = amount;
    p.isCancelled = cancelled;
    return p;
}

// Turns each outer list into one settings group and each pair into a key and value inside it,
// keeping their order. {{{"Language", "3"}}, {{"Language", "4"}}} gives two groups of one setting
// each, which lets a test tell the first group from the later ones.
InitialDataModel branchLanguage(std::vector<std::vector<std::pair<QString, QString>>> groups) {
    InitialDataModel data;
    // The optional must hold a vector before the loop can push into it; the same goes for
    // b.settings below.
    data.branchSettings = std::vector<BranchSettingsModel>{};
    for (const auto &group : groups) {
        BranchSettingsModel b;
        b.settingCategory = QStringLiteral("User");
        b.settings = std::vector<SettingsModel>{};
        for (const auto &[key, value] : group) {
            SettingsModel s;
            s.key = key;
            s.value = value;
            b.settings->push_back(s);
        }
        data.branchSettings->push_back(b);
    }
    return data;
}

} // namespace

// Declared before the first QFETCH of each type.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<InitialDataModel>)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::vector<PaymentHistoryModel>)

class TestFormatHelpers : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every data row as well as after every plain test, so a language
    // loaded by one case does not reach the next. Tests that load none, such as getProductSize,
    // rely on it for English number marks.
    void cleanup() { Lang::current().load(QStringLiteral("en")); }

    void formatCurrency_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "en" << 1234.5 << "€1,234.50";
        QTest::newRow("en zero") << "en" << 0.0 << "€0.00";
        // The sign goes before the currency symbol, not between the symbol and the digits.
        QTest::newRow("en negative") << "en" << -1234.5 << "-€1,234.50";
        // 0.125 is exact in binary, so this is a true tie: rounding half to even would give 0.12.
        QTest::newRow("en half up") << "en" << 0.125 << "€0.13";
        // The nearest double to 2.675 lies slightly below it, so rounding the stored value would
        // give 2.67. The expected 2.68 holds only if the rounding follows the decimal digits as
        // typed.
        QTest::newRow("en half as typed") << "en" << 2.675 << "€2.68";
        QTest::newRow("en negative half away from zero") << "en" << -0.125 << "-€0.13";
        // Rounding has to come before grouping: the carry turns three whole digits into four, and
        // the separator appears only then.
        QTest::newRow("en carry into thousands") << "en" << 999.995 << "€1,000.00";
        QTest::newRow("en large") << "en" << 1234567.891 << "€1,234,567.89";
        // An amount that rounds to zero loses its sign, so no "-€0.00" is shown.
        QTest::newRow("en below a cent") << "en" << -0.001 << "€0.00";
        QTest::newRow("en US") << "en_US" << 12.0 << "€12.00";
        // Greek puts the symbol after the digits and swaps the roles of point and comma.
        QTest::newRow("el") << "el" << 1234.5 << "1.234,50€";
        QTest::newRow("el zero") << "el" << 0.0 << "0,00€";
        QTest::newRow("el negative") << "el" << -1234.5 << "-1.234,50€";
        QTest::newRow("el small") << "el" << 7.05 << "7,05€";
        QTest::newRow("es") << "es" << 1234.5 << "1.234,50€";
        QTest::newRow("es negative") << "es" << -1234.5 << "-1.234,50€";
        QTest::newRow("es million") << "es" << 1000000.0 << "1.000.000,00€";
        QTest::newRow("de follows its own conventions") << "de" << 1234.5 << "1.234,50€";
        // French groups digits with a space, and the expected text has none, so the thousands run
        // together while the German row keeps its point.
        QTest::newRow("fr group space removed too") << "fr" << 1234.5 << "1234,50€";
    }
    void formatCurrency() {
        QFETCH(QString, language);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        // The formatter takes no language argument, so the language has to be in force before the
        // call.
        Lang::current().load(language);
        QCOMPARE(string_helper::formatCurrency(amount), expected);
    }

    void formatCurrencyNoDecimals_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en half up") << "en" << 1234.5 << "€1,235";
        // Rounds once from the full value. Going through one decimal first would make 1234.5 and
        // then 1,235.
        QTest::newRow("en below half") << "en" << 1234.49 << "€1,234";
        // A half moves away from zero on the negative side too; rounding half up would give -2.
        QTest::newRow("en negative half") << "en" << -2.5 << "-€3";
        QTest::newRow("el") << "el" << 1234.4 << "1.234€";
        QTest::newRow("es zero") << "es" << 0.0 << "0€";
    }
    void formatCurrencyNoDecimals() {
        QFETCH(QString, language);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        Lang::current().load(language);
        QCOMPARE(string_helper::formatCurrencyNoDecimals(amount), expected);
    }

    // Weights read with the decimal mark of the prices around them.
    void formatNumber_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("weight") << "en" << 0.25 << "0.250";
        QTest::newRow("whole") << "en" << 12.0 << "12.000";
        // Three decimals and no thousands separator, unlike the currency functions: 1234.5678
        // becomes 1234.568.
        QTest::newRow("rounds, no grouping") << "en" << 1234.5678 << "1234.568";
        // As with 2.675 above, the stored double lies just under 1.0005, so plain binary rounding
        // would give 1.000.
        QTest::newRow("half as typed") << "en" << 1.0005 << "1.001";
        QTest::newRow("negative") << "en" << -0.5 << "-0.500";
        QTest::newRow("zero") << "en" << 0.0 << "0.000";
        QTest::newRow("el weight") << "el" << 0.5 << "0,500";
        QTest::newRow("el no grouping") << "el" << 1234.5 << "1234,500";
        QTest::newRow("es negative") << "es" << -1.5 << "-1,500";
    }
    void formatNumber() {
        QFETCH(QString, language);
        QFETCH(double, value);
        QFETCH(QString, expected);
        Lang::current().load(language);
        QCOMPARE(string_helper::formatNumber(value), expected);
    }

    void makePercentage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Text that already has a percent sign comes back unchanged and is not multiplied again.
        QTest::newRow("already a percentage") << "24%" << "24%";
        // A number is taken as a fraction and multiplied by 100; a whole result still shows one
        // decimal.
        QTest::newRow("fraction") << "0.13" << "13.0%";
        QTest::newRow("fraction 2") << "0.24" << "24.0%";
        QTest::newRow("half") << "0.5" << "50.0%";
        // 0.07 * 100 is not exactly 7 in binary floating point, and the product is printed without
        // rounding.
        QTest::newRow("inexact product kept") << "0.07" << "7.000000000000001%";
        // There is no guessing by size: 1 is a fraction like the others and means 100%, not 1%.
        QTest::newRow("one") << "1" << "100.0%";
        QTest::newRow("zero") << "0" << "0.0%";
        // Text that cannot be read as a number is returned as it came.
        QTest::newRow("not a number") << "abc" << "abc";
    }
    void makePercentage() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(string_helper::makePercentage(text), expected);
    }

    void formatDate_data() {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        // Has no offset, so it is read as Athens time and shows the same hour it contains.
        const QString stamp = QStringLiteral("2025-03-05T09:07:00");
        // The day has no leading zero but the month does; dayMonthTime below pads neither.
        QTest::newRow("fullDate") << stamp << "fullDate" << "en" << "5/03/2025 09:07";
        QTest::newRow("dayMonthTime") << stamp << "dayMonthTime" << "en" << "5/3 09:07";
        QTest::newRow("dayOnly") << stamp << "dayOnly" << "en" << "5/03/2025";
        QTest::newRow("time") << stamp << "time" << "en" << "09:07";
        QTest::newRow("empty format") << stamp << "" << "en" << "09:07";
        QTest::newRow("day name en") << stamp << "dayNameMonthTime" << "en" << "Wednesday 5/3 09:07";
        QTest::newRow("day name el") << stamp << "dayNameMonthTime" << "el" << "Τετάρτη 5/3 09:07";
        // Day names keep the case of their language: Spanish writes them in small letters, so the
        // text starts with one.
        QTest::newRow("day name es") << stamp << "dayNameMonthTime" << "es" << "miércoles 5/3 09:07";
        QTest::newRow("fullDate el") << stamp << "fullDate" << "el" << "5/03/2025 09:07";
        QTest::newRow("afternoon is 24-hour") << "2025-11-20T21:45:00" << "fullDate" << "en" << "20/11/2025 21:45";
        // Z marks UTC. Athens is two hours ahead in March, so 07:07 becomes 09:07.
        QTest::newRow("UTC to local") << "2025-03-05T07:07:00Z" << "time" << "en" << "09:07";
        // In July summer time makes the difference three hours, so 12:00 becomes 15:00. A fixed
        // offset of two hours would pass the row above and fail here.
        QTest::newRow("offset to local, summer") << "2025-07-01T12:00:00+00:00" << "time" << "en" << "15:00";
        // Seven fractional digits go beyond the milliseconds QDateTime holds and must still parse.
        QTest::newRow("server's long fractions") << "2025-03-05T09:07:00.1234567" << "dayMonthTime" << "en" << "5/3 09:07";
        // Seconds are cut off, not rounded: one millisecond before 09:08 still shows 09:07.
        QTest::newRow("line stamp with milliseconds") << "2025-03-05T09:07:59.999" << "time" << "en" << "09:07";
        QTest::newRow("not a date") << "yesterday" << "fullDate" << "en" << "";
    }
    void formatDate() {
        QFETCH(QString, iso);
        QFETCH(QString, format);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(string_helper::formatDate(iso, format, locale), expected);
    }

    void formatDateWithoutLocaleFollowsLanguage() {
        Lang::current().load(QStringLiteral("es"));
        // A null locale makes the function take the language in force, here Spanish; 9 March 2025
        // is a Sunday.
        QCOMPARE(string_helper::formatDate(QStringLiteral("2025-03-09T10:00:00"), QStringLiteral("dayNameMonthTime"), QString()),
                 QStringLiteral("domingo 9/3 10:00"));
    }

    void getTimeDifference_data() {
        QTest::addColumn<QDateTime>("since");
        QTest::addColumn<qint64>("elapsedSeconds");
        QTest::addColumn<bool>("withDays");
        QTest::addColumn<QString>("expected");
        const QDateTime morning(QDate(2025, 3, 5), QTime(10, 0));
        const QDateTime lateNight(QDate(2025, 3, 5), QTime(23, 50));
        // Units in seconds. They are qint64 because a value streamed into a row must have exactly
        // the type of its column, which is also why the bare 59 below is wrapped.
        const qint64 m = 60, h = 3600, d = 86400;
        QTest::newRow("hours and minutes") << morning << 2 * h + 5 * m << true << "02:05";
        QTest::newRow("with a day") << morning << d + 3 * h + 7 * m << true << "1d - 03:07";
        // Without days the hours still wrap at 24: 27 hours and 7 minutes show as 03:07, not
        // 27:07.
        QTest::newRow("day left out") << morning << d + 3 * h + 7 * m << false << "03:07";
        QTest::newRow("exactly a day") << morning << d << true << "1d - 00:00";
        QTest::newRow("exactly a day, no days") << morning << d << false << "00:00";
        QTest::newRow("two days") << morning << 2 * d + h << true << "2d - 01:00";
        // 23:50 plus 30 minutes falls on the next date, yet no day is shown: days count full 24
        // hours, not changes of date.
        QTest::newRow("across midnight") << lateNight << 30 * m << true << "00:30";
        // Seconds are dropped, so 59 of them show as no time at all.
        QTest::newRow("under a minute") << morning << qint64(59) << true << "00:00";
        // Hours and minutes wrap separately. -90 minutes is -1 whole hour, which wraps to 23, and
        // -90 wrapped at 60 leaves 30, giving 23:30 rather than the 22:30 of a clock turned back.
        QTest::newRow("negative span") << morning << -90 * m << true << "23:30";
        // -25 hours wraps to 23, and no day part appears although days are asked for.
        QTest::newRow("negative beyond a day") << morning << -25 * h << true << "23:00";
    }
    void getTimeDifference() {
        QFETCH(QDateTime, since);
        QFETCH(qint64, elapsedSeconds);
        QFETCH(bool, withDays);
        QFETCH(QString, expected);
        // The later moment is the first argument and the starting one the second; swapping them
        // would turn every span negative.
        QCOMPARE(string_helper::getTimeDifference(since.addSecs(elapsedSeconds), since, withDays), expected);
    }

    void colorFromHex_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("argb");
        // Six digits carry no alpha, so the colour is made opaque with FF in front.
        QTest::newRow("with hash") << "#F9A216" << 0xFFF9A216u;
        QTest::newRow("without hash") << "F9A216" << 0xFFF9A216u;
        QTest::newRow("lower case") << "#f9a216" << 0xFFF9A216u;
        // With eight digits the first pair is the alpha, not the last as in CSS.
        QTest::newRow("alpha first") << "80F9A216" << 0x80F9A216u;
        QTest::newRow("alpha with hash") << "#80F9A216" << 0x80F9A216u;
        // Unreadable text gives opaque black rather than an invalid or transparent colour.
        QTest::newRow("not hexadecimal") << "orange" << 0xFF000000u;
        QTest::newRow("empty") << "" << 0xFF000000u;
    }
    void colorFromHex() {
        QFETCH(QString, text);
        QFETCH(quint32, argb);
        // rgba() includes the alpha, so a colour right in red, green and blue but wrong in opacity
        // fails.
        QCOMPARE(string_helper::colorFromHex(text).rgba(), QRgb(argb));
    }

    void isDark_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("dark");
        QTest::newRow("black") << "#000000" << true;
        QTest::newRow("white") << "#FFFFFF" << false;
        QTest::newRow("brand orange") << "#F9A216" << false;
        // Mid tones take black, which reads at 5 to 7.5:1 on them where white gave 2.8 to 4.
        QTest::newRow("green") << "#4CAF50" << false;
        QTest::newRow("azure") << "#1383F1" << false;
        QTest::newRow("pink") << "#E91E63" << false;
        QTest::newRow("mid grey") << "#999999" << false;
        QTest::newRow("dark blue") << "#1565C0" << true;
        QTest::newRow("red") << "#D32F2F" << true;
        // The grey where the two meet.
        QTest::newRow("grey 0x75") << "#757575" << true;
        // Two steps lighter, luminance is about 0.184: white falls to about 4.48:1, under the 4.5
        // limit, while black reaches about 4.69:1.
        QTest::newRow("grey 0x77") << "#777777" << false;
        // Black with alpha 0 still counts as dark; only red, green and blue decide.
        QTest::newRow("alpha ignored") << "00000000" << true;
    }
    void isDark() {
        QFETCH(QString, text);
        QFETCH(bool, dark);
        QCOMPARE(string_helper::isDark(text), dark);
        // Both functions must give the same answer for the same text.
        QCOMPARE(string_helper::isBackgroundDark(text), dark);
    }

    // Whatever colour the server gives a card, the text chosen for it reads at WCAG AA (4.5:1).
    void textOnAnyColourReads() {
        // Computes WCAG relative luminance apart from the tested code, so an error in the helper's
        // own formula cannot hide itself.
        auto luminance = [](const QColor &c) {
            auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
        };
        // 255 is 17 steps of 15, so each channel takes 18 values including both ends, and the
        // three loops cover 5832 colours.
        for (int r = 0; r < 256; r += 15)
            for (int g = 0; g < 256; g += 15)
                for (int b = 0; b < 256; b += 15) {
                    const QColor face(r, g, b);
                    const double l = luminance(face);
                    // A dark face takes white text, luminance 1, and any other takes black,
                    // luminance 0; 0.05 is added to both sides of the ratio. White reaches 4.5
                    // only up to a luminance of about 0.183 and black only from 0.175, so the
                    // point where isDarkColor switches has to stay inside that narrow band.
                    const double ratio = string_helper::isDarkColor(face) ? 1.05 / (l + 0.05) : (l + 0.05) / 0.05;
                    QVERIFY2(ratio >= 4.5, qPrintable(face.name() + QStringLiteral(" %1:1").arg(ratio)));
                }
    }

    void sanitizeUppercase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Both sigma forms share one capital, so the final ς becomes Σ, and the accent on é is
        // dropped.
        QTest::newRow("final sigma and accent") << "Καφές" << "ΚΑΦΕΣ";
        QTest::newRow("capital alpha with tonos") << "Άδεια" << "ΑΔΕΙΑ";
        // Capital Ί is the one accented letter here that keeps its mark; the small ί of ίσως in
        // the next row loses it.
        QTest::newRow("capital iota keeps its tonos") << "Ίδιο" << "ΊΔΙΟ";
        QTest::newRow("small accents") << "ώρα ύπνου, ήλιος, όχι, ίσως" << "ΩΡΑ ΥΠΝΟΥ, ΗΛΙΟΣ, ΟΧΙ, ΙΣΩΣ";
        QTest::newRow("capital accents") << "Έλα Ήρα Όλα Ύδρα Ώρα" << "ΕΛΑ ΗΡΑ ΟΛΑ ΥΔΡΑ ΩΡΑ";
        QTest::newRow("sigma in the middle") << "σοκολάτας" << "ΣΟΚΟΛΑΤΑΣ";
        QTest::newRow("latin") << "Coffee 2" << "COFFEE 2";
        // Button and tab texts: Material sets them in capitals by font, which would keep the accents.
        QTest::newRow("button texts") << "Πελάτης Κάρτα Όχι Ναι" << "ΠΕΛΑΤΗΣ ΚΑΡΤΑ ΟΧΙ ΝΑΙ";
    }
    void sanitizeUppercase() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(string_helper::sanitizeUppercase(text), expected);
    }

    void lineBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lone CR") << "yet.\rIf you continue" << "yet.\nIf you continue";
        // The pair has to be treated as one before lone CRs are replaced, otherwise it would turn
        // into two breaks.
        QTest::newRow("CR LF is one break") << "settings\r\nand restore" << "settings\nand restore";
        QTest::newRow("LF kept") << "yet.\nIf" << "yet.\nIf";
        // In this order the two characters are not a pair: the LF stays and the CR becomes a
        // second LF.
        QTest::newRow("LF CR is two breaks") << "a\n\rb" << "a\n\nb";
        QTest::newRow("no break") << "Use MOVE" << "Use MOVE";
    }
    void lineBreaks() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(string_helper::lineBreaks(text), expected);
    }

    void productStatusColor_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<quint32>("argb");
        QTest::newRow("0 to be sent") << 0 << 0xFFF9A216u;
        QTest::newRow("1") << 1 << 0xFFFF9800u;
        QTest::newRow("2") << 2 << 0xFF9E9E9Eu;
        QTest::newRow("3 sent") << 3 << 0xFF2196F3u;
        QTest::newRow("4") << 4 << 0xFFF44336u;
        QTest::newRow("5 paid") << 5 << 0xFF4CAF50u;
        // Codes outside 0 to 5 on either side fall back to opaque black.
        QTest::newRow("-1") << -1 << 0xFF000000u;
        QTest::newRow("6") << 6 << 0xFF000000u;
    }
    void productStatusColor() {
        QFETCH(int, status);
        QFETCH(quint32, argb);
        QCOMPARE(string_helper::productStatusColor(status).rgba(), QRgb(argb));
    }

    void getLangId_data() {
        QTest::addColumn<std::optional<QString>>("chosenId");
        QTest::addColumn<std::optional<InitialDataModel>>("initialData");
        QTest::addColumn<qint64>("expected");
        // The two groups name different languages, 3 and 4, so the result shows which group was
        // read.
        const auto branch = branchLanguage({{{"Currency", "EUR"}, {"Language", "3"}}, {{"Language", "4"}}});
        // The user's choice wins over the branch setting: 2 is returned although the branch says
        // 3.
        QTest::newRow("chosen language") << std::optional<QString>("2") << std::optional(branch) << qint64(2);
        QTest::newRow("branch setting") << std::optional<QString>() << std::optional(branch) << qint64(3);
        // An id that does not parse counts as no choice, and the branch setting is used.
        QTest::newRow("chosen id not a number") << std::optional<QString>("x") << std::optional(branch) << qint64(3);
        // The first group has no Language key and the search does not go on to the second, so the
        // result is 0 and not 4.
        QTest::newRow("only the first group counts")
            << std::optional<QString>() << std::optional(branchLanguage({{{"Currency", "EUR"}}, {{"Language", "4"}}})) << qint64(0);
        QTest::newRow("key matched exactly")
            << std::optional<QString>() << std::optional(branchLanguage({{{"language", "4"}}})) << qint64(0);
        QTest::newRow("nothing known") << std::optional<QString>() << std::optional<InitialDataModel>() << qint64(0);
    }
    void getLangId() {
        QFETCH(std::optional<QString>, chosenId);
        QFETCH(std::optional<InitialDataModel>, initialData);
        QFETCH(qint64, expected);
        std::optional<LanguageListModel> chosen;
        // Without an id in the row the whole optional stays empty, which stands for no language
        // chosen.
        if (chosenId) {
            chosen = LanguageListModel{};
            // The code is the same in every row, so only the id can account for the different
            // results.
            chosen->code = QStringLiteral("el");
            chosen->id = *chosenId;
        }
        QCOMPARE(string_helper::getLangId(chosen, initialData), expected);
    }

    void getTextPicksCurrentLanguageElseFirst() {
        const std::vector<TextModel> texts = {text(1, "Καφές"), text(2, "Coffee")};
        QCOMPARE(string_helper::getText(texts, 2)->text(), std::optional<QString>("Coffee"));
        // No entry has language 3, so the first one in the list is used.
        QCOMPARE(string_helper::getText(texts, 3)->text(), std::optional<QString>("Καφές"));
        // With no first entry to fall back on, the result is an empty optional; a missing list
        // behaves like an empty one.
        QVERIFY(!string_helper::getText(std::vector<TextModel>{}, 1));
        QVERIFY(!string_helper::getText(std::optional<std::vector<TextModel>>{}, 1));
    }

    void getLangTextPicksCurrentLanguageElseFirst() {
        std::vector<LanguageTextModel> labels = {label(1, "Μετρητά"), label(2, "Cash")};
        QCOMPARE(string_helper::getLangText(labels, 2), QStringLiteral("Cash"));
        QCOMPARE(string_helper::getLangText(labels, 7), QStringLiteral("Μετρητά"));
        QCOMPARE(string_helper::getLangText(std::vector<LanguageTextModel>{}, 1), QString());
        // An entry that matches but has no text gives an empty string; the fallback to the first
        // entry is only for a language that is not found.
        labels[1].text.reset();
        QCOMPARE(string_helper::getLangText(labels, 2), QString());
    }

    void getPlateOrder() {
        InitialDataModel data;
        PlateOrdersModel first, second, duplicate;
        first.value = 1;
        first.text = std::vector<LanguageTextModel>{label(1, "Πρώτα"), label(2, "Starters")};
        second.value = 2;
        second.text = std::vector<LanguageTextModel>{label(1, "Κυρίως"), label(2, "Mains")};
        // Shares value 2 with the entry before it. The lookup must stop at the first match, so
        // "Mains" is expected and never "Other".
        duplicate.value = 2;
        duplicate.text = std::vector<LanguageTextModel>{label(2, "Other")};
        data.plateOrders = std::vector<PlateOrdersModel>{first, second, duplicate};
        QCOMPARE(string_helper::getPlateOrder(2, data, 2), QStringLiteral("Mains"));
        QCOMPARE(string_helper::getPlateOrder(1, data, 1), QStringLiteral("Πρώτα"));
        // A value that is not in the list gives an empty string, as does missing data in the next
        // check.
        QCOMPARE(string_helper::getPlateOrder(9, data, 1), QString());
        QCOMPARE(string_helper::getPlateOrder(1, std::nullopt, 1), QString());
    }

    void getProductSize_data() {
        QTest::addColumn<QString>("sizeId");
        QTest::addColumn<std::optional<double>>("weight");
        QTest::addColumn<QString>("expected");
        // Without a weight the size's full text is shown, not its abbreviation "L".
        QTest::newRow("ordinary line") << "large" << std::optional<double>() << "Large";
        // With a weight the text is the number with three decimals, followed by the abbreviation
        // in place of the name.
        QTest::newRow("weighed line") << "kilo" << std::optional<double>(0.25) << "0.250 KG";
        QTest::newRow("weight zero is ordinary") << "kilo" << std::optional<double>(0.0) << "Kilo";
        // A negative weight still selects the abbreviation, but the number is left out.
        QTest::newRow("negative weight: no prefix") << "kilo" << std::optional<double>(-1.0) << "KG";
        // With no abbreviation the number stands alone, without a trailing space.
        QTest::newRow("no abbreviation") << "plain" << std::optional<double>(0.5) << "0.500";
        QTest::newRow("unknown size") << "none" << std::optional<double>() << "";
    }
    void getProductSize() {
        QFETCH(QString, sizeId);
        QFETCH(std::optional<double>, weight);
        QFETCH(QString, expected);
        auto size = [](const char *id, TextModel t) {
            SizeModel s;
            s.productSizeId = QString::fromLatin1(id);
            // Every size gets a second entry that no row expects, so reading anything but the
            // first entry fails.
            s.sizeText = std::vector<TextModel>{t, text(2, "second entry", "2nd")};
            return s;
        };
        const std::vector<SizeModel> sizes = {size("large", text(1, "Large", "L")), size("kilo", text(1, "Kilo", "KG")),
                                              size("plain", text(1, "Plain"))};
        CatalogueProductModel product;
        product.sizes = sizes;
        QCOMPARE(string_helper::getProductSize(product, sizeId, weight), expected);
    }

    void calculatePaid_data() {
        QTest::addColumn<std::vector<PaymentHistoryModel>>("payments");
        QTest::addColumn<double>("paid");
        // Only the 10.0 counts; including the cancelled 5.5 would give 15.5.
        QTest::newRow("cancelled left out") << std::vector{payment(10.0, false), payment(5.5, true)} << 10.0;
        // Only a flag set to true excludes a payment, so an unset one is added: 10 + 5.5 = 15.5.
        QTest::newRow("unset flag counts") << std::vector{payment(10.0, std::nullopt), payment(5.5, false)} << 15.5;
        QTest::newRow("all cancelled") << std::vector{payment(3.0, true)} << 0.0;
        QTest::newRow("empty") << std::vector<PaymentHistoryModel>{} << 0.0;
    }
    void calculatePaid() {
        QFETCH(std::vector<PaymentHistoryModel>, payments);
        QFETCH(double, paid);
        QCOMPARE(string_helper::calculatePaid(payments), paid);
    }

    void resetCodeFollowsMonthAndHour() {
        const QDateTime a(QDate(2025, 3, 5), QTime(14, 10));
        // 14:10 plus 40 minutes is 14:50, still the same hour, so the code stays the same.
        QCOMPARE(string_helper::resetCodeAt(a), string_helper::resetCodeAt(a.addSecs(40 * 60)));
        // 15:10 has the same minutes and date but another hour, so the code changes.
        QVERIFY(string_helper::resetCodeAt(a) != string_helper::resetCodeAt(a.addSecs(3600)));
        // addMonths keeps the day and the time, so the month is the only part that differs.
        QVERIFY(string_helper::resetCodeAt(a) != string_helper::resetCodeAt(a.addMonths(1)));
    }
};


// Runs on QCoreApplication, so no display is needed; QColor is a plain value type and works
// without a GUI application.
QTEST_GUILESS_MAIN(TestFormatHelpers)
#include "tst_format_helpers.moc"
