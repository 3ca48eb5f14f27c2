#include "product_category_viewmodel.h"

ProductCategoryViewModel::ProductCategoryViewModel(QObject *parent) : QObject(parent) {}
