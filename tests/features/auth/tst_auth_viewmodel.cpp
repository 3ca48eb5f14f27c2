// The sign-in store: the health check of a server address against the local test server, and the failed
// requests the request function reports.
#include <QSignalSpy>
#include <QtTest>

#include "auth_utils.h"
#include "auth_viewmodel.h"
#include "test_server.h"
#include "test_support.h"

// One store serves all cases, so each test first sets the error text it later compares, or runs a
// check that decides it.
class TestAuthViewModel : public QObject {
    Q_OBJECT

    TestServer server;
    AuthViewModel *store = nullptr;

private slots:
    void initTestCase() {
        TestSupport::initApp();
        QVERIFY(server.start() != 0);
        store = ServiceLocator::get<AuthViewModel>();
    }

    // Emptying the storage before each row means that an address or token found afterwards was
    // written by that row. Routes go as well, since each health check registers its own reply.
    void init() {
        TestSupport::clearStorage();
        server.clearRoutes();
        server.clearRequests();
    }

    // A server passes only with status 200 and a JSON object whose version is present and not
    // null. The type of the version and the content type do not matter: the number 3 sent as
    // text/plain passes, while a good body with status 500 fails.
    void healthCheck_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("passes");
        QTest::newRow("version") << 200 << QByteArray(R"({"Pelmora_V3_Version":"3.1"})") << QByteArray("application/json") << true;
        QTest::newRow("version as number, no json type") << 200 << QByteArray(R"({"Pelmora_V3_Version":3})") << QByteArray("text/plain") << true;
        QTest::newRow("version null") << 200 << QByteArray(R"({"Pelmora_V3_Version":null})") << QByteArray("application/json") << false;
        QTest::newRow("no version") << 200 << QByteArray(R"({"Status":"Healthy"})") << QByteArray("application/json") << false;
        // The version sits inside an array here, and the check does not look for it there.
        QTest::newRow("array") << 200 << QByteArray(R"([{"Pelmora_V3_Version":"3"}])") << QByteArray("application/json") << false;
        QTest::newRow("not json") << 200 << QByteArray("Healthy") << QByteArray("text/plain") << false;
        QTest::newRow("status 204") << 204 << QByteArray() << QByteArray("application/json") << false;
        QTest::newRow("status 500") << 500 << QByteArray(R"({"Pelmora_V3_Version":"3"})") << QByteArray("application/json") << false;
    }

    void healthCheck() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, passes);
        server.on("GET", "health", ScriptedReply::text(body, status, contentType));
        // An old token is planted for two checks: the health request must not carry it as an
        // Authorization header, and a failed check must remove it from the key store.
        QCoro::waitFor(PlatformServices::instance().secureKeyStore()->write("token", "old"));
        // Preset to the opposite of the expected outcome, so a store that never touches the error
        // fails in both directions: a pass has to clear the text and a failure has to set it.
        store->setAuthError(passes ? QStringLiteral("Api not valid") : QString());
        QSignalSpy opened(store, &AuthViewModel::openSignInPage);

        auto task = store->validateApiUrl(server.baseUrl());
        // Looked at before the task is awaited, so loading has to be on as soon as the call
        // returns.
        QVERIFY(store->isLoading());
        TestSupport::await(std::move(task));

        QVERIFY(!store->isLoading());
        QVERIFY(!store->isAuth());
        QCOMPARE(store->apiUrlIsHealthy(), passes);
        const auto *req = server.lastRequest("health");
        QVERIFY(req);
        QVERIFY(!req->hasHeader("Authorization"));
        if (passes) {
            QVERIFY(store->authError().isNull());
            // The accepted address must be found in two places, the key store and getApiUrl();
            // after a failure it may be in neither.
            QCOMPARE(TestSupport::secureStore()->peek("apiUrl"), std::optional<QString>(server.baseUrl()));
            QCOMPARE(auth_utils::getApiUrl(), std::optional<QString>(server.baseUrl()));
            QCOMPARE(opened.size(), 1);
            QCOMPARE(opened.at(0).at(0).toString(), QString("/login"));
        } else {
            QCOMPARE(store->authError(), QString("Api not valid"));
            QVERIFY(!TestSupport::secureStore()->peek("apiUrl"));
            QVERIFY(!TestSupport::secureStore()->peek("token"));
            QVERIFY(!auth_utils::getApiUrl());
            QCOMPARE(opened.size(), 0);
        }
    }

    // The health path is appended with its own slash and nothing is normalised, so an address
    // typed with a closing slash gets two in a row. The last step checks that such an address
    // still passes against the server.
    void addressIsJoinedAsTyped() {
        QCOMPARE(AuthService::healthUrl("http://h:5000/").toString(), QString("http://h:5000//health"));
        QCOMPARE(AuthService::healthUrl("http://h/api").toString(), QString("http://h/api/health"));
        server.on("GET", "health", ScriptedReply::json({{"Pelmora_V3_Version", "3"}}));
        TestSupport::await(store->validateApiUrl(server.baseUrl() + "/"));
        QVERIFY(store->apiUrlIsHealthy());
    }

    // Covers an address from which no health reply comes, unlike the rows above where a server
    // answers badly. It has to end in the same error text and with loading switched off.
    void unreachableServerFails() {
        TestSupport::await(store->validateApiUrl(QStringLiteral("http://127.0.0.1:1")));
        QVERIFY(!store->apiUrlIsHealthy());
        QCOMPARE(store->authError(), QString("Api not valid"));
        QVERIFY(!store->isLoading());
    }

    // Both parts must match: only a 404 from the PIN sign-in counts as a wrong PIN. The status
    // arrives as text, so a request without a reply can be reported as "unknown".
    void setError_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("sets");
        QTest::newRow("wrong pin") << "User/loginWithPin" << "404" << true;
        QTest::newRow("other status") << "User/loginWithPin" << "401" << false;
        QTest::newRow("other path") << "Table/GetById" << "404" << false;
        QTest::newRow("no reply") << "User/loginWithPin" << "unknown" << false;
    }

    void setError() {
        QFETCH(QString, path);
        QFETCH(QString, status);
        QFETCH(bool, sets);
        // The store outlives the row, so the error left by "wrong pin" would otherwise show up in
        // the rows that expect none.
        store->setPinError(QString());
        store->setError(path, status);
        QCOMPARE(store->pinError(), sets ? QString("Το pin είναι λάθος") : QString());
        // Needed besides the comparison above, because Qt treats a null and an empty string as
        // equal; no error has to mean null.
        QCOMPARE(store->pinError().isNull(), !sets);
    }

    // The address is written straight into the key store, so the test does not depend on a health
    // check having passed.
    void deleteApiUrlEmptiesTheKeyStore() {
        QCoro::waitFor(PlatformServices::instance().secureKeyStore()->write("apiUrl", "http://x"));
        TestSupport::await(store->deleteApiUrl());
        QVERIFY(!TestSupport::secureStore()->peek("apiUrl"));
    }
};

QTEST_GUILESS_MAIN(TestAuthViewModel)
#include "tst_auth_viewmodel.moc"
