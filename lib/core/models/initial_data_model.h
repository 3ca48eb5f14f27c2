#pragma once
// The branch's reference data that "Initialize" returns after sign-in, its element records, the user
// settings of the sign-in reply, and the plate-order label of the table plan.
//
// Unless noted, a field is written always (null when unset); lists of records only when they are set.

#include <functional>

#include "json_helpers.h"

// One label in one language.
struct APP_EXPORT LanguageTextModel {
    std::optional<qint64> language{}; // a LanguagesModel::value
    std::optional<QString> text{};

    static std::optional<LanguageTextModel> fromJson(const nlohmann::json &json);

    static std::optional<LanguageTextModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// One branch setting; the user settings of the sign-in reply have the same shape.
struct APP_EXPORT SettingsModel {
    std::optional<QString> key{};
    std::optional<QString> value{}; // always a text, numbers included
    std::optional<bool> isEditable{};
    std::optional<QString> settingCategory{};
    std::optional<QString> settingType{};
    std::optional<bool> allowNullValue{};
    std::optional<std::vector<QString>> possibleValues{};

    static std::optional<SettingsModel> fromJson(const nlohmann::json &json);

    static std::optional<SettingsModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

using UserSettingsModel = SettingsModel;

struct APP_EXPORT BranchSettingsModel {
    std::optional<QString> settingCategory{};
    std::optional<std::vector<SettingsModel>> settings{};

    static std::optional<BranchSettingsModel> fromJson(const nlohmann::json &json);

    static std::optional<BranchSettingsModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// For a language, `key` is its code and `value` its id, sent with requests.
struct APP_EXPORT LanguagesModel {
    std::optional<QString> key{};
    std::optional<qint64> value{};
    std::optional<std::vector<LanguageTextModel>> text{};

    static std::optional<LanguagesModel> fromJson(const nlohmann::json &json);

    static std::optional<LanguagesModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT CurrencyModel {
    std::optional<QString> key{};
    std::optional<qint64> value{};
    std::optional<std::vector<LanguageTextModel>> text{};

    static std::optional<CurrencyModel> fromJson(const nlohmann::json &json);

    static std::optional<CurrencyModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT TableStatusModel {
    std::optional<QString> key{};
    std::optional<qint64> value{};
    std::optional<std::vector<LanguageTextModel>> text{};

    static std::optional<TableStatusModel> fromJson(const nlohmann::json &json);

    static std::optional<TableStatusModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// Value 1 takeaway, 2 dine-in.
struct APP_EXPORT OrderOriginsModel {
    std::optional<QString> key{};
    std::optional<qint64> value{};
    std::optional<std::vector<LanguageTextModel>> text{};
    std::optional<bool> isDefault{};
    std::optional<QString> defaultOrderTypeId{};

    static std::optional<OrderOriginsModel> fromJson(const nlohmann::json &json);

    static std::optional<OrderOriginsModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT OrderTypesModel {
    std::optional<QString> id{};
    std::optional<std::vector<LanguageTextModel>> text{};
    std::optional<qint64> value{};
    std::optional<QString> defaultPaymentTypeId{}; // written only when set

    static std::optional<OrderTypesModel> fromJson(const nlohmann::json &json);

    static std::optional<OrderTypesModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// A course; `value` is the plate-order number that order lines carry.
struct APP_EXPORT PlateOrdersModel {
    std::optional<QString> id{};
    std::optional<qint64> value{};
    std::optional<std::vector<LanguageTextModel>> text{};
    std::optional<qint64> sortOrder{};

    static std::optional<PlateOrdersModel> fromJson(const nlohmann::json &json);

    static std::optional<PlateOrdersModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT PaymentTypeModel {
    std::optional<QString> id{};
    std::optional<QString> key{};
    std::optional<qint64> value{};
    std::optional<std::vector<LanguageTextModel>> text{};
    std::optional<bool> isDefault{};
    std::optional<qint64> sortOrder{};
    std::optional<QString> defaultOrderTypeId{};
    bool isCreditCard = false;
    bool allowChange = false;

    static std::optional<PaymentTypeModel> fromJson(const nlohmann::json &json);

    static std::optional<PaymentTypeModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT InitialDataModel {
    std::optional<std::vector<BranchSettingsModel>> branchSettings{};
    std::optional<std::vector<LanguagesModel>> languages{};
    std::optional<std::vector<TableStatusModel>> tableStatus{};
    std::optional<std::vector<QString>> settings{};
    std::optional<std::vector<QString>> settingCategories{};
    std::optional<std::vector<QString>> settingType{};
    std::optional<std::vector<PaymentTypeModel>> paymentType{};
    std::optional<std::vector<CurrencyModel>> currency{};
    std::optional<std::vector<PlateOrdersModel>> plateOrders{};
    std::optional<std::vector<OrderTypesModel>> orderTypes{};
    std::optional<std::vector<OrderOriginsModel>> orderOrigins{};
    std::optional<bool> addNumberOfPersonsMandatory{};

    static std::optional<InitialDataModel> fromJson(const nlohmann::json &json);

    static std::optional<InitialDataModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// The label of a plate-order number in the given initial data: the first text of the first plate order with
// that value, whatever its language; the number itself when none matches. A matching plate order without
// labels (or whose first label has no text) gives the number as well.
APP_EXPORT QString plateOrderLabel(const InitialDataModel *initialData, qint64 plateOrderNumber);

// Where plateOrder() takes the initial data from: the application store installs its reader at start-up.
using InitialDataSource = std::function<std::optional<InitialDataModel>()>;
APP_EXPORT void setInitialDataSource(InitialDataSource source);

// The label the table plan shows for a plate-order number. It reads the initial data once, at the first
// call after they were loaded, and keeps that copy for the rest of the run.
APP_EXPORT QString plateOrder(qint64 plateOrderNumber);
