#include "initial_data_model.h"

using namespace Json;

std::optional<LanguageTextModel> LanguageTextModel::fromJson(const nlohmann::json &json) {
    return readObject<LanguageTextModel>(json, [](LanguageTextModel &r, const nlohmann::json &j) {
        r.language = readInt(j, "Language");
        r.text = readText(j, "Text");
    });
}

nlohmann::ordered_json LanguageTextModel::toJson() const {
    auto o = object();
    put(o, "Language", language);
    put(o, "Text", text);
    return o;
}

std::optional<SettingsModel> SettingsModel::fromJson(const nlohmann::json &json) {
    return readObject<SettingsModel>(json, [](SettingsModel &r, const nlohmann::json &j) {
        r.key = readText(j, "Key");
        r.value = readText(j, "Value");
        r.isEditable = readBool(j, "IsEditable");
        r.settingCategory = readText(j, "SettingCategory");
        r.settingType = readText(j, "SettingType");
        r.allowNullValue = readBool(j, "AllowNullValue");
        r.possibleValues = readTextList(j, "PossibleValues");
    });
}

nlohmann::ordered_json SettingsModel::toJson() const {
    auto o = object();
    put(o, "Key", key);
    put(o, "Value", value);
    put(o, "IsEditable", isEditable);
    put(o, "SettingCategory", settingCategory);
    put(o, "SettingType", settingType);
    put(o, "AllowNullValue", allowNullValue);
    put(o, "PossibleValues", possibleValues);
    return o;
}

std::optional<BranchSettingsModel> BranchSettingsModel::fromJson(const nlohmann::json &json) {
    return readObject<BranchSettingsModel>(json, [](BranchSettingsModel &r, const nlohmann::json &j) {
        r.settingCategory = readText(j, "SettingCategory");
        r.settings = readList<SettingsModel>(j, "Settings");
    });
}

nlohmann::ordered_json BranchSettingsModel::toJson() const {
    auto o = object();
    put(o, "SettingCategory", settingCategory);
    putIfSet(o, "Settings", settings);
    return o;
}

namespace {

// Languages, currencies and table statuses share one shape.
template <class T>
std::optional<T> readKeyValueText(const nlohmann::json &json) {
    return readObject<T>(json, [](T &r, const nlohmann::json &j) {
        r.key = readText(j, "Key");
        r.value = readInt(j, "Value");
        r.text = readList<LanguageTextModel>(j, "Text");
    });
}

template <class T>
nlohmann::ordered_json writeKeyValueText(const T &r) {
    auto o = object();
    put(o, "Key", r.key);
    put(o, "Value", r.value);
    putIfSet(o, "Text", r.text);
    return o;
}

} // namespace

std::optional<LanguagesModel> LanguagesModel::fromJson(const nlohmann::json &json) {
    return readKeyValueText<LanguagesModel>(json);
}
nlohmann::ordered_json LanguagesModel::toJson() const { return writeKeyValueText(*this); }

std::optional<CurrencyModel> CurrencyModel::fromJson(const nlohmann::json &json) {
    return readKeyValueText<CurrencyModel>(json);
}
nlohmann::ordered_json CurrencyModel::toJson() const { return writeKeyValueText(*this); }

std::optional<TableStatusModel> TableStatusModel::fromJson(const nlohmann::json &json) {
    return readKeyValueText<TableStatusModel>(json);
}
nlohmann::ordered_json TableStatusModel::toJson() const { return writeKeyValueText(*this); }

std::optional<OrderOriginsModel> OrderOriginsModel::fromJson(const nlohmann::json &json) {
    return readObject<OrderOriginsModel>(json, [](OrderOriginsModel &r, const nlohmann::json &j) {
        r.key = readText(j, "Key");
        r.value = readInt(j, "Value");
        r.text = readList<LanguageTextModel>(j, "Text");
        r.isDefault = readBool(j, "IsDefault");
        r.defaultOrderTypeId = readText(j, "DefaultOrderTypeId");
    });
}

nlohmann::ordered_json OrderOriginsModel::toJson() const {
    auto o = object();
    put(o, "Key", key);
    put(o, "Value", value);
    put(o, "IsDefault", isDefault);
    put(o, "DefaultOrderTypeId", defaultOrderTypeId);
    putIfSet(o, "Text", text);
    return o;
}

std::optional<OrderTypesModel> OrderTypesModel::fromJson(const nlohmann::json &json) {
    return readObject<OrderTypesModel>(json, [](OrderTypesModel &r, const nlohmann::json &j) {
        r.id = readText(j, "Id");
        r.text = readList<LanguageTextModel>(j, "Text");
        r.value = readInt(j, "Value");
        r.defaultPaymentTypeId = readText(j, "DefaultPaymentTypeId");
    });
}

nlohmann::ordered_json OrderTypesModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "Value", value);
    putIfSet(o, "DefaultPaymentTypeId", defaultPaymentTypeId);
    putIfSet(o, "Text", text);
    return o;
}

std::optional<PlateOrdersModel> PlateOrdersModel::fromJson(const nlohmann::json &json) {
    return readObject<PlateOrdersModel>(json, [](PlateOrdersModel &r, const nlohmann::json &j) {
        r.id = readText(j, "Id");
        r.value = readInt(j, "Value");
        r.text = readList<LanguageTextModel>(j, "Text");
        r.sortOrder = readInt(j, "SortOrder");
    });
}

nlohmann::ordered_json PlateOrdersModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "Value", value);
    putIfSet(o, "Text", text);
    put(o, "SortOrder", sortOrder);
    return o;
}

std::optional<PaymentTypeModel> PaymentTypeModel::fromJson(const nlohmann::json &json) {
    return readObject<PaymentTypeModel>(json, [](PaymentTypeModel &r, const nlohmann::json &j) {
        r.id = readText(j, "Id");
        r.key = readText(j, "Key");
        r.value = readInt(j, "Value");
        r.text = readList<LanguageTextModel>(j, "Text");
        r.isDefault = readBool(j, "IsDefault");
        r.sortOrder = readInt(j, "SortOrder");
        r.defaultOrderTypeId = readText(j, "DefaultOrderTypeId");
        r.isCreditCard = readBool(j, "IsCreditCard").value_or(false);
        r.allowChange = readBool(j, "AllowChange").value_or(false);
    });
}

nlohmann::ordered_json PaymentTypeModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "Key", key);
    put(o, "Value", value);
    putIfSet(o, "Text", text);
    put(o, "IsDefault", isDefault);
    put(o, "SortOrder", sortOrder);
    put(o, "DefaultOrderTypeId", defaultOrderTypeId);
    put(o, "IsCreditCard", isCreditCard);
    put(o, "AllowChange", allowChange);
    return o;
}

std::optional<InitialDataModel> InitialDataModel::fromJson(const nlohmann::json &json) {
    return readObject<InitialDataModel>(json, [](InitialDataModel &r, const nlohmann::json &j) {
        r.branchSettings = readList<BranchSettingsModel>(j, "BranchSettings");
        r.languages = readList<LanguagesModel>(j, "Languages");
        r.tableStatus = readList<TableStatusModel>(j, "TableStatus");
        r.settings = readTextList(j, "Settings");
        r.settingCategories = readTextList(j, "SettingCategories");
        r.settingType = readTextList(j, "SettingType");
        r.paymentType = readList<PaymentTypeModel>(j, "PaymentType");
        r.currency = readList<CurrencyModel>(j, "Currency");
        r.plateOrders = readList<PlateOrdersModel>(j, "PlateOrders");
        r.orderTypes = readList<OrderTypesModel>(j, "OrderTypes");
        r.orderOrigins = readList<OrderOriginsModel>(j, "OrderOrigins");
        r.addNumberOfPersonsMandatory = readBool(j, "AddNumberOfPersonsMandatory");
    });
}

nlohmann::ordered_json InitialDataModel::toJson() const {
    auto o = object();
    putIfSet(o, "BranchSettings", branchSettings);
    putIfSet(o, "Languages", languages);
    putIfSet(o, "TableStatus", tableStatus);
    put(o, "Settings", settings);
    put(o, "SettingCategories", settingCategories);
    put(o, "SettingType", settingType);
    putIfSet(o, "PaymentType", paymentType);
    putIfSet(o, "Currency", currency);
    putIfSet(o, "PlateOrders", plateOrders);
    putIfSet(o, "OrderTypes", orderTypes);
    putIfSet(o, "OrderOrigins", orderOrigins);
    put(o, "AddNumberOfPersonsMandatory", addNumberOfPersonsMandatory);
    return o;
}

QString plateOrderLabel(const InitialDataModel *initialData, qint64 plateOrderNumber) {
    if (initialData && initialData->plateOrders) {
        for (const PlateOrdersModel &plate : *initialData->plateOrders) {
            if (plate.value != plateOrderNumber)
                continue;
            if (plate.text && !plate.text->empty() && plate.text->front().text)
                return *plate.text->front().text;
            break;
        }
    }
    return QString::number(plateOrderNumber);
}

namespace {

struct PlateOrderSnapshot {
    InitialDataSource source;
    std::optional<InitialDataModel> data;
};

PlateOrderSnapshot &snapshot() {
    static PlateOrderSnapshot s;
    return s;
}

} // namespace

void setInitialDataSource(InitialDataSource source) {
    snapshot().source = std::move(source);
    snapshot().data.reset();
}

QString plateOrder(qint64 plateOrderNumber) {
    auto &s = snapshot();
    // Not latched while nothing is loaded, so a call before sign-in does not blank the labels for the run.
    if (!s.data && s.source)
        s.data = s.source();
    return plateOrderLabel(s.data ? &*s.data : nullptr, plateOrderNumber);
}
