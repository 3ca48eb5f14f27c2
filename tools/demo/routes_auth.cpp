// Health, PIN sign-in, capabilities and the branch's initial data.
#include "demo_backend.h"

using nlohmann::json;

namespace {
json texts(const char *en, const char *el, const char *es) {
    return json::array({{{"Language", 1}, {"Text", en}}, {{"Language", 2}, {"Text", el}}, {{"Language", 3}, {"Text", es}}});
}

json setting(const char *key, const char *value, const char *category) {
    return {{"Key", key},           {"Value", value},          {"IsEditable", true},
            {"SettingCategory", category}, {"SettingType", "Text"}, {"AllowNullValue", false},
            {"PossibleValues", nullptr}};
}

json initialData() {
    return {
        {"BranchSettings",
         json::array({{{"SettingCategory", "General"}, {"Settings", json::array({setting("Language", "1", "General")})}},
                      {{"SettingCategory", "User"},
                       {"Settings", json::array({setting("Language", "1", "User"),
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
        {"AddNumberOfPersonsMandatory", false},
    };
}

const bool registered = DemoRoutes::add("auth", [](DemoBackend &b) {
    auto &s = b.server();
    s.on("GET", "health", ScriptedReply::json({{"Pelmora_V3_Version", "3.0.0"}, {"Status", "Healthy"}}));

    s.on("POST", "User/loginWithPin", [&b](const RecordedRequest &r) {
        const json body = r.json();
        if (!body.is_object() || !body.contains("pin") || !body["pin"].is_string())
            return ScriptedReply::json({{"ErrorCode", "Bad request"}}, 400);
        if (QString::fromStdString(body["pin"].get<std::string>()) != b.options().pin)
            return ScriptedReply::json({{"ErrorCode", "Wrong PIN"}}, 404);
        return ScriptedReply::json({{"AccessToken", DemoBackend::accessToken().toStdString()},
                                    {"UserSettings", json::array({setting("Theme", "light", "User")})},
                                    {"UserRights", json::array({"ShowRevenueByUser", "AllowToDeleteSentProducts"})},
                                    {"FullName", "Maria Cashier"},
                                    {"BranchName", "Harbour Street"}});
    });

    s.on("GET", "User/GetUserCapabilities", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        return ScriptedReply::json({{"EndOfShift", true}, {"CashierDeposit", true}});
    });

    s.on("GET", "Initialize", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        return ScriptedReply::json(initialData());
    });
});
} // namespace
