#pragma once
// Amounts as the payment screens hold them: texts of cents ("1250" is 12.50 €), read as a decimal number and
// divided by 100; and the shortest decimal form of a double, which always shows a decimal point.

#include <QString>
#include <optional>

#include "app_export.h"

namespace payment_amounts {

// The shortest text that reads back as the same double, in plain (not exponent) notation, with ".0" added
// when it has no decimals: 12.5 -> "12.5", 1250 -> "1250.0", 0.29 * 100 -> "28.999999999999996".
APP_EXPORT QString shortestDecimal(double value);

// The text read as a decimal number; nothing when it is not one.
APP_EXPORT std::optional<double> parseDecimal(const QString &text);

// Euros of a text of cents, rounded to a whole cent; 0 for a text that is not a number.
APP_EXPORT double centsToEuros(const QString &cents);

// Euros rounded to a whole cent.
APP_EXPORT double wholeCents(double euros);

// Money compared in whole cents, so that sums of payments match the order's total despite binary fractions.
APP_EXPORT qint64 toCents(double euros);

} // namespace payment_amounts
