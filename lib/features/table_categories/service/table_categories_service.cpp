#include "table_categories_service.h"

#include "api_client.h"
#include "path_segment.h"

QCoro::Task<std::vector<TableCategoryModel>> TableCategoriesService::fetchAllTableCategories(int langId) const {
    // A named value, not a braced temporary: GCC 12 destroys a temporary inside a co_await expression twice.
    ApiOptions options;
    options.langId = langId;
    const auto response = co_await apiClient(QStringLiteral("get"), QStringLiteral("TableCategory/GetAll"), std::move(options));
    std::vector<TableCategoryModel> categories;
    if (response.error || !response.body().is_array()) co_return categories;
    for (const auto &element : response.body()) {
        auto category = TableCategoryModel::fromJson(element);
        // A reply that cannot be read as a whole counts as a failed one.
        if (!category) co_return std::vector<TableCategoryModel>{};
        categories.push_back(std::move(*category));
    }
    co_return categories;
}

QCoro::Task<std::optional<TableCategoryModel>> TableCategoriesService::fetchTableCategoryById(QString categoryId) const {
    const auto segment = pathSegment(categoryId);
    if (!segment) co_return std::nullopt;
    const auto response = co_await apiClient(QStringLiteral("get"), QStringLiteral("TableCategory/GetById/") + *segment);
    if (response.error || !response.body().is_object()) co_return std::nullopt;
    co_return TableCategoryModel::fromJson(response.body());
}

QCoro::Task<std::optional<TableModel>> TableCategoriesService::fetchTableById(QString tableId) const {
    const auto segment = pathSegment(tableId);
    if (!segment) co_return std::nullopt;
    const auto response =
        co_await apiClient(QStringLiteral("get"), QStringLiteral("Table/GetById/") + QStringLiteral("/") + *segment);
    if (response.error || !response.body().is_object()) co_return std::nullopt;
    co_return TableModel::fromJson(response.body());
}
