// apiClient against a real local HTTP server: every outcome of a call, the address rules and the headers.
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include "api_client.h"
#include "auth_state_manager.h"
#include "auth_viewmodel.h"
#include "either_x.h"
#include "test_server.h"
#include "test_support.h"

using nlohmann::json;

// Drives apiClient end to end: a test scripts a reply on the local server, points the
// AuthStateManager at it, makes the call, then checks both the ClientResponseModel returned and
// the requests the server recorded. The server and the auth store are shared by the tests, so
// init() puts them back before each row. Failures are also watched through AuthViewModel's
// errorReported signal. Most tests go through call(), which waits for the answer; those about
// calls in flight together start apiClient directly and wait later.
class TestApiClient : public QObject {
    Q_OBJECT

    TestServer server;
    // Set once in initTestCase from the service locator and not deleted here.
    AuthStateManager *auth = nullptr;

    // Turns the coroutine into a plain call. waitFor runs an event loop until the task is done, so
    // sockets and timers of this thread keep working meanwhile, but a second call cannot be
    // started from the test until this one returns.
    ClientResponseModel call(const QString &method, const QString &path, ApiOptions options = {}) {
        return QCoro::waitFor(apiClient(method, path, std::move(options)));
    }

private slots:
    void initTestCase() {
        TestSupport::initApp();
        // A zero from start() means the server is not listening, and a failed check here stops the
        // whole run before a test can use a dead address.
        QVERIFY(server.start() != 0);
        auth = ServiceLocator::get<AuthStateManager>();
    }

    // Qt Test runs this before each test function and each data row. Request counts therefore
    // start at zero, and an address or token changed by one test does not leak into the next.
    void init() {
        server.clearRoutes();
        server.clearRequests();
        auth->setApiUrl(server.baseUrl());
        auth->setToken(QString());
    }

    // With no address there is no attempt, so the status code is absent. That differs from the 0
    // given when a request was tried and no usable reply came back.
    void noServerAddressSendsNothing() {
        auth->setApiUrl(QString());
        const auto r = call("get", "Initialize");
        QCOMPARE(r.error, std::optional<QString>("no api"));
        QVERIFY(!r.statusCode);
        QVERIFY(!r.data);
        QVERIFY(!r.errorMessage);
        QCOMPARE(server.requests().size(), size_t(0));
    }

    // Null and empty texts mean different things in these rows: QString() is a field that must be
    // absent, QString("") one that must be present and empty. A failure with a reply has an
    // errorMessage even when no code was found.
    void outcomes_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("error");   // null: success
        QTest::addColumn<int>("statusCode");
        QTest::addColumn<QString>("errorMessage"); // null: absent

        QTest::newRow("200 json") << 200 << QByteArray(R"({"A":1})") << QByteArray("application/json")
                                  << QString() << 200 << QString();
        // The status is normalised, so callers can compare with 200 alone: the server sends 204
        // and the result says 200.
        QTest::newRow("204 counts as 200") << 204 << QByteArray() << QByteArray() << QString() << 200 << QString();
        // Success is not the whole 2xx range. A 201 fails with its own number as the error text,
        // even with a valid JSON body.
        QTest::newRow("201 is an error") << 201 << QByteArray(R"({})") << QByteArray("application/json")
                                         << QString("201") << 201 << QString();
        QTest::newRow("404 with ErrorCode") << 404 << QByteArray(R"({"ErrorCode":"X1"})")
                                            << QByteArray("application/json") << QString("404") << 404
                                            << QString("X1");
        QTest::newRow("404 without ErrorCode") << 404 << QByteArray(R"({})") << QByteArray("application/json")
                                               << QString("404") << 404 << QString("");
        QTest::newRow("500 html") << 500 << QByteArray("<html><body>boom</body></html>") << QByteArray("text/html")
                                  << QString("500") << 500 << QString("");
        QTest::newRow("500 empty") << 500 << QByteArray() << QByteArray() << QString("500") << 500 << QString("");
        QTest::newRow("400 array body") << 400 << QByteArray("[1,2]") << QByteArray("application/json")
                                        << QString("400") << 400 << QString("");
        // The number 7 is not turned into the text "7"; a code of the wrong type counts as no
        // code.
        QTest::newRow("409 ErrorCode not a text") << 409 << QByteArray(R"({"ErrorCode":7})")
                                                  << QByteArray("application/json") << QString("409") << 409
                                                  << QString("");
    }

    void outcomes() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, error);
        QFETCH(int, statusCode);
        QFETCH(QString, errorMessage);

        ScriptedReply reply;
        reply.status = status;
        reply.body = body;
        // An empty content type in the row means the script sets no such header at all.
        if (!contentType.isEmpty()) reply.headers = {{"Content-Type", contentType}};
        server.on("POST", "Some/Path", reply);

        const auto r = call("post", "Some/Path", {.data = nlohmann::ordered_json{{"k", 1}}});
        QCOMPARE(r.error.value_or(QString()), error);
        // QString equality treats null and empty as equal, so the comparison above cannot tell a
        // missing error from an empty one. This line does.
        QCOMPARE(r.error.has_value(), !error.isNull());
        QCOMPARE(r.statusCode, std::optional<int>(statusCode));
        QCOMPARE(r.errorMessage.has_value(), !errorMessage.isNull());
        if (!errorMessage.isNull()) QCOMPARE(*r.errorMessage, errorMessage);
        // Data is there exactly when the row expects success; an error reply's body is not handed
        // on.
        QCOMPARE(r.data.has_value(), error.isNull());
    }

    void successBodyDecoding_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("expected"); // the decoded body dumped as JSON

        QTest::newRow("object") << QByteArray(R"({"Id":"7","Total":10.0})") << QByteArray("application/json")
                                << QString(R"({"Id":"7","Total":10.0})");
        // The charset parameter after the media type must not stop the body from being taken as
        // JSON.
        QTest::newRow("bare number") << QByteArray("2") << QByteArray("application/json; charset=utf-8")
                                     << QString("2");
        // A text reply becomes a JSON string, hence the quotes inside the expected dump: hello is
        // dumped as "hello".
        QTest::newRow("text reply") << QByteArray("hello") << QByteArray("text/plain") << QString(R"("hello")");
        // An empty body is a success holding null, not a parse failure, even though it is declared
        // as JSON.
        QTest::newRow("empty") << QByteArray() << QByteArray("application/json") << QString("null");
        // Past what the window's thread parses: read on the reader's thread, to the same value.
        const QByteArray padding(40000, 'x');
        // The whole object is a little over 40000 bytes, and its keys are in alphabetical order
        // because nlohmann::json sorts them when dumping.
        const QByteArray object = "{\"Id\":\"7\",\"Note\":\"" + padding + "\"}";
        QTest::newRow("large object") << object << QByteArray("application/json") << QString(object);
        QTest::newRow("large text reply") << padding << QByteArray("text/plain") << QString("\"" + padding + "\"");
        // The opening bracket is never closed, so parsing fails and the raw text is kept as a JSON
        // string. The call still succeeds although the content type said JSON.
        QTest::newRow("large, not JSON") << ("[" + padding) << QByteArray("application/json")
                                         << QString("\"[" + padding + "\"");
    }

    // A request that wants only success or failure: its body is dropped unread, whatever it holds.
    void ignoredBodies_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a list of 30 MB") << 200 << TestSupport::failedReply(QStringLiteral("30 MB")).body;
        QTest::newRow("not JSON") << 200 << QByteArray("[{");
        QTest::newRow("empty") << 204 << QByteArray();
    }
    void ignoredBodies() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        server.on("POST", "User/CashierDeposit", ScriptedReply::text(body, status, "application/json"));
        const auto r = call("post", "User/CashierDeposit", {.data = nlohmann::ordered_json{{"CashAmount", 1.0}}, .ignoreBody = true});
        QVERIFY(r.ok());
        // Holds for the 204 row too, since that status is reported as 200 here as well.
        QCOMPARE(r.statusCode, std::optional<int>(200));
        QVERIFY(r.body().is_null());
        // Neither form of the body is kept: the parsed value is null and the raw bytes are empty.
        QVERIFY(r.data->rawBody.isEmpty());
    }

    // An error body too large to be a code's carrier is not looked into: the failure stands, without a code.
    void largeErrorBodiesAreNotParsed() {
        // This is valid JSON with a proper ErrorCode, so size is the only reason for E1 not to
        // show up. A small body of the same shape does yield its code, as the 404 row with X1 in
        // outcomes_data shows.
        const QByteArray body = "{\"ErrorCode\":\"E1\",\"Detail\":\"" + QByteArray(40000, 'x') + "\"}";
        server.on("GET", "X", ScriptedReply::text(body, 500, "application/json"));
        const auto r = call("get", "X");
        QCOMPARE(r.error, std::optional<QString>("500"));
        QCOMPARE(r.errorMessage, std::optional<QString>(""));
    }

    void successBodyDecoding() {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, expected);
        server.on("GET", "X", ScriptedReply::text(body, 200, contentType));
        const auto r = call("GET", "X");
        QVERIFY(r.ok());
        // dump() without arguments writes no spaces, so the expected texts are compact. A total
        // sent as 10.0 has to come back as 10.0, not 10.
        QCOMPARE(QString::fromStdString(r.body().dump()), expected);
    }

    void deeplyNestedBodiesDoNotCrash() {
        // 200000 opening brackets followed by as many closing ones are well-formed JSON of 400000
        // bytes, so the refusal below comes from the depth or size and not from a syntax error.
        const QByteArray deep = QByteArray(200000, '[') + QByteArray(200000, ']');
        server.on("GET", "Deep", ScriptedReply::text(deep, 200, "application/json"));
        const auto ok = call("get", "Deep");
        QVERIFY(ok.ok());
        QVERIFY(ok.body().is_string()); // refused as JSON, kept as the reply's text

        // The error path reads bodies for an ErrorCode, so it needs the same protection from deep
        // nesting as the success path.
        server.on("GET", "DeepError", ScriptedReply::text(deep, 500, "application/json"));
        const auto failed = call("get", "DeepError");
        QCOMPARE(failed.error, std::optional<QString>("500"));
        QCOMPARE(failed.errorMessage, std::optional<QString>(""));
    }

    void refusedConnectionHasStatusZero() {
        quint16 port = 0;
        {
            // Listening on port 0 lets the system pick a free port. The probe closes at the end of
            // this block, which leaves a port number where nothing is expected to listen; without
            // the block the connection would be accepted.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            port = probe.serverPort();
        }
        auth->setApiUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
        const auto r = call("get", "Initialize");
        QVERIFY(r.error.has_value());
        QVERIFY(!r.error->isEmpty());
        // Zero stands for a request that was tried but got no reply, and there is no errorMessage
        // since no server gave one.
        QCOMPARE(r.statusCode, std::optional<int>(0));
        QVERIFY(!r.errorMessage);
    }

    // Here the connection is accepted and then lost, yet the caller sees the same status 0 as for
    // a refused one.
    void droppedConnectionIsAFailureWithoutReply() {
        server.on("GET", "Drop", ScriptedReply::dropped());
        const auto r = call("get", "Drop");
        QVERIFY(r.error.has_value());
        QCOMPARE(r.statusCode, std::optional<int>(0));
    }

    // The status arrives with the headers: a body that breaks off afterwards is still no reply at all.
    void cutReplyIsAFailureWithoutReply_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("sent");
        const QByteArray order = R"({"Id":"o1","TotalPrice":37.0,"OrderProducts":[]})";
        // The order is 48 bytes long, so this row sends 24 of them, and the row that lacks only
        // the last byte sends 47.
        QTest::newRow("200, half the body") << 200 << order << int(order.size() / 2);
        QTest::newRow("200, headers only") << 200 << order << 0;
        QTest::newRow("200, all but the last byte") << 200 << order << int(order.size() - 1);
        // Two of the four bytes arrive, "tr". A plain fragment like this could pass for a complete
        // text reply if the missing length were not noticed.
        QTest::newRow("200, text body") << 200 << QByteArray("true") << 2;
    }

    void cutReplyIsAFailureWithoutReply() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, sent);
        auto *authView = ServiceLocator::get<AuthViewModel>();
        // The spy must exist before the call, because it records only signals emitted after it was
        // made.
        QSignalSpy reported(authView, &AuthViewModel::errorReported);
        server.on("POST", "User/CashierDeposit", ScriptedReply::cut(status, body, sent));
        const auto r = call("post", "User/CashierDeposit", {.data = nlohmann::ordered_json{{"Amount", 5.0}}});
        QVERIFY(!r.ok());
        QVERIFY(!r.data);
        QVERIFY(r.error.has_value());
        QVERIFY(!r.error->isEmpty());
        // The 200 already received is discarded. A caller that saw it could take a cut-off deposit
        // reply for a finished one.
        QCOMPARE(r.statusCode, std::optional<int>(0));
        QVERIFY(!r.errorMessage);
        QCOMPARE(reported.size(), 1);
        // Argument 1 of the signal is the error code; failures without a reply are reported as
        // "unknown", not as 0.
        QCOMPARE(reported.at(0).at(1).toString(), QString("unknown"));

        // The same reply sent whole is a success.
        server.on("POST", "User/CashierDeposit", ScriptedReply::text(body, status, "application/json"));
        QVERIFY(call("post", "User/CashierDeposit").ok());
    }

    // A reply past the size limit is refused as soon as its size shows, without waiting for the rest of it: the
    // server below never finishes these replies, so only the refusal ends the call before the transfer time-out.
    void oversizedReplyIsRefusedBeforeItEnds_data() {
        QTest::addColumn<qint64>("declared"); // the Content-Length announced; -1: none
        QTest::addColumn<qint64>("sent");
        // One byte over the limit is enough, and with no body sent the refusal can rest only on
        // the announced length.
        QTest::newRow("announced past the limit, nothing sent") << kMaxReplyBytes + 1 << qint64(0);
        // 8 GiB, or 8589934592 bytes. Starting from qint64(8) keeps the product in 64 bits, as it
        // would overflow an int.
        QTest::newRow("announced far past the limit, its start sent") << qint64(8) * 1024 * 1024 * 1024 << qint64(4096);
        // With no length announced, the client has to count what arrives, and the first byte past
        // the limit ends the call.
        QTest::newRow("no length, the limit passed") << qint64(-1) << kMaxReplyBytes + 1;
    }
    void oversizedReplyIsRefusedBeforeItEnds() {
        QFETCH(qint64, declared);
        QFETCH(qint64, sent);
        auto *authView = ServiceLocator::get<AuthViewModel>();
        QSignalSpy reported(authView, &AuthViewModel::errorReported);
        server.on("GET", "ProductCategory/GetAll", ScriptedReply::stalled(QByteArray(sent, ' '), declared));
        const auto r = call("get", "ProductCategory/GetAll", {.deferBody = true});
        QVERIFY(!r.ok());
        QVERIFY(!r.data);
        // The caller gets a specific text, while the report to AuthViewModel below stays "unknown"
        // like other failures without a usable reply.
        QCOMPARE(r.error, std::optional<QString>("reply too large"));
        QCOMPARE(r.statusCode, std::optional<int>(0));
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.at(0).at(1).toString(), QString("unknown"));
    }

    void replyAtTheLimitIsRead() {
        // The limit itself is allowed: only limit + 1 is refused. Spaces between the two brackets
        // make the body a valid empty array of exactly that size.
        QByteArray body(kMaxReplyBytes, ' ');
        body[0] = '[';
        body[body.size() - 1] = ']';
        server.on("GET", "ProductCategory/GetAll", ScriptedReply::text(body, 200, "application/json"));
        const auto r = call("get", "ProductCategory/GetAll", {.deferBody = true});
        QVERIFY(r.ok());
        // With deferBody the bytes come back unparsed in rawBody, and declaredJson tells the
        // caller's reader how to treat them.
        QCOMPARE(r.data->rawBody.size(), kMaxReplyBytes);
        QVERIFY(r.data->declaredJson);
        QVERIFY(r.data->body.is_null()); // left for the caller's reader
    }

    // A token stays with its server: a redirect within the origin keeps it, one to another origin is not
    // followed while a token rides along.
    void redirects_data() {
        QTest::addColumn<bool>("elsewhere");   // the target is another server (another origin)
        QTest::addColumn<QString>("token");    // null: none held
        QTest::addColumn<bool>("followed");
        QTest::newRow("same origin, token") << false << "T1" << true;
        QTest::newRow("same origin, no token") << false << QString() << true;
        QTest::newRow("other origin, token") << true << "T1" << false;
        QTest::newRow("other origin, no token") << true << QString() << true;
    }

    void redirects() {
        QFETCH(bool, elsewhere);
        QFETCH(QString, token);
        QFETCH(bool, followed);
        // Two servers listening at the same time cannot share an address and port, so this one is
        // another origin. It starts in every row, which lets the last check run for the
        // same-origin rows too.
        TestServer other;
        QVERIFY(other.start() != 0);
        TestServer &target = elsewhere ? other : server;
        target.on("GET", "Target", ScriptedReply::json({{"A", 1}}));
        ScriptedReply moved = ScriptedReply::empty(302);
        // The Location is absolute in each row, so whether the origin matches is decided by
        // comparing addresses, not by the form of the link.
        moved.headers = {{"Location", (target.baseUrl() + QStringLiteral("/Target")).toUtf8()}};
        server.on("GET", "Moved", moved);
        auth->setToken(token);

        const auto r = call("get", "Moved");
        QCOMPARE(r.ok(), followed);
        // The count shows what was really sent: a redirect that is not followed must leave the
        // target without a request.
        QCOMPARE(target.count("Target"), followed ? 1 : 0);
        if (followed) {
            QCOMPARE(r.body(), json({{"A", 1}}));
            const auto *req = target.lastRequest("Target");
            QCOMPARE(req->hasHeader("Authorization"), !token.isNull());
        } else {
            // A redirect that is not followed ends as a failure with status 0, not with the 302
            // the server sent.
            QCOMPARE(r.statusCode, std::optional<int>(0));
        }
        // Holds for each row: either the other server got nothing, or what it got had no
        // Authorization header. The null check comes first because no request may have been
        // recorded.
        QVERIFY(!other.lastRequest("Target") || !other.lastRequest("Target")->hasHeader("Authorization"));
    }

    void unresolvableHost() {
        // The .invalid top-level domain is reserved and does not resolve, so this needs no outside
        // server.
        auth->setApiUrl(QStringLiteral("http://no-such-host.invalid"));
        const auto r = call("get", "Initialize");
        // A failed lookup has its own fixed text and status, unlike the 0 of a refused connection,
        // so callers can tell the two apart.
        QCOMPARE(r.error, std::optional<QString>("Failed host lookup. Connection error"));
        QCOMPARE(r.statusCode, std::optional<int>(10022));
    }

    void requestAddress_data() {
        QTest::addColumn<QString>("base");  // appended to the server's address
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("langId");     // -1: none
        QTest::addColumn<QString>("expectedPath");
        QTest::addColumn<QString>("expectedQuery");

        QTest::newRow("plain") << "" << "DineIn/Order" << -1 << "DineIn/Order" << "";
        QTest::newRow("double slash in path") << "" << "Table/GetById//7" << -1 << "Table/GetById/7" << "";
        // Two joins are tidied at once: the slash ending the base and the double slash in the path
        // both shrink to one.
        QTest::newRow("base ends in slash") << "/" << "Table/GetById//3" << -1 << "Table/GetById/3" << "";
        // The single dot drops out and the double dot removes b, so a/./b/../Initialize becomes
        // a/Initialize.
        QTest::newRow("dot segments") << "" << "a/./b/../Initialize" << -1 << "a/Initialize" << "";
        QTest::newRow("language id") << "" << "TableCategory/GetAll" << 2 << "TableCategory/GetAll" << "lng=2";
        QTest::newRow("base with path") << "/api/" << "Initialize" << -1 << "api/Initialize" << "";
    }

    void requestAddress() {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(int, langId);
        QFETCH(QString, expectedPath);
        QFETCH(QString, expectedQuery);
        // The route answers any method but only the expected path, so a wrongly built address does
        // not get this reply and shows first as a failed call.
        server.on("*", expectedPath, ScriptedReply::json(json::object()));
        auth->setApiUrl(server.baseUrl() + base);
        ApiOptions options;
        // With -1 the option stays unset, which must leave the query empty and not send lng=-1.
        if (langId >= 0) options.langId = langId;
        const auto r = call("get", path, options);
        QVERIFY2(r.ok(), qPrintable(r.error.value_or("")));
        QCOMPARE(server.requests().back().path, expectedPath);
        QCOMPARE(server.requests().back().query, expectedQuery);
    }

    void authorization_data() {
        QTest::addColumn<QString>("token");        // null: none held
        QTest::addColumn<QString>("permission");   // null: none given
        QTest::addColumn<QByteArray>("expected");  // empty: no header

        QTest::newRow("no token") << QString() << QString() << QByteArray();
        QTest::newRow("user token") << "T1" << QString() << QByteArray("Bearer T1");
        QTest::newRow("permission without Bearer") << "T1" << "P1" << QByteArray("Bearer P1");
        // The prefix is added only when missing, so "Bearer P2" does not become "Bearer Bearer
        // P2".
        QTest::newRow("permission with Bearer") << "T1" << "Bearer P2" << QByteArray("Bearer P2");
        // A permission token works by itself: nobody needs to be signed in for the header to be
        // sent.
        QTest::newRow("permission, no user token") << QString() << "P3" << QByteArray("Bearer P3");
    }

    void authorization() {
        QFETCH(QString, token);
        QFETCH(QString, permission);
        QFETCH(QByteArray, expected);
        server.on("GET", "Initialize", ScriptedReply::json(json::object()));
        auth->setToken(token);
        ApiOptions options;
        // Left unset for a null permission, so these rows fall back to the user's token.
        if (!permission.isNull()) options.requestAccessToken = permission;
        QVERIFY(call("get", "Initialize", options).ok());
        const auto &req = server.requests().back();
        QCOMPARE(req.hasHeader("Authorization"), !expected.isEmpty());
        QCOMPARE(req.header("Authorization"), expected);
        QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));

        // The permission token is for that one request only.
        QVERIFY(call("get", "Initialize").ok());
        const auto &next = server.requests().back();
        // The second call carries a header only if a user token is held. In the row with P3 and no
        // user token, the header must be gone again.
        QCOMPARE(next.hasHeader("Authorization"), !token.isNull());
    }

    void deleteCarriesJsonBody() {
        server.on("DELETE", "Order/DeleteProducts", ScriptedReply::empty(204));
        const auto r = call("delete", "Order/DeleteProducts", {.data = nlohmann::ordered_json{{"OrderId", "o1"}, {"Total", 10.0}}});
        QVERIFY(r.ok());
        const auto &req = server.requests().back();
        QCOMPARE(req.method, QString("DELETE"));
        // Compared byte for byte: ordered_json keeps the keys in the order they were added, and
        // 10.0 keeps its decimal.
        QCOMPARE(req.body, QByteArray(R"({"OrderId":"o1","Total":10.0})"));
    }

    void failuresReachTheSignInStoreWithoutLanguage() {
        auto *authView = ServiceLocator::get<AuthViewModel>();
        QSignalSpy spy(authView, &AuthViewModel::errorReported);
        server.on("GET", "TableCategory/GetAll", ScriptedReply::json({{"ErrorCode", "E"}}, 500));
        call("get", "TableCategory/GetAll", {.langId = 3});
        QCOMPARE(spy.size(), 1);
        // The call was made with language 3, yet the reported path has no lng part, so a listener
        // can compare it with the plain path.
        QCOMPARE(spy.at(0).at(0).toString(), QString("TableCategory/GetAll"));
        QCOMPARE(spy.at(0).at(1).toString(), QString("500"));

        auth->setApiUrl(QStringLiteral("http://127.0.0.1:1"));
        call("get", "Initialize");
        QCOMPARE(spy.size(), 2);
        // With no reply there is no status to name; the spy's second entry has "unknown" where the
        // first had "500".
        QCOMPARE(spy.at(1).at(1).toString(), QString("unknown"));
    }

    void wrongPinIsRecorded() {
        auto *authView = ServiceLocator::get<AuthViewModel>();
        server.on("POST", "User/loginWithPin", ScriptedReply::json({{"ErrorCode", "Wrong"}}, 500));
        call("post", "User/loginWithPin");
        // The 500 is tried first, while no pin error is held. After the 404 below, a null value
        // could no longer be expected.
        QVERIFY(authView->pinError().isNull());
        // Registering the path again must replace the earlier reply. Both carry the same
        // ErrorCode, so the status alone decides whether the pin counts as wrong.
        server.on("POST", "User/loginWithPin", ScriptedReply::json({{"ErrorCode", "Wrong"}}, 404));
        call("post", "User/loginWithPin");
        QCOMPARE(authView->pinError(), QString("Το pin είναι λάθος"));
    }

    // Two calls started before either is answered: an identical read is sent once and both callers get its
    // reply; a post that changes data, a GET that changes state, or a different body goes out each time.
    void identicalReadsInFlightShareOneRequest_data() {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("secondPath");
        QTest::addColumn<QByteArray>("firstBody");  // empty: no body
        QTest::addColumn<QByteArray>("secondBody");
        QTest::addColumn<int>("sent");

        QTest::newRow("same GET") << "get" << "Table/GetById/7" << "Table/GetById/7" << QByteArray() << QByteArray() << 1;
        QTest::newRow("GET of another table") << "get" << "Table/GetById/7" << "Table/GetById/8" << QByteArray()
                                              << QByteArray() << 2;
        // A post can be shared as well when it only computes something: same path and same body
        // give one request. The next row changes just the total, 10.0 to 12.5, and must give two.
        QTest::newRow("same pricing") << "post" << "Takeaway/Pricing" << "Takeaway/Pricing"
                                      << QByteArray(R"({"Id":"t1","Total":10.0})")
                                      << QByteArray(R"({"Id":"t1","Total":10.0})") << 1;
        QTest::newRow("pricing of another order")
            << "post" << "Takeaway/Pricing" << "Takeaway/Pricing" << QByteArray(R"({"Id":"t1","Total":10.0})")
            << QByteArray(R"({"Id":"t1","Total":12.5})") << 2;
        QTest::newRow("an order sent twice") << "post" << "DineIn/Order" << "DineIn/Order"
                                             << QByteArray(R"({"Id":"o1"})") << QByteArray(R"({"Id":"o1"})") << 2;
        // Being a GET is not enough to be shared, since this path changes the order each time it
        // is called.
        QTest::newRow("a GET that changes state")
            << "get" << "DineIn/UpdateStateOfOrderForm/o1" << "DineIn/UpdateStateOfOrderForm/o1" << QByteArray()
            << QByteArray() << 2;
    }

    void identicalReadsInFlightShareOneRequest() {
        QFETCH(QString, verb);
        QFETCH(QString, path);
        QFETCH(QString, secondPath);
        QFETCH(QByteArray, firstBody);
        QFETCH(QByteArray, secondBody);
        QFETCH(int, sent);

        int answered = 0;
        // Each answer carries a fresh N, so two callers with the same N were served by one reply.
        // The counter is captured by reference, and init() drops the route before another test
        // could reach it.
        const auto handler = [&answered](const RecordedRequest &request) {
            ScriptedReply reply = ScriptedReply::json({{"Path", request.path.toStdString()}, {"N", ++answered}});
            // The delay keeps the first request unanswered while the second call starts; an
            // instant reply could leave nothing to share.
            reply.delayMs = 150;
            return reply;
        };
        // Matches on the first path segment: "Table/GetById/7" gives the prefix "Table/", which
        // also covers the row's second path, "Table/GetById/8".
        server.onPrefix("*", path.section('/', 0, 0) + '/', handler);
        const auto options = [](const QByteArray &body) {
            ApiOptions o;
            if (!body.isEmpty()) o.data = nlohmann::ordered_json::parse(body.toStdString());
            return o;
        };
        // A QCoro task starts running as soon as it is called, so both are under way before the
        // first wait. Waiting on one before starting the other would test nothing.
        auto first = apiClient(verb, path, options(firstBody));
        auto second = apiClient(verb, secondPath, options(secondBody));
        const auto a = QCoro::waitFor(std::move(first));
        const auto b = QCoro::waitFor(std::move(second));
        QVERIFY(a.ok());
        QVERIFY(b.ok());
        QCOMPARE(int(server.requests().size()), sent);
        QCOMPARE(a.body().at("Path").get<std::string>(), path.toStdString());
        QCOMPARE(b.body().at("Path").get<std::string>(), secondPath.toStdString());
        // Works in both directions: the numbers must be equal when one request was sent and must
        // differ when two were.
        QCOMPARE(b.body().at("N").get<int>() == a.body().at("N").get<int>(), sent == 1);
        // Both connections may reach the server in either order.
        if (!secondBody.isEmpty())
            QVERIFY(std::any_of(server.requests().begin(), server.requests().end(),
                                [&](const RecordedRequest &r) { return r.body == secondBody; }));

        // Once answered, the same read goes to the server again: nothing is kept between needs.
        QVERIFY(call(verb, path, options(firstBody)).ok());
        // One more than before, so the finished read was not answered from a stored copy.
        QCOMPARE(int(server.requests().size()), sent + 1);
    }

    // A change sent while a read is in flight: the same read asked after it goes to the server afresh, since
    // the earlier one may answer with the state before the change.
    void aChangeMeanwhileStartsReadsAfresh() {
        // Slow enough that the change is answered while the first read still waits.
        ScriptedReply slow = ScriptedReply::json({{"Lines", 1}});
        slow.delayMs = 1000;
        server.on("GET", "Table/GetById/7", slow);
        server.on("POST", "DineIn/Order", ScriptedReply::json({{"Id", "o1"}}));
        // Started but not yet awaited, so it is still in flight when the order is posted and
        // answered.
        auto before = apiClient("get", "Table/GetById/7");
        QVERIFY(call("post", "DineIn/Order", {.data = nlohmann::ordered_json{{"Id", "o1"}}}).ok());
        auto after = apiClient("get", "Table/GetById/7");
        QVERIFY(QCoro::waitFor(std::move(before)).ok());
        QVERIFY(QCoro::waitFor(std::move(after)).ok());
        // Joining the earlier read would give 1 here. The first caller still gets its own reply;
        // the change does not cancel it.
        QCOMPARE(server.count("Table/GetById/7"), 2);
    }

    // A shared read that fails fails for every caller, and is reported once.
    void sharedFailureReachesEveryCaller() {
        auto *authView = ServiceLocator::get<AuthViewModel>();
        QSignalSpy spy(authView, &AuthViewModel::errorReported);
        ScriptedReply failed = ScriptedReply::json({{"ErrorCode", "Gone"}}, 404);
        failed.delayMs = 150;
        server.on("GET", "Table/GetById/9", failed);
        auto first = apiClient("get", "Table/GetById/9");
        auto second = apiClient("get", "Table/GetById/9");
        const auto a = QCoro::waitFor(std::move(first));
        const auto b = QCoro::waitFor(std::move(second));
        QCOMPARE(server.requests().size(), size_t(1));
        QCOMPARE(a.error, std::optional<QString>("404"));
        QCOMPARE(b.error, std::optional<QString>("404"));
        // The second caller gets the server's code as well, not just the bare failure.
        QCOMPARE(b.errorMessage, std::optional<QString>("Gone"));
        // One request means one report, however many callers were waiting on it.
        QCOMPARE(spy.size(), 1);
    }

    // Asking for the side that is not held throws std::logic_error, so callers must know which
    // side they have. The text "null" is an ordinary right value and comes back unchanged.
    void eitherSides() {
        const auto left = Either<int>::left(5);
        const auto right = Either<int>::right(QStringLiteral("null"));
        QCOMPARE(EitherX::asLeft(left), 5);
        QCOMPARE(EitherX::asRight(right), QString("null"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, EitherX::asLeft(right));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, EitherX::asRight(left));
    }
};

// Runs under a QCoreApplication, which gives the event loop that sockets and coroutines need
// without a display. The moc include below is required because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_GUILESS_MAIN(TestApiClient)
#include "tst_api_client.moc"
