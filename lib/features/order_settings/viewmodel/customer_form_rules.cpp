/*
 * Converts between the flat map of form values and the customer record, in both directions, and
 * checks what a save still needs. Reading goes through formValue(), which turns every usable entry
 * into text, so the other functions deal only with text or nothing. customerFormValues() fills the
 * map from a stored customer and aadeFormValues() from a tax-authority reply; missingFields()
 * checks it and buildCustomer() makes the record. The field ids are the contract between them: an
 * id renamed in one place must be renamed in all, and in the form definitions.
 */
#include "customer_form_rules.h"

#include "customer_form.h"

namespace customer_rules {

namespace {
const QString kGreece = QStringLiteral("Greece");

// Blanks alone do not count as a value here, although formValue() returns them unchanged.
bool hasValue(const QVariantMap &values, const QString &key) {
    const auto value = formValue(values, key);
    return value && !value->trimmed().isEmpty();
}

// The value under `key`, or "" when there is none.
QString text(const QVariantMap &values, const QString &key) { return formValue(values, key).value_or(QStringLiteral("")); }

// The address section is the same in both forms; the person form's is the reference.
const FormSectionModel &addressSection() {
    // Copied once at first use. It relies on the address being the second section of the person
    // form, just as missingFields() relies on the first section holding the kind's own fields.
    static const FormSectionModel section = individualFormData().sections.at(1);
    return section;
}

// An unset value leaves its key out, so formValue() later reports none; a value that is set but
// empty is still written.
void putIfSet(QVariantMap &values, const char *key, const std::optional<QString> &value) {
    if (value) values.insert(QString::fromLatin1(key), *value);
}
} // namespace

std::optional<QString> formValue(const QVariantMap &values, const QString &key) {
    const auto it = values.constFind(key);
    if (it == values.constEnd() || !it->isValid() || it->isNull()) return std::nullopt;
    const int type = it->typeId();
    if (type == QMetaType::QString) return it->toString();
    // Numbers and booleans become text, 12 as "12" and true as "true"; the latter lets a boolean
    // hasInvoice pass the text comparison in buildCustomer(). Other types, such as lists, count as
    // no value.
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Double || type == QMetaType::Bool)
        return it->toString();
    return std::nullopt;
}

QStringList missingFields(const QVariantMap &values, const QString &kind) {
    QStringList missing;
    const CustomerFormModel form = kind == kCompany ? companyFormData() : individualFormData();
    for (const FormChildModel &child : form.sections.at(0).children)
        if (child.isRequired && !hasValue(values, child.id)) missing << child.id;

    // An untouched address is optional, but one filled text field makes all its required fields
    // due. A select field does not start an address, so an option chosen there alone does not
    // block the save.
    bool addressStarted = false;
    for (const FormChildModel &child : addressSection().children)
        if (child.type != QLatin1String("selectField") && hasValue(values, child.id)) addressStarted = true;
    if (addressStarted)
        for (const FormChildModel &child : addressSection().children)
            if (child.isRequired && !hasValue(values, child.id)) missing << child.id;
    return missing;
}

StreetParts splitStreet(const QString &text) {
    // The last blank is used so that a street of several words stays whole: "Agiou Ioannou 12"
    // gives "Agiou Ioannou " and "12".
    const int blank = text.lastIndexOf(QLatin1Char(' '));
    if (blank < 0) return {text, QStringLiteral("")};
    return {text.left(blank + 1), text.mid(blank + 1)};
}

QVariantMap aadeFormValues(const AadeInfoModel &info, const QString &kind) {
    QVariantMap values;
    values.insert(QStringLiteral("afm"), info.afm);
    values.insert(QStringLiteral("doy"), info.doy);
    values.insert(QStringLiteral("profession"), info.profession);
    values.insert(QStringLiteral("city"), info.city);
    QString company;
    // An empty trade name is treated like a missing one and falls through to the registered name;
    // with neither the company name is empty.
    if (info.commercialTitle && !info.commercialTitle->isEmpty())
        company = *info.commercialTitle;
    else if (info.onomasia)
        company = *info.onomasia;
    values.insert(QStringLiteral("companyName"), company);
    values.insert(QStringLiteral("zipCode"), QString::number(info.zipCode));
    const StreetParts street = splitStreet(info.streetNo);
    values.insert(QStringLiteral("streetNo"), street.streetNo);
    values.insert(QStringLiteral("addressName"), street.addressName);
    if (kind == kIndividual && info.onomasia) {
        // The separator is exactly two blanks: "LAST  FIRST" gives "LAST" and "FIRST". A name with
        // single blanks stays one part and leaves both fields out of the result; parts after the
        // second are not used.
        const QStringList parts = info.onomasia->split(QStringLiteral("  "));
        if (parts.size() >= 2) {
            values.insert(QStringLiteral("lastName"), parts.at(0));
            values.insert(QStringLiteral("firstName"), parts.at(1));
        }
    }
    return values;
}

CustomerModel buildCustomer(const QVariantMap &values, const QString &kind, bool update) {
    const bool company = kind == kCompany;
    // Kept as optionals because the two tests below differ: the country needs both keys to be
    // present, while the address is attached only when both texts are also non-empty.
    const auto streetNo = formValue(values, QStringLiteral("streetNo"));
    const auto addressName = formValue(values, QStringLiteral("addressName"));

    CustomerAddressModel address;
    address.id = text(values, QStringLiteral("addressId"));
    address.streetNo = text(values, QStringLiteral("streetNo"));
    address.addressName = text(values, QStringLiteral("addressName"));
    address.zipCode = text(values, QStringLiteral("zipCode"));
    address.area = text(values, QStringLiteral("area"));
    address.city = text(values, QStringLiteral("city"));
    address.addressPhone = text(values, QStringLiteral("addressPhone"));
    address.title = text(values, QStringLiteral("title"));
    address.floor = text(values, QStringLiteral("floor"));
    address.bell = text(values, QStringLiteral("bell"));
    address.country = streetNo && addressName ? text(values, QStringLiteral("country")) : QStringLiteral("");
    address.latitude = 0.0;
    address.longtitude = 0.0;
    address.createdByBranchId = QStringLiteral("");
    address.isPrimary = true;
    address.active = true;
    address.deleted = false;
    const bool hasAddress = streetNo && !streetNo->isEmpty() && addressName && !addressName->isEmpty();

    CustomerModel customer;
    // For a new customer the id stays unset, even if the map holds one.
    if (update) customer.id = formValue(values, QStringLiteral("id"));
    customer.firstName = text(values, QStringLiteral("firstName"));
    // A lastName key wins even when its text is empty. The company name steps in only when the key
    // is missing, and callName() then shows it for a company.
    if (const auto last = formValue(values, QStringLiteral("lastName")))
        customer.lastName = *last;
    else
        customer.lastName = company ? text(values, QStringLiteral("companyName")) : QStringLiteral("");
    customer.phone = text(values, QStringLiteral("phone"));
    customer.mobile = text(values, QStringLiteral("mobile"));
    customer.email = text(values, QStringLiteral("email"));
    customer.membershipCardNumber = text(values, QStringLiteral("membershipCardNumber"));
    customer.isCompany = company;
    customer.notes = text(values, QStringLiteral("notes"));
    customer.active = true;
    // Only the exact text "true" switches this on; a missing value or any other text means false.
    customer.hasInvoice = formValue(values, QStringLiteral("hasInvoice")) == QStringLiteral("true");
    if (company) {
        CustomerInvoiceInfoModel invoice;
        invoice.companyName = text(values, QStringLiteral("companyName"));
        invoice.afm = text(values, QStringLiteral("afm"));
        invoice.doy = text(values, QStringLiteral("doy"));
        invoice.profession = text(values, QStringLiteral("profession"));
        invoice.notes = text(values, QStringLiteral("notes"));
        // The invoice gets the address in any case, even when street or number is empty and the
        // customer's own address list stays unset.
        invoice.address = address;
        customer.customerInvoiceInfo = std::move(invoice);
    }
    if (hasAddress) customer.customerAddresses = std::vector<CustomerAddressModel>{address};
    return customer;
}

QVariantMap customerFormValues(const CustomerModel &c) {
    QVariantMap values;
    putIfSet(values, "id", c.id);
    putIfSet(values, "email", c.email);
    putIfSet(values, "membershipCardNumber", c.membershipCardNumber);
    values.insert(QStringLiteral("notes"), c.notes);
    putIfSet(values, "firstName", c.firstName);
    values.insert(QStringLiteral("lastName"), c.lastName);
    putIfSet(values, "phone", c.phone);
    putIfSet(values, "mobile", c.mobile);
    // Flags travel as the texts "true" and "false", the form in which buildCustomer() reads
    // hasInvoice back.
    values.insert(QStringLiteral("hasInvoice"), c.hasInvoice ? QStringLiteral("true") : QStringLiteral("false"));
    values.insert(QStringLiteral("isCompany"), c.isCompany ? QStringLiteral("true") : QStringLiteral("false"));
    if (const auto &invoice = c.customerInvoiceInfo) {
        values.insert(QStringLiteral("companyName"), invoice->companyName);
        putIfSet(values, "afm", invoice->afm);
        putIfSet(values, "doy", invoice->doy);
        putIfSet(values, "profession", invoice->profession);
    }
    if (c.customerAddresses && !c.customerAddresses->empty()) {
        // The form has room for one address, so only the first of the list is shown. Its id goes
        // along as "addressId", apart from the customer's "id", and buildCustomer() puts it back
        // on the address.
        const CustomerAddressModel &a = c.customerAddresses->front();
        putIfSet(values, "addressId", a.id);
        putIfSet(values, "streetNo", a.streetNo);
        putIfSet(values, "addressName", a.addressName);
        putIfSet(values, "zipCode", a.zipCode);
        putIfSet(values, "area", a.area);
        putIfSet(values, "city", a.city);
        putIfSet(values, "country", a.country);
        putIfSet(values, "addressPhone", a.addressPhone);
        putIfSet(values, "title", a.title);
        putIfSet(values, "floor", a.floor);
        putIfSet(values, "bell", a.bell);
        // 0.0 stands for no coordinate and is left out. The 15 digits matter: the default of 6
        // would shorten 37.9838096 to 37.9838.
        if (a.latitude != 0.0) values.insert(QStringLiteral("latitude"), QString::number(a.latitude, 'g', 15));
        if (a.longtitude != 0.0) values.insert(QStringLiteral("longtitude"), QString::number(a.longtitude, 'g', 15));
    }
    return values;
}

QString initialCountry(const QVariantMap &values) {
    const auto stored = formValue(values, QStringLiteral("country"));
    // The name must match an entry of the list exactly, including upper and lower case; a missing,
    // empty or unlisted name ends at the default.
    if (stored && !stored->isEmpty())
        for (const CountryModel &country : countryList())
            if (country.name == *stored) return *stored;
    return kGreece;
}

QString callName(const CustomerModel &customer) {
    if (customer.isCompany) return customer.lastName;
    return customer.lastName + QLatin1Char(' ') + customer.firstName.value_or(QString());
}

// The two blanks stay whatever is absent: last name and company name "X" without a first name give
// " X X".
QString rowName(const CustomerModel &customer) {
    const QString company = customer.customerInvoiceInfo ? customer.customerInvoiceInfo->companyName : QString();
    return customer.firstName.value_or(QString()) + QLatin1Char(' ') + customer.lastName + QLatin1Char(' ') + company;
}

} // namespace customer_rules
