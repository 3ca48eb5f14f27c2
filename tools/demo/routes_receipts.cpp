// The receipts of the sample restaurant: every payment leaves one; three of today and one of yesterday are
// there from the start (one of them an invoice with its customer, one cancelled). The list filters by day,
// origins, receipt types and payment types, newest first; a receipt can be reprinted, cancelled once (when
// its type allows it) and a retail receipt changed into an invoice for a customer.
//
// State kept in backend.state():
//   "receipts": every receipt in the form of its details ("Id", "ReceiptNumber", "DTstamp", "OrderOrigin",
//               "ReceiptType", "TableText", "Customer...", totals, "Canceled", "PaymentTypeHistories",
//               "Order"), plus "Reprints", how often it was printed again, and "tableId", the table it was
//               issued for, which "TableText" names in the reader's language
//   "receiptNumber": the last number issued
// It reads "customers" (id -> customer record) when the customer routes keep one.
#include <QDate>
#include <QDateTime>
#include <QUuid>
#include <cmath>

#include "demo_backend.h"

using nlohmann::json;

namespace {
// Rounds to cents, halves away from zero: 10 / 1.24 = 8.0645 becomes 8.06.
double round2(double v) { return std::round(v * 100.0) / 100.0; }

// A missing key, a null and a value of another type all read as "", and so does a lookup in
// something that is not an object. Callers can therefore test for empty() alone.
std::string str(const json &o, const char *key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Local time as fixed-width ISO text, for example "2024-05-07T09:15:00". The day filter compares
// its first characters and the sort compares it as plain text, so the format must keep year, month
// and day in front and zero-padded.
std::string stamp(int daysAgo, int hour, int minute) {
    const QDateTime at(QDate::currentDate().addDays(-daysAgo), QTime(hour, minute));
    return at.toString(Qt::ISODate).toStdString();
}

// Which types may be cancelled, and which changed into an invoice.
bool allowsCancel(int type) { return type == 1 || type == 3 || type == 5; }

// The type number is the index into the table, so the order of the names matters.
std::string typeText(int type) {
    static const char *names[] = {"Order Slip", "Retail Receipt", "Special Cancellation Document", "Invoice",
                                  "Cancellation Invoice", "Self-Delivery Receipt",
                                  "Self-Delivery Cancellation Document", "Return Receipt", "Credit Invoice",
                                  "Dispatch Note"};
    // The bounds follow the ten names above and must grow with them. A type outside 0 to 9 gets an
    // empty text instead of a read past the array.
    return type >= 0 && type <= 9 ? names[type] : "";
}

// Everything except 1 counts as dine in, including the 2 that readers fall back to when a receipt
// has no origin.
std::string originText(int origin) { return origin == 1 ? "Takeaway" : "Dine in"; }

// A payment entry for the seeded receipts, with the keys that the filter and the list row read
// from real payments. Each entry gets a random id, so the ids differ from one start to the next.
json history(const std::string &typeId, double amount, bool cancelled = false, bool partial = false) {
    return {{"Id", "pth-" + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toStdString()},
            {"PaymentTypeId", typeId},
            {"PaymentTypeText", typeId == "pt-card" ? "Card" : "Cash"},
            {"Amount", amount},
            {"TipAmount", 0},
            {"IsCancelled", cancelled},
            {"IsPartialPayment", partial}};
}

// The price is per unit: 2.5 with quantity 2 gives a line total of 5.0. Status 5 is what the
// payment routes set on a paid line.
json line(const std::string &id, const std::string &productId, double price, int quantity = 1) {
    return {{"Id", id}, {"ProductId", productId}, {"Quantity", quantity}, {"OrderProductStatus", 5},
            {"ProductPrice", price}, {"TotalProductsPrice", round2(price * quantity)}};
}

// Returns the list inside the backend's state, not a copy, and creates it empty when the key is
// absent or holds something else. Changes made through the reference are kept.
json &receipts(DemoBackend &b) {
    json &list = b.state()["receipts"];
    if (!list.is_array()) list = json::array();
    return list;
}

// The total includes 24 % VAT. The VAT is the total minus the already rounded net, so the two
// parts add up to the total again: 24.8 gives 20.00 and 4.80, and 10.0 gives 8.06 and 1.94. The
// receipt comes in by value, so the caller's object stays as it was.
json withTotals(json receipt, double total) {
    receipt["TotalPrice"] = total;
    receipt["TotalNetPrice"] = round2(total / 1.24);
    receipt["TotalVatPrice"] = round2(total - round2(total / 1.24));
    return receipt;
}

// A customer in the form the client reads it: every key its records require is present (a record missing
// one is not read at all, and the details would show the customer band empty).
json address(const std::string &id, const std::string &street, const std::string &number, const std::string &zip,
             const std::string &city) {
    return {{"Id", id}, {"StreetNo", number}, {"AddressName", street}, {"ZipCode", zip}, {"Area", ""}, {"City", city},
            {"Country", "GR"}, {"AddressPhone", ""}, {"Title", ""}, {"Floor", ""}, {"Bell", ""}, {"Latitude", 0.0},
            {"Longtitude", 0.0}, {"CreatedByBranchId", nullptr}, {"IsPrimary", true}, {"Active", true}, {"Deleted", false}};
}

json customerRecord(const std::string &id, const std::string &firstName, const std::string &lastName) {
    return {{"Id", id}, {"FirstName", firstName}, {"LastName", lastName}, {"Phone", nullptr}, {"Mobile", nullptr},
            {"Email", nullptr}, {"CustomerGroupId", nullptr}, {"MembershipCardNumber", nullptr}, {"IsCompany", false},
            {"Notes", ""}, {"CreatedByBranchId", nullptr}, {"Active", true}, {"HasInvoice", false}};
}

// Payments, lines and total of each seeded receipt are written by hand and have to agree. The
// stamps are computed once, when the list is built, so "today" means the day the demo was started.
json seeded() {
    json customer = customerRecord("cu-acme", "Acme", "S.A.");
    customer["Phone"] = "2101234567";
    customer["Email"] = "office@acme.example";
    customer["IsCompany"] = true;
    customer["HasInvoice"] = true;
    const json seat = address("ca-acme", "Panepistimiou", "10", "10671", "Athens");
    customer["CustomerInvoiceInfo"] = {{"Id", "ci-acme"}, {"CompanyName", "Acme S.A."}, {"CompanyName2", ""},
                                       {"AFM", "099999999"}, {"DOY", "A Athens"}, {"Profession", "Catering"},
                                       {"Address", seat}, {"Notes", ""}};
    customer["CustomerAddresses"] = json::array({seat});
    json list = json::array();
    list.push_back(withTotals({{"Id", "rc-seed-1"}, {"ReceiptNumber", 901}, {"DTstamp", stamp(0, 9, 15)}, {"OrderOrigin", 2},
                               {"ReceiptType", 1}, {"TableText", "H3"}, {"tableId", "hall-3"}, {"Canceled", false},
                               {"PaymentTypeHistories", json::array({history("pt-cash", 6.0), history("pt-card", 4.0)})},
                               {"Order", {{"Id", "o-seed-1"}, {"OrderProducts", json::array({line("l-s1", "p-espresso", 2.5, 2), line("l-s2", "p-spanakopita", 5.0)})}}}},
                              10.0));
    // The 24.8 is 2 x 12.4. "CustomerId" together with "Customer" lets the change to an invoice
    // find this customer again when no customer record is kept for the id.
    list.push_back(withTotals({{"Id", "rc-seed-2"}, {"ReceiptNumber", 902}, {"DTstamp", stamp(0, 10, 40)}, {"OrderOrigin", 2},
                               {"ReceiptType", 3}, {"TableText", "T1"}, {"tableId", "terrace-1"}, {"Canceled", false},
                               {"CustomerId", "cu-acme"}, {"CustomerName", "Acme S.A."}, {"Customer", customer},
                               {"PaymentTypeHistories", json::array({history("pt-card", 24.8)})},
                               {"Order", {{"Id", "o-seed-2"}, {"OrderProducts", json::array({line("l-s3", "p-dakos", 12.4, 2)})}}}},
                              24.8));
    // A takeaway receipt carries no "tableId", so its empty "TableText" is left alone on reading.
    // Being cancelled already, it answers a cancel request with "AlreadyCanceled".
    list.push_back(withTotals({{"Id", "rc-seed-3"}, {"ReceiptNumber", 903}, {"DTstamp", stamp(0, 11, 5)}, {"OrderOrigin", 1},
                               {"ReceiptType", 1}, {"TableText", ""}, {"Canceled", true},
                               {"PaymentTypeHistories", json::array({history("pt-cash", 3.5)})},
                               {"Order", {{"Id", "o-seed-3"}, {"OrderProducts", json::array({line("l-s4", "p-espresso", 3.5)})}}}},
                              3.5));
    // Yesterday's receipt has the lowest number but stands last in the list; the display order
    // comes from the stamps, not from the position here.
    list.push_back(withTotals({{"Id", "rc-seed-4"}, {"ReceiptNumber", 900}, {"DTstamp", stamp(1, 20, 30)}, {"OrderOrigin", 2},
                               {"ReceiptType", 1}, {"TableText", "H5"}, {"tableId", "hall-5"}, {"Canceled", false},
                               {"PaymentTypeHistories", json::array({history("pt-cash", 15.0)})},
                               {"Order", {{"Id", "o-seed-4"}, {"OrderProducts", json::array({line("l-s5", "p-dakos", 15.0)})}}}},
                              15.0));
    return list;
}

// The pointer leads into the stored array, so writing through it changes the receipt itself.
// Appending a receipt can move the array's elements, so it must not be held across a call to
// issue().
json *findReceipt(DemoBackend &b, const std::string &id) {
    for (auto &r : receipts(b))
        if (str(r, "Id") == id) return &r;
    return nullptr;
}

// The payment texts of the list row: each used type once, cancelled and partial payments aside.
std::string paymentText(const json &receipt) {
    // A vector rather than a set keeps the types in the order in which they were first used.
    std::vector<std::string> texts;
    for (const auto &p : receipt.value("PaymentTypeHistories", json::array())) {
        // Declined or cancelled card attempts stay listed on the order and would otherwise show as
        // used. A receipt whose payments are all partial ends up with an empty text.
        if (p.value("IsCancelled", false) || p.value("IsPartialPayment", false)) continue;
        const std::string t = str(p, "PaymentTypeText");
        if (std::find(texts.begin(), texts.end(), t) == texts.end()) texts.push_back(t);
    }
    std::string out;
    // The separator goes before every text but the first, so a single type has no comma.
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + texts[i];
    return out;
}

// Works on a receipt that has already been through named(), since it copies "TableText" as it
// finds it.
json row(const json &r) {
    const int type = r.value("ReceiptType", 1);
    json out = {{"ReceiptId", str(r, "Id")},
                {"ReceiptNumber", r.value("ReceiptNumber", 0)},
                {"DTStamp", str(r, "DTstamp")},
                {"TotalPrice", r.value("TotalPrice", 0.0)},
                {"OrderOrigin", r.value("OrderOrigin", 2)},
                {"OrderOriginText", originText(r.value("OrderOrigin", 2))},
                {"ReceiptType", type},
                {"ReceiptTypeText", typeText(type)},
                {"Canceled", r.value("Canceled", false)},
                {"TableText", str(r, "TableText")},
                {"PaymentTypeText", paymentText(r)}};
    // The key is left out, not sent as null, when the receipt has no customer.
    if (r.contains("CustomerName")) out["CustomerName"] = r["CustomerName"];
    return out;
}

// The receipt with its table named in the reader's language.
json named(DemoBackend &b, json r, int languageId) {
    // Works on a copy, so each reader gets their own language and the stored text does not change.
    // A missing or empty "tableId" leaves the text as it is.
    if (const std::string tableId = str(r, "tableId"); !tableId.empty())
        r["TableText"] = DemoTables::tableName(b, tableId, languageId);
    return r;
}

// The details as the client reads them: the receipt without the demo's own bookkeeping.
json details(const json &r) {
    // This must come after named(), which needs the "tableId" removed here.
    json out = r;
    out.erase("Reprints");
    out.erase("tableId");
    return out;
}

// Entries that are not integers are skipped, because get<int>() would throw on a string.
bool containsInt(const json &list, int value) {
    for (const auto &v : list)
        if (v.is_number_integer() && v.get<int>() == value) return true;
    return false;
}

// All four conditions must hold, and an empty filter array sets no restriction. The arrays are
// expected to have been checked by the handler.
bool matches(const json &r, const json &body) {
    const std::string day = str(body, "Day");
    // rfind from position 0 is a test for the prefix: "2024-05-07" matches "2024-05-07T09:15:00".
    // An empty day matches every receipt.
    if (str(r, "DTstamp").rfind(day, 0) != 0) return false;
    const json origins = body.value("OrderOrigins", json::array());
    if (!origins.empty() && !containsInt(origins, r.value("OrderOrigin", 2))) return false;
    const json types = body.value("ReceiptTypes", json::array());
    if (!types.empty() && !containsInt(types, r.value("ReceiptType", 1))) return false;
    const json paymentIds = body.value("PaymentTypeIds", json::array());
    // One matching payment is enough. Cancelled and partial payments count here too, although
    // paymentText() leaves them out of the row.
    if (!paymentIds.empty()) {
        bool any = false;
        for (const auto &p : r.value("PaymentTypeHistories", json::array()))
            for (const auto &id : paymentIds)
                if (id.is_string() && id.get<std::string>() == str(p, "PaymentTypeId")) any = true;
        if (!any) return false;
    }
    return true;
}

// The default suits a refused request; the lookups pass 404 for an unknown receipt.
ScriptedReply badRequest(const char *code, int status = 400) { return ScriptedReply::json({{"ErrorCode", code}}, status); }

const bool registered = DemoRoutes::add("receipts", [](DemoBackend &b) {
    // Replaces whatever list the state held. The handlers below capture the backend by reference,
    // so it has to outlive them.
    receipts(b) = seeded();
    // The highest seeded number, so the first receipt issued gets 904. It has to be raised along
    // with the seeds, or numbers would repeat.
    b.state()["receiptNumber"] = 903;
    auto &s = b.server();

    // Only the well-formed body is answered: every key present, the filters as arrays of their own kinds.
    s.on("POST", "Payment/GetPastReceipts", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        if (!body.is_object() || !body["Day"].is_string() || !body["OrderOrigins"].is_array() ||
            !body["ReceiptTypes"].is_array() || !body["PaymentTypeIds"].is_array() || body.value("GetOrdersSorting", 0) != 2)
            return badRequest("BadRequest");
        for (const auto &v : body["OrderOrigins"]) if (!v.is_number_integer()) return badRequest("BadRequest");
        for (const auto &v : body["ReceiptTypes"]) if (!v.is_number_integer()) return badRequest("BadRequest");
        for (const auto &v : body["PaymentTypeIds"]) if (!v.is_string()) return badRequest("BadRequest");
        // Sorting these copies leaves the stored list in the order of issue. Stamps have whole
        // seconds, so two receipts can tie; the stable sort then keeps the earlier issued one
        // first.
        std::vector<json> found;
        for (const auto &receipt : receipts(b))
            if (matches(receipt, body)) found.push_back(receipt);
        // Sorting 2: newest first.
        std::stable_sort(found.begin(), found.end(),
                         [](const json &x, const json &y) { return str(x, "DTstamp") > str(y, "DTstamp"); });
        // Starts as an array so that a day without receipts answers [] and not null.
        json out = json::array();
        const int language = b.languageOf(r);
        for (const auto &receipt : found) out.push_back(row(named(b, receipt, language)));
        return ScriptedReply::json(out);
    });

    s.onPrefix("GET", "Payment/GetReceiptById/", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        // Everything after the prefix is taken as the id.
        json *receipt = findReceipt(b, r.path.mid(QStringLiteral("Payment/GetReceiptById/").size()).toStdString());
        if (!receipt) return badRequest("ReceiptNotFound", 404);
        return ScriptedReply::json(details(named(b, *receipt, b.languageOf(r))));
    });

    s.onPrefix("GET", "Payment/RePrintReceiptById/", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        json *receipt = findReceipt(b, r.path.mid(QStringLiteral("Payment/RePrintReceiptById/").size()).toStdString());
        if (!receipt) return badRequest("ReceiptNotFound", 404);
        (*receipt)["Reprints"] = receipt->value("Reprints", 0) + 1;
        // The raised count stays in the state; details() removes it from the answer.
        return ScriptedReply::json(details(named(b, *receipt, b.languageOf(r))));
    });

    s.onPrefix("GET", "Payment/CancelReceipt/", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        json *receipt = findReceipt(b, r.path.mid(QStringLiteral("Payment/CancelReceipt/").size()).toStdString());
        if (!receipt) return badRequest("ReceiptNotFound", 404);
        // Checked before the type, so a second cancel gets "AlreadyCanceled" whatever the type is.
        // The receipt itself stays in the list and only its flag changes.
        if (receipt->value("Canceled", false)) return badRequest("AlreadyCanceled");
        if (!allowsCancel(receipt->value("ReceiptType", 1))) return badRequest("CannotCancel");
        (*receipt)["Canceled"] = true;
        return ScriptedReply::json(details(named(b, *receipt, b.languageOf(r))));
    });

    s.on("POST", "Payment/ChangeReceiptType", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        if (!body.is_object() || !body["ReceiptId"].is_string() || !body["CustomerId"].is_string())
            return badRequest("BadRequest");
        json *receipt = findReceipt(b, str(body, "ReceiptId"));
        if (!receipt) return badRequest("ReceiptNotFound", 404);
        // The change sets type 3, so a second attempt on the same receipt ends here, as does one
        // on the seeded invoice.
        if (receipt->value("Canceled", false) || receipt->value("ReceiptType", 1) != 1) return badRequest("CannotChange");
        const std::string customerId = str(body, "CustomerId");
        // The customer as the customer routes keep it, else as another receipt carries it, else a bare record.
        json customer = customerRecord(customerId, "", "");
        const json &known = b.state()["customers"];
        // A kept record wins. Otherwise the loop runs to the end without stopping, so the last
        // receipt in the list that carries this customer decides. For "cu-acme" the seeded invoice
        // already provides one.
        if (known.is_object() && known.contains(customerId)) customer = known[customerId];
        else
            for (const auto &other : receipts(b))
                if (str(other, "CustomerId") == customerId && other.contains("Customer")) customer = other["Customer"];
        // A missing last name leaves no trailing blank. A company name, when there is one,
        // replaces the personal name; a bare record gives an empty name.
        std::string name = str(customer, "FirstName") + (str(customer, "LastName").empty() ? "" : " " + str(customer, "LastName"));
        if (customer.contains("CustomerInvoiceInfo") && !str(customer["CustomerInvoiceInfo"], "CompanyName").empty())
            name = str(customer["CustomerInvoiceInfo"], "CompanyName");
        (*receipt)["ReceiptType"] = 3;
        (*receipt)["CustomerId"] = customerId;
        (*receipt)["CustomerName"] = name;
        (*receipt)["Customer"] = customer;
        return ScriptedReply::json(true);
    });
});
} // namespace

namespace DemoReceipts {

// Counts up and stores in one step, so a number is used up even if no receipt follows. A card
// payment can take its number when it starts and leave a gap when it is declined. Without a usable
// counter the numbering starts at 1.
int nextNumber(DemoBackend &b) {
    json &number = b.state()["receiptNumber"];
    number = number.is_number_integer() ? number.get<int>() + 1 : 1;
    return number.get<int>();
}

int issue(DemoBackend &b, const json &order, int orderOrigin, const std::string &tableId, int number) {
    // A positive number was reserved earlier, when the card payment started, and is used as it is.
    // Zero means none was reserved, as with a partial card payment at a table, and a new one is
    // drawn.
    if (number <= 0) number = nextNumber(b);
    // The payment has to be booked on the order first: booking writes "TotalPrice", and without it
    // the receipt would total 0.
    double total = order.value("TotalPrice", 0.0);
    // The receipt holds its own copy of the order, so it survives when the paid order is removed.
    // The payments are also copied to the top level, where the filter and the list row look for
    // them. The table name stored here is replaced on reading by the one in the reader's language.
    json receipt = {{"Id", "rc-" + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toStdString()},
                    {"ReceiptNumber", number},
                    {"DTstamp", QDateTime::currentDateTime().toString(Qt::ISODate).toStdString()},
                    {"OrderOrigin", orderOrigin},
                    {"ReceiptType", 1},
                    {"TableText", tableId.empty() ? std::string() : DemoTables::tableName(b, tableId, 1)},
                    {"tableId", tableId},
                    {"Canceled", false},
                    {"PaymentTypeHistories", order.value("PaymentTypeHistories", json::array())},
                    {"Order", order}};
    // Appending keeps the list in the order of issue, which settles ties between equal stamps.
    receipts(b).push_back(withTotals(receipt, round2(total)));
    return number;
}

} // namespace DemoReceipts
