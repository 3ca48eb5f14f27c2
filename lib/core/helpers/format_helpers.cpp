/*
 * Turns amounts, dates, colours and catalogue records into display text and colours. The money and
 * weight formatters share one path: roundDecimal works out the digits, conventionsFor supplies the
 * locale's marks, and the formatter joins them. Language lookups take two steps, in which
 * getLangId settles the language id and getText or getLangText picks the entry for it. Functions
 * that use a default-constructed QLocale follow the application's default locale, so their output
 * changes with it.
 */
#include "format_helpers.h"

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// A number rounded to a count of decimals, halves away from zero. The rounding works on the shortest
// decimal text that reads back as the same real, so 2.675 (stored as 2.67499999...) rounds to 2.68 as a
// cashier expects, instead of following the binary error.
struct DecimalDigits {
    bool negative = false;
    std::string integer;  // without sign, at least one digit
    std::string fraction; // exactly `decimals` digits
};

// Expects a finite value and a count of decimals that is not negative; callers handle NaN and
// infinity themselves. For 2.675 and two decimals the text splits into "2" and "675", the third
// decimal 5 rounds up, and the digits "267" become "268", cut again into "2" and "68".
DecimalDigits roundDecimal(double value, int decimals) {
    DecimalDigits out;
    char buf[400];
    // Fixed notation keeps exponents out of the digits, and 400 characters hold even the longest
    // double written this way.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    std::string text(buf, res.ptr);
    const auto dot = text.find('.');
    std::string integer = dot == std::string::npos ? text : text.substr(0, dot);
    std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // Pads with zeros so that the deciding digit, the one just after the kept decimals, exists: 3
    // with two decimals has no fraction and gets "000".
    fraction.resize(std::max<size_t>(fraction.size(), size_t(decimals) + 1), '0');
    const bool roundUp = fraction[size_t(decimals)] >= '5';
    // Integer and fraction are joined without the point so that a carry can run from one into the
    // other.
    std::string digits = integer + fraction.substr(0, size_t(decimals));
    if (roundUp) {
        int i = int(digits.size()) - 1;
        while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
        // Every digit was a nine: 9.995 gives "999", which turns into "000" and then "1000".
        if (i < 0) digits.insert(digits.begin(), '1');
        else ++digits[size_t(i)];
    }
    // Counted from the end, because a carry may have added a digit in front: "1000" is cut into
    // "10" and "00".
    out.integer = digits.substr(0, digits.size() - size_t(decimals));
    out.fraction = digits.substr(digits.size() - size_t(decimals));
    // An amount that rounds to zero is shown without a sign.
    out.negative = value < 0 && digits.find_first_not_of('0') != std::string::npos;
    return out;
}

// A separator goes in wherever the count of digits still to come is a multiple of three, but not
// at the very start. "1234567" gets one before the 2 and one before the 5.
QString groupThousands(const std::string &integer, const QString &separator) {
    QString out;
    const int n = int(integer.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += QLatin1Char(integer[size_t(i)]);
    }
    return out;
}

struct CurrencyConventions {
    QString decimal;
    QString group;
    bool symbolFirst;
    QString gap; // between number and symbol
};

// English, Greek and Spanish have fixed marks, whatever the region of the locale; other languages
// take theirs from QLocale.
CurrencyConventions conventionsFor(const QLocale &locale) {
    switch (locale.language()) {
    case QLocale::English:
        return {QStringLiteral("."), QStringLiteral(","), true, QString()};
    case QLocale::Greek:
    case QLocale::Spanish:
        return {QStringLiteral(","), QStringLiteral("."), false, QStringLiteral("\u00A0")};
    default: {
        // The position of the symbol is read off a formatted sample. In "1,00 €" it stands in the
        // second half, so the symbol goes after the number.
        const QString sample = locale.toCurrencyString(1.0, QStringLiteral("€"));
        const bool first = sample.indexOf(QStringLiteral("€")) < sample.size() / 2;
        return {locale.decimalPoint(), locale.groupSeparator(), first, QStringLiteral("\u00A0")};
    }
    }
}

QString shortestReal(double value) {
    // The shortest text that reads back as the same real; whole numbers keep ".0", and very large or
    // very small magnitudes use an exponent ("1e+21", "1e-7").
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    char buf[400];
    const double magnitude = std::fabs(value);
    // Zero is named separately because it lies below the lower bound and would otherwise be
    // written with an exponent.
    if (value == 0 || (magnitude >= 1e-6 && magnitude < 1e21)) {
        const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        QString text = QString::fromLatin1(buf, int(res.ptr - buf));
        if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
        return text;
    }
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    // "1.5e-07" -> "1.5e-7"
    static const QRegularExpression exponent(QStringLiteral("e([+-])0*(\\d)"));
    text.replace(exponent, QStringLiteral("e\\1\\2"));
    return text;
}

} // namespace

namespace string_helper {

QString formatCurrencyIn(double amount, int decimals, const QLocale &locale) {
    const CurrencyConventions c = conventionsFor(locale);
    QString number;
    bool negative = false;
    if (std::isfinite(amount)) {
        const DecimalDigits d = roundDecimal(amount, decimals);
        negative = d.negative;
        number = groupThousands(d.integer, c.group);
        // Without decimals the mark is left out too, so no "5," appears.
        if (decimals > 0) number += c.decimal + QString::fromLatin1(d.fraction.data(), int(d.fraction.size()));
    } else {
        negative = amount < 0;
        number = std::isnan(amount) ? QStringLiteral("NaN") : QStringLiteral("∞");
    }
    const QString euro = QStringLiteral("€");
    // The sign stands before everything else, so a negative amount in English reads "-€5.00".
    QString text = (negative ? QStringLiteral("-") : QString())
        + (c.symbolFirst ? euro + c.gap + number : number + c.gap + euro);
    // White space touching a word boundary goes, the no-break space included.
    static const QRegularExpression spaces(QStringLiteral("\\s+\\b|\\b\\s"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    text.remove(spaces);
    return text;
}

QString formatCurrency(double amount) { return formatCurrencyIn(amount, 2, QLocale()); }

QString formatCurrencyNoDecimals(double amount) { return formatCurrencyIn(amount, 0, QLocale()); }

// Always three decimals and no grouping of thousands: 1.5 gives "1,500" under a Greek default
// locale and "1.500" under an English one.
QString formatNumber(double value) {
    if (!std::isfinite(value)) return shortestReal(value);
    const DecimalDigits d = roundDecimal(value, 3);
    // The decimal mark of the prices beside it: where money groups thousands with a point, "1.500 kg"
    // would read as fifteen hundred kilos.
    return QString::fromLatin1(d.negative ? "-" : "") + QString::fromLatin1(d.integer.data(), int(d.integer.size())) +
           conventionsFor(QLocale()).decimal + QString::fromLatin1(d.fraction.data(), int(d.fraction.size()));
}

// Reads the text as a fraction of one: "0.5" gives "50.0%", the ".0" coming from shortestReal. A
// text that already holds a percent sign is returned unchanged.
QString makePercentage(const QString &text) {
    if (text.contains(QLatin1Char('%'))) return text;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // A text that is not a number is shown as it stands rather than as a made-up percentage.
    if (!ok) return text;
    return shortestReal(value * 100) + QLatin1Char('%');
}

// Text that is not a valid ISO date gives an empty string. An unknown format name falls back to
// the time alone, "HH:mm".
QString formatDate(const QString &isoText, const QString &format, const QString &localeCode) {
    QDateTime dt = QDateTime::fromString(isoText.trimmed(), Qt::ISODateWithMs);
    if (!dt.isValid()) return QString();
    // A text with "Z" or an offset is moved to the machine's time zone; one without a zone already
    // counts as local time and keeps its clock reading.
    if (dt.timeSpec() != Qt::LocalTime) dt = dt.toLocalTime();
    QString pattern;
    if (format == QLatin1String("dayMonthTime")) pattern = QStringLiteral("d/M HH:mm");
    else if (format == QLatin1String("dayNameMonthTime")) pattern = QStringLiteral("dddd d/M HH:mm");
    else if (format == QLatin1String("fullDate")) pattern = QStringLiteral("d/MM/yyyy HH:mm");
    else if (format == QLatin1String("dayOnly")) pattern = QStringLiteral("d/MM/yyyy");
    else pattern = QStringLiteral("HH:mm");
    const QLocale locale = localeCode.isEmpty() ? QLocale() : QLocale(localeCode);
    return locale.toString(dt, pattern);
}

// For a span of one day, two hours and five minutes the result is "1d - 02:05", or just "02:05"
// without `withDays`, as the hours shown never exceed 23.
QString getTimeDifference(const QDateTime &now, const QDateTime &since, bool withDays) {
    const qint64 micros = since.msecsTo(now) * 1000;
    // Hours, minutes and days are each totals over the whole span, here 26, 1565 and 1; the
    // remainders below cut them down to clock digits.
    const qint64 hours = micros / (qint64(3600) * 1000000);
    const qint64 minutes = micros / (qint64(60) * 1000000);
    const qint64 days = micros / (qint64(86400) * 1000000);
    const qint64 shownHours = ((hours % 24) + 24) % 24;
    const qint64 shownMinutes = ((minutes % 60) + 60) % 60;
    QString text;
    if (withDays && days >= 1) text = QString::number(days) + QStringLiteral("d - ");
    text += QStringLiteral("%1:%2").arg(shownHours, 2, 10, QLatin1Char('0')).arg(shownMinutes, 2, 10, QLatin1Char('0'));
    return text;
}

// Expects alpha, red, green and blue in that order, with or without "#". Text that cannot be read
// gives opaque black.
QColor colorFromHex(const QString &text) {
    QString hex = text;
    // Six digits, or seven characters counting the "#", carry no alpha, so an opaque one is put in
    // front. "#FF9800" becomes "ff#FF9800", which is why the "#" is searched for afterwards rather
    // than expected at the start.
    if (hex.size() == 6 || hex.size() == 7) hex.prepend(QStringLiteral("ff"));
    const int hash = hex.indexOf(QLatin1Char('#'));
    if (hash >= 0) hex.remove(hash, 1);
    bool ok = false;
    const qulonglong value = hex.toULongLong(&ok, 16);
    if (!ok || hex.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) return QColor::fromRgba(0xFF000000);
    return QColor::fromRgba(QRgb(value & 0xFFFFFFFFu));
}

// True when white text is the better choice on this colour.
bool isDarkColor(const QColor &color) {
    // Undoes the sRGB gamma curve, since luminance has to be summed from linear light.
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // Relative luminance from 0 for black to 1 for white. The comparison below turns at about
    // 0.179, so pure blue (0.0722) counts as dark and pure red (0.2126) does not.
    const double l = 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
    // White when it stands out more than black does: (1 + 0.05) / (l + 0.05) >= (l + 0.05) / 0.05. The
    // better of the two then reads at 4.58:1 or more on any colour, where a cut at 0.15 put white on mid
    // greens, blues and pinks at 2.8 to 4:1.
    return (l + 0.05) * (l + 0.05) <= 1.05 * 0.05;
}

// Unreadable text counts as dark, because colorFromHex turns it into black.
bool isDark(const QString &text) { return isDarkColor(colorFromHex(text)); }

bool isBackgroundDark(const QString &text) { return isDark(text); }

// Replaces accented Greek letters before the upper-casing, so "Καφές" becomes "ΚΑΦΕΣ". The two
// tables pair letters by position and must keep the same length and order.
QString sanitizeUppercase(const QString &text) {
    static const QString from = QStringLiteral("άέήίόύώΆΈΉΌΎΏς");
    static const QString to = QStringLiteral("αεηιουωΑΕΗΟΥΩσ");
    QString out = text;
    // One pass: no letter of the table maps to another letter of it.
    for (QChar &c : out) {
        // Plain ASCII is never in the table, so the search is skipped for it.
        const qsizetype at = c.unicode() < 0x80 ? -1 : from.indexOf(c);
        if (at >= 0) c = to[at];
    }
    return out.toUpper();
}

QString lineBreaks(const QString &text) {
    QString out = text;
    // The pairs go first; replacing single returns first would turn each "\r\n" into two line
    // breaks.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

// Tries the default language's id, then the "Language" setting in the first group of the branch
// settings, and settles for 0 when neither holds a whole number.
qint64 getLangId(const std::optional<LanguageListModel> &defaultLanguage,
                 const std::optional<InitialDataModel> &initialData) {
    // Absent and unreadable ids both give nothing, which keeps them apart from a stored "0", a
    // valid result.
    auto decimal = [](const std::optional<QString> &text) -> std::optional<qint64> {
        if (!text) return std::nullopt;
        bool ok = false;
        const qint64 id = text->trimmed().toLongLong(&ok, 10);
        return ok ? std::optional<qint64>(id) : std::nullopt;
    };
    if (defaultLanguage)
        if (auto id = decimal(defaultLanguage->id)) return *id;
    if (initialData && initialData->branchSettings && !initialData->branchSettings->empty()) {
        const auto &group = initialData->branchSettings->front();
        if (group.settings)
            for (const SettingsModel &setting : *group.settings)
                if (setting.key == QStringLiteral("Language")) {
                    if (auto id = decimal(setting.value)) return *id;
                    break;
                }
    }
    return 0;
}

// Falls back to the first entry when the language is missing, so only an empty list gives nothing.
std::optional<TextModel> getText(const std::vector<TextModel> &texts, qint64 langId) {
    for (const TextModel &entry : texts)
        if (entry.language() == langId) return entry;
    if (texts.empty()) return std::nullopt;
    return texts.front();
}

std::optional<TextModel> getText(const std::optional<std::vector<TextModel>> &texts, qint64 langId) {
    if (!texts) return std::nullopt;
    return getText(*texts, langId);
}

// The fallback to the first entry applies only when no entry has the language; a matching entry
// without text gives an empty string.
QString getLangText(const std::vector<LanguageTextModel> &texts, qint64 langId) {
    for (const LanguageTextModel &entry : texts)
        if (entry.language == langId) return entry.text.value_or(QString());
    if (texts.empty()) return QString();
    return texts.front().text.value_or(QString());
}

QString getLangText(const std::optional<std::vector<LanguageTextModel>> &texts, qint64 langId) {
    if (!texts) return QString();
    return getLangText(*texts, langId);
}

QString getPlateOrder(qint64 plateOrder, const std::optional<InitialDataModel> &initialData, qint64 langId) {
    if (!initialData || !initialData->plateOrders) return QString();
    for (const PlateOrdersModel &entry : *initialData->plateOrders)
        if (entry.value == plateOrder) return getLangText(entry.text, langId);
    return QString();
}

// The text depends on the weight: 0.35 with the abbreviation "kg" gives "0.350 kg" where the
// decimal mark is a point, while an absent or zero weight gives the size's full text. An unknown
// size id gives an empty string.
QString getProductSize(const std::optional<std::vector<SizeModel>> &sizes, const QString &productSizeId,
                       std::optional<double> weight) {
    if (!sizes) return QString();
    const SizeModel *size = nullptr;
    for (const SizeModel &entry : *sizes)
        if (entry.productSizeId == productSizeId) {
            size = &entry;
            break;
        }
    if (!size) return QString();
    const QString prefix = weight && *weight > 0 ? formatNumber(*weight) + QLatin1Char(' ') : QString();
    std::optional<TextModel> first;
    // The first size text is used whatever its language, as no language id is passed in.
    if (size->sizeText && !size->sizeText->empty()) first = size->sizeText->front();
    if (weight && *weight != 0) {
        const QString abbreviation = first ? first->abbreviation().value_or(QString()) : QString();
        // A weighed size without an abbreviation shows the weight alone.
        if (abbreviation.isEmpty()) return prefix.trimmed();
        return prefix + abbreviation;
    }
    return prefix + (first ? first->text().value_or(QString()) : QString());
}

QString getProductSize(const CatalogueProductModel &product, const QString &productSizeId, std::optional<double> weight) {
    return getProductSize(product.sizes, productSizeId, weight);
}

// A payment without a cancelled flag counts as valid, and one without an amount adds nothing.
double calculatePaid(const std::vector<PaymentHistoryModel> &payments) {
    double paid = 0.0;
    for (const PaymentHistoryModel &payment : payments)
        if (!payment.isCancelled.value_or(false)) paid += payment.amount.value_or(0.0);
    return paid;
}

// The values are written as alpha, red, green and blue; a status outside 0 to 5 gets opaque black.
QColor productStatusColor(int status) {
    switch (status) {
    case 0: return QColor::fromRgba(0xFFF9A216);
    case 1: return QColor::fromRgba(0xFFFF9800);
    case 2: return QColor::fromRgba(0xFF9E9E9E);
    case 3: return QColor::fromRgba(0xFF2196F3);
    case 4: return QColor::fromRgba(0xFFF44336);
    case 5: return QColor::fromRgba(0xFF4CAF50);
    default: return QColor::fromRgba(0xFF000000);
    }
}

int resetCodeAt(const QDateTime &localTime) {
    const QLocale greek(QLocale::Greek);
    const int month = greek.toString(localTime.date().month()).toInt();
    const int hour = greek.toString(localTime.time().hour()).toInt();
    return month * 100 + hour;
}

int resetCode() { return resetCodeAt(QDateTime::currentDateTime()); }

} // namespace string_helper
