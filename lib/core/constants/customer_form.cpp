/*
 * Describes the two customer forms as data and writes them as JSON, next to a fixed list of
 * countries. Each form is put together from field() entries and a shared address section, with
 * labels read from the current language at the time of the call, so a form already built keeps its
 * texts when the language changes. Writing goes from the form down to its sections and their
 * fields, each level calling toJson() of the next. The country names do not pass through the
 * language texts.
 */
#include "customer_form.h"

#include "lang.h"

namespace {

// Takes the id first, whereas FormChildModel starts with the label and has the id third. Both are
// QStrings, so swapping them would still compile. The value starts out absent, and the type is a
// plain text field unless the caller names another.
FormChildModel field(const QString &id, const QString &label, bool isRequired, const char *type = "textfield")
{
    return FormChildModel{label, QString::fromLatin1(type), id, isRequired, std::nullopt};
}

// The same nine fields close both forms; only the section's title differs.
FormSectionModel addressSection(const QString &title)
{
    const Lang &lang = Lang::current();
    // Street, postal code and city are required, the other six fields are not. Since both forms
    // share this section, changing an id or a required flag here changes both. The ids are fixed
    // and independent of the language; only the labels are translated.
    return FormSectionModel{title,
                            {
                                field("title", lang.customer_address_title(), false),
                                field("addressName", lang.customer_address_street(), true),
                                field("streetNo", lang.customer_address_street_number(), false),
                                field("zipCode", lang.customer_address_postalcode(), true),
                                field("area", lang.customer_address_area(), false),
                                field("city", lang.customer_address_city(), true),
                                field("country", lang.customer_address_country(), false, "selectField"),
                                field("floor", lang.customer_address_floor(), false),
                                field("bell", lang.customer_address_bell(), false),
                            }};
}

// The e-mail label is the same in every language.
const QString kEmailLabel = QStringLiteral("EMAIL");

} // namespace

// Ordered JSON keeps the keys in the order they are assigned here, where the plain json type would
// sort them by name.
nlohmann::ordered_json FormChildModel::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["label"] = Json::value(label);
    json["type"] = Json::value(type);
    json["id"] = Json::value(id);
    json["isRequired"] = isRequired;
    // The key is written even when there is no value: a new zipCode field gives isRequired true
    // and value null. The null is wrapped in a JSON object type so that both branches of the
    // conditional have a common type.
    json["value"] = value ? Json::value(*value) : nlohmann::ordered_json(nullptr);
    return json;
}

nlohmann::ordered_json FormSectionModel::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["sectionTitle"] = Json::value(sectionTitle);
    // Set before the loop so that a section without fields writes an empty array and not null or a
    // missing key.
    json["children"] = nlohmann::ordered_json::array();
    for (const FormChildModel &child : children)
        json["children"].push_back(child.toJson());
    return json;
}

nlohmann::ordered_json CustomerFormModel::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["formType"] = Json::value(formType);
    // As with the fields of a section, a form without sections still writes an empty array.
    json["sections"] = nlohmann::ordered_json::array();
    // Sections and their fields come out in vector order, so the order in the form functions is
    // also the order in the JSON.
    for (const FormSectionModel &section : sections)
        json["sections"].push_back(section.toJson());
    return json;
}

// Wraps the name in an object instead of writing a bare text, so a reader has to look under
// "name".
nlohmann::ordered_json CountryModel::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["name"] = Json::value(name);
    return json;
}

// Here too both keys are assigned in every case, key before value.
nlohmann::ordered_json KeyValueModel::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["key"] = Json::value(key);
    json["value"] = Json::value(value);
    return json;
}

// Builds a new form on each call, so a caller can fill in values without affecting later forms. It
// has 7 personal and 9 address fields, 16 in all, of which 5 are required: last name, mobile,
// street, postal code and city. The phone stays optional because the mobile is the number asked
// for.
CustomerFormModel individualFormData()
{
    // One reference serves all labels of this section; addressSection() asks for the current
    // language itself.
    const Lang &lang = Lang::current();
    return CustomerFormModel{
        QStringLiteral("individual"),
        {
            FormSectionModel{lang.customer_info(),
                             {
                                 field("firstName", lang.customer_first_name(), false),
                                 field("lastName", lang.customer_last_name(), true),
                                 field("phone", lang.customer_phone(), false),
                                 field("mobile", lang.customer_mobile(), true),
                                 field("email", kEmailLabel, false),
                                 field("membershipCardNumber", lang.customer_member_card(), false),
                                 field("notes", lang.customer_comments(), false),
                             }},
            addressSection(lang.customer_address()),
        }};
}

// Differs from the individual form in more than its first fields: the last name is optional, and
// there is no mobile or membership card. With 10 company and 9 address fields it has 19, of which
// 7 are required: company name, afm, doy, profession and the three of the address.
CustomerFormModel companyFormData()
{
    const Lang &lang = Lang::current();
    // hasInvoice is the one checkbox; like the text fields it starts without a value, so it is
    // written as null and not as false until something sets it.
    return CustomerFormModel{
        QStringLiteral("company"),
        {
            FormSectionModel{lang.customer_company_info(),
                             {
                                 field("hasInvoice", lang.customer_invoice(), false, "checkbox"),
                                 field("companyName", lang.customer_company_name(), true),
                                 field("afm", lang.customer_company_vat(), true),
                                 field("doy", lang.customer_company_tax_office(), true),
                                 field("profession", lang.customer_company_activity(), true),
                                 field("firstName", lang.customer_first_name(), false),
                                 field("lastName", lang.customer_last_name(), false),
                                 field("phone", lang.customer_phone(), false),
                                 field("email", kEmailLabel, false),
                                 field("notes", lang.customer_comments(), false),
                             }},
            addressSection(lang.customer_company_address()),
        }};
}

// Returns a reference to a list that is built on the first call and lives until the program ends,
// so callers can hold on to it and repeated calls copy nothing. Being const, it is shared by all
// callers unchanged.
const std::vector<CountryModel> &countryList()
{
    // Alphabetical but for "Reunion" and "South Georgia and the South Sandwich Islands", as the form shows them.
    static const std::vector<CountryModel> countries = [] {
        // The order written here is the order returned, since nothing sorts it later; a new name
        // has to be put in its place by hand. Some names contain commas, such as "Bolivia,
        // Plurinational State of", so the list cannot be joined with commas and split again.
        static const char *const names[] = {
            "Afghanistan", "Aland Islands", "Albania", "Algeria", "American Samoa", "Andorra", "Angola", "Anguilla",
            "Antarctica", "Antigua and Barbuda", "Argentina", "Armenia", "Aruba", "Australia", "Austria", "Azerbaijan",
            "Bahamas", "Bahrain", "Bangladesh", "Barbados", "Belarus", "Belgium", "Belize", "Benin", "Bermuda", "Bhutan",
            "Bolivia, Plurinational State of", "Bosnia and Herzegovina", "Botswana", "Brazil",
            "British Indian Ocean Territory", "Brunei Darussalam", "Bulgaria", "Burkina Faso", "Burundi", "Cambodia",
            "Cameroon", "Canada", "Cape Verde", "Cayman Islands", "Central African Republic", "Chad", "Chile", "China",
            "Christmas Island", "Cocos (Keeling) Islands", "Colombia", "Comoros", "Congo",
            "Congo, The Democratic Republic of the Congo", "Cook Islands", "Costa Rica", "Cote d'Ivoire", "Croatia", "Cuba",
            "Cyprus", "Czech Republic", "Denmark", "Djibouti", "Dominica", "Dominican Republic", "Ecuador", "Egypt",
            "El Salvador", "Equatorial Guinea", "Eritrea", "Estonia", "Ethiopia", "Falkland Islands (Malvinas)",
            "Faroe Islands", "Fiji", "Finland", "France", "French Guiana", "French Polynesia", "Gabon", "Gambia", "Georgia",
            "Germany", "Ghana", "Gibraltar", "Greece", "Greenland", "Grenada", "Guadeloupe", "Guam", "Guatemala",
            "Guernsey", "Guinea", "Guinea-Bissau", "Guyana", "Haiti", "Holy See (Vatican City State)", "Honduras",
            "Hong Kong", "Hungary", "Iceland", "India", "Indonesia", "Iran, Islamic Republic of Persian Gulf", "Iraq",
            "Ireland", "Isle of Man", "Israel", "Italy", "Jamaica", "Japan", "Jersey", "Jordan", "Kazakhstan", "Kenya",
            "Kiribati", "Korea, Democratic People's Republic of Korea", "Korea, Republic of South Korea", "Kuwait",
            "Kyrgyzstan", "Laos", "Latvia", "Lebanon", "Lesotho", "Liberia", "Libyan Arab Jamahiriya", "Liechtenstein",
            "Lithuania", "Luxembourg", "Macao", "Macedonia", "Madagascar", "Malawi", "Malaysia", "Maldives", "Mali",
            "Malta", "Marshall Islands", "Martinique", "Mauritania", "Mauritius", "Mayotte", "Mexico",
            "Micronesia, Federated States of Micronesia", "Moldova", "Monaco", "Mongolia", "Montenegro", "Montserrat",
            "Morocco", "Mozambique", "Myanmar", "Namibia", "Nauru", "Nepal", "Netherlands", "Netherlands Antilles",
            "New Caledonia", "New Zealand", "Nicaragua", "Niger", "Nigeria", "Niue", "Norfolk Island",
            "Northern Mariana Islands", "Norway", "Oman", "Pakistan", "Palau", "Palestinian Territory, Occupied", "Panama",
            "Papua New Guinea", "Paraguay", "Peru", "Philippines", "Pitcairn", "Poland", "Portugal", "Puerto Rico", "Qatar",
            "Romania", "Russia", "Rwanda", "Reunion", "Saint Barthelemy", "Saint Helena, Ascension and Tristan Da Cunha",
            "Saint Kitts and Nevis", "Saint Lucia", "Saint Martin", "Saint Pierre and Miquelon",
            "Saint Vincent and the Grenadines", "Samoa", "San Marino", "Sao Tome and Principe", "Saudi Arabia", "Senegal",
            "Serbia", "Seychelles", "Sierra Leone", "Singapore", "Slovakia", "Slovenia", "Solomon Islands", "Somalia",
            "South Africa", "South Sudan", "South Georgia and the South Sandwich Islands", "Spain", "Sri Lanka", "Sudan",
            "Suriname", "Svalbard and Jan Mayen", "Swaziland", "Sweden", "Switzerland", "Syrian Arab Republic", "Taiwan",
            "Tajikistan", "Tanzania, United Republic of Tanzania", "Thailand", "Timor-Leste", "Togo", "Tokelau", "Tonga",
            "Trinidad and Tobago", "Tunisia", "Turkey", "Turkmenistan", "Turks and Caicos Islands", "Tuvalu", "Uganda",
            "Ukraine", "United Arab Emirates", "United Kingdom", "United States", "Uruguay", "Uzbekistan", "Vanuatu",
            "Venezuela, Bolivarian Republic of Venezuela", "Vietnam", "Virgin Islands, British", "Virgin Islands, U.S.",
            "Wallis and Futuna", "Yemen", "Zambia", "Zimbabwe",
        };
        std::vector<CountryModel> list;
        // The size comes from the array itself, so adding a name needs no count to be updated, and
        // the vector allocates once.
        list.reserve(std::size(names));
        for (const char *name : names)
            list.push_back(CountryModel{QString::fromUtf8(name)});
        return list;
    }();
    return countries;
}
