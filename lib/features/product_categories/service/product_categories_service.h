#pragma once
// The catalogue request. Stateless: a failed or unreadable reply gives an empty list.

#include <QCoroTask>
#include <vector>

#include "app_export.h"
#include "product_category_model.h"

class APP_EXPORT ProductCategoriesService {
public:
    // Every category with its products, in the reply's order, with the texts of language `langId`.
    QCoro::Task<std::vector<ProductCategoryModel>> fetchAllProductCategories(int langId) const;
};
