// Health, PIN sign-in of a few sample users, capabilities, the branch's initial data and the shift tools.
#include "demo_backend.h"
#include <QDate>
#include <vector>

using nlohmann::json;

namespace {
// The order here is English, Greek, Spanish, under the same numbers 1, 2 and 3 that initialData()
// lists in "Languages". It is only a starting order: the Initialize route passes the whole
// document through DemoBackend::ledBy() before replying.
json texts(const char *en, const char *el, const char *es) {
    return json::array({{{"Language", 1}, {"Text", en}}, {{"Language", 2}, {"Text", el}}, {{"Language", 3}, {"Text", es}}});
}

// Values travel as text even where they are numbers, such as "1" for a language or "30" for the
// time limit, so a reader has to convert them.
json setting(const char *key, const char *value, const char *category) {
    return {{"Key", key},           {"Value", value},          {"IsEditable", true},
            {"SettingCategory", category}, {"SettingType", "Text"}, {"AllowNullValue", false},
            {"PossibleValues", nullptr}};
}

// The branch's settings as the signed-in user sees them: the "User" group carries that user's language.
json initialData(bool personsMandatory, const char *userLanguage) {
    // Braces whose items are all pairs led by a string become JSON objects, so lists are spelled
    // json::array(); that also keeps the one-entry "Currency" and the empty "Settings" arrays. The
    // ids have to agree within the document: "pt-cash" names "ot-dine" as its default order type
    // and both order types name "pt-cash" as their default payment, so a renamed id changes in
    // each place. The catalogue's products refer to the "po-" ids too.
    return {
        {"BranchSettings",
         json::array({{{"SettingCategory", "General"}, {"Settings", json::array({setting("Language", "1", "General")})}},
                      {{"SettingCategory", "User"},
                       {"Settings", json::array({setting("Language", userLanguage, "User"),
                                                 setting("TimeLimitForManualCardPayment", "30", "User")})}}})},
        {"Languages", json::array({{{"Key", "EN"}, {"Value", 1}, {"Text", texts("English", "Αγγλικά", "Inglés")}},
                                   {{"Key", "EL"}, {"Value", 2}, {"Text", texts("Greek", "Ελληνικά", "Griego")}},
                                   {{"Key", "ES"}, {"Value", 3}, {"Text", texts("Spanish", "Ισπανικά", "Español")}}})},
        {"TableStatus", json::array({{{"Key", "Available"}, {"Value", 1}, {"Text", texts("Available", "Διαθέσιμο", "Libre")}},
                                     {{"Key", "Occupied"}, {"Value", 2}, {"Text", texts("Occupied", "Κατειλημμένο", "Ocupada")}}})},
        {"Settings", json::array()},
        {"SettingCategories", json::array({"General", "User"})},
        {"SettingType", json::array({"Text"})},
        {"PaymentType",
         json::array({{{"Id", "pt-cash"}, {"Key", "Cash"}, {"Value", 1}, {"Text", texts("Cash", "Μετρητά", "Efectivo")},
                       {"IsDefault", true}, {"SortOrder", 1}, {"DefaultOrderTypeId", "ot-dine"},
                       {"IsCreditCard", false}, {"AllowChange", true}},
                      {{"Id", "pt-card"}, {"Key", "Card"}, {"Value", 2}, {"Text", texts("Card", "Κάρτα", "Tarjeta")},
                       {"IsDefault", false}, {"SortOrder", 2}, {"DefaultOrderTypeId", "ot-dine"},
                       {"IsCreditCard", true}, {"AllowChange", false}}})},
        {"Currency", json::array({{{"Key", "EUR"}, {"Value", 1}, {"Text", texts("Euro", "Ευρώ", "Euro")}}})},
        {"PlateOrders", json::array({{{"Id", "po-1"}, {"Value", 1}, {"Text", texts("Starters", "Ορεκτικά", "Entrantes")}, {"SortOrder", 1}},
                                     {{"Id", "po-2"}, {"Value", 2}, {"Text", texts("Mains", "Κυρίως", "Principales")}, {"SortOrder", 2}},
                                     {{"Id", "po-3"}, {"Value", 3}, {"Text", texts("Desserts", "Επιδόρπια", "Postres")}, {"SortOrder", 3}}})},
        {"OrderTypes", json::array({{{"Id", "ot-dine"}, {"Value", 1}, {"Text", texts("Dine in", "Στο κατάστημα", "En sala")}, {"DefaultPaymentTypeId", "pt-cash"}},
                                    {{"Id", "ot-take"}, {"Value", 2}, {"Text", texts("Take away", "Πακέτο", "Para llevar")}, {"DefaultPaymentTypeId", "pt-cash"}}})},
        {"OrderOrigins", json::array({{{"Key", "Takeaway"}, {"Value", 1}, {"Text", texts("Takeaway", "Πακέτο", "Para llevar")}, {"IsDefault", false}, {"DefaultOrderTypeId", "ot-take"}},
                                      {{"Key", "DineIn"}, {"Value", 2}, {"Text", texts("Dine in", "Στο κατάστημα", "En sala")}, {"IsDefault", true}, {"DefaultOrderTypeId", "ot-dine"}}})},
        {"AddNumberOfPersonsMandatory", personsMandatory},
    };
}

// The sample staff, each with the language the program speaks to them in (the value of a language of the
// initial data: 1 English, 2 Greek, 3 Spanish). The first user's PIN is the back-end's option (1234 unless a
// test sets another).
struct DemoUser {
    // Not read for the first user, whose PIN userByPin() takes from the options. For the others it
    // is compared as whole text.
    const char *pin;
    // Doubles as the user's key: the sign-in stores this name and signedInUser() finds the entry
    // by it, so two users must not share one.
    const char *fullName;
    std::vector<const char *> rights;
    // This flag and the next answer GetUserCapabilities, while the rights above go out with the
    // sign-in reply.
    bool endOfShift;
    bool cashierDeposit;
    // The number as text: it goes unchanged into the "User" settings and through std::stoi into
    // the state, so it has to start with a digit.
    const char *language;
};

const std::vector<DemoUser> &users() {
    // Built on the first call and kept until the program ends, so the references and pointers that
    // signedInUser() and userByPin() hand out stay valid. Position matters: the first entry gets
    // the PIN of the options and is the fallback of signedInUser().
    static const std::vector<DemoUser> list{
        {"", "Maria Cashier", {"ShowRevenueByUser", "AllowToDeleteSentProducts"}, true, true, "1"},
        {"2222", "Nikos Waiter", {}, false, false, "2"},
        {"3333", "Eleni Manager", {"ShowRevenueByUser", "AllowToDeleteSentProducts", "AllowDiscounts"}, true, true, "3"},
    };
    return list;
}

const DemoUser &signedInUser(DemoBackend &b) {
    // Before any sign-in there is no "signedIn" key, and the first user's name stands in for it.
    const std::string name = b.state().value("signedIn", std::string(users().front().fullName));
    for (const DemoUser &u : users())
        if (name == u.fullName) return u;
    // Reached when the stored name fits no entry; the caller gets a user in every case and need
    // not check for one.
    return users().front();
}

const DemoUser *userByPin(const DemoBackend &b, const QString &pin) {
    for (std::size_t i = 0; i < users().size(); ++i) {
        const DemoUser &u = users()[i];
        // The index decides where the PIN comes from. With the option at 1234, "1234" yields Maria
        // and "2222" yields Nikos; should the option equal a later user's PIN, the first user wins
        // because the search stops at the first match.
        const QString userPin = i == 0 ? b.options().pin : QString::fromLatin1(u.pin);
        if (userPin == pin) return &u;
    }
    return nullptr;
}

json revenueRows(const std::string &date) {
    // The date is captured by reference, which holds because the rows are built before
    // revenueRows() returns.
    auto row = [&date](const char *id, const char *first, const char *last, int receipts, double cash, double card,
                       double deposit, double tip) {
        // The total is cash plus card; deposit and tip stay outside it. Maria's row gives 312.5 +
        // 188.0 = 500.5, Eleni's 45.0 + 120.4 = 165.4.
        return json{{"UserId", id},          {"Firstname", first},   {"Lastname", last},
                    {"DisplayName", std::string(first) + " " + last}, {"NumberOfReceipt", receipts},
                    {"Date", date},          {"TotalAmount", cash + card}, {"CashAmount", cash},
                    {"CardAmount", card},    {"CreditAmount", 0.0},  {"DepositAmount", deposit},
                    {"IrisAmount", 0.0},     {"TipAmount", tip}};
    };
    // The figures are fixed and do not depend on the day: the requested date is merely echoed in
    // both rows.
    return json::array({row("u-1", "Maria", "Cashier", 14, 312.5, 188.0, 50.0, 12.0),
                        row("u-3", "Eleni", "Manager", 3, 45.0, 120.4, 0.0, 0.0)});
}

// A body {"Date": "yyyy-MM-ddTHH:mm:ss"}; the date text, or "" when the body is not of that shape.
std::string dateOf(const RecordedRequest &r) {
    const json body = r.json();
    // The order of the tests matters: body is const, and indexing a const JSON object with a
    // missing key is not allowed, so contains() comes before body["Date"].
    if (!body.is_object() || !body.contains("Date") || !body["Date"].is_string()) return {};
    const std::string date = body["Date"].get<std::string>();
    // "2030-05-01T00:00:00" has 19 characters with the T at index 10. The length is tested first,
    // so a shorter text never reaches date[10].
    return date.size() == 19 && date[10] == 'T' ? date : std::string();
}

// Initialising this constant is what hands the routes to DemoRoutes::add(); nothing else here
// refers to it. The handlers keep a reference to the backend, so it has to outlive them.
const bool registered = DemoRoutes::add("auth", [](DemoBackend &b) {
    auto &s = b.server();
    s.on("GET", "health", ScriptedReply::json({{"Pelmora_V3_Version", "3.0.0"}, {"Status", "Healthy"}}));

    s.on("POST", "User/loginWithPin", [&b](const RecordedRequest &r) {
        const json body = r.json();
        // A PIN sent as a number, 1234 instead of "1234", is a bad request (400), whereas a text
        // that fits no user gives 404 below.
        if (!body.is_object() || !body.contains("pin") || !body["pin"].is_string())
            return ScriptedReply::json({{"ErrorCode", "Bad request"}}, 400);
        const DemoUser *user = userByPin(b, QString::fromStdString(body["pin"].get<std::string>()));
        if (!user) return ScriptedReply::json({{"ErrorCode", "Wrong PIN"}}, 404);
        // The backend remembers one signed-in user: a later sign-in overwrites these three keys.
        // The name is what GetUserCapabilities and Initialize read back.
        b.state()["signedIn"] = user->fullName;
        b.state()["signedInRights"] = user->rights;
        b.state()["language"] = std::stoi(user->language);
        // The token is requested without naming a user, so the handlers below learn who is signed
        // in from the state and not from the token.
        return ScriptedReply::json({{"AccessToken", DemoBackend::accessToken().toStdString()},
                                    {"UserSettings", json::array({setting("Theme", "light", "User")})},
                                    {"UserRights", user->rights},
                                    {"FullName", user->fullName},
                                    {"BranchName", "Harbour Street"}});
    });

    s.on("GET", "User/GetUserCapabilities", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const DemoUser &u = signedInUser(b);
        return ScriptedReply::json({{"EndOfShift", u.endOfShift}, {"CashierDeposit", u.cashierDeposit}});
    });

    // Two languages meet here: the "User" setting carries the signed-in user's own, while the
    // order of the texts follows the language of the request.
    s.on("GET", "Initialize", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        // Texts led by the user's language: the plan's cards name a plate order by its first text.
        return ScriptedReply::json(
            DemoBackend::ledBy(initialData(b.options().personsMandatory, signedInUser(b).language), b.languageOf(r)));
    });

    // Shift tools.
    s.on("POST", "FiscalReport/RevenueByUser", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const std::string date = dateOf(r);
        // dateOf() returns an empty text for a missing, non-text or misshapen date, so this one
        // test covers them all.
        if (date.empty()) return ScriptedReply::json({{"ErrorCode", "Invalid date"}}, 400);
        return ScriptedReply::json(revenueRows(date));
    });
    for (const char *path : {"FiscalReport/PrintRevenueByUser", "FiscalReport/PrintDailyFiscalReport"}) {
        // The path is captured by value, since the loop variable is gone when a request arrives;
        // the pointer itself stays good because it points to a string literal.
        s.on("POST", path, [&b, path](const RecordedRequest &r) {
            if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
            const std::string date = dateOf(r);
            if (date.empty()) return ScriptedReply::json({{"ErrorCode", "Invalid date"}}, 400);
            // A day's fiscal report closes that day on the fiscal device: a day still to come has none.
            const QDate day = QDate::fromString(QString::fromStdString(date.substr(0, 10)), Qt::ISODate);
            // Only the daily report is bound to the calendar, and today itself passes because the
            // comparison is strict. Wrapping the path in std::string compares the characters
            // instead of the pointers.
            if (std::string(path) == "FiscalReport/PrintDailyFiscalReport" && day > QDate::currentDate())
                return ScriptedReply::json({{"ErrorCode", "Day not closed"}}, 400);
            // The first print finds no "printed" key; indexing creates it as null and push_back
            // turns that into an array.
            b.state()["printed"].push_back({{"Path", path}, {"Date", dateOf(r)}});
            return ScriptedReply::json(true);
        });
    }
    s.on("POST", "User/CashierDeposit", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        // The type is checked before get<double>(), which throws on a value that is not a number.
        // Zero and negative amounts are refused as well.
        if (!body.is_object() || !body.contains("CashAmount") || !body["CashAmount"].is_number() ||
            body["CashAmount"].get<double>() <= 0)
            return ScriptedReply::json({{"ErrorCode", "Invalid amount"}}, 400);
        // Stored as the JSON number received, so 50 stays an integer and 50.5 a decimal.
        b.state()["deposits"].push_back(body["CashAmount"]);
        return ScriptedReply::json(true);
    });
    s.on("GET", "User/CashierLogout", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        // The default of 0 serves the first logout, which stores 1; the second stores 2.
        b.state()["shiftsEnded"] = b.state().value("shiftsEnded", 0) + 1;
        return ScriptedReply::json(true);
    });
});
} // namespace
