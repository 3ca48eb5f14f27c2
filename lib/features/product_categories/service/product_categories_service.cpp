#include "product_categories_service.h"

#include "api_client.h"
#include "reply_reader.h"

namespace {
QCoro::Task<ClientResponseModel> requestCatalogue(int langId) {
    // A named value, not a braced temporary: GCC 12 destroys a temporary inside a co_await expression twice.
    ApiOptions options;
    options.langId = langId;
    options.deferBody = true;
    co_return co_await apiClient(QStringLiteral("get"), QStringLiteral("ProductCategory/GetAll"), std::move(options));
}
} // namespace

QCoro::Task<std::vector<ProductCategoryModel>> ProductCategoriesService::fetchAllProductCategories(int langId) const {
    auto response = co_await requestCatalogue(langId);
    // A reply that cannot be read as a whole counts as a failed one: the store keeps what it has.
    auto categories = co_await reply_reader::readList<ProductCategoryModel>(std::move(response));
    if (!categories) co_return std::vector<ProductCategoryModel>{};
    co_return std::move(*categories);
}

QCoro::Task<std::optional<ProductCategoriesService::Catalogue>> ProductCategoriesService::fetchCatalogue(int langId) const {
    auto response = co_await requestCatalogue(langId);
    co_return co_await readCatalogue(std::move(response));
}

QCoro::Task<std::optional<ProductCategoriesService::Catalogue>>
ProductCategoriesService::readCatalogue(ClientResponseModel response) {
    return reply_reader::readBodyOffThread(std::move(response), [](const QByteArray &raw) -> std::optional<Catalogue> {
        // Each category's search keys are worked out by the thread that read it.
        struct Part {
            ProductCategoryModel category;
            std::vector<QString> keys;
        };
        auto parts = Json::readReplyListAs<ProductCategoryModel>(
            Json::bytesOf(raw), std::size_t(raw.capacity()), [](ProductCategoryModel &&category) {
                Part part{std::move(category), {}};
                if (part.category.products) {
                    part.keys.reserve(part.category.products->size());
                    for (const auto &product : *part.category.products)
                        part.keys.push_back(catalogue_rules::productSearchKey(product));
                }
                return part;
            });
        if (!parts) return std::nullopt;
        Catalogue read;
        read.categories.reserve(parts->size());
        std::vector<QString> keys;
        for (Part &part : *parts) {
            read.categories.push_back(std::move(part.category));
            std::move(part.keys.begin(), part.keys.end(), std::back_inserter(keys));
        }
        read.index = catalogue_rules::indexCatalogue(catalogue_rules::flattenProducts(read.categories), std::move(keys));
        return read;
    });
}
