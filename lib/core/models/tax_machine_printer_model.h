#pragma once
// A printer of a tax device, offered when an order is placed.

#include "json_helpers.h"

// One print task of a printer. Nothing reads a task's content, so it keeps none.
struct APP_EXPORT PrintTaskModel {
    static std::optional<PrintTaskModel> fromJson(const nlohmann::json &json);
    static std::optional<PrintTaskModel> fromJson(const Json::FastValue &json);
};

struct APP_EXPORT TaxMachinePrinterModel {
    std::optional<QString> id{};
    std::optional<QString> text{}; // the printer's name
    std::optional<bool> isDefault{};
    std::optional<QString> fiscalText{}; // shown under the choice when not empty
    std::optional<std::vector<PrintTaskModel>> printTasks{};

    static std::optional<TaxMachinePrinterModel> fromJson(const nlohmann::json &json);

    static std::optional<TaxMachinePrinterModel> fromJson(const Json::FastValue &json);
};
