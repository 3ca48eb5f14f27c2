#include "api_client.h"

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QtConcurrent/QtConcurrentRun>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QHash>
#include <QTimer>
#include <coroutine>
#include <memory>
#include <vector>

#include "auth_state_manager.h"
#include "json_helpers.h"
#include "logger.h"
#include "reply_reader.h"
#include "request_failure_sink.h"
#include "service_locator.h"

namespace {
const nlohmann::json kNull;

// RFC 3986 section 5.2.4 (Qt 6.4's NormalizePathSegments leaves an empty segment behind "..").
QString removeDotSegments(const QString &path) {
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const bool trailing = path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1String("/.")) ||
                          path.endsWith(QLatin1String("/.."));
    QStringList out;
    const QStringList segments = path.split(QLatin1Char('/'));
    for (int i = 0; i < segments.size(); ++i) {
        const QString &seg = segments[i];
        if (seg == QLatin1String(".")) continue;
        if (seg == QLatin1String("..")) {
            if (!out.isEmpty()) out.removeLast();
            continue;
        }
        if (seg.isEmpty() && (i == 0 || i == segments.size() - 1)) continue;
        out.append(seg);
    }
    QString result = out.join(QLatin1Char('/'));
    if (absolute) result.prepend(QLatin1Char('/'));
    if (trailing && !out.isEmpty()) result.append(QLatin1Char('/'));
    return result;
}


// A body that is not JSON, or nested beyond what any record reads, is kept as text.
nlohmann::json parseBody(const QByteArray &raw, bool declaredJson) {
    if (raw.isEmpty()) return nullptr;
    if (!declaredJson) return raw.toStdString();
    if (auto parsed = parseJson(raw)) return std::move(*parsed);
    return raw.toStdString();
}

// "Failed host lookup" is the text callers and screens compare with; Qt says "Host ... not found".
bool isHostLookupFailure(QNetworkReply::NetworkError error) {
    return error == QNetworkReply::HostNotFoundError;
}

// The status arrives with the headers, so a reply that broke off later (reset, time-out) still carries one.
// Qt raises its own errors for a status of 400 and above; below that, any error means the body did not arrive
// whole. Connection, proxy and protocol failures count as no reply whatever the status.
bool isCutOff(const QNetworkReply &reply, int status) {
    const auto error = reply.error();
    if (error == QNetworkReply::NoError) return false;
    if (status < 400) return true;
    return (error >= QNetworkReply::ConnectionRefusedError && error <= QNetworkReply::UnknownNetworkError) ||
           (error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::ProxyTimeoutError) ||
           error == QNetworkReply::UnknownProxyError || error == QNetworkReply::ProtocolFailure;
}
// Reads that several screens and stores start for the same need at once (the table after each change, the
// takeaway price after each edit). A call identical to one still in flight waits for that one's reply.
// A GET that changes the server's state and any post other than these reads are always sent.
bool isSharedRead(const QByteArray &verb, const QString &path) {
    if (verb == "GET") return !path.startsWith(QLatin1String("DineIn/UpdateStateOfOrderForm/"));
    if (verb != "POST") return false;
    return path == QLatin1String("Takeaway/Pricing") || path == QLatin1String("Takeaway/PricingOrderProduct") ||
           path == QLatin1String("Product/GetById");
}

struct InFlightRead {
    bool done = false;
    ClientResponseModel result;
    std::vector<std::coroutine_handle<>> waiters;
};

QHash<QByteArray, std::shared_ptr<InFlightRead>> &inFlightReads() {
    static QHash<QByteArray, std::shared_ptr<InFlightRead>> reads;
    return reads;
}

struct SharedReplyAwaiter {
    std::shared_ptr<InFlightRead> read;
    bool await_ready() const noexcept { return read->done; }
    void await_suspend(std::coroutine_handle<> waiter) { read->waiters.push_back(waiter); }
    ClientResponseModel await_resume() const { return read->result; }
};

// The waiters go on from the event loop, after the call that carried the request has handed back its reply.
void finishRead(const QByteArray &key, const std::shared_ptr<InFlightRead> &read, const ClientResponseModel &result) {
    auto &reads = inFlightReads();
    if (const auto it = reads.constFind(key); it != reads.cend() && it.value() == read) reads.erase(it);
    read->result = result;
    read->done = true;
    for (const auto waiter : std::exchange(read->waiters, {}))
        QTimer::singleShot(0, sharedNetworkAccessManager(), [waiter] { waiter.resume(); });
}

QCoro::Task<ClientResponseModel> sendRequest(QNetworkRequest request, QByteArray verb, QByteArray body,
                                             bool hasBody, QString path, bool deferBody, bool ignoreBody);

quint64 g_changesSent = 0;
} // namespace

quint64 changesSent() { return g_changesSent; }

const nlohmann::json &ClientResponseModel::body() const { return data ? data->body : kNull; }

bool ClientResponseModel::answeredTrue() const {
    if (error || !data) return false;
    const nlohmann::json &value = data->body;
    if (value.is_boolean()) return value.get<bool>();
    return value.is_string() && QByteArray::fromStdString(value.get<std::string>()).trimmed() == "true";
}

QNetworkAccessManager *sharedNetworkAccessManager() {
    static QNetworkAccessManager *manager = [] {
        auto *m = new QNetworkAccessManager();
        m->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return m;
    }();
    return manager;
}

QUrl buildRequestUrl(const QString &apiUrl, const QString &path, std::optional<int> langId) {
    QString full = apiUrl + QLatin1Char('/') + path;
    if (langId) full += QStringLiteral("?lng=") + QString::number(*langId);
    // Collapse "//" only when the scheme's ":/" is the one occurrence, so a base address ending in "/" and a
    // path holding "//" both reach the server with single slashes.
    if (full.count(QStringLiteral(":/")) == 1) {
        const int schemeEnd = full.indexOf(QStringLiteral(":/")) + 3;
        if (schemeEnd <= full.size()) {
            QString rest = full.mid(schemeEnd);
            rest.replace(QStringLiteral("//"), QStringLiteral("/"));
            full = full.left(schemeEnd) + rest;
        }
    }
    // Resolve on the text as written: a "%2F" that a caller encoded into one segment stays part of it.
    const int authority = full.indexOf(QStringLiteral("://"));
    const int pathStart = authority < 0 ? -1 : full.indexOf(QLatin1Char('/'), authority + 3);
    if (pathStart >= 0) {
        int pathEnd = full.indexOf(QLatin1Char('?'), pathStart);
        if (pathEnd < 0) pathEnd = full.size();
        full = full.left(pathStart) + removeDotSegments(full.mid(pathStart, pathEnd - pathStart)) + full.mid(pathEnd);
    }
    return QUrl(full, QUrl::TolerantMode);
}

std::optional<QString> authorizationHeader(const std::optional<QString> &token,
                                           const std::optional<QString> &requestAccessToken) {
    if (requestAccessToken) {
        if (requestAccessToken->contains(QStringLiteral("Bearer"))) return *requestAccessToken;
        return QStringLiteral("Bearer ") + *requestAccessToken;
    }
    if (token) return QStringLiteral("Bearer ") + *token;
    return std::nullopt;
}

QCoro::Task<ClientResponseModel> apiClient(QString method, QString path, ApiOptions options) {
    auto *auth = ServiceLocator::get<AuthStateManager>();
    const QString apiUrl = auth ? auth->apiUrl() : QString();
    if (apiUrl.isEmpty()) {
        ClientResponseModel none;
        none.error = QStringLiteral("no api");
        co_return none;
    }
    const std::optional<QString> token =
        auth && !auth->token().isNull() ? std::optional<QString>(auth->token()) : std::nullopt;

    const QUrl url = buildRequestUrl(apiUrl, path, options.langId);
    if (!url.isValid() || url.host().isEmpty()) {
        // A scheme without a host cannot serve as a base address.
        ClientResponseModel none;
        none.error = QStringLiteral("no api");
        co_return none;
    }

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(60000);
    request.setMaximumRedirectsAllowed(5);
    if (const auto header = authorizationHeader(token, options.requestAccessToken)) {
        request.setRawHeader("Authorization", header->toUtf8());
        // Qt sends a raw header again after any redirect: a request carrying a token follows redirects only
        // within the server's own origin.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    }

    const QByteArray verb = method.toUpper().toLatin1();
    const QByteArray body = options.data ? QByteArray::fromStdString(options.data->dump()) : QByteArray();
    qCDebug(lcApi).noquote() << verb << url.toString(QUrl::RemoveUserInfo);

    if (!isSharedRead(verb, path)) {
        // A read started before this change may answer with what it changes: later reads go out afresh.
        inFlightReads().clear();
        ++g_changesSent;
        co_return co_await sendRequest(std::move(request), verb, body, options.data.has_value(), path,
                                       options.deferBody, options.ignoreBody);
    }

    QByteArray key = verb + ' ' + url.toEncoded() + '\n' + request.rawHeader("Authorization") + '\n' +
                     (options.ignoreBody ? "none" : options.deferBody ? "raw" : "parsed") + '\n' + body;
    if (const auto it = inFlightReads().constFind(key); it != inFlightReads().cend()) {
        qCDebug(lcApi).noquote() << "Sharing the reply of the same read in flight";
        // A named awaiter: this compiler destroys a temporary one twice across the suspension.
        SharedReplyAwaiter shared{it.value()};
        ClientResponseModel sharedResult = co_await shared;
        co_return sharedResult;
    }
    auto read = std::make_shared<InFlightRead>();
    inFlightReads().insert(key, read);
    ClientResponseModel result =
        co_await sendRequest(std::move(request), verb, body, options.data.has_value(), path, options.deferBody,
                             options.ignoreBody);
    finishRead(key, read, result);
    co_return result;
}

namespace {
QCoro::Task<ClientResponseModel> sendRequest(QNetworkRequest request, QByteArray verb, QByteArray body,
                                             bool hasBody, QString path, bool deferBody, bool ignoreBody) {
    QPointer<QNetworkReply> reply = sharedNetworkAccessManager()->sendCustomRequest(
        request, verb, hasBody ? body : QByteArray());
    // The body is taken in as it arrives, and a reply is cut off as soon as its declared length or the bytes
    // received pass the limit, so an oversized one is never held whole.
    bool oversized = false;
    QByteArray received;
    const auto refuseOversized = [&oversized, reply](qint64 size) {
        if (!reply || oversized) return;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (declared > kMaxReplyBytes || size > kMaxReplyBytes) {
            oversized = true;
            reply->abort();
        }
    };
    QObject::connect(reply.data(), &QNetworkReply::metaDataChanged, reply.data(), [refuseOversized, reply, &received] {
        refuseOversized(0);
        // Room for the declared length at once: a large body is not copied again each time it outgrows its buffer.
        if (const qint64 declared = reply ? reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() : 0;
            declared > 0 && declared <= kMaxReplyBytes)
            received.reserve(qsizetype(declared));
    });
    QObject::connect(reply.data(), &QNetworkReply::readyRead, reply.data(), [refuseOversized, reply, &received] {
        if (!reply) return;
        received += reply->readAll();
        refuseOversized(received.size());
    });
    co_await reply.data();

    ClientResponseModel result;
    if (!reply) {
        result.error = QStringLiteral("null");
        result.statusCode = 0;
        co_return result;
    }
    reply->deleteLater();
    // The handlers above refer to this call's locals: none may run once it returns.
    QObject::disconnect(reply.data(), &QNetworkReply::metaDataChanged, nullptr, nullptr);
    QObject::disconnect(reply.data(), &QNetworkReply::readyRead, nullptr, nullptr);

    auto *failures = RequestFailureSink::current();
    if (oversized) {
        qCWarning(lcApi).noquote() << "Reply for" << path << "refused: larger than" << kMaxReplyBytes << "bytes";
        if (failures) failures->requestFailed(path, QStringLiteral("unknown"));
        result.error = QStringLiteral("reply too large");
        result.statusCode = 0;
        co_return result;
    }

    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttr.isValid() || isCutOff(*reply, statusAttr.toInt())) {
        qCDebug(lcApi).noquote() << "No reply for" << path << "-" << reply->errorString();
        if (failures) failures->requestFailed(path, QStringLiteral("unknown"));
        if (isHostLookupFailure(reply->error()) ||
            reply->errorString().contains(QStringLiteral("Failed host lookup"))) {
            result.error = QStringLiteral("Failed host lookup. Connection error");
            result.statusCode = 10022;
        } else {
            const QString message = reply->errorString();
            result.error = message.isEmpty() ? QStringLiteral("null") : message;
            result.statusCode = 0;
        }
        co_return result;
    }

    const int status = statusAttr.toInt();
    received += reply->readAll();
    const QByteArray raw = std::move(received);
    const bool declaredJson =
        reply->header(QNetworkRequest::ContentTypeHeader).toString().contains(QStringLiteral("json"));

    if (status == 200 || status == 204) {
        HttpReply data;
        data.status = status;
        for (const auto &pair : reply->rawHeaderPairs()) data.headers.append(pair);
        data.declaredJson = declaredJson;
        if (!ignoreBody) {
            data.rawBody = raw;
            if (!deferBody) {
                if (raw.size() <= kWindowThreadParseBytes) {
                    data.body = parseBody(raw, declaredJson);
                } else {
                    // The window's thread goes on drawing while a large body is parsed. The future is a named
                    // value: this compiler destroys a temporary inside a co_await expression twice.
                    QFuture<std::shared_ptr<nlohmann::json>> parsing =
                        QtConcurrent::run(reply_reader::readerPool(), [raw, declaredJson] {
                            try {
                                return std::make_shared<nlohmann::json>(parseBody(raw, declaredJson));
                            } catch (...) {
                                return std::shared_ptr<nlohmann::json>();
                            }
                        });
                    auto parsed = co_await parsing;
                    if (!parsed) {
                        result.error = QStringLiteral("unreadable reply");
                        result.statusCode = 0;
                        co_return result;
                    }
                    data.body = std::move(*parsed);
                }
            }
        }
        result.data = std::move(data);
        result.statusCode = 200;
        co_return result;
    }
    if (status > 200 && status < 300) {
        result.error = QString::number(status);
        result.statusCode = status;
        co_return result;
    }

    // A failed reply: its body is expected to be a JSON object with an optional "ErrorCode" text. Any other body
    // (HTML, empty, an array) gives an empty message.
    QString errorCode;
    // Only a small body is looked into: an error page of megabytes carries no code the client could use.
    const auto parsed =
        raw.size() <= kWindowThreadParseBytes ? parseJson(raw).value_or(nlohmann::json()) : nlohmann::json();
    if (parsed.is_object()) {
        const auto it = parsed.find("ErrorCode");
        if (it != parsed.end() && it->is_string()) errorCode = QString::fromStdString(it->get<std::string>());
    }
    qCDebug(lcApi).noquote() << "ErrorCode" << errorCode << "for" << path;
    if (failures) failures->requestFailed(path, QString::number(status));
    result.error = QString::number(status);
    result.statusCode = status;
    result.errorMessage = errorCode;
    co_return result;
}
} // namespace
