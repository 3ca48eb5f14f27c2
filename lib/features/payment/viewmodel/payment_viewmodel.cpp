#include "payment_viewmodel.h"

PaymentViewModel::PaymentViewModel(QObject *parent) : QObject(parent) {}
