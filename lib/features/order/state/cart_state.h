#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT CartState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(CartState)

    OBSERVABLE(bool, navigateToEdit, setNavigateToEdit, false)
    OBSERVABLE(bool, isNavigate, setIsNavigate, false)
    OBSERVABLE(bool, shouldNavigate, setShouldNavigate, false)

public:
    explicit CartState(QObject *parent = nullptr);
};
