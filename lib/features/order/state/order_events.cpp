#include "order_events.h"

OrderEvents &OrderEvents::instance() {
    static OrderEvents events;
    return events;
}
