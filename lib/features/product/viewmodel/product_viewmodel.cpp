#include "product_viewmodel.h"

ProductViewModel::ProductViewModel(QObject *parent) : QObject(parent) {}
