#pragma once
// The texts of one named thing (table, product, size, modifier ...) in one language.

#include "json_helpers.h"

struct APP_EXPORT TextModel {
    std::optional<QString> id{};
    std::optional<qint64> language{};
    std::optional<QString> text{};
    std::optional<QString> abbreviation{};
    std::optional<QString> shortDescription{};
    std::optional<QString> longDescription{};
    std::optional<QString> title{};
    std::optional<QString> allergens{};
    std::optional<QString> mayContain{};

    static std::optional<TextModel> fromJson(const nlohmann::json &json);

    static std::optional<TextModel> fromJson(const Json::FastValue &json);
    // "Id" and "Language" as null when unset; every other text as "" when unset (the server wants them).
    nlohmann::ordered_json toJson() const;
};
