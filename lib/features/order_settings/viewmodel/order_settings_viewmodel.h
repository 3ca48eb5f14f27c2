#pragma once

#include <QObject>
#include <QQmlEngine>

#include "app_export.h"
#include "observable.h"
#include "service_locator.h"

class APP_EXPORT OrderSettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    LOCATOR_SINGLETON(OrderSettingsViewModel)

    OBSERVABLE(int, persons, setPersons, 0)
    OBSERVABLE(QString, type, setType, QString("main"))
    OBSERVABLE(bool, isServiceRequestLoading, setIsServiceRequestLoading, false)
    OBSERVABLE(bool, isLoading, setIsLoading, false)
    OBSERVABLE(bool, shouldRefresh, setShouldRefresh, false)

public:
    explicit OrderSettingsViewModel(QObject *parent = nullptr);
};
