/*
 * Runs an HTTP server on the local machine that answers from scripted routes and keeps a record of
 * the requests it handles. handleRequest copies each request into a RecordedRequest, stores it,
 * and lets the newest matching route's handler produce a ScriptedReply. respond then puts that
 * reply on the socket, either as a normal answer, possibly delayed, or as a deliberate failure:
 * dropped, cut short or held open. Routes may be added before or after start(), but baseUrl() is
 * only useful once start() has set the port.
 */
#include "test_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

// The first header with this name wins, in any letter case. A missing header and one with an empty
// value both give an empty result; hasHeader tells them apart.
QByteArray RecordedRequest::header(const QByteArray &name) const {
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray &name) const {
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// An empty body and malformed JSON both give null instead of an exception, so handlers should
// check for an object before reading keys.
nlohmann::json RecordedRequest::json() const {
    if (body.isEmpty()) return nullptr;
    auto parsed = nlohmann::json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    return parsed.is_discarded() ? nlohmann::json() : parsed;
}

ScriptedReply ScriptedReply::json(const nlohmann::json &value, int status) {
    ScriptedReply r;
    r.status = status;
    r.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    r.body = QByteArray::fromStdString(value.dump());
    return r;
}

// Keys go out in the order they were inserted, whereas the json() variant sorts them by name.
ScriptedReply ScriptedReply::ordered(const nlohmann::ordered_json &value, int status) {
    ScriptedReply r;
    r.status = status;
    r.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    r.body = QByteArray::fromStdString(value.dump());
    return r;
}

ScriptedReply ScriptedReply::text(const QByteArray &body, int status, const QByteArray &contentType) {
    ScriptedReply r;
    r.status = status;
    r.headers = {{"Content-Type", contentType}};
    r.body = body;
    return r;
}

ScriptedReply ScriptedReply::empty(int status) {
    ScriptedReply r;
    r.status = status;
    return r;
}

ScriptedReply ScriptedReply::dropped() {
    ScriptedReply r;
    r.drop = true;
    return r;
}

// json() is called only for its status and content type; the body is replaced. The value of sent
// is a byte count and must not be negative, since respond takes a negative cutBodyAt as no cut.
ScriptedReply ScriptedReply::cut(int status, const QByteArray &body, int sent) {
    ScriptedReply r = json(nullptr, status);
    r.body = body;
    r.cutBodyAt = sent;
    return r;
}

// A negative declaredLength leaves the Content-Length header out, so the client can't know how
// much is still to come.
ScriptedReply ScriptedReply::stalled(const QByteArray &body, qint64 declaredLength) {
    ScriptedReply r = json(nullptr, 200);
    r.body = body;
    r.holdOpen = true;
    r.declaredLength = declaredLength;
    return r;
}

TestServer::TestServer(QObject *parent) : QAbstractHttpServer(parent) {}

// Port 0 lets the system pick a free one, and the port actually used is returned and kept for
// baseUrl().
quint16 TestServer::start(quint16 port) {
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port;
}

QString TestServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

void TestServer::on(const QString &method, const QString &path, ScriptedReply reply) {
    on(method, path, [reply](const RecordedRequest &) { return reply; });
}

// Only an exact route is replaced; a prefix route with the same path stays. Methods are stored in
// upper case because handleRequest compares them exactly with methodName's result.
void TestServer::on(const QString &method, const QString &path, RequestHandler handler) {
    // A later script for the same route wins.
    std::erase_if(m_routes, [&](const Route &r) {
        return !r.prefix && r.path == path && r.method.compare(method, Qt::CaseInsensitive) == 0;
    });
    m_routes.push_back({method.toUpper(), path, false, std::move(handler)});
}

// Earlier prefix routes are not removed, but the search runs from the newest, so a later one for
// the same prefix still wins.
void TestServer::onPrefix(const QString &method, const QString &prefix, RequestHandler handler) {
    m_routes.push_back({method.toUpper(), prefix, true, std::move(handler)});
}

// Recorded requests are kept, so lastRequest and count still see what came in before.
void TestServer::clearRoutes() { m_routes.clear(); }

// Paths are compared as recorded: without the leading slash and without the query. The result
// points at the stored record and is null when there is none.
const RecordedRequest *TestServer::lastRequest(const QString &path) const {
    for (auto it = m_requests.rbegin(); it != m_requests.rend(); ++it)
        if (it->path == path) return &*it;
    return nullptr;
}

int TestServer::count(const QString &path) const {
    int n = 0;
    for (const auto &r : m_requests)
        if (r.path == path) ++n;
    return n;
}

static QString methodName(QHttpServerRequest::Method m) {
    switch (m) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put: return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete: return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head: return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch: return QStringLiteral("PATCH");
    default: return QStringLiteral("OTHER");
    }
}

bool TestServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    RecordedRequest rec;
    rec.method = methodName(request.method());
    QString path = request.url().path();
    // Only one slash is removed, so a double slash inside the path stays as the client sent it.
    if (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
    rec.path = path;
    rec.query = request.url().query();
    for (const auto &h : request.headers()) rec.headers.append({h.first, h.second});
    rec.body = request.body();
    // Recording comes before the route search, so requests that end in a 404 are counted as well.
    m_requests.push_back(rec);

    const Route *match = nullptr;
    // Exact and prefix routes compete only by age: a prefix added after an exact route takes over
    // the paths they share. The method "*" accepts any method.
    for (auto it = m_routes.rbegin(); it != m_routes.rend(); ++it) {
        const bool methodOk = it->method == QLatin1String("*") || it->method == rec.method;
        const bool pathOk = it->prefix ? rec.path.startsWith(it->path) : rec.path == it->path;
        if (methodOk && pathOk) {
            match = &*it;
            break;
        }
    }
    if (!match) {
        respond(request, socket, ScriptedReply::json({{"ErrorCode", "NotFound"}}, 404));
        return true;
    }
    respond(request, socket, match->handler(rec));
    return true;
}

void TestServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) {
    respond(request, socket, ScriptedReply::json({{"ErrorCode", "NotFound"}}, 404));
}

// The failure modes are checked in a fixed order, so drop wins over a cut and a cut over holding
// open. A drop happens at once and ignores delayMs.
void TestServer::respond(const QHttpServerRequest &request, QTcpSocket *socket, const ScriptedReply &reply) {
    if (reply.drop) {
        socket->abort();
        return;
    }
    if (reply.cutBodyAt >= 0) {
        // The responder always completes a body, so a cut reply is written by hand.
        QByteArray raw = "HTTP/1.1 " + QByteArray::number(reply.status) + " Reply\r\n";
        for (const auto &h : reply.headers) raw += h.first + ": " + h.second + "\r\n";
        // The header announces the full body while only the first part follows: with 100 bytes and
        // a cut at 40, the client still expects 60 when the connection closes.
        raw += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        raw += reply.body.left(reply.cutBodyAt);
        // The client may be gone before the timer fires. QPointer turns null when the socket is
        // deleted, so the callback can stop instead of writing to a dead object.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(reply.delayMs, this, [guard, raw] {
            if (!guard) return;
            guard->write(raw);
            guard->flush();
            // Closes once the bytes are out.
            guard->disconnectFromHost();
        });
        return;
    }
    if (reply.holdOpen) {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Reply\r\n";
        for (const auto &h : reply.headers) head += h.first + ": " + h.second + "\r\n";
        if (reply.declaredLength >= 0) head += "Content-Length: " + QByteArray::number(reply.declaredLength) + "\r\n";
        head += "Connection: close\r\n\r\n";
        QPointer<QTcpSocket> guard(socket);
        // The socket is never closed here, so a client that expects more bytes keeps waiting until
        // it gives up or the connection ends elsewhere.
        QTimer::singleShot(reply.delayMs, this, [guard, head, body = reply.body] {
            if (!guard) return;
            guard->write(head);
            guard->write(body);
        });
        return;
    }
    // The reply is captured by copy, because a delayed send runs after the caller's object is
    // gone. Status line, headers and body must be written in this order.
    auto send = [reply](QHttpServerResponder &&responder) {
        responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
        for (const auto &h : reply.headers) responder.writeHeader(h.first, h.second);
        responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
        responder.writeBody(reply.body);
    };
    if (reply.delayMs <= 0) {
        send(makeResponder(request, socket));
        return;
    }
    // A responder can be moved but not copied, so a shared pointer keeps it alive in the timer's
    // callback until it is sent.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(reply.delayMs, this, [responder, guard, send]() mutable {
        if (guard) send(std::move(*responder));
    });
}
