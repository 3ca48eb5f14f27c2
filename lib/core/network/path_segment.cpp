/*
 * Turns text into UTF-8 percent escapes, so "a/b" comes back as "a%2Fb".
 */
#include "path_segment.h"

#include <QUrl>

std::optional<QString> pathSegment(const QString &text) {
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String("..")) return std::nullopt;
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
