/*
 * Writes a language entry as a JSON object whose keys keep this order.
 */
#include "language_list_model.h"

nlohmann::ordered_json LanguageListModel::toJson() const {
    nlohmann::ordered_json j = Json::object();
    Json::put(j, "id", id);
    Json::put(j, "code", code);
    Json::put(j, "name", name);
    Json::put(j, "label", label);
    return j;
}
