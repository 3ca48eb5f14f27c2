#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT PaymentViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(PaymentViewModel)

    OBSERVABLE(bool, paymentFinished, setPaymentFinished, true)
    OBSERVABLE(bool, isLoading, setIsLoading, false)

public:
    explicit PaymentViewModel(QObject *parent = nullptr);
};
