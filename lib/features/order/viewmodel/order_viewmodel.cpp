#include "order_viewmodel.h"

OrderViewModel::OrderViewModel(QObject *parent) : QObject(parent) {}
