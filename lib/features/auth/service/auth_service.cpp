/*
 * Probes a server address and stores it only after the reply passes each check. A failed check
 * returns false before the write, leaving the stored address as it was.
 */
#include "auth_service.h"

#include <QCoroNetworkReply>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include "api_client.h"
#include "json_helpers.h"
#include "secure_storage.h"

QUrl AuthService::healthUrl(const QString &address) { return QUrl(address + QStringLiteral("/health")); }

QCoro::Task<bool> AuthService::checkHealth(QString address) const {
    const QUrl url = healthUrl(address);
    // Text without a scheme can still be a valid relative QUrl, so the scheme is tested
    // separately.
    if (!url.isValid() || url.scheme().isEmpty()) co_return false;
    QNetworkRequest request(url);
    // The QPointer turns null if the reply is deleted during the wait.
    QPointer<QNetworkReply> reply = sharedNetworkAccessManager()->get(request);
    co_await reply.data();
    if (!reply) co_return false;
    reply->deleteLater();
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) co_return false;
    const auto body = parseJson(reply->readAll());
    if (!body || !body->is_object()) co_return false;
    const auto it = body->find("Pelmora_V3_Version");
    if (it == body->end() || it->is_null()) co_return false;
    co_await SecureStorage().writeSecureData(address);
    co_return true;
}
