#pragma once
// The tables' server requests. Stateless; the table store and the order store each own one.

#include <QCoroTask>
#include <QString>
#include <optional>
#include <vector>

#include "app_export.h"
#include "table_model.h"

class APP_EXPORT TableCategoriesService {
public:
    // GET "TableCategory/GetAll?lng=<id>"; none for any failure, a reply that does not read included.
    QCoro::Task<std::optional<std::vector<TableCategoryModel>>> fetchAllTableCategories(int langId) const;
    // GET "TableCategory/GetById/<id>"; none when the request fails.
    QCoro::Task<std::optional<TableCategoryModel>> fetchTableCategoryById(QString categoryId) const;
    // GET "Table/GetById//<id>" (the request function reduces the double slash); none when the request fails.
    QCoro::Task<std::optional<TableModel>> fetchTableById(QString tableId) const;
};
