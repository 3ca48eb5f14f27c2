#pragma once
// Text placed into a request path (a search text, a tax number, an id) goes in as exactly one path segment:
// every byte outside the unreserved characters is percent-encoded, so "/", "?", "#", "%" and spaces cannot
// change what is requested.

#include <QString>
#include <optional>

#include "app_export.h"

// The text as one encoded segment; none for "", "." and "..", which cannot stand as a segment of their own
// (an address cannot carry a dot segment literally: it is resolved on the way), so the caller sends nothing.
APP_EXPORT std::optional<QString> pathSegment(const QString &text);
