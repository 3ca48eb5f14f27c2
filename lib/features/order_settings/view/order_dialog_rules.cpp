/*
 * Reads the text typed as a number of persons: " 007 " gives 7, while "0", "-2" and "1234" give
 * none.
 */
#include "order_dialog_rules.h"

#include <QRegularExpression>

namespace order_dialogs {

std::optional<int> personsToSend(const QString &text) {
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,3}$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch()) return std::nullopt;
    const int n = t.toInt();
    if (n <= 0) return std::nullopt;
    return n;
}

} // namespace order_dialogs
