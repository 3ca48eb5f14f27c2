#include "payment_state.h"

PaymentState::PaymentState(QObject *parent) : QObject(parent) {}
