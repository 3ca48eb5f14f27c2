/*
 * Writes the sign-in result as a JSON object; ordered_json keeps the keys in the order in which
 * they are added here.
 */
#include "auth_model.h"

nlohmann::ordered_json AuthModel::toJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    Json::append(json, "FullName", Json::value(fullName));
    Json::append(json, "branchName", Json::value(branchName));
    Json::append(json, "AccessToken", Json::value(accessToken));
    Json::append(json, "UserSettings", Json::value(userSettings));
    nlohmann::ordered_json rights = nlohmann::ordered_json::array();
    // The JSON library stores std::string, so each right goes in as UTF-8.
    for (const QString &right : userRights) rights.push_back(right.toStdString());
    Json::append(json, "UserRights", std::move(rights));
    return json;
}
