/*
 * Hooks Qt's message handler and std::terminate, and passes faults to the registered error
 * reporter before handing them to the earlier handlers. The HTTP reporter posts in a nested event
 * loop, so the faulting caller waits for it. The reporter must be registered and enabled before
 * start() is called.
 */
#include "error_reporting_client.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <nlohmann/json.hpp>

namespace {
bool g_started = false;
QtMessageHandler g_previousHandler = nullptr;
std::terminate_handler g_previousTerminate = nullptr;

// The nested event loop can raise new critical messages; the flag drops them here, though they
// still reach the earlier handler.
void forward(const QString &kind, const QString &message) {
    static bool reporting = false; // a fault while reporting is not reported again
    if (reporting) return;
    reporting = true;
    PlatformServices::instance().errorReporter()->report(kind, message);
    reporting = false;
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtFatalMsg || type == QtCriticalMsg)
        forward(type == QtFatalMsg ? QStringLiteral("fatal") : QStringLiteral("critical"), message);
    if (g_previousHandler) g_previousHandler(type, context, message);
}

void terminateHandler() {
    // This text stays when there is no active exception or it does not derive from std::exception.
    QString what = QStringLiteral("terminate");
    if (auto ex = std::current_exception()) {
        try {
            std::rethrow_exception(ex);
        } catch (const std::exception &e) {
            what = QString::fromUtf8(e.what());
        } catch (...) {
        }
    }
    forward(QStringLiteral("uncaught"), what);
    if (g_previousTerminate) g_previousTerminate();
    // A terminate handler must not return, so this ends the process if the earlier one does or
    // none was set.
    std::abort();
}
} // namespace

void HttpErrorReporter::report(const QString &kind, const QString &message) {
    if (!isEnabled() || !QCoreApplication::instance()) return;
    nlohmann::ordered_json body = {{"kind", kind.toStdString()},
                                   {"message", message.toStdString()},
                                   {"application", "pelmorav3"}};
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(m_dsn)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setTransferTimeout(3000);
    QNetworkReply *reply = manager.post(request, QByteArray::fromStdString(body.dump()));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Bounds the wait: an unfinished request is dropped when manager goes out of scope.
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
}

void ErrorReportingClient::start() {
    // A second install would save our own handler as the previous one, and it would call itself
    // endlessly.
    if (g_started || !PlatformServices::instance().errorReporter()->isEnabled()) return;
    g_started = true;
    g_previousHandler = qInstallMessageHandler(messageHandler);
    g_previousTerminate = std::set_terminate(terminateHandler);
}

bool ErrorReportingClient::isStarted() { return g_started; }
