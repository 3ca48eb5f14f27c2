#pragma once
// The catalogue request. Stateless: a failed or unreadable reply gives an empty list.

#include <QCoroTask>
#include <optional>
#include <vector>

#include "app_export.h"
#include "catalogue_rules.h"
#include "client_response_model.h"
#include "product_category_model.h"

class APP_EXPORT ProductCategoriesService {
public:
    // Every category with its products, in the reply's order, with the texts of language `langId`.
    QCoro::Task<std::vector<ProductCategoryModel>> fetchAllProductCategories(int langId) const;

    // The same request for the store: the categories with the flat product list, its search keys and index,
    // all worked out off the window's thread. std::nullopt for a failed or unreadable reply.
    struct Catalogue {
        std::vector<ProductCategoryModel> categories;
        catalogue_rules::CatalogueIndex index;
    };
    QCoro::Task<std::optional<Catalogue>> fetchCatalogue(int langId) const;
    // How fetchCatalogue reads its reply.
    static QCoro::Task<std::optional<Catalogue>> readCatalogue(ClientResponseModel response);
};
