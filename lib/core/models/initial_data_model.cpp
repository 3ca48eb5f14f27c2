/*
 * Converts the branch's reference data between JSON and its records, and looks up the label of a
 * plate-order number in it. Each record type has a filler shared by its two fromJson overloads,
 * and InitialDataModel gathers the lists of these records. The lookup runs on one process-wide
 * snapshot: setInitialDataSource installs the reader, and plateOrder calls it until it yields
 * data, then answers from the kept copy through plateOrderLabel. The source has to be installed
 * before plateOrder can give anything but the plain number.
 */
#include "initial_data_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
constexpr auto fillLanguageTextModel = [](LanguageTextModel &r, const auto &j) {
        r.language = readInt(j, "Language");
        r.text = readText(j, "Text");
};
} // namespace

std::optional<LanguageTextModel> LanguageTextModel::fromJson(const nlohmann::json &json) { return readObject<LanguageTextModel>(json, fillLanguageTextModel); }
std::optional<LanguageTextModel> LanguageTextModel::fromJson(const FastValue &json) { return readObject<LanguageTextModel>(json, fillLanguageTextModel); }

nlohmann::ordered_json LanguageTextModel::toJson() const {
    auto o = object();
    put(o, "Language", language);
    put(o, "Text", text);
    return o;
}

namespace {
// UserSettingsModel is an alias of this type, so a key changed here changes how user settings are
// read too. No read is wrapped in required(), unlike in the discount records, so an unset result
// is stored as it is.
constexpr auto fillSettingsModel = [](SettingsModel &r, const auto &j) {
        r.key = readText(j, "Key");
        r.value = readText(j, "Value");
        r.isEditable = readBool(j, "IsEditable");
        r.settingCategory = readText(j, "SettingCategory");
        r.settingType = readText(j, "SettingType");
        r.allowNullValue = readBool(j, "AllowNullValue");
        r.possibleValues = readTextList(j, "PossibleValues");
};
} // namespace

std::optional<SettingsModel> SettingsModel::fromJson(const nlohmann::json &json) { return readObject<SettingsModel>(json, fillSettingsModel); }
std::optional<SettingsModel> SettingsModel::fromJson(const FastValue &json) { return readObject<SettingsModel>(json, fillSettingsModel); }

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

namespace {
// The category stands both on the group and on each setting inside it; the two are read
// independently and are not compared.
constexpr auto fillBranchSettingsModel = [](BranchSettingsModel &r, const auto &j) {
        r.settingCategory = readText(j, "SettingCategory");
        r.settings = readList<SettingsModel>(j, "Settings");
};
} // namespace

std::optional<BranchSettingsModel> BranchSettingsModel::fromJson(const nlohmann::json &json) { return readObject<BranchSettingsModel>(json, fillBranchSettingsModel); }
std::optional<BranchSettingsModel> BranchSettingsModel::fromJson(const FastValue &json) { return readObject<BranchSettingsModel>(json, fillBranchSettingsModel); }

nlohmann::ordered_json BranchSettingsModel::toJson() const {
    auto o = object();
    put(o, "SettingCategory", settingCategory);
    putIfSet(o, "Settings", settings);
    return o;
}

namespace {

// Languages, currencies and table statuses share one shape.
template <class T, class Value>
std::optional<T> readKeyValueText(const Value &json) {
    // The record types have no common base, so the template relies only on the member names key,
    // value and text. A type with further fields cannot use it, since the filler is fixed here and
    // the record is returned complete.
    return readObject<T>(json, [](T &r, const auto &j) {
        r.key = readText(j, "Key");
        r.value = readInt(j, "Value");
        r.text = readList<LanguageTextModel>(j, "Text");
    });
}

// T is deduced from the argument, so each toJson just passes *this; the keys must stay the same as
// those in readKeyValueText.
template <class T>
nlohmann::ordered_json writeKeyValueText(const T &r) {
    auto o = object();
    put(o, "Key", r.key);
    put(o, "Value", r.value);
    putIfSet(o, "Text", r.text);
    return o;
}

} // namespace

// The type has to be named here, because it appears only in the return type and cannot be deduced
// from the JSON value.
std::optional<LanguagesModel> LanguagesModel::fromJson(const nlohmann::json &json) {
    return readKeyValueText<LanguagesModel>(json);
}

std::optional<LanguagesModel> LanguagesModel::fromJson(const FastValue &json) {
    return readKeyValueText<LanguagesModel>(json);
}
nlohmann::ordered_json LanguagesModel::toJson() const { return writeKeyValueText(*this); }

std::optional<CurrencyModel> CurrencyModel::fromJson(const nlohmann::json &json) {
    return readKeyValueText<CurrencyModel>(json);
}

std::optional<CurrencyModel> CurrencyModel::fromJson(const FastValue &json) {
    return readKeyValueText<CurrencyModel>(json);
}
nlohmann::ordered_json CurrencyModel::toJson() const { return writeKeyValueText(*this); }

std::optional<TableStatusModel> TableStatusModel::fromJson(const nlohmann::json &json) {
    return readKeyValueText<TableStatusModel>(json);
}

std::optional<TableStatusModel> TableStatusModel::fromJson(const FastValue &json) {
    return readKeyValueText<TableStatusModel>(json);
}
nlohmann::ordered_json TableStatusModel::toJson() const { return writeKeyValueText(*this); }

namespace {
// Has the key, value and text of the shared shape plus two fields of its own, hence a separate
// filler instead of readKeyValueText.
constexpr auto fillOrderOriginsModel = [](OrderOriginsModel &r, const auto &j) {
        r.key = readText(j, "Key");
        r.value = readInt(j, "Value");
        r.text = readList<LanguageTextModel>(j, "Text");
        r.isDefault = readBool(j, "IsDefault");
        r.defaultOrderTypeId = readText(j, "DefaultOrderTypeId");
};
} // namespace

std::optional<OrderOriginsModel> OrderOriginsModel::fromJson(const nlohmann::json &json) { return readObject<OrderOriginsModel>(json, fillOrderOriginsModel); }
std::optional<OrderOriginsModel> OrderOriginsModel::fromJson(const FastValue &json) { return readObject<OrderOriginsModel>(json, fillOrderOriginsModel); }

nlohmann::ordered_json OrderOriginsModel::toJson() const {
    auto o = object();
    put(o, "Key", key);
    put(o, "Value", value);
    put(o, "IsDefault", isDefault);
    put(o, "DefaultOrderTypeId", defaultOrderTypeId);
    putIfSet(o, "Text", text);
    return o;
}

namespace {
// Order types carry an Id but no Key, so they do not fit the shared key, value and text shape
// either.
constexpr auto fillOrderTypesModel = [](OrderTypesModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.text = readList<LanguageTextModel>(j, "Text");
        r.value = readInt(j, "Value");
        r.defaultPaymentTypeId = readText(j, "DefaultPaymentTypeId");
};
} // namespace

std::optional<OrderTypesModel> OrderTypesModel::fromJson(const nlohmann::json &json) { return readObject<OrderTypesModel>(json, fillOrderTypesModel); }
std::optional<OrderTypesModel> OrderTypesModel::fromJson(const FastValue &json) { return readObject<OrderTypesModel>(json, fillOrderTypesModel); }

nlohmann::ordered_json OrderTypesModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "Value", value);
    // Unlike the other single fields in these records, this one is left out when unset instead of
    // being written as null.
    putIfSet(o, "DefaultPaymentTypeId", defaultPaymentTypeId);
    putIfSet(o, "Text", text);
    return o;
}

namespace {
// SortOrder is only stored: nothing here sorts by it, and plateOrderLabel walks the list in the
// order it is held.
constexpr auto fillPlateOrdersModel = [](PlateOrdersModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.value = readInt(j, "Value");
        r.text = readList<LanguageTextModel>(j, "Text");
        r.sortOrder = readInt(j, "SortOrder");
};
} // namespace

std::optional<PlateOrdersModel> PlateOrdersModel::fromJson(const nlohmann::json &json) { return readObject<PlateOrdersModel>(json, fillPlateOrdersModel); }
std::optional<PlateOrdersModel> PlateOrdersModel::fromJson(const FastValue &json) { return readObject<PlateOrdersModel>(json, fillPlateOrdersModel); }

nlohmann::ordered_json PlateOrdersModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "Value", value);
    putIfSet(o, "Text", text);
    put(o, "SortOrder", sortOrder);
    return o;
}

namespace {
constexpr auto fillPaymentTypeModel = [](PaymentTypeModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.key = readText(j, "Key");
        r.value = readInt(j, "Value");
        r.text = readList<LanguageTextModel>(j, "Text");
        r.isDefault = readBool(j, "IsDefault");
        r.sortOrder = readInt(j, "SortOrder");
        r.defaultOrderTypeId = readText(j, "DefaultOrderTypeId");
        // These two flags are plain bools, so "unset" is lost on reading: a payment type without
        // IsCreditCard becomes false and is written back as false. IsDefault above stays optional
        // and keeps the difference.
        r.isCreditCard = readBool(j, "IsCreditCard").value_or(false);
        r.allowChange = readBool(j, "AllowChange").value_or(false);
};
} // namespace

std::optional<PaymentTypeModel> PaymentTypeModel::fromJson(const nlohmann::json &json) { return readObject<PaymentTypeModel>(json, fillPaymentTypeModel); }
std::optional<PaymentTypeModel> PaymentTypeModel::fromJson(const FastValue &json) { return readObject<PaymentTypeModel>(json, fillPaymentTypeModel); }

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

namespace {
// The records above come together here. Every list stays optional, so code using one must test
// that it is set before going through it, as plateOrderLabel does with plateOrders.
constexpr auto fillInitialDataModel = [](InitialDataModel &r, const auto &j) {
        r.branchSettings = readList<BranchSettingsModel>(j, "BranchSettings");
        r.languages = readList<LanguagesModel>(j, "Languages");
        r.tableStatus = readList<TableStatusModel>(j, "TableStatus");
        // These are plain texts; the setting records with keys and values are inside
        // BranchSettings.
        r.settings = readTextList(j, "Settings");
        r.settingCategories = readTextList(j, "SettingCategories");
        r.settingType = readTextList(j, "SettingType");
        r.paymentType = readList<PaymentTypeModel>(j, "PaymentType");
        r.currency = readList<CurrencyModel>(j, "Currency");
        r.plateOrders = readList<PlateOrdersModel>(j, "PlateOrders");
        r.orderTypes = readList<OrderTypesModel>(j, "OrderTypes");
        r.orderOrigins = readList<OrderOriginsModel>(j, "OrderOrigins");
        r.addNumberOfPersonsMandatory = readBool(j, "AddNumberOfPersonsMandatory");
};
} // namespace

std::optional<InitialDataModel> InitialDataModel::fromJson(const nlohmann::json &json) { return readObject<InitialDataModel>(json, fillInitialDataModel); }
std::optional<InitialDataModel> InitialDataModel::fromJson(const FastValue &json) { return readObject<InitialDataModel>(json, fillInitialDataModel); }

nlohmann::ordered_json InitialDataModel::toJson() const {
    auto o = object();
    putIfSet(o, "BranchSettings", branchSettings);
    putIfSet(o, "Languages", languages);
    putIfSet(o, "TableStatus", tableStatus);
    // The three text lists go through put and so appear even when unset, whereas the record lists
    // around them go through putIfSet.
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

// Works only on the data passed in and does not touch the snapshot. A null pointer or an unset
// plate-order list goes straight to the number at the end.
QString plateOrderLabel(const InitialDataModel *initialData, qint64 plateOrderNumber) {
    if (initialData && initialData->plateOrders) {
        for (const PlateOrdersModel &plate : *initialData->plateOrders) {
            // An unset value compares unequal to any number, so a plate order without one is
            // skipped, even when 0 is looked for.
            if (plate.value != plateOrderNumber)
                continue;
            // The order of the tests matters: front() may be called only on a list that is set and
            // not empty, and its text read only when set. A text that is set but empty is returned
            // as it is.
            if (plate.text && !plate.text->empty() && plate.text->front().text)
                return *plate.text->front().text;
            // The first match decides. If two plate orders have value 2 and the first has no
            // label, the result is "2", even if the second has one.
            break;
        }
    }
    return QString::number(plateOrderNumber);
}

namespace {

// Unset data means that nothing has been loaded yet, which is what makes plateOrder ask the source
// again.
struct PlateOrderSnapshot {
    InitialDataSource source;
    std::optional<InitialDataModel> data;
};

// Returns a reference, so setInitialDataSource and plateOrder work on the same object; a copy
// would lose the loaded data after each call.
PlateOrderSnapshot &snapshot() {
    // Built at the first call, so it also exists for a source installed while other static objects
    // are still being constructed.
    static PlateOrderSnapshot s;
    return s;
}

} // namespace

// Does not call the source; the first read waits for plateOrder. An empty function is accepted and
// leaves plateOrder with plain numbers.
void setInitialDataSource(InitialDataSource source) {
    snapshot().source = std::move(source);
    // Drops the copy taken from the previous source; otherwise plateOrder would keep giving its
    // labels and never call the new one.
    snapshot().data.reset();
}

// Once data is held the source is no longer called, so later changes behind it do not show until
// setInitialDataSource clears the copy. While the source returns nothing, each call asks it again
// and 3 gives "3".
QString plateOrder(qint64 plateOrderNumber) {
    auto &s = snapshot();
    // Not latched while nothing is loaded, so a call before sign-in does not blank the labels for the run.
    if (!s.data && s.source)
        s.data = s.source();
    // Passes the address of the kept copy, so the reference data is not copied for each label;
    // null stands for "nothing loaded" and gives the number.
    return plateOrderLabel(s.data ? &*s.data : nullptr, plateOrderNumber);
}
