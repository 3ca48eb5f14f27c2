#pragma once
// Process-wide broadcast streams of order-domain events. Any code may subscribe; subscribing has no other
// effect.

#include <QObject>
#include <QString>
#include <QVariantMap>

#include "app_export.h"

struct OrderEvent {
    QString name;
    QVariantMap payload;
};
Q_DECLARE_METATYPE(OrderEvent)

class APP_EXPORT OrderEvents : public QObject {
    Q_OBJECT
public:
    static OrderEvents &instance();

signals:
    void cartEvents(const OrderEvent &event);
    void paymentEvents(const OrderEvent &event);
    void accessEvents(const OrderEvent &event);
    void orderEvents(const OrderEvent &event);
};
