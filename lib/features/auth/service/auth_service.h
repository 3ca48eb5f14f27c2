#pragma once
// The health check of a server address: the one request that does not go through apiClient, since the
// address is not the current one yet.

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include "app_export.h"

class APP_EXPORT AuthService {
public:
    // True when "<address>/health" answers 200 with a JSON object holding a non-null "Pelmora_V3_Version";
    // the address is then kept in the secure key store.
    QCoro::Task<bool> checkHealth(QString address) const;

    // Joined as typed: an address ending in "/" gives "//health" (Qt's HTTP client sends it as "/health").
    static QUrl healthUrl(const QString &address);
};
