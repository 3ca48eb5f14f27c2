#pragma once
// The customer forms of the order actions (create, edit and link a customer) are drawn from these descriptions
// rather than from fixed screen code: two sections of fields, each field naming the key under which the form
// collects its value, how it is drawn, its label and whether it must be filled.

#include "json_helpers.h"

#include <QString>

#include <optional>
#include <vector>

struct APP_EXPORT FormChildModel {
    QString label; // in the language in force when the description was built
    QString type;  // "textfield", "selectField" (a choice from countryList()) or "checkbox"
    QString id;    // the key of the field's value among the collected values
    bool isRequired = false;
    std::optional<QString> value; // a preset value

    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT FormSectionModel {
    QString sectionTitle;
    std::vector<FormChildModel> children; // in display order

    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT CustomerFormModel {
    QString formType; // "individual" or "company"
    std::vector<FormSectionModel> sections; // in display order

    nlohmann::ordered_json toJson() const;
};

struct APP_EXPORT CountryModel {
    QString name;

    nlohmann::ordered_json toJson() const;
};

// One field's value as a form reports it to the screen that owns the collected values.
struct APP_EXPORT KeyValueModel {
    QString key; // a field id
    QString value;

    nlohmann::ordered_json toJson() const;
};

// A fresh description of a private customer's form, labelled in the current language.
APP_EXPORT CustomerFormModel individualFormData();
// A fresh description of a company's form, labelled in the current language.
APP_EXPORT CustomerFormModel companyFormData();

// The countries the country field offers, in display order; built once and the same for the whole run.
APP_EXPORT const std::vector<CountryModel> &countryList();
