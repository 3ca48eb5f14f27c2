#pragma once
// The server calls of the application store. Stateless; failures come back as the empty result of each call.

#include <QCoroTask>
#include <QDateTime>
#include <optional>
#include <vector>

#include "app_export.h"
#include "auth_model.h"
#include "capabilities_model.h"
#include "initial_data_model.h"
#include "revenue_by_user_model.h"

class APP_EXPORT AppService {
public:
    // Also records the sign-in error in the application store: the server's "ErrorCode" text, "" when the
    // failed reply has none, null when no reply came, "no access token" for a reply without a token.
    QCoro::Task<std::optional<AuthModel>> login(QString deviceId, QString deviceName, QString pin) const;
    QCoro::Task<std::optional<CapabilitiesModel>> getUserCapabilities() const;
    QCoro::Task<std::optional<InitialDataModel>> getInitialData() const;
    QCoro::Task<std::optional<std::vector<RevenueByUserModel>>> revenueByUser(QDateTime date) const;
    QCoro::Task<bool> fiscalPrintRevenueByUser(QDateTime date) const;
    QCoro::Task<bool> fiscalReport(QDateTime date) const;
    // The amount in euros, always written as a real (10 goes out as 10.0).
    QCoro::Task<bool> cashierDeposit(double amount) const;
    QCoro::Task<bool> endOfShift() const;

    // Local time without a zone: 2025-03-14T09:05:00.
    static QString formatDate(const QDateTime &date);
};

// The one instance the application store uses.
APP_EXPORT AppService &appService();
