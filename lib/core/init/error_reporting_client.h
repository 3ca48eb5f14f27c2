#pragma once
// Uncaught faults are reported to the error-tracking endpoint named by the build's data source name.
// With no name set, nothing is reported.

#include <QString>

#include "app_export.h"
#include "platform_services.h"

// Sends each report as a small JSON object to the endpoint, waiting at most a few seconds.
class APP_EXPORT HttpErrorReporter : public ErrorReporter {
public:
    explicit HttpErrorReporter(QString dsn) : m_dsn(std::move(dsn)) {}
    bool isEnabled() const override { return !m_dsn.isEmpty(); }
    void report(const QString &kind, const QString &message) override;

private:
    QString m_dsn;
};

namespace ErrorReportingClient {
// Installs the fault hooks (fatal and critical messages, std::terminate) that forward to the registered
// error reporter. Does nothing when the reporter is disabled.
APP_EXPORT void start();
APP_EXPORT bool isStarted();
} // namespace ErrorReportingClient
