#include "order_access_state.h"

OrderAccessState::OrderAccessState(QObject *parent) : QObject(parent) {}
