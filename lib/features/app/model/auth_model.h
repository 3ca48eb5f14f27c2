#pragma once
// The result of a successful PIN sign-in, built by AppService::login from the reply.

#include <QStringList>
#include <optional>
#include <vector>

#include "initial_data_model.h"
#include "json_helpers.h"

struct APP_EXPORT AuthModel {
    QString accessToken{}; // never empty
    std::vector<UserSettingsModel> userSettings{};
    QStringList userRights{};
    std::optional<QString> fullName{};
    std::optional<QString> branchName{};

    // Note "branchName" with a lower-case b, unlike the reply's key.
    nlohmann::ordered_json toJson() const;
};
