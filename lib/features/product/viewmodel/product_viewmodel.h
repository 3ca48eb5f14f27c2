#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT ProductViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(ProductViewModel)

    OBSERVABLE(int, quantity, setQuantity, 1)
    OBSERVABLE(bool, isLoading, setIsLoading, false)

public:
    explicit ProductViewModel(QObject *parent = nullptr);
};
