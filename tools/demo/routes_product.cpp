// "Product/GetById": one product of the sample catalogue read again in full, for an order type.
//
// State read from backend.state(): "catalogue" (the category list the catalogue routes keep). Prices are the
// same for every order type in the sample restaurant.
#include "demo_backend.h"

using nlohmann::json;

namespace {
json findProduct(const json &catalogue, const std::string &id) {
    if (!catalogue.is_array()) return nullptr;
    for (const auto &category : catalogue) {
        const auto products = category.find("Products");
        if (products == category.end() || !products->is_array()) continue;
        for (const auto &product : *products)
            if (product.value("Id", std::string()) == id) return product;
    }
    return nullptr;
}

const bool registered = DemoRoutes::add("product", [](DemoBackend &b) {
    b.server().on("POST", "Product/GetById", [&b](const RecordedRequest &r) {
        if (!b.isAuthorized(r)) return DemoBackend::unauthorized();
        const json body = r.json();
        const std::string id = body.is_object() ? body.value("id", std::string()) : std::string();
        const json product = findProduct(b.state().value("catalogue", json::array()), id);
        if (product.is_null()) return ScriptedReply::json({{"ErrorCode", "ProductNotFound"}}, 404);
        return ScriptedReply::json(DemoBackend::ledBy(product, b.languageOf(r)));
    });
});
} // namespace
