#pragma once
// A customer linked to orders, with its addresses and, for a company, its invoice data.
//
// Required fields always hold a value; a customer reply that lacks one (or holds null there) is not a
// customer: fromJson fails, and so does the order, receipt or summary that carries it.

#include "json_helpers.h"

struct APP_EXPORT CustomerAddressModel {
    std::optional<QString> id{};
    std::optional<QString> streetNo{};    // "" when missing
    std::optional<QString> addressName{}; // the street; "" when missing
    std::optional<QString> zipCode{};     // "" when missing
    std::optional<QString> area{};        // "" when missing
    std::optional<QString> city{};        // "" when missing
    std::optional<QString> country{};     // "" when missing
    std::optional<QString> addressPhone{}; // "" when missing
    std::optional<QString> title{};       // "" when missing
    std::optional<QString> floor{};       // "" when missing
    std::optional<QString> bell{};        // "" when missing
    double latitude = 0.0;
    double longtitude = 0.0; // the server's spelling
    std::optional<QString> createdByBranchId{};
    bool isPrimary = false; // required
    bool active = false;    // required
    std::optional<bool> deleted{};

    static std::optional<CustomerAddressModel> fromJson(const nlohmann::json &json);

    static std::optional<CustomerAddressModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT CustomerInvoiceInfoModel {
    std::optional<QString> id{};
    QString companyName{}; // required; "" when missing
    std::optional<QString> companyName2{}; // "" when missing
    std::optional<QString> afm{};          // the VAT number; "" when missing
    std::optional<QString> doy{};          // the tax office; "" when missing
    std::optional<QString> profession{};   // "" when missing
    CustomerAddressModel address{};        // required
    std::optional<QString> notes{};        // "" when missing

    static std::optional<CustomerInvoiceInfoModel> fromJson(const nlohmann::json &json);

    static std::optional<CustomerInvoiceInfoModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT CustomerModel {
    std::optional<QString> id{};
    std::optional<QString> firstName{}; // "" when missing
    QString lastName{};                 // required; "" when missing
    std::optional<QString> phone{};
    std::optional<QString> mobile{};
    std::optional<QString> email{};
    std::optional<QString> customerGroupId{};
    std::optional<QString> membershipCardNumber{};
    bool isCompany = false; // required
    QString notes{};          // required
    std::optional<QString> createdByBranchId{};
    bool active = false;     // required
    bool hasInvoice = false; // false when missing
    std::optional<CustomerInvoiceInfoModel> customerInvoiceInfo{};
    std::optional<std::vector<CustomerAddressModel>> customerAddresses{};

    static std::optional<CustomerModel> fromJson(const nlohmann::json &json);

    static std::optional<CustomerModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};

// The tax authority's data for one VAT number, from which the customer form is filled.
struct APP_EXPORT AadeInfoModel {
    std::optional<QString> onomasia{};        // the registered name
    std::optional<QString> commercialTitle{}; // the trade name
    QString streetNo{};                       // required: street and number in one text
    qint64 zipCode = 0;                     // required
    QString city{};                           // required
    QString afm{};                            // required
    QString doy{};                            // required
    QString profession{};                     // required

    static std::optional<AadeInfoModel> fromJson(const nlohmann::json &json);

    static std::optional<AadeInfoModel> fromJson(const Json::FastValue &json);
    nlohmann::ordered_json toJson() const;
};
