/*
 * Writes a notice as JSON, its int duration widened to qint64.
 */
#include "snack_message_model.h"

nlohmann::ordered_json SnackMessageModel::toJson() const {
    nlohmann::ordered_json j = Json::object();
    Json::put(j, "message", message);
    Json::put(j, "type", type);
    Json::put(j, "duration", qint64(duration));
    return j;
}
