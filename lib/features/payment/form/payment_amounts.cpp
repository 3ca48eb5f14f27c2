#include "payment_amounts.h"

#include <charconv>
#include <cmath>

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

qint64 toCents(double euros) { return qint64(std::llround(euros * 100.0)); }

double partialPaymentDue(const OrderModel *order, const std::vector<PartialOrderProductModel> &entries) {
    if (!order || !order->orderProducts) return 0.0;
    qint64 cents = 0;
    for (const auto &entry : entries) {
        if (!entry.orderProductId) continue;
        for (const auto &line : *order->orderProducts) {
            if (!line || line->id != entry.orderProductId) continue;
            const qint64 quantity = line->quantity.value_or(1);
            const double unit = line->totalProductsPrice.value_or(0.0) / double(quantity == 0 ? 1 : quantity);
            cents += std::llround(unit * double(entry.quantity.value_or(1)) * 100.0);
            break;
        }
    }
    return double(cents) / 100.0;
}

} // namespace payment_amounts
