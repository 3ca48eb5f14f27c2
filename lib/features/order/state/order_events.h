#pragma once
// Process-wide broadcast streams of order-domain events. Any code may subscribe; subscribing has no other
// effect. The events carry nothing that anyone reads; they are the hook for listeners yet to come.

#include <QObject>
#include <QString>
#include <QVariantMap>

#include "app_export.h"

struct OrderEvent {
    QString name; // the kind: "CartCleared", "CartSelectionCleared", "CartSelectionChanged", "AccessCleared",
                  // "AccessRequirementChanged"
    QVariantMap payload;
};
Q_DECLARE_METATYPE(OrderEvent)

class APP_EXPORT OrderEvents : public QObject {
    Q_OBJECT
public:
    static OrderEvents &instance();

    enum class Stream { Cart, Payment, Access, Order };
    // Delivers the event once the emitting action has returned, never during it.
    static void post(Stream stream, const QString &name);

signals:
    void cartEvents(const OrderEvent &event);
    void paymentEvents(const OrderEvent &event);
    void accessEvents(const OrderEvent &event);
    void orderEvents(const OrderEvent &event);
};
