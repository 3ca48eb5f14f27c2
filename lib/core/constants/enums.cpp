/*
 * Builds each value's text form by looking up its key name through Qt's meta-object, so a renamed
 * value changes its text too.
 */
#include "enums.h"

#include <QMetaEnum>

namespace {

template <typename E>
QString enumText(const char *enumeration, E value) {
    // A number outside the enumeration has no key, and the text then ends at the point, as in
    // "AuthSteps.".
    const char *key = QMetaEnum::fromType<E>().valueToKey(int(value));
    return QString::fromLatin1(enumeration) + QLatin1Char('.') + QString::fromLatin1(key ? key : "");
}

} // namespace

QString AuthSteps::toString(Value value) { return enumText("AuthSteps", value); }
QString AuthMessages::toString(Value value) { return enumText("AuthMessages", value); }
QString CardPaymentEnum::toString(Value value) { return enumText("CardPaymentEnum", value); }
