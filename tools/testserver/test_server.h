#pragma once
// A real HTTP server on 127.0.0.1 for tests and the demo back-end. Each test scripts replies per verb and path
// (status, headers, body, delay, dropped connection); every request is recorded.

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

struct RecordedRequest {
    QString method;  // upper case
    QString path;    // without the leading "/" and without the query
    QString query;   // without the "?"
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const; // case-insensitive; empty when absent
    bool hasHeader(const QByteArray &name) const;
    nlohmann::json json() const;                     // the body decoded, or null
    // The last path segment as a text (ids in "Table/GetById/7").
    QString lastSegment() const { return path.section(QLatin1Char('/'), -1); }
};

struct ScriptedReply {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;
    bool drop = false; // close the connection without answering
    // Written raw: the status line and headers (with the whole body's Content-Length), then only this many
    // bytes of the body, then the connection closes.
    int cutBodyAt = -1;
    // Written raw with the whole body, but the connection stays open afterwards: a client that waits for more
    // waits until it gives up. The Content-Length sent is declaredLength; none when it is below 0 (the body
    // then runs until the connection closes).
    bool holdOpen = false;
    qint64 declaredLength = -1;

    static ScriptedReply json(const nlohmann::json &value, int status = 200);
    static ScriptedReply ordered(const nlohmann::ordered_json &value, int status = 200);
    static ScriptedReply text(const QByteArray &body, int status = 200,
                              const QByteArray &contentType = "text/plain");
    static ScriptedReply empty(int status = 204);
    static ScriptedReply dropped();
    // A reply whose body breaks off after `sent` bytes (see cutBodyAt).
    static ScriptedReply cut(int status, const QByteArray &body, int sent);
    // A JSON reply that sends `body`, announces `declaredLength` bytes (none when below 0) and never ends.
    static ScriptedReply stalled(const QByteArray &body, qint64 declaredLength);
};

using RequestHandler = std::function<ScriptedReply(const RecordedRequest &)>;

class TestServer : public QAbstractHttpServer {
public:
    explicit TestServer(QObject *parent = nullptr);

    // Listens on 127.0.0.1; port 0 picks a free one. Returns the port, 0 on failure.
    quint16 start(quint16 port = 0);
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:PORT"
    QString baseUrl() const;

    // Exact path (no leading "/"); method in any case, "*" for any.
    void on(const QString &method, const QString &path, ScriptedReply reply);
    void on(const QString &method, const QString &path, RequestHandler handler);
    // Every path that starts with the prefix ("Table/GetById/").
    void onPrefix(const QString &method, const QString &prefix, RequestHandler handler);
    // Forgets every scripted reply.
    void clearRoutes();

    const std::vector<RecordedRequest> &requests() const { return m_requests; }
    // The last request to the path, or nullptr.
    const RecordedRequest *lastRequest(const QString &path) const;
    int count(const QString &path) const;
    void clearRequests() { m_requests.clear(); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Route {
        QString method;
        QString path;
        bool prefix;
        RequestHandler handler;
    };
    void respond(const QHttpServerRequest &request, QTcpSocket *socket, const ScriptedReply &reply);

    std::vector<Route> m_routes;
    std::vector<RecordedRequest> m_requests;
    quint16 m_port = 0;
};
