#include "tax_machine_printer_model.h"

using namespace Json;

std::optional<PrintTaskModel> PrintTaskModel::fromJson(const nlohmann::json &json) {
    return readObject<PrintTaskModel>(json, [](PrintTaskModel &, const nlohmann::json &) {});
}

std::optional<TaxMachinePrinterModel> TaxMachinePrinterModel::fromJson(const nlohmann::json &json) {
    return readObject<TaxMachinePrinterModel>(json, [](TaxMachinePrinterModel &r, const nlohmann::json &j) {
        r.id = readText(j, "Id");
        r.text = readText(j, "Text");
        r.isDefault = readBool(j, "IsDefault");
        r.fiscalText = readText(j, "FiscalText");
        r.printTasks = readList<PrintTaskModel>(j, "PrintTasks");
    });
}
