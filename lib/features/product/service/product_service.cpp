/*
 * Posts a product id and an order type id as one JSON object and turns the reply into a product
 * model.
 */
#include "product_service.h"

#include "api_client.h"

QCoro::Task<std::optional<CatalogueProductModel>> ProductService::fetchProductById(QString productId,
                                                                                   QString orderTypeId) const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["id"] = productId.toStdString();
    body["orderTypeId"] = orderTypeId.toStdString();
    // A named options value: GCC 12 destroys a braced temporary inside co_await twice.
    ApiOptions options{.data = std::move(body)};
    const auto response =
        co_await apiClient(QStringLiteral("post"), QStringLiteral("Product/GetById"), std::move(options));
    // A failed request or a reply such as an array gives none, so fromJson only gets a JSON
    // object.
    if (response.error || !response.body().is_object()) co_return std::nullopt;
    co_return CatalogueProductModel::fromJson(response.body());
}
