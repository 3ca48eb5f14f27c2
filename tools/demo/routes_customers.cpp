// The sample restaurant's customer book: search by name, phone or company name (case and accents aside),
// the tax authority's data for two sample VAT numbers, save (a new customer or an update, a duplicate mobile
// or VAT number refused) and linking a customer to a table's order. The book lives in "customers", keyed by
// id, where the receipts' change into an invoice finds the customer too.
#include <QString>
#include <QUuid>

#include "demo_backend.h"

using nlohmann::json;

namespace {
// A missing key, a null and a value of another type all come back as an empty text, and so does a
// parent that is no object. The callers read that as "not given", which spares them checks of
// their own.
std::string str(const json &o, const char *key) {
    if (!o.is_object()) return {};
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

ScriptedReply refused(const char *code, int status = 400) { return ScriptedReply::json({{"ErrorCode", code}}, status); }

json address(const char *id, const char *street, const char *number, const char *zip, const char *city) {
    return {{"Id", id}, {"AddressName", street}, {"StreetNo", number}, {"ZipCode", zip}, {"Area", ""},
            {"City", city}, {"Country", "Greece"}, {"AddressPhone", ""}, {"Title", ""}, {"Floor", ""}, {"Bell", ""},
            {"Latitude", 0.0}, {"Longtitude", 0.0}, {"IsPrimary", true}, {"Active", true}, {"Deleted", false}};
}

// A private customer without address or invoice data; those keys are absent, not empty, so readers
// test with contains() first.
json person(const char *id, const char *first, const char *last, const char *mobile, const char *phone) {
    return {{"Id", id}, {"FirstName", first}, {"LastName", last}, {"Phone", phone}, {"Mobile", mobile},
            {"Email", ""}, {"MembershipCardNumber", ""}, {"IsCompany", false}, {"Notes", ""}, {"Active", true},
            {"HasInvoice", false}};
}

// Each record is stored under the same id that it carries in "Id"; Customer/Save keeps to this as
// well.
json book() {
    json customers = json::object();
    customers["cu-dimitra"] = person("cu-dimitra", "Dimitra", "Vlachou", "6944000001", "");
    customers["cu-giorgos"] = person("cu-giorgos", "Giorgos", "Nikolaou", "6944000002", "2101112222");
    json eleni = person("cu-eleni", "Ελένη", "Κωστοπούλου", "6944000003", "");
    eleni["CustomerAddresses"] = json::array({address("ca-eleni", "Ermou", "12", "10563", "Athens")});
    customers["cu-eleni"] = eleni;

    // One address in two roles: it is copied into the invoice data and into the customer's address
    // list under the same id.
    const json acmeAddress = address("ca-acme", "Panepistimiou", "10", "10671", "Athens");
    customers["cu-acme"] = {{"Id", "cu-acme"}, {"FirstName", "Acme"}, {"LastName", "S.A."}, {"Phone", "2101234567"},
                            {"Mobile", ""}, {"Email", "office@acme.example"}, {"MembershipCardNumber", ""},
                            {"IsCompany", true}, {"Notes", ""}, {"Active", true}, {"HasInvoice", true},
                            {"CustomerInvoiceInfo", {{"Id", "ci-acme"}, {"CompanyName", "Acme S.A."}, {"AFM", "099999999"},
                                                     {"DOY", "A Athens"}, {"Profession", "Trade"}, {"Notes", ""},
                                                     {"Address", acmeAddress}}},
                            {"CustomerAddresses", json::array({acmeAddress})}};
    customers["cu-platanos"] = {{"Id", "cu-platanos"}, {"FirstName", ""}, {"LastName", "Taverna Platanos"}, {"Phone", "2310555000"},
                                {"Mobile", ""}, {"Email", ""}, {"MembershipCardNumber", ""}, {"IsCompany", true},
                                {"Notes", ""}, {"Active", true}, {"HasInvoice", false},
                                {"CustomerInvoiceInfo", {{"Id", "ci-platanos"}, {"CompanyName", "Taverna Platanos"},
                                                         {"AFM", "088888888"}, {"DOY", "Thessaloniki"}, {"Profession", "Cafe"},
                                                         {"Notes", ""}, {"Address", {{"IsPrimary", true}, {"Active", true}}}}}};
    return customers;
}

// The tax authority's reply for the two sample VAT numbers: a company with a trade name, and a sole trader
// known only by a registered name (last and first name parted by two blanks).
std::optional<json> aade(const std::string &afm) {
    // The postcode is a number here but text in address(), so whoever copies this reply into a
    // customer has to convert it.
    if (afm == "094014201")
        return json{{"Onomasia", "ΘΑΛΑΣΣΑ ΕΣΤΙΑΤΟΡΙΑ ΑΕ"}, {"CommercialTitle", "THALASSA"}, {"StreetNo", "25ΗΣ ΜΑΡΤΙΟΥ 25"},
                    {"ZipCode", 10431}, {"City", "ΑΘΗΝΑ"}, {"AFM", afm}, {"DOY", "Α' ΑΘΗΝΩΝ"},
                    {"Profession", "ΥΠΗΡΕΣΙΕΣ ΕΣΤΙΑΤΟΡΙΟΥ"}};
    // The trade name is null, not missing, so the reader has to fall back to "Onomasia".
    if (afm == "123456783")
        return json{{"Onomasia", "ΠΑΠΑΔΑΚΗΣ  ΙΩΑΝΝΗΣ"}, {"CommercialTitle", nullptr}, {"StreetNo", "ΕΡΜΟΥ 12"},
                    {"ZipCode", 10563}, {"City", "ΑΘΗΝΑ"}, {"AFM", afm}, {"DOY", "Δ' ΑΘΗΝΩΝ"},
                    {"Profession", "ΚΑΦΕΤΕΡΙΑ"}};
    return std::nullopt;
}

// Lower case without accents, so that "ελενη" finds "Ελένη".
QString folded(const std::string &text) {
    // Decomposing splits "ώ" into "ω" and a combining accent, and the loop drops the accent. The
    // last step replaces the final "ς" by "σ": "Γιώργος" and "ΓΙΩΡΓΟΣ" both become "γιωργοσ". Both
    // sides of a comparison have to pass through here.
    const QString decomposed = QString::fromStdString(text).normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) out.append(c);
    return out.toLower().replace(QChar(0x03C2), QChar(0x03C3)); // final sigma
}

// The needle must already be folded, as only the customer's texts are folded here. An empty needle
// matches every customer, because the joined name holds at least a blank.
bool matches(const json &customer, const QString &needle) {
    const std::string first = str(customer, "FirstName");
    const std::string last = str(customer, "LastName");
    const std::string company = customer.contains("CustomerInvoiceInfo") ? str(customer["CustomerInvoiceInfo"], "CompanyName")
                                                                        : std::string();
    // The name is tried in both orders, so "Nikolaou Gi" finds the customer as well as "Giorgos
    // Ni". Any part of a text will do: "000002" finds him by his mobile.
    for (const std::string &hay : {first, last, first + " " + last, last + " " + first, str(customer, "Phone"),
                                   str(customer, "Mobile"), company})
        if (!hay.empty() && folded(hay).contains(needle)) return true;
    return false;
}

std::string vatOf(const json &customer) {
    return customer.contains("CustomerInvoiceInfo") ? str(customer["CustomerInvoiceInfo"], "AFM") : std::string();
}

// Another customer of the book with the same mobile or VAT number.
bool duplicate(const json &customers, const json &candidate, const std::string &ownId) {
    // Empty values are never compared. Otherwise two companies without a mobile, such as the two
    // in the book, would count as duplicates of each other.
    const std::string mobile = str(candidate, "Mobile");
    const std::string vat = vatOf(candidate);
    for (const auto &[id, c] : customers.items()) {
        // Lets a customer be saved again with its own mobile and VAT number. For a new customer
        // ownId is empty, so the whole book is compared.
        if (id == ownId) continue;
        if (!mobile.empty() && str(c, "Mobile") == mobile) return true;
        if (!vat.empty() && vatOf(c) == vat) return true;
    }
    return false;
}

const bool registered = DemoRoutes::add("customers", [](DemoBackend &b) {
    auto &s = b.server();
    json &customers = b.state()["customers"];
    // Indexing yields null when nothing was stored yet; contains() and the insertions below need
    // an object.
    if (!customers.is_object()) customers = json::object();
    // Held in a variable because items() only refers to its object; looping over a temporary would
    // leave the loop with a destroyed one.
    const json seeds = book();
    // Records already in the state win over the samples with the same id.
    for (const auto &[id, customer] : seeds.items())
        if (!customers.contains(id)) customers[id] = customer;

    s.onPrefix("GET", "Customer/GetByText/", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const QString needle = folded(r.lastSegment().toStdString());
        json list = json::array();
        // The object is ordered by key, so the matches come back sorted by customer id, not by
        // name.
        for (const auto &[id, c] : b.state()["customers"].items())
            if (matches(c, needle)) list.push_back(c);
        return ScriptedReply::json(list);
    });

    s.onPrefix("GET", "Aade/GetAadeInfo/", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const auto reply = aade(r.lastSegment().toStdString());
        return reply ? ScriptedReply::json(*reply) : refused("AfmNotFound", 404);
    });

    s.on("POST", "Customer/Save", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        json customer = r.json();
        // A last name is required unless "IsCompany" is true: {"FirstName": "Anna"} is refused.
        if (!customer.is_object() || (str(customer, "LastName").empty() && !customer.value("IsCompany", false)))
            return refused("BadRequest");
        json &customers = b.state()["customers"];
        std::string id = str(customer, "Id");
        // An id in the request means an update, so it has to exist already; new ids are given out
        // only below.
        if (!id.empty() && !customers.contains(id)) return refused("CustomerNotFound", 404);
        // Comes before the new id is made and before anything is stored, so a refused save leaves
        // the book unchanged.
        if (duplicate(customers, customer, id)) return refused("CustomerExists");
        // The first 8 characters of a UUID are hexadecimal digits, which gives ids of the form
        // "cu-1a2b3c4d".
        if (id.empty()) id = "cu-" + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toStdString();
        customer["Id"] = id;
        // The record is replaced as a whole: a field the request leaves out is gone afterwards.
        // Orders hold their own copy, made when the customer was assigned, which is why the loop
        // below has to refresh them.
        customers[id] = customer;
        // Orders carrying the customer show its new data.
        for (auto &[table, order] : b.state()["orders"].items())
            if (str(order, "CustomerId") == id) order["Customer"] = customer;
        // The reply includes the id, which is how the caller learns that of a new customer.
        return ScriptedReply::json(customer);
    });

    s.on("POST", "Customer/AssignCustomerToOrder", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        // The key must be present even to remove a customer, since an explicit null has that
        // meaning below and a forgotten key must not unlink anyone.
        if (!body.is_object() || !body.contains("CustomerId")) return refused("BadRequest");
        json &orders = b.state()["orders"];
        const std::string tableId = str(body, "TableId");
        // Orders are keyed by table. Comparing the order's id as well refuses a request meant for
        // an earlier order when the table has since received another.
        if (!orders.is_object() || !orders.contains(tableId) || str(orders[tableId], "Id") != str(body, "OrderId"))
            return refused("OrderNotFound", 404);
        json &order = orders[tableId];
        // Unlinking removes both keys; erasing one that is not there does nothing, so repeating
        // the request succeeds too.
        if (body["CustomerId"].is_null()) {
            order.erase("CustomerId");
            order.erase("Customer");
            return ScriptedReply::json(true);
        }
        const std::string customerId = str(body, "CustomerId");
        const json &customers = b.state()["customers"];
        // An id that is not text arrives here as an empty one and is not found either. The order
        // is still untouched at this point.
        if (!customers.contains(customerId)) return refused("CustomerNotFound", 404);
        order["CustomerId"] = customerId;
        // A copy of the record as it is now; later changes reach it through Customer/Save.
        order["Customer"] = customers[customerId];
        return ScriptedReply::json(true);
    });
});
} // namespace
