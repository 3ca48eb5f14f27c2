#pragma once
// Amounts as the payment screens hold them: texts of cents ("1250" is 12.50 €), read as a decimal number and
// divided by 100; and the shortest decimal form of a double, which always shows a decimal point.

#include <QString>
#include <optional>
#include <vector>

#include "app_export.h"
#include "order_model.h"
#include "partial_payment_model.h"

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
// Amounts beyond what 64 bits of cents hold stay at the limit, never wrap to the other sign; NaN is 0.
APP_EXPORT qint64 roundToCents(double cents);
APP_EXPORT qint64 toCents(double euros);
// A sum of cents that stays at the limit instead of wrapping.
APP_EXPORT qint64 addCents(qint64 a, qint64 b);

// What a partial payment of lines is due: per line of `order`, its total times the units its entries take
// (an entry's quantity, 1 when it has none) over its quantity, rounded to a whole cent, then summed over the
// lines. Entries whose line the order does not hold add nothing.
APP_EXPORT double partialPaymentDue(const OrderModel *order, const std::vector<PartialOrderProductModel> &entries);

} // namespace payment_amounts
