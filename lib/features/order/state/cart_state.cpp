#include "cart_state.h"

CartState::CartState(QObject *parent) : QObject(parent) {}
