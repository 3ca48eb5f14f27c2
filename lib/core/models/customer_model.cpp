/*
 * Maps customers, their addresses, their invoice details and a separate company information record
 * between JSON and plain structs. Each struct has one filling lambda shared by its two fromJson
 * overloads, and a toJson that repeats the keys. The records nest: a customer can hold invoice
 * info and a list of addresses, and invoice info holds an address of its own. For each field the
 * lambda decides what an absent value means: left empty, replaced by a fallback, or passed to
 * required.
 */
#include "customer_model.h"

#include "json_fast.h"

using namespace Json;

namespace {
// Replaces a missing text with an empty QString, so afterwards the record can't tell an absent key
// from an empty one. Use readText directly where that difference matters.
QString textOrEmpty(const auto &j, const char *key) { return readText(j, key).value_or(QString()); }
} // namespace

namespace {
// Id and CreatedByBranchId stay optional, while the descriptive texts fall back to empty so that
// callers can use them without a check.
constexpr auto fillCustomerAddressModel = [](CustomerAddressModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.streetNo = textOrEmpty(j, "StreetNo");
        r.addressName = textOrEmpty(j, "AddressName");
        r.zipCode = textOrEmpty(j, "ZipCode");
        r.area = textOrEmpty(j, "Area");
        r.city = textOrEmpty(j, "City");
        r.country = textOrEmpty(j, "Country");
        r.addressPhone = textOrEmpty(j, "AddressPhone");
        r.title = textOrEmpty(j, "Title");
        r.floor = textOrEmpty(j, "Floor");
        r.bell = textOrEmpty(j, "Bell");
        // A missing coordinate becomes 0.0, and toJson then writes 0.0. An address without a
        // position thus looks the same as one at latitude 0, longitude 0.
        r.latitude = readReal(j, "Latitude").value_or(0.0);
        // The key must keep the same spelling here and in toJson; changing only one side would
        // make a written value come back as 0.0.
        r.longtitude = readReal(j, "Longtitude").value_or(0.0);
        r.createdByBranchId = readText(j, "CreatedByBranchId");
        // These two flags have no fallback, whereas Deleted below stays optional, so its absence
        // remains distinct from false.
        r.isPrimary = required(readBool(j, "IsPrimary"));
        r.active = required(readBool(j, "Active"));
        r.deleted = readBool(j, "Deleted");
};
} // namespace

std::optional<CustomerAddressModel> CustomerAddressModel::fromJson(const nlohmann::json &json) { return readObject<CustomerAddressModel>(json, fillCustomerAddressModel); }
std::optional<CustomerAddressModel> CustomerAddressModel::fromJson(const FastValue &json) { return readObject<CustomerAddressModel>(json, fillCustomerAddressModel); }

nlohmann::ordered_json CustomerAddressModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "StreetNo", streetNo);
    put(o, "AddressName", addressName);
    put(o, "ZipCode", zipCode);
    put(o, "Area", area);
    put(o, "City", city);
    put(o, "Country", country);
    put(o, "AddressPhone", addressPhone);
    put(o, "Title", title);
    put(o, "Floor", floor);
    put(o, "Bell", bell);
    put(o, "Latitude", latitude);
    put(o, "Longtitude", longtitude);
    put(o, "CreatedByBranchId", createdByBranchId);
    put(o, "IsPrimary", isPrimary);
    put(o, "Active", active);
    put(o, "Deleted", deleted);
    return o;
}

namespace {
constexpr auto fillCustomerInvoiceInfoModel = [](CustomerInvoiceInfoModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.companyName = textOrEmpty(j, "CompanyName");
        r.companyName2 = textOrEmpty(j, "CompanyName2");
        r.afm = textOrEmpty(j, "AFM");
        r.doy = textOrEmpty(j, "DOY");
        r.profession = textOrEmpty(j, "Profession");
        // The invoice address is a full CustomerAddressModel and is required here, unlike the
        // invoice info itself, which a customer may lack.
        r.address = required(readRecord<CustomerAddressModel>(j, "Address"));
        r.notes = textOrEmpty(j, "Notes");
};
} // namespace

std::optional<CustomerInvoiceInfoModel> CustomerInvoiceInfoModel::fromJson(const nlohmann::json &json) { return readObject<CustomerInvoiceInfoModel>(json, fillCustomerInvoiceInfoModel); }
std::optional<CustomerInvoiceInfoModel> CustomerInvoiceInfoModel::fromJson(const FastValue &json) { return readObject<CustomerInvoiceInfoModel>(json, fillCustomerInvoiceInfoModel); }

nlohmann::ordered_json CustomerInvoiceInfoModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "CompanyName", companyName);
    put(o, "CompanyName2", companyName2);
    put(o, "AFM", afm);
    put(o, "DOY", doy);
    put(o, "Profession", profession);
    put(o, "Address", address);
    put(o, "Notes", notes);
    return o;
}

namespace {
// Must stay below the address and invoice lambdas' types in meaning: it reads both as nested
// records.
constexpr auto fillCustomerModel = [](CustomerModel &r, const auto &j) {
        r.id = readText(j, "Id");
        r.firstName = textOrEmpty(j, "FirstName");
        r.lastName = textOrEmpty(j, "LastName");
        r.phone = readText(j, "Phone");
        r.mobile = readText(j, "Mobile");
        r.email = readText(j, "Email");
        r.customerGroupId = readText(j, "CustomerGroupId");
        r.membershipCardNumber = readText(j, "MembershipCardNumber");
        r.isCompany = required(readBool(j, "IsCompany"));
        // Notes goes through required here, while the invoice info's Notes falls back to an empty
        // text.
        r.notes = required(readText(j, "Notes"));
        r.createdByBranchId = readText(j, "CreatedByBranchId");
        r.active = required(readBool(j, "Active"));
        // The flag is read on its own and not derived from CustomerInvoiceInfo, so code that
        // changes one must keep the other in step. Without the key it becomes false, and toJson
        // then writes false.
        r.hasInvoice = readBool(j, "HasInvoice").value_or(false);
        r.customerInvoiceInfo = readRecord<CustomerInvoiceInfoModel>(j, "CustomerInvoiceInfo");
        r.customerAddresses = readList<CustomerAddressModel>(j, "CustomerAddresses");
};
} // namespace

std::optional<CustomerModel> CustomerModel::fromJson(const nlohmann::json &json) { return readObject<CustomerModel>(json, fillCustomerModel); }
std::optional<CustomerModel> CustomerModel::fromJson(const FastValue &json) { return readObject<CustomerModel>(json, fillCustomerModel); }

nlohmann::ordered_json CustomerModel::toJson() const {
    auto o = object();
    put(o, "Id", id);
    put(o, "FirstName", firstName);
    put(o, "LastName", lastName);
    put(o, "Phone", phone);
    put(o, "Mobile", mobile);
    put(o, "Email", email);
    put(o, "CustomerGroupId", customerGroupId);
    put(o, "MembershipCardNumber", membershipCardNumber);
    put(o, "IsCompany", isCompany);
    put(o, "Notes", notes);
    put(o, "CreatedByBranchId", createdByBranchId);
    put(o, "Active", active);
    put(o, "HasInvoice", hasInvoice);
    // The nested invoice info and address list use putIfSet, so they are written only when set;
    // the optional fields above go through put.
    putIfSet(o, "CustomerInvoiceInfo", customerInvoiceInfo);
    putIfSet(o, "CustomerAddresses", customerAddresses);
    return o;
}

namespace {
constexpr auto fillAadeInfoModel = [](AadeInfoModel &r, const auto &j) {
        r.onomasia = readText(j, "Onomasia");
        r.commercialTitle = readText(j, "CommercialTitle");
        r.streetNo = required(readText(j, "StreetNo"));
        // The postcode is an integer here but text in CustomerAddressModel, so copying it into an
        // address needs a conversion. A number can't hold leading zeros: 01234 would come out as
        // 1234.
        r.zipCode = required(readInt(j, "ZipCode"));
        r.city = required(readText(j, "City"));
        r.afm = required(readText(j, "AFM"));
        r.doy = required(readText(j, "DOY"));
        r.profession = required(readText(j, "Profession"));
};
} // namespace

std::optional<AadeInfoModel> AadeInfoModel::fromJson(const nlohmann::json &json) { return readObject<AadeInfoModel>(json, fillAadeInfoModel); }
std::optional<AadeInfoModel> AadeInfoModel::fromJson(const FastValue &json) { return readObject<AadeInfoModel>(json, fillAadeInfoModel); }

// Writes ZipCode as a number, matching the integer read above. Only Onomasia and CommercialTitle
// can be empty after reading, as the other six fields pass through required.
nlohmann::ordered_json AadeInfoModel::toJson() const {
    auto o = object();
    put(o, "Onomasia", onomasia);
    put(o, "CommercialTitle", commercialTitle);
    put(o, "StreetNo", streetNo);
    put(o, "ZipCode", zipCode);
    put(o, "City", city);
    put(o, "AFM", afm);
    put(o, "DOY", doy);
    put(o, "Profession", profession);
    return o;
}
