#pragma once
// A card terminal.

#include "json_helpers.h"

struct APP_EXPORT PosModel {
    std::optional<QString> id{};
    std::optional<QString> friendlyText{}; // the terminal's display name
    std::optional<QString> terminalId{};
    std::optional<QString> virtualTerminalId{};
    std::optional<qint64> statusId{};
    std::optional<qint64> bankId{};
    std::optional<bool> isAvailable{};
    std::optional<bool> isSoftPos{};
    std::optional<QString> machineId{}; // read from "machineId", written as "MachineId"

    static std::optional<PosModel> fromJson(const nlohmann::json &json);

    static std::optional<PosModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
