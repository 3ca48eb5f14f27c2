// The sample restaurant's menu: categories with their products, sizes (some sold by the kilo), extras with
// their qualifiers, names in Greek, English and Spanish.
//
// State kept in backend.state():
//   "catalogue": the category list as "ProductCategory/GetAll" serves it (the order routes price lines from it)
// The reply puts the texts of the requested language ("?lng=") first; the others follow.
#include <QHash>
#include <algorithm>

#include "demo_backend.h"

using nlohmann::json;

namespace {
// These numbers go out as "Language" and have to equal the values of the "Languages" list in the
// initial data.
constexpr int en = 1;
constexpr int el = 2;
constexpr int es = 3;

// The Spanish names of the menu, by their English name (most of it keeps its Greek dishes' names).
const char *spanish(const char *english) {
    // Built once, on the first call. The whole name is the key, so "Extra", "Extra shot" and
    // "Extra honey" each need their own entry, and one entry serves a name wherever it occurs:
    // "Tzatziki" is both a starter and a grill extra. The same word in two senses would have to
    // share one translation.
    static const QHash<QString, const char *> names{
        {"Coffee", "Cafés"}, {"Starters", "Entrantes"}, {"Salads", "Ensaladas"}, {"Mains", "Principales"},
        {"Grill by the kilo", "Parrilla al peso"}, {"Desserts", "Postres"}, {"Drinks", "Bebidas"}, {"Wine", "Vinos"},
        {"Espresso", "Café solo"}, {"Cappuccino", "Capuchino"}, {"Freddo espresso", "Café solo frío"},
        {"Greek coffee", "Café griego"}, {"Frappé", "Frappé"}, {"Tzatziki", "Tzatziki"},
        {"Fish roe dip", "Crema de huevas"}, {"Fried cheese", "Queso frito"},
        {"Stuffed vine leaves", "Hojas de parra rellenas"}, {"Spinach pie", "Empanada de espinacas"},
        {"Greek salad", "Ensalada griega"}, {"Cretan dakos", "Dakos cretense"},
        {"Cabbage and carrot", "Col y zanahoria"}, {"Moussaka", "Musaca"}, {"Baked pasta", "Pasta al horno"},
        {"Pork skewer", "Brocheta de cerdo"}, {"Gyros plate", "Plato de gyros"}, {"Beef stew", "Estofado de ternera"},
        {"Stuffed tomatoes", "Tomates rellenos"}, {"Lamb chops", "Chuletas de cordero"},
        {"Fish of the day", "Pescado del día"}, {"Spit-roast pork", "Cerdo al espetón"},
        {"Mixed grill", "Parrillada mixta"}, {"Baklava", "Baklava"}, {"Custard pie", "Pastel de crema"},
        {"Yoghurt with honey", "Yogur con miel"}, {"Honey puffs", "Buñuelos con miel"}, {"Water", "Agua"},
        {"Beer", "Cerveza"}, {"Cola", "Cola"}, {"Lemonade", "Limonada"}, {"Ouzo", "Ouzo"},
        {"House white", "Blanco de la casa"}, {"House red", "Tinto de la casa"}, {"Retsina", "Retsina"},
        {"Single", "Sencillo"}, {"Double", "Doble"}, {"Portion", "Ración"}, {"Family", "Familiar"},
        {"Skewer", "Brocheta"}, {"By the kilo", "Al peso"}, {"Glass", "Copa"}, {"Carafe", "Jarra"},
        {"500 ml", "500 ml"}, {"330 ml", "330 ml"}, {"1 litre", "1 litro"},
        {"Sugar", "Azúcar"}, {"Oat milk", "Leche de avena"}, {"Extra shot", "Carga extra"}, {"Cinnamon", "Canela"},
        {"Feta", "Feta"}, {"Olives", "Aceitunas"}, {"Onion", "Cebolla"}, {"Dressing", "Aliño"},
        {"Fries", "Patatas fritas"}, {"Pitta", "Pan de pita"}, {"Lemon", "Limón"}, {"Walnuts", "Nueces"},
        {"Extra honey", "Miel extra"}, {"Ice", "Hielo"}, {"Little", "Poco"}, {"Extra", "Mucho"},
        {"On the side", "Aparte"},
    };
    // A name missing here shows in English rather than not at all.
    return names.value(QString::fromUtf8(english), english);
}

// Builds the three texts of a name. The Spanish one is looked up from the English, so a new dish
// needs its entry in spanish() as well, and rewording an English name here without changing the
// key there makes the Spanish text fall back to English.
json texts(const char *english, const char *greek, const char *abbreviationEn = nullptr,
           const char *abbreviationEl = nullptr) {
    json g = {{"Language", el}, {"Text", greek}};
    json e = {{"Language", en}, {"Text", english}};
    json s = {{"Language", es}, {"Text", spanish(english)}};
    // Without an abbreviation the key is left out altogether instead of being sent as null.
    if (abbreviationEl) g["Abbreviation"] = abbreviationEl;
    if (abbreviationEn) {
        e["Abbreviation"] = abbreviationEn;
        // Spanish has no abbreviation of its own and takes the English one, as with "kg".
        s["Abbreviation"] = abbreviationEn;
    }
    // Greek comes first as stored, unlike the texts of the initial data, which start with English.
    // The route reorders them for each request.
    return json::array({g, e, s});
}

json size(const std::string &id, double price, const char *english, const char *greek, bool byWeight = false) {
    json s = {{"ProductSizeId", id}, {"Price", price}, {"IsWeight", byWeight}};
    // Only weighed sizes get abbreviations, "kg" and "κιλ"; the texts of the others carry no such
    // key.
    s["SizeText"] = byWeight ? texts(english, greek, "kg", "κιλ") : texts(english, greek);
    return s;
}

// A price of 0.0 marks an extra that costs nothing, such as sugar or lemon; it is still listed so
// that it can be chosen.
json modifier(const char *id, double price, const char *english, const char *greek) {
    return {{"Id", id}, {"Price", price}, {"Text", texts(english, greek)}};
}

// The same three qualifiers serve every product that has extras, under the same ids. They carry a
// factor and not an amount: 0.5 for "Little", 1.5 for "Extra", and 1.0 for "On the side", which
// leaves a price multiplied by it unchanged.
json standardQualifiers() {
    return json::array({{{"Id", "q-little"}, {"Text", texts("Little", "Λίγο")}, {"PriceFactor", 0.5}, {"Active", true}},
                        {{"Id", "q-extra"}, {"Text", texts("Extra", "Πολύ")}, {"PriceFactor", 1.5}, {"Active", true}},
                        {{"Id", "q-side"}, {"Text", texts("On the side", "Στο πλάι")}, {"PriceFactor", 1.0}, {"Active", true}}});
}

// The menu below fills this by position, so the order of the members is part of its format.
// Neighbours of the same type, such as sizes and modifiers or plate and color, could be swapped
// without the compiler noticing. Members left off at the end take their defaults: Moussaka gives
// four values and so has no extras and plate "po-2".
struct Product {
    const char *id;
    const char *english;
    const char *greek;
    // An array of size() entries. Their flags also decide the product's "HasWeight".
    json sizes;
    // An entry that has no extras but names a plate must still write json::array() here, since
    // values are matched by position; the starters do so to reach "po-1".
    json modifiers = json::array();
    // The id of the plate order "Mains" in the initial data. The mains and the grill rely on this
    // default, while the other categories name "po-1" or "po-3".
    const char *plate = "po-2";
    // The product's own colour, sent as "Color". The category's colour travels beside it as
    // "ProductCategoryColor".
    const char *color = "";
};

// Turns a menu entry into the form the program receives. What the category knows, its id and
// colour and the place in its list, is passed in and copied into the product, so a product can be
// read without its category.
json product(const Product &p, const std::string &categoryId, const std::string &categoryColor, int order) {
    // One weighed size is enough: the spit-roast pork is sold by the kilo and by the portion, and
    // counts as having weight.
    const bool byWeight = std::any_of(p.sizes.begin(), p.sizes.end(),
                                      [](const json &s) { return s.value("IsWeight", false); });
    json out = {{"Id", p.id},
                {"ProductCategoryId", categoryId},
                {"DefaultPlateOrderId", p.plate},
                {"SortOrder", order},
                {"Text", texts(p.english, p.greek)},
                {"Sizes", p.sizes},
                {"Icon", nullptr},
                {"Color", p.color},
                {"ProductCategoryColor", categoryColor},
                {"HasModifiers", !p.modifiers.empty()},
                {"HasWeight", byWeight}};
    // Extras and qualifiers appear together or not at all. Moussaka goes out with "HasModifiers"
    // false and neither key, so a reader should test the flag before looking for them.
    if (!p.modifiers.empty()) {
        out["Modifiers"] = p.modifiers;
        out["Qualifiers"] = standardQualifiers();
    }
    return out;
}

json category(const char *id, const char *english, const char *greek, const char *color, int order,
              const std::vector<Product> &products) {
    json list = json::array();
    // The sort order is the position in the list, counted from 1: Tzatziki gets 1 and Spinach pie
    // 5 among the starters. Inserting a product in the middle renumbers those after it.
    int n = 1;
    for (const auto &p : products) list.push_back(product(p, id, color, n++));
    // The category's own order is given by the caller, not counted, so a new category between two
    // others means renumbering by hand.
    return {{"Id", id}, {"Text", texts(english, greek)}, {"Color", color}, {"SortOrder", order}, {"Products", list}};
}

// For products with a single size. The size id is derived from the product id, "p-frappe" giving
// "p-frappe-s", so the caller has to repeat the product's own id for the two to belong together.
json one(const std::string &productId, double price) {
    // The explicit json::array() keeps the single size inside a list, which product() walks like
    // any other.
    return json::array({size(productId + "-s", price, "Portion", "Μερίδα")});
}

json catalogue() {
    // Shared by four of the five coffees; each product gets its own copy in the JSON. The same
    // modifier id therefore occurs under several products, always with the same price here.
    const json coffeeExtras = json::array({modifier("m-sugar", 0.0, "Sugar", "Ζάχαρη"),
                                           modifier("m-oat", 0.5, "Oat milk", "Γάλα βρώμης"),
                                           modifier("m-shot", 0.8, "Extra shot", "Έξτρα δόση"),
                                           modifier("m-cinnamon", 0.2, "Cinnamon", "Κανέλα")});
    const json saladExtras = json::array({modifier("m-feta", 1.5, "Feta", "Φέτα"),
                                          modifier("m-olives", 0.6, "Olives", "Ελιές"),
                                          modifier("m-onion", 0.0, "Onion", "Κρεμμύδι"),
                                          modifier("m-dressing", 0.5, "Dressing", "Σάλτσα")});
    // "m-tzatziki" at 1.5 is the extra served with a dish, distinct from the starter "p-tzatziki"
    // at 4.0.
    const json grillExtras = json::array({modifier("m-fries", 2.0, "Fries", "Πατάτες"),
                                          modifier("m-tzatziki", 1.5, "Tzatziki", "Τζατζίκι"),
                                          modifier("m-pitta", 0.5, "Pitta", "Πίτα"),
                                          modifier("m-lemon", 0.0, "Lemon", "Λεμόνι")});
    // In each category the outer braces are the product list and the inner ones a Product in
    // member order: id, English, Greek, sizes, extras, plate. Size ids do not repeat anywhere in
    // the menu, even between the two house wines ("sz-hw-glass" and "sz-hr-glass"), so a size id
    // alone identifies product and price; keep that when adding one.
    return json::array({
        category("pc-coffee", "Coffee", "Καφέδες", "#6F4E37", 1,
                 {{"p-espresso", "Espresso", "Εσπρέσο",
                   json::array({size("sz-espresso-1", 2.0, "Single", "Μονός"), size("sz-espresso-2", 2.6, "Double", "Διπλός")}),
                   coffeeExtras, "po-1"},
                  {"p-cappuccino", "Cappuccino", "Καπουτσίνο",
                   json::array({size("sz-cappuccino-1", 3.2, "Single", "Μονός"), size("sz-cappuccino-2", 3.8, "Double", "Διπλός")}),
                   coffeeExtras, "po-1"},
                  {"p-freddo", "Freddo espresso", "Φρέντο εσπρέσο",
                   json::array({size("sz-freddo-1", 3.0, "Single", "Μονός"), size("sz-freddo-2", 3.5, "Double", "Διπλός")}),
                   coffeeExtras, "po-1"},
                  {"p-greek-coffee", "Greek coffee", "Ελληνικός καφές",
                   json::array({size("sz-greek-1", 2.2, "Single", "Μονός"), size("sz-greek-2", 3.0, "Double", "Διπλός")}),
                   json::array(), "po-1"},
                  {"p-frappe", "Frappé", "Φραπέ", one("p-frappe", 2.8), coffeeExtras, "po-1"}}),
        category("pc-starters", "Starters", "Ορεκτικά", "#F9A216", 2,
                 {{"p-tzatziki", "Tzatziki", "Τζατζίκι", one("p-tzatziki", 4.0), json::array(), "po-1"},
                  {"p-taramosalata", "Fish roe dip", "Ταραμοσαλάτα", one("p-taramosalata", 4.5), json::array(), "po-1"},
                  {"p-saganaki", "Fried cheese", "Σαγανάκι", one("p-saganaki", 6.5), json::array(), "po-1"},
                  {"p-dolmades", "Stuffed vine leaves", "Ντολμαδάκια", one("p-dolmades", 5.5), json::array(), "po-1"},
                  {"p-spanakopita", "Spinach pie", "Σπανακόπιτα", one("p-spanakopita", 5.0), json::array(), "po-1"}}),
        category("pc-salads", "Salads", "Σαλάτες", "#4CAF50", 3,
                 {{"p-greek-salad", "Greek salad", "Χωριάτικη σαλάτα",
                   json::array({size("sz-greek-salad-1", 8.5, "Portion", "Μερίδα"), size("sz-greek-salad-2", 12.0, "Family", "Οικογενειακή")}),
                   saladExtras, "po-1"},
                  {"p-dakos", "Cretan dakos", "Ντάκος", one("p-dakos", 7.5), saladExtras, "po-1"},
                  {"p-cabbage", "Cabbage and carrot", "Λάχανο καρότο", one("p-cabbage", 5.0), saladExtras, "po-1"}}),
        category("pc-mains", "Mains", "Κυρίως", "#D32F2F", 4,
                 {{"p-moussaka", "Moussaka", "Μουσακάς", one("p-moussaka", 12.0)},
                  {"p-pastitsio", "Baked pasta", "Παστίτσιο", one("p-pastitsio", 11.0)},
                  {"p-souvlaki", "Pork skewer", "Σουβλάκι χοιρινό",
                   json::array({size("sz-souvlaki-1", 9.5, "Portion", "Μερίδα"), size("sz-souvlaki-2", 2.5, "Skewer", "Καλαμάκι")}),
                   grillExtras},
                  {"p-gyros", "Gyros plate", "Γύρος μερίδα", one("p-gyros", 10.5), grillExtras},
                  {"p-stifado", "Beef stew", "Στιφάδο", one("p-stifado", 14.0)},
                  {"p-gemista", "Stuffed tomatoes", "Γεμιστά", one("p-gemista", 9.0)}}),
        category("pc-grill", "Grill by the kilo", "Ψητά με το κιλό", "#795548", 5,
                 {{"p-lamb-chops", "Lamb chops", "Παϊδάκια",
                   json::array({size("sz-lamb-kg", 38.0, "By the kilo", "Με το κιλό", true)})},
                  {"p-fish-day", "Fish of the day", "Ψάρι ημέρας",
                   json::array({size("sz-fish-kg", 55.0, "By the kilo", "Με το κιλό", true)})},
                  {"p-kontosouvli", "Spit-roast pork", "Κοντοσούβλι",
                   json::array({size("sz-kontosouvli-kg", 24.0, "By the kilo", "Με το κιλό", true),
                                size("sz-kontosouvli-portion", 11.0, "Portion", "Μερίδα")})},
                  {"p-mixed-grill", "Mixed grill", "Ποικιλία κρεάτων",
                   json::array({size("sz-mixed-kg", 32.0, "By the kilo", "Με το κιλό", true)}), grillExtras}}),
        category("pc-desserts", "Desserts", "Γλυκά", "#E91E63", 6,
                 {{"p-baklava", "Baklava", "Μπακλαβάς", one("p-baklava", 4.5), json::array(), "po-3"},
                  {"p-galaktoboureko", "Custard pie", "Γαλακτομπούρεκο", one("p-galaktoboureko", 5.0), json::array(), "po-3"},
                  {"p-yoghurt", "Yoghurt with honey", "Γιαούρτι με μέλι", one("p-yoghurt", 4.0),
                   json::array({modifier("m-walnuts", 0.8, "Walnuts", "Καρύδια"), modifier("m-honey", 0.5, "Extra honey", "Έξτρα μέλι")}),
                   "po-3"},
                  {"p-loukoumades", "Honey puffs", "Λουκουμάδες", one("p-loukoumades", 5.5), json::array(), "po-3"}}),
        category("pc-drinks", "Drinks", "Ποτά", "#1383F1", 7,
                 {{"p-water", "Water", "Νερό",
                   json::array({size("sz-water-05", 1.0, "500 ml", "500 ml"), size("sz-water-1", 1.8, "1 litre", "1 λίτρο")}),
                   json::array(), "po-1"},
                  {"p-beer", "Beer", "Μπύρα",
                   json::array({size("sz-beer-330", 5.0, "330 ml", "330 ml"), size("sz-beer-500", 6.5, "500 ml", "500 ml")}),
                   json::array(), "po-1"},
                  {"p-cola", "Cola", "Κόλα", one("p-cola", 2.5), json::array(), "po-1"},
                  {"p-lemonade", "Lemonade", "Λεμονάδα", one("p-lemonade", 2.5), json::array(), "po-1"},
                  {"p-ouzo", "Ouzo", "Ούζο",
                   json::array({size("sz-ouzo-glass", 4.0, "Glass", "Ποτήρι"), size("sz-ouzo-carafe", 12.0, "Carafe", "Καραφάκι")}),
                   json::array({modifier("m-ice", 0.0, "Ice", "Πάγος")}), "po-1"}}),
        category("pc-wine", "Wine", "Κρασιά", "#7B1FA2", 8,
                 {{"p-house-white", "House white", "Λευκό χύμα",
                   json::array({size("sz-hw-glass", 4.0, "Glass", "Ποτήρι"), size("sz-hw-500", 8.0, "500 ml", "Μισόκιλο"),
                                size("sz-hw-1000", 14.0, "1 litre", "Κιλό")}),
                   json::array(), "po-1"},
                  {"p-house-red", "House red", "Κόκκινο χύμα",
                   json::array({size("sz-hr-glass", 4.0, "Glass", "Ποτήρι"), size("sz-hr-500", 8.0, "500 ml", "Μισόκιλο"),
                                size("sz-hr-1000", 14.0, "1 litre", "Κιλό")}),
                   json::array(), "po-1"},
                  {"p-retsina", "Retsina", "Ρετσίνα", one("p-retsina", 6.0), json::array(), "po-1"}}),
    });
}

// As with the other route files, initialising this constant registers the routes. Its name can be
// the same in each file because it sits in an unnamed namespace.
const bool registered = DemoRoutes::add("catalogue", [](DemoBackend &b) {
    // A catalogue already in the state is kept, so a menu put there beforehand is not overwritten
    // by the sample.
    if (!b.state().contains("catalogue")) b.state()["catalogue"] = catalogue();
    b.server().on("GET", "ProductCategory/GetAll", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        // The list is read from the state at each request, so a change made there shows in the
        // next reply.
        return ScriptedReply::json(DemoBackend::ledBy(b.state()["catalogue"], b.languageOf(r)));
    });
});
} // namespace
