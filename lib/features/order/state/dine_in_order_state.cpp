#include "dine_in_order_state.h"

DineInOrderState::DineInOrderState(QObject *parent) : QObject(parent) {}
