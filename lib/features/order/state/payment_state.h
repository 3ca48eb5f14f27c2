#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT PaymentState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(PaymentState)

    OBSERVABLE(double, totalSelected, setTotalSelected, 0)
    OBSERVABLE(double, calculatedTotal, setCalculatedTotal, 0)
    OBSERVABLE(double, discountAmount, setDiscountAmount, 0)
    OBSERVABLE(double, finalAmount, setFinalAmount, 0)
    OBSERVABLE(bool, isCalculating, setIsCalculating, false)

public:
    explicit PaymentState(QObject *parent = nullptr);
};
