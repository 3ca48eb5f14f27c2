/*
 * Builds two product catalogues as nested JSON arrays: categories hold products, which hold their
 * sizes, extras and multi-language names. One builder returns finished text of a fixed size, the
 * other a JSON tree whose size the caller picks and whose text the caller dumps. Small helpers
 * make the name lists, and loop counters supply the ids, prices and flags, so nothing is random.
 * The catalogue bench serves both as replies to the same request and relies on the ids and names
 * written here.
 */
#pragma once
// The catalogues the benchmarks read: a stress sample of a large multi-language menu (3,000 products, 22 text
// entries each with every text field, sizes, extras and qualifiers: about 5.8 KB of JSON per product) and one
// shaped like the server's replies (two names per product, one or two sizes, a few extras: about 0.8 KB per
// product).
#include <nlohmann/json.hpp>
#include <cstdio>
#include <string>

namespace bench_samples {
using nlohmann::json;
using nlohmann::ordered_json;

// The abbreviation is cut by bytes, not characters. The names passed in here are ASCII; a cut
// through a Greek letter would leave broken UTF-8, which makes dump() throw. Title is a JSON null
// while LongDescription and MayContain are empty strings, so a reader meets both forms.
inline ordered_json texts(const std::string &name) {
    ordered_json list = ordered_json::array();
    for (int language = 1; language <= 2; ++language)
        list.push_back({{"Id", name + "-t" + std::to_string(language)},
                        {"Language", language},
                        {"Text", (language == 1 ? "Name " : "Όνομα ") + name},
                        {"Abbreviation", name.substr(0, 3)},
                        {"ShortDescription", "A short description of " + name},
                        {"LongDescription", ""},
                        {"Title", nullptr},
                        {"Allergens", "gluten, milk"},
                        {"MayContain", ""}});
    return list;
}

// Each product calls texts() once for itself, 3 times for sizes, 5 for extras and 2 for
// qualifiers: 11 calls of 2 languages give its 22 entries. The ordered type keeps keys in the
// order written, where plain json would sort them.
inline std::string stressCatalogue() {
    ordered_json categories = ordered_json::array();
    int product = 0;
    for (int c = 0; c < 30; ++c) {
        const std::string cid = "cat-" + std::to_string(c);
        ordered_json products = ordered_json::array();
        // The product number runs on across categories while p restarts, so cat-1 begins with
        // prod-100 at SortOrder 0.
        for (int p = 0; p < 100; ++p, ++product) {
            const std::string pid = "prod-" + std::to_string(product);
            ordered_json sizes = ordered_json::array(), modifiers = ordered_json::array(),
                         qualifiers = ordered_json::array();
            for (int s = 0; s < 3; ++s)
                sizes.push_back({{"ProductSizeId", pid + "-s" + std::to_string(s)},
                                 {"Price", 2.5 + s},
                                 {"SizeText", texts("size" + std::to_string(s))},
                                 {"SizeIcon", nullptr},
                                 {"IsWeight", false},
                                 {"SizeColor", "#F9A216"}});
            // Wrapping both price branches keeps the first as the integer 0; a bare conditional
            // would turn it into 0.0. The reader therefore gets integer and fractional prices in
            // one list.
            for (int m = 0; m < 5; ++m)
                modifiers.push_back({{"Id", pid + "-m" + std::to_string(m)},
                                     {"Price", m == 0 ? ordered_json(0) : ordered_json(0.5 * m)},
                                     {"Text", texts("extra" + std::to_string(m))},
                                     {"Icon", nullptr},
                                     {"Color", "#51CF67"},
                                     {"SortOrder", m}});
            for (int q = 0; q < 2; ++q)
                qualifiers.push_back({{"Id", pid + "-q" + std::to_string(q)},
                                      {"Text", texts(q ? "more" : "less")},
                                      {"PriceFactor", q ? 1.5 : 0.5},
                                      {"Deleted", false},
                                      {"Active", true}});
            products.push_back({{"Id", pid},
                                {"ProductCategoryId", cid},
                                {"DefaultPlateOrderId", "po-1"},
                                {"SortOrder", p},
                                {"Text", texts(pid)},
                                {"Sizes", sizes},
                                {"Icon", "coffee"},
                                {"Color", ""},
                                {"ProductCategoryColor", "#1383F1"},
                                {"HasModifiers", true},
                                {"HasWeight", p % 10 == 0},
                                {"Modifiers", modifiers},
                                {"Qualifiers", qualifiers}});
        }
        categories.push_back({{"Id", cid}, {"Text", texts(cid)}, {"Color", "#FB5E5D"}, {"SortOrder", c},
                              {"Products", products}});
    }
    return categories.dump();
}


// Both tables are read at the same index, n % 10, so they must keep ten entries each, in matching
// order.
inline const char *greek[] = {"Σαλάτα", "Μουσακάς", "Σουβλάκι", "Γύρος", "Καφές", "Μπύρα", "Κρασί", "Γλυκό", "Ψάρι", "Τυρί"};
inline const char *english[] = {"Salad", "Moussaka", "Skewer", "Gyros", "Coffee", "Beer", "Wine", "Sweet", "Fish", "Cheese"};

// An id as the server writes them (a GUID's text).
inline std::string guid(int kind, int n) {
    // The text takes 36 characters and its terminator; guid(9, 1) gives
    // 1a2b0009-4c2d-4e1f-9a8b-000000000001.
    char text[40];
    std::snprintf(text, sizeof text, "%08x-4c2d-4e1f-9a8b-%012d", 0x1a2b0000u + unsigned(kind), n);
    return text;
}

// The server sends a name's id, language and text.
inline json names(const std::string &el, const std::string &en) {
    // The counter lives as long as the process, so name ids stay distinct across calls, and a
    // second catalogue built in one run gets different ones. It has no lock: call from one thread
    // at a time.
    static int next = 0;
    const auto entry = [](int language, const std::string &text) {
        return json{{"Id", guid(9, ++next)}, {"Language", language}, {"Text", text}};
    };
    // Braced lists are evaluated left to right, so the Greek entry takes the lower id.
    return json::array({entry(2, el), entry(1, en)});
}

inline json serverCatalogue(int categories, int perCategory) {
    json list = json::array();
    for (int c = 0; c < categories; ++c) {
        json products = json::array();
        for (int p = 0; p < perCategory; ++p) {
            // One number per product over the whole catalogue drives its variations. With 100 per
            // category, c = 3 and p = 0 give n = 300: sold by weight, priced 2.5 + 11 = 13.5, with
            // a second size at 15.0 and two extras.
            const int n = c * perCategory + p;
            const bool byWeight = n % 25 == 0;
            json sizes = json::array({{{"ProductSizeId", "s" + std::to_string(n)}, {"Price", 2.5 + n % 17},
                                       {"IsWeight", byWeight},
                                       {"SizeText", names("Μερίδα", "Portion")}}});
            if (n % 3 == 0)
                sizes.push_back({{"ProductSizeId", "d" + std::to_string(n)}, {"Price", 4.0 + n % 17},
                                 {"IsWeight", false}, {"SizeText", names("Διπλή", "Double")}});
            // The bench's order lines refer to products as "p" and sizes as "s" plus this number,
            // and its search for "πιάτο" fills the grid through the prefix every Greek name
            // carries. Change either here and the bench must follow.
            json product = {{"Id", "p" + std::to_string(n)},
                            {"ProductCategoryId", "c" + std::to_string(c)},
                            {"DefaultPlateOrderId", guid(2, 1)},
                            {"SortOrder", p},
                            {"Text", names(std::string("Πιάτο ") + greek[n % 10] + " " + std::to_string(n),
                                           std::string("Dish ") + english[n % 10] + " " + std::to_string(n))},
                            {"Sizes", sizes},
                            {"Icon", nullptr},
                            {"Color", ""},
                            {"ProductCategoryColor", n % 2 ? "#1383F1" : "#F9A216"},
                            {"HasModifiers", n % 4 == 0},
                            {"HasWeight", byWeight}};
            // The key is left out altogether for other products, so this test must agree with
            // HasModifiers above.
            if (n % 4 == 0)
                product["Modifiers"] = json::array({{{"Id", "m1"}, {"Price", 0.5}, {"Text", names("Φέτα", "Feta")}},
                                                    {{"Id", "m2"}, {"Price", 0.8}, {"Text", names("Ελιές", "Olives")}}});
            products.push_back(product);
        }
        list.push_back({{"Id", "c" + std::to_string(c)}, {"Color", c % 2 ? "#1383F1" : "#F9A216"},
                        {"Text", names("Κατηγορία " + std::to_string(c), "Category " + std::to_string(c))},
                        {"Products", products}});
    }
    return list;
}


} // namespace bench_samples
