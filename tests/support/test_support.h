#pragma once
// Shared set-up for tests: an isolated preference store, the in-memory keychain, a hand-driven connectivity,
// and the filled service locator.

#include <QCoroTask>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform_services.h"

class TestServer;
struct ScriptedReply;

namespace TestSupport {
// Registers stand-in platform services (once per process) and fills the service locator.
void initApp();
MemorySecureKeyStore *secureStore();
ManualConnectivityService *connectivity();
QSettings *preferences();
// Points the request function at a demo back-end and holds the demo's access token, as a sign-in would.
void useDemoServer(const QString &baseUrl);
// initApp, then starts the scripted test server and points the request function at it with a token, as a
// sign-in would. False when the server does not listen.
bool useTestServer(TestServer &server);
// Empties the preference store and the keychain.
void clearStorage();
// Path of a fixture under tests/data.
QString dataPath(const QString &relative);
QByteArray readData(const QString &relative);
// The notice the application shows, as "type|message|duration", or "none".
QString noticeText();

// The answers every read of the server must take for a failure, by name: "500", "401", "reset" (the
// connection drops), "unreadable" (a body declared as JSON that is not), "30 MB" (a list of 30 MB of small
// values, which no list of records holds).
QStringList failureNames();
ScriptedReply failedReply(const QString &name);
// The address of a back-end that is not running: a port on 127.0.0.1 that refuses connections.
QString stoppedServerUrl();
// The error notice every failed read posts, as noticeText gives it.
QString errorNotice();

// Runs a coroutine to its end inside the event loop and returns its value.
template <typename T>
T await(QCoro::Task<T> &&task) {
    return QCoro::waitFor(std::move(task));
}
} // namespace TestSupport
