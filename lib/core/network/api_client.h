#pragma once
// Every call to the back-end server goes through `apiClient`.

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <nlohmann/json.hpp>
#include <optional>

#include "app_export.h"
#include "client_response_model.h"

struct ApiOptions {
    std::optional<nlohmann::ordered_json> data = std::nullopt;
    std::optional<int> langId = std::nullopt;
    std::optional<QString> requestAccessToken = std::nullopt;
    // A successful reply's body is left unparsed (HttpReply::rawBody only): the caller reads it into records
    // off the window's thread (reply_reader.h). For the large replies.
    bool deferBody = false;
    // The caller needs to know only whether the request succeeded: a successful reply's body is dropped unread.
    bool ignoreBody = false;
};

// The most the window's thread parses of a reply; a larger body is parsed on the reply reader's thread.
inline constexpr qsizetype kWindowThreadParseBytes = 16 * 1024;

// A reply body larger than this is refused as a failed reply as soon as its size shows, before it is read whole.
inline constexpr qint64 kMaxReplyBytes = qint64(64) * 1024 * 1024;

// method: the verb in any case; path: relative to the server address, without a leading "/".
APP_EXPORT QCoro::Task<ClientResponseModel> apiClient(QString method, QString path, ApiOptions options = {});

// How many requests that may change the server's state have been sent so far. A caller that wants to hand a
// read's reply on to another need compares it before and after the read: when it moved, the reply may predate
// the change.
APP_EXPORT quint64 changesSent();
// The one HTTP client of the process, made at first use.
APP_EXPORT QNetworkAccessManager *sharedNetworkAccessManager();

// Builds the request address: base "/" path "?lng=" id, with "//" collapsed after the scheme and "." / ".."
// segments resolved. Exposed for tests.
APP_EXPORT QUrl buildRequestUrl(const QString &apiUrl, const QString &path, std::optional<int> langId);

// The value of the "Authorization" header, or nothing.
APP_EXPORT std::optional<QString> authorizationHeader(const std::optional<QString> &token,
                                                      const std::optional<QString> &requestAccessToken);
