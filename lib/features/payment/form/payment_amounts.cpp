#include "payment_amounts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace payment_amounts {

QString shortestDecimal(double value) {
    if (!std::isfinite(value)) return QString::number(value);
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    if (!text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

std::optional<double> parseDecimal(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A text such as "1250.05" (the total key, then a digit) is not a whole number of cents: the server only
// ever receives whole cents.
double centsToEuros(const QString &cents) { return std::round(parseDecimal(cents).value_or(0.0)) / 100.0; }

double wholeCents(double euros) { return std::isfinite(euros) ? std::round(euros * 100.0) / 100.0 : euros; }

qint64 roundToCents(double cents) {
    // 2^63 is the first double past qint64; llround beyond it is undefined and gives the most negative value here.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isnan(cents)) return 0;
    if (cents >= kLimit) return std::numeric_limits<qint64>::max();
    if (cents <= -kLimit) return std::numeric_limits<qint64>::min();
    return qint64(std::llround(cents));
}

qint64 toCents(double euros) { return roundToCents(euros * 100.0); }

qint64 addCents(qint64 a, qint64 b) {
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

double partialPaymentDue(const OrderModel *order, const std::vector<PartialOrderProductModel> &entries) {
    if (!order || !order->orderProducts) return 0.0;
    // Units per line first: two of three units of a 10.00 line are 6.67, not twice 3.33.
    std::vector<std::pair<QString, qint64>> units;
    for (const auto &entry : entries) {
        if (!entry.orderProductId) continue;
        auto it = std::find_if(units.begin(), units.end(), [&](const auto &u) { return u.first == *entry.orderProductId; });
        if (it == units.end()) units.emplace_back(*entry.orderProductId, entry.quantity.value_or(1));
        else it->second += entry.quantity.value_or(1);
    }
    qint64 cents = 0;
    for (const auto &[id, count] : units) {
        for (const auto &line : *order->orderProducts) {
            if (!line || line->id != id) continue;
            const qint64 quantity = line->quantity.value_or(1);
            const double total = line->totalProductsPrice.value_or(0.0);
            cents = addCents(cents, roundToCents(total * double(count) / double(quantity == 0 ? 1 : quantity) * 100.0));
            break;
        }
    }
    return double(cents) / 100.0;
}

} // namespace payment_amounts
