#include "product_categories_service.h"

#include "api_client.h"

QCoro::Task<std::vector<ProductCategoryModel>> ProductCategoriesService::fetchAllProductCategories(int langId) const {
    // A named value, not a braced temporary: GCC 12 destroys a temporary inside a co_await expression twice.
    ApiOptions options;
    options.langId = langId;
    const auto response = co_await apiClient(QStringLiteral("get"), QStringLiteral("ProductCategory/GetAll"), std::move(options));
    std::vector<ProductCategoryModel> categories;
    if (response.error || !response.body().is_array()) co_return categories;
    categories.reserve(response.body().size());
    for (const auto &element : response.body()) {
        auto category = ProductCategoryModel::fromJson(element);
        // A reply that cannot be read as a whole counts as a failed one: the store keeps what it has.
        if (!category) co_return std::vector<ProductCategoryModel>{};
        categories.push_back(std::move(*category));
    }
    co_return categories;
}
