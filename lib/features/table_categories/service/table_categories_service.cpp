/*
 * Turns each table query into a GET and its reply into typed records, with none standing for
 * failure. All three requests set deferBody and pass the whole response to reply_reader, which is
 * awaited as well. An id goes through pathSegment before it becomes part of a path.
 */
#include "table_categories_service.h"

#include "api_client.h"
#include "path_segment.h"
#include "reply_reader.h"

namespace {
// The language is left out unless given; the two requests by id send none.
ApiOptions deferred(std::optional<int> langId = std::nullopt) {
    ApiOptions options;
    options.langId = langId;
    options.deferBody = true;
    return options;
}
} // namespace

QCoro::Task<std::optional<std::vector<TableCategoryModel>>> TableCategoriesService::fetchAllTableCategories(
    int langId) const {
    // A named value, not a braced temporary: GCC 12 destroys a temporary inside a co_await expression twice.
    ApiOptions options = deferred(langId);
    auto response = co_await apiClient(QStringLiteral("get"), QStringLiteral("TableCategory/GetAll"), std::move(options));
    // A reply that cannot be read as a whole counts as a failed one.
    co_return co_await reply_reader::readList<TableCategoryModel>(std::move(response));
}

QCoro::Task<std::optional<TableCategoryModel>> TableCategoriesService::fetchTableCategoryById(QString categoryId) const {
    const auto segment = pathSegment(categoryId);
    // An id that pathSegment turns down ends here with the same none as a failed request, and
    // nothing is sent.
    if (!segment) co_return std::nullopt;
    ApiOptions options = deferred();
    auto response =
        co_await apiClient(QStringLiteral("get"), QStringLiteral("TableCategory/GetById/") + *segment, std::move(options));
    co_return co_await reply_reader::readRecord<TableCategoryModel>(std::move(response));
}

QCoro::Task<std::optional<TableModel>> TableCategoriesService::fetchTableById(QString tableId) const {
    const auto segment = pathSegment(tableId);
    if (!segment) co_return std::nullopt;
    // Named for the reason given in fetchAllTableCategories; the temporary must not move into the
    // co_await expression.
    ApiOptions options = deferred();
    auto response = co_await apiClient(QStringLiteral("get"),
                                       QStringLiteral("Table/GetById/") + QStringLiteral("/") + *segment, std::move(options));
    co_return co_await reply_reader::readRecord<TableModel>(std::move(response));
}
