#include "test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>

#include "app_viewmodel.h"
#include "auth_state_manager.h"
#include "demo_backend.h"
#include "lang.h"
#include "test_server.h"
#include "service_locator.h"
#include "setup.h"

namespace {
struct State {
    std::shared_ptr<MemorySecureKeyStore> secure = std::make_shared<MemorySecureKeyStore>();
    std::shared_ptr<ManualConnectivityService> connectivity = std::make_shared<ManualConnectivityService>(true);
    // Declared before prefs, so on destruction this struct lets go of the settings before the
    // directory holding their file is removed.
    QTemporaryDir dir;
    // Null until the first initApp, so preferences() returns null before then.
    std::shared_ptr<QSettings> prefs;
    bool ready = false;
};

State &state() {
    static State s;
    return s;
}
} // namespace

void TestSupport::initApp() {
    auto &s = state();
    if (!s.ready) {
        s.ready = true;
        s.prefs = std::make_shared<QSettings>(s.dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
        auto &services = PlatformServices::instance();
        services.registerConnectivity(s.connectivity);
        services.registerDeviceName(QStringLiteral("test-device"));
        services.registerSecureKeyStore(s.secure);
        services.registerVersionText(QStringLiteral("3.0.0"));
        services.registerPreferenceStore(s.prefs);
        // A test's windows may go after its last event loop has ended: what they leave for a later deletion
        // (a canvas's drawing context, a popup's dimmer) goes as the application object goes, not never.
        qAddPostRoutine([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    }
    // Outside the guard: registration happens once per process, but setup() runs on every call.
    setup();
}

MemorySecureKeyStore *TestSupport::secureStore() { return state().secure.get(); }
ManualConnectivityService *TestSupport::connectivity() { return state().connectivity.get(); }
QSettings *TestSupport::preferences() { return state().prefs.get(); }

void TestSupport::useDemoServer(const QString &baseUrl) {
    auto *auth = ServiceLocator::get<AuthStateManager>();
    auth->setApiUrl(baseUrl);
    auth->setToken(DemoBackend::accessToken());
}

bool TestSupport::useTestServer(TestServer &server) {
    initApp();
    // A port of 0 means the server is not listening; the API address and token are then left as
    // they were.
    if (server.start() == 0) return false;
    auto *auth = ServiceLocator::get<AuthStateManager>();
    auth->setApiUrl(server.baseUrl());
    auth->setToken(QStringLiteral("tok"));
    return true;
}

void TestSupport::clearStorage() {
    if (state().prefs) {
        state().prefs->clear();
        state().prefs->sync();
    }
    // Runs the event loop until the removal has finished, so the caller continues with an empty
    // key store.
    QCoro::waitFor(state().secure->removeAll());
}

QString TestSupport::dataPath(const QString &relative) {
    return QStringLiteral(PELMORA_TEST_DATA) + QLatin1Char('/') + relative;
}

QByteArray TestSupport::readData(const QString &relative) {
    QFile f(dataPath(relative));
    // A fixture that cannot be opened reads as an empty array, just like an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString TestSupport::noticeText() {
    auto *app = ServiceLocator::get<AppViewModel>();
    if (!app || !app->snackMessage()) return QStringLiteral("none");
    const auto &n = *app->snackMessage();
    return QStringLiteral("%1|%2|%3").arg(n.type, n.message).arg(n.duration);
}

QStringList TestSupport::failureNames() {
    return {QStringLiteral("500"), QStringLiteral("401"), QStringLiteral("reset"), QStringLiteral("unreadable"),
            QStringLiteral("30 MB")};
}

// A name that matches none of the comparisons gets the 30 MB body, so a new entry in failureNames
// needs its own branch here.
ScriptedReply TestSupport::failedReply(const QString &name) {
    if (name == QLatin1String("500")) return ScriptedReply::json({{"ErrorCode", "ServerError"}}, 500);
    if (name == QLatin1String("401")) return ScriptedReply::json({{"ErrorCode", "Unauthorized"}}, 401);
    if (name == QLatin1String("reset")) return ScriptedReply::dropped();
    // Status and content type both claim success, so only parsing the cut-off body can reveal the
    // failure.
    if (name == QLatin1String("unreadable")) return ScriptedReply::text("[{\"Id\": ", 200, "application/json");
    // Fifteen million entries: a reader that makes room for each before looking at one asks for gigabytes.
    static const QByteArray large = [] {
        QByteArray body;
        body.reserve(30 * 1024 * 1024 + 2);
        body += '[';
        while (body.size() < 30 * 1024 * 1024) body += "0,";
        // Closes the list with a value after the last comma, keeping it valid JSON: 15,728,640
        // pairs of "0," and this final zero.
        body += "0]";
        return body;
    }();
    return ScriptedReply::text(large, 200, "application/json");
}

QString TestSupport::errorNotice() {
    return QStringLiteral("error|%1|4000").arg(Lang::instance().error_action());
}

QString TestSupport::stoppedServerUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Port 0 let the system pick a free port; it must be read before close(), after which
    // serverPort() returns 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}
