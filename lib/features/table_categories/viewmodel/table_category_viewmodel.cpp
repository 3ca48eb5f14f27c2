#include "table_category_viewmodel.h"

TableCategoryViewModel::TableCategoryViewModel(QObject *parent) : QObject(parent) {}
