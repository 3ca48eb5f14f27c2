/*
 * Turns a key press on the amount keypad into the next text of cents, or into nothing when the
 * text should stay as it is. `pressKey` and `quickKeyInfo` wrap `press` and `quickKey` for QML,
 * and both read the same quick key table, so a key's label and its effect stay in step. No state
 * is kept between calls.
 */
#include "amount_keypad.h"

#include "format_helpers.h"
#include "payment_amounts.h"

std::optional<QString> AmountKeypad::press(const QString &text, const QString &key, const NumPadOptions &options) {
    if (key == QLatin1String("C")) return QStringLiteral("0");
    if (key == QLatin1String("back")) return backspace(text);
    if (key.startsWith(QLatin1String("quick"))) {
        // "quick2" gives row 2. A suffix that is not a number gives row 0, which ends as a
        // disabled key and changes nothing.
        const QuickKey quick = quickKey(key.mid(5).toInt(), options);
        switch (quick.kind) {
        case QuickKey::Preset:
            return quick.value;
        case QuickKey::Total:
            return totalKeyText(options.total);
        case QuickKey::Blank:
        case QuickKey::Disabled:
            return std::nullopt;
        }
        return std::nullopt;
    }
    static const QStringList digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "00"};
    // `isDisabled` is tested only here, so it blocks the digit keys while clear, back and the
    // quick keys still work.
    if (!digits.contains(key) || options.isDisabled) return std::nullopt;
    QString next = pressNumber(text, key);
    // The limit applies to the finished text: "00" on "12345678" would make ten digits and is
    // refused whole, not cut to one zero.
    if (significantDigits(next) > kMaxDigits) return std::nullopt;
    return next;
}

int AmountKeypad::significantDigits(const QString &text) {
    int count = 0;
    for (const QChar c : text) {
        // Skips the point and leading zeros: "0050" counts 2 and "1250.05" counts 6.
        if (!c.isDigit() || (count == 0 && c == QLatin1Char('0'))) continue;
        ++count;
    }
    return count;
}

QString AmountKeypad::pressNumber(const QString &text, const QString &digits) {
    // A text with a point (the total key writes one) is first reduced to its shortest form: "1250.000" and
    // "1250." both become "1250.0" before the digits are appended.
    if (text.contains(QLatin1Char('.'))) {
        if (const auto value = payment_amounts::parseDecimal(text)) return payment_amounts::shortestDecimal(*value) + digits;
    }
    return text + digits;
}

QString AmountKeypad::backspace(const QString &text) {
    // Removing the last character leaves "0", so the text never becomes empty.
    if (text.size() < 2) return QStringLiteral("0");
    return text.left(text.size() - 1);
}

QString AmountKeypad::totalKeyText(double total) { return payment_amounts::shortestDecimal(total * 100); }

QuickKey AmountKeypad::quickKey(int row, const NumPadOptions &options) {
    using string_helper::formatCurrency;
    using string_helper::formatCurrencyNoDecimals;
    if (options.isTip) {
        switch (row) {
        // The label shows euros and the value holds cents, so 0.5 goes with "50". Both must change
        // together.
        case 1: return {QuickKey::Preset, formatCurrency(0.5), QStringLiteral("50")};
        case 2: return {QuickKey::Preset, formatCurrency(1), QStringLiteral("100")};
        case 3: return {QuickKey::Preset, formatCurrency(2), QStringLiteral("200")};
        default: return {};
        }
    }
    // Decided before `allowChange`, so the total key stays usable when the preset notes are
    // disabled.
    if (row == 1) {
        if (options.hideTotal) return {QuickKey::Blank, QString(), QString()};
        return {QuickKey::Total, formatCurrency(options.total), QString()};
    }
    if (!options.allowChange) return {QuickKey::Disabled, QString(), QString()};
    switch (row) {
    case 2: return {QuickKey::Preset, formatCurrencyNoDecimals(50), QStringLiteral("5000")};
    case 3: return {QuickKey::Preset, formatCurrencyNoDecimals(100), QStringLiteral("10000")};
    default: return {};
    }
}

QVariant AmountKeypad::pressKey(const QString &text, const QString &key, double total, bool isTip, bool isDisabled,
                                bool allowChange, bool hideTotal) {
    const auto result = press(text, key, {total, isTip, isDisabled, allowChange, hideTotal});
    return result ? QVariant(*result) : QVariant();
}

QVariantMap AmountKeypad::quickKeyInfo(int row, double total, bool isTip, bool allowChange, bool hideTotal) {
    const QuickKey key = quickKey(row, {total, isTip, false, allowChange, hideTotal});
    // Indexed by `QuickKey::Kind`, so the names must keep the order of that enum.
    static const char *kinds[] = {"preset", "total", "blank", "disabled"};
    return {{QStringLiteral("kind"), QString::fromLatin1(kinds[key.kind])}, {QStringLiteral("label"), key.label}};
}
