/*
 * Sends named events to the signal of their stream through one shared object, always by way of the
 * event queue.
 */
#include "order_events.h"

#include <QMetaObject>

OrderEvents &OrderEvents::instance() {
    static OrderEvents events;
    return events;
}

void OrderEvents::post(Stream stream, const QString &name) {
    auto *events = &instance();
    const OrderEvent event{name, {}};
    // Stream and event are captured by value because the lambda runs after post has returned.
    QMetaObject::invokeMethod(
        events,
        [events, stream, event] {
            switch (stream) {
            case Stream::Cart: emit events->cartEvents(event); break;
            case Stream::Payment: emit events->paymentEvents(event); break;
            case Stream::Access: emit events->accessEvents(event); break;
            case Stream::Order: emit events->orderEvents(event); break;
            }
        },
        Qt::QueuedConnection);
}
