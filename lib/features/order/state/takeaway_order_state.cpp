#include "takeaway_order_state.h"

TakeawayOrderState::TakeawayOrderState(QObject *parent) : QObject(parent) {}
