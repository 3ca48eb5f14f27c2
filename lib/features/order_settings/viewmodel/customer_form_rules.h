#pragma once
// The rules of the customer forms, apart from the screens: which fields a save still needs, how a tax-authority
// reply fills the form, how the collected values become the customer record sent to the server, and how a
// stored customer fills the edit form.
//
// The collected values are a map from field id to text. A key that is missing or holds null has no value; so
// has a text that is empty once blanks are trimmed, for the check (a field typed into and emptied again is not
// filled).

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

#include "app_export.h"
#include "customer_model.h"

namespace customer_rules {

// The kinds of customer the forms know; anything but "company" is a person.
inline const QString kCompany = QStringLiteral("company");
inline const QString kIndividual = QStringLiteral("individual");

// The text under `key`, or none when the key is missing or holds something other than a text or a number.
APP_EXPORT std::optional<QString> formValue(const QVariantMap &values, const QString &key);

// The ids of the required fields that hold no value, in the form's order: the kind's own required fields,
// then, once any text field of the address holds a value, the address's required fields.
APP_EXPORT QStringList missingFields(const QVariantMap &values, const QString &kind);

// A street text from the tax authority split into the street and its number at the last blank: the street
// keeps the blank at its end ("Panepistimiou 10" -> "Panepistimiou ", "10"); one word is all street.
struct StreetParts {
    QString addressName;
    QString streetNo;
};
APP_EXPORT StreetParts splitStreet(const QString &text);

// The form values a tax-authority reply gives: VAT number, tax office, activity, city, postal code, the street
// split, the company name (trade name, else registered name); for a person also last and first name from a
// registered name of two parts parted by two blanks.
APP_EXPORT QVariantMap aadeFormValues(const AadeInfoModel &info, const QString &kind);

// The record saved for the collected values. `update` keeps the form's "id" (an edit), otherwise the server
// gives a new one. A company carries its invoice data; an address goes with the record only when street and
// number are both filled.
APP_EXPORT CustomerModel buildCustomer(const QVariantMap &values, const QString &kind, bool update);

// The values the edit form starts from for a stored customer; a value the customer lacks is left out.
APP_EXPORT QVariantMap customerFormValues(const CustomerModel &customer);

// The country the country field starts on: the stored one when the list has it, else "Greece".
APP_EXPORT QString initialCountry(const QVariantMap &values);

// The takeaway call name of a linked customer: a company's last name (its company name), a person's last
// name, a blank and first name.
APP_EXPORT QString callName(const CustomerModel &customer);

// The name a search row shows: first name, last name and company name joined by single blanks, an absent part
// left empty.
APP_EXPORT QString rowName(const CustomerModel &customer);

} // namespace customer_rules
