/*
 * Converts a record of five optional flags to and from JSON and hands the flags to QML. Both
 * fromJson overloads do the same five reads, one for each JSON representation, and toJson writes
 * the same keys back. A new flag therefore needs a line in both readers and in toJson, plus a
 * getter built on flagVariant for QML.
 */
#include "app_settings_model.h"

#include "json_fast.h"

namespace {

// Tests whether the optional holds a value, not whether that value is true: a stored false gives a
// valid QVariant holding false, while an empty optional gives an invalid QVariant.
QVariant flagVariant(const std::optional<bool> &field) { return field ? QVariant(*field) : QVariant(); }

} // namespace

std::optional<AppSettingsModel> AppSettingsModel::fromJson(const nlohmann::json &json) {
    return Json::readObject<AppSettingsModel>(json, [](AppSettingsModel &m, const auto &j) {
        m.autoAdd = Json::readBool(j, "autoAdd");
        m.paymentRedirect = Json::readBool(j, "paymentRedirect");
        m.placeOrderRedirectToCategories = Json::readBool(j, "placeOrderRedirectToCategories");
        m.enablePartialPayment = Json::readBool(j, "enablePartialPayment");
        m.selectInvoicePrinter = Json::readBool(j, "selectInvoicePrinter");
    });
}

std::optional<AppSettingsModel> AppSettingsModel::fromJson(const Json::FastValue &json) {
    return Json::readObject<AppSettingsModel>(json, [](AppSettingsModel &m, const auto &j) {
        m.autoAdd = Json::readBool(j, "autoAdd");
        m.paymentRedirect = Json::readBool(j, "paymentRedirect");
        m.placeOrderRedirectToCategories = Json::readBool(j, "placeOrderRedirectToCategories");
        m.enablePartialPayment = Json::readBool(j, "enablePartialPayment");
        m.selectInvoicePrinter = Json::readBool(j, "selectInvoicePrinter");
    });
}

nlohmann::ordered_json AppSettingsModel::toJson() const {
    // ordered_json keeps insertion order, so the order of the put calls below is the key order of
    // the output.
    nlohmann::ordered_json j = Json::object();
    Json::put(j, "autoAdd", autoAdd);
    Json::put(j, "paymentRedirect", paymentRedirect);
    Json::put(j, "placeOrderRedirectToCategories", placeOrderRedirectToCategories);
    Json::put(j, "enablePartialPayment", enablePartialPayment);
    Json::put(j, "selectInvoicePrinter", selectInvoicePrinter);
    return j;
}

QVariant AppSettingsModel::qmlAutoAdd() const { return flagVariant(autoAdd); }
QVariant AppSettingsModel::qmlPaymentRedirect() const { return flagVariant(paymentRedirect); }
QVariant AppSettingsModel::qmlPlaceOrderRedirectToCategories() const { return flagVariant(placeOrderRedirectToCategories); }
QVariant AppSettingsModel::qmlEnablePartialPayment() const { return flagVariant(enablePartialPayment); }
QVariant AppSettingsModel::qmlSelectInvoicePrinter() const { return flagVariant(selectInvoicePrinter); }
