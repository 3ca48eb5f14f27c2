#include "product_categories_service.h"

#include "api_client.h"
#include "reply_reader.h"

QCoro::Task<std::vector<ProductCategoryModel>> ProductCategoriesService::fetchAllProductCategories(int langId) const {
    // A named value, not a braced temporary: GCC 12 destroys a temporary inside a co_await expression twice.
    ApiOptions options;
    options.langId = langId;
    options.deferBody = true;
    auto response = co_await apiClient(QStringLiteral("get"), QStringLiteral("ProductCategory/GetAll"), std::move(options));
    // A reply that cannot be read as a whole counts as a failed one: the store keeps what it has.
    auto categories = co_await reply_reader::readList<ProductCategoryModel>(std::move(response));
    if (!categories) co_return std::vector<ProductCategoryModel>{};
    co_return std::move(*categories);
}
