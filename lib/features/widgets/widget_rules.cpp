#include "widget_rules.h"

namespace widget_rules {

std::optional<QString> simpleNumPadKey(const QString &value, const QString &key, int length) {
    if (key == QLatin1String("C")) return QString(QLatin1String(""));
    if (key == QLatin1String("backspace")) {
        if (value.size() <= 1) return QString(QLatin1String(""));
        return value.left(value.size() - 1);
    }
    // isDigit takes a decimal digit of any script, not just 0 to 9.
    if (key.size() == 1 && key.at(0).isDigit()) {
        if (value.size() >= length) return std::nullopt;
        return value + key;
    }
    return std::nullopt;
}

int numeralFontSize(const QString &label, bool isNumber) {
    // A number label of 3 characters gives 22 - 3 = 19.
    return isNumber ? 22 - int(label.size()) : 22;
}

// A window of exactly 800 still gets the full 800; one of 1000 gets 700.
double bottomSheetWidth(double windowWidth, bool isMobile) {
    if (isMobile || windowWidth <= 800) return windowWidth;
    // The sheet is allowed half to 70 % of the window and fills what it is allowed.
    return windowWidth * 0.7;
}

} // namespace widget_rules

QVariant WidgetRules::simpleNumPadKey(const QString &value, const QString &key, int length) const {
    const auto next = widget_rules::simpleNumPadKey(value, key, length);
    // The invalid QVariant arrives in QML as undefined, so an ignored key differs from a text that
    // became empty.
    return next ? QVariant(*next) : QVariant();
}
