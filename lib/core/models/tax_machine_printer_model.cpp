/*
 * Reads the printers of a tax device from JSON; nothing here writes them back. One filler serves
 * both parsers and reads a printer's tasks as a list of empty records, so only their number is
 * kept.
 */
#include "tax_machine_printer_model.h"

#include "json_fast.h"

using namespace Json;

std::optional<PrintTaskModel> PrintTaskModel::fromJson(const nlohmann::json &json) {
    // The filler is empty, so no key of a task is looked at and readObject alone decides whether
    // the value counts as one.
    return readObject<PrintTaskModel>(json, [](PrintTaskModel &, const auto &) {});
}

std::optional<PrintTaskModel> PrintTaskModel::fromJson(const FastValue &json) {
    return readObject<PrintTaskModel>(json, [](PrintTaskModel &, const auto &) {});
}

namespace {
constexpr auto fillTaxMachinePrinterModel = [](TaxMachinePrinterModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.text = readText(j, "Text");
        r.isDefault = readBool(j, "IsDefault");
        r.fiscalText = readText(j, "FiscalText");
        r.printTasks = readList<PrintTaskModel>(j, "PrintTasks");
};
} // namespace

std::optional<TaxMachinePrinterModel> TaxMachinePrinterModel::fromJson(const nlohmann::json &json) { return readObject<TaxMachinePrinterModel>(json, fillTaxMachinePrinterModel); }
std::optional<TaxMachinePrinterModel> TaxMachinePrinterModel::fromJson(const FastValue &json) { return readObject<TaxMachinePrinterModel>(json, fillTaxMachinePrinterModel); }
